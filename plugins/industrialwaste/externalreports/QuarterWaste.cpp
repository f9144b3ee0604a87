#include "QuarterWaste.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "storagebalance/CompanyHolder.h"
#include "transfercards/Consignments.h"

#include "Clock.h"
#include "Markup.h"
#include "Sql.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// A cell of one value, escaped.
QString cell(const char *layout, const QVariant &value)
{
    return Document::l(QString::fromUtf8(layout), Markup::escape(value));
}

// A cell of one mass at the user's precision; nothing for a null mass.
QString massCell(const char *layout, const QVariant &mass)
{
    return Document::l(QString::fromUtf8(layout), Document::d(mass, true));
}

// The records of the report, on the table named iw: the collection records
// of the period (%1 to %2) that are no templates and name their commune, of
// the regions and places asked for (%3 and %4).
const char *const Records =
        "ifnull(iw.template,0)=0 and iw.originCommune IS NOT NULL and iw.industrialWasteOperationType_id=11 "
        "and iw.originDate between date('%1') and date('%2') %3 %4";

// The records of the report with their commune, which every statement of a
// commune finds through the table's index, then their managements through
// theirs ("CROSS JOIN" keeps that order, which a sort by management would
// otherwise turn round): the cost of a commune follows its own records, not
// the whole register's. Each commune's records are kept in the order of
// their dates, the order its sums add their masses in; the index of the
// collection records by commune gives that order without a sort.
const char *const FillRecords =
        "INSERT INTO `t__quarter_waste`(id, originCommune) select iw.id, iw.originCommune from "
        "industrial_wastes iw WHERE %1 ORDER BY iw.originCommune, iw.originDate, iw.id";

// The commune of the first page, found along the index of the collection
// records by commune: the walk stops at its first record.
const char *const FirstCommune =
        "SELECT iw.originCommune FROM industrial_wastes iw WHERE %1 ORDER BY iw.originCommune LIMIT 1";

// Section II: every management of the commune's records, with the
// installation it went to (none when it names none), in the order they
// were entered; %1 what finds them.
const char *const Managements =
        "SELECT iwm.weight, w.code, w.name, nm.name as neutralization, ni.name AS installationName, "
        "ni.street, ni.postalCode, ni.city FROM %1 "
        "JOIN neutralization_methods nm ON nm.id=iwm.neutralizationMethod_id "
        "JOIN wastes w ON iw.waste_id=w.id "
        "LEFT JOIN neutralization_installations ni ON ni.id=iwm.neutralizationInstallation "
        "WHERE %2 ORDER BY iwm.id %3";
// The whole page's: the commune's records of the report, then their
// managements.
const char *const CommuneManagements =
        "t__quarter_waste t CROSS JOIN industrial_wastes iw ON iw.id=t.id "
        "CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id";
// The head's: the managements in the order they were entered, each with its
// record, until the section's first rows are found; what it reads follows
// the share of the commune's records among all, not the register's size.
const char *const ManagementsInOrder =
        "industrial_waste_managements iwm CROSS JOIN industrial_wastes iw ON iw.id=iwm.industrialWaste_id";
// Collected mixed municipal waste (20 03 01).
const char *const MixedCollected =
        "SELECT iw.originWeight, iw.agglomeration FROM t__quarter_waste t CROSS JOIN industrial_wastes iw "
        "ON iw.id=t.id WHERE iw.waste_id=914 AND t.originCommune=?";
// The masses of the managements are summed in the order of the managements,
// whatever plan the statement gets.
// Mixed municipal waste landfilled (D1, D5 as disposal).
const char *const MixedLandfilled =
        "SELECT iwm.weight, iw.agglomeration FROM t__quarter_waste t CROSS JOIN industrial_wastes iw "
        "ON iw.id=t.id CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id WHERE "
        "iw.waste_id=914 AND iwm.neutralizationMethod_id IN (15,19) AND "
        "iwm.industrialWasteManagementType_id=3 AND t.originCommune=? ORDER BY iwm.id";
// Mixed municipal waste treated otherwise than by landfill or storage.
const char *const MixedOther =
        "SELECT iwm.weight, iw.agglomeration FROM t__quarter_waste t CROSS JOIN industrial_wastes iw "
        "ON iw.id=t.id CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id WHERE "
        "iw.waste_id=914 AND iwm.neutralizationMethod_id NOT IN (13,15,19,29) AND "
        "iwm.industrialWasteManagementType_id IN (3,4) AND t.originCommune=? "
        "ORDER BY iwm.industrialWasteManagementType_id, iwm.id";
// Selectively collected biodegradable fractions.
const char *const Fractions =
        "SELECT iw.originWeight FROM t__quarter_waste t CROSS JOIN industrial_wastes iw ON iw.id=t.id WHERE "
        "iw.waste_id IN (632,634,637,639,880,882,883,884,892,905,911,915) AND t.originCommune=?";

// Runs a query of one commune; false (logged) when it fails.
bool runForCommune(QSqlQuery &query, const QString &statement, const QString &commune)
{
    query.setForwardOnly(true);
    query.prepare(statement);
    query.addBindValue(commune);
    return Sql::exec(query);
}

// Adds the first column of every row to the urban sum when the second (the
// agglomeration flag) is non-zero, else to the rural one.
void sumByArea(const char *statement, const QString &commune, double &urban, double &rural)
{
    QSqlQuery query;
    if (!runForCommune(query, QLatin1String(statement), commune))
        return;
    while (query.next()) {
        const double mass = query.value(0).toDouble();
        if (query.value(1).toInt() != 0)
            urban += mass;
        else
            rural += mass;
    }
}

} // namespace

QString QuarterWaste::name() const
{
    return text("Kwartalne sprawozdanie w zakresie odpadów komunalnych");
}

int QuarterWaste::orientation() const
{
    return 0;
}

int QuarterWaste::formGroups() const
{
    return (FormGroups::Period | FormGroups::Regions | FormGroups::Places).toInt();
}

QString QuarterWaste::quarterReportHead(const QDate &periodStart, const QDate &periodEnd, const QVariant &commune,
                                        const QVariant &registerNumber, const QVariant &entityName) const
{
    const bool quarter = periodStart.year() == periodEnd.year() && periodEnd.month() == periodStart.month() + 2
            && periodStart.day() == 1 && periodEnd.day() == periodEnd.daysInMonth();
    QString title;
    if (quarter) {
        static const char *const Numerals[] = {"I", "II", "III", "IV"};
        title = l(text("<td background-color='#e5e5e5' align='left' width='60%'><p bold='1'>SPRAWOZDANIE PODMIOTU "
                       "ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI ZA %1 KWARTAŁ %2 ROKU</p></td>"),
                  QString::fromLatin1(Numerals[(periodStart.month() - 1) / 3]), periodEnd.year());
    } else {
        title = l(text("<td background-color='#e5e5e5' align='left' width='60%'><p bold='1'>SPRAWOZDANIE PODMIOTU "
                       "ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI ZA OKRES OD %1 DO %2</p></td>"),
                  periodStart, periodEnd);
    }
    return TableMarkup::tableOpen() + QStringLiteral("<tr>") + title
            + cell("<td background-color='#e5e5e5' align='left' width='40%'><p bold='1'>ADRESAT</p>"
                   "<p>URZĄD GMINY %1</p></td>",
                   commune)
            + text("</tr><tr><td background-color='#e5e5e5' colspan='2'><p bold='1'>I. DANE PODMIOTU "
                   "ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI</p></td></tr>")
            + cell("<tr><td colspan='2'><p>Numer rejestrowy %1</p></td></tr>", registerNumber)
            + cell("<tr><td colspan='2'><p>Imię i nazwisko lub nazwa podmiotu %1</p></td></tr>", entityName)
            + TableMarkup::tableClose();
}

QString QuarterWaste::entityAddressTable(const QVariant &province, const QVariant &city,
                                         const QVariant &postalCode, const QVariant &street,
                                         const QVariant &houseNumber, const QVariant &flatNumber,
                                         const QVariant &nip, const QVariant &regon) const
{
    return TableMarkup::tableOpen()
            + text("<tr><td background-color='#e5e5e5' colspan='4'><p bold='1'>Oznaczenie siedziby i adres</p>"
                   "</td></tr><tr>")
            + cell("<td colspan='2'><p>Województwo</p><p>%1</p></td>", province)
            + cell("<td colspan='2'><p>Miejscowość</p><p>%1</p></td>", city) + QStringLiteral("</tr><tr>")
            + cell("<td width='25%'><p>Kod pocztowy</p><p>%1</p></td>", postalCode)
            + cell("<td width='25%'><p>Ulica</p><p>%1</p></td>", street)
            + cell("<td width='25%'><p>Nr domu</p><p>%1</p></td>", houseNumber)
            + cell("<td width='25%'><p>Nr lokalu</p><p>%1</p></td>", flatNumber) + QStringLiteral("</tr>")
            + cell("<tr><td colspan='4'><p>NIP %1</p></td></tr>", nip)
            + cell("<tr><td colspan='4'><p>REGON %1</p></td></tr>", regon) + TableMarkup::tableClose();
}

QString QuarterWaste::installationTableHead() const
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(text("<tr><td background-color='#e5e5e5' colspan='5'><p bold='1'>II. INFORMACJA O MASIE "
                   "POSZCZEGÓLNYCH RODZAJÓW ODEBRANYCH ODPADÓW KOMUNALNYCH ORAZ SPOSOBIE ICH ZAGOSPODAROWANIA</p>"
                   "</td></tr><tr><td width='20%'><p>Nazwa i adres instalacji, do której zostały przekazane odpady "
                   "komunalne</p></td><td width='20%'><p>Kod odebranych odpadów komunalnych</p></td>"
                   "<td width='20%'><p>Rodzaj odebranych odpadów komunalnych</p></td><td width='20%'><p>Masa "
                   "odebranych odpadów komunalnych [Mg]</p></td><td width='20%'><p>Sposób zagospodarowania "
                   "odebranych odpadów komunalnych</p></td></tr>"));
}

QString QuarterWaste::installationRow(const QVariant &installation, const QVariant &wasteCode,
                                      const QVariant &wasteKind, const QVariant &mass, const QVariant &method) const
{
    return QStringLiteral("<tr>") + cell("<td><p>%1</p></td>", installation)
            + cell("<td><p align='center'>%1</p></td>", wasteCode) + cell("<td><p>%1</p></td>", wasteKind)
            + massCell("<td><p align='right'>%1</p></td>", mass)
            + cell("<td><p align='center'>%1</p></td>", method) + QStringLiteral("</tr>");
}

QString QuarterWaste::mixedWasteTable(const QVariant &collectedUrban, const QVariant &collectedRural,
                                      const QVariant &landfilledUrban, const QVariant &landfilledRural,
                                      const QVariant &otherUrban, const QVariant &otherRural) const
{
    const char *const Mass = "<td><p align='right'>%1</p></td>";
    return TableMarkup::tableOpen()
            + text("<tr><td background-color='#e5e5e5' width='25%'><p></p></td>"
                   "<td background-color='#e5e5e5' width='25%'><p>Masa odebranych odpadów o kodzie 20 03 01 [Mg]"
                   "</p></td><td background-color='#e5e5e5' width='25%'><p>Masa odpadów o kodzie 20 03 01 "
                   "poddanych składowaniu</p></td><td background-color='#e5e5e5' width='25%'><p>Masa odpadów o "
                   "kodzie 20 03 01 poddanych innym niż składowanie procesom przetwarzania [Mg]</p></td></tr>"
                   "<tr><td><p>Zebranych z obszarów miejskich</p></td>")
            + massCell(Mass, collectedUrban) + massCell(Mass, landfilledUrban) + massCell(Mass, otherUrban)
            + text("</tr><tr><td><p>Zebranych z obszarów wiejskich</p></td>") + massCell(Mass, collectedRural)
            + massCell(Mass, landfilledRural) + massCell(Mass, otherRural) + QStringLiteral("</tr>")
            + TableMarkup::tableClose();
}

QString QuarterWaste::biodegradableTableHead(const QVariant &selectiveMass) const
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(text("<tr><td background-color='#e5e5e5' colspan='4'><p bold='1'>III. INFORMACJA O MASIE ODPADÓW "
                   "KOMUNALNYCH ULEGAJĄCYCH BIODEGRADACJI</p></td></tr><tr><td background-color='#e5e5e5' "
                   "colspan='2'><p bold='1'>Łączna masa selektywnie zebranych odpadów komunalnych ulegających "
                   "biodegradacji [Mg]</p></td>")
            + massCell("<td background-color='#e5e5e5' colspan='2'><p align='center'>%1</p></td>", selectiveMass)
            + text("</tr><tr><td colspan='4'><p bold='1'>a) przekazanych do składowania na składowisku odpadów"
                   "</p></td></tr><tr><td width='25%'><p>Nazwa i adres składowiska, na które przekazano odpady "
                   "komunalne ulegające biodegradacji</p></td><td width='25%'><p>Kod odebranych odpadów "
                   "komunalnych ulegających biodegradacji</p></td><td width='25%'><p>Rodzaj odebranych odpadów "
                   "komunalnych ulegających biodegradacji</p></td><td width='25%'><p>Masa odpadów komunalnych "
                   "ulegających biodegradacji przekazanych do składowania na składowisku odpadów [Mg]</p></td>"
                   "</tr>"));
}

QString QuarterWaste::biodegradableOtherTableHead() const
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(text("<tr><td colspan='5'><p bold='1'>b) nieprzekazanych do składowania na składowisku odpadów</p>"
                   "</td></tr><tr><td width='20%'><p>Nazwa i adres instalacji, do której przekazano odpady "
                   "komunalne ulegające biodegradacji</p></td><td width='20%'><p>Kod odebranych odpadów "
                   "komunalnych ulegających biodegradacji</p></td><td width='20%'><p>Rodzaj odebranych odpadów "
                   "komunalnych ulegających biodegradacji</p></td><td width='20%'><p>Masa odpadów komunalnych "
                   "ulegających biodegradacji nieprzekazanych do składowania na składowiska odpadów [Mg]</p></td>"
                   "<td width='20%'><p>Sposób zagospodarowania odpadów komunalnych ulegających biodegradacji "
                   "nieprzekazanych do składowania na składowiska odpadów</p></td></tr>"));
}

QString QuarterWaste::numberRow(int cells) const
{
    QString row = QStringLiteral("<tr>");
    for (int number = 1; number <= cells; ++number)
        row += l(QStringLiteral("<td><p>%1</p></td>"), cells == 2 ? 1 : number);
    return row + QStringLiteral("</tr>");
}

QString QuarterWaste::reductionLevelTable() const
{
    return TableMarkup::tableOpen()
            + text("<tr><td background-color='#e5e5e5' colspan='2'><p bold='1'>IV. OGRANICZENIE MASY ODPADÓW "
                   "KOMUNALNYCH ULEGAJĄCYCH BIODEGRADACJI PRZEKAZYWANYCH DO SKŁADOWANIA</p></td></tr><tr>"
                   "<td width='50%' background-color='#e5e5e5'><p>Osiągnięty poziom redukcji masy odpadów "
                   "komunalnych ulegających biodegradacji kierowanych do składowania</p></td><td width='50%'><p>xxx"
                   "</p></td></tr>")
            + TableMarkup::tableClose();
}

QString QuarterWaste::fractionsTableHead() const
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(text("<tr><td background-color='#e5e5e5' colspan='5'><p bold='1'>V. POZIOM RECYKLINGU I "
                   "PRZYGOTOWANIA DO PONOWNEGO UŻYCIA NASTĘPUJĄCYCH FRAKCJI ODPADÓW KOMUNALNYCH: PAPIERU, METALI, "
                   "TWORZYW SZTUCZNYCH I SZKŁA ODEBRANYCH Z OBSZARU GMINY</p></td></tr><tr>"
                   "<td background-color='#e5e5e5' width='20%'><p>Kod odebranych odpadów komunalnych</p></td>"
                   "<td background-color='#e5e5e5' width='20%'><p>Rodzaj odebranych odpadów komunalnych</p></td>"
                   "<td background-color='#e5e5e5' width='20%'><p>Łączna masa odebranych odpadów komunalnych [Mg]"
                   "</p></td><td background-color='#e5e5e5' width='20%'><p>Masa odpadów poddanych recyklingowi "
                   "[Mg]</p></td><td background-color='#e5e5e5' width='20%'><p>Masa odpadów przygotowanych do "
                   "ponownego użycia [Mg]</p></td></tr>"));
}

QString QuarterWaste::fractionsLevelRow() const
{
    return text("<tr><td background-color='#e5e5e5' colspan='2'><p>Osiągnięty poziom recyklingu, przygotowania "
                "do ponownego użycia następujących frakcji odpadów komunalnych: papieru, metali, tworzyw "
                "sztucznych i szkła [%]</p></td><td colspan='3'><p>...</p></td></tr>")
            + TableMarkup::tableClose();
}

QString QuarterWaste::constructionTableHead() const
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(text("<tr><td background-color='#e5e5e5' colspan='6'><p bold='1'>VI. POZIOM RECYKLINGU, "
                   "PRZYGOTOWANIA DO PONOWNEGO UŻYCIA I ODZYSKU INNYMI METODAMI INNYCH NIŻ NIEBEZPIECZNE ODPADÓW "
                   "BUDOWLANYCH I ROZBIÓRKOWYCH16) Z ODEBRANYCH Z OBSZARU GMINY ODPADÓW KOMUNALNYCH</p></td></tr>"
                   "<tr><td background-color='#e5e5e5' width='16%'><p>Kod odebranych odpadów</p></td>"
                   "<td background-color='#e5e5e5' width='20%'><p>Rodzaj odebranych odpadów</p></td>"
                   "<td background-color='#e5e5e5' width='16%'><p>Łączna masa odebranych odpadów [Mg]</p></td>"
                   "<td background-color='#e5e5e5' width='16%'><p>Masa odpadów poddanych recyklingowi [Mg]</p>"
                   "</td><td background-color='#e5e5e5' width='16%'><p>Masa odpadów przygotowanych do ponownego "
                   "użycia [Mg]</p></td><td background-color='#e5e5e5' width='16%'><p>Masa odpadów poddanych "
                   "odzyskowi innymi metodami niż recykling i ponowne użycie [Mg]</p></td></tr>"));
}

QString QuarterWaste::constructionLevelRow() const
{
    return text("<tr><td background-color='#e5e5e5' colspan='2'><p>Osiągnięty poziom recyklingu, przygotowania "
                "do ponownego użycia i odzysku innymi metodami innych niż niebezpieczne odpadów budowlanych i "
                "rozbiórkowych [%]</p></td><td colspan='4'><p>...</p></td></tr>")
            + TableMarkup::tableClose();
}

QString QuarterWaste::ownersCountTable() const
{
    return TableMarkup::tableOpen()
            + text("<tr><td background-color='#e5e5e5' colspan='2'><p bold='1'>VII. WŁAŚCICIELE NIERUCHOMOŚCI, OD "
                   "KTÓRYCH ZOSTAŁY ODEBRANE ODPADY KOMUNALNE</p></td></tr><tr><td width='50%' "
                   "background-color='#e5e5e5'><p>Liczba właścicieli nieruchomości, od których zostały odebrane "
                   "odpady komunalne</p></td><td width='50%'><p>xxx</p></td></tr><tr><td "
                   "background-color='#e5e5e5'><p>Do sprawozdania dołączono wykaz właścicieli nieruchomości, z "
                   "którymi podmiot w okresie objętym sprawozdaniem zawarł umowy na odbieranie odpadów komunalnych "
                   "oraz wykaz właścicieli nieruchomości, z którymi umowy te uległy rozwiązaniu lub wygasły. Liczba "
                   "stron załączników</p></td><td><p>xxx</p></td></tr>")
            + TableMarkup::tableClose();
}

QString QuarterWaste::irregularOwnersTableHead() const
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(text("<tr><td background-color='#e5e5e5' colspan='2'><p bold='1'>VIII. WSKAZANIE WŁAŚCICIELI "
                   "NIERUCHOMOŚCI, KTÓRZY ZBIERAJĄ ODPADY KOMUNALNE W SPOSÓB NIEZGODNY Z REGULAMINEM UTRZYMANIA "
                   "CZYSTOŚCI I PORZĄDKU NA TERENIE GMINY</p></td></tr><tr><td background-color='#e5e5e5' "
                   "width='50%'><p>Imię i nazwisko lub nazwa właściciela nieruchomości</p></td>"
                   "<td background-color='#e5e5e5' width='50%'><p>Adres nieruchomości</p></td></tr>"));
}

QString QuarterWaste::fillingPersonTable(const QVariant &firstName, const QVariant &surname, const QVariant &phone,
                                         const QVariant &fax, const QVariant &email) const
{
    return TableMarkup::tableOpen()
            + text("<tr><td background-color='#e5e5e5' colspan='3'><p bold='1'>IX. DANE OSOBY WYPEŁNIAJĄCEJ "
                   "SPRAWOZDANIE</p></td></tr><tr>")
            + cell("<td><p>Imię</p><p>%1</p></td>", firstName)
            + cell("<td colspan='2'><p>Nazwisko</p><p>%1</p></td>", surname) + QStringLiteral("</tr><tr>")
            + cell("<td width='34%'><p>Telefon służbowy</p><p>%1</p></td>", phone)
            + cell("<td width='33%'><p>Faks służbowy</p><p>%1</p></td>", fax)
            + cell("<td width='33%'><p>E-mail służbowy</p><p>%1</p></td>", email) + QStringLiteral("</tr><tr>")
            + l(QStringLiteral("<td align='left' height='90'><p>Data</p><p>%1</p></td>"), Clock::today())
            + text("<td align='left' colspan='2'><p>Podpis i pieczątka odbierającego odpady komunalne od "
                   "właścicieli nieruchomości</p></td></tr>")
            + TableMarkup::tableClose();
}

QString QuarterWaste::records(const Values &values, QDate &from, QDate &to)
{
    from = values.value(ParameterKeys::DateFrom).toDate();
    to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);
    return l(QLatin1String(Records), from.toString(QStringLiteral("yyyy-MM-dd")),
             to.toString(QStringLiteral("yyyy-MM-dd")),
             Consignments::idFilter(values, QStringLiteral("regions"), "iw.region_id"),
             Consignments::idFilter(values, QStringLiteral("places"), "iw.place_id"));
}

QString QuarterWaste::opening(const QDate &from, const QDate &to, const QString &commune,
                              const QSqlRecord &firm) const
{
    const auto field = [&firm](const char *name) { return firm.value(QLatin1String(name)); };
    return quarterReportHead(from, to, commune, field("baseNumber"), field("baseName"))
            + entityAddressTable(field("baseProvince"), field("baseCity"), field("baseCode"), field("baseStreet"),
                                 field("baseLocaleNumberA"), field("baseLocaleNumberB"), field("baseNip"),
                                 field("baseRegon"))
            + installationTableHead();
}

QString QuarterWaste::installationRows(QSqlQuery &managements, int rows, int *read) const
{
    QString markup;
    int count = 0;
    while (managements.next()) {
        // One row more than rows tells a section that goes on.
        if (++count > rows && rows > 0)
            break;
        // All values at once, so that a "%2" in a name stays as it is.
        const QString place = QStringLiteral("%1 %2 %3 %4")
                                      .arg(v(managements.value(4)), v(managements.value(5)),
                                           v(managements.value(6)), v(managements.value(7)));
        markup += installationRow(place, managements.value(1), managements.value(2), managements.value(0),
                                  managements.value(3));
    }
    if (read)
        *read = count;
    return markup;
}

QString QuarterWaste::headPage(const Values &values, int rows)
{
    if (rows <= 0)
        return QString();
    QDate from;
    QDate to;
    const QString conditions = records(values, from, to);
    QSqlQuery first;
    first.setForwardOnly(true);
    if (!Sql::exec(first, l(QLatin1String(FirstCommune), conditions)) || !first.next())
        return QString();
    const QString commune = first.value(0).toString();

    QSqlQuery managements;
    const QString statement = QString::fromLatin1(Managements)
                                      .arg(QLatin1String(ManagementsInOrder),
                                           conditions + QStringLiteral(" AND iw.originCommune=?"),
                                           QStringLiteral("LIMIT %1").arg(rows + 1));
    if (!runForCommune(managements, statement, commune))
        return QString();
    int read = 0;
    const QString page = opening(from, to, commune, Document::company()) + installationRows(managements, rows, &read)
            + TableMarkup::tableClose();
    // A section II that ends within the head is followed on the first sheet
    // by the sums over all the commune's records: no head then.
    return read > rows ? page : QString();
}

Document::PageList QuarterWaste::prepare(const Values &values)
{
    QDate from;
    QDate to;
    const QString conditions = records(values, from, to);

    // The commune as the register holds it, with no affinity to change it.
    execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS 't__quarter_waste' ('id' INTEGER, 'originCommune')"));
    execute(QStringLiteral("CREATE INDEX IF NOT EXISTS 't__quarter_waste__originCommune' ON 't__quarter_waste' "
                           "(originCommune)"));
    execute(QStringLiteral("DELETE FROM 't__quarter_waste'"));
    execute(l(QLatin1String(FillRecords), conditions));

    const QSqlRecord firm = Document::company();
    const auto field = [&firm](const char *name) { return firm.value(QLatin1String(name)); };
    const QString communeManagements = QString::fromLatin1(Managements)
                                               .arg(QLatin1String(CommuneManagements),
                                                    QStringLiteral("t.originCommune=?"), QString());

    PageList pages;
    QSqlQuery communes;
    if (!Sql::exec(communes, QStringLiteral("SELECT originCommune FROM t__quarter_waste GROUP BY originCommune")))
        return pages;
    while (communes.next()) {
        const QString commune = communes.value(0).toString();
        QString page = opening(from, to, commune, firm);
        QSqlQuery managements;
        if (runForCommune(managements, communeManagements, commune))
            page += installationRows(managements, 0, nullptr);
        page += TableMarkup::tableClose();

        double collectedUrban = 0, collectedRural = 0, landfilledUrban = 0, landfilledRural = 0;
        double otherUrban = 0, otherRural = 0, fractions = 0;
        sumByArea(MixedCollected, commune, collectedUrban, collectedRural);
        sumByArea(MixedLandfilled, commune, landfilledUrban, landfilledRural);
        sumByArea(MixedOther, commune, otherUrban, otherRural);
        QSqlQuery fractionRows;
        if (runForCommune(fractionRows, QLatin1String(Fractions), commune)) {
            while (fractionRows.next())
                fractions += fractionRows.value(0).toDouble();
        }

        page += mixedWasteTable(collectedUrban, collectedRural, landfilledUrban, landfilledRural, otherUrban,
                                otherRural)
                + biodegradableTableHead(fractions)
                + TableMarkup::plainRow({QStringLiteral("XXXXXXXX"), QVariant(), QVariant(), QVariant()})
                + TableMarkup::tableClose() + biodegradableOtherTableHead() + numberRow(5)
                + TableMarkup::tableClose() + reductionLevelTable() + fractionsTableHead() + numberRow(5)
                + fractionsLevelRow() + constructionTableHead() + numberRow(6) + constructionLevelRow()
                + ownersCountTable() + irregularOwnersTableHead() + numberRow(2) + TableMarkup::tableClose()
                + fillingPersonTable(field("personFirstName"), field("personSecondName"), field("personPhone"),
                                     field("personFax"), field("personEmail"));
        pages.append({l(QStringLiteral("Dokument %1"), pages.size() + 1), page});
    }
    return pages;
}
