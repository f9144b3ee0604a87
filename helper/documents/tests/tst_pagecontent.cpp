/*
 * Paints the same page from two sources, report markup and the typed calls of PageContent, and
 * requires equal pixels. A Page in the list holds both writers; the main test wraps the two bodies
 * in the report envelope, lays them out on a wide and on a narrow sheet and compares sheet by
 * sheet. Two further tests cover offering the beginning of a page while it is still being written,
 * and a register of 1500 rows whose typed body must take fewer bytes than its markup. Calls that
 * begin a table, row or cell are paired with their end calls, innermost first.
 */
#include "CellRow.h"
#include "FormBlocks.h"
#include "Markup.h"
#include "MarkupWriting.h"
#include "PageContent.h"
#include "PageStart.h"
#include "Paragraph.h"
#include "ReportEnvelope.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include "KestrionReport.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

using Align = TableCell::Align;
using Vertical = TableCell::Vertical;

// Markup of the pieces the documents now write typed alone, as the markup
// from outside (a template) holds them: a head row, a group's band, a check
// box, a cell of no paragraph, a row declared as cells, and the forms'
// address and activity blocks.
QString headRow(const QString &cells)
{
    // The counterpart of a row begun with PageContent::HeadRow. The cells are finished markup and
    // go in unescaped.
    return QStringLiteral("<tr header='1'>") + cells + QStringLiteral("</tr>");
}

QString bandRow(const QString &cells)
{
    // The counterpart of PageContent::BandRow: the attribute asks for the row to stay on the sheet
    // of the row after it.
    return QStringLiteral("<tr keep-with-next='1'>") + cells + QStringLiteral("</tr>");
}

QString checkBox(int checked)
{
    return QStringLiteral("<check checked=\"%1\"/>").arg(checked);
}

QString checkBox(int checked, int size)
{
    // The size comes first in the tag but second in the parameters, the same order as in
    // PageContent::checkBox(checked, size).
    return QStringLiteral("<check size=\"%1\" checked=\"%2\"/>").arg(size).arg(checked);
}

QString emptyCell(const TableCell &look)
{
    // Holding an empty string gives a cell without any paragraph inside, which is what
    // PageContent::emptyCell has to match.
    return MarkupWriting::holding(look, QString());
}

QString cellsMarkup(const CellRow::Cells &cells)
{
    // Joins the cells without a row around them, so that the caller can put them into a head row
    // or a plain one.
    QString markup;
    for (const auto &[look, value] : cells)
        markup += MarkupWriting::value(look, value);
    return markup;
}

// The counterpart of FormBlocks::address. The block has five columns: the title spans them all,
// the second row has five fields of width 20, and in the third the street spans two beside three
// single cells. The title is escaped here because MarkupWriting::text takes markup, while the
// captioned cells are given their values as they are.
QString addressMarkup(const QString &title, const QVariant &voivodeship, const QVariant &commune,
                      const QVariant &locality, const QVariant &phone, const QVariant &fax, const QVariant &street,
                      const QVariant &house, const QVariant &flat, const QVariant &postcode)
{
    const auto field = [](const char *caption, const QVariant &value) {
        return MarkupWriting::captioned(TableCell().width(20), QString::fromUtf8(caption), value);
    };
    // Differs from field in setting no width: the row of fields above has already given the
    // columns theirs.
    const auto part = [](const char *caption, const QVariant &value) {
        return MarkupWriting::captioned(TableCell(), QString::fromUtf8(caption), value);
    };
    return TableMarkup::tableOpen()
            + TableMarkup::row(MarkupWriting::text(TableCell().align(Align::Center).colSpan(5).boldText(), Markup::escape(title)))
            + TableMarkup::row(field("Województwo", voivodeship) + field("Gmina", commune)
                               + field("Miejscowość", locality) + field("Telefon służbowy", phone)
                               + field("Faks służbowy", fax))
            + TableMarkup::row(MarkupWriting::captioned(TableCell().colSpan(2), QStringLiteral("Ulica"), street)
                               + part("Nr domu", house) + part("Nr lokalu", flat) + part("Kod pocztowy", postcode))
            + TableMarkup::tableClose();
}

// The counterpart of FormBlocks::activities and shadedActivities in one function. It writes one
// row, an optional title cell and then a centred cell for each label with its check box beneath.
// Labels and values are matched by position, so lists of different lengths give a paragraph of
// exclamation marks in place of the table.
QString activitiesMarkup(const QString &title, const QStringList &labels, const QList<int> &values,
                         bool withoutTitle, bool shaded)
{
    if (labels.size() != values.size())
        return QStringLiteral("<p>!!!</p>");
    QString markup = TableMarkup::tableOpen({{"padding", "10"}, {"border", "1"}, {"width", "100%"}})
            + QStringLiteral("<tr>");
    // The title takes a cell of its own: four labels make five cells with it and four without.
    const int cells = withoutTitle ? int(labels.size()) : int(labels.size()) + 1;
    for (int i = 0; i < cells; ++i) {
        const bool titleCell = i == 0 && !withoutTitle;
        // Asks the same function as the typed side is built around, so a change of the widths
        // needs no second edit here. The shaded form ignores the result and uses 20 for the title
        // and 16 for an item.
        const int width = FormBlocks::activityWidth(cells, withoutTitle, titleCell);
        if (titleCell) {
            // Bold text changes places between the two forms: shaded, the title is bold and the
            // items are not; unshaded, the items are bold and the title is not.
            markup += shaded ? MarkupWriting::text(TableCell().width(20).shaded().boldText(), Markup::escape(title))
                             : MarkupWriting::text(TableCell().width(width), Markup::escape(title));
            continue;
        }
        // With a title in cell 0 the labels start at cell 1, so cell 1 takes label 0.
        const int item = withoutTitle ? i : i - 1;
        // The calls below change this cell in place, so what they return need not be kept.
        TableCell cell = TableCell().align(Align::Center);
        if (shaded)
            cell.width(16);
        else
            cell.width(width).boldText();
        // The label and the check box share one cell. The paragraph is given the same look as the
        // cell, as cellParagraph is on the typed side.
        markup += MarkupWriting::holding(cell, MarkupWriting::paragraph(cell, Markup::escape(labels.at(item))) + checkBox(values.at(item)));
    }
    return markup + QStringLiteral("</tr></table>");
}

// A page written both ways: as markup, and typed by PageContent with the
// same looks and texts.
struct Page
{
    // Goes into the names of the test rows, so it has to outlive the call that builds the page;
    // the pages below pass string literals.
    const char *name;
    std::function<QString()> markup;
    // Writes the body alone into the given page; the envelope is added by the test, as it is for
    // the markup.
    std::function<void(PageContent &page)> typed;
};

// A table of one row of the cell, its text given as it prints and escaped for the markup.
Page oneCell(const char *name, const TableCell &look, const QString &text)
{
    // The look and the text are captured by value, because the two functions are kept in the list
    // of pages and run long after this call has returned.
    return {name,
            [look, text] {
                // The second cell, "obok", puts the tried look into a row of two columns, so that
                // its effect on a neighbour is compared too.
                return TableMarkup::tableOpen() + TableMarkup::row(MarkupWriting::text(look, Markup::escape(text)) + MarkupWriting::text(TableCell(), QStringLiteral("obok")))
                        + TableMarkup::tableClose();
            },
            [look, text](PageContent &page) {
                page.beginTable();
                page.beginRow();
                // The text goes in as it prints. Escaping it here as well would print the entities
                // themselves.
                page.cell(look, text);
                page.cell(TableCell(), QStringLiteral("obok"));
                page.endRow();
                page.endTable();
            }};
}

// Long enough to wrap in a narrow column, which brings line breaking and row heights into the
// comparison.
const QString Long = QStringLiteral("Odpady o kodzie 17 09 04 przekazane do odzysku R5 w ilości, która zawija się w wierszu");

// A table of two head rows and rows enough to run over a narrow sheet,
// declared as cells (CellRow): texts to escape, numbers, a date and a null.
Page cellRows(const char *name)
{
    // The head covers four columns: "Lp." and "Data" run down both rows and "Masa" spans the two
    // between them. The second row therefore declares two cells only, the ones under "Masa".
    const CellRow::Cells first{{TableCell().rowSpan(2).width(10), QStringLiteral("Lp.")},
                               {TableCell().colSpan(2), QStringLiteral("Masa <Mg> & sucha")},
                               {TableCell().rowSpan(2), QStringLiteral("Data")}};
    const CellRow::Cells second{{TableCell().width(30), QStringLiteral("ogółem")},
                                {TableCell().width(30), QStringLiteral("sucha")}};
    QList<CellRow::Cells> rows;
    // The row number also serves as the day of January 2024, so the count must not go over 31. In
    // rows 3, 6 and so on up to 24 the third cell is a null value, to be printed alike both ways.
    for (int row = 1; row <= 24; ++row)
        rows.append({{TableCell().alignText(Align::Center), row},
                     {TableCell().alignText(Align::Right), 1.5 * row},
                     {TableCell(), row % 3 ? QVariant(Long) : QVariant()},
                     {TableCell(), QDate(2024, 1, row)}});
    return {name,
            [=] {
                // headRows marks rows that are already written as markup; the typed side names the
                // kind of row when it writes them.
                QString markup = TableMarkup::tableOpen()
                        + TableMarkup::headRows(TableMarkup::row(cellsMarkup(first))
                                                + TableMarkup::row(cellsMarkup(second)));
                for (const CellRow::Cells &cells : rows)
                    markup += TableMarkup::row(cellsMarkup(cells));
                return markup + TableMarkup::tableClose();
            },
            [=](PageContent &page) {
                page.beginTable();
                // Both head rows go in one call and share the kind HeadRow. The body rows are
                // written one at a time without naming a kind.
                CellRow::writeRows(page, {first, second}, PageContent::HeadRow);
                for (const CellRow::Cells &cells : rows)
                    CellRow::write(page, cells);
                page.endTable();
            }};
}

// A row of activities written both ways: as the markup block and by FormBlocks.
Page activityRows(const char *name, const QString &title, const QStringList &labels, const QList<int> &values,
                  bool withoutTitle, bool shaded)
{
    return {name,
            [=] {
                return activitiesMarkup(title, labels, values, withoutTitle, shaded);
            },
            [=](PageContent &page) {
                // The typed side has a function for each form, where the markup helper above takes
                // a flag. The mismatched lists pass through here as well, so FormBlocks must print
                // the same exclamation marks for them.
                if (shaded)
                    FormBlocks::shadedActivities(page, title, labels, values, withoutTitle);
                else
                    FormBlocks::activities(page, title, labels, values, withoutTitle);
            }};
}

// The list is built on the first call and kept to the end of the program. The data slot can
// therefore pass on a bare index, and the test slot finds the same page under it.
const QList<Page> &pages()
{
    static const QList<Page> all{
            oneCell("plain", TableCell(), QStringLiteral("Tekst")),
            oneCell("width and bold centred text", TableCell().width(30).boldText().alignText(Align::Center), Long),
            oneCell("shaded label", TableCell::label().width(20).boldText(), QStringLiteral("Kod odpadu")),
            oneCell("light shade, italic, right", TableCell().lightShaded().italicText().alignText(Align::Right), Long),
            oneCell("height, padding, no frame", TableCell().height(80).padding(12).border(0), QStringLiteral("Wysoka")),
            oneCell("bottom", TableCell().height(60).align(Vertical::Bottom), QStringLiteral("Dół")),
            oneCell("top centre", TableCell().height(60).align(Vertical::Top, Align::Center), QStringLiteral("Góra")),
            oneCell("right bottom", TableCell().height(60).align(Align::Right, Vertical::Bottom), QStringLiteral("Prawo")),
            oneCell("cell aligned right", TableCell().align(Align::Right), QStringLiteral("1 234,50")),
            oneCell("spacing and type size", TableCell().spacingAbove(6).spacingBelow(9).spacingLeft(4).spacingRight(3).fontSize(11), Long),
            oneCell("rotated", TableCell().rotated().height(120), QStringLiteral("Z boku")),
            oneCell("regular text", TableCell().regularText(), QStringLiteral("Zwykły")),
            oneCell("empty text", TableCell().width(40), QString()),
            oneCell("characters of markup", TableCell(), QStringLiteral("<b> & &amp; \"a\" 'b' ]]> \x01 tab\tend")),
            {"spans and a captioned value",
             [] {
                 // The first head row leaves two columns open for the second, since "Lp." runs
                 // down. The body row then tries a number, a captioned date and a null value.
                 return TableMarkup::tableOpen()
                         + headRow(MarkupWriting::text(TableCell().rowSpan(2).width(20), QStringLiteral("Lp."))
                                                + MarkupWriting::text(TableCell().colSpan(2), QStringLiteral("Masa")))
                         + headRow(MarkupWriting::text(TableCell().width(40), QStringLiteral("przyjęta"))
                                                + MarkupWriting::text(TableCell().width(40), QStringLiteral("przekazana")))
                         + TableMarkup::row(MarkupWriting::value(TableCell(), 7)
                                            + MarkupWriting::captioned(TableCell(), QStringLiteral("Dnia"), QDate(2024, 3, 5))
                                            + MarkupWriting::value(TableCell(), QVariant()))
                         + TableMarkup::tableClose();
             },
             [](PageContent &page) {
                 page.beginTable();
                 page.beginRow(PageContent::HeadRow);
                 page.cell(TableCell().rowSpan(2).width(20), QStringLiteral("Lp."));
                 page.cell(TableCell().colSpan(2), QStringLiteral("Masa"));
                 page.endRow();
                 page.beginRow(PageContent::HeadRow);
                 page.cell(TableCell().width(40), QStringLiteral("przyjęta"));
                 page.cell(TableCell().width(40), QStringLiteral("przekazana"));
                 page.endRow();
                 page.beginRow();
                 page.valueCell(TableCell(), 7);
                 page.captionedCell(TableCell(), QStringLiteral("Dnia"), QDate(2024, 3, 5));
                 // A null value still takes its cell; without it the row would be one column
                 // short.
                 page.valueCell(TableCell(), QVariant());
                 page.endRow();
                 page.endTable();
             }},
            {"paragraphs, headings, a cell of paragraphs and a break",
             [] {
                 // The three levels of heading, the paragraph styles, a cell of several paragraphs
                 // and a page break are tried on one page. The text after the break starts a new
                 // sheet, so the page has at least two.
                 return MarkupWriting::text(Paragraph().heading(1).align(Align::Center), QStringLiteral("Karta"))
                         + MarkupWriting::text(Paragraph().heading(2), QStringLiteral("Dział 1"))
                         + MarkupWriting::text(Paragraph().heading(3).italic(), QStringLiteral("Część"))
                         + MarkupWriting::text(Paragraph().bold().align(Align::Right).fontSize(10).spacingAbove(5).spacingBelow(8), Long)
                         + MarkupWriting::text(Paragraph(), QStringLiteral("02-01-2024"))
                         + TableMarkup::tableOpen()
                         + TableMarkup::row(MarkupWriting::text(TableCell().boldText(), QStringLiteral("Dane"))
                                            + MarkupWriting::holding(TableCell(), MarkupWriting::text(Paragraph(), QStringLiteral("Pierwszy"))
                                                                  + MarkupWriting::text(Paragraph(), QStringLiteral("Drugi"))
                                                                  + MarkupWriting::paragraph(TableCell().alignText(Align::Right), QStringLiteral("Trzeci"))))
                         + TableMarkup::tableClose() + MarkupWriting::pageBreak()
                         + MarkupWriting::text(Paragraph(), QStringLiteral("Po przerwie"));
             },
             [](PageContent &page) {
                 page.paragraph(Paragraph().heading(1).align(Align::Center), QStringLiteral("Karta"));
                 page.paragraph(Paragraph().heading(2), QStringLiteral("Dział 1"));
                 page.paragraph(Paragraph().heading(3).italic(), QStringLiteral("Część"));
                 page.paragraph(Paragraph().bold().align(Align::Right).fontSize(10).spacingAbove(5).spacingBelow(8), Long);
                 // The typed side gets a date where the markup side has the finished text
                 // "02-01-2024", which fixes the printed form as day, month, year.
                 page.paragraphValue(Paragraph(), QDate(2024, 1, 2));
                 page.beginTable();
                 page.beginRow();
                 page.cell(TableCell().boldText(), QStringLiteral("Dane"));
                 // An open cell takes any number of paragraphs until endCell. Paragraphs written
                 // with no cell open, like those before the table, go into the page itself.
                 page.beginCell(TableCell());
                 page.paragraph(Paragraph(), QStringLiteral("Pierwszy"));
                 page.paragraph(Paragraph(), QStringLiteral("Drugi"));
                 // Pairs with MarkupWriting::paragraph: the paragraph takes its alignment from a
                 // cell's look, here a different one from the look of the cell that holds it.
                 page.cellParagraph(TableCell().alignText(Align::Right), QStringLiteral("Trzeci"));
                 page.endCell();
                 page.endRow();
                 page.endTable();
                 page.pageBreak();
                 page.paragraph(Paragraph(), QStringLiteral("Po przerwie"));
             }},
            {"a long table: its head repeated, bands kept with their rows",
             [] {
                 // 300 rows run over several sheets, so the repeated head and the places where
                 // sheets break are compared as well.
                 QString markup = TableMarkup::tableOpen()
                         + headRow(MarkupWriting::text(TableCell::columnHeadLook(30), QStringLiteral("Kod")) + MarkupWriting::text(TableCell::columnHeadLook(70), QStringLiteral("Nazwa")));
                 for (int row = 0; row < 300; ++row) {
                     // A band comes before rows 0, 40 and so on up to 280, which makes eight
                     // groups, "Grupa 0" to "Grupa 7".
                     if (row % 40 == 0)
                         markup += bandRow(MarkupWriting::text(TableCell().colSpan(2).lightShaded().boldText(), QStringLiteral("Grupa %1").arg(row / 40)));
                     markup += TableMarkup::row(MarkupWriting::value(TableCell(), row) + MarkupWriting::value(TableCell(), row % 7 == 0 ? Long : QStringLiteral("krótki")));
                 }
                 return markup + TableMarkup::tableClose();
             },
             [](PageContent &page) {
                 page.beginTable();
                 page.beginRow(PageContent::HeadRow);
                 // Spells out the look that the markup side takes from
                 // TableCell::columnHeadLook(30), so the page also holds that shorthand to its
                 // meaning: a label of that width, bold and centred.
                 page.cell(TableCell::label().width(30).boldText().alignText(Align::Center), QStringLiteral("Kod"));
                 page.cell(TableCell::label().width(70).boldText().alignText(Align::Center), QStringLiteral("Nazwa"));
                 page.endRow();
                 for (int row = 0; row < 300; ++row) {
                     if (row % 40 == 0) {
                         page.beginRow(PageContent::BandRow);
                         page.cell(TableCell().colSpan(2).lightShaded().boldText(), QStringLiteral("Grupa %1").arg(row / 40));
                         page.endRow();
                     }
                     page.beginRow();
                     page.valueCell(TableCell(), row);
                     // A long text in each seventh row makes the row heights uneven, so the sheets
                     // do not all break after the same number of rows.
                     page.valueCell(TableCell(), row % 7 == 0 ? Long : QStringLiteral("krótki"));
                     page.endRow();
                 }
                 page.endTable();
             }},
            {"tables of their own frame, empty cells, check boxes and lines",
             [] {
                 // Two tables with frames of their own follow each other, the first without a
                 // border and the second with a border and padding.
                 return TableMarkup::tableOpen({{"border", "0"}})
                         + TableMarkup::row(emptyCell(TableCell().width(20)) + MarkupWriting::text(TableCell().width(30), QStringLiteral("....."))
                                            + MarkupWriting::holding(TableCell(), checkBox(1, 20)) + emptyCell(TableCell().width(20)))
                         + TableMarkup::tableClose()
                         + TableMarkup::tableOpen({{"padding", "10"}, {"border", "1"}, {"width", "100%"}})
                         + TableMarkup::row(MarkupWriting::text(TableCell().width(50), QStringLiteral("Rodzaj"))
                                            + MarkupWriting::holding(TableCell().align(Align::Center).width(25).boldText(),
                                                    MarkupWriting::paragraph(TableCell().align(Align::Center).width(25).boldText(), QStringLiteral("W"))
                                                    + checkBox(0))
                                            + MarkupWriting::holding(TableCell().align(Align::Center).width(25), checkBox(1)))
                         + TableMarkup::tableClose()
                         + MarkupWriting::text(Paragraph(), QStringLiteral("Pierwsza\nDruga\n\nCzwarta"));
             },
             [](PageContent &page) {
                 // The argument is the border, 0 for none. In the second table below, the padding
                 // of 10 follows the border of 1.
                 page.beginTable(0);
                 page.beginRow();
                 page.emptyCell(TableCell().width(20));
                 page.cell(TableCell().width(30), QStringLiteral("....."));
                 page.beginCell(TableCell());
                 // A check box is written straight into the open cell, with no paragraph around
                 // it.
                 page.checkBox(1, 20);
                 page.endCell();
                 page.emptyCell(TableCell().width(20));
                 page.endRow();
                 page.endTable();
                 // The markup table also states a width of 100%; the typed call names none and
                 // must print the same.
                 page.beginTable(1, 10);
                 page.beginRow();
                 page.cell(TableCell().width(50), QStringLiteral("Rodzaj"));
                 // One look serves both the cell and the paragraph in it, as the markup side
                 // repeats it for holding and for paragraph.
                 const TableCell box = TableCell().align(Align::Center).width(25).boldText();
                 page.beginCell(box);
                 page.cellParagraph(box, QStringLiteral("W"));
                 page.checkBox(0);
                 page.endCell();
                 page.beginCell(TableCell().align(Align::Center).width(25));
                 page.checkBox(1);
                 page.endCell();
                 page.endRow();
                 page.endTable();
                 // The text has four lines, the third of them empty; the line breaks are passed as
                 // they are both ways.
                 page.paragraph(Paragraph(), QStringLiteral("Pierwsza\nDruga\n\nCzwarta"));
             }},
            {"plain rows of texts and values",
             [] {
                 // plainRow takes the values themselves, so texts with "<" and "&" go in unescaped
                 // on both sides. Both rows have five values, some of them null or empty, to keep
                 // the columns in step.
                 return TableMarkup::tableOpen()
                         + TableMarkup::plainRow({QStringLiteral("Gruz <b> & c"), QStringLiteral("A\nB"), 12, QVariant(),
                                                  QDate(2024, 3, 5)})
                         + TableMarkup::plainRow({QString(), 1.5, QStringLiteral("Starosta"), QString(), QString()})
                         + TableMarkup::tableClose();
             },
             [](PageContent &page) {
                 page.beginTable();
                 page.plainRow({QStringLiteral("Gruz <b> & c"), QStringLiteral("A\nB"), 12, QVariant(), QDate(2024, 3, 5)});
                 page.plainRow({QString(), 1.5, QStringLiteral("Starosta"), QString(), QString()});
                 page.endTable();
             }},
            {"rows of one cell and form titles",
             [] {
                 // The title row is written out by hand as markup, which fixes what formTitleRow
                 // means: one cell over the given number of columns, its text bold and centred.
                 return TableMarkup::tableOpen()
                         + TableMarkup::row(QStringLiteral("<td colspan='3'><p bold='1' align='center'>Decyzje</p></td>"))
                         + TableMarkup::row(MarkupWriting::text(TableCell().colSpan(3).alignText(Align::Right), Long))
                         + TableMarkup::row(MarkupWriting::text(TableCell(), QStringLiteral("A")) + MarkupWriting::text(TableCell(), QStringLiteral("B"))
                                            + MarkupWriting::text(TableCell(), QStringLiteral("C")))
                         + TableMarkup::tableClose();
             },
             [](PageContent &page) {
                 page.beginTable();
                 page.formTitleRow(3, QStringLiteral("Decyzje"));
                 // cellRow stands for a row begun, one cell and the row ended, and is matched here
                 // with a row of a single text cell.
                 page.cellRow(TableCell().colSpan(3).alignText(Align::Right), Long);
                 // Three texts as a plain row must print like three cells of the default look,
                 // which is how the markup side writes them.
                 page.plainRow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
                 page.endTable();
             }},
            {"a form title heading a long table",
             [] {
                 QString markup = TableMarkup::tableOpen()
                         + headRow(QStringLiteral("<td colspan='2'><p bold='1' align='center'>Przetwarzanie</p></td>"));
                 for (int row = 0; row < 200; ++row)
                     markup += TableMarkup::plainRow({row, row % 5 == 0 ? Long : QStringLiteral("krótki")});
                 return markup + TableMarkup::tableClose();
             },
             [](PageContent &page) {
                 page.beginTable();
                 // The kind of row is the optional last argument. As a HeadRow the title is
                 // repeated over the 200 rows that follow.
                 page.formTitleRow(2, QStringLiteral("Przetwarzanie"), PageContent::HeadRow);
                 for (int row = 0; row < 200; ++row)
                     page.plainRow({row, row % 5 == 0 ? Long : QStringLiteral("krótki")});
                 page.endTable();
             }},
            activityRows("activities: a title and four items", QStringLiteral("Działalność w zakresie:"),
                         {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"), QStringLiteral("Un")},
                         {1, 0, 1, 0}, false, false),
            activityRows("activities: a title and two items", Long, {QStringLiteral("Tak"), QStringLiteral("Nie")},
                         {0, 1}, false, false),
            activityRows("activities without a title", QStringLiteral("Bez"), {QStringLiteral("A"), QStringLiteral("B <&>")},
                         {1, 1}, true, false),
            activityRows("shaded activities", QStringLiteral("Rodzaj"),
                         {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od")}, {0, 1, 0}, false, true),
            activityRows("activities of unequal counts", QStringLiteral("Rodzaj"), {QStringLiteral("W")}, {1, 0},
                         false, false),
            {"an address block",
             [] {
                 return addressMarkup(QStringLiteral("Adres <posiadacza>"), QStringLiteral("świętokrzyskie"),
                                      QStringLiteral("Kielce"), Long, QStringLiteral("41 000 00 00"), QVariant(),
                                      QStringLiteral("Leśna & Polna"), 12, QStringLiteral("3a"), QStringLiteral("25-100"));
             },
             [](PageContent &page) {
                 // The title and the street hold characters of markup and the fax is null, so
                 // escaping and empty fields are tried inside the block.
                 FormBlocks::address(page, QStringLiteral("Adres <posiadacza>"), QStringLiteral("świętokrzyskie"),
                                     QStringLiteral("Kielce"), Long, QStringLiteral("41 000 00 00"), QVariant(),
                                     QStringLiteral("Leśna & Polna"), 12, QStringLiteral("3a"), QStringLiteral("25-100"));
             }},
            {"a cell holding a borderless table of check boxes",
             [] {
                 // Shared by the two cells of the inner table, which split its width in halves.
                 const TableCell box = TableCell().align(Align::Center).width(50);
                 return TableMarkup::tableOpen()
                         + TableMarkup::row(MarkupWriting::text(TableCell(), QStringLiteral("Postać"))
                                            + MarkupWriting::holding(TableCell().colSpan(2),
                                                    TableMarkup::tableOpen({{"border", "0"}, {"padding", "0"}})
                                                    + TableMarkup::row(MarkupWriting::holding(box, MarkupWriting::paragraph(box, QStringLiteral("płynna"))
                                                                                   + checkBox(1))
                                                                       + MarkupWriting::holding(box, MarkupWriting::paragraph(box, QStringLiteral("ziemista"))
                                                                                     + checkBox(0)))
                                                    + TableMarkup::tableClose()))
                         + TableMarkup::row(MarkupWriting::text(TableCell(), QStringLiteral("Duże"))
                                            + MarkupWriting::holding(TableCell(), checkBox(1, 60))
                                            + MarkupWriting::text(TableCell(), QStringLiteral("obok")))
                         + TableMarkup::tableClose();
             },
             [](PageContent &page) {
                 const TableCell box = TableCell().align(Align::Center).width(50);
                 page.beginTable();
                 page.beginRow();
                 page.cell(TableCell(), QStringLiteral("Postać"));
                 page.beginCell(TableCell().colSpan(2));
                 // A table may be begun while a cell is open, and this one is without border and
                 // padding. It has to be ended before the cell around it, or the later calls would
                 // go into the wrong table.
                 page.beginTable(0, 0);
                 page.beginRow();
                 page.beginCell(box);
                 page.cellParagraph(box, QStringLiteral("płynna"));
                 page.checkBox(1);
                 page.endCell();
                 page.beginCell(box);
                 page.cellParagraph(box, QStringLiteral("ziemista"));
                 page.checkBox(0);
                 page.endCell();
                 page.endRow();
                 page.endTable();
                 page.endCell();
                 page.endRow();
                 page.beginRow();
                 page.cell(TableCell(), QStringLiteral("Duże"));
                 page.beginCell(TableCell());
                 // The large check box makes its row higher than the text beside it needs.
                 page.checkBox(1, 60);
                 page.endCell();
                 page.cell(TableCell(), QStringLiteral("obok"));
                 page.endRow();
                 page.endTable();
             }},
            cellRows("rows declared as cells, under head rows"),
            {"an address block of tight cells",
             [] {
                 QString markup = addressMarkup(QStringLiteral("Adres"), QStringLiteral("łódzkie"), QVariant(), Long,
                                                QVariant(), QVariant(), QStringLiteral("Polna <1>"), 2, QVariant(),
                                                QStringLiteral("00-001"));
                 // The block begins with exactly the text of tableOpen(), so replacing that many
                 // characters from the start swaps the opening tag for one with a padding of 3.
                 // The rest of the block is unchanged.
                 return markup.replace(0, TableMarkup::tableOpen().size(), TableMarkup::tableOpen({{"padding", "3"}}));
             },
             [](PageContent &page) {
                 // The last argument is the padding of the cells, which the address block above
                 // leaves at its default.
                 FormBlocks::address(page, QStringLiteral("Adres"), QStringLiteral("łódzkie"), QVariant(), Long,
                                     QVariant(), QVariant(), QStringLiteral("Polna <1>"), 2, QVariant(),
                                     QStringLiteral("00-001"), 3);
             }},
    };
    return all;
}

// The sheets of the report laid out on the size, painted.
QList<QImage> sheets(Kestrion::Report &report, const QSize &size)
{
    QList<QImage> painted;
    // Laying out comes before painting: it breaks the content into sheets of this size, and its
    // result is the range of valid indices.
    const int count = report.layout(size);
    for (int index = 0; index < count; ++index) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels. Unfilled, the bare parts of two equal sheets could
        // differ.
        image.fill(Qt::white);
        QPainter painter(&image);
        report.paintSheet(&painter, index);
        // Painting is finished before the image is copied into the list, so the stored copy is a
        // complete sheet.
        painter.end();
        painted.append(image);
    }
    return painted;
}

} // namespace

// A page written as typed content (PageContent) prints as the same page
// written as markup by the markup builders (TableCell, TableMarkup,
// Paragraph) in the report's envelope: the looks of the builders mean the
// same both ways.
class tst_PageContent : public QObject
{
    Q_OBJECT

private slots:
    void printsAsItsMarkup_data()
    {
        // An index is passed on and not the page, whose functions would need a metatype to stand
        // in a column.
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("sheet");
        for (int index = 0; index < pages().size(); ++index) {
            // Each page is tried on two sizes. The narrow sheet wraps more text and breaks tables
            // sooner, so a difference that fits unnoticed on the large one can still show.
            QTest::addRow("%s, A4", pages().at(index).name) << index << QSize(718, 1047);
            QTest::addRow("%s, narrow", pages().at(index).name) << index << QSize(300, 400);
        }
    }

    void printsAsItsMarkup()
    {
        QFETCH(int, index);
        QFETCH(QSize, sheet);
        const Page &page = pages().at(index);
        Kestrion::Report markup;
        // Both bodies get the same envelope, one as text and the other as typed content, so a
        // difference in the images comes from the body.
        markup.setContent(ReportEnvelope::wrap(page.markup()));
        // Checked before painting, because two contents broken in the same way could print alike
        // and pass.
        QVERIFY(markup.isComplete());
        PageContent content;
        page.typed(content);
        Kestrion::Report typed;
        // The body is taken only after the page has been written in full.
        typed.setContent(ReportEnvelope::wrap(content.takeBody()));
        QVERIFY(typed.isComplete());
        const QList<QImage> expected = sheets(markup, sheet);
        const QList<QImage> printed = sheets(typed, sheet);
        // Equal counts are needed before the loop, which reads both lists by the same index. The
        // next check keeps two empty lists from passing with nothing compared.
        QCOMPARE(printed.size(), expected.size());
        QVERIFY(!printed.isEmpty());
        for (int at = 0; at < printed.size(); ++at)
            QVERIFY2(printed.at(at) == expected.at(at), qPrintable(QStringLiteral("sheet %1 differs").arg(at + 1)));
    }

    void offersItsStartHere_data()
    {
        // waited says whether a PageStart exists while the page is written, takeAt at which offer
        // the callback accepts, and offers how many calls of the callback are expected.
        QTest::addColumn<bool>("waited");
        QTest::addColumn<int>("takeAt");
        QTest::addColumn<int>("offers");
        QTest::newRow("waited for, taken at once") << true << 1 << 1;
        // An offer taken ends the offers: the second is not made.
        QTest::newRow("waited for, taken at the second") << true << 2 << 2;
        // With nobody waiting, offerStartHere must do no more than let the writing go on, so the
        // count stays at 0.
        QTest::newRow("not waited for") << false << 1 << 0;
    }

    // A start offered here, after the break that ends the first sheet, is
    // the body so far with the table begun after the break ended: its first
    // sheet is the whole page's, and the rows written later are not in it.
    void offersItsStartHere()
    {
        QFETCH(bool, waited);
        QFETCH(int, takeAt);
        QFETCH(int, offers);
        const QSize sheet(300, 400);
        int offered = 0;
        // Overwritten at each offer, so afterwards it holds the sheets of the last one made, which
        // is the one taken.
        QList<QImage> started;
        // Table 1 and the break fill the first sheet for good. Table 2 begins on the second and is
        // still open when the start is offered.
        const auto write = [](PageContent &page) {
            page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 1"));
            page.beginTable();
            for (int row = 1; row <= 2; ++row)
                page.cellRow(TableCell(), Long);
            page.endTable();
            page.pageBreak();
            page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 2"));
            page.beginTable();
            page.cellRow(TableCell(), QStringLiteral("Rodzaj"), PageContent::HeadRow);
            for (int offer = 0; offer < 3; ++offer) {
                // Offered before the row is written: the first offer holds table 2's head alone,
                // the second one row besides, while the finished page has three rows. The call is
                // made three times whatever the callback answers.
                page.offerStartHere();
                page.cellRow(TableCell(), Long);
            }
            page.endTable();
        };
        PageContent content;
        {
            // Nothing hands this object to the page: that it exists while write runs is what makes
            // offerStartHere reach the callback. The inner block ends the waiting before the
            // results are checked.
            std::unique_ptr<PageStart> start;
            if (waited) {
                start = std::make_unique<PageStart>([&](const Kestrion::ReportContent &offer, bool) {
                    Kestrion::Report report;
                    // The offer goes to the report as it comes, whereas a body from takeBody is
                    // wrapped first.
                    report.setContent(offer);
                    started = sheets(report, sheet);
                    // Counts the offer and then compares, so with takeAt 2 the first answer is
                    // false and the second true. True takes the start and ends the offers.
                    return ++offered == takeAt;
                });
            }
            // Must stay inside the block, while the PageStart still exists.
            write(content);
        }
        QCOMPARE(offered, offers);
        // No offer was made, so there are no painted sheets to compare with the whole page.
        if (!waited)
            return;
        Kestrion::Report whole;
        // The page is complete whether or not its start was taken earlier; taking an offer does
        // not use up the body.
        whole.setContent(ReportEnvelope::wrap(content.takeBody()));
        const QList<QImage> page = sheets(whole, sheet);
        // The start runs to the second sheet, which holds table 2's rows only
        // as far as they were written.
        QCOMPARE(started.size(), 2);
        QCOMPARE(page.size(), 2);
        QVERIFY(started.first() == page.first());
        // The second sheets have to differ, because rows were written to table 2 after the offer.
        // If they were equal, the offer would have held text written later.
        QVERIFY(started.at(1) != page.at(1));
    }

    // A long page of a register is written row by row into its typed body,
    // each row encoded as it is written: no text of the page is held
    // besides, and the body is held in fewer bytes than the page's report
    // markup in UTF-8 (what a markup page of a register held whole). It
    // prints as the same page written whole as markup, in plain letters,
    // two-byte letters and surrogate pairs.
    void aLongPageWrittenRowByRow_data()
    {
        QTest::addColumn<QString>("filler");
        // The fillers differ in what a letter costs: one byte in UTF-8 and one unit in a QString
        // for plain letters.
        QTest::newRow("plain") << QStringLiteral("abc ");
        // Each of the four letters takes two bytes in UTF-8 but one unit in a QString.
        QTest::newRow("two-byte letters") << QStringLiteral("żółć ");
        // One character takes four bytes in UTF-8 and two units in a QString. An encoder that
        // worked unit by unit would split it.
        QTest::newRow("surrogate pairs") << QString::fromUtf8("\xf0\x9f\x98\x80 ");
    }

    void aLongPageWrittenRowByRow()
    {
        QFETCH(QString, filler);
        // Enough rows for more than ten sheets, which is checked below.
        const int rows = 1500;
        const QSize sheet(718, 1047);
        PageContent content;
        QString markup = TableMarkup::tableOpen();
        content.beginTable();
        // Taken after beginTable, so the first comparison in the loop measures the first row and
        // not the opening of the table.
        qsizetype written = content.writer().position();
        for (int row = 0; row < rows; ++row) {
            // The cells vary in kind and length: a letter, a fraction, a code, the filler one to
            // nine times, and a text with characters to escape. The chained arg() calls would also
            // replace markers inside the filler, so a filler must hold no percent sign followed by
            // a digit.
            const QVariantList cells{row % 2 ? QStringLiteral("D") : QStringLiteral("R"), row / 7.0,
                                     QStringLiteral("K%1").arg(row), filler.repeated(row % 9 + 1),
                                     QStringLiteral("%1 <%2> & %3").arg(filler).arg(row).arg(filler)};
            // The same list goes to both sides, so the two pages cannot drift apart in their data.
            markup += TableMarkup::plainRow(cells);
            content.plainRow(cells);
            // The row went into the body as it was written.
            QVERIFY(content.writer().position() > written);
            written = content.writer().position();
        }
        markup += TableMarkup::tableClose();
        content.endTable();
        // Not const, because it is moved into the report below. Its size has to be read before
        // that.
        Kestrion::ReportContent body = content.takeBody();
        // The markup is counted with its envelope and in UTF-8, while the typed body is counted
        // without one. The markup of 1500 rows makes up nearly all of it.
        const QByteArray report = ReportEnvelope::wrapUtf8(markup);
        QVERIFY2(body.size() < report.size(),
                 qPrintable(QStringLiteral("%1 bytes typed, %2 of markup").arg(body.size()).arg(report.size())));

        Kestrion::Report whole;
        whole.setContent(ReportEnvelope::wrap(markup));
        Kestrion::Report typed;
        // Moved in so that the long body is not copied; body must not be used after this line.
        typed.setContent(ReportEnvelope::wrap(std::move(body)));
        const int count = whole.layout(sheet);
        // With more than ten sheets, the first, the middle and the last picked below are three
        // different ones.
        QVERIFY(count > 10);
        // The typed report is laid out here as well, which its painting needs. Equal counts make
        // the indices below valid for both.
        QCOMPARE(typed.layout(sheet), count);
        // Three sheets stand for the whole page. The last one also shows a difference that has
        // built up over the rows before it.
        for (const int index : {0, count / 2, count - 1}) {
            // Two images at a time are enough here; sheets() would hold every sheet of both
            // reports at once.
            QImage images[2] = {QImage(sheet, QImage::Format_RGB32), QImage(sheet, QImage::Format_RGB32)};
            Kestrion::Report *reports[2] = {&whole, &typed};
            for (int at = 0; at < 2; ++at) {
                images[at].fill(Qt::white);
                // Declared inside the loop, so the painter is gone at the end of each turn and
                // both images are finished when they are compared.
                QPainter painter(&images[at]);
                reports[at]->paintSheet(&painter, index);
            }
            QVERIFY2(images[0] == images[1], qPrintable(QStringLiteral("sheet %1 differs").arg(index + 1)));
        }
    }
};

// Also creates the application object, which Qt needs before text can be painted, even into an
// image.
QTEST_MAIN(tst_PageContent)
#include "tst_pagecontent.moc"
