/*
 * Prints up to three tables on one page, driven by the rows of Tables: each row gives the caption,
 * the values for the query's condition and the form of the last column. For each table typedPage
 * writes the head, reads the sums with recycledWasteQuery and methodSums, and writes the rows. The
 * returned count runs over the tables written, so one row in one of them is enough for a page. A
 * table without rows still has its caption and head there.
 */
#include "WasteRecycled.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "FirstWastes.h"
#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "PageContent.h"
#include "RegisterKinds.h"

namespace {

// What sets the three tables apart.
enum class Seventh { None, Number, Empty };

// In the order of printing. The first entry is also the one a page of the first wastes shows, and
// reads() describes the records of that entry, so the two must change together.
const struct
{
    const char *caption;
    int type;
    // Compared with two different columns: extraC of a transfer and neutralizationMethod_id of a
    // storage record.
    int second;
    // The sole difference between the queries of tables A and B.
    bool outside;
    Seventh seventh;
} Tables[] = {
        {"Tabela A. Zbiorcze zestawienie danych o rodzajach i ilościach odpadów poddanych odzyskowi "
         "w instalacjach lub urządzeniach",
         4, 13, false, Seventh::None},
        {"Tabela B. Zbiorcze zestawienie danych o rodzajach i ilościach odpadów poddanych odzyskowi "
         "poza instalacjami i urządzeniami",
         4, 13, true, Seventh::Number},
        {"Tabela C. Zbiorcze zestawienie danych o rodzajach i ilościach odpadów przekazanych w celu "
         "ich wykorzystania osobom fizycznym lub jednostkom organizacyjnym, niebędącym "
         "przedsiębiorcami, na ich własne potrzeby",
         9, 1, false, Seventh::Empty},
};

} // namespace

QString WasteRecycled::name() const
{
    return QStringLiteral("Dział  5. Rodzaje i ilości odpadów poddanych odzyskowi");
}

Document::FormGroups WasteRecycled::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::AnnualReportNote | WasteForm::PreviousYearNote;
}

QString WasteRecycled::recycledWasteQuery(int type, int second, const QDate &from,
                                          const QDate &to, bool outside, const FirstWastes &wastes)
{
    // %1 and %2 stay in the condition as the places of type and second, while the two register
    // types are joined in as text. The outer brackets keep the three alternatives together as one
    // condition.
    return RecoveryTablePieces::methodSumSql(
            QStringLiteral("(g.industrialWasteManagementType_id=%1 or "
                           "(g.industrialWasteManagementType_id=")
                                   + sqlId(Register::ManagementType::Transfer)
                                   + QStringLiteral(" and g.extraC=%2) or "
                           "(g.industrialWasteManagementType_id=")
                                   + sqlId(Register::ManagementType::Storage)
                                   + QStringLiteral(" and g.neutralizationMethod_id=%2))"),
            type, second, from, to, outside, wastes);
}

FirstWastes::Reads WasteRecycled::reads() const
{
    // Its first table: recovery, a transfer for it, or a process of the kind R.
    return RecoveryTablePieces::methodReads({1, 4, 7});
}

int WasteRecycled::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Cleared for a page of the first wastes, so that methodRows writes no totals of an unfinished
    // table.
    const bool sum = values.value(ParameterKeys::Sum).toBool() && !wastes.first();
    dateLastYear(from, to);

    SummaryMarkup::sectionHeading(content,
                                  QStringLiteral("Dział 5.\tZbiorcze zestawienie danych o rodzajach i "
                                                 "ilościach odpadów poddanych odzyskowi"),
                                  from, to);
    int rows = 0;
    for (const auto &table : Tables) {
        const QString caption = QString::fromUtf8(table.caption);
        // A seven-column table's process column holds the code "R" and its ordinal number.
        if (table.seventh == Seventh::None)
            RecoveryTablePieces::recoveryProcessTableHead(content, caption);
        else
            SummaryMarkup::processTableHead7(content, caption, QStringLiteral("Proces odzysku R"), QStringLiteral("R"));
        const QList<RecoveryTablePieces::MethodSum> sums = RecoveryTablePieces::methodSums(
                recycledWasteQuery(table.type, table.second, from, to, table.outside, wastes), to.year());
        // Stays empty for table A, whose rows have no seventh column. Table C has the column but a
        // null value in it, so its cells carry no number.
        std::function<QVariant(const RecoveryTablePieces::MethodSum &)> seventh;
        if (table.seventh == Seventh::Number)
            seventh = [](const RecoveryTablePieces::MethodSum &row) { return row.number; };
        else if (table.seventh == Seventh::Empty)
            seventh = [](const RecoveryTablePieces::MethodSum &) { return QVariant(); };
        RecoveryTablePieces::methodRows(content, sums, sum, seventh);
        content.endTable();
        rows += int(sums.size());
        // The page's next table follows the rows of every waste.
        if (!wastes.whole())
            break;
    }
    return rows;
}
