#pragma once

#include "Document.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QSqlQuery;

// Section 8 of the annual summary for the voivodeship marshal: one page per
// landfill of the catalogue with its identification (form rows 1 to 12), its
// decisions (13 to 28), its technical data (29 to 50) and its waste data (51
// to 55). The builders keep no state; every value they print passes through
// Markup::escape, fixed labels and titles included.
class DumpingGround : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    PageList prepare(const Values &values) override;

    // The section heading at the top of every landfill page.
    QString dumpingGroundHeading() const;
    // Form rows 1 to 4: the landfill's name and address.
    QString dumpingGroundGeneralTable(const QVariant &name, const QVariant &province, const QVariant &commune,
                                      const QVariant &city, const QVariant &phone, const QVariant &fax,
                                      const QVariant &street, const QVariant &houseNumber,
                                      const QVariant &flatNumber, const QVariant &postalCode) const;
    // Form rows 5 to 12: the manager's name and address, NIP, REGON, the
    // landfill's coordinates and its type as four boxes (a flag of 1 ticks).
    QString dumpingGroundManagerTable(const QVariant &name, const QVariant &province, const QVariant &commune,
                                      const QVariant &city, const QVariant &phone, const QVariant &fax,
                                      const QVariant &street, const QVariant &houseNumber,
                                      const QVariant &flatNumber, const QVariant &postalCode, const QVariant &nip,
                                      const QVariant &regon, const QVariant &coordinates, int son, int soo,
                                      int soinio, int won) const;

    // Opens the decisions table with its head row.
    QString decisionTableHead() const;
    // The five cell texts of the landfill's decisions of one kind, line k of
    // every text belonging to the k-th decision; a kind without a layout gives
    // five empty texts. The texts are plain (unescaped) text.
    void decisionCells(int dumpingGround, int kind, QString &reference, QString &issued, QString &term,
                       QString &authority, QString &changes) const;

    // The heading row "Dane techniczne"; closes the decisions table.
    QString technicalDataHeading() const;
    // One numbered item with one value.
    QString numberedValueRow(int number, const QString &label, const QVariant &value) const;
    // One numbered item with a row per label, nothing without labels; values
    // beyond the labels are not printed, missing ones print empty.
    QString numberedGroupRows(int number, const QString &title, QList<QString> labels,
                              QList<QVariant> values) const;
    // The isolation-layer item: the answer, the material and one row per
    // waste code with its name.
    QString isolationLayerRows(int number, const QString &title, const QVariant &answer,
                               const QVariant &material, QList<QString> codes, QList<QVariant> names) const;
    // A whole table of wastes: code, kind, mass and either the dry mass or
    // the purpose of use, one row per code.
    QString landfillWasteTable(int number, const QString &title, QList<QVariant> codes, QList<QVariant> kinds,
                               QList<QVariant> masses, QList<QVariant> lastValues, bool dryMass) const;

private:
    // The steps of a landfill's page, in the order prepare takes them, each
    // reading the landfill's row of dumping_grounds.
    // The heading and form rows 1 to 12: the landfill and its manager.
    QString identification(const QSqlQuery &landfill) const;
    // Form rows 13 to 28: the landfill's decisions by kind; the table is left
    // open for the heading of the technical data.
    QString decisions(int landfill) const;
    // Form rows 29 to 50: the heading of the technical data, the counts and
    // capacities, then the parts below.
    QString technicalData(const QSqlQuery &landfill, int year) const;
    // Form rows 36 to 46: sealing, drainage, leachate, gas and the site's
    // equipment.
    QString facilities(const QSqlQuery &landfill) const;
    // Form row 47: the isolation layers and the wastes used for them.
    QString isolationLayer(const QSqlQuery &landfill, int year) const;
    // Form rows 48 to 50: monitoring before, during and after operation.
    QString monitoring(const QSqlQuery &landfill) const;
    // Form rows 51 to 55: the waste data of the period; `extracted` is row
    // 53, the same for every landfill (extractedWastes), and `received` the
    // landfill's row 54 (receivedByLandfill).
    QString wasteData(const QSqlQuery &landfill, int year, const QString &fromText, const QString &toText,
                      const QString &extracted, const QVariant &received) const;
    // Form row 53: the register's wastes dug out of a landfill in the period,
    // which names no landfill.
    QString extractedWastes(int year, const QString &fromText, const QString &toText) const;
    // Form row 54 of every landfill by its id: the mass of every management
    // it has received since the register began, NULL for one of none; all
    // summed in one pass over the managements.
    static QHash<int, QVariant> receivedByLandfill();
    // The rows of a waste statement as a waste table; the masses of sums take
    // the user's precision.
    QString wasteTable(int number, const char *title, const QString &statement, bool sums, int year) const;
    // A numbered item of labelled answers.
    QString group(int number, const char *title, const QList<QPair<const char *, QVariant>> &answers) const;

    // The two address rows shared by the landfill and its manager.
    static QString addressRows(int first, const QVariant &province, const QVariant &commune,
                               const QVariant &city, const QVariant &phone, const QVariant &fax,
                               const QVariant &street, const QVariant &houseNumber, const QVariant &flatNumber,
                               const QVariant &postalCode);
};
