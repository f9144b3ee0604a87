#pragma once

#include "FeeRateText.h"

#include <QSqlQuery>
#include <QString>

// The landfill fee rates of one year, loaded from the rate text
// ":/compatibility/<version>.txt" into `waste_prices` on the default
// connection by the upgrade step that writes `version`.
class FeeRateLoad
{
public:
    FeeRateLoad(const char *version, int year);

    // Loads an id-keyed text unless the year has rates already. False when
    // the text is needed and cannot be read.
    bool loadByWasteId(QChar separator);
    // Loads a code-keyed text ("|"), whatever rates the year has already; a
    // code the catalogue lacks gives one debug line. False when the text
    // cannot be read.
    bool loadByWasteCode();
    // Reads the rate text; false when it cannot be read.
    bool read(QChar separator);
    // Prepares the insert of one rate of the year.
    void prepare();
    // Inserts the rates read, keyed by waste code. Failing rows are dropped.
    void insertByWasteCode();
    // Tells the user that the step stopped because its text is unreadable.
    void reportUnreadable() const;

private:
    int existingRates() const;
    void insert(int wasteId, double rate);

    QString m_version;
    int m_year;
    FeeRateText m_text;
    QSqlQuery m_insert;
};
