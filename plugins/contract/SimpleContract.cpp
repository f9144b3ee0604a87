/*
 * Builds the printed text of one contract from its row in contracts. entries loads the row and
 * passes the same record and PageContent on to title, parties and paragraphs, then closes with
 * signatures; each step appends to the page, so the order of the calls is the order in print. The
 * switches P1 to P14 decide which numbered paragraphs appear, and the second also brings in the
 * rows of contract_wastes. Ids of owners, payment type, wastes and scales are resolved to records
 * or names before they go into a sentence.
 */
#include "SimpleContract.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "Sql.h"
#include "TableCell.h"
#include "Variants.h"

#include <QSqlQuery>

namespace {

// The number of paragraph switches, P1 to P14.
constexpr int SwitchCount = 14;

// A column of a record as it prints.
QVariant text(const QSqlRecord &record, const char *column)
{
    // Returned as a QVariant rather than a string so that NULL survives: representatives relies on
    // telling it from an empty name. A column the record lacks gives an invalid QVariant.
    return record.value(QLatin1String(column));
}

// A date column of a record as the contract prints every date: dd-MM-yyyy.
QVariant day(const QSqlRecord &record, const char *column)
{
    return Document::dateText(record.value(QLatin1String(column)));
}

} // namespace

SimpleContract::SimpleContract() = default;

QString SimpleContract::name() const
{
    return QStringLiteral("Umowa");
}

PageEntries SimpleContract::entries(const Values &values)
{
    PageEntries pages;
    const int id = values.value(QStringLiteral("id")).toInt();
    QSqlQuery query;
    // A failed query and an id without a row end the same way, with no pages at all, so the steps
    // below can count on a loaded contract.
    if (!Sql::exec(query, filledIn(QStringLiteral("SELECT * FROM contracts WHERE id=%1"), id))
        || !Sql::next(query))
        return pages;
    // Holds the current row's values, so it can be taken only after next has succeeded; the later
    // queries for wastes do not disturb it.
    const QSqlRecord contract = query.record();

    PageContent page;
    title(page, contract);
    parties(page, contract);
    paragraphs(page, contract);
    signatures(page);
    pages.append(QStringLiteral("Umowa"), page.takeBody());
    return pages;
}

void SimpleContract::title(PageContent &page, const QSqlRecord &contract)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   filledIn(QStringLiteral("UMOWA Nr %1"), text(contract, "name")));
}

// One sentence runs over several paragraphs: each party's text ends in "reprezentowanym przez:",
// its representatives follow as separate lines, and the next paragraph resumes with "zwanym
// dalej". The calls must keep this order.
void SimpleContract::parties(PageContent &page, const QSqlRecord &contract)
{
    const QSqlRecord ownerA = owner(contract.value(QStringLiteral("ownerA_id")).toInt());
    const QSqlRecord ownerB = owner(contract.value(QStringLiteral("ownerB_id")).toInt());
    page.paragraph(Paragraph(), filledIn(QStringLiteral("Zawarta w dniu %1 pomiędzy %2 reprezentowanym przez:"),
                                         day(contract, "date"), party(ownerA, QStringLiteral("%1, %2, %3 %4 %5 "))));
    representatives(page, text(contract, "contractorA"), text(contract, "contractorB"));
    page.paragraph(Paragraph(), filledIn(QStringLiteral("zwanym dalej zleceniodawcą a %1 reprezentowanym przez:"),
                                         party(ownerB, QStringLiteral("%1, %2, %3 %4 %5"))));
    representatives(page, text(contract, "clientA"), text(contract, "clientB"));
    page.paragraph(Paragraph().spacingBelow(10), QStringLiteral("zwanym dalej zleceniobiorcą"));
}

// Both patterns use the same five places: %1 name, %2 street, %3 postal code, %4 city and %5 the
// register suffix. A new pattern must keep this numbering.
QString SimpleContract::party(const QSqlRecord &owner, const QString &pattern)
{
    return filledIn(pattern, text(owner, "name"), text(owner, "street"), text(owner, "postalCode"),
                    text(owner, "city"), registerSuffix(owner));
}

// A stored "000012345" parses as 12345, not 0, so the result is ", numer rejestrowy
// BDO:000012345": parsing serves only the test, and the stored text is what prints.
QVariant SimpleContract::registerSuffix(const QSqlRecord &owner)
{
    const QVariant number = text(owner, "ownerNumber");
    // A register number prints as stored, leading zeros included; anything
    // that reads as no number (0, a text) prints without the label.
    if (number.toString().toLongLong() != 0)
        return filledIn(QStringLiteral(", numer rejestrowy BDO:%1"), number);
    return number;
}

// The labels belong to the position, not to a running count: when first is NULL and second is
// given, the only line starts with "2)".
void SimpleContract::representatives(PageContent &page, const QVariant &first, const QVariant &second)
{
    // An empty name still gives its line; only a missing one (NULL) does not.
    if (!Variants::isNull(first))
        page.paragraph(Paragraph(), filledIn(QStringLiteral("1) %1"), first));
    if (!Variants::isNull(second))
        page.paragraph(Paragraph(), filledIn(QStringLiteral("2) %1"), second));
}

// Walks the switches in order and numbers just those that are on. With P1, P3 and P4 set, the
// headings read § 1, § 2 and § 3, so a printed number need not match its switch.
void SimpleContract::paragraphs(PageContent &page, const QSqlRecord &contract)
{
    int number = 1;
    for (int switchNumber = 1; switchNumber <= SwitchCount; ++switchNumber) {
        if (!contract.value(QStringLiteral("P%1").arg(switchNumber)).toBool())
            continue;
        page.paragraph(Paragraph().align(Paragraph::Align::Center).bold().spacingAbove(30).spacingBelow(5),
                       filledIn(QStringLiteral("§ %1"), number++));
        for (const QString &line : paragraph(switchNumber, contract))
            page.paragraph(Paragraph(), line);
        // Tests the switch, not the printed number: with P1 off, the waste list stands under § 1.
        // It has to come after the text line, whose colon introduces it.
        if (switchNumber == 2)
            wasteLines(page, contract);
    }
}

// Each entry of the returned list becomes a paragraph of its own, so switch 4 gives three and
// switch 9 two under one heading. The case labels must keep pace with SwitchCount: a switch
// without a case would print a bare heading, because default returns an empty list.
QStringList SimpleContract::paragraph(const int &switchNumber, const QSqlRecord &contract)
{
    switch (switchNumber) {
    case 1:
        return QStringList() << (filledIn(QStringLiteral("Zleceniobiorca zobowiązuje się do %1"),
                        text(contract, "target")));
    case 2:
        // The wastes' lines follow (wasteLines).
        return { QStringLiteral("Niniejsza umowa obejmuje następujące odpady:") };
    case 3:
        return QStringList() << (filledIn(QStringLiteral("Zleceniobiorca potwierdza, że odpady objęte niniejszą umową będą "
                                       "zagospodarowane w sposób określony w decyzji wydanej przez %1 z dnia "
                                       "%2 znak %3."),
                        text(contract, "otherOwner"), day(contract, "otherDate"),
                        text(contract, "otherDescription")));
    case 4:
        return QStringList() << (filledIn(QStringLiteral("Odpady odbierane będą z częstotliwością %1 z użyciem dysponowanych "
                                       "przez Zleceniobiorcę środków transportu obsługiwanych przez pracownika "
                                       "posiadającego uprawnienia w zakresie %2."),
                        text(contract, "receiptFrequency"), text(contract, "receiptPosibilites")))
                << (filledIn(QStringLiteral("Środki transportu: %1."), text(contract, "receiptTransport")))
                << (filledIn(QStringLiteral("Rodzaj opakowania odpadów: %1."),
                           text(contract, "receiptPackaging")));
    case 5:
        return QStringList() << (QStringLiteral("Zleceniobiorca przejmuje obowiązki wynikające z obowiązujących w "
                              "Polsce przepisów o ochronie środowiska od momentu odbioru odpadów do "
                              "zakończenia procesu ich zagospodarowania."));
    case 6:
        return QStringList() << (QStringLiteral("Dowodem przejęcia odpadów przez Zleceniobiorcę będzie karta "
                              "przekazania odpadu."));
    case 7:
        return QStringList() << (QStringLiteral("Dowodem unieszkodliwienia odpadów będzie potwierdzenie karty "
                              "przekazania odpadu."));
    case 8:
        // The payment type is stored as an id; its name stands between "Zleceniobiorca" and "od
        // Zleceniodawcy", so it has to read as the verb of the sentence.
        return QStringList() << (filledIn(QStringLiteral("Za świadczoną usługę Zleceniobiorca %1 od Zleceniodawcy "
                                       "wynagrodzenie w wysokości %2."),
                        simpleValue(
                                QStringLiteral("contract_payment_types"), QStringLiteral("name"),
                                contract.value(QStringLiteral("contractPaymentType_id")).toInt()),
                        text(contract, "paymentValue")));
    case 9:
        return QStringList() << (filledIn(QStringLiteral("1. W przypadku zmiany opłat za świadczoną usługę Zleceniobiorca "
                                       "powiadomi Zleceniodawcę pisemnie - aneksem do umowy w terminie %1 dni "
                                       "od daty wprowadzenia nowych stawek."),
                        text(contract, "paymentDays")))
                << (QStringLiteral("2. Zmiana wysokości opłat nie powoduje obowiązku wypowiedzenia "
                                 "niniejszej umowy, a jej treść pozostaje bez zmian."));
    case 10:
        return QStringList() << (filledIn(QStringLiteral("Niniejsza umowa została zawarta na okres od %1 do %2 przy "
                                       "zachowaniu jednomiesięcznego okresu wypowiedzenia z ostatnim dniem "
                                       "miesiąca kalendarzowego."),
                        day(contract, "periodFrom"), day(contract, "periodTo")));
    case 11:
        return QStringList() << (QStringLiteral("Zmiany i uzupełnienia niniejszej umowy pod rygorem jej nieważności "
                              "wymagają formy pisemnej - aneksu umowy."));
    case 12:
        return QStringList() << (filledIn(QStringLiteral("Do rozstrzygania sporów wynikłych z realizacji niniejszej umowy "
                                       "właściwym będzie Sąd Gospodarczy w %1. W sprawach nieuregulowanych "
                                       "niniejszą umową mają zastosowanie przepisy Kodeksu cywilnego."),
                        text(contract, "otherTribunal")));
    case 13:
        return QStringList() << (filledIn(QStringLiteral("Umowa została sporządzona w dwóch jednobrzmiących egzemplarzach, "
                                       "po jednym dla każdej ze stron. Umowa wchodzi w życie z dniem %1"),
                        day(contract, "targetDate")));
    case 14:
        // This paragraph has no fixed wording: the column other supplies all of it.
        return QStringList() << (filledIn(QStringLiteral("%1"), text(contract, "other")));
    default:
        return {};
    }
}

// Prints one line per waste of the contract. With no rows, or when the query fails, nothing is
// added below the introducing sentence.
void SimpleContract::wasteLines(PageContent &page, const QSqlRecord &contract)
{
    QSqlQuery query;
    if (!Sql::exec(query, filledIn(QStringLiteral("SELECT * FROM contract_wastes WHERE contract_id=%1"),
                                   contract.value(QStringLiteral("id")).toInt())))
        return;
    while (Sql::next(query)) {
        // The row holds only ids for the waste and the scale, so both are looked up again for each
        // line.
        const QSqlRecord waste = Document::waste(query.value(QStringLiteral("waste_id")).toInt());
        // The quantity prints with two decimals even when stored as a whole number.
        const QVariant weight = query.value(QStringLiteral("weight"));
        const QVariant scale = simpleValue(QStringLiteral("contract_scales"), QStringLiteral("name"),
                                           query.value(QStringLiteral("contractScale_id")).toInt());
        page.paragraph(Paragraph(), filledIn(QStringLiteral("%1 %2 - %3 Mg w skali %4"), text(waste, "code"),
                                             text(waste, "name"),
                                             Variants::isNull(weight) ? QVariant() : QVariant(weight.toDouble()),
                                             scale));
    }
}

void SimpleContract::signatures(PageContent &page)
{
    // Both signature cells share this style; with the empty cell between them the widths are 30 +
    // 40 + 30 = 100, so changing one calls for adjusting the others.
    const TableCell party = TableCell().width(30).alignText(TableCell::Align::Center);
    page.paragraph(Paragraph().spacingAbove(30), QString());
    page.beginTable(0);
    page.beginRow();
    page.cell(party, QStringLiteral("Zleceniodawca\n(podpis i pieczęć firmy)"));
    page.emptyCell(TableCell().width(40));
    page.cell(party, QStringLiteral("Zleceniobiorca\n(podpis i pieczęć firmy)"));
    page.endRow();
    page.endTable();
}
