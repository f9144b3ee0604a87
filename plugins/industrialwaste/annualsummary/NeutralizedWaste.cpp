/*
 * Sums the disposed wastes by waste and process and writes the sums as two tables under one
 * section heading. The typed page settles the period first, then for each table writes the head,
 * builds the statement, has RecoveryTablePieces read the sums and write the rows, and ends the
 * table before the next one begins. The FirstWastes argument goes into both the statement and the
 * layout: it can switch off the total and end the page after table A.
 */
#include "NeutralizedWaste.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "SummaryMarkup.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "PageContent.h"
#include "RegisterKinds.h"

QString NeutralizedWaste::name() const
{
    return QStringLiteral("Dział  6. Rodzaje i ilości unieszkodliwionych odpadów");
}

Document::FormGroups NeutralizedWaste::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::AnnualReportNote | WasteForm::PreviousYearNote;
}

QString NeutralizedWaste::neutralizedWasteQuery(int type, int process, const QDate &from,
                                                const QDate &to, bool outside, const FirstWastes &wastes)
{
    // %1 takes the type and %2 the process. The outer brackets keep the two alternatives a single
    // condition when others are joined to it. With 3 and 29, as typedPage passes them, a
    // management counts when its type is 3, whatever its process, or when it is storage and its
    // process is 29.
    return RecoveryTablePieces::methodSumSql(
            QStringLiteral("(g.industrialWasteManagementType_id=%1 or "
                           "(g.industrialWasteManagementType_id=")
                                   + sqlId(Register::ManagementType::Storage)
                                   + QStringLiteral(" and g.neutralizationMethod_id=%2))"),
            type, process, from, to, outside, wastes);
}

FirstWastes::Reads NeutralizedWaste::reads() const
{
    // Its first table: disposal, or a process of the kind D.
    return RecoveryTablePieces::methodReads({3, 7});
}

int NeutralizedWaste::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool() && !wastes.first();
    // Has to come before the heading, the statements and to.year() below, which all take their
    // dates from these two variables.
    dateLastYear(from, to);

    SummaryMarkup::sectionHeading(content,
                                  QStringLiteral("Dział 6. Zbiorcze zestawienie danych o rodzajach "
                                                 "i ilościach unieszkodliwionych odpadów"),
                                  from, to);
    // Counts the sums read, not the lines printed, so a total row is not in it: 12 sums in table A
    // and 3 in table B return 15. Without sums the heading and the table heads are still written
    // and the result is 0.
    int rows = 0;
    for (const bool outside : {false, true}) {
        // Table B's process column holds the code "D" and its ordinal number.
        if (outside)
            SummaryMarkup::processTableHead7(content,
                                             QStringLiteral("Tabela B. Zbiorcze zestawienie danych o rodzajach i "
                                                            "ilościach unieszkodliwionych odpadów poza instalacjami "
                                                            "i urządzeniami"),
                                             QStringLiteral("Proces unieszkodliwiania"), QStringLiteral("D"));
        else
            SummaryMarkup::processTableHead(content,
                                            QStringLiteral("Tabela A. Zbiorcze zestawienie danych o rodzajach i "
                                                           "ilościach unieszkodliwionych odpadów w instalacjach lub "
                                                           "urządzeniach"),
                                            QStringLiteral("Proces unieszkodliwiania D"));
        const QList<RecoveryTablePieces::MethodSum> sums = RecoveryTablePieces::methodSums(
                neutralizedWasteQuery(3, 29, from, to, outside, wastes), to.year());
        // Outside installations the summed ordinal numbers are written as a mass.
        std::function<QVariant(const RecoveryTablePieces::MethodSum &)> seventh;
        // Stays an empty function for table A, whose head has six columns.
        if (outside)
            seventh = [](const RecoveryTablePieces::MethodSum &row) { return quantityText(row.number, true); };
        RecoveryTablePieces::methodRows(content, sums, sum, seventh, true);
        content.endTable();
        rows += int(sums.size());
        // The page's next table follows the rows of every waste.
        if (!wastes.whole())
            break;
    }
    return rows;
}
