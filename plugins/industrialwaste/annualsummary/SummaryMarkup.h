#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>

#include "CellRow.h"
#include "TableCell.h"

#include <QList>

class PageContent;

// Table pieces of the annual summary sections that the module's other
// summary tables print too.
class SummaryMarkup
{
public:
    // The columns of the tables by waste code, in order: the tables of
    // masses end with the dry mass, those by process with the process, the
    // seven-column table with the number of the records.
    enum Column { Number, Code, Kind, Mass, DryMass, Process, Count };

    // --- Written into a typed page (PageContent) ---
    // Cells of a row, each a look and its value (a text as it prints).
    using Cells = CellRow::Cells;
    // A section's centred heading of the first level, and under it the
    // right-aligned line of the reporting period: "Informacja za rok: …"
    // for one whole calendar year, else "Informacja za okres: od … do …"
    // with both dates.
    static void sectionHeading(PageContent &page, const QString &title, const QDate &from, const QDate &to);
    // Begins the table of masses by waste code and writes its two head rows:
    // number, code, kind, then mass and dry mass under the caption of the
    // masses.
    static void massDryMassTableHead(PageContent &page,
                                     const QString &massCaption = QStringLiteral("Masa odpadów [Mg]"));
    // One row of that table: number, code, kind, mass and dry mass, each
    // written as Document::valueText writes it.
    static void wasteMassRow(PageContent &page, const QVariant &number, const QVariant &code,
                             const QVariant &kind, const QVariant &mass, const QVariant &dryMass);
    // One row of a table of wastes by disposal process: number, code, name,
    // mass, dry mass and process, each written as Document::valueText writes it.
    static void wasteMethodRow(PageContent &page, const QVariant &number, const QVariant &code,
                               const QVariant &name, const QVariant &mass, const QVariant &dryMass,
                               const QVariant &process);
    // The same row with a seventh cell, the number of the records.
    static void wasteMethodRow7(PageContent &page, const QVariant &number, const QVariant &code,
                                const QVariant &name, const QVariant &mass, const QVariant &dryMass,
                                const QVariant &process, const QVariant &count);
    // The "SUMA" row under the two mass columns of a six-column table, with
    // an empty grey cell for the last column.
    static void sumRow(PageContent &page, const QVariant &mass, const QVariant &dryMass);
    // The same row for a seven-column table: the grey cell spans two columns.
    static void sumRowWide(PageContent &page, const QVariant &mass, const QVariant &dryMass);
    // The two head rows of a table by waste code (of the table begun),
    // marked as its head (they head every sheet the table runs over):
    // number, code and kind over both rows (the kind the given percent
    // wide), "Masa odpadów [Mg]" over mass and dry mass, each row followed
    // by the shaded cells the table adds.
    static void wasteHeadRows(PageContent &page, int kindWidth, const Cells &firstRowCells = {},
                              const Cells &secondRowCells = {});
    // The caption and the beginning of a six-column table of wastes by
    // process: number, code, kind, mass, dry mass and the process column
    // under the given label, in two head rows.
    static void processTableHead(PageContent &page, const QString &caption, const QString &process);
    // The caption, set apart from the table above, and the beginning of the
    // seven-column table: the label spans the process code and its ordinal
    // number "Lp", the code column headed by the given text.
    static void processTableHead7(PageContent &page, const QString &caption, const QString &process,
                                  const QString &code);
};
