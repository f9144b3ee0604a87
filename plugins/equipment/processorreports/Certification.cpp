/*
 * Lays out a blank certificate in three copies, for filling in by hand. The flag given to the
 * constructor is the one piece of state; it chooses the name and, through wording(), every text
 * that differs between the two kinds. entries() calls copy() once per copy on the same
 * PageContent, and copy() adds the head, the parties and the waste table in that order. The three
 * table methods are static and take all varying texts as arguments, so they depend on no
 * certificate object.
 */
#include "Certification.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "TableCell.h"

// The flag is copied into the member, so the caller's bool need not outlive this call.
Certification::Certification(const bool &recycling)
    : m_recycling(recycling)
{
}

QString Certification::name() const
{
    return m_recycling ? QStringLiteral("Zaświadczenie potwierdzające recykling")
                       : QStringLiteral("Zaświadczenie potwierdzające inne niż recykling procesy "
                                        "odzysku");
}

Document::FormGroups Certification::formGroups() const
{
    // With no groups there is nothing to ask the user for, which fits entries(): it ignores the
    // values it is given.
    return {};
}

PageEntries Certification::entries(const Values &)
{
    const Wording texts = wording(m_recycling);
    PageContent page;
    // The addressees of copies A and B are the same for both kinds, so they stand here; that of
    // copy C depends on the kind and comes from wording().
    copy(page, texts, QStringLiteral("A"), QStringLiteral("Przeznaczony dla prowadzącego zakład przetwarzania"));
    page.pageBreak();
    copy(page, texts, QStringLiteral("B"),
         QStringLiteral("Przeznaczony dla Głównego Inspektora Ochrony Środowiska"));
    // Breaks stand between the copies and not after the last: three copies, two breaks, so no
    // empty sheet is asked for at the end.
    page.pageBreak();
    copy(page, texts, QStringLiteral("C"), texts.addresseeC);
    PageEntries pages;
    // The body is taken after the last copy, when all three are in it, and becomes a single entry.
    pages.append(QStringLiteral("Dokument"), page.takeBody());
    return pages;
}

Certification::Wording Certification::wording(const bool &recycling)
{
    if (recycling) {
        // The texts fill Wording by position, in the order its fields are declared: heading,
        // issuer, addressee of copy C, received, processed, process, statement, signature. All are
        // QStrings, so two swapped texts would still compile and print in the wrong cells. The
        // same order holds for the other return below.
        return { QStringLiteral("ZAŚWIADCZENIE POTWIERDZAJĄCE RECYKLING"),
                 QStringLiteral("Dane prowadzącego działalność w zakresie recyklingu"),
                 QStringLiteral("Przeznaczony dla prowadzącego działalność w zakresie recyklingu"),
                 QStringLiteral("Masa odpadów przyjmowanych do recyklingu (w kg)"),
                 QStringLiteral("Masa odpadów poddanych recyklingowi (w kg)"),
                 QStringLiteral("Oznaczenie procesu recyklingu"),
                 QStringLiteral("Zaświadczenie niniejsze stanowi potwierdzenie wykonania "
                                "recyklingu na podstawie przepisów ustawy z dnia 29 lipca 2005 r. "
                                "o zużytym sprzęcie elektrycznym i elektronicznym (Dz. U. Nr 180, "
                                "poz. 1495)."),
                 QStringLiteral("Data, podpis i pieczęć prowadzącego działalność w zakresie "
                                "recyklingu") };
    }
    return { QStringLiteral("ZAŚWIADCZENIE POTWIERDZAJĄCE INNE NIŻ RECYKLING PROCESY ODZYSKU"),
             QStringLiteral("Dane prowadzącego działalność w zakresie innych niż recykling "
                            "procesów odzysku"),
             QStringLiteral("Przeznaczony dla prowadzącego działalność w zakresie innych niż "
                            "recykling procesów odzysku"),
             QStringLiteral("Masa odpadów przyjmowanych do innych niż recykling procesów odzysku "
                            "(w kg)"),
             QStringLiteral("Masa odpadów poddanych innym niż recykling procesom odzysku (w kg)"),
             QStringLiteral("Oznaczenie innego niż recykling procesu odzysku"),
             QStringLiteral("Zaświadczenie niniejsze stanowi potwierdzenie wykonania innym niż "
                            "recykling procesów odzysku na podstawie przepisów ustawy z dnia 29 "
                            "lipca 2005 r. o zużytym sprzęcie elektrycznym i elektronicznym "
                            "(Dz. U. Nr 180, poz. 1495)."),
             QStringLiteral("Data, podpis i pieczęć prowadzącego działalność w zakresie innych "
                            "niż recykling procesów odzysku") };
}

// Each of the three calls opens and closes its own table, so the tables can have different column
// layouts. The plant's label and the preparer's caption are the same for both kinds and are
// therefore written here and not in Wording.
void Certification::copy(PageContent &page, const Wording &texts, const QString &letter,
                         const QString &addressee)
{
    certificateHead(page, texts.heading, letter, addressee);
    certificateParties(page, texts.issuer, QStringLiteral("Dane prowadzącego zakład przetwarzania"));
    certificateWasteTable(page, texts.received, texts.processed, texts.process, texts.statement,
                          QStringLiteral("Imię i nazwisko osoby sporządzającej zaświadczenie, telefon, faks, e-mail"),
                          texts.signature);
}

void Certification::certificateHead(PageContent &page, const QString &heading, const QString &letter,
                                    const QString &addressee)
{
    // The three columns share the full width: 34 for the letter and 33 for each of the two fields
    // make 100. The heading above spans all three, so a new column needs a larger colSpan and new
    // widths.
    const TableCell letterCell = TableCell().width(34);
    const TableCell field = TableCell().align(TableCell::Align::Left).width(33);
    page.beginTable();
    // The heading heads every sheet the certificate runs over.
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell::label().colSpan(3).fontSize(13).boldText().alignText(TableCell::Align::Center), heading);
    page.endRow();
    page.beginRow();
    // The letter and the addressee are two paragraphs of one cell, each with its own style, so the
    // cell is opened and closed by hand and not written with a single cell() call.
    page.beginCell(letterCell);
    page.cellParagraph(TableCell().fontSize(20).alignText(TableCell::Align::Center).boldText(), letter);
    page.cellParagraph(letterCell, addressee);
    page.endCell();
    page.cell(field, QStringLiteral("Data wystawienia"));
    page.cell(field, QStringLiteral("Numer kolejny zaświadczenia"));
    page.endRow();
    page.endTable();
}

void Certification::certificateParties(PageContent &page, const QString &issuer, const QString &plant)
{
    // Each label cell spans the six rows of its block; the room under each
    // field's label is left for handwriting.
    const TableCell label = TableCell::label()
                                    .align(TableCell::Vertical::Bottom, TableCell::Align::Center)
                                    .width(10).rowSpan(6).fontSize(11).boldText().rotated();
    // The first row sets all four column widths: 10 and 40 for the issuer, 10 and 40 for the
    // plant, 100 together. The cells of the later rows carry no width of their own.
    const TableCell firm = TableCell().width(40).spacingBelow(30);
    const QString firmCaption = QStringLiteral("Firma oraz oznaczenie siedziby");
    page.beginTable();
    page.beginRow();
    page.cell(label, issuer);
    page.cell(firm, firmCaption);
    page.cell(label, plant);
    page.cell(firm, firmCaption);
    page.endRow();
    const struct
    {
        int room;
        const char *caption;
    } fields[] = { { 60, "Adres" },
                   { 20, "Telefon / Faks / E-mail" },
                   { 30, "Numer rejestrowy" },
                   { 30, "NIP" },
                   { 30, "REGON" } };
    // Each pass adds one row with the same caption on the issuer's and the plant's side. It writes
    // two cells, not four, because the label cells of the first row reach down into it. Their
    // rowSpan of 6 is the firm row plus these five fields, so adding or dropping a field means
    // changing that number too.
    for (const auto &field : fields) {
        const TableCell cell = TableCell().spacingBelow(field.room);
        page.beginRow();
        page.cell(cell, QString::fromUtf8(field.caption));
        page.cell(cell, QString::fromUtf8(field.caption));
        page.endRow();
    }
    page.endTable();
}

void Certification::certificateWasteTable(PageContent &page, const QString &received, const QString &processed,
                                          const QString &process, const QString &statement,
                                          const QString &preparer, const QString &signature)
{
    const TableCell field30 = TableCell().spacingBelow(30);
    const TableCell field60 = TableCell().spacingBelow(60);
    // The table has two columns; row() fills both, while wideRow() writes one cell that must span
    // both, so its callers pass colSpan(2).
    const auto row = [&page](const TableCell &first, const QString &firstText, const TableCell &second,
                             const QString &secondText) {
        page.beginRow();
        page.cell(first, firstText);
        page.cell(second, secondText);
        page.endRow();
    };
    const auto wideRow = [&page](const TableCell &cell, const QString &text) {
        page.beginRow();
        page.cell(cell, text);
        page.endRow();
    };
    // Two cells of 50 in the first row set the column widths for the whole table.
    const TableCell half = TableCell().width(50).spacingBelow(60);
    page.beginTable();
    row(half, QStringLiteral("Nazwa rodzaju odpadu"), half, QStringLiteral("Kod odpadu"));
    row(field30, received, field30, processed);
    wideRow(TableCell().colSpan(2).spacingBelow(30), process);
    // The statement is finished text with nothing to write under it, so unlike the other cells it
    // gets no spacing below.
    wideRow(TableCell().colSpan(2).fontSize(11), statement);
    row(field60, preparer, field60, signature);
    page.endTable();
}
