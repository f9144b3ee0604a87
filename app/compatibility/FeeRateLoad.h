#pragma once

#include "FeeRateText.h"

#include <QSqlQuery>
#include <QString>

class Compatibility;

// The landfill fee rates of one year, loaded from the rate text
// ":/compatibility/<version>.txt" into `waste_prices` on the default
// connection by the upgrade step that writes `version`. Its statements run
// as statements of that step: a failing one fails the step.
class FeeRateLoad
{
public:
    FeeRateLoad(Compatibility &compatibility, const char *version, int year);

    // Loads an id-keyed text unless the year has rates already. False when
    // the text is needed and cannot be read.
    bool loadByWasteId(QChar separator);
    // Loads a code-keyed text ("|"), whatever rates the year has already; a
    // code the catalogue lacks gives one debug line. False when the text
    // cannot be read.
    bool loadByWasteCode();
    // Tells the user that the step stopped because its text is unreadable.
    void reportUnreadable() const;

private:
    bool read(QChar separator);
    void prepare();
    void insertByWasteCode();
    int existingRates();
    void insert(int wasteId, double rate);

    Compatibility &m_compatibility;
    QString m_version;
    int m_year;
    FeeRateText m_text;
    QSqlQuery m_insert;
};
