#include "AboutUser.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Logging.h"
#include "Markup.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

namespace {

using Align = TableCell::Align;
using Vertical = TableCell::Vertical;

// The boxes of a section's tables, each ticked or not, under the section's
// number: a table of its own in the section's cell of the checklist.
QString tableBoxes(int section, const QList<int> &ticks)
{
    const char tables[] = "ABC";
    QString rows = TableMarkup::row(TableCell::formTitle(2, QString::number(section)));
    for (int table = 0; table < ticks.size(); ++table) {
        TableCell box = TableCell();
        TableCell name = TableCell();
        if (table == 0) {
            box.width(30);
            name.width(70);
        }
        rows += TableMarkup::row(box.holding(TableMarkup::checkBox(ticks.at(table), 20))
                                 + name.text(QStringLiteral("Tabela ") + QLatin1Char(tables[table])));
    }
    return TableMarkup::tableOpen({{"border", "0"}}) + rows + TableMarkup::tableClose();
}

// The pattern with its markers %1 to %9 filled in one pass, each value
// escaped and written as Document::valueText writes it; a marker inside a value
// stays as it is.
QString fill(const char *pattern, const QVariantList &values)
{
    const QString text = QString::fromUtf8(pattern);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int marker = i + 1 < text.size() && text.at(i) == QLatin1Char('%')
                ? text.at(i + 1).digitValue()
                : -1;
        if (marker >= 1 && marker <= values.size()) {
            result += Document::valueText(Markup::escape(values.at(marker - 1)));
            ++i;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

int tick(const Document::Values &values, const char *key)
{
    return values.value(QLatin1String(key)).toBool() ? 1 : 0;
}

// A column of the record; null when the record lacks it (no row).
QVariant field(const QSqlRecord &record, const char *column)
{
    const int index = record.indexOf(QLatin1String(column));
    return index < 0 ? QVariant() : record.value(index);
}

int tick(const QSqlRecord &record, const char *column)
{
    return field(record, column).toBool() ? 1 : 0;
}

// The kinds of activity: flag column of permissions and decision row name.
const char *const Kinds[][2] = {
        {"production", "Wytwarzanie odpadów"},
        {"picking", "Zbieranie odpadów"},
        {"recycling", "Odzysk"},
        {"neutralize", "Unieszkodliwianie odpadów"},
        {"receipt", "Odbieranie odpadów komunalnych"},
};

} // namespace

QString AboutUser::name() const
{
    return QStringLiteral("Dział  1. Dane o posiadaczu odpadów");
}

int AboutUser::orientation() const
{
    return 0;
}

Document::FormGroups AboutUser::formGroups() const
{
    return WasteForm::AboutUser;
}

QString AboutUser::title() const
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Dział 1. Dane o posiadaczu odpadów"));
}

QString AboutUser::holderTable(const QVariant &year, const QVariant &name, const QVariant &number,
                               const QVariant &province, const QVariant &city,
                               const QVariant &phone, const QVariant &fax, const QVariant &postcode,
                               const QVariant &street, const QVariant &house, const QVariant &flat,
                               const QVariant &nip, const QVariant &regon,
                               const QVariant &pkd) const
{
    const TableCell quarter = TableCell().width(25);
    const TableCell half = TableCell().colSpan(2);
    return Paragraph().heading(2).text(QStringLiteral("\nTabela A. ")) + TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().width(70).boldText().text(QStringLiteral("Dane o posiadaczu odpadów"))
                               + TableCell().width(30).text(fill("Rok sprawozdawczy %1", {year})))
            + TableMarkup::row(TableCell().captioned(QStringLiteral("Posiadacz odpadów"), name)
                               + TableCell().captioned(QStringLiteral("Nr rejestrowy"), number))
            + TableMarkup::tableClose() + TableMarkup::tableOpen()
            + TableMarkup::row(TableCell()
                                       .colSpan(4)
                                       .alignText(Align::Center)
                                       .boldText()
                                       .text(QStringLiteral("Adres posiadacza odpadów")))
            + TableMarkup::row(quarter.captioned(QStringLiteral("Województwo"), province)
                               + quarter.captioned(QStringLiteral("Miejscowość"), city)
                               + quarter.captioned(QStringLiteral("Telefon służbowy"), phone)
                               + quarter.captioned(QStringLiteral("Faks służbowy"), fax))
            + TableMarkup::row(TableCell().captioned(QStringLiteral("Kod pocztowy"), postcode)
                               + TableCell().captioned(QStringLiteral("Ulica"), street)
                               + TableCell().captioned(QStringLiteral("Nr domu"), house)
                               + TableCell().captioned(QStringLiteral("Nr lokalu"), flat))
            + TableMarkup::row(half.captioned(QStringLiteral("NIP"), nip)
                               + half.captioned(QStringLiteral("REGON"), regon))
            + TableMarkup::row(TableCell().colSpan(4).text(
                    fill("Rodzaj prowadzonej działalności według klasyfikacji PKD %1", {pkd})))
            + TableMarkup::tableClose();
}

QString AboutUser::preparerTable(const QVariant &firstName, const QVariant &surname,
                                 const QVariant &phone, const QVariant &fax,
                                 const QVariant &email) const
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(
                    TableCell::formTitle(3, QStringLiteral("Dane osoby sporządzającej zbiorcze zestawienie danych")))
            + TableMarkup::row(TableCell().colSpan(2).captioned(QStringLiteral("Imię"), firstName)
                               + TableCell().captioned(QStringLiteral("Nazwisko"), surname))
            + TableMarkup::row(TableCell().width(25).captioned(QStringLiteral("Telefon służbowy"), phone)
                               + TableCell().width(25).captioned(QStringLiteral("Faks służbowy"), fax)
                               + TableCell().width(50).captioned(QStringLiteral("E-mail służbowy"), email))
            + TableMarkup::tableClose() + TableMarkup::tableOpen()
            + TableMarkup::row(
                    TableCell().width(34).height(90).align(Vertical::Top, Align::Center).text(QStringLiteral("Data"))
                    + TableCell().width(33).align(Vertical::Top, Align::Center).text(
                            QStringLiteral("Podpis sporządzającego"))
                    + TableCell().width(33).align(Vertical::Top, Align::Center).text(
                            QStringLiteral("Podpis i pieczątka posiadacza odpadów")))
            + TableMarkup::tableClose();
}

QString AboutUser::placeTable(const QVariant &province, const QVariant &commune,
                              const QVariant &city, const QVariant &street, const QVariant &house,
                              const QVariant &flat) const
{
    const TableCell third = TableCell().width(33);
    return Paragraph::pageBreak()
            + Paragraph().heading(2).text(
                    QStringLiteral("Tabela B. Dane o miejscu prowadzenia działalności oraz o decyzjach"))
            + TableMarkup::tableOpen()
            + TableMarkup::row(TableCell::formTitle(3, QStringLiteral("Miejsce prowadzenia działalności")))
            + TableMarkup::row(TableCell().width(34).captioned(QStringLiteral("Województwo"), province)
                               + third.captioned(QStringLiteral("Gmina"), commune)
                               + third.captioned(QStringLiteral("Miejscowość"), city))
            + TableMarkup::row(TableCell().captioned(QStringLiteral("Ulica"), street)
                               + TableCell().captioned(QStringLiteral("Nr domu"), house)
                               + TableCell().captioned(QStringLiteral("Nr lokalu"), flat))
            + TableMarkup::tableClose();
}

QString AboutUser::decisionsTableHead() const
{
    const TableCell column = TableCell().width(15);
    return TableMarkup::headRows(
            TableMarkup::tableOpen() + TableMarkup::row(TableCell::formTitle(5, QStringLiteral("Decyzje")))
            + TableMarkup::row(
                    TableCell().width(40).text(QStringLiteral("Decyzja w zakresie gospodarki odpadami"))
                    + column.text(QStringLiteral("Znak decyzji")) + column.text(QStringLiteral("Data wydania decyzji"))
                    + column.text(QStringLiteral("Termin obowiązywania decyzji"))
                    + column.text(QStringLiteral("Organ wydający decyzję"))));
}

QString AboutUser::decisionRow(const QVariant &scope, const QVariant &signs, const QVariant &issued,
                               const QVariant &validTo, const QVariant &issuers) const
{
    return TableMarkup::plainRow({scope, signs, issued, validTo, issuers});
}

QString AboutUser::tableClose() const
{
    return TableMarkup::tableClose();
}

QString AboutUser::activityDatesTable(const QVariant &start, const QVariant &end) const
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(
                    TableCell().width(100).text(fill("Data rozpoczęcia prowadzenia działalności: %1", {start})))
            + TableMarkup::row(TableCell().text(
                    fill("Data zakończenia prowadzenia działalności (jeśli dotyczy): %1", {end})))
            + TableMarkup::tableClose();
}

void AboutUser::yearPermissions(int year, const QString &flag, QString &decisions, QString &issued,
                                QString &validTo, QString &issuers) const
{
    const QString statement
            = filledIn(QStringLiteral(
                               "SELECT * FROM permissions WHERE %1 BETWEEN (strftime('%Y', dateFrom)+0) "
                               "AND (strftime('%Y', dateTo)+0) AND (%2=1) AND ownerPermission=1"),
                       year, flag);
    QSqlQuery query;
    const bool done = Sql::exec(query, statement);
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + statement + QLatin1Char('"');
    if (!done)
        return;
    // Every permission after the first starts a new line in all four texts,
    // so that the texts stay aligned line by line.
    bool first = true;
    while (Sql::next(query)) {
        if (!first) {
            decisions += QLatin1Char('\n');
            issued += QLatin1Char('\n');
            validTo += QLatin1Char('\n');
            issuers += QLatin1Char('\n');
        }
        first = false;
        decisions += query.value(QStringLiteral("aboutDecision")).toString();
        issued += dateText(query.value(QStringLiteral("dateFrom")));
        validTo += dateText(query.value(QStringLiteral("dateTo")));
        issuers += query.value(QStringLiteral("publisherName")).toString();
    }
}

QString AboutUser::checklist(const Values &values) const
{
    const auto tablesCell = [&values](int section, const QList<const char *> &keys) {
        QList<int> ticks;
        for (const char *key : keys)
            ticks.append(tick(values, key));
        return TableCell().align(Align::Center).width(12).padding(0).holding(tableBoxes(section, ticks));
    };
    const auto sectionCell = [&values](int section, const char *key) {
        const TableCell cell = TableCell().align(Align::Center).width(6).boldText().alignText(Align::Center);
        return cell.holding(cell.paragraph(QString::number(section))
                            + TableMarkup::checkBox(tick(values, key), 20));
    };

    const QString sections = TableCell().width(16).text(QStringLiteral("Wypełniono i załączono działy, tabele "))
            + tablesCell(1, {"chapter1A", "chapter1B"}) + sectionCell(2, "chapter2") + sectionCell(3, "chapter3")
            + sectionCell(4, "chapter4") + tablesCell(5, {"chapter5A", "chapter5B", "chapter5C"})
            + tablesCell(6, {"chapter6A", "chapter6B"}) + sectionCell(7, "chapter7") + sectionCell(8, "chapter8")
            + sectionCell(9, "chapter9") + tablesCell(10, {"chapter10A", "chapter10B"});
    return TableMarkup::tableOpen() + TableMarkup::row(sections)
            + TableMarkup::row(TableCell().text(QStringLiteral("Łączna liczba załączników"))
                               + TableCell().colSpan(10).value(
                                       values.value(ParameterKeys::AttachmentCount).toString()))
            + TableMarkup::tableClose();
}

Document::PageList AboutUser::prepare(const Values &values)
{
    const int year = values.value(ParameterKeys::ReportYear).toInt();
    const QSqlRecord holder
            = company();
    auto column = [&holder](const char *name) { return field(holder, name); };

    QString markup = title();
    markup += holderTable(year, column("baseName"), column("baseNumber"), column("baseProvince"),
                          column("baseCity"), column("basePhone"), column("baseFax"),
                          column("baseCode"), column("baseStreet"), column("baseLocaleNumberA"),
                          column("baseLocaleNumberB"), column("baseNip"), column("baseRegon"),
                          column("basePkd"));
    markup += checklist(values);
    markup += preparerTable(column("personFirstName"), column("personSecondName"),
                            column("personPhone"), column("personFax"), column("personEmail"));
    // The place keeps its house number in B and its flat number in A.
    markup += placeTable(column("placeProvince"), column("placeCommune"), column("placeCity"),
                         column("placeStreet"), column("placeLocaleNumberB"),
                         column("placeLocaleNumberA"));
    markup += decisionsTableHead();
    for (const auto &kind : Kinds) {
        QString decisions, issued, validTo, issuers;
        yearPermissions(year, QLatin1String(kind[0]), decisions, issued, validTo, issuers);
        markup += decisionRow(QString::fromUtf8(kind[1]), decisions, issued, validTo, issuers);
    }
    markup += tableClose();
    markup += activities(QStringLiteral("Rodzaj prowadzonej działalności:"),
                         {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"),
                          QStringLiteral("Un"), QStringLiteral("Ok")},
                         {tick(holder, "baseProduction"), tick(holder, "basePicking"),
                          tick(holder, "baseRecycling"), tick(holder, "baseDisposal"),
                          tick(holder, "baseCommunal")},
                         false);
    markup += activityDatesTable(dateText(column("baseDateFrom")), dateText(column("baseDateTo")));
    return {Page(QStringLiteral("Dokument"), markup)};
}
