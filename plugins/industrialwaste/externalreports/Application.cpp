#include "Application.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "catalogues/NeutralizationInstallationField.h"
#include "Paragraph.h"
#include "wastecards/CatalogueRecords.h"
#include "wastecards/IdRows.h"

#include "DatedSource.h"
#include "Markup.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using Align = TableCell::Align;

// The printed text of a value read from the database, escaped for markup.
QString shown(const QVariant &value)
{
    return Markup::escape(Document::valueText(value));
}

// The captions of points 4 to 8 with the columns of the application they print.
struct Point
{
    const char *caption;
    const char *column;
};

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

QString Application::applicationTitle() const
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            text("WNIOSEK O WYDANIE ZEZWOLENIA WSTĘPNEGO"));
}

QString Application::applicationSection(const QString &caption, const QString &content) const
{
    return Paragraph().heading(2).text(caption) + content;
}

QString Application::recoveryWasteTableHead() const
{
    const auto head = [](int width, const char *caption) { return TableCell().width(width).text(text(caption)); };
    // The columns in WasteColumn's order.
    return Paragraph().heading(2).text(
            text("3. Rodzaje i ilości odpadów przewidzianych do poddania procesowi odzysku:"))
            + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    TableCell().width(7).align(Align::Center, TableCell::Vertical::Middle).text(QStringLiteral("Lp."))
                    + head(43, "Rodzaje odpadów przewidzianych do odzysku określonych w załączniku III, IV i IVA do "
                               "rozporządzenia nr 1013/2006")
                    + head(25, "Ilości odpadów danego rodzaju planowane do przywozu na teren Rzeczypospolitej "
                               "Polskiej w okresie roku [Mg/rok]")
                    + head(25, "Całkowita ilość odpadów danego rodzaju poddawana odzyskowi w instalacji w okresie "
                               "roku [Mg/rok]")));
}

QString Application::recoveryWasteRow(const QVariant &number, const QVariant &waste, const QVariant &arriveAmount,
                                      const QVariant &recoveryAmount) const
{
    const TableCell right = TableCell().alignText(Align::Right);
    return TableMarkup::row(TableCell().alignText(Align::Center).text(shown(number))
                            + TableCell().text(shown(waste)) + right.text(shown(arriveAmount))
                            + right.text(shown(recoveryAmount)));
}

QString Application::applicationSignatures() const
{
    const QString dots(28, QLatin1Char('.'));
    const QString margin = TableCell().width(20).empty();
    const TableCell centred = TableCell().align(Align::Center);
    const TableCell line = TableCell().width(30).align(Align::Center);
    return TableMarkup::tableOpen({{"border", "0"}}) + TableMarkup::row(margin + line.text(dots) + line.text(dots) + margin)
            + TableMarkup::row(margin
                               + centred.text(text("(imię i nazwisko osoby sporządzającej wniosek, telefon, faks, "
                                                   "e-mail)"))
                               + centred.text(text("(data, podpis i pieczęć wnioskodawcy)")) + margin)
            + TableMarkup::tableClose();
}

Document::PageList Application::prepare(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    PageList pages;
    QSqlQuery applications;
    if (!Sql::exec(applications, filledIn(QStringLiteral("SELECT * FROM applications WHERE date>='%1' AND date<='%2' "
                                                         "ORDER BY date ASC"),
                                          from.toString(QStringLiteral("yyyy-MM-dd")),
                                          to.toString(QStringLiteral("yyyy-MM-dd")))))
        return pages;
    // The applications first, then what they name and their wastes, each
    // read at once for all of them.
    QList<QSqlRecord> listed;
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
    QHash<qint64, QString> wasteRows;
    QSqlQuery wastes;
    wastes.setForwardOnly(true);
    wastes.prepare(QStringLiteral("SELECT a.application_id, a.arriveAmount, a.recoveryAmount, w.code, w.name "
                                  "FROM application_wastes a LEFT JOIN wastes w ON w.id=a.waste_id "
                                  "WHERE a.application_id IN (SELECT value FROM json_each(?)) ORDER BY a.id"));
    wastes.addBindValue(IdRows::jsonArray(ids));
    if (!ids.isEmpty() && Sql::exec(wastes)) {
        QHash<qint64, int> numbers;
        while (Sql::next(wastes)) {
            const qint64 application = wastes.value(0).toLongLong();
            const QString wasteText = valueText(wastes.value(QStringLiteral("code"))) + QLatin1Char(' ')
                    + valueText(wastes.value(QStringLiteral("name")));
            wasteRows[application] += recoveryWasteRow(++numbers[application], wasteText,
                                                       quantityText(wastes.value(QStringLiteral("arriveAmount")), true),
                                                       quantityText(wastes.value(QStringLiteral("recoveryAmount")), true));
        }
    }
    for (int row = 0; row < listed.size(); ++row) {
        const QSqlRecord &application = listed.at(row);
        const auto field = [&application](const char *column) {
            return application.value(QLatin1String(column));
        };
        const QSqlRecord operatorRecord = operators.record(operatorIds.at(row));
        const QSqlRecord installation = installations.record(installationIds.at(row));
        const auto operatorText = [&operatorRecord](const char *column) {
            return shown(operatorRecord.value(QLatin1String(column)));
        };

        QString page = applicationTitle()
                + applicationSection(text("1. Nazwa lub imię i nazwisko, w przypadku osoby fizycznej, oraz adres "
                                          "prowadzącego instalację, dla której ma być wydane zezwolenie wstępne:"),
                                     Paragraph().text(QStringLiteral("%1\n%2\n%3 %4")
                                             .arg(operatorText("name"), operatorText("street"),
                                                  operatorText("postalCode"), operatorText("city"))))
                + applicationSection(text("2. Nazwa i adres instalacji, w której ma być prowadzony proces "
                                          "odzysku:"),
                                     Paragraph().text(QStringLiteral("%1\n%2")
                                             .arg(shown(installation.value(QStringLiteral("name"))),
                                                  Markup::escape(
                                                          NeutralizationInstallationField::addressLine(installation)))))
                + recoveryWasteTableHead();

        page += wasteRows.value(ids.at(row));
        page += TableMarkup::tableClose();

        for (const Point &point : DescribedPoints)
            page += applicationSection(text(point.caption),
                                       Paragraph().text(shown(field(point.column))));
        page += applicationSignatures();
        pages.append({QStringLiteral("Dokument"), page});
    }
    return pages;
}

QList<Document::DatedRows> Application::pageSources(const Values &values) const
{
    // The applications of the period.
    return DatedSource::of(values, QStringLiteral("applications"), QStringLiteral("date"));
}
