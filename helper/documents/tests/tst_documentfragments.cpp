/*
 * Tests the pieces a printed document is put together from: text escaped for the report markup,
 * the address table, rows of activities with check boxes, amounts in words and month names. The
 * table cases write a piece through WrittenMarkup, read the markup back with MarkupCells and
 * compare the cells as CellForms tells them, so the layout is checked rather than the spelling of
 * the tags. The helpers ahead of the class build the expected cells in the same notation: the
 * text, a bar, then the cell's form. A slot that has a twin ending in _data runs once for each row
 * the twin adds.
 */
#include "Document.h"
#include "FormBlocks.h"
#include "Markup.h"
#include "PageContent.h"

#include "KestrionReport.h"

#include "KestrionText_p.h"

#include "ForbiddenCharacters.h"
#include "CellForms.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>

namespace {

// The type size every paragraph of a typed page states (CellForms tells
// only another).
constexpr int PageTypeSize = 8;

// The address table's cells (CellForms): the title over the five columns,
// then each field's caption over the text printed for its value (cells[1]
// to cells[9], empty when missing).
CellForms::Rows addressCells(const QStringList &cells)
{
    // value() gives an empty string past the end of the list, so a case may name just the leading
    // cells. The bar is added only with a form: field 2 with "Warszawa" is "Gmina", a line feed
    // and "Warszawa|20%", while field 7 with "12" ends at the "12".
    const auto field = [&cells](const char *caption, int at, const char *form = "") {
        const QString own = QString::fromUtf8(form);
        return QString::fromUtf8(caption) + QLatin1Char('\n') + cells.value(at)
                + (own.isEmpty() ? QString() : QLatin1Char('|') + own);
    };
    // Each row has to fill the five columns: the title spans them all, the second row has five
    // cells of 20%, and the last has a street over two columns and three single cells, 2 + 1 + 1 +
    // 1.
    return {{cells.value(0) + QStringLiteral("|bold span 5 center")},
            {field("Województwo", 1, "20%"), field("Gmina", 2, "20%"), field("Miejscowość", 3, "20%"),
             field("Telefon służbowy", 4, "20%"), field("Faks służbowy", 5, "20%")},
            {field("Ulica", 6, "span 2"), field("Nr domu", 7), field("Nr lokalu", 8), field("Kod pocztowy", 9)}};
}

// A row of activities as CellForms tells its cells.
QString titleCell(int width, const QString &title)
{
    // arg() fills the lowest marker left, so the title must hold no marker of its own, or the
    // width would land there. titleCell(50, "T") gives "T|50%"; the last "%" has no digit after it
    // and stays.
    return QStringLiteral("%1|%2%").arg(title).arg(width);
}

// An item differs from the title cell in being bold and centred: itemCell(25, "a") gives "a|bold
// 25% center".
QString itemCell(int width, const QString &label)
{
    return QStringLiteral("%1|bold %2% center").arg(label).arg(width);
}

// The table of activities read back from the markup of the typed page: its
// frame (a border of 1, the default, and a padding of 10), one row, and the
// numbers of its check boxes, in order.
QStringList activityCells(const QString &markup, QList<int> *checked)
{
    // Without a table indexOf() gives -1 and the attributes read here mean nothing; the condition
    // below therefore asks for "<table" before it looks at them.
    const QMap<QString, QString> frame = MarkupCells::attributes(
            QStringView(markup).mid(markup.indexOf(QLatin1String("<table"))));
    // A missing border passes as the default of 1, while a missing padding reads as empty and
    // fails. The fault comes back as a one-line list, so the caller's comparison fails and has the
    // whole markup at hand.
    if (!markup.contains(QLatin1String("<table"))
        || frame.value(QStringLiteral("border"), QStringLiteral("1")) != QLatin1String("1")
        || frame.value(QStringLiteral("padding")) != QLatin1String("10"))
        return {QStringLiteral("not a table of activities: ") + markup};
    // "[^>]*" keeps the match inside one tag, and either kind of quote is taken. The number is
    // captured as written, so a checked="2" comes back as 2 and is not mistaken for an empty box.
    // The numbers are appended to the caller's list, which must be empty beforehand.
    static const QRegularExpression check(QStringLiteral("<check\\b[^>]*\\bchecked=[\"'](\\d+)[\"']"));
    for (auto match = check.globalMatch(markup); match.hasNext();)
        checked->append(match.next().captured(1).toInt());
    // One table with one row is required before first() is called on either, since first() on an
    // empty list is not allowed.
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    if (tables.size() != 1 || tables.first().size() != 1)
        return {QStringLiteral("not one row: ") + markup};
    return CellForms::rows(tables.first(), CellForms::EveryAttribute | CellForms::HeadRows, PageTypeSize).first();
}

// The markup of a row of activities written typed (FormBlocks).
QString activitiesMarkup(const QString &title, const QStringList &labels, const QList<int> &values,
                         bool withoutTitle, bool shaded = false)
{
    // Both writers take the same arguments, so the plain and the shaded cases share one way from
    // the call to the markup.
    return WrittenMarkup::of([&](PageContent &page) {
        if (shaded)
            FormBlocks::shadedActivities(page, title, labels, values, withoutTitle);
        else
            FormBlocks::activities(page, title, labels, values, withoutTitle);
    });
}

// A paragraph "!!!" alone, what a row of activities of unequal counts prints.
QStringList faultMark(const QString &markup)
{
    // Gives four facts in a fixed order: the number of tables read, whether a table tag occurs at
    // all, the number of marks, and whether a mark fills a paragraph alone. The raw tag is looked
    // for as well because a table that was begun but not read as one would leave the first count
    // at 0.
    return {QString::number(MarkupCells::tables(markup).size()),
            markup.contains(QLatin1String("<table")) ? QStringLiteral("table") : QString(),
            QString::number(markup.count(QLatin1String("!!!"))),
            markup.contains(QRegularExpression(QStringLiteral("<p[^>]*>!!!</p>"))) ? QStringLiteral("paragraph")
                                                                               : QString()};
}

// The answer expected of faultMark(): no table, no table tag, one mark, in its own paragraph. Any
// table written beside the mark changes the first or second entry.
const QStringList FaultMark{QStringLiteral("0"), QString(), QStringLiteral("1"), QStringLiteral("paragraph")};

} // namespace

// The class has no fields, so no slot leaves anything behind for the next one.
class tst_DocumentFragments : public QObject
{
    Q_OBJECT

private slots:
    void markupEscaping_data()
    {
        // The "null" row shows an empty result and no more, since QString compares a null and an
        // empty string as equal.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");

        QTest::newRow("plain") << "Kowalski" << "Kowalski";
        QTest::newRow("angle brackets") << "Firma <Kowalski> sp." << "Firma &lt;Kowalski&gt; sp.";
        QTest::newRow("ampersand stays bare") << "Kowalski & syn" << "Kowalski & syn";
        QTest::newRow("quotes stay") << "\"Eko\" 'Bud'" << "\"Eko\" 'Bud'";
        // Typed entities print as typed: their "&" is escaped, any other stays bare.
        QTest::newRow("typed entities") << "&lt;i&gt; &amp; &quot;" << "&amp;lt;i&amp;gt; &amp;amp; &amp;quot;";
        // "&nbsp;" keeps its "&" bare, unlike the entities of the row above; only the "<" changes
        // here.
        QTest::newRow("ampersand before other text") << "R&D &nbsp; a<b" << "R&D &nbsp; a&lt;b";
        QTest::newRow("null") << QString() << QString();
        QTest::newRow("tab and line feed stay") << "a\tb\nc" << "a\tb\nc";
    }

    void markupEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        // The overload for QVariant has to agree with the one for text, and reading back has to
        // undo exactly one level: "&lt;i&gt;" is written as "&amp;lt;i&amp;gt;" and must return as
        // "&lt;i&gt;", not as "<i>".
        QCOMPARE(Markup::escape(text), escaped);
        QCOMPARE(Markup::escape(QVariant(text)).toString(), escaped);
        // The report's text lines read back exactly what was typed.
        QCOMPARE(Kestrion::Text::unescaped(escaped), text);
    }

    // Every character XML 1.0 forbids, and half a surrogate pair, becomes
    // one space; the escaped markup is read whole.
    void forbiddenCharactersBecomeSpaces()
    {
        // The lone high half stands last, so the character after it is ">" and cannot complete a
        // pair. Each unit is replaced by one space, never dropped, which is why the expected run
        // of spaces is as long as the input.
        const QString forbidden = forbiddenCharacters() + QChar(0xD800);
        const QString escaped = Markup::escape(QStringLiteral("<") + forbidden + QStringLiteral(">"));
        QCOMPARE(escaped, QStringLiteral("&lt;") + QString(forbidden.size(), QLatin1Char(' ')) + QStringLiteral("&gt;"));
        // A whole surrogate pair stays.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // The emoji takes two UTF-16 units, so a test of single units would break it; the vertical
        // tab behind it must still become a space.
        QCOMPARE(Markup::escape(emoji + QChar(0x0B)), emoji + QLatin1Char(' '));
        // An XML reader stops at a forbidden character, so a report that is complete and readable
        // shows that none was left in the escaped text.
        Kestrion::Report report;
        report.setContent(QStringLiteral("<report><content><p>%1</p></content></report>").arg(escaped));
        QVERIFY(report.isComplete());
        QVERIFY(!report.isUnreadable());
    }

    void escapingLeavesOtherValuesToBeFormatted()
    {
        // Numbers and dates must keep their type through escaping, because they are formatted
        // later: address() below prints 12.5 as "12,50" and the date as "05-03-2024". A null value
        // must stay null for the same reason.
        QCOMPARE(Markup::escape(QVariant(12.5)), QVariant(12.5));
        QCOMPARE(Markup::escape(QVariant(QDate(2024, 3, 5))), QVariant(QDate(2024, 3, 5)));
        QVERIFY(!Markup::escape(QVariant()).isValid());
        QCOMPARE(Document::valueText(Markup::escape(QVariant(QString()))), QString());
    }

    void address_data()
    {
        // Each row needs nine values, as address() indexes them without a check; "cells" starts
        // with the title, so value i is printed in cells[i + 1], and its empty tail may be left
        // out.
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("all null") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(),
                                                  QVariant(), QVariant(), QVariant(), QVariant(),
                                                  QVariant()}
                                  << QStringList{"Posiadacz"};
        QTest::newRow("texts, date and real")
                << QVariantList{"mazowieckie", "Warszawa", "Warszawa", "22 111 22 33",
                                QDate(2024, 3, 5), "Polna", qlonglong(12), 12.5, "00-950"}
                << QStringList{"Posiadacz", "mazowieckie", "Warszawa", "Warszawa", "22 111 22 33",
                               "05-03-2024", "Polna", "12", "12,50", "00-950"};
        // Text from a record never breaks the markup; "%2" is no marker.
        QTest::newRow("angle brackets, ampersand and a marker")
                << QVariantList{"<śląskie>", "A & B", "%2", QVariant(), QVariant(),
                                "ul. <Nowa>", QVariant(), QVariant(), QVariant()}
                << QStringList{"Posiadacz", "<śląskie>", "A & B", "%2", "", "", "ul. <Nowa>"};
    }

    void address()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, cells);

        const QString markup = WrittenMarkup::of([&values](PageContent &page) {
            FormBlocks::address(page, QStringLiteral("Posiadacz"), values[0], values[1], values[2], values[3],
                                values[4], values[5], values[6], values[7], values[8]);
        });
        // The count is compared first because a failed QCOMPARE leaves the slot, and first() below
        // needs a table.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
        QCOMPARE(tables.size(), 1);
        // Text, width, span and alignment are compared at once. The loop that follows knows the
        // title row by its address, so it must take the rows by reference; a copy would never
        // match.
        QCOMPARE(CellForms::rows(tables.first(), CellForms::EveryAttribute | CellForms::HeadRows, PageTypeSize),
                 addressCells(cells));
        // The title is one paragraph, each field its caption over its value.
        for (const MarkupCells::Row &row : tables.first())
            for (const MarkupCells::Cell &cell : row.cells)
                QCOMPARE(cell.paragraphs, &row == &tables.first().first() ? 1 : 2);
        // The cells above were compared as read back, with the escaping undone. This looks at the
        // raw markup, where "<śląskie>" must stand as "&lt;śląskie&gt;".
        for (const QVariant &value : std::as_const(values))
            if (value.toString().contains(QLatin1Char('<')))
                QVERIFY(markup.contains(Markup::escape(value.toString())));
    }

    void activities_data()
    {
        // The expected widths share 105 equally in whole numbers: 105 / 2 is 52, 105 / 3 is 35,
        // and a title with four items gives 105 / 5, which is 21. A title with two items is the
        // exception, with 50, 25 and 25.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("withoutTitle");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("title and two items: a half and two quarters")
                << QStringList{"a", "b"} << QList<int>{1, 0} << false
                << QStringList{titleCell(50, "T"), itemCell(25, "a"), itemCell(25, "b")};
        QTest::newRow("two items without title")
                << QStringList{"a", "b"} << QList<int>{1, 2} << true
                << QStringList{itemCell(52, "a"), itemCell(52, "b")};
        QTest::newRow("three items without title")
                << QStringList{"a", "b", "c"} << QList<int>{0, 0, 1} << true
                << QStringList{itemCell(35, "a"), itemCell(35, "b"), itemCell(35, "c")};
        QTest::newRow("title and four items")
                << QStringList{"a", "b", "c", "d"} << QList<int>{1, 1, 0, 0} << false
                << QStringList{titleCell(21, "T"), itemCell(21, "a"), itemCell(21, "b"),
                               itemCell(21, "c"), itemCell(21, "d")};
        // An empty list still stands for a table with one row. If no table were written,
        // activityCells() would return its "not a table of activities" line instead.
        QTest::newRow("nothing, without title") << QStringList() << QList<int>() << true
                                                << QStringList();
        QTest::newRow("nothing but the title") << QStringList() << QList<int>() << false
                                               << QStringList{titleCell(105, "T")};
        QTest::newRow("a label with angle brackets")
                << QStringList{"<5 Mg"} << QList<int>{1} << true
                << QStringList{itemCell(105, "<5 Mg")};
    }

    void activities()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        QFETCH(bool, withoutTitle);
        QFETCH(QStringList, cells);

        // activityCells() fills "checked" while it reads the cells, so the cells have to be
        // compared before the ticks.
        const QString markup = activitiesMarkup(QStringLiteral("T"), labels, values, withoutTitle);
        QList<int> checked;
        QCOMPARE(activityCells(markup, &checked), cells);
        // Each item's check box is ticked for 1 and for nothing else (the
        // renderer read the markup's checked="2" as an empty box too).
        QList<int> ticked;
        for (const int value : std::as_const(values))
            ticked.append(value == 1 ? 1 : 0);
        QCOMPARE(checked, ticked);
        for (const QString &label : std::as_const(labels))
            QVERIFY(markup.contains(Markup::escape(label)));
    }

    // Labels and values that differ in number print a mark of the fault
    // (shadedActivities below too).
    void activitiesOfUnequalCounts()
    {
        // Three labels meet two values, so the whole row has to give way to the mark.
        const QStringList labels{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(faultMark(activitiesMarkup(QStringLiteral("T"), labels, {1, 0}, false)), FaultMark);
    }

    void shadedActivities()
    {
        QStringList labels;
        QList<int> values;
        QStringList items;
        // The remainder i % 2 gives 1, 0, 1, 0, 1, 0, 1, so a box set beside the wrong neighbour
        // shows.
        for (int i = 1; i <= 7; ++i) {
            labels << QStringLiteral("R%1").arg(i);
            values << i % 2;
            items << QStringLiteral("R%1|16% center").arg(i);
        }
        QList<int> checked;
        // The widths are fixed here, 20% for the title and 16% for an item, and do not depend on
        // the count: the two items without a title further down keep their 16%.
        QCOMPARE(activityCells(activitiesMarkup(QStringLiteral("Rodzaj"), labels, values, false, true), &checked),
                 QStringList{QStringLiteral("Rodzaj|shade bold 20%")} + items);
        QCOMPARE(checked, values);
        // activityCells() appends, so without this the seven numbers of the first row would stand
        // before the two of the second.
        checked.clear();
        QCOMPARE(activityCells(activitiesMarkup(QStringLiteral("Rodzaj"), labels.mid(0, 2), values.mid(0, 2), true,
                                                true),
                               &checked),
                 items.mid(0, 2));
        QCOMPARE(checked, values.mid(0, 2));
        // Six values for seven labels.
        QCOMPARE(faultMark(activitiesMarkup(QStringLiteral("Rodzaj"), labels, values.mid(1), false, true)),
                 FaultMark);
    }

    void money_data()
    {
        // The noun for thousands and above changes with the number: "tysiąc" alone for one,
        // "tysiące" after 2 or 22, "tysięcy" after 12, 21 or 112. "zł." and "gr." stay the same
        // throughout.
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");

        QTest::newRow("0") << 0.0 << "zero zł. i zero gr.";
        QTest::newRow("1.00") << 1.0 << "jeden zł. i zero gr.";
        QTest::newRow("15.10") << 15.10 << "piętnaście zł. i dziesięć gr.";
        QTest::newRow("123.45") << 123.45 << "sto dwadzieścia trzy zł. i czterdzieści pięć gr.";
        QTest::newRow("1000") << 1000.0 << "tysiąc zł. i zero gr.";
        QTest::newRow("1001") << 1001.0 << "tysiąc jeden zł. i zero gr.";
        QTest::newRow("2000") << 2000.0 << "dwa tysiące zł. i zero gr.";
        QTest::newRow("12000: teens take the third form") << 12000.0 << "dwanaście tysięcy zł. i zero gr.";
        QTest::newRow("22000") << 22000.0 << "dwadzieścia dwa tysiące zł. i zero gr.";
        QTest::newRow("21000.05") << 21000.05 << "dwadzieścia jeden tysięcy zł. i pięć gr.";
        QTest::newRow("112000: a group ending in 12") << 112000.0
                                                      << "sto dwanaście tysięcy zł. i zero gr.";
        QTest::newRow("0.10") << 0.10 << "zero zł. i dziesięć gr.";
        // The amount is rounded to whole grosze: 0.004 is 0.4 of one and gives zero, 0.006 is 0.6
        // and gives one, and 0.994 further down gives 99.
        QTest::newRow("0.004 rounds down") << 0.004 << "zero zł. i zero gr.";
        QTest::newRow("0.006 rounds up") << 0.006 << "zero zł. i jeden gr.";
        QTest::newRow("0.994") << 0.994 << "zero zł. i dziewięćdziesiąt dziewięć gr.";
        QTest::newRow("1000000") << 1000000.0 << "milion zł. i zero gr.";
        QTest::newRow("2000000") << 2000000.0 << "dwa miliony zł. i zero gr.";
        QTest::newRow("5000000") << 5000000.0 << "pięć milionów zł. i zero gr.";
        QTest::newRow("1234567.89")
                << 1234567.89
                << "milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem zł. "
                   "i osiemdziesiąt dziewięć gr.";
        // Past the 32-bit number of grosze.
        QTest::newRow("25000000.01") << 25000000.01 << "dwadzieścia pięć milionów zł. i jeden gr.";
        // The złote alone exceed 2,147,483,647 here. The next row follows the long scale, in which
        // a million millions is a "bilion".
        QTest::newRow("3000000000") << 3000000000.0 << "trzy miliardy zł. i zero gr.";
        QTest::newRow("2000000000000") << 2000000000000.0 << "dwa biliony zł. i zero gr.";
        // The sign becomes a word in front, and both parts are told without it. It has to survive
        // a zero before the decimal point, as in -0.25, yet vanish when the amount rounds to
        // nothing, as -0.001 does; so it depends on the rounded amount.
        QTest::newRow("-15.5") << -15.5 << "minus piętnaście zł. i pięćdziesiąt gr.";
        QTest::newRow("-0.25") << -0.25 << "minus zero zł. i dwadzieścia pięć gr.";
        QTest::newRow("-0.001 is no amount") << -0.001 << "zero zł. i zero gr.";
    }

    void money()
    {
        QFETCH(double, amount);
        QFETCH(QString, words);
        // A plain Document is enough, with no form and nothing prepared.
        QCOMPARE(Document().money(amount), words);
    }

    void monthNames_data()
    {
        // Months count from 1, and a number outside 1 to 12 gives an empty name.
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");

        QTest::newRow("1") << 1 << "Styczeń";
        QTest::newRow("5") << 5 << "Maj";
        QTest::newRow("10") << 10 << "Październik";
        QTest::newRow("12") << 12 << "Grudzień";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("13") << 13 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void monthNames()
    {
        QFETCH(int, month);
        QFETCH(QString, name);
        QCOMPARE(Document().monthName(month), name);
    }
};

// Q_OBJECT stands in a source file here, so the moc output is included after the class it
// describes.
VESTRANO_TEST_MAIN(tst_DocumentFragments)
#include "tst_documentfragments.moc"
