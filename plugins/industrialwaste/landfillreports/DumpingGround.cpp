#include "DumpingGround.h"

#include "documents/WasteForm.h"
#include "documents/ParameterKeys.h"
#include "Paragraph.h"
#include "summarytables/FirstWastes.h"

#include "Markup.h"
#include "OpenedDatabase.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include "RegisterKinds.h"

namespace {

using Align = TableCell::Align;

// The managements that name a landfill, by landfill and then id, with their
// record and mass (OpenedDatabase): a file without it reads every management.
const char LandfillMasses[] = "i__industrial_waste_managements__dumpingGround_id_id_industrialWaste_id_weight";

// Decision kinds in the order of their form rows, numbered from 13.
const struct {
    int kind;
    const char *caption;
} DecisionKinds[] = {
    {12, "Decyzja lokalizacyjna (jeśli dotyczy)"},
    {13, "Decyzja o warunkach zabudowy i zagospodarowania terenu (jeśli dotyczy)"},
    {14, "Pozwolenie na budowę"},
    {15, "Pozwolenie na użytkowanie (jeśli dotyczy)"},
    {16, "Decyzja o wykonaniu przeglądu ekologicznego na podstawie art. 33 ust. 1 ustawy wprowadzającej"},
    {17, "Decyzja o dostosowaniu na podstawie art. 33 ust. 2 pkt 1 ustawy wprowadzającej (jeśli dotyczy)"},
    {18, "Decyzja o dostosowaniu na podstawie art. 33 ust. 2 pkt 2 ustawy wprowadzającej (jeśli dotyczy)"},
    {19, "Decyzja o zamknięciu składowiska na podstawie art. 33 ust. 6 ustawy wprowadzającej (jeśli dotyczy)"},
    {1, "Decyzja zatwierdzająca instrukcję eksploatacji składowiska"},
    {23, "Zezwolenie na odzysk lub unieszkodliwianie odpadów"},
    {24, "Pozwolenie zintegrowane (jeśli dotyczy)"},
    {20, "Zgoda na zamknięcie wydzielonej części składowiska na podstawie art. 54 ustawy z dnia 27 kwietnia "
         "2001 r. o odpadach"},
    {21, "Zgoda na zamknięcie składowiska odpadów na podstawie art. 54 ustawy z dnia 27 kwietnia 2001 r. "
         "o odpadach"},
    {30, "Decyzja w sprawie ustalenia przyczyn zmian obserwowanych parametrów oraz możliwych zagrożeń dla "
         "środowiska wydana na podstawie art. 59 ust. 2 ustawy z dnia 27 kwietnia 2001 r. o odpadach"},
    {31, "Decyzja w sprawie działań niezbędnych do usunięcia przyczyn i skutków stwierdzonych zagrożeń "
         "środowiska wydana na podstawie art. 59 ust. 2 ustawy z dnia 27 kwietnia 2001 r. o odpadach"},
    {25, "Decyzja w sprawie wstrzymania działalności (jeśli dotyczy)"},
};

// How a decision kind fills its term and change texts.
enum class Layout { None, Period, Plain, Revocation, Extension };

Layout layoutOf(int kind)
{
    switch (kind) {
    case 23:
    case 24:
        return Layout::Period;
    case 1:
    case 5:
    case 12:
    case 13:
    case 15:
    case 16:
    case 20:
    case 21:
    case 25:
    case 30:
    case 31:
        return Layout::Plain;
    case 14:
        return Layout::Revocation;
    case 17:
    case 18:
    case 19:
        return Layout::Extension;
    default:
        return Layout::None;
    }
}

// Every present value of an extension decision followed by "; "; the second
// date of issue counts only as an ISO date.
QString extensionNote(const QSqlQuery &decision)
{
    QString note;
    for (const char *column : {"more", "law", "publisherB", "dateD", "aboutB", "yearB"}) {
        const bool date = qstrcmp(column, "dateD") == 0;
        const QVariant value = decision.value(QLatin1String(column));
        const bool present = date ? QDate::fromString(value.toString(), QStringLiteral("yyyy-MM-dd")).isValid()
                                  : !Document::valueText(value).isEmpty();
        // The date as every date of the section prints.
        if (present)
            note += Document::filledIn(QStringLiteral("%1; "), date ? Document::dateText(value) : Document::valueText(value));
    }
    return note;
}

// The landfill row's columns by name.
class Landfill
{
public:
    explicit Landfill(const QSqlQuery &query) : m_query(query) {}
    QVariant value(const char *column) const { return m_query.value(QLatin1String(column)); }
    // "tak" for a true flag, "nie" for a false or unset one.
    QString yesNo(const char *column) const
    {
        return value(column).toBool() ? QStringLiteral("tak") : QStringLiteral("nie");
    }
    // The texts of the columns joined as "%1; %2" or "%1; %2; %3"; each text
    // goes in whole, a marker inside one is not filled again.
    QString joined(std::initializer_list<const char *> columns) const
    {
        QStringList parts;
        for (const char *column : columns)
            parts.append(Document::valueText(value(column)));
        return parts.join(QStringLiteral("; "));
    }

private:
    const QSqlQuery &m_query;
};

} // namespace

QString DumpingGround::name() const
{
    return QStringLiteral("Dział  8. Składowiska odpadów");
}

Document::FormGroups DumpingGround::formGroups() const
{
    return WasteForm::Period | WasteForm::PreviousYearNote;
}

QString DumpingGround::dumpingGroundHeading() const
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów"));
}

QString DumpingGround::addressRows(int first, const QVariant &province, const QVariant &commune,
                                   const QVariant &city, const QVariant &phone, const QVariant &fax,
                                   const QVariant &street, const QVariant &houseNumber, const QVariant &flatNumber,
                                   const QVariant &postalCode)
{
    const TableCell town = TableCell().width(19);
    return TableMarkup::row(TableCell().width(4).text(QString::number(first))
                            + TableCell().width(20).captioned(text("Województwo"), province)
                            + town.captioned(QStringLiteral("Gmina"), commune)
                            + town.captioned(text("Miejscowość"), city)
                            + town.captioned(text("Telefon służbowy"), phone)
                            + town.captioned(text("Faks służbowy"), fax))
            + TableMarkup::row(TableCell().text(QString::number(first + 1))
                               + TableCell().colSpan(2).captioned(QStringLiteral("Ulica"), street)
                               + TableCell().captioned(QStringLiteral("Nr domu"), houseNumber)
                               + TableCell().captioned(QStringLiteral("Nr lokalu"), flatNumber)
                               + TableCell().captioned(QStringLiteral("Kod pocztowy"), postalCode));
}

QString DumpingGround::dumpingGroundGeneralTable(const QVariant &name, const QVariant &province,
                                                 const QVariant &commune, const QVariant &city,
                                                 const QVariant &phone, const QVariant &fax, const QVariant &street,
                                                 const QVariant &houseNumber, const QVariant &flatNumber,
                                                 const QVariant &postalCode) const
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(
                    TableCell().colSpan(6).boldText().alignText(Align::Center).text(text("Ogólne informacje")))
            + TableMarkup::row(TableCell().text(QStringLiteral("1"))
                               + TableCell().colSpan(5).alignText(Align::Center).boldText().text(
                                       text("Nazwa i adres składowiska odpadów")))
            + TableMarkup::row(TableCell().text(QStringLiteral("2"))
                               + TableCell().colSpan(5).text(
                                       filledIn(text("Nazwa składowiska odpadów %1"), Markup::escape(name))))
            + addressRows(3, province, commune, city, phone, fax, street, houseNumber, flatNumber, postalCode)
            + TableMarkup::tableClose();
}

QString DumpingGround::dumpingGroundManagerTable(const QVariant &name, const QVariant &province,
                                                 const QVariant &commune, const QVariant &city,
                                                 const QVariant &phone, const QVariant &fax, const QVariant &street,
                                                 const QVariant &houseNumber, const QVariant &flatNumber,
                                                 const QVariant &postalCode, const QVariant &nip,
                                                 const QVariant &regon, const QVariant &coordinates, int son,
                                                 int soo, int soinio, int won) const
{
    const auto box = [](const char *type, int ticked) {
        return TableCell().width(25).align(Align::Center).holding(
                Paragraph().text(QLatin1String(type)) + TableMarkup::checkBox(ticked));
    };
    const QString boxes = TableMarkup::tableOpen({{"border", "0"}})
            + TableMarkup::row(box("SON", son) + box("SOO", soo) + box("SOINiO", soinio) + box("W-ON", won))
            + TableMarkup::tableClose();
    // A numbered item of a label and its value.
    const auto item = [](int number, const QString &label, const QString &value) {
        return TableMarkup::row(TableCell().text(QString::number(number))
                                + TableCell().colSpan(2).text(label)
                                + TableCell().colSpan(3).holding(value));
    };

    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().width(4).text(QStringLiteral("5"))
                               + TableCell().colSpan(5).alignText(Align::Center).boldText().text(
                                       text("Nazwa i adres zarządzającego składowiskiem odpadów")))
            + TableMarkup::row(TableCell().text(QStringLiteral("6"))
                               + TableCell().colSpan(5).text(
                                       filledIn(text("Nazwa składowiska odpadów %1"), Markup::escape(name))))
            + addressRows(7, province, commune, city, phone, fax, street, houseNumber, flatNumber, postalCode)
            + item(9, QStringLiteral("Nip"), TableCell().paragraph(valueText(Markup::escape(nip))))
            + item(10, QStringLiteral("Regon"), TableCell().paragraph(valueText(Markup::escape(regon))))
            + item(11, text("Współrzędne geograficzne składowiska"),
                   TableCell().paragraph(valueText(Markup::escape(coordinates))))
            + item(12, text("Typ składowiska"), boxes) + TableMarkup::tableClose();
}

QString DumpingGround::decisionTableHead() const
{
    const TableCell column = TableCell().width(14);
    return TableMarkup::headRows(
            TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().width(4).empty()
                               + TableCell().width(26).text(text("Rodzaj decyzji"))
                               + column.text(text("Znak decyzji")) + column.text(text("Data wydania decyzji"))
                               + column.text(text("Termin obowiązywania decyzji"))
                               + column.text(text("Organ wydający decyzję"))
                               + column.text(text("Wskazać, czy decyzja była zmieniona, przedłużona bądź "
                                                  "uchylona"))));
}

void DumpingGround::decisionCells(int dumpingGround, int kind, QString &reference, QString &issued,
                                  QString &term, QString &authority, QString &changes) const
{
    reference.clear();
    issued.clear();
    term.clear();
    authority.clear();
    changes.clear();
    const Layout layout = layoutOf(kind);
    if (layout == Layout::None)
        return;

    QSqlQuery decision;
    if (!Sql::exec(decision, filledIn(QStringLiteral("SELECT * FROM dumping_ground_decisions "
                                                     "WHERE dumpingGround_id=%1 AND dumpingGroundDecisionType_id=%2"),
                                      dumpingGround, kind)))
        return;
    const QString blank = QStringLiteral(" ");
    bool further = false;
    while (Sql::next(decision)) {
        // Each further decision starts a new line in all five texts.
        if (further) {
            for (QString *cellText : {&reference, &issued, &term, &authority, &changes})
                *cellText += QLatin1Char('\n');
        }
        further = true;
        reference += valueText(decision.value(QStringLiteral("aboutA")));
        issued += dateText(decision.value(QStringLiteral("dateC")));
        authority += valueText(decision.value(QStringLiteral("publisherA")));
        switch (layout) {
        case Layout::Period:
            term += QStringLiteral("od ") + dateText(decision.value(QStringLiteral("dateA")))
                    + QStringLiteral(" do ") + dateText(decision.value(QStringLiteral("dateB")));
            changes += blank;
            break;
        case Layout::Plain:
            term += blank;
            changes += blank;
            break;
        case Layout::Revocation:
            term += blank;
            changes += valueText(decision.value(QStringLiteral("low")));
            break;
        case Layout::Extension:
            term += blank;
            changes += extensionNote(decision);
            break;
        case Layout::None:
            break;
        }
    }
}

QString DumpingGround::technicalDataHeading() const
{
    return TableMarkup::row(
                   TableCell().colSpan(7).boldText().alignText(Align::Center).text(text("Dane techniczne")))
            + TableMarkup::tableClose();
}

QString DumpingGround::numberedValueRow(int number, const QString &label, const QVariant &value) const
{
    return TableMarkup::row(TableCell().width(4).text(QString::number(number))
                            + TableCell().width(70).value(label)
                            + TableCell().width(26).value(value));
}

QString DumpingGround::numberedGroupRows(int number, const QString &title, QList<QString> labels,
                                         QList<QVariant> values) const
{
    const int rows = labels.size();
    if (rows == 0)
        return QString();
    // The number and the title stand once beside all the rows.
    QString markup;
    for (int row = 0; row < rows; ++row) {
        const QVariant value = row < values.size() ? values.at(row) : QVariant();
        if (row == 0) {
            markup += TableMarkup::row(TableCell().width(4).rowSpan(rows).text(QString::number(number))
                                       + TableCell().width(20).rowSpan(rows).value(title)
                                       + TableCell().width(50).value(labels.at(row))
                                       + TableCell().width(26).value(value));
        } else {
            markup += TableMarkup::row(TableCell().value(labels.at(row)) + TableCell().value(value));
        }
    }
    return markup;
}

QString DumpingGround::isolationLayerRows(int number, const QString &title, const QVariant &answer,
                                          const QVariant &material, QList<QString> codes,
                                          QList<QVariant> names) const
{
    const int count = codes.size();
    QString markup = TableMarkup::row(TableCell().width(4).rowSpan(count + 3).text(QString::number(number))
                                      + TableCell().width(20).rowSpan(count + 3).value(title)
                                      + TableCell().colSpan(2).text(QStringLiteral("[tak/nie]"))
                                      + TableCell().value(answer))
            + TableMarkup::row(TableCell().colSpan(2).text(text("rodzaj materiału"))
                               + TableCell().value(material))
            + TableMarkup::row(TableCell().width(26).rowSpan(count + 1).text(
                                       text("w przypadku wykorzystywania odpadów podać kod i rodzaj odpadów"))
                               + TableCell().width(10).text(text("Kod odpadów"))
                               + TableCell().width(40).text(text("Rodzaj odpadów")));
    for (int row = 0; row < count; ++row)
        markup += TableMarkup::row(TableCell().value(codes.at(row))
                                   + TableCell().value(row < names.size() ? names.at(row) : QVariant()));
    return markup;
}

QString DumpingGround::landfillWasteTable(int number, const QString &title, QList<QVariant> codes,
                                          QList<QVariant> kinds, QList<QVariant> masses,
                                          QList<QVariant> lastValues, bool dryMass) const
{
    const int rows = codes.size() + 1;
    QString markup = TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().rowSpan(rows).width(4).text(QString::number(number))
                               + TableCell().rowSpan(rows).width(20).value(title)
                               + TableCell().width(10).text(text("kod odpadów"))
                               + TableCell().width(50).text(text("rodzaj odpadów"))
                               + TableCell().width(8).text(text("masa odpadów [Mg]"))
                               + TableCell().width(8).text(dryMass ? text("sucha masa odpadów [Mg]")
                                                                  : text("cel wykorzystania odpadów")));
    // A shorter companion list leaves its cells empty.
    auto at = [](const QList<QVariant> &list, int index) { return index < list.size() ? list.at(index) : QVariant(); };
    for (int row = 0; row < codes.size(); ++row)
        markup += TableMarkup::plainRow({codes.at(row), at(kinds, row), at(masses, row), at(lastValues, row)});
    return markup + TableMarkup::tableClose();
}

Document::PageList DumpingGround::prepare(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);
    const QString fromText = from.toString(Qt::ISODate);
    const QString toText = to.toString(Qt::ISODate);
    const int year = to.year();

    PageList pages;
    QSqlQuery landfills;
    if (!Sql::exec(landfills, QStringLiteral("SELECT * FROM dumping_grounds")))
        return pages;
    // Read once for every landfill rather than once for each.
    QString extracted;
    QHash<int, QVariant> received;
    bool read = false;
    while (Sql::next(landfills)) {
        if (!read) {
            extracted = extractedWastes(year, fromText, toText);
            received = receivedByLandfill();
            read = true;
        }
        const int id = landfills.value(QStringLiteral("id")).toInt();
        const QString markup = identification(landfills) + decisions(id) + technicalData(landfills, year)
                + wasteData(landfills, year, fromText, toText, extracted, received.value(id));
        pages.append(Page(filledIn(QStringLiteral("Dokument %1"), pages.size() + 1), markup));
    }
    return pages;
}

QString DumpingGround::identification(const QSqlQuery &landfill) const
{
    const auto value = [&landfill](const char *column) { return landfill.value(QLatin1String(column)); };
    const int type = value("dumpingGroundType_id").toInt();
    return dumpingGroundHeading()
            + dumpingGroundGeneralTable(value("name"), value("province"), value("commune"), value("city"),
                                        value("phone"), value("fax"), value("street"), value("localeNumberA"),
                                        value("localeNumberB"), value("postalCode"))
            + dumpingGroundManagerTable(value("personName"), value("personProvince"), value("personCommune"),
                                        value("personCity"), value("personPhone"), value("personFax"),
                                        value("personStreet"), value("personLocaleNumberA"),
                                        value("personLocaleNumberB"), value("personCode"), value("personNip"),
                                        value("personRegon"), value("coordinates"), type == 1, type == 2, type == 3,
                                        type == 4);
}

QString DumpingGround::decisions(int landfill) const
{
    QString markup = decisionTableHead();
    int row = 13;
    for (const auto &kind : DecisionKinds) {
        QString reference, issued, term, authority, changes;
        decisionCells(landfill, kind.kind, reference, issued, term, authority, changes);
        markup += TableMarkup::plainRow({row++, text(kind.caption), reference, issued, term, authority, changes});
    }
    return markup;
}

QString DumpingGround::technicalData(const QSqlQuery &row, int year) const
{
    const Landfill landfill(row);
    // The heading closes the decisions table.
    QString markup = technicalDataHeading();

    markup += TableMarkup::tableOpen();
    const struct {
        int number;
        const char *label;
        const char *column;
    } counts[] = {
        {29, "Liczba kwater", "acommodationCount"},
        {30, "Liczba kwater eksploatowanych", "acommodationCountUsed"},
        {31, "Liczba kwater zamkniętych", "acommodationCountClosed"},
        {32, "Pojemność całkowita [m3]", "capacityEntire"},
        {33, "Pojemność zapełniona łącznie z warstwami izolacyjnymi [m3]", "capacityFilled"},
        {34, "Pojemność pozostała [m3]", "capacityOther"},
        {35, "Powierzchnia w granicach korony [m2]", "surface"},
    };
    for (const auto &item : counts)
        markup += numberedValueRow(item.number, text(item.label), landfill.value(item.column));
    markup += TableMarkup::tableClose();

    return markup + facilities(row) + isolationLayer(row, year) + monitoring(row);
}

QString DumpingGround::facilities(const QSqlQuery &row) const
{
    const Landfill landfill(row);
    const auto value = [&landfill](const char *column) { return landfill.value(column); };
    const auto yesNo = [&landfill](const char *column) { return QVariant(landfill.yesNo(column)); };
    const char *const tak = "[tak/nie]";

    QString markup = TableMarkup::tableOpen();
    markup += group(36, "Uszczelnienie",
                    {{tak, yesNo("gasket")},
                     {"naturalna bariera geologiczna (miąższość, współczynnik filtracji)",
                      landfill.joined({"naturalValue", "naturalFiltration"})},
                     {"sztuczna bariera geologiczna (rodzaj, miąższość, współczynnik filtracji)",
                      landfill.joined({"artificialType", "artificialValue", "artificialFiltration"})},
                     {"izolacja syntetyczna (materiał, grubość)",
                      landfill.joined({"isolationMaterial", "isolationThickness"})}});
    markup += group(37, "Drenaż odcieków",
                    {{tak, yesNo("drainage")},
                     {"warstwa drenażowa (miąższość, współczynnik filtracji)",
                      landfill.joined({"drainValue", "drainFiltration"})},
                     {"kolektory (materiał, średnica)", landfill.joined({"manifoldMaterial", "manifoldDiameter"})},
                     {"ukształtowanie misy (nachylenie wzdłuż kolektorów i w kierunku kolektorów, %)",
                      value("tureenAngle")},
                     {"zewnętrzny system rowów", yesNo("outsideDitch")}});
    markup += group(38, "Gromadzenie odcieków",
                    {{tak, yesNo("effluentAccumulate")},
                     {"w specjalnych zbiornikach (pojemność, m3)", value("containerCapacity")}});
    markup += group(39, "Postępowanie z odciekami",
                    {{"odprowadzenie do kanalizacji miejskiej [tak/nie]", yesNo("sewerage")},
                     {"wywóz do oczyszczalni miejskiej [tak/nie]", yesNo("refinery")},
                     {"wykorzystanie do celów technologicznych (jakich?)", value("aboutTechnology")},
                     {"oczyszczanie lub podczyszczanie we własnej oczyszczalni (odbiornik ścieków oczyszczonych)",
                      yesNo("ownCleaning")}});
    markup += group(40, "Instalacja do odprowadzania gazu składowiskowego",
                    {{tak, yesNo("availableGasInstallation")},
                     {"z emisją do atmosfery [tak/nie]", yesNo("availableAtmosphere")},
                     {"spalanie w pochodni [tak/nie]", yesNo("availableBurning")},
                     {"odzysk energii [tak/nie]", yesNo("availableEnergy")}});
    markup += group(41, "Pas zieleni", {{tak, yesNo("availableGreen")}, {"szerokość pasa [m]", value("beltWidth")}});
    markup += group(42, "Ogrodzenie", {{tak, yesNo("availableFence")}});
    markup += group(43, "Rejestracja wjazdów", {{tak, yesNo("availableRegistration")}});
    // Whether the landfill keeps records of the waste it takes in.
    markup += group(44, "Ewidencja odpadów", {{tak, yesNo("availableWaste")}});
    markup += group(45, "Waga", {{tak, yesNo("availableBalance")}});
    markup += group(46, "Urządzenia do mycia i dezynfekcji", {{tak, yesNo("availableWash")}});
    return markup + TableMarkup::tableClose();
}

QString DumpingGround::isolationLayer(const QSqlQuery &row, int year) const
{
    const Landfill landfill(row);
    QList<QString> codes;
    QList<QVariant> names;
    QSqlQuery others;
    if (Sql::exec(others, filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id "
                                                  "FROM dumping_ground_other_wastes d, wastes w "
                                                  "WHERE d.waste_id=w.id AND d.dumpingGround_id=%1"),
                                   landfill.value("id").toInt()))) {
        while (Sql::next(others)) {
            codes.append(others.value(0).toString());
            names.append(oldWasteNameHelper(year, waste(others.value(2).toInt())));
        }
    }
    return TableMarkup::tableOpen()
            + isolationLayerRows(47, text("Wykonywanie warstw izolacyjnych odpadów"),
                                 landfill.yesNo("availableIsolation"), landfill.value("materialType"), codes, names)
            + TableMarkup::tableClose();
}

QString DumpingGround::monitoring(const QSqlQuery &row) const
{
    const Landfill landfill(row);
    const auto yesNo = [&landfill](const char *column) { return QVariant(landfill.yesNo(column)); };
    QString markup = TableMarkup::tableOpen();
    markup += group(48, "Monitoring w fazie przedeksploatacyjnej",
                    {{"dane meteorologiczne [tak/nie]", yesNo("firstMeteorologicalData")},
                     {"kontrola wykonywania elementów służących do monitoringu [tak/nie]", yesNo("firstControl")},
                     {"wody powierzchniowe [tak/nie]", yesNo("firstWaterSurface")},
                     {"wody podziemne [tak/nie]", yesNo("firstWaterCave")}});
    markup += TableMarkup::tableClose();

    // Items 49 and 50 ask the same questions of two phases.
    const char *const questions[] = {"opad atmosferyczny [tak/nie]", "wody powierzchniowe [tak/nie]",
                                     "wody odciekowe [tak/nie]", "wody podziemne [tak/nie]",
                                     "gaz składowiskowy [tak/nie]", "osiadanie powierzchni składowiska [tak/nie]",
                                     "struktura i skład odpadów [tak/nie]"};
    const char *const phases[][7] = {
        {"secondDrop", "secondWaterSurface", "secondWaterEffluent", "secondWaterCave", "secondGas", "secondAground",
         "secondStructure"},
        {"lastDrop", "lastWaterSurface", "lastWaterEffluent", "lastWaterCave", "lastGas", "lastAground",
         "lastStructure"},
    };
    const char *const phaseTitles[] = {"Monitoring w fazie eksploatacyjnej", "Monitoring w fazie poeksploatacyjnej"};
    markup += TableMarkup::tableOpen();
    for (int phase = 0; phase < 2; ++phase) {
        QList<QPair<const char *, QVariant>> answers;
        for (int question = 0; question < 7; ++question)
            answers.append({questions[question], yesNo(phases[phase][question])});
        markup += group(49 + phase, phaseTitles[phase], answers);
    }
    return markup + TableMarkup::tableClose();
}

QString DumpingGround::wasteData(const QSqlQuery &row, int year, const QString &fromText, const QString &toText,
                                 const QString &extracted, const QVariant &received) const
{
    const Landfill landfill(row);
    const int id = landfill.value("id").toInt();
    QString markup = TableMarkup::tableOpen()
            + TableMarkup::row(
                    TableCell().colSpan(3).boldText().alignText(Align::Center).text(text("Dane o odpadach")))
            + numberedValueRow(51, text("Czy odpady są składowane w sposób nieselektywny? [tak/nie]"),
                               landfill.yesNo("storageNonselective"))
            + TableMarkup::tableClose();

    markup += wasteTable(52, "Odpady poddane odzyskowi na składowisku odpadów w roku sprawozdawczym (jeśli dotyczy)",
                         filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id, d.aboutTarget, d.weight "
                                                 "FROM dumping_ground_wastes d, wastes w "
                                                 "WHERE d.waste_id=w.id AND d.dumpingGround_id=%1"),
                                  id),
                         false, year);
    markup += extracted;

    markup += TableMarkup::tableOpen()
            + numberedValueRow(54, text("Masa odpadów dotychczas przyjęta do składowania od początku "
                                        "funkcjonowania składowiska [Mg]"),
                               received)
            + TableMarkup::tableClose();

    markup += wasteTable(55, "Masa odpadów składowana w roku sprawozdawczym",
                         // Each placement's record's waste and template mark from
                         // an index, not from the record's long row.
                         filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id, SUM(iwm.weight) as weight, "
                                                 "SUM(iwm.dryWeight) as dryWeight FROM ")
                                          + FirstWastes::managementRecords(QString(), QStringLiteral("iwm"))
                                          + QStringLiteral("CROSS JOIN wastes w ON w.id=p.waste_id "
                                                           "WHERE ifnull(p.template,0)=0 "
                                                           "AND iwm.dumpingGround_id=%1 AND iwm.neutralizationMethod_id IN (15,19) "
                                                           "AND iwm.recoveryDate BETWEEN date('%2') AND date('%3') "
                                                           "GROUP BY w.id ORDER BY w.code ASC"),
                                  id, fromText, toText),
                         true, year);
    return markup;
}

QString DumpingGround::extractedWastes(int year, const QString &fromText, const QString &toText) const
{
    // Register templates and their managements are no records of waste.
    return wasteTable(53, "Masa odpadów wydobytych ze składowiska (jeśli dotyczy)",
                      filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id, SUM(iw.originWeight) as weight, "
                                              "SUM(iw.dryWeightA) as dryWeight FROM wastes w, industrial_wastes iw "
                                              "WHERE iw.waste_id=w.id AND iw.industrialWasteOperationType_id=")
                                       + sqlId(Register::OperationType::Produced)
                                       + QStringLiteral(" AND iw.originDumping=1 AND ifnull(iw.template,0)=0 "
                                                        "AND iw.originDate BETWEEN date('%1') AND date('%2') "
                                                        "GROUP BY w.id ORDER BY w.code ASC"),
                               fromText, toText),
                      true, year);
}

QHash<int, QVariant> DumpingGround::receivedByLandfill()
{
    QHash<int, QVariant> received;
    // Every year's managements, each record's template mark from an index:
    // a record may hold a note of thousands of characters. The managements
    // that name a landfill come from their own index in the order of their
    // ids, the order a reading of every management adds them in. A landfill
    // of no managements has its NULL sum as its own statement gave it.
    const QString managements
            = OpenedDatabase::present(QSqlDatabase::database()).contains(QLatin1String(LandfillMasses))
            ? FirstWastes::managementRecords(QStringLiteral("INDEXED BY [%1] ").arg(QLatin1String(LandfillMasses)))
            : FirstWastes().managementsOfPeriod(QDate(), QDate());
    QSqlQuery sums;
    if (!Sql::exec(sums, QStringLiteral("SELECT d.id, t.weight FROM dumping_grounds d LEFT JOIN "
                                        "(SELECT g.dumpingGround_id AS id, SUM(g.weight) AS weight FROM %1"
                                        "WHERE ifnull(p.template,0)=0 AND g.dumpingGround_id IS NOT NULL "
                                        "GROUP BY g.dumpingGround_id) t ON t.id=d.id")
                                 .arg(managements)))
        return received;
    while (Sql::next(sums))
        received.insert(sums.value(0).toInt(), sums.value(1));
    return received;
}

QString DumpingGround::wasteTable(int number, const char *title, const QString &statement, bool sums, int year) const
{
    QList<QVariant> codes, kinds, masses, lastValues;
    QSqlQuery wastes;
    if (Sql::exec(wastes, statement)) {
        while (Sql::next(wastes)) {
            codes.append(wastes.value(QStringLiteral("code")).toString());
            kinds.append(oldWasteNameHelper(year, waste(wastes.value(QStringLiteral("waste_id")).toInt())));
            if (sums) {
                masses.append(quantityText(wastes.value(QStringLiteral("weight")), true));
                lastValues.append(quantityText(wastes.value(QStringLiteral("dryWeight")), true));
            } else {
                masses.append(wastes.value(QStringLiteral("weight")));
                lastValues.append(wastes.value(QStringLiteral("aboutTarget")));
            }
        }
    }
    return landfillWasteTable(number, text(title), codes, kinds, masses, lastValues, sums);
}

QString DumpingGround::group(int number, const char *title, const QList<QPair<const char *, QVariant>> &answers) const
{
    QList<QString> labels;
    QList<QVariant> values;
    for (const auto &answer : answers) {
        labels.append(text(answer.first));
        values.append(answer.second);
    }
    return numberedGroupRows(number, text(title), labels, values);
}
