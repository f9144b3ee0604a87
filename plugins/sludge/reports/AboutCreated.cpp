#include "AboutCreated.h"

#include "IdCondition.h"
#include "PeriodForm.h"
#include "PlantAddress.h"

#include "DatedSource.h"
#include "Markup.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A box ticked by a truth value: 1 or 0.
int flagTick(const QVariant &flag)
{
    return flag.toBool() ? 1 : 0;
}

using Align = TableCell::Align;

// A row of a label and a spanning cell holding a borderless table of boxes.
QString boxesRow(const QString &label, const QString &boxes)
{
    return TableMarkup::row(TableCell().text(label)
                            + TableCell().colSpan(3).holding(TableMarkup::tableOpen({{"border", "0"}, {"padding", "0"}})
                                                            + TableMarkup::row(boxes) + TableMarkup::tableClose()));
}

// One labelled box of a boxes row.
QString box(int width, const char *label, int ticked)
{
    const TableCell cell = TableCell().align(Align::Center).width(width);
    return cell.holding(cell.paragraph(QString::fromUtf8(label)) + TableMarkup::checkBox(ticked));
}

// The day as the summary's statements compare it.
QString isoDay(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The conditions on the records of a page's group: its sludge type,
// treatment, producer and land holder.
QString ofGroup(const QSqlRecord &group)
{
    const auto id = [&group](const char *column) { return group.value(QString::fromLatin1(column)); };
    return IdCondition::equals(QStringLiteral("s.sewageType_id"), id("sewageType_id"))
            + IdCondition::equals(QStringLiteral("s.treatment_id"), id("treatment_id"))
            + IdCondition::equals(QStringLiteral("s.ownerA_id"), id("ownerA_id"))
            + IdCondition::equals(QStringLiteral("s.ownerB_id"), id("ownerB_id"));
}

const char *const PlantAddressTitle = "Adres oczyszczalni ścieków";
const char *const HolderAddress = "Adres posiadacza odpadów stosującego komunalne osady ściekowe";

} // namespace

AboutCreated::AboutCreated(const bool &blank)
    : m_blank(blank)
{
}

QString AboutCreated::name() const
{
    return QStringLiteral("Zbiorcze zestawienie o komunalnych osadach ściekowych");
}

Document::FormGroups AboutCreated::formGroups() const
{
    return m_blank ? FormGroups() : PeriodForm::Period;
}

Document::PageList AboutCreated::prepare(const Values &values)
{
    return entries(values).toList();
}

PageEntries AboutCreated::entries(const Values &values)
{
    if (m_blank)
        return PageEntries(PageList{ { QStringLiteral("Szablon"), blankPage() } });

    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    const QSqlRecord preparer = company();
    dateLastYear(from, to);

    QSqlQuery groups;
    groups.setForwardOnly(true);
    if (!Sql::exec(groups, groupQuery(from, to)))
        return PageEntries();
    return PageEntries::ofRows(
            groups, [](const QSqlQuery &, int number) { return QStringLiteral("Dokument %1").arg(number); },
            [this, from, to, preparer](const QSqlRecord &group) { return page(group, from, to, preparer); });
}

QString AboutCreated::blankPage() const
{
    const QSqlRecord none;
    QString markup = summaryTitleTable(QVariant(), QVariant());
    markup += ownerAddress(QString::fromUtf8(PlantAddressTitle), none);
    for (int table = 0; table < 2; ++table) {
        if (table == 1)
            markup += ownerAddress(QString::fromUtf8(HolderAddress), none);
        markup += decisionTableHead();
        for (int row = 0; row < 3; ++row)
            markup += TableMarkup::plainRow(QVariantList(DecisionColumnCount));
        markup += TableMarkup::tableClose();
    }
    markup += compositionTable(none);
    markup += applicationTableHead();
    for (int row = 0; row < 3; ++row)
        markup += TableMarkup::plainRow(QVariantList(ApplicationColumnCount));
    markup += TableMarkup::tableClose();
    markup += applicationPlaceTable(QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant());
    markup += preparerTable(QVariant(), QVariant(), QVariant(), QVariant(), QVariant());
    return markup;
}

QString AboutCreated::page(const QSqlRecord &key, const QDate &from, const QDate &to,
                           const QSqlRecord &preparer) const
{
    QSqlQuery composition;
    composition.setForwardOnly(true);
    if (!Sql::exec(composition, sludgeCompositionQuery(key, from, to)) || !Sql::next(composition))
        return QString();
    const QSqlRecord group = composition.record();
    composition.finish();
    const auto id = [&group](const char *column) { return group.value(QString::fromLatin1(column)); };
    const QSqlRecord plant = sewageTreatmentPlant(id("sewageTreatmentPlant_id").toInt());

    QString markup = summaryTitleTable(plant.value(QStringLiteral("name")).toString(), from.year());
    markup += PlantAddress::block(*this, QString::fromUtf8(PlantAddressTitle), plant);
    markup += decisionTable(sewageDecision(id("sewageDecisionA_id").toInt()));
    markup += ownerAddress(QString::fromUtf8(HolderAddress), owner(id("ownerB_id").toInt()));
    markup += decisionTable(sewageDecision(id("sewageDecisionB_id").toInt()));
    markup += compositionTable(group);

    // Every land holder the producer supplied, numbered from 1.
    markup += applicationTableHead();
    QSqlQuery applications;
    if (Sql::exec(applications, applicationQuery(from, to, id("ownerA_id"), id("treatment_id"),
                                                   id("sewageType_id")))) {
        for (int number = 1; Sql::next(applications); ++number) {
            const auto value = [&applications](const char *column) {
                return applications.value(QString::fromLatin1(column));
            };
            const QString address = QStringList{ valueText(value("ownerStreet")), valueText(value("ownerCode")),
                                                 valueText(value("ownerCity")) }
                                            .join(QLatin1Char(' '));
            // The purpose by its name, as the record card prints it; no purpose (0) prints empty.
            const QString target = value("target").toString();
            markup += TableMarkup::plainRow({ number, value("masas"), value("masad"),
                                              value("ownerName"), address, value("surface"),
                                              value("name"),
                                              target == QLatin1String("0") ? QString()
                                                                           : value("targetName") });
        }
    }
    markup += TableMarkup::tableClose();

    // The places of the page's own group, land holder included.
    QSqlQuery places;
    const QString placeStatement =
            QStringLiteral("SELECT m.province, m.district, m.commune, m.numberA, m.numberB FROM sewages s "
                           "LEFT OUTER JOIN sewage_places m ON m.id=s.sewagePlace_id "
                           "WHERE s.date BETWEEN date('%1') AND date('%2')")
                    .arg(isoDay(from), isoDay(to))
            + ofGroup(group)
            + QStringLiteral(" GROUP BY s.sewagePlace_id ORDER BY MIN(s.date), s.sewagePlace_id");
    if (Sql::exec(places, placeStatement)) {
        for (int number = 1; Sql::next(places); ++number) {
            markup += applicationPlaceTable(number, places.value(0), places.value(1), places.value(2),
                                            places.value(3), places.value(4));
        }
    }

    markup += preparerTable(preparer.value(QStringLiteral("personFirstName")),
                            preparer.value(QStringLiteral("personSecondName")),
                            preparer.value(QStringLiteral("personPhone")),
                            preparer.value(QStringLiteral("personFax")),
                            preparer.value(QStringLiteral("personEmail")));
    return markup;
}

QString AboutCreated::ownerAddress(const QString &title, const QSqlRecord &owner) const
{
    return address(title, QString(), QString(), owner.value(QStringLiteral("city")),
                   owner.value(QStringLiteral("phone")), owner.value(QStringLiteral("fax")),
                   owner.value(QStringLiteral("street")), QString(), QString(),
                   owner.value(QStringLiteral("postalCode")));
}

QString AboutCreated::decisionTable(const QSqlRecord &decision)
{
    QString markup = decisionTableHead();
    if (!decision.isEmpty()) {
        markup += TableMarkup::plainRow({ decision.value(QStringLiteral("name")),
                                          decision.value(QStringLiteral("about")),
                                          dateText(decision.value(QStringLiteral("dateFrom"))),
                                          dateText(decision.value(QStringLiteral("dateTo"))),
                                          decision.value(QStringLiteral("publisher")) });
    }
    return markup + TableMarkup::tableClose();
}

QString AboutCreated::compositionTable(const QSqlRecord &group)
{
    // The blank's group has no columns: every value reads as null.
    const auto value = [&group](const QString &name) { return group.value(name); };
    const auto aggregate = [&value](const QString &column, const char *which) {
        return value(column + QLatin1String(which));
    };
    QString markup = compositionTableHead();
    for (const CompositionLine &line : compositionLines()) {
        switch (line.kind) {
        case CompositionLine::Values:
            markup += compositionRow(line.labels.at(0), aggregate(line.columns.at(0), "min"),
                                     aggregate(line.columns.at(0), "max"),
                                     aggregate(line.columns.at(0), "avg"));
            break;
        case CompositionLine::ValuePair:
            markup += compositionPairRow(line.labels.at(0), line.labels.at(1),
                                         aggregate(line.columns.at(0), "min"),
                                         aggregate(line.columns.at(1), "min"),
                                         aggregate(line.columns.at(0), "max"),
                                         aggregate(line.columns.at(1), "max"),
                                         aggregate(line.columns.at(0), "avg"),
                                         aggregate(line.columns.at(1), "avg"));
            break;
        case CompositionLine::Salmonella:
            markup += salmonellaRow(value(line.columns.at(0)), value(line.columns.at(1)));
            break;
        case CompositionLine::SludgeForm:
            markup += sludgeFormRow(flagTick(value(line.columns.at(0))),
                                    flagTick(value(line.columns.at(1))),
                                    flagTick(value(line.columns.at(2))));
            break;
        case CompositionLine::MassTotal:
            markup += massTotalRow(line.labels.at(0), value(line.columns.at(0)));
            break;
        }
    }
    return markup + TableMarkup::tableClose();
}

QString AboutCreated::groupQuery(const QDate &from, const QDate &to)
{
    return QStringLiteral(
                   "SELECT s.sewageType_id AS sewageType_id, s.treatment_id AS treatment_id, "
                   "s.ownerA_id AS ownerA_id, s.ownerB_id AS ownerB_id "
                   "FROM sewages s NOT INDEXED, sewage_types t WHERE s.sewageType_id=t.id "
                   "AND s.date BETWEEN date('%1') AND date('%2') "
                   "GROUP BY s.sewageType_id, s.treatment_id, s.ownerA_id, s.ownerB_id "
                   "ORDER BY MIN(s.date), s.sewageType_id, s.treatment_id, s.ownerA_id, s.ownerB_id")
            .arg(isoDay(from), isoDay(to));
}

QString AboutCreated::sludgeCompositionQuery(const QSqlRecord &group, const QDate &from, const QDate &to)
{
    const QString period = QStringLiteral(" s.date BETWEEN date('%1') AND date('%2')").arg(isoDay(from), isoDay(to));
    // The ids in which the group's records may differ (the plant, the
    // place, the decisions) are those of its first record: the first of
    // its first day, of the lowest plant (none first), then entered first.
    QString statement = QStringLiteral(
            "SELECT f.ownerA_id AS ownerA_id, f.ownerB_id AS ownerB_id, "
            "f.sewageTreatmentPlant_id AS sewageTreatmentPlant_id, f.treatment_id AS treatment_id, "
            "f.sewagePlace_id AS sewagePlace_id, f.sewageType_id AS sewageType_id, "
            "f.sewageDecisionA_id AS sewageDecisionA_id, f.sewageDecisionB_id AS sewageDecisionB_id, "
            "t.isolationA AS isolationA, t.isolationB AS isolationB, "
            "g.weightA AS weightA, g.weightB AS weightB, "
            "t.formC AS formC, t.formA AS formA, t.formB AS formB");
    // The masses of all the group's records, and the lowest, highest and
    // average value of every measured property, in the order of the
    // composition rows.
    QString aggregates = QStringLiteral("SUM(s.weightA) AS weightA, SUM(s.weightB) AS weightB");
    for (const CompositionLine &line : compositionLines()) {
        if (line.kind != CompositionLine::Values && line.kind != CompositionLine::ValuePair)
            continue;
        for (const QString &column : line.columns) {
            statement += QStringLiteral(", g.%1min AS %1min, g.%1max AS %1max, g.%1avg AS %1avg").arg(column);
            aggregates += QStringLiteral(", min(t.%1) AS %1min, max(t.%1) AS %1max, avg(t.%1) AS %1avg")
                                  .arg(column);
        }
    }
    const QString records = QStringLiteral(" FROM sewages s, sewage_types t WHERE s.sewageType_id=t.id AND")
            + period + ofGroup(group);
    return statement + QStringLiteral(" FROM (SELECT ") + aggregates + records
            + QStringLiteral(") g, (SELECT s.*") + records
            + QStringLiteral(" ORDER BY s.date, s.sewageTreatmentPlant_id, s.id LIMIT 1) f, sewage_types t "
                             "WHERE t.id=f.sewageType_id");
}

QString AboutCreated::applicationQuery(const QDate &from, const QDate &to, const QVariant &producer,
                                       const QVariant &treatment, const QVariant &sludgeType)
{
    return QStringLiteral(
                   "SELECT o.id AS owner_id, o.name AS ownerName, o.street AS ownerStreet, "
                   "o.city AS ownerCity, o.postalCode AS ownerCode, m.id, g.id, s.surface, "
                   "SUM(s.weightA) AS masaw, SUM(s.weightC) AS masas, SUM(s.weightD) AS masad, "
                   "s.target AS target, IFNULL(c.name, s.target) AS targetName, s.treatment_id, "
                   "g.name AS name "
                   "FROM sewages s LEFT OUTER JOIN owners o ON s.ownerB_id=o.id "
                   "LEFT OUTER JOIN sewage_targets c ON c.id=s.target "
                   "LEFT OUTER JOIN sewage_places m ON s.sewagePlace_id=m.id "
                   "LEFT OUTER JOIN soils g ON s.soil_id=g.id, sewage_types t "
                   "WHERE t.id=s.sewageType_id")
            + IdCondition::equals(QStringLiteral("s.treatment_id"), treatment)
            + IdCondition::equals(QStringLiteral("s.sewageType_id"), sludgeType)
            + IdCondition::equals(QStringLiteral("s.ownerA_id"), producer)
            + QStringLiteral(" AND s.date BETWEEN date('%1') AND date('%2')")
                      .arg(isoDay(from), isoDay(to))
            + QStringLiteral(" GROUP BY o.id, m.id, g.id, s.target");
}

QString AboutCreated::applicationPlaceTable(const QVariant &number, const QVariant &province,
                                            const QVariant &district, const QVariant &commune,
                                            const QVariant &plotNumber, const QVariant &surveyNumber)
{
    const auto labelled = [](const char *label, const QVariant &value) {
        return TableMarkup::row(TableCell().text(QString::fromUtf8(label)) + TableCell().value(value));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().rowSpan(5).width(7).text(valueText(number))
                               + TableCell().rowSpan(5).width(23).text(
                                       QStringLiteral("Miejsce stosowania komunalnych osadów ściekowych"))
                               + TableCell().width(35).text(QStringLiteral("województwo"))
                               + TableCell().width(35).value(province))
            + labelled("powiat", district) + labelled("gmina", commune) + labelled("numer działki", plotNumber)
            + labelled("numer obrębu geodezyjnego", surveyNumber) + TableMarkup::tableClose();
}

const QList<AboutCreated::CompositionLine> &AboutCreated::compositionLines()
{
    static const QList<CompositionLine> lines{
        { CompositionLine::Values, { QStringLiteral("Odczyn pH") }, { QStringLiteral("valueI") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość suchej masy [%]") },
          { QStringLiteral("valueA") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość substancji organicznych [% s.m.]") },
          { QStringLiteral("valueB") } },
        { CompositionLine::ValuePair,
          { QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
            QStringLiteral("w tym: azotu amonowego [% s.m.]") },
          { QStringLiteral("valueC"), QStringLiteral("valueD") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość fosforu ogólnego [% s.m.]") },
          { QStringLiteral("valueE") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość wapnia [% s.m.]") },
          { QStringLiteral("valueF") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość magnezu [% s.m.]") },
          { QStringLiteral("valueG") } },
        { CompositionLine::Values, { QStringLiteral("Kadm [mg/kg s.m.]") }, { QStringLiteral("metalB") } },
        { CompositionLine::Values, { QStringLiteral("Miedź [mg/kg s.m.]") }, { QStringLiteral("metalD") } },
        { CompositionLine::Values, { QStringLiteral("Nikiel [mg/kg s.m.]") }, { QStringLiteral("metalE") } },
        { CompositionLine::Values, { QStringLiteral("Ołów [mg/kg s.m.]") }, { QStringLiteral("metalA") } },
        { CompositionLine::Values, { QStringLiteral("Cynk [mg/kg s.m.]") }, { QStringLiteral("metalG") } },
        { CompositionLine::Values, { QStringLiteral("Rtęć [mg/kg s.m.]") }, { QStringLiteral("metalF") } },
        { CompositionLine::Values, { QStringLiteral("Chrom [mg/kg s.m.]") }, { QStringLiteral("metalC") } },
        { CompositionLine::Values,
          { QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/kg s. m. osadu]") },
          { QStringLiteral("valueH") } },
        { CompositionLine::Salmonella, {}, { QStringLiteral("isolationA"), QStringLiteral("isolationB") } },
        { CompositionLine::SludgeForm, {},
          { QStringLiteral("formC"), QStringLiteral("formA"), QStringLiteral("formB") } },
        { CompositionLine::MassTotal,
          { QStringLiteral("Masa wytworzonych komunalnych osadów ściekowych [Mg]") },
          { QStringLiteral("weightA") } },
        { CompositionLine::MassTotal,
          { QStringLiteral("Sucha masa wytworzonych komunalnych osadów ściekowych [Mg]") },
          { QStringLiteral("weightB") } },
    };
    return lines;
}

QString AboutCreated::summaryTitleTable(const QVariant &plantName, const QVariant &year)
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().width(70).alignText(Align::Center).boldText().text(
                                       QStringLiteral("Zbiorcze zestawienie danych o wytworzonych komunalnych "
                                                      "osadach ściekowych"))
                               + TableCell().align(Align::Left).width(15).text(QStringLiteral("Nr karty"))
                               + TableCell().align(Align::Left).width(15).captioned(
                                       QStringLiteral("Rok kalendarzowy"), year))
            + TableMarkup::row(
                    TableCell().colSpan(3).captioned(QStringLiteral("Nazwa oczyszczalni ścieków"), plantName))
            + TableMarkup::tableClose();
}

QString AboutCreated::decisionTableHead()
{
    const TableCell column = TableCell().width(20);
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().colSpan(DecisionColumnCount).text(QStringLiteral("Decyzje")))
                    + TableMarkup::row(column.text(QStringLiteral("Decyzja w zakresie gospodarki odpadami"))
                                       + column.text(QStringLiteral("Znak decyzji"))
                                       + column.text(QStringLiteral("Data wydania decyzji"))
                                       + column.text(QStringLiteral("Termin obowiązywania decyzji"))
                                       + column.text(QStringLiteral("Organ wydający decyzję"))));
}

QString AboutCreated::compositionTableHead()
{
    const TableCell column = TableCell().width(25);
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().colSpan(CompositionColumnCount).text(
                            QStringLiteral("Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez ich "
                                           "wytwórcę")))
                    + TableMarkup::row(
                            column.text(QStringLiteral("Skład i właściwości komunalnych osadów ściekowych"))
                            + column.text(QStringLiteral("Oznaczona najniższa wartość"))
                            + column.text(QStringLiteral("Oznaczona najwyższa wartość"))
                            + column.text(QStringLiteral("Średnia wartość ze wszystkich oznaczeń w ciągu roku"))));
}

QString AboutCreated::compositionRow(const QVariant &label, const QVariant &lowest,
                                     const QVariant &highest, const QVariant &average)
{
    const TableCell value = TableCell().alignText(Align::Right);
    return TableMarkup::row(TableCell().value(label) + value.value(lowest) + value.value(highest)
                            + value.value(average));
}

QString AboutCreated::compositionPairRow(const QVariant &label1, const QVariant &label2,
                                         const QVariant &lowest1, const QVariant &lowest2,
                                         const QVariant &highest1, const QVariant &highest2,
                                         const QVariant &average1, const QVariant &average2)
{
    // A cell of two lines, each value on its own.
    const auto pair = [](const TableCell &cell, const QVariant &first, const QVariant &second) {
        return cell.holding(cell.valueParagraph(first) + cell.valueParagraph(second));
    };
    const TableCell values = TableCell().alignText(Align::Right);
    return TableMarkup::row(pair(TableCell(), label1, label2) + pair(values, lowest1, lowest2)
                            + pair(values, highest1, highest2) + pair(values, average1, average2));
}

QString AboutCreated::salmonellaRow(const QVariant &isolated, const QVariant &notIsolated)
{
    return boxesRow(QStringLiteral("Bakterie z rodzaju Salmonella w 100 g osadów przeznaczonych do "
                                   "badań"),
                    box(50, "wyizolowano", flagTick(isolated))
                            + box(50, "nie wyizolowano", flagTick(notIsolated)));
}

QString AboutCreated::sludgeFormRow(int liquid, int earthy, int pasty)
{
    return boxesRow(QStringLiteral("Postać komunalnych osadów ściekowych"),
                    box(34, "płynna", liquid) + box(33, "ziemista", earthy)
                            + box(33, "mazista", pasty));
}

QString AboutCreated::massTotalRow(const QVariant &label, const QVariant &value)
{
    return TableMarkup::row(TableCell().value(label) + TableCell().colSpan(3).value(value));
}

QString AboutCreated::applicationTableHead()
{
    const TableCell mass = TableCell().width(7);
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(
                            TableCell().width(7).rowSpan(2).text(QStringLiteral("Lp."))
                            + TableCell().colSpan(2).text(
                                    QStringLiteral("Masa zastosowanych komunalnych osadów ściekowych"))
                            + TableCell().width(13).rowSpan(2).text(
                                    QStringLiteral("Podmiot władający nieruchomością gruntową"))
                            + TableCell().width(26).rowSpan(2).text(QStringLiteral("Adres"))
                            + TableCell().width(15).rowSpan(2).text(
                                    QStringLiteral("Powierzchnia stosowania komunalnych osadów ściekowych [ha]"))
                            + TableCell().width(10).rowSpan(2).text(QStringLiteral("Typ gleby"))
                            + TableCell().width(15).rowSpan(2).text(
                                    QStringLiteral("Cel stosowania komunalnych osadów ściekowych")))
                    + TableMarkup::row(mass.text(QStringLiteral("[Mg]")) + mass.text(QStringLiteral("[Mg] s.m."))));
}

QString AboutCreated::preparerTable(const QVariant &firstName, const QVariant &surname,
                                    const QVariant &phone, const QVariant &fax,
                                    const QVariant &email)
{
    const TableCell signature = TableCell().spacingBelow(40);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell::label().colSpan(3).alignText(Align::Center).boldText().text(
                    QStringLiteral("Dane sporządzającego")))
            + TableMarkup::row(TableCell().captioned(QStringLiteral("Imię"), firstName)
                               + TableCell().colSpan(2).captioned(QStringLiteral("Nazwisko"), surname))
            + TableMarkup::row(TableCell().width(34).captioned(QStringLiteral("Telefon służbowy"), phone)
                               + TableCell().width(33).captioned(QStringLiteral("Faks służbowy"), fax)
                               + TableCell().width(33).captioned(QStringLiteral("E-mail służbowy"), email))
            + TableMarkup::row(signature.text(QStringLiteral("Data"))
                               + signature.text(QStringLiteral("Podpis sporządzającego"))
                               + signature.text(QStringLiteral("Podpis i pieczątka posiadacza odpadów")))
            + TableMarkup::tableClose();
}

QList<Document::DatedRows> AboutCreated::pageSources(const Values &values) const
{
    // The sludge records of the period; none to look for on the blank
    // template.
    if (m_blank)
        return {};
    return DatedSource::of(values, QStringLiteral("sewages"), QStringLiteral("date"));
}
