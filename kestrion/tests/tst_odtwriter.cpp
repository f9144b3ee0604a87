#include "TestMain.h"

#include "KestrionHyphenation_p.h"
#include "KestrionOdtWriter.h"
#include "KestrionReport.h"
#include "ToolOutput.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Kestrion;

namespace {

constexpr int resolution = 96;

QString envelope(const QString &content)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>"
                          "<style><p font-size=\"8\"/><text font-size=\"8\"/>"
                          "<h1 font-size=\"11\" bold=\"1\"/></style>"
                          "<content>%1</content>"
                          "<footer><text align=\"right\">Strona $currentPage</text></footer></report>")
            .arg(content);
}

QPageLayout a4(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
}

QString part(const QString &file, const QString &name)
{
    return ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
}

// The text of every paragraph, in order, each with the nesting of tables it stands in.
QStringList paragraphs(const QString &contentXml)
{
    QStringList found;
    QXmlStreamReader xml(contentXml);
    int tables = 0;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("table:table"))
            ++tables;
        else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table"))
            --tables;
        else if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("text:p"))
            text.clear();
        else if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("text:p") && !text.isEmpty())
            found.append(QString::number(tables) + QLatin1Char(':') + text);
    }
    return xml.hasError() ? QStringList{QStringLiteral("bad XML: ") + xml.errorString()} : found;
}

// Every table of the text outside a cell, a line per row: the table's number, "head" for a
// row among its header rows, the texts of the row's paragraphs joined by "|", without word
// joiners.
QStringList tableRows(const QString &contentXml)
{
    QStringList rows;
    QXmlStreamReader xml(contentXml);
    int depth = 0;
    int tables = 0;
    bool head = false;
    QStringList texts;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == QLatin1String("table:table") && ++depth == 1)
            ++tables;
        else if (xml.isEndElement() && name == QLatin1String("table:table"))
            --depth;
        else if (depth == 1 && name == QLatin1String("table:table-header-rows"))
            head = xml.isStartElement();
        else if (depth == 1 && xml.isStartElement() && name == QLatin1String("text:p"))
            text.clear();
        else if (depth == 1 && xml.isCharacters())
            text += xml.text().toString().remove(QChar(0x2060));
        else if (depth == 1 && xml.isEndElement() && name == QLatin1String("text:p"))
            texts.append(text);
        else if (depth == 1 && xml.isEndElement() && name == QLatin1String("table:table-row")) {
            rows.append(QString::number(tables) + (head ? QStringLiteral(" head ") : QStringLiteral(" "))
                        + texts.join(QLatin1Char('|')));
            texts.clear();
        }
    }
    return rows;
}

// The names of the automatic styles of a family whose properties say the attribute.
QStringList stylesSaying(const QString &xml, const QString &family, const QString &attribute)
{
    QStringList names;
    const QRegularExpression style(QStringLiteral("<style:style style:name=\"([^\"]+)\" style:family=\"%1\">"
                                                  "<style:[a-z-]+-properties [^>]*%2")
                                           .arg(family, QRegularExpression::escape(attribute)));
    for (auto match = style.globalMatch(xml); match.hasNext();)
        names.append(match.next().captured(1));
    return names;
}

} // namespace

class TestOdtWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aPackageOfTheFormat();
    void blocksAsTheyPrint();
    void longTableWhole();
    void breaksAsThePageBreaks();
    void breaksOnlyWhereThePageBreaks_data();
    void breaksOnlyWhereThePageBreaks();
    void cellsAsWideAsOnThePage();
    void headsAndBandsKeptAsOnThePage();

private:
    QString written(const QString &markup, QPageLayout::Orientation orientation = QPageLayout::Portrait);

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestOdtWriter::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        QSKIP("unzip is needed");
    QVERIFY(m_dir.isValid());
}

QString TestOdtWriter::written(const QString &markup, QPageLayout::Orientation orientation)
{
    Report report;
    report.setContent(markup);
    const QString file = m_dir.filePath(QStringLiteral("%1.odt").arg(++m_files));
    return OdtWriter::write(report, a4(orientation), resolution, file) ? file : QString();
}

void TestOdtWriter::aPackageOfTheFormat()
{
    const QString file = written(envelope(QStringLiteral("<p>Karta</p>")));
    QVERIFY(!file.isEmpty());
    // The media type first and stored, so that a reader recognises the package by its first bytes.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray start = raw.read(38 + 39);
    QCOMPARE(start.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(start.mid(38), QByteArray("application/vnd.oasis.opendocument.text"));
    QCOMPARE(start.at(8), '\0'); // stored
    // Every entry's checksum and size right.
    const QString tested = ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-t"), file});
    QVERIFY2(tested.contains(QLatin1String("No errors detected")), qPrintable(tested));
    QVERIFY(part(file, QStringLiteral("META-INF/manifest.xml")).contains(QLatin1String("content.xml")));
    QCOMPARE(paragraphs(part(file, QStringLiteral("content.xml"))), QStringList{QStringLiteral("0:Karta")});

    // A file that cannot be written is reported, not left half made.
    Report report;
    report.setContent(envelope(QStringLiteral("<p>Karta</p>")));
    QVERIFY(!OdtWriter::write(report, a4(QPageLayout::Portrait), resolution, m_dir.filePath("brak/karta.odt")));
}

void TestOdtWriter::blocksAsTheyPrint()
{
    // A landscape form: a table with a header row, a cell over two columns, a table in a
    // cell, check boxes, typed entities, a page break.
    const QString file = written(
            envelope(QStringLiteral(
                    "<h1>Karta ewidencji</h1>"
                    "<table border=\"1\"><tr header=\"1\"><td width=\"30%\"><text>Kod</text></td>"
                    "<td width=\"70%\"><text>Rodzaj</text></td></tr>"
                    "<tr><td colspan=\"2\"><text>Dział 1</text></td></tr>"
                    "<tr><td><table border=\"1\"><tr><td><text>wyizolowano</text></td>"
                    "<td><check checked=\"1\"/></td></tr></table></td>"
                    "<td><text>płynna</text><check checked=\"0\"/></td></tr></table>"
                    "<break/><p>R&amp;D &amp;lt;i&amp;gt; a&lt;b</p>")),
            QPageLayout::Landscape);
    QVERIFY(!file.isEmpty());
    const QString content = part(file, QStringLiteral("content.xml"));
    QCOMPARE(paragraphs(content),
             (QStringList{"0:Karta ewidencji", "1:Kod", "1:Rodzaj", "1:Dział 1", "2:wyizolowano", "2:☒", "1:płynna",
                          "1:☐", "0:R&D &lt;i&gt; a<b"}));
    QVERIFY(content.contains(QLatin1String("table:number-columns-spanned=\"2\"")));
    QVERIFY(content.contains(QLatin1String("<table:covered-table-cell/>")));
    QVERIFY(content.contains(QLatin1String("<table:table-header-rows>")));
    QVERIFY(content.contains(QLatin1String("fo:border=\"0.5pt solid #000000\"")));
    QVERIFY(content.contains(QLatin1String("fo:break-before=\"page\"")));
    QVERIFY(content.contains(QLatin1String("fo:font-size=\"11pt\"")));
    QVERIFY(content.contains(QLatin1String("fo:font-weight=\"bold\"")));
    // Column widths as the renderer lays them out: 30 and 70 per cent of the page's width.
    static const QRegularExpression width(QStringLiteral("style:column-width=\"([0-9.]+)cm\""));
    QList<double> widths;
    for (auto match = width.globalMatch(content); match.hasNext();)
        widths.append(match.next().captured(1).toDouble());
    QVERIFY2(widths.size() >= 2, qPrintable(content));
    QVERIFY2(qAbs(widths.at(0) / (widths.at(0) + widths.at(1)) - 0.3) < 0.02, qPrintable(content));

    const QString styles = part(file, QStringLiteral("styles.xml"));
    QVERIFY(styles.contains(QLatin1String("style:print-orientation=\"landscape\"")));
    QVERIFY(styles.contains(QLatin1String("fo:page-width=\"297.00mm\"")));
    QVERIFY(styles.contains(QLatin1String("fo:margin-left=\"4.00mm\"")));
    QVERIFY2(styles.contains(QLatin1String("<style:footer><text:p text:style-name=\"MP1\">Strona <text:page-number")),
             qPrintable(styles));
}

void TestOdtWriter::longTableWhole()
{
    // A table kept as markup, read a segment at a time: every row, in order.
    constexpr int rows = 2000;
    QString table = QStringLiteral("<table><tr header=\"1\"><td><text>Lp.</text></td></tr>");
    for (int i = 1; i <= rows; ++i)
        table += QStringLiteral("<tr><td><text>wiersz %1</text></td></tr>").arg(i);
    const QString file = written(envelope(table + QStringLiteral("</table>")));
    QVERIFY(!file.isEmpty());
    const QStringList found = paragraphs(part(file, QStringLiteral("content.xml")));
    QCOMPARE(found.size(), rows + 1);
    for (int i = 1; i <= rows; ++i)
        QCOMPARE(found.at(i), QStringLiteral("1:wiersz %1").arg(i));
}




// The document divides a text where the printed page does: a word too wide
// for its column at its Polish division points (soft hyphens), a code only
// where the page may divide it (word joiners elsewhere), in the size the
// page prints it in; it is Polish; a turned text's cell is turned.
void TestOdtWriter::breaksAsThePageBreaks()
{
    const QString file = written(envelope(QStringLiteral(
            "<table><tr><td width=\"6%\"><text>Jednostka</text></td>"
            "<td width=\"6%\"><text>123456789012,345</text></td>"
            "<td width=\"6%\"><text>12345678901/2345/2026</text></td>"
            "<td width=\"10%\"><text rotate=\"1\">Dane prowadzącego działalność w zakresie recyklingu</text></td>"
            "<td width=\"72%\"><text>Zbiorcze zestawienie danych o spalarniach [Mg/rok]</text></td></tr></table>")));
    QVERIFY(!file.isEmpty());
    const QString content = part(file, QStringLiteral("content.xml"));
    const QString styles = part(file, QStringLiteral("styles.xml"));
    QVERIFY(styles.contains(QLatin1String("fo:language=\"pl\" fo:country=\"PL\"")));
    QVERIFY(content.contains(QLatin1String("fo:language=\"pl\" fo:country=\"PL\"")));

    const QStringList texts = paragraphs(content);
    QCOMPARE(texts.size(), 5);
    const QChar softHyphen(0x00AD);
    const QChar wordJoiner(0x2060);
    // A word wider than its column: a soft hyphen at the division points its lines end at,
    // Polish ones.
    const QString word = QStringLiteral("Jednostka");
    const QList<int> points = Hyphenation::points(word);
    QVERIFY(texts.at(0).contains(softHyphen));
    QCOMPARE(QString(texts.at(0)).remove(softHyphen), QStringLiteral("1:") + word);
    for (qsizetype at = texts.at(0).indexOf(softHyphen), before = 0; at >= 0; at = texts.at(0).indexOf(softHyphen, at + 1))
        QVERIFY(points.contains(int(at - 2 - before++)));
    // A number and a register number whole: their columns widened to hold them in the smallest
    // type, joiners where a reader could break.
    for (int i : {1, 2}) {
        QVERIFY(!texts.at(i).contains(QChar(0x200B)));
        QVERIFY(!texts.at(i).contains(softHyphen));
    }
    QCOMPARE(QString(texts.at(1)).remove(wordJoiner), QStringLiteral("1:123456789012,345"));
    QCOMPARE(QString(texts.at(2)).remove(wordJoiner), QStringLiteral("1:12345678901/2345/2026"));
    // The turned text whole, its cell writing it from the bottom up in a row as high as the
    // page's; every row kept on one page, at least as high as the page has it.
    QCOMPARE(texts.at(3), QStringLiteral("1:Dane prowadzącego działalność w zakresie recyklingu"));
    QVERIFY(content.contains(QLatin1String("loext:writing-mode=\"bt-lr\"")));
    QVERIFY(!content.contains(QLatin1String("rotation-angle")));
    QVERIFY(content.contains(QLatin1String("style:min-row-height=")));
    QVERIFY(content.contains(QLatin1String("<style:table-row-properties fo:keep-together=\"always\"")));
    // A text that ends with a table ends with a paragraph of no height, not the reader's own,
    // which a full last page would push onto a blank one.
    QVERIFY(content.contains(QRegularExpression(QStringLiteral("</table:table><text:p text:style-name=\"[^\"]+\"/></office:text>"))));
    // A text that fits its column is written as it is, its unit in brackets whole.
    QCOMPARE(texts.at(4), QStringLiteral("1:Zbiorcze zestawienie danych o spalarniach [Mg/rok]"));
    // The number is written in the size the page prints it in: smaller than 8 pt, never below 6.
    static const QRegularExpression size(QStringLiteral("fo:font-size=\"([0-9.]+)pt\""));
    QList<double> sizes;
    for (auto match = size.globalMatch(content); match.hasNext();)
        sizes.append(match.next().captured(1).toDouble());
    QVERIFY(!sizes.isEmpty());
    QVERIFY(*std::min_element(sizes.cbegin(), sizes.cend()) >= 6.0);
    QVERIFY(*std::min_element(sizes.cbegin(), sizes.cend()) < 8.0);
}

void TestOdtWriter::breaksOnlyWhereThePageBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    // A number never divides: its column is widened to hold it on one line.
    QTest::newRow("word of several division points") << QStringLiteral("Jednostka") << 6;
    QTest::newRow("month") << QStringLiteral("Styczeń") << 6;
    QTest::newRow("number too wide in 6 pt") << QStringLiteral("123456789012,35") << 6;
    QTest::newRow("negative mass") << QStringLiteral("-123456789012,345") << 6;
    QTest::newRow("place of slashes") << QStringLiteral("łódzkie/kutnowski/Kutno") << 7;
    QTest::newRow("name of dashes") << QStringLiteral("Przedsiębiorstwo Gospodarki Komunalnej i Mieszkaniowej "
                                                      "„Eko-Serwis” Sp. z o.o.") << 8;
    QTest::newRow("heading") << QStringLiteral("Nazwa i adres instalacji do odzysku/unieszkodliwiania") << 9;
    QTest::newRow("e-mail") << QStringLiteral("Numer telefonu, faksu, e-mail") << 6;
}

// A text the page lays out over several lines is written with the breaks of
// those lines and no other break inside a word: read as the PDF reads, with a
// line end at each soft hyphen (a hyphen shown) and zero-width space and at
// each space, it is the PDF's text with a line end at each of its spaces.
void TestOdtWriter::breaksOnlyWhereThePageBreaks()
{
    QFETCH(QString, text);
    QFETCH(int, percent);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed");
    Report report;
    report.setContent(envelope(QStringLiteral("<table border=\"1\"><tr><td width=\"%1%\"><text>%2</text></td>"
                                              "<td width=\"%3%\"></td></tr></table>")
                                       .arg(percent)
                                       .arg(text.toHtmlEscaped())
                                       .arg(100 - percent)));
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(++m_files));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(a4(QPageLayout::Portrait));
    report.print(&printer, true);
    const QString odt = m_dir.filePath(QStringLiteral("%1.odt").arg(++m_files));
    QVERIFY(OdtWriter::write(report, printer.pageLayout(), printer.resolution(), odt));

    QStringList printed = ToolOutput::run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    printed.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Strona")) || line.trimmed().isEmpty(); });
    const bool number = !text.contains(QRegularExpression(QStringLiteral("[^-0-9,]")));
    QVERIFY2(number ? printed.size() == 1 : printed.size() > 1, qPrintable(printed.join(QLatin1Char('|'))));
    const QStringList written = paragraphs(part(odt, QStringLiteral("content.xml")));
    QCOMPARE(written.size(), 1); // the footer stands in styles.xml
    QString read = written.first().mid(2);
    read.replace(QChar(0x00AD), QStringLiteral("-\n")).replace(QChar(0x200B), QLatin1Char('\n')).remove(QChar(0x2060));
    read.replace(QLatin1Char(' '), QLatin1Char('\n'));
    QCOMPARE(read, printed.join(QLatin1Char('\n')).replace(QLatin1Char(' '), QLatin1Char('\n')));
}

// A reader sets a cell's text inside its border and padding, the page inside
// its padding: a bordered cell's padding is written less its border, and the
// columns are those of the width the report was laid out at.
void TestOdtWriter::cellsAsWideAsOnThePage()
{
    const QString markup = envelope(QStringLiteral("<table border=\"1\"><tr><td width=\"8%\"><text>Styczeń</text></td>"
                                                   "<td width=\"92%\"></td></tr></table>"
                                                   "<table border=\"0\"><tr><td width=\"8%\"><text>Styczeń</text></td>"
                                                   "<td width=\"92%\"></td></tr></table>"));
    Report report;
    report.setContent(markup);
    const QPageLayout page = a4(QPageLayout::Portrait);
    const QSize printable = page.paintRectPixels(resolution).size();
    // Laid out as the document page lays it out, a little narrower than the printable area.
    report.layout(printable - QSize(2, 2));
    const QString file = m_dir.filePath(QStringLiteral("%1.odt").arg(++m_files));
    QVERIFY(OdtWriter::write(report, page, resolution, file));
    const QString content = part(file, QStringLiteral("content.xml"));
    static const QRegularExpression padding(QStringLiteral("fo:padding=\"([0-9.]+)cm\" fo:border=\"([^\"]+)\""));
    QHash<QString, double> paddings;
    for (auto match = padding.globalMatch(content); match.hasNext();) {
        const auto found = match.next();
        paddings.insert(found.captured(2), found.captured(1).toDouble());
    }
    QVERIFY2(paddings.size() == 2, qPrintable(content));
    QVERIFY(qAbs(paddings.value(QStringLiteral("none")) - paddings.value(QStringLiteral("0.5pt solid #000000"))
                 - 0.5 * 2.54 / 72) < 0.002);
    static const QRegularExpression width(QStringLiteral("style:column-width=\"([0-9.]+)cm\""));
    double total = 0;
    for (auto match = width.globalMatch(content); match.hasNext();)
        total += match.next().captured(1).toDouble();
    // The columns' styles, shared by both tables, add up to the laid-out width.
    QVERIFY2(qAbs(total - (printable.width() - 2) * 2.54 / resolution) < 0.01, qPrintable(content));
}


// A title over the header rows: the reader repeats only header rows that open a table, so the
// title is a table of its own, kept with the one of the head and the body; the page repeats
// the head alone. A group's band keeps its row with the next one, as the page keeps it: its
// first paragraph keeps with the next, which the reader honours by the document's setting.
void TestOdtWriter::headsAndBandsKeptAsOnThePage()
{
    const QString file = written(envelope(QStringLiteral(
            "<table><tr><td colspan=\"2\"><text>Dane o odpadach</text></td></tr>"
            "<tr header=\"1\"><td rowspan=\"2\"><text>kod</text></td><td><text>masa</text></td></tr>"
            "<tr header=\"1\"><td><text>[Mg]</text></td></tr>"
            "<tr keep-with-next=\"1\"><td colspan=\"2\"><text>12-02-2026</text><text>dzień</text></td></tr>"
            "<tr><td><text>160807</text></td><td><text>1,000</text></td></tr></table>"
            "<table><tr header=\"1\"><td><text>Lp.</text></td></tr><tr><td><text>1</text></td></tr></table>")));
    QVERIFY(!file.isEmpty());
    // Without the word joiners that keep the date whole.
    const QString content = part(file, QStringLiteral("content.xml")).remove(QChar(0x2060));
    QCOMPARE(tableRows(content), (QStringList{"1 Dane o odpadach", "2 head kod|masa", "2 head [Mg]",
                                              "2 12-02-2026|dzień", "2 160807|1,000", "3 head Lp.", "3 1"}));
    // The title's table keeps with the head's.
    const QStringList keptTables = stylesSaying(content, QStringLiteral("table"),
                                                QStringLiteral("fo:keep-with-next=\"always\""));
    QCOMPARE(keptTables.size(), 1);
    QVERIFY(content.contains(QStringLiteral("table:name=\"Tabela1\" table:style-name=\"%1\"").arg(keptTables.first())));
    QCOMPARE(content.count(QStringLiteral("table:style-name=\"%1\"").arg(keptTables.first())), 1);
    // The band's first paragraph alone keeps with the next.
    const QStringList kept = stylesSaying(content, QStringLiteral("paragraph"),
                                          QStringLiteral("fo:keep-with-next=\"always\""));
    QCOMPARE(kept.size(), 1);
    QVERIFY(content.contains(QStringLiteral("<text:p text:style-name=\"%1\">12-02-2026</text:p>").arg(kept.first())));
    QCOMPARE(content.count(QStringLiteral("text:style-name=\"%1\"").arg(kept.first())), 1);
    QVERIFY(part(file, QStringLiteral("settings.xml"))
                    .contains(QLatin1String("<config:config-item config:name=\"TableRowKeep\" config:type=\"boolean\">"
                                            "true</config:config-item>")));
    QVERIFY(part(file, QStringLiteral("META-INF/manifest.xml")).contains(QLatin1String("settings.xml")));
}

VESTRANO_TEST_MAIN(TestOdtWriter)
#include "tst_odtwriter.moc"
