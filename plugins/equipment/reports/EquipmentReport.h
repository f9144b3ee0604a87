#pragma once

#include "Document.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "TableCell.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>

// The frame every report of the equipment module shares: the period, the
// party (the users row with the largest id), the header with the title and
// the addressee, the party's section, the report's own sections and the
// section of the person who prepared it, all on one page "Dokument", written
// as typed content (PageContent). A report differs from the next only in the
// texts of its frame; the pieces below, shared by the reports, live here once.
class EquipmentReport : public Document
{
public:
    // The texts that set one report's frame apart.
    struct Frame
    {
        // The title; "%1" and "%2" stand for the first and the last day.
        QString title;
        // The symbol of the statutory form ("OŚ - SEE 2"); empty for a
        // header of one row without symbol.
        QString symbol;
        // The heading of section I.
        QString partyHeading;
        // The heading of the section of the person who prepared the report.
        QString personHeading;
    };

    // The builder of a report's own sections for the completed period.
    using Sections = std::function<void(PageContent &page, const QDate &from, const QDate &to)>;

    // The period of the parameters "dateFrom" and "dateTo", completed and
    // ordered by dateYear.
    static void period(const Values &values, QDate &from, QDate &to);
    // The party's users row: the one with the largest id; an empty record
    // when the table has none.
    static QSqlRecord party();
    // A date as the SQL of the reports compares it: "yyyy-MM-dd".
    static QString sqlDate(const QDate &date);
    // The one page "Dokument": the frame around the report's own sections.
    static PageEntries framedPage(const Values &values, const Frame &frame, const Sections &sections);

    // --- The frame's tables ---

    // The header table: the title with the period beside the addressee; with
    // a symbol, the title spans two rows beside the symbol over the addressee.
    static void reportHeader(PageContent &page, const QString &title, const QString &symbol,
                             const QVariant &dateFrom, const QVariant &dateTo);
    // Section I: the party's register number, name, seat address and tax numbers.
    static void producerDataSection(PageContent &page, const QString &heading, const QVariant &registerNumber,
                                    const QVariant &name, const QVariant &province, const QVariant &city,
                                    const QVariant &postalCode, const QVariant &street,
                                    const QVariant &houseNumber, const QVariant &flatNumber,
                                    const QVariant &nip, const QVariant &regon);
    // The closing section: the preparer's name, phone, fax and e-mail, and
    // room for the date and the signature.
    static void preparerSection(PageContent &page, const QString &heading, const QVariant &firstName,
                                const QVariant &lastName, const QVariant &phone, const QVariant &fax,
                                const QVariant &email);

    // A row of one shaded cell across the columns, its text bold: the
    // heading of a table (a head row) or of a part of it.
    static void headingRow(PageContent &page, int columns, const QString &heading,
                           PageContent::Row row = PageContent::PlainRow);
    // Opens a table by its heading row, which heads every sheet the table runs over.
    static void headedTable(PageContent &page, int columns, const QString &heading);

    // --- Pieces of the reports' own sections ---

    // Opens the table of the addresses of the collection points.
    static void collectionPointsTableHead(PageContent &page);
    // One collection point: its number and address.
    static void collectionPointRow(PageContent &page, const QVariant &number, const QVariant &city,
                                   const QVariant &postalCode, const QVariant &street,
                                   const QVariant &houseNumber, const QVariant &flatNumber);
    // The whole table of the collection points: every row of
    // hardware_places, whoever's, numbered from 1.
    static void collectionPoints(PageContent &page);
    // A column's caption (UTF-8) in a plain cell of the width.
    static void columnCaption(PageContent &page, int width, const char *caption);
    // The cells of the reports' rows: a text, and a value aligned right.
    static TableCell textCell();
    static TableCell valueCell();
    // A row of two plain cells and two right-aligned ones.
    static void twoTextTwoValueRow(PageContent &page, const QVariant &cell1, const QVariant &cell2,
                                   const QVariant &cell3, const QVariant &cell4);
    // The text of an equipment group or kind: its index, a blank and its
    // name; a single blank for an id without catalogue row.
    static QString productText(const QVariant &id);
    // The kinds of a group that any register entry names, whatever its date
    // or target, one "index name" a line; empty for a null group.
    static QString groupKinds(const QVariant &groupId);
    // The kinds a statement selects as index and name, one "index name" a
    // line in the order they come; empty when it selects none or fails.
    static QString kindLines(const QString &statement);
};
