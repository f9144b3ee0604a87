#pragma once

#include "Document.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class PageContent;
class QSqlQuery;

// Section 8 of the annual summary for the voivodeship marshal: one page per
// landfill of the catalogue with its identification (form rows 1 to 12), its
// decisions (13 to 28), its technical data (29 to 50) and its waste data (51
// to 55). The page is typed content (PageContent): the builders keep no
// state and write into the page given, texts as they print.
class DumpingGround : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // The section heading at the top of every landfill page.
    static void dumpingGroundHeading(PageContent &page);
    // Form rows 1 to 4: the landfill's name and address.
    static void dumpingGroundGeneralTable(PageContent &page, const QVariant &name, const QVariant &province, const QVariant &commune,
                                      const QVariant &city, const QVariant &phone, const QVariant &fax,
                                      const QVariant &street, const QVariant &houseNumber,
                                      const QVariant &flatNumber, const QVariant &postalCode);
    // Form rows 5 to 12: the manager's name and address, NIP, REGON, the
    // landfill's coordinates and its type as four boxes (a flag of 1 ticks).
    static void dumpingGroundManagerTable(PageContent &page, const QVariant &name, const QVariant &province, const QVariant &commune,
                                      const QVariant &city, const QVariant &phone, const QVariant &fax,
                                      const QVariant &street, const QVariant &houseNumber,
                                      const QVariant &flatNumber, const QVariant &postalCode, const QVariant &nip,
                                      const QVariant &regon, const QVariant &coordinates, int son, int soo,
                                      int soinio, int won);

    // Begins the decisions table with its head row.
    static void decisionTableHead(PageContent &page);
    // The five cell texts of the landfill's decisions of one kind, line k of
    // every text belonging to the k-th decision; a kind without a layout gives
    // five empty texts. The texts are plain (unescaped) text.
    void decisionCells(int dumpingGround, int kind, QString &reference, QString &issued, QString &term,
                       QString &authority, QString &changes) const;

    // The heading row "Dane techniczne"; ends the decisions table.
    static void technicalDataHeading(PageContent &page);
    // One numbered item with one value.
    static void numberedValueRow(PageContent &page, int number, const QString &label, const QVariant &value);
    // One numbered item with a row per label, nothing without labels; values
    // beyond the labels are not printed, missing ones print empty.
    static void numberedGroupRows(PageContent &page, int number, const QString &title, QList<QString> labels,
                                  QList<QVariant> values);
    // The isolation-layer item: the answer, the material and one row per
    // waste code with its name.
    static void isolationLayerRows(PageContent &page, int number, const QString &title, const QVariant &answer,
                                   const QVariant &material, QList<QString> codes, QList<QVariant> names);
    // A whole table of wastes: code, kind, mass and either the dry mass or
    // the purpose of use, one row per code.
    static void landfillWasteTable(PageContent &page, int number, const QString &title, QList<QVariant> codes,
                                   QList<QVariant> kinds, QList<QVariant> masses, QList<QVariant> lastValues,
                                   bool dryMass);

private:
    // The steps of a landfill's page, in the order entries takes them, each
    // reading the landfill's row of dumping_grounds and writing into the page.
    // The heading and form rows 1 to 12: the landfill and its manager.
    void identification(PageContent &page, const QSqlQuery &landfill) const;
    // Form rows 13 to 28: the landfill's decisions by kind; the table is left
    // open for the heading of the technical data.
    void decisions(PageContent &page, int landfill) const;
    // Form rows 29 to 50: the heading of the technical data, the counts and
    // capacities, then the parts below.
    void technicalData(PageContent &page, const QSqlQuery &landfill, int year) const;
    // Form rows 36 to 46: sealing, drainage, leachate, gas and the site's
    // equipment.
    void facilities(PageContent &page, const QSqlQuery &landfill) const;
    // Form row 47: the isolation layers and the wastes used for them.
    void isolationLayer(PageContent &page, const QSqlQuery &landfill, int year) const;
    // Form rows 48 to 50: monitoring before, during and after operation.
    void monitoring(PageContent &page, const QSqlQuery &landfill) const;
    // The rows of a table of wastes (landfillWasteTable): codes, kinds,
    // masses and last values.
    struct WasteRows
    {
        QList<QVariant> codes, kinds, masses, lastValues;
    };
    // Form rows 51 to 55: the waste data of the period; `extracted` is row
    // 53, the same for every landfill (extractedWastes), and `received` the
    // landfill's row 54 (receivedByLandfill).
    void wasteData(PageContent &page, const QSqlQuery &landfill, int year, const QString &fromText,
                   const QString &toText, const WasteRows &extracted, const QVariant &received) const;
    // Form row 53: the register's wastes dug out of a landfill in the period,
    // which names no landfill.
    WasteRows extractedWastes(int year, const QString &fromText, const QString &toText) const;
    // Form row 54 of every landfill by its id: the mass of every management
    // it has received since the register began, NULL for one of none; all
    // summed in one pass over the managements.
    static QHash<int, QVariant> receivedByLandfill();
    // The rows of a waste statement, for a waste table; the masses of sums
    // take the user's precision.
    WasteRows wasteRows(const QString &statement, bool sums, int year) const;
    // The waste table of the rows.
    static void wasteTable(PageContent &page, int number, const char *title, const WasteRows &rows, bool sums);
    // A numbered item of labelled answers.
    static void group(PageContent &page, int number, const char *title,
                      const QList<QPair<const char *, QVariant>> &answers);

    // The two address rows shared by the landfill and its manager.
    static void addressRows(PageContent &page, int first, const QVariant &province, const QVariant &commune,
                               const QVariant &city, const QVariant &phone, const QVariant &fax,
                               const QVariant &street, const QVariant &houseNumber, const QVariant &flatNumber,
                               const QVariant &postalCode);
};
