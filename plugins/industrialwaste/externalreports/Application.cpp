/*
 * Prints the application forms of a period, one page per row of the applications table dated in
 * it. The entries method reads the applications first and gathers their ids, then fetches the
 * operators, installations and waste rows for all of them together, and last builds each page from
 * what it has in memory. The static helpers each write one part of the form to a PageContent; the
 * waste table is opened by one helper, filled by another and closed by the entries method itself.
 */
#include "Application.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "catalogues/NeutralizationInstallationField.h"
#include "Paragraph.h"
#include "wastecards/CatalogueRecords.h"
#include "wastecards/IdRows.h"

#include "DatedSource.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using Align = TableCell::Align;

// The captions of points 4 to 8 with the columns of the application they print.
struct Point
{
    const char *caption;
    // Looked up by name in the application's record, so it has to be a column of the applications
    // table.
    const char *column;
};

// The order here is the print order, as the page loop walks this table once the waste table is
// closed. A further point needs only a row here, provided its column exists, because the record
// comes from a SELECT of all columns.
const Point DescribedPoints[] = {
    {"4. Szczegółowy opis technologii wykorzystywanych w instalacji odzysku odpadów, dla poszczególnych "
     "rodzajów odpadów przewidzianych do odzysku, określonych w załączniku III, IV i IVA do rozporządzenia nr "
     "1013/2006, w tym podanie symbolu (R) procesu odzysku dla każdego rodzaju odpadów:",
     "technologyDescription"},
    {"5. Określenie miejsca i sposobu magazynowania odpadów danego rodzaju, planowanych do przywozu z zagranicy:",
     "placeDescription"},
    {"6. Przedstawienie możliwości technicznych i organizacyjnych, pozwalających należycie wykonywać "
     "działalność w zakresie odzysku odpadów, ze szczególnym uwzględnieniem kwalifikacji zawodowych lub "
     "przeszkolenia pracowników, liczby i jakości posiadanych instalacji i urządzeń odpowiadających wymaganiom "
     "ochrony środowiska:",
     "possibilitiesDescription"},
    {"7. Określenie czasu, na jaki ma być wydane zezwolenie:", "period"},
    {"8. Załączniki:", "additionalDescription"},
};

} // namespace

QString Application::name() const
{
    return text("Wniosek o wydanie zezwolenia wstępnego");
}

Document::FormGroups Application::formGroups() const
{
    return WasteForm::Period;
}

void Application::applicationTitle(PageContent &page)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   text("WNIOSEK O WYDANIE ZEZWOLENIA WSTĘPNEGO"));
}

// The content becomes a single paragraph; for points 1 and 2 the caller joins several lines with
// line feeds first.
void Application::applicationSection(PageContent &page, const QString &caption, const QString &content)
{
    page.paragraph(Paragraph().heading(2), caption);
    page.paragraph(Paragraph(), content);
}

void Application::recoveryWasteTableHead(PageContent &page)
{
    const auto head = [&page](int width, const char *caption) { page.cell(TableCell().width(width), text(caption)); };
    // The columns in WasteColumn's order.
    page.paragraph(Paragraph().heading(2),
                   text("3. Rodzaje i ilości odpadów przewidzianych do poddania procesowi odzysku:"));
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    // The widths 7, 43, 25 and 25 add up to 100, so a wider column has to take its share from
    // another.
    page.cell(TableCell().width(7).align(Align::Center, TableCell::Vertical::Middle), QStringLiteral("Lp."));
    head(43, "Rodzaje odpadów przewidzianych do odzysku określonych w załączniku III, IV i IVA do "
             "rozporządzenia nr 1013/2006");
    head(25, "Ilości odpadów danego rodzaju planowane do przywozu na teren Rzeczypospolitej "
             "Polskiej w okresie roku [Mg/rok]");
    head(25, "Całkowita ilość odpadów danego rodzaju poddawana odzyskowi w instalacji w okresie "
             "roku [Mg/rok]");
    page.endRow();
}

void Application::recoveryWasteRow(PageContent &page, const QStringList &cells)
{
    const TableCell right = TableCell().alignText(Align::Right);
    page.beginRow();
    // QStringList::value gives an empty string past the end, so a list that is too short leaves
    // blank cells instead of failing.
    page.cell(TableCell().alignText(Align::Center), cells.value(NumberColumn));
    page.cell(TableCell(), cells.value(WasteKindColumn));
    page.cell(right, cells.value(ArriveAmountColumn));
    page.cell(right, cells.value(RecoveryAmountColumn));
    page.endRow();
}

void Application::applicationSignatures(PageContent &page)
{
    const QString dots(28, QLatin1Char('.'));
    const TableCell margin = TableCell().width(20);
    const TableCell centred = TableCell().align(Align::Center);
    const TableCell line = TableCell().width(30).align(Align::Center);
    // Both rows have four cells, laid out as 20, 30, 30 and 20, with the outer ones empty. The
    // second row repeats the empty margins so that each caption comes under its own dotted line.
    page.beginTable(0);
    page.beginRow();
    page.emptyCell(margin);
    page.cell(line, dots);
    page.cell(line, dots);
    page.emptyCell(margin);
    page.endRow();
    page.beginRow();
    page.emptyCell(margin);
    page.cell(centred, text("(imię i nazwisko osoby sporządzającej wniosek, telefon, faks, e-mail)"));
    page.cell(centred, text("(data, podpis i pieczęć wnioskodawcy)"));
    page.emptyCell(margin);
    page.endRow();
    page.endTable();
}

PageEntries Application::entries(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    PageEntries pages;
    QSqlQuery applications;
    // Dates written as year, month and day sort as text in date order, so plain comparison picks
    // the period with both ends included: up to 2020-12-31 an application of that day is still
    // listed. A failed query gives no pages.
    if (!Sql::exec(applications, filledIn(QStringLiteral("SELECT * FROM applications WHERE date>='%1' AND date<='%2' "
                                                         "ORDER BY date ASC"),
                                          from.toString(QStringLiteral("yyyy-MM-dd")),
                                          to.toString(QStringLiteral("yyyy-MM-dd")))))
        return pages;
    // The applications first, then what they name and their wastes, each
    // read at once for all of them.
    QList<QSqlRecord> listed;
    // The three id lists run parallel to listed: the same position belongs to the same
    // application, which the page loop relies on. A NULL reference reads as 0 and is still
    // appended, so the positions hold.
    QList<qint64> ids;
    QList<qint64> operatorIds;
    QList<qint64> installationIds;
    while (Sql::next(applications)) {
        listed.append(applications.record());
        ids.append(listed.last().value(QStringLiteral("id")).toInt());
        operatorIds.append(listed.last().value(QStringLiteral("owner_id")).toInt());
        installationIds.append(listed.last().value(QStringLiteral("neutralizationInstallation_id")).toInt());
    }
    const CatalogueRecords operators(QStringLiteral("owners"), operatorIds);
    const CatalogueRecords installations(QStringLiteral("neutralization_installations"), installationIds);
    // The printed cells of the waste rows of each application, in WasteColumn's order.
    QHash<qint64, QList<QStringList>> wasteRows;
    QSqlQuery wastes;
    // Has to be set before the statement runs. The rows are read once from first to last, so
    // earlier ones need not be kept.
    wastes.setForwardOnly(true);
    // All ids travel as one JSON array in a single bound value, so the statement stays the same
    // for any number of them: json_each turns [4,9] back into the rows 4 and 9. The LEFT JOIN
    // keeps a waste row whose waste_id finds no catalogue entry.
    wastes.prepare(QStringLiteral("SELECT a.application_id, a.arriveAmount, a.recoveryAmount, w.code, w.name "
                                  "FROM application_wastes a LEFT JOIN wastes w ON w.id=a.waste_id "
                                  "WHERE a.application_id IN (SELECT value FROM json_each(?)) ORDER BY a.id"));
    wastes.addBindValue(IdRows::jsonArray(ids));
    if (!ids.isEmpty() && Sql::exec(wastes)) {
        while (Sql::next(wastes)) {
            // Each row goes to its own application's list, whose size before the append gives the
            // number: 1 for the first row, then 2, even when the rows of several applications
            // alternate. The reference is taken anew for every row, since inserting another key
            // can move the lists.
            QList<QStringList> &rows = wasteRows[wastes.value(0).toLongLong()];
            // Made at full size, so that each cell can be set by its column index.
            QStringList cells(WasteColumnCount);
            cells[NumberColumn] = QString::number(rows.size() + 1);
            cells[WasteKindColumn] = valueText(wastes.value(QStringLiteral("code"))) + QLatin1Char(' ')
                    + valueText(wastes.value(QStringLiteral("name")));
            cells[ArriveAmountColumn] = quantityText(wastes.value(QStringLiteral("arriveAmount")), true);
            cells[RecoveryAmountColumn] = quantityText(wastes.value(QStringLiteral("recoveryAmount")), true);
            rows.append(cells);
        }
    }
    for (int row = 0; row < listed.size(); ++row) {
        const QSqlRecord &application = listed.at(row);
        const QSqlRecord operatorRecord = operators.record(operatorIds.at(row));
        const QSqlRecord installation = installations.record(installationIds.at(row));
        const auto operatorText = [&operatorRecord](const char *column) {
            return valueText(operatorRecord.value(QLatin1String(column)));
        };

        PageContent page;
        applicationTitle(page);
        applicationSection(page,
                           text("1. Nazwa lub imię i nazwisko, w przypadku osoby fizycznej, oraz adres "
                                "prowadzącego instalację, dla której ma być wydane zezwolenie wstępne:"),
                           QStringList{operatorText("name"), operatorText("street"),
                                       operatorText("postalCode") + QLatin1Char(' ') + operatorText("city")}
                                   .join(QLatin1Char('\n')));
        applicationSection(page, text("2. Nazwa i adres instalacji, w której ma być prowadzony proces odzysku:"),
                           valueText(installation.value(QStringLiteral("name"))) + QLatin1Char('\n')
                                   + NeutralizationInstallationField::addressLine(installation));
        recoveryWasteTableHead(page);
        // An application without wastes gets an empty list here, and its table shows the head
        // alone.
        for (const QStringList &cells : wasteRows.value(ids.at(row)))
            recoveryWasteRow(page, cells);
        page.endTable();

        for (const Point &point : DescribedPoints)
            applicationSection(page, text(point.caption), valueText(application.value(QLatin1String(point.column))));
        applicationSignatures(page);
        pages.append(QStringLiteral("Dokument"), page.takeBody());
    }
    return pages;
}

// Names the same table and date column that the query in entries filters by; if one of the two
// changes, the other has to follow.
QList<Document::DatedRows> Application::pageSources(const Values &values) const
{
    // The applications of the period.
    return DatedSource::of(values, QStringLiteral("applications"), QStringLiteral("date"));
}
