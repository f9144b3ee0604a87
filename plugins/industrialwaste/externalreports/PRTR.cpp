#include "PRTR.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "storagebalance/CompanyHolder.h"

#include "HouseNumber.h"
#include "Markup.h"
#include "PageEntries.h"
#include "ReportEnvelope.h"
#include "ReportSpill.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>

namespace {

// A template of one value filled with the value, escaped.
QString filled(const char *layout, const QVariant &value)
{
    return Document::filledIn(QString::fromUtf8(layout), Markup::escape(value));
}

QString isoDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The three ways of release and the transfer in waste water, by method id.
struct ReleaseMethod
{
    int id;
    const char *heading;
    // The heading's level: the fourth part of the form is a section of its own.
    int headingLevel;
    const char *methodCaption;
    const char *amountCaption;
};

const ReleaseMethod ReleaseMethods[] = {
    {1, "III.A. Uwolnienia do powietrza", 3,
     "metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do powietrza",
     "ilość uwalnianego zanieczyszczenia [kg/rok]"},
    {2, "III.B. Uwolnienia do wody", 3,
     "metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do wody",
     "ilość uwalnianego zanieczyszczenia [kg/rok]"},
    {3, "III.C. Uwolnienia do gleby", 3,
     "metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do gleby",
     "ilość uwalnianego zanieczyszczenia [kg/rok]"},
    {4, "IV. Transfer każdego zanieczyszczenia zawartego w ściekach przeznaczonych do oczyszczania poza "
        "miejsce powstania w ilościach przekraczających wartość progową (zgodnie z załącznikiem nr II do "
        "rozporządzenia 166/2006)",
     2,
     "metoda pozyskania informacji o ilości zanieczyszczenia transferowanego w ściekach",
     "ilość transferowanego zanieczyszczenia [kg/rok]"},
};

const char *const Releases =
        "SELECT w.id, w.name, p.methodM, p.methodC, p.methodE, p.methodDescription, p.methodCode, p.amountA, "
        "p.amountB FROM prtrs p, prtr_wastes w WHERE p.prtrMethod_id=%1 AND p.prtrWaste_id=w.id AND "
        "p.dateFrom between date('%2') AND date('%3') AND p.dateTo between date('%2') AND date('%3')";

// The transfers of one kind by the date of their management; the
// managements of record templates are not transfers of their own.
const char *const TransferColumns =
        "SELECT iwm.weight, t.fieldA, t.fieldB, t.fieldC, t.code, t.description, o.name AS oName, "
        "o.street as oStreet, o.postalCode AS oCode, o.city as oCity, n.name AS nName, n.street AS nStreet, "
        "n.localeNumberA as nLocaleNumberA, n.localeNumberB as nLocaleNumberB, n.postalCode AS nCode, "
        "n.city AS nCity ";
// All of them: the statement reads the transfers and finds each one's
// management ("CROSS JOIN" keeps that order), so that its cost follows the
// transfers, not every management of the period.
const char *const AllTransfers =
        "from industrial_waste_management_transfers t "
        "CROSS JOIN industrial_waste_managements iwm ON iwm.id=t.industrialWasteManagement_id "
        "JOIN industrial_wastes iw ON iw.id=iwm.industrialWaste_id AND ifnull(iw.template,0)=0 ";
// The first of them where the register holds many: the statement reads the
// managements of the period in the order of their date's index, with the
// transfers of each through theirs, and stops at the limit, so that it
// reads no sort of the whole period. Where it holds a few, reading all of
// them costs less than the managements between them.
const int ManyTransfersPerRow = 4;
const char *const FirstTransfers =
        "from industrial_waste_managements iwm "
        "CROSS JOIN industrial_waste_management_transfers t ON t.industrialWasteManagement_id=iwm.id "
        "CROSS JOIN industrial_wastes iw ON iw.id=iwm.industrialWaste_id AND ifnull(iw.template,0)=0 ";
const char *const TransferParties =
        "LEFT JOIN owners o ON t.owner=o.id LEFT JOIN neutralization_installations n ON t.neutralization=n.id "
        "WHERE t.fieldA=%1 AND iwm.date BETWEEN date('%2') AND date('%3') ORDER BY iwm.date, iwm.id, t.id";

// " LIMIT n" reading one row more than `rows`, to tell a longer table; none
// for 0.
QString limitAfter(int rows)
{
    return rows > 0 ? QStringLiteral(" LIMIT %1").arg(rows + 1) : QString();
}

} // namespace

QString PRTR::name() const
{
    return QStringLiteral("Raport PRTR");
}

int PRTR::orientation() const
{
    return 0;
}

Document::FormGroups PRTR::formGroups() const
{
    return WasteForm::Period;
}

QString PRTR::prtrFormTitle() const
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            text("FORMULARZ SPRAWOZDANIA DO TWORZENIA KRAJOWEGO REJESTRU UWALNIANIA I "
                "TRANSFERU ZANIECZYSZCZEŃ"));
}

QString PRTR::reportingPersonSection(const QVariant &year, const QVariant &name, const QVariant &phone,
                                     const QVariant &email) const
{
    const auto line = [](const char *label, const QVariant &value) {
        return TableMarkup::row(TableCell().text(text(label)) + TableCell().value(value));
    };
    return Paragraph().heading(2).text(filled("I. Sprawozdanie za rok %1", year))
            + Paragraph().heading(3).text(text("I.A. Dane osoby sporządzającej sprawozdanie"))
            + TableMarkup::tableOpen({{"border", "0"}})
            + line("Imię i nazwisko:", name) + line("Numer telefonu kontaktowego:", phone)
            + line("Adres e-mail:", email)
            + TableMarkup::tableClose() + Paragraph().heading(2).text(text("II. Identyfikacja zakładu"))
            + Paragraph().heading(3).text(text("II.A. Lokalizacja i profil działalności zakładu"));
}

QString PRTR::identificationRow(const QVariant &label, const QVariant &value) const
{
    return TableMarkup::row(TableCell().width(40).value(label) + TableCell().width(60).value(value));
}

QString PRTR::coordinatesTable(const QVariant &longitude, const QVariant &latitude) const
{
    const TableCell third = TableCell().width(30);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().rowSpan(2).width(40).text(text("Współrzędne geograficzne lokalizacji"))
                               + third.text(text("długość geograficzna")) + third.value(longitude))
            + TableMarkup::row(third.text(text("szerokość geograficzna")) + third.value(latitude))
            + TableMarkup::tableClose();
}

QString PRTR::activityTableHead() const
{
    return Paragraph::blank() + Paragraph().heading(3).text(
            text("II.B. Informacje dotyczące prowadzonych w zakładzie rodzajów działalności (zgodnie z "
                "załącznikiem nr I do rozporządzenia 166/2006)"))
            + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    TableCell().width(10).text(text("Liczba porządkowa"))
                    + TableCell().width(25).text(text("Kod działalności zgodnie z załącznikiem nr I do rozporządzenia "
                                                      "166/2006"))
                    + TableCell().width(25).text(text("Kod działalności IPPC"))
                    + TableCell().width(25).text(text("Nazwa rodzaju działalności zgodnie z załącznikiem nr I do "
                                                      "rozporządzenia 166/2006"))
                    + TableCell().width(15).text(text("Liczba instalacji"))));
}

QString PRTR::releaseSectionHead() const
{
    return TableMarkup::tableClose() + Paragraph::blank() + Paragraph().heading(2).text(
            text("III. Dane dotyczące uwolnień zanieczyszczeń spowodowanych przez zakład dla "
                "każdego zanieczyszczenia przekraczającego wartość progową (zgodnie z załącznikiem nr II do "
                "rozporządzenia 166/2006)"));
}

QString PRTR::pollutantTableHead(const QString &heading, const QString &methodCaption,
                                 const QString &amountCaption) const
{
    const TableCell tall = TableCell().width(20).rowSpan(2);
    const TableCell amount = TableCell().width(12).rowSpan(2);
    const TableCell method = TableCell().width(8);
    return heading + TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().text(text("zanieczyszczenie"))
                                     + TableCell().colSpan(4).value(methodCaption)
                                     + TableCell().colSpan(PollutantColumnCount - TotalAmount).value(amountCaption))
                    + TableMarkup::row(
                            tall.text(text("nr zanieczyszczenia zgodnie z załącznikiem nr II do rozporządzenia "
                                           "166/2006"))
                            + tall.text(text("nazwa zanieczyszczenia zgodnie z załącznikiem nr II do "
                                             "rozporządzenia 166/2006"))
                            + tall.text(text("sposób pozyskania informacji\nM - pomiar\nC - obliczenie\n"
                                             "E - oszacowanie"))
                            + TableCell()
                                      .colSpan(MethodDescription - MethodCode + 1)
                                      .text(text("zastosowana metoda pomiaru lub obliczenia"))
                            + amount.text(text("T - łączna ilość"))
                            + amount.text(text("A - ilość zanieczyszczenia transferowanego przypadkowo, "
                                               "zawierająca się w łącznej ilości")))
                    + TableMarkup::row(method.text(text("kod")) + method.text(text("opis"))));
}

namespace {

// The cells of a transfer table's head that every transfer table has, the
// tall ones of the width: the process, the mass and the source of the
// mass over both head rows, the method over its code and description.
QString transferHeadCells(int width)
{
    const TableCell tall = TableCell().width(width).rowSpan(2);
    return tall.text(text("Proces zagospodarowania odpadów\nR - odzysk\nD - unieszkodliwianie"))
            + tall.text(text("Masa transferowanych odpadów [Mg/rok]"))
            + tall.text(text("Sposób pozyskania informacji o masie transferowanych odpadów\nM - pomiar\n"
                             "C - obliczenie"))
            + TableCell()
                      .colSpan(PRTR::TransferMethodDescription - PRTR::TransferMethodCode + 1)
                      .text(text("Zastosowana metoda pomiaru lub obliczenia masy transferowanych odpadów"));
}

} // namespace

QString PRTR::wasteTransferTableHead(const QString &title) const
{
    const TableCell method = TableCell().width(20);
    return filledIn(Paragraph().heading(3).text(
            QStringLiteral("%1")), Markup::escape(title)) + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(transferHeadCells(20))
                                    + TableMarkup::row(method.text(text("kod")) + method.text(text("opis"))));
}

QString PRTR::foreignTransferTableHead() const
{
    const TableCell method = TableCell().width(8);
    return Paragraph().heading(3).text(
            text("V.B. Transfer odpadów niebezpiecznych do innych krajów")) + TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(transferHeadCells(15)
                                     + TableCell()
                                               .colSpan(Installation - RecovererName)
                                               .text(text("Posiadacz odpadów dokonujący odzysku/unieszkodliwiania"))
                                     + TableCell().width(15).rowSpan(2).text(
                                             text("Nazwa i adres instalacji do odzysku/unieszkodliwiania")))
                    + TableMarkup::row(method.text(text("kod")) + method.text(text("opis"))
                                       + TableCell().width(10).text(text("nazwa"))
                                       + TableCell().width(14).text(text("adres"))));
}

QString PRTR::confidentialityTableHead() const
{
    const TableCell wide = TableCell().width(45);
    return Paragraph().heading(2).text(text("VI. Poufność danych")) + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(TableCell().width(10).text(text("Lp."))
                                                     + wide.text(text("Rodzaj informacji traktowanej jako poufna"))
                                                     + wide.text(text("Przyczyna nieujawnienia informacji"))));
}

QString PRTR::operatorSignature() const
{
    const Paragraph centred = Paragraph().align(Paragraph::Align::Center);
    return Paragraph::blank() + centred.text(text("Prowadzący instalację")) + Paragraph::blank(3)
            + centred.text(QString(29, QLatin1Char('.'))) + centred.text(text("(data, podpis i pieczęć)"));
}

bool PRTR::pollutantRows(QString &markup, const int &method, const QDate &from, const QDate &to,
                         int rows) const
{
    QSqlQuery releases;
    if (!Sql::exec(releases, filledIn(QLatin1String(Releases), method, isoDate(from), isoDate(to)) + limitAfter(rows)))
        return false;
    for (int row = 0; Sql::next(releases); ++row) {
        if (rows > 0 && row == rows)
            return true;
        QString source;
        if (releases.value(2).toBool())
            source += QLatin1Char('M');
        if (releases.value(3).toBool())
            source += QLatin1Char('C');
        if (releases.value(4).toBool())
            source += QLatin1Char('E');
        markup += TableMarkup::plainRow({releases.value(0), releases.value(1), source, releases.value(6),
                                         releases.value(5), quantityText(releases.value(7), true),
                                         quantityText(releases.value(8), true)});
    }
    return false;
}

bool PRTR::wasteTransferRows(QString &markup, int kind, const QDate &from, const QDate &to, int rows,
                             bool fromManagements, const ReportSpill &spill) const
{
    QSqlQuery transfers;
    transfers.setForwardOnly(true);
    const QString statement = QLatin1String(TransferColumns)
            + QLatin1String(fromManagements ? FirstTransfers : AllTransfers) + QLatin1String(TransferParties);
    if (!Sql::exec(transfers, filledIn(statement, kind, isoDate(from), isoDate(to)) + limitAfter(rows)))
        return false;
    // The columns are found by name once for all the rows.
    const QSqlRecord columns = transfers.record();
    const auto column = [&columns](const char *name) { return columns.indexOf(QLatin1String(name)); };
    const int fieldB = column("fieldB");
    const int weight = column("weight");
    const int fieldC = column("fieldC");
    const int code = column("code");
    const int description = column("description");
    const int oName = column("oName");
    const int oStreet = column("oStreet");
    const int oCode = column("oCode");
    const int oCity = column("oCity");
    const int nName = column("nName");
    const int nStreet = column("nStreet");
    const int nLocaleNumberA = column("nLocaleNumberA");
    const int nLocaleNumberB = column("nLocaleNumberB");
    const int nCode = column("nCode");
    const int nCity = column("nCity");
    for (int row = 0; Sql::next(transfers); ++row) {
        if (rows > 0 && row == rows)
            return true;
        const auto value = [&transfers](int position) { return transfers.value(position); };
        QVariantList cells{value(fieldB).toInt() != 0 ? QStringLiteral("D") : QStringLiteral("R"),
                           quantityText(value(weight), true),
                           value(fieldC).toInt() != 0 ? QStringLiteral("C") : QStringLiteral("M"), value(code),
                           value(description)};
        if (kind == 1) {
            // All values at once, so that a "%2" in a name stays as it is.
            cells << value(oName).toString()
                  << QStringLiteral("%1, %2 %3").arg(valueText(value(oStreet)), valueText(value(oCode)), valueText(value(oCity)))
                  << QStringLiteral("%1, %2 %3, %4 %5")
                             .arg(valueText(value(nName)), valueText(value(nStreet)),
                                  HouseNumber::join(valueText(value(nLocaleNumberA)), valueText(value(nLocaleNumberB))),
                                  valueText(value(nCode)), valueText(value(nCity)));
        }
        markup += TableMarkup::plainRow(cells);
        spill(markup);
    }
    return false;
}

PageEntries PRTR::entries(const Values &values)
{
    QByteArray report;
    ReportEnvelope::open(report);
    ReportEnvelope::appendUtf8(report, pageBody(values, 0, &report));
    ReportEnvelope::close(report);
    PageEntries pages;
    pages.appendReport(QStringLiteral("Dokument"), std::move(report));
    return pages;
}

QString PRTR::headPage(const Values &values, int rows)
{
    return pageBody(values, rows);
}

QString PRTR::pageBody(const Values &values, int rows, QByteArray *report) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    const QSqlRecord facility = Document::company();
    const auto field = [&facility](const char *column) { return facility.value(QLatin1String(column)); };
    const auto row = [this](const char *label, const QVariant &value) {
        return identificationRow(QString::fromUtf8(label), value);
    };

    QString page = prtrFormTitle()
            + reportingPersonSection(from.year(),
                                     QStringLiteral("%1 %2").arg(valueText(field("personFirstName")),
                                                                 valueText(field("personSecondName"))),
                                     field("personPhone"), field("personEmail"))
            + TableMarkup::tableOpen() + row("Prowadzący instalację", field("prtrOwner"))
            + row("Ulica", field("prtrStreet")) + row("Numer", field("prtrNumber"))
            + row("Miejscowość", field("prtrCity")) + row("Kod pocztowy", field("prtrPostalCode"))
            + row("Poczta", field("prtrPostal")) + row("Nazwa spółki matki", field("prtrCompanyName"))
            + TableMarkup::tableClose()
            + Paragraph::blank() + TableMarkup::tableOpen() + row("Zakład", field("baseName"))
            + row("REGON", field("baseRegon")) + row("Ulica", field("baseStreet"))
            + row("Numer", HouseNumber::join(valueText(field("baseLocaleNumberA")), valueText(field("baseLocaleNumberB"))))
            + row("Miejscowość", field("baseCity")) + row("Kod pocztowy", field("baseCode"))
            + row("Poczta", QString()) + row("Województwo", field("baseProvince"))
            + row("Powiat", field("baseDistrict")) + row("Gmina", field("baseCommune"))
            + TableMarkup::tableClose()
            + coordinatesTable(field("prtrCoordinates"), QString())
            + TableMarkup::tableOpen() + row("Obszar dorzecza", field("prtrRiver"))
            + row("Kod NACE", field("prtrNace"))
            + row("Główny rodzaj działalności gospodarczej", field("prtrActivity"))
            + row("Wielkość produkcji", field("prtrProductionWeight"))
            + row("Adres strony internetowej zawierającej informacje dotyczące zakładu", field("prtrWebPage"))
            + row("Służbowy numer telefonu", field("basePhone")) + row("Służbowy numer faksu", field("baseFax"))
            + row("Służbowy adres e-mail", QString()) + TableMarkup::tableClose()
            + activityTableHead()
            + TableMarkup::plainRow({1, field("prtrCode"), field("prtrIppc"), field("prtrName"),
                                     field("prtrInstallationsCount")})
            + releaseSectionHead();

    // A table cut to its first rows ends the page. The page, a row per
    // transfer over a long period, grows by appending alone: a sum of it
    // and a piece would copy it whole once per piece.
    const auto cutEnd = [&page]() -> QString {
        page += TableMarkup::tableClose();
        return std::move(page);
    };
    // Moves what is written so far on into the report, where there is one.
    const ReportSpill spill(report);
    for (const ReleaseMethod &method : ReleaseMethods) {
        page += pollutantTableHead(Paragraph().heading(method.headingLevel).text(
                text(method.heading)), text(method.methodCaption), text(method.amountCaption));
        if (pollutantRows(page, method.id, from, to, rows))
            return cutEnd();
        page += TableMarkup::tableClose() + Paragraph::blank();
    }

    page += Paragraph().heading(2).text(
            text("V. Transfer odpadów poza miejsce wytwarzania dla zakładu przekraczającego wartość progową "
                 "(zgodnie z art. 5 rozporządzenia 166/2006)"))
            + wasteTransferTableHead(text("V.A. Transfer odpadów niebezpiecznych w granicach kraju"));
    // Counted once for the three tables.
    const bool fromManagements = rows > 0
            && simpleValue(QStringLiteral("industrial_waste_management_transfers"), QStringLiteral("count(*)"))
                            .toLongLong()
                    > qint64(ManyTransfersPerRow) * rows;
    if (wasteTransferRows(page, 0, from, to, rows, fromManagements, spill))
        return cutEnd();
    page += TableMarkup::tableClose() + Paragraph::blank() + foreignTransferTableHead();
    if (wasteTransferRows(page, 1, from, to, rows, fromManagements, spill))
        return cutEnd();
    page += TableMarkup::tableClose() + Paragraph::blank()
            + wasteTransferTableHead(text("V.C. Transfer odpadów innych niż niebezpieczne"));
    if (wasteTransferRows(page, 2, from, to, rows, fromManagements, spill))
        return cutEnd();
    page += TableMarkup::tableClose() + Paragraph::blank() + confidentialityTableHead()
            + TableMarkup::tableClose() + Paragraph::blank() + operatorSignature();
    return page;
}
