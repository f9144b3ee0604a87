#include "SewageCard.h"

#include "IdCondition.h"
#include "PeriodForm.h"
#include "PlantAddress.h"

#include "DatedSource.h"
#include "Logging.h"
#include "Markup.h"
#include "OpenedDatabase.h"
#include "PageEntries.h"
#include "Sql.h"
#include "StoredDate.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "ValuePack.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The composition rows of the card: a property (two for the nitrogen) and a
// heavy metal, with the sludge type's columns that hold their values.
struct CompositionRow
{
    QStringList labels;
    QStringList columns;
    const char *metalLabel;
    const char *metalColumn;
};

const QList<CompositionRow> &compositionRows()
{
    static const QList<CompositionRow> rows{
        { { QStringLiteral("Zawartość suchej masy (s.m.) [%]") }, { QStringLiteral("valueA") }, "Kadm",
          "metalB" },
        { { QStringLiteral("Zawartość substancji organicznych [% s.m.]") }, { QStringLiteral("valueB") },
          "Miedź", "metalD" },
        { { QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
            QStringLiteral("w tym: azotu amonowego [% s.m.]") },
          { QStringLiteral("valueC"), QStringLiteral("valueD") }, "Nikiel", "metalE" },
        { { QStringLiteral("Zawartość fosforu ogólnego [% s.m.]") }, { QStringLiteral("valueE") }, "Ołów",
          "metalA" },
        { { QStringLiteral("Zawartość wapnia [% s.m.]") }, { QStringLiteral("valueF") }, "Cynk", "metalG" },
        { { QStringLiteral("Zawartość magnezu [% s.m.]") }, { QStringLiteral("valueG") }, "Rtęć", "metalF" },
        { { QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/ kg s. m. osadu]") },
          { QStringLiteral("valueH") }, "Chrom", "metalC" },
    };
    return rows;
}

const char *const SalmonellaTitle = "Bakterie z rodzaju Salmonella w 100 g osadów przeznaczonych do badań";
const char *const FormTitle = "Postać komunalnych osadów ściekowych:";

// A box ticked by a truth value: 1 or 0.
int tick(const QVariant &flag)
{
    return flag.toBool() ? 1 : 0;
}

// Texts joined by the separator, each printed as Document::valueText prints it.
QString joined(const QString &separator, const QVariantList &parts)
{
    QStringList texts;
    for (const QVariant &part : parts)
        texts.append(Document::valueText(part));
    return texts.join(separator);
}

// The key of a card, and the groups of the period's records by it; %1 and
// %2 the period.
const char *const GroupKey = "ownerA_id, sewageType_id, treatment_id, sewageTreatmentPlant_id";
// %4 says how the records are found (cardIndex, or nothing for the
// planner's way).
const char *const Groups = "SELECT %3 FROM sewages %4WHERE `date` BETWEEN date('%1') AND date('%2') "
                           "AND sewageType_id IS NOT NULL ";

// After the records' table of a statement of one card's records, or of its
// first in the key's order: "INDEXED BY" the index of the key and the day,
// so that a card's records are read without the period's others (along the
// index of the day, the planner would read every record of the period for
// their order); nothing on a file without it.
QString cardIndex()
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(),
                                     "i__sewages__ownerA_id_sewageType_id_treatment_id_sewageTreatmentPlant_id_date");
}

// The day as the card's statements compare it.
QString day(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

SewageCard::SewageCard(const bool &blank)
    : m_blank(blank)
{
}

QString SewageCard::name() const
{
    return QStringLiteral("Karta ewidencji osadów");
}

Document::FormGroups SewageCard::formGroups() const
{
    return m_blank ? FormGroups() : PeriodForm::Period;
}

QString SewageCard::blankPage() const
{
    QString markup = headerTable(QVariant(), QVariant());
    for (const char *title : { "Adres wytwórcy komunalnych osadów ściekowych", "Oczyszczalnia ścieków" })
        markup += address(QString::fromUtf8(title), QString(), QString(), QString(), QString(), QString(),
                          QString(), QString(), QString(), QString());
    markup += composition(QVariant(), QSqlRecord());
    markup += applicationHead();
    for (int row = 0; row < 5; ++row)
        markup += TableMarkup::plainRow(QVariantList(ApplicationColumnCount));
    markup += TableMarkup::tableClose();
    return markup;
}

void SewageCard::period(const Values &values, QDate &from, QDate &to)
{
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);
}

PageEntries SewageCard::entries(const Values &values)
{
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), blankPage());
        return pages;
    }

    QDate from;
    QDate to;
    period(values, from, to);
    qCDebug(lcHelper) << "daty" << from << to;

    // An entry keeps its group's producer, type, treatment and plant; its
    // card is made from them when it is shown.
    // The records' index is asked once for every card of the run.
    const QString index = cardIndex();
    PageEntries pages([this, from, to, index](const QByteArray &kept) {
        ValuePack group(kept);
        const QVariant producer = group.take();
        const QVariant type = group.take();
        const QVariant treatment = group.take();
        const QVariant plant = group.take();
        return card(producer, type, treatment, plant, from, to, 0, index);
    });
    QSqlQuery groups;
    groups.setForwardOnly(true);
    const QString statement = filledIn(QLatin1String(Groups), day(from), day(to), QLatin1String(GroupKey), QString())
            + filledIn(QStringLiteral("GROUP BY %1 ORDER BY %1"), QLatin1String(GroupKey));
    if (!Sql::exec(groups, statement))
        return pages;
    while (Sql::next(groups) && pages.carryOn()) {
        ValuePack group;
        group.add(groups, 4);
        pages.appendKept(QStringLiteral("Dokument %1").arg(pages.size() + 1), group.data());
    }
    return pages;
}

QString SewageCard::headPage(const Values &values, int rows)
{
    if (m_blank)
        return QString();

    QDate from;
    QDate to;
    period(values, from, to);
    // The first group in the order of the key's index: it stops at the first
    // record of the period.
    QSqlQuery first;
    first.setForwardOnly(true);
    const QString index = cardIndex();
    const QString statement = filledIn(QLatin1String(Groups), day(from), day(to), QLatin1String(GroupKey), index)
            + filledIn(QStringLiteral("ORDER BY %1 LIMIT 1"), QLatin1String(GroupKey));
    if (!Sql::exec(first, statement) || !Sql::next(first))
        return QString();
    // A short first card is the head whole: the layout shows it only where
    // it runs past its first sheet, and its first sheet does not wait for the
    // whole list of cards.
    return card(first.value(0), first.value(1), first.value(2), first.value(3), from, to, rows, index);
}

QString SewageCard::card(const QVariant &producerId, const QVariant &typeId,
                         const QVariant &treatmentId, const QVariant &plantId, const QDate &from,
                         const QDate &to, int rows, const QString &index) const
{
    const QSqlRecord producer = owner(producerId.toInt());
    const QSqlRecord plant = sewageTreatmentPlant(plantId.toInt());
    const QSqlRecord type = sewageType(typeId.toInt());
    const QSqlRecord treatmentRecord = treatment(treatmentId.toInt());

    QString markup = headerTable(producer.value(QStringLiteral("name")).toString(), to.year());
    markup += address(QStringLiteral("Adres wytwórcy komunalnych osadów ściekowych"), QString(), QString(),
                      producer.value(QStringLiteral("city")), producer.value(QStringLiteral("phone")),
                      producer.value(QStringLiteral("fax")), producer.value(QStringLiteral("street")),
                      QString(), QString(), producer.value(QStringLiteral("postalCode")));
    markup += PlantAddress::block(*this, QStringLiteral("Oczyszczalnia ścieków"), plant);
    markup += composition(treatmentRecord.value(QStringLiteral("name")), type);
    markup += applicationHead();

    // Every record of the group (with rows > 0, its first rows), month by
    // month in the order of its dates, with the name of its purpose, its
    // land holder, place and soil. The group's index gives them in that
    // order, so a limit stops the reading, not a sort of the whole group.
    QSqlQuery records;
    const QString statement =
            QStringLiteral("SELECT s.`date`, s.weightA, s.weightB, s.weightC, s.weightD, s.target, "
                           "s.cardNumber, s.surface, o.name AS holderName, o.street AS holderStreet, "
                           "o.postalCode AS holderCode, o.city AS holderCity, p.province, p.district, "
                           "p.commune, g.name AS soilName, IFNULL(t.name, s.target) AS targetName "
                           "FROM sewages s %4"
                           "LEFT OUTER JOIN sewage_targets t ON t.id=s.target "
                           "LEFT OUTER JOIN owners o ON o.id=s.ownerB_id "
                           "LEFT OUTER JOIN sewage_places p ON p.id=s.sewagePlace_id "
                           "LEFT OUTER JOIN soils g ON g.id=s.soil_id "
                           "WHERE s.`date` BETWEEN date('%1') AND date('%2') AND s.sewageType_id=%3")
                    .arg(day(from), day(to))
                    .arg(typeId.toLongLong())
                    .arg(index)
            + IdCondition::equals(QStringLiteral("s.treatment_id"), treatmentId)
            + IdCondition::equals(QStringLiteral("s.ownerA_id"), producerId)
            + IdCondition::equals(QStringLiteral("s.sewageTreatmentPlant_id"), plantId)
            + QStringLiteral(" ORDER BY s.`date`, s.id")
            + (rows > 0 ? QStringLiteral(" LIMIT %1").arg(rows + 1) : QString());
    records.setForwardOnly(true);
    if (Sql::exec(records, statement)) {
        // The columns are found by name once for all the rows.
        const QSqlRecord columns = records.record();
        const auto column = [&columns](const char *name) { return columns.indexOf(QLatin1String(name)); };
        const int date = column("date");
        const int weightA = column("weightA");
        const int weightB = column("weightB");
        const int weightC = column("weightC");
        const int weightD = column("weightD");
        const int targetName = column("targetName");
        const int holderName = column("holderName");
        const int holderStreet = column("holderStreet");
        const int holderCode = column("holderCode");
        const int holderCity = column("holderCity");
        const int cardNumber = column("cardNumber");
        const int province = column("province");
        const int district = column("district");
        const int commune = column("commune");
        const int surface = column("surface");
        const int soilName = column("soilName");
        int count = 0;
        while (Sql::next(records)) {
            // One record more than rows tells a card that goes on.
            if (++count > rows && rows > 0)
                break;
            const auto value = [&records](int position) { return records.value(position); };
            const QDate applied = StoredDate::read(value(date).toString());
            // In the order of the columns.
            markup += TableMarkup::plainRow({
                    monthName(applied.month()),
                    value(weightA),
                    value(weightB),
                    value(weightC),
                    value(weightD),
                    value(targetName),
                    value(holderName),
                    joined(QStringLiteral(" "), { value(holderStreet), value(holderCode), value(holderCity) }),
                    value(cardNumber),
                    joined(QStringLiteral("/"), { value(province), value(district), value(commune) }),
                    value(surface),
                    value(soilName),
            });
        }
    }
    markup += TableMarkup::tableClose();
    return markup;
}

QString SewageCard::composition(const QVariant &treatmentName, const QSqlRecord &type) const
{
    const auto value = [&type](const QString &column) { return type.value(column); };
    QString markup = compositionHead(treatmentName, value(QStringLiteral("valueI")));
    for (const CompositionRow &row : compositionRows()) {
        const QString metal = QString::fromUtf8(row.metalLabel);
        const QVariant metalValue = value(QString::fromLatin1(row.metalColumn));
        if (row.labels.size() == 2)
            markup += pairRow(row.labels.at(0), row.labels.at(1), value(row.columns.at(0)),
                              value(row.columns.at(1)), metal, metalValue);
        else
            markup += propertyRow(row.labels.at(0), value(row.columns.at(0)), metal, metalValue);
    }
    markup += TableMarkup::tableClose();
    markup += activities(QString::fromUtf8(SalmonellaTitle),
                         { QStringLiteral("wyizolowano"), QStringLiteral("nie wyizolowano") },
                         { tick(value(QStringLiteral("isolationA"))),
                           tick(value(QStringLiteral("isolationB"))) },
                         false);
    markup += activities(QString::fromUtf8(FormTitle),
                         { QStringLiteral("Płynna"), QStringLiteral("Ziarnista"), QStringLiteral("Mazista") },
                         { tick(value(QStringLiteral("formC"))), tick(value(QStringLiteral("formA"))),
                           tick(value(QStringLiteral("formB"))) },
                         false);
    return markup;
}

QString SewageCard::headerTable(const QVariant &producer, const QVariant &year)
{
    const TableCell side = TableCell().align(TableCell::Align::Left).width(15);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell()
                                       .width(70)
                                       .alignText(TableCell::Align::Center)
                                       .boldText()
                                       .text(QStringLiteral("KARTA EWIDENCJI KOMUNALNYCH OSADÓW ŚCIEKOWYCH"))
                               + side.text(QStringLiteral("Nr karty"))
                               + side.captioned(QStringLiteral("Rok kalendarzowy"), year))
            + TableMarkup::row(TableCell().colSpan(3).captioned(
                    QStringLiteral("Wytwórca komunalnych osadów ściekowych"), producer))
            + TableMarkup::tableClose();
}

QString SewageCard::compositionHead(const QVariant &treatment, const QVariant &ph)
{
    const TableCell title = TableCell().colSpan(2).alignText(TableCell::Align::Center).boldText();
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().colSpan(4).captioned(
                    QStringLiteral("Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez ich wytwórcę"),
                    treatment))
            + TableMarkup::row(TableCell().colSpan(4).alignText(TableCell::Align::Center).boldText().text(
                    QStringLiteral("Skład i właściwości komunalnych osadów ściekowych")))
            + TableMarkup::row(TableCell().text(QStringLiteral("Odczyn pH")) + number().value(ph)
                               + title.text(QStringLiteral("Zawartość metali ciężkich [mg/kg s.m.]")));
}

TableCell SewageCard::number(int width)
{
    TableCell cell = TableCell();
    if (width > 0)
        cell.width(width);
    return cell.alignText(TableCell::Align::Right);
}

QString SewageCard::propertyRow(const QVariant &label, const QVariant &value,
                                const QVariant &metalLabel, const QVariant &metalValue)
{
    return TableMarkup::row(TableCell().width(35).value(label) + number(15).value(value)
                            + metalCells(metalLabel, metalValue));
}

QString SewageCard::metalCells(const QVariant &metalLabel, const QVariant &metalValue)
{
    return TableCell().width(35).value(metalLabel) + number(15).value(metalValue);
}

QString SewageCard::pairRow(const QVariant &label1, const QVariant &label2, const QVariant &value1,
                            const QVariant &value2, const QVariant &metalLabel,
                            const QVariant &metalValue)
{
    const TableCell labels = TableCell().width(35);
    const TableCell values = number(15);
    return TableMarkup::row(
            labels.holding(labels.valueParagraph(label1) + labels.valueParagraph(label2))
            + values.holding(values.valueParagraph(value1) + values.valueParagraph(value2))
            + metalCells(metalLabel, metalValue));
}

QString SewageCard::applicationHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell().width(width).rowSpan(2).text(QString::fromUtf8(text));
    };
    const auto mass = [](const char *unit) { return TableCell().width(8).text(QString::fromUtf8(unit)); };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell()
                                             .colSpan(ApplicationColumnCount)
                                             .alignText(TableCell::Align::Center)
                                             .boldText()
                                             .text(QStringLiteral("Stosowanie komunalnych osadów ściekowych")))
                    + TableMarkup::row(caption(8, "Miesiąc")
                                       + TableCell().colSpan(2).text(QStringLiteral("Masa wytworzonych osadów"))
                                       + TableCell().colSpan(2).text(QStringLiteral("Masa zastosowanych osadów"))
                                       + caption(8, "Cel zastosowania osadów")
                                       + caption(10, "Podmiot władający nieruchomością gruntową") + caption(10, "Adres")
                                       + caption(8, "Nr karty przekazania odpadu")
                                       + caption(8, "Miejsce zastosowania osadów")
                                       + caption(8, "Powierzchnia zastosowania osadów [ha]") + caption(8, "Typ gleby"))
                    + TableMarkup::row(mass("[Mg]") + mass("[Mg s.m.]") + mass("[Mg]") + mass("[Mg s.m.]")));
}

QList<Document::DatedRows> SewageCard::pageSources(const Values &values) const
{
    // The sludge records of the period; none to look for on the blank
    // template.
    if (m_blank)
        return {};
    return DatedSource::of(values, QStringLiteral("sewages"), QStringLiteral("date"));
}
