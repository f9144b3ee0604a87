/*
 * Provides the building blocks from which the transfer cards are put together: address texts made
 * from database records, and tables written straight to a page. The address helpers return two
 * lines, street above postal code and town. Most table helpers open and close their own table, but
 * the mass table is spread over three calls: transferMassTableHead() opens it, transferMassRow()
 * adds to it and signatureRow() closes it. labelled() writes two cells into a row that the caller
 * has begun.
 */
#include "TransferCardPieces.h"

#include "Document.h"
#include "HouseNumber.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "TableCell.h"
#include "frame/SourceText.h"

namespace {


using Align = TableCell::Align;

} // namespace

QString TransferCardPieces::placeAddressOrCommunalText(const QSqlRecord &user)
{
    // Despite its name the column is read as text: any content replaces the address, and NULL or
    // an empty string falls back to it.
    const QString communal = user.value(QStringLiteral("iscommunal")).toString();
    return communal.isEmpty() ? placeAddressText(user) : communal;
}

QString TransferCardPieces::placeAddressText(const QSqlRecord &user)
{
    // The place of business keeps its house number in B and its flat in A.
    return addressText(user, "placeStreet", "placeLocaleNumberB", "placeLocaleNumberA", "placeCode",
                       "placeCity");
}

QString TransferCardPieces::ownerAddressText(const QSqlRecord &owner)
{
    const auto plain = [&owner](const char *name) { return owner.value(QLatin1String(name)).toString(); };
    // The street column is printed as it stands, without separate number columns. The separators
    // stay even for an empty record, so the result is then a line feed and a blank, not an empty
    // string.
    return plain("street") + QLatin1Char('\n') + plain("postalCode") + QLatin1Char(' ') + plain("city");
}

QString TransferCardPieces::ownerPlaceText(const QSqlRecord &owner)
{
    const auto plain = [&owner](const char *name) { return owner.value(QLatin1String(name)).toString(); };
    return plain("placeStreet") + QLatin1Char('\n') + plain("placeCode") + QLatin1Char(' ') + plain("placeCity");
}

QString TransferCardPieces::baseAddressText(const QSqlRecord &user)
{
    // The base address has its house number in A and its flat in B, the reverse of the place of
    // business. The order of these arguments matters.
    return addressText(user, "baseStreet", "baseLocaleNumberA", "baseLocaleNumberB", "baseCode", "baseCity");
}

QString TransferCardPieces::addressText(const QSqlRecord &user, const char *street, const char *house,
                                        const char *flat, const char *code, const char *city)
{
    const auto plain = [&user](const char *name) { return user.value(QLatin1String(name)).toString(); };
    const QString flatNumber = plain(flat);
    // The join is used only when there is a flat; a house number alone prints without any
    // separator.
    const QString number = flatNumber.isEmpty() ? plain(house) : HouseNumber::join(plain(house), flatNumber);
    return plain(street) + QLatin1Char(' ') + number + QLatin1Char('\n') + plain(code) + QLatin1Char(' ')
            + plain(city);
}

void TransferCardPieces::requestTable(PageContent &page, const QString &request, const QStringList &answers,
                                      const QList<int> &values, const Paragraph &paragraph)
{
    // Each answer needs its value. With lists of different length the page shows a visible mark in
    // place of the table, and the rest of the card still prints.
    if (answers.size() != values.size()) {
        page.paragraph(paragraph, QStringLiteral("!!!"));
        return;
    }
    // A framed cell or one without a frame.
    const auto cell = [](int border, int width) { return TableCell().border(border).width(width); };
    const auto box = [&](int width, const char *answer, int check) {
        page.beginCell(cell(0, width).align(Align::Center));
        // The label is read as Latin-1, which is enough for the two words used below but not for
        // every Polish letter.
        page.paragraph(paragraph, QLatin1String(answer));
        page.checkBox(check);
        page.endCell();
    };
    page.beginTable(1);
    page.beginRow();
    page.beginCell(TableCell().border(1).shaded().width(32));
    page.paragraph(paragraph, request);
    page.endCell();
    // The fallback 0 applies when both lists are empty, a case that passes the check above.
    box(33, "TAK", values.value(0, 0));
    box(34, "NIE", values.value(1, 0));
    // Two empty cells end the row, one without a frame and one framed with width 0; the widths
    // come to 32+33+34+1+0 = 100.
    page.emptyCell(cell(0, 1).align(Align::Center));
    page.emptyCell(cell(1, 0).align(Align::Center));
    page.endRow();
    page.endTable();
}

void TransferCardPieces::wasteCodeKindTable(PageContent &page, const QString &code, const QString &kind)
{
    page.beginTable();
    page.beginRow();
    page.cell(TableCell::label().width(10), QStringLiteral("Kod odpadu"));
    page.cell(TableCell().width(23), code);
    page.cell(TableCell::label().width(10), QStringLiteral("Rodzaj odpadu"));
    page.cell(TableCell().width(58), kind);
    page.endRow();
    page.endTable();
}

void TransferCardPieces::transferMassTableHead(PageContent &page)
{
    const auto head = [&page](int width, const char *caption) {
        page.cell(TableCell::label().width(width).boldText().alignText(TableCell::Align::Center), text(caption));
    };
    // The column heads head every sheet of a long list of consignments.
    page.beginTable();
    // The table stays open at the end of this method. Its four columns, 33+33+17+17 = 100, set the
    // grid for the mass and signature rows.
    page.beginRow(PageContent::HeadRow);
    head(33, "Data/miesiąc");
    head(33, "Masa przekazanych odpadów [Mg]");
    head(17, "Numer rejestracyjny pojazdu, przyczepy lub naczepy");
    head(17, "Numer certyfikatu oraz numery pojemników");
    page.endRow();
}

void TransferCardPieces::transferMassRow(PageContent &page, const QVariant &first, const QVariant &second,
                                         const QVariant &third)
{
    const TableCell centred = TableCell().alignText(Align::Center);
    page.beginRow();
    page.valueCell(centred, first);
    page.valueCell(centred, second);
    page.valueCell(centred, third);
    // The fourth column, for certificate and container numbers, gets no value, but its cell keeps
    // the row complete.
    page.emptyCell(TableCell());
    page.endRow();
}

void TransferCardPieces::labelled(PageContent &page, const char *label, int labelWidth, int valueWidth,
                                  const QString &value)
{
    // Also read as Latin-1, so labels here must keep to that character set, as "NIP" and "REGON"
    // do.
    page.cell(TableCell().width(labelWidth).shaded(), QLatin1String(label));
    page.cell(TableCell().width(valueWidth), value);
}

void TransferCardPieces::signatureRow(PageContent &page, const QStringList &confirmations, const int (&rooms)[3],
                                      const QString &caption, SignatureParagraph paragraph)
{
    // Three boxes over the four columns of the mass table: the third spans the last two and takes
    // its width from them.
    const TableCell cells[3] = {TableCell().width(32).align(Align::Left), TableCell().width(34).align(Align::Left),
                                TableCell().align(Align::Left).colSpan(2)};
    page.beginRow();
    for (int i = 0; i < 3; ++i) {
        page.beginCell(cells[i]);
        // A list with fewer than three texts gives an empty confirmation instead of failing.
        page.cellParagraph(paragraph(0), confirmations.value(i));
        // The room above the caption is the space for signing. Callers give the middle box less,
        // 70 against 83 or 83 against 93, where the confirmation text is longer.
        page.cellParagraph(paragraph(rooms[i]), caption);
        page.endCell();
    }
    page.endRow();
    // Ends the table begun by transferMassTableHead(), so no further mass row may follow this
    // call.
    page.endTable();
}
