/*
 * Builds the pages of a transfer card, either one for each row of the working table or a single
 * empty form. For a row, card() looks up the waste, the company and both owners, headerTexts()
 * sorts them into the roles of transferring, carrying and receiving holder, and the layout's
 * header() prints them. The blank form runs through the same pieces with empty texts. The order of
 * calls matters, because the mass table is opened by its head, filled by its row and closed only
 * by signatureRow(). The static header pieces keep no state beyond the page they are given.
 */
#include "TransferCard.h"

#include "documents/RegisterPeriod.h"

#include "CardRecords.h"
#include "Consignments.h"
#include "Paragraph.h"
#include "TransferCardPieces.h"
#include "wastecards/MassTexts.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// A column of the record as it prints.
QString plain(const QSqlRecord &record, const char *name)
{
    // A missing column or a NULL gives an empty string, so incomplete records still print.
    return record.value(QLatin1String(name)).toString();
}

// The card of a consignment and the blank form ask for different documents, so each has its own
// request text.
const char *const RequestOnCards =
        "Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie zakaźnych odpadów "
        "medycznych lub zakaźnych odpadów weterynaryjnych";
const char *const RequestOnBlankForm =
        "Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling";

void requestTable(PageContent &page, const char *request)
{
    // Two answers need two values, as the table refuses lists of different length. Both boxes get
    // 0.
    TransferCardPieces::requestTable(page, text(request), {QStringLiteral("TAK"), QStringLiteral("NIE")}, {0, 0});
}

} // namespace

TransferCard::TransferCard(const bool &blank)
    : m_blank(blank)
{
}

int TransferCard::orientation() const
{
    return 1;
}

Document::FormGroups TransferCard::formGroups() const
{
    // The blank form reads no records, so it needs no parameters and mask() is not asked.
    return m_blank ? FormGroups() : mask();
}

void TransferCard::cardEnd(PageContent &page, const QSqlRecord &row, const Values &values) const
{
    Q_UNUSED(page)
    Q_UNUSED(row)
    Q_UNUSED(values)
}

PageEntries TransferCard::entries(const Values &values)
{
    // The empty form needs neither the statements nor the period.
    if (m_blank) {
        PageEntries page;
        page.append(QStringLiteral("Szablon"), templatePage());
        return page;
    }
    // The callback keeps its own copy of the parameters, because it runs after this method has
    // returned. It also holds this, so the document must live as long as its entries.
    return Consignments::typedCards([this, values](const QSqlRecord &row, CardRecords &records) {
        return card(row, records, values);
    }, statements(), values);
}

Kestrion::ReportContent TransferCard::card(const QSqlRecord &row, CardRecords &records, const Values &values) const
{
    // The records come through the CardRecords object handed in with the row, keyed by the ids in
    // that row.
    const QSqlRecord wasteRecord = records.waste(row.value(QStringLiteral("waste_id")));
    const QDate date = row.value(QStringLiteral("originDate")).toDate();

    PageContent page;
    // The order of the arguments gives the roles: user_id is the company, ownerA_id the carrier
    // and ownerB_id the partner. Swapping the two owners would print the carrier as a party to the
    // transfer.
    header(page, headerTexts(row, records.user(row.value(QStringLiteral("user_id"))),
                             records.owner(row.value(QStringLiteral("ownerA_id"))),
                             records.owner(row.value(QStringLiteral("ownerB_id")))));
    requestTable(page, RequestOnCards);
    // The name of the waste is chosen with the year of the consignment, not with the current year.
    TransferCardPieces::wasteCodeKindTable(page, wasteRecord.value(QStringLiteral("code")).toString(),
                                           oldWasteNameHelper(date.year(), wasteRecord));
    TransferCardPieces::transferMassTableHead(page);
    // An invalid date leaves the cell empty; a valid one prints as in 05.03.2018.
    TransferCardPieces::transferMassRow(
            page, date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            MassTexts::massText(row.value(QStringLiteral("originWeight")), true),
            row.value(QStringLiteral("carNumber")).toString());
    signatureRow(page);
    // Called after the signature row, when the mass table is closed, so that a layout can add
    // paragraphs below it.
    cardEnd(page, row, values);
    return page.takeBody();
}

Kestrion::ReportContent TransferCard::templatePage() const
{
    TransferCardHeaderTexts texts;
    // The flag makes the header pieces leave room for handwriting; without it they would print the
    // empty names and addresses as ordinary paragraphs.
    texts.blank = true;
    PageContent page;
    header(page, texts);
    requestTable(page, RequestOnBlankForm);
    TransferCardPieces::wasteCodeKindTable(page, QString(), QString());
    TransferCardPieces::transferMassTableHead(page);
    // Invalid variants stand for date, mass and vehicle, so the row keeps its cells but has no
    // values.
    TransferCardPieces::transferMassRow(page, QVariant(), QVariant(), QVariant());
    signatureRow(page);
    return page.takeBody();
}

QString TransferCard::cardNumber(const QString &a, const QString &b)
{
    // The slash appears only between two parts: "12" and "7" give "12/7", "12" and "" give "12".
    if (!a.isEmpty() && !b.isEmpty())
        return a + QLatin1Char('/') + b;
    // Reached with at least one part empty; if both are, b is empty too and so is the result.
    return a.isEmpty() ? b : a;
}

TransferCardHeaderTexts TransferCard::headerTexts(const QSqlRecord &row, const QSqlRecord &user,
                                                  const QSqlRecord &carrier, const QSqlRecord &partner)
{
    // Every choice below hangs on this flag. With type 1 the company transfers and the partner
    // receives; with another type, such as 2, the partner transfers and the company receives.
    const bool transfer = row.value(QStringLiteral("industrialWasteOperationType_id")).toInt() == 1;

    // The company and the partner, each as the holder on its side.
    const QString companyName = plain(user, "baseName");
    const QString companyAddress = TransferCardPieces::baseAddressText(user);
    const QString companyRegon = plain(user, "baseRegon");
    const QString companyNip = plain(user, "baseNip");
    const QString companyNumber = plain(user, "baseNumber1");
    // Prefers the communal text of the user's record to the street address, unlike the receiving
    // place line below.
    const QString companyPlace = TransferCardPieces::placeAddressOrCommunalText(user);
    const QString partnerName = plain(partner, "name");
    const QString partnerAddress = TransferCardPieces::ownerAddressText(partner);
    const QString partnerRegon = plain(partner, "regonNumber");
    const QString partnerNip = plain(partner, "taxpayerNumber");
    const QString partnerNumber = plain(partner, "ownerNumber");
    const QString partnerPlace = TransferCardPieces::ownerPlaceText(partner);

    TransferCardHeaderTexts texts;
    texts.transferringName = transfer ? companyName : partnerName;
    texts.transferringAddress = transfer ? companyAddress : partnerAddress;
    texts.transferringRegon = transfer ? companyRegon : partnerRegon;
    texts.carrierName = plain(carrier, "name");
    texts.carrierAddress = TransferCardPieces::ownerAddressText(carrier);
    texts.carrierRegon = plain(carrier, "regonNumber");
    texts.receivingName = transfer ? partnerName : companyName;
    texts.receivingAddress = transfer ? partnerAddress : companyAddress;
    texts.receivingRegon = transfer ? partnerRegon : companyRegon;
    // Part A comes first, so numberA "5" and numberB "18" print as "5/18".
    texts.cardNumber = cardNumber(plain(row, "numberA"), plain(row, "numberB"));
    texts.year = row.value(QStringLiteral("originDate")).toDate().year();
    texts.transferringPlace = transfer ? companyPlace : partnerPlace;
    texts.receivingPlace = transfer ? partnerPlace : companyPlace;
    // On a receipt this line takes the plain address of the company's place, even where
    // receivingPlace shows the communal text. On a transfer both show the partner's place.
    texts.receivingPlaceLine = transfer ? partnerPlace : TransferCardPieces::placeAddressText(user);
    texts.transferringNip = transfer ? companyNip : partnerNip;
    texts.carrierNip = plain(carrier, "taxpayerNumber");
    texts.receivingNip = transfer ? partnerNip : companyNip;
    texts.transferringNumber = transfer ? companyNumber : partnerNumber;
    texts.carrierNumber = plain(carrier, "ownerNumber");
    texts.receivingNumber = transfer ? partnerNumber : companyNumber;
    return texts;
}

TableCell TransferCard::holderCell()
{
    // Three such cells make up the twelve grid columns of the holder table; rows with narrower
    // cells must add up to the same twelve.
    return TableCell().colSpan(4).align(TableCell::Align::Left, TableCell::Vertical::Top);
}

QList<Document::DatedRows> TransferCard::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    if (m_blank)
        return {};
    // The blank form returned above depends on no records, so only filled cards name rows of the
    // period as their source.
    return RegisterPeriod::rows(values);
}

// --- Pieces of the header ---

void TransferCard::titleTable(PageContent &page, const TransferCardHeaderTexts &texts)
{
    page.beginTable();
    page.beginRow();
    // The five widths add up to 100: 60 for the title and 10 for each of the other four cells.
    page.cell(TableCell::label().width(60).boldText().alignText(TableCell::Align::Center),
              text("KARTA PRZEKAZANIA ODPADÓW"));
    page.cell(TableCell::label().width(10).boldText(), QStringLiteral("Nr karty"));
    page.cell(TableCell().width(10), texts.cardNumber);
    page.cell(TableCell::label().width(10).boldText(), QStringLiteral("Rok kalendarzowy"));
    page.valueCell(TableCell().width(10), texts.year);
    page.endRow();
    page.endTable();
}

void TransferCard::holderRow(PageContent &page, const TransferCardHeaderTexts &texts, HolderCaption caption)
{
    // The room of the blank form: two empty paragraphs, or one empty
    // paragraph of the cell, or nothing.
    enum Room { None, CellLine, TwoLines };
    // Works on the cell that is open at the time. CellLine writes through cellParagraph, TwoLines
    // through paragraph, and None writes nothing.
    const auto room = [&page](Room lines) {
        if (lines == CellLine)
            page.cellParagraph(TableCell(), QString());
        for (int i = 0; lines == TwoLines && i < 2; ++i)
            page.paragraph(Paragraph(), QString());
    };
    // The caption and a line under it, then the name's and the address's
    // paragraphs.
    const auto holder = [&](const TableCell &cell, const char *title, const QString &name, const QString &address,
                            Room nameRoom, Room addressRoom) {
        page.beginCell(cell);
        // The caption style changes only the font size here; the line feed after the title is
        // added in both styles.
        page.cellParagraph(caption == HolderCaption::Small ? TableCell().fontSize(7) : TableCell(),
                           text(title) + QLatin1Char('\n'));
        // The blank form replaces name and address by empty room, so the texts are not read at
        // all.
        if (texts.blank) {
            room(nameRoom);
            room(addressRoom);
        } else {
            page.paragraph(Paragraph(), name);
            page.paragraph(Paragraph(), address);
        }
        page.endCell();
    };
    page.beginRow();
    holder(holderCell(), "Nazwa i adres posiadacza odpadów, który przekazuje odpad", texts.transferringName,
           texts.transferringAddress, TwoLines, None);
    // The carrier has no place of business on the card, so this cell reaches down into the next
    // row. Its address room is larger on the blank form for the same reason.
    holder(holderCell().rowSpan(2), "Nazwa i adres posiadacza odpadów transportującego odpad", texts.carrierName,
           texts.carrierAddress, CellLine, TwoLines);
    holder(holderCell(), "Nazwa i adres posiadacza odpadów, który przejmuje odpad", texts.receivingName,
           texts.receivingAddress, CellLine, None);
    page.endRow();
}

void TransferCard::placeAndNumberRows(PageContent &page, const TransferCardHeaderTexts &texts)
{
    const auto place = [&page](const QString &value) {
        page.beginCell(holderCell());
        page.cellParagraph(TableCell().boldText(), text("Miejsce prowadzenia działalności"));
        page.cellParagraph(TableCell(), value);
        page.endCell();
    };
    const auto number = [&page](const QString &value) {
        page.cell(TableCell().colSpan(2).shaded().boldText(), QStringLiteral("Nr rejestrowy"));
        page.cell(TableCell().colSpan(2), value);
    };
    // Only two cells here, because the carrier's cell from holderRow() still covers the middle
    // four columns. This method must therefore come right after holderRow() in the same table.
    page.beginRow();
    place(texts.transferringPlace);
    place(texts.receivingPlace);
    page.endRow();
    page.beginRow();
    // Three pairs of a label and a value, two columns each, fill the twelve columns again.
    number(texts.transferringNumber);
    number(texts.carrierNumber);
    number(texts.receivingNumber);
    page.endRow();
}

void TransferCard::nipRow(PageContent &page, const TransferCardHeaderTexts &texts)
{
    const auto nip = [&page](int width, const QString &value) {
        page.cell(TableCell().colSpan(2).width(width).shaded(), QStringLiteral("NIP"));
        page.cell(TableCell().colSpan(2).width(width), value);
    };
    page.beginRow();
    // The widths count twice, for label and value: 32 + 34 + 34 = 100.
    nip(16, texts.transferringNip);
    nip(17, texts.carrierNip);
    nip(17, texts.receivingNip);
    page.endRow();
}

void TransferCard::targetTables(PageContent &page, const TransferCardHeaderTexts &texts)
{
    // Two separate tables with the same split of 32 and 68, so their columns line up under each
    // other.
    page.beginTable(1);
    page.beginRow();
    page.cell(TableCell().width(32).shaded(), text("Posiadacz odpadów, któremu należy przekazać odpad"));
    receivingCell(page, texts);
    page.emptyCell(TableCell().border(0).width(0));
    page.endRow();
    page.endTable();
    page.beginTable(1);
    page.beginRow();
    page.cell(TableCell().width(32).shaded(), text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad"));
    // Left empty on filled cards too; the process is not among the header texts.
    page.cell(TableCell().width(68), QString());
    page.endRow();
    page.endTable();
}

void TransferCard::receivingCell(PageContent &page, const TransferCardHeaderTexts &texts)
{
    // The name's paragraph (on the blank form an empty paragraph of the
    // cell), then the place's lines.
    page.beginCell(TableCell().width(68));
    if (texts.blank)
        page.cellParagraph(TableCell(), QString());
    else
        page.paragraph(Paragraph(), texts.receivingName);
    // On the blank form the place line is empty as well, which leaves a second empty paragraph in
    // the cell.
    page.cellParagraph(TableCell(), texts.receivingPlaceLine);
    page.endCell();
}
