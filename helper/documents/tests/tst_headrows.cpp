/*
 * Hands report markup to HeadRows::unmarked and compares the messages it returns about column
 * heads whose rows lack the header attribute. The fixtures are assembled from string pieces: a
 * head, with or without the attribute, is set over generated value rows and wrapped as a table.
 * Many heads come in two versions, unmarked with a message expected and marked with none. The
 * remaining rows are layouts that resemble heads, and for these the list must be empty.
 */
#include "HeadRows.h"

#include "TestMain.h"

namespace {

// Rows of plain cells, the body of a table.
QString bodyRows(int rows, int cells)
{
    // The cells are numbered on through the rows, so two rows of three cells hold 0 to 2 and 3 to
    // 5. They carry no shade and no bold text, which lets them stand for values under a head.
    QString markup;
    for (int row = 0; row < rows; ++row) {
        markup += QStringLiteral("<tr>");
        for (int cell = 0; cell < cells; ++cell)
            markup += QStringLiteral("<td><p align=\"right\">%1</p></td>").arg(row * cells + cell);
        markup += QStringLiteral("</tr>");
    }
    return markup;
}

// The composition table of the sludge summary as it printed before its
// column heads joined its head.
const char *const CompositionHead
        = "<tr header=\"1\"><td colspan=\"4\"><p>Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez "
          "ich wytwórcę</p></td></tr><tr%1><td width=\"25%\"><p>Skład i właściwości komunalnych osadów "
          "ściekowych</p></td><td width=\"25%\"><p>Oznaczona najniższa wartość</p></td><td width=\"25%\"><p>"
          "Oznaczona najwyższa wartość</p></td><td width=\"25%\"><p>Średnia wartość ze wszystkich oznaczeń w ciągu "
          "roku</p></td></tr>";

// The tables of masses and dry masses by waste code (the annual summary's
// created and collected wastes, the storage balance's produced wastes) as
// they printed before their second head row was marked.
const char *const MassesHead
        = "<tr header=\"1\"><td background-color=\"#e5e5e5\" width=\"7%\" rowspan=\"2\"><p align=\"center\">Lp.</p>"
          "</td><td background-color=\"#e5e5e5\" width=\"13%\" rowspan=\"2\"><p align=\"center\">Kod odpadów</p></td>"
          "<td background-color=\"#e5e5e5\" width=\"50%\" rowspan=\"2\"><p>Rodzaj odpadów</p></td>"
          "<td background-color=\"#e5e5e5\" colspan=\"2\"><p>%2</p></td></tr><tr%1>"
          "<td background-color=\"#e5e5e5\" width=\"15%\"><p>masa odpadów</p></td>"
          "<td background-color=\"#e5e5e5\" width=\"15%\"><p>sucha masa odpadów</p></td></tr>";

QString table(const QString &rows)
{
    // The heading before and the paragraph after keep the table from being the whole markup. Two
    // results joined give a document of two tables, which the messages count from 1.
    return QStringLiteral("<h2>Tabela</h2><table>") + rows + QStringLiteral("</table><p></p>");
}

} // namespace

// The check of the document walk that every column head of a table is
// marked as a head row: the heads found unmarked before, and the forms it
// leaves alone.
class tst_HeadRows : public QObject {
    Q_OBJECT

private slots:
    void unmarked_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("found");

        // Goes into the %1 of a head's second row tag: "<tr%1>" becomes a marked row with this
        // text and a plain "<tr>" with an empty string. The leading space separates the attribute
        // from the tag's name.
        const QString marked = QStringLiteral(" header=\"1\"");
        // The widths such as "25%" survive arg(), which replaces a percent sign only when a digit
        // follows it.
        const QString composition = QString::fromUtf8(CompositionHead);
        // The first row is marked and spans all four columns, so the names of the columns stand in
        // the unmarked second row. The message quotes the caption's first 40 characters, which is
        // why it ends inside a word.
        QTest::newRow("sludge composition: the columns under the caption unmarked")
                << table(composition.arg(QString()) + bodyRows(3, 4))
                << QStringLiteral("table 1: row 2 names the columns under the head's caption \"Rodzaj obróbki "
                                  "komunalnych osadów ścieko\"");
        QTest::newRow("sludge composition marked whole")
                << table(composition.arg(marked) + bodyRows(3, 4)) << QString();

        // Holds two places to fill: %1 is the second row's attribute and %2 the caption over the
        // two mass columns. The number decides which argument goes where, so it does not matter
        // that %2 comes first in the text.
        const QString masses = QString::fromUtf8(MassesHead);
        // "Lp." has a rowspan of 2 and so reaches into row 2, which makes that row part of the
        // head. The table has five columns, three running down and two under the shared caption,
        // hence the five cells in the body rows.
        QTest::newRow("created wastes: the masses under a head cell running down")
                << table(masses.arg(QString(), QStringLiteral("Masa odpadów [Mg]")) + bodyRows(1, 5))
                << QStringLiteral("table 1: row 2 lies under the head's cell \"Lp.\", which runs down into it");
        QTest::newRow("produced wastes: the same")
                << table(masses.arg(QString(), QStringLiteral("Masa wytworzonych odpadów [Mg]")) + bodyRows(2, 5))
                << QStringLiteral("table 1: row 2 lies under the head's cell \"Lp.\", which runs down into it");
        QTest::newRow("masses marked whole")
                << table(masses.arg(marked, QStringLiteral("Masa odpadów [Mg]")) + bodyRows(1, 5)) << QString();

        // The attributes here are in single quotes, unlike those of the heads above, so the check
        // has to read both ways of quoting.
        const QString shadedHeads
                = QStringLiteral("<tr><td background-color='#e5e5e5' width='58%'><p>Nazwa</p></td>"
                                 "<td background-color='#e5e5e5' width='9%'><p>Kod odpadu</p></td>"
                                 "<td background-color='#e5e5e5' width='33%'><p>Kwota limitu [Mg]</p></td></tr>");
        // No row is marked, so the shading is what tells the head from the rows beneath. The
        // message gives a range of rows even for one, "rows 1 to 1".
        QTest::newRow("shaded column heads over rows, none marked")
                << table(shadedHeads + bodyRows(2, 3))
                << QStringLiteral("table 1: rows 1 to 1 are shaded column heads (\"Nazwa\", …) over the table's rows");
        // replace() changes the string it is called on, so it works on a copy and leaves
        // shadedHeads unmarked for the rows below.
        QTest::newRow("shaded column heads marked")
                << table(QString(shadedHeads).replace(QStringLiteral("<tr>"), QStringLiteral("<tr header=\"1\">"))
                         + bodyRows(2, 3))
                << QString();
        // The first table has no head at all and gives no message, yet it counts: the finding is
        // for table 2.
        QTest::newRow("the second of two tables")
                << table(bodyRows(2, 3)) + table(shadedHeads + bodyRows(1, 3))
                << QStringLiteral("table 2: rows 1 to 1 are shaded column heads (\"Nazwa\", …) over the table's rows");

        // Captions of columns neither shaded nor marked: a head running
        // down (the packaging masses by material), the same under a caption
        // across the table (the equipment card's collection), a bold row.
        const QString materials
                = QStringLiteral("<tr><td width=\"20%\" rowspan=\"2\"><p>Rodzaj materiału</p></td>"
                                 "<td colspan=\"2\"><p>Masa opakowań</p></td></tr>"
                                 "<tr><td width=\"40%\"><p>Jednorazowych [Mg]</p></td>"
                                 "<td width=\"40%\"><p>Ogółem [Mg]</p></td></tr>");
        // The first cell runs down two rows, so the head is rows 1 to 2. Its three columns, one
        // running down and two under "Masa opakowań", match the three cells of the value rows.
        QTest::newRow("captions running down over a row per material")
                << table(materials + bodyRows(2, 3))
                << QStringLiteral("table 1: rows 1 to 2 name the table's columns (\"Rodzaj materiału\", …) over rows "
                                  "of values");
        // The caption across the table joins the head and moves its end to row 3, while the
        // message still quotes the first cell that names a column. One row of values is enough
        // here.
        QTest::newRow("captions running down under a caption, one row of values")
                << table(QStringLiteral("<tr><td colspan=\"3\"><p bold=\"1\">Zbieranie</p></td></tr>") + materials
                         + bodyRows(1, 3))
                << QStringLiteral("table 1: rows 1 to 3 name the table's columns (\"Rodzaj materiału\", …) over rows "
                                  "of values");
        const QString boldCaptions = QStringLiteral("<tr><td><p bold=\"1\">Kod</p></td><td><p bold=\"1\">Masa</p>"
                                                    "</td><td><p bold=\"1\">Uwagi</p></td></tr>");
        // Bold text alone marks these captions, and two rows of values follow. The same captions
        // over a single row are left alone further down.
        QTest::newRow("a row of bold captions over values")
                << table(boldCaptions + bodyRows(2, 3))
                << QStringLiteral("table 1: rows 1 to 1 name the table's columns (\"Kod\", …) over rows of values");
        // Both rows of the head open with a bare "<tr>", so one replace() marks them both.
        QTest::newRow("captions running down marked")
                << table(QString(materials).replace(QStringLiteral("<tr>"), QStringLiteral("<tr header=\"1\">"))
                         + bodyRows(2, 3))
                << QString();
        // A bold row over a single row of values, a title beside its period
        // over fields of a caption and a value, a form's label running down
        // beside its fields.
        QTest::newRow("bold captions over one row")
                << table(boldCaptions + bodyRows(1, 3)) << QString();
        // Both cells of the first row are bold, as in a row of captions, but the rows below hold
        // captions together with their values, so no message is expected.
        QTest::newRow("a bold title beside its period over fields")
                << table(QStringLiteral("<tr><td><p bold=\"1\">Odpady przyjęte</p></td><td><p bold=\"1\">od 01-01-2026"
                                        "</p></td></tr><tr><td><p>Posiadacz</p><p>12</p></td><td><p>Adres</p><p>12</p>"
                                        "</td></tr><tr><td><p>Numer 12</p></td><td><p>Telefon 12</p></td></tr>"))
                << QString();
        // The number and the label run down two rows as a head's cells would, but the cells beside
        // them are already the item's own content.
        const QString item = QStringLiteral("<tr><td rowspan=\"2\"><p>36</p></td><td rowspan=\"2\"><p>Uszczelnienie</p>"
                                            "</td><td><p>[tak/nie]</p></td><td><p>tak</p></td></tr><tr><td><p>bariera</p>"
                                            "</td><td><p>1</p></td></tr>");
        // "36" occurs once in the item, so the replacement changes just its number and gives a
        // second item of the same shape.
        QTest::newRow("numbered items, each its label running down beside its lines")
                << table(item + QString(item).replace(QStringLiteral("36"), QStringLiteral("37"))) << QString();
        QTest::newRow("a label running down beside fields")
                << table(QStringLiteral("<tr><td rowspan=\"2\"><p>Producent</p><p>Firma</p></td>"
                                        "<td><p>REGON</p><p>1</p></td></tr><tr><td><p>NIP</p><p>2</p></td></tr>")
                         + bodyRows(2, 2))
                << QString();

        // Forms: a title beside its period, fields of a caption over a
        // value under a marked section caption, a head alone, boxes in a
        // cell's own table.
        QTest::newRow("a form's title beside its period")
                << table(QStringLiteral("<tr><td background-color=\"#e5e5e5\" width=\"60%\"><p bold=\"1\">"
                                        "SPRAWOZDANIE</p></td><td background-color=\"#e5e5e5\" width=\"40%\"><p>"
                                        "od 01-01-2026 do 31-12-2026</p></td></tr>")
                         + bodyRows(2, 2))
                << QString();
        // The shape is that of the sludge composition, a marked caption across the table over an
        // unmarked row. Here the cells of that row hold two paragraphs, a caption and its value,
        // so they are fields and not column names.
        QTest::newRow("fields under a marked section caption")
                << table(QStringLiteral("<tr header=\"1\"><td colspan=\"3\"><p bold=\"1\">III. DANE OSOBY</p></td>"
                                        "</tr><tr><td width=\"34%\"><p>Telefon</p><p>12</p></td><td width=\"33%\">"
                                        "<p>Faks</p><p>12</p></td><td width=\"33%\"><p>E-mail</p><p>12</p></td></tr>"
                                        "<tr><td><p>Imię</p><p>A</p></td><td colspan=\"2\"><p>Nazwisko</p><p>B</p>"
                                        "</td></tr>"))
                << QString();
        // Two shaded captions over one row pass as a form, whereas the three shaded heads over one
        // row in "the second of two tables" are reported.
        QTest::newRow("shaded captions over a form's values")
                << table(QStringLiteral("<tr><td background-color='#e5e5e5'><p>Data</p></td>"
                                        "<td background-color='#e5e5e5'><p>Godzina</p></td></tr>")
                         + bodyRows(1, 2))
                << QString();
        // With %1 left empty the second row's tag is exactly "<tr>", so replace() marks it; the
        // first row's tag has its attribute already and does not match. The result is a whole
        // marked head with no rows under it.
        QTest::newRow("a head without rows")
                << table(masses.arg(QString(), QStringLiteral("Masa odpadów [Mg]"))
                                 .replace(QStringLiteral("<tr>"), QStringLiteral("<tr header=\"1\">")))
                << QString();
        // The inner table is the one reported above when it stands by itself; inside a cell it
        // must give no message.
        QTest::newRow("shaded heads in a cell's own table")
                << table(QStringLiteral("<tr><td><table>") + shadedHeads + bodyRows(2, 3)
                         + QStringLiteral("</table></td><td><p>x</p></td></tr>") + bodyRows(2, 2))
                << QString();
    }

    void unmarked()
    {
        QFETCH(QString, markup);
        QFETCH(QString, found);
        // A data row names at most one message, and an empty text stands for none. Comparing whole
        // lists means that a second, unexpected message fails the test too.
        QCOMPARE(HeadRows::unmarked(markup), found.isEmpty() ? QStringList() : QStringList(found));
    }
};

VESTRANO_TEST_MAIN(tst_HeadRows)
#include "tst_headrows.moc"
