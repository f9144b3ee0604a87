#pragma once

#include "Document.h"

#include <QList>
#include <QString>
#include <QVariant>

// Section 8 of the annual summary for the voivodeship marshal: one page per
// landfill of the catalogue with its identification (form rows 1 to 12), its
// decisions (13 to 28), its technical data (29 to 50) and its waste data (51
// to 55). The builders keep no state; every value they print passes through
// Markup::escape, fixed labels and titles included.
class DumpingGround : public Document
{
public:
    QString name() const override;
    int formGroups() const override;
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
    // The two address rows shared by the landfill and its manager.
    static QString addressRows(int first, const QVariant &province, const QVariant &commune,
                               const QVariant &city, const QVariant &phone, const QVariant &fax,
                               const QVariant &street, const QVariant &houseNumber, const QVariant &flatNumber,
                               const QVariant &postalCode);
};
