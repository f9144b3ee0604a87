#include "AllDocuments.h"
#include "ContentTables.h"
#include "DocumentList.h"
#include "FixtureDocuments.h"

#include "MessageAnswers.h"
#include "ToolOutput.h"

#include "KestrionBlockCell_p.h"
#include "KestrionCheck_p.h"
#include "KestrionHTML_p.h"
#include "KestrionOdtWriter.h"
#include "KestrionReport.h"
#include "KestrionTable_p.h"
#include "KestrionTableSegment_p.h"
#include "KestrionText_p.h"

#include "TestMain.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPrinter>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

constexpr QChar UncheckedBox(0x2610);
constexpr QChar CheckedBox(0x2612);

// What the ODT's content.xml says, as a reader of the document sees it.
struct OdtText
{
    QStringList words;
    // The words of every paragraph, in order.
    QList<QStringList> paragraphs;
    int checkBoxes = 0;
};

// Whether some font on this machine draws the character. One that none has
// prints as the font's empty box, which the PDF's text may or may not carry
// (the transfer card's boxes, U+A671, where no font has them): both texts are
// compared without such characters.
bool drawable(char32_t character)
{
    static QHash<char32_t, bool> known;
    const auto found = known.constFind(character);
    if (found != known.cend())
        return *found;
    bool drawn = false;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (QFontMetrics(QFont(family)).inFontUcs4(character)) {
            drawn = true;
            break;
        }
    }
    known.insert(character, drawn);
    return drawn;
}

QString drawnPart(const QString &word)
{
    QString drawn;
    for (const char32_t character : word.toUcs4()) {
        if (character < 0x250 || drawable(character))
            drawn += QString::fromUcs4(&character, 1);
    }
    return drawn;
}

OdtText odtText(const QString &contentXml)
{
    OdtText read;
    QXmlStreamReader xml(contentXml);
    QString text;
    const auto flush = [&] {
        QStringList paragraph;
        static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
        for (QString word : text.split(space, Qt::SkipEmptyParts)) {
            read.checkBoxes += int(word.count(UncheckedBox) + word.count(CheckedBox));
            word = drawnPart(word.remove(UncheckedBox).remove(CheckedBox));
            if (!word.isEmpty())
                paragraph.append(word);
        }
        read.words += paragraph;
        if (!paragraph.isEmpty())
            read.paragraphs.append(paragraph);
        text.clear();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()
            && (name == QLatin1String("text:s") || name == QLatin1String("text:tab")
                || name == QLatin1String("text:line-break")))
            text += QLatin1Char(' ');
        else if (xml.isEndElement() && name == QLatin1String("text:p"))
            flush();
        else if (xml.isCharacters())
            // The break opportunities the document carries are invisible to its reader.
            text += xml.text()
                            .toString()
                            .replace(QLatin1Char('\n'), QLatin1Char(' '))
                            .remove(QChar(0x00AD))
                            .remove(QChar(0x200B))
                            .remove(QChar(0x2060));
    }
    flush();
    return read;
}

// The words of a PDF in the order it paints them, without the footer's page
// number; a word the PDF divides at the end of a line ("skła-" "dowania") is
// joined again where the ODT has it whole.
QStringList pdfWords(const QString &file, const QSet<QString> &odtWords)
{
    const QString text = ToolOutput::run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), file, QStringLiteral("-") });
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    const QStringList sheets = text.split(QLatin1Char('\f'));
    for (int i = 0; i < sheets.size(); ++i) {
        QString sheet = sheets.at(i);
        sheet.replace(QStringLiteral("Strona %1").arg(i + 1), QStringLiteral(" "));
        for (const QString &word : sheet.split(space, Qt::SkipEmptyParts)) {
            const QString drawn = drawnPart(word);
            if (!drawn.isEmpty())
                words.append(drawn);
        }
    }
    QStringList joined;
    for (int i = 0; i < words.size(); ++i) {
        const QString word = words.at(i);
        if (word.size() > 1 && word.endsWith(QLatin1Char('-')) && i + 1 < words.size()) {
            const QString hyphenated = word.chopped(1) + words.at(i + 1);
            const QString dashed = word + words.at(i + 1);
            if (odtWords.contains(hyphenated) || odtWords.contains(dashed)) {
                joined.append(odtWords.contains(hyphenated) ? hyphenated : dashed);
                ++i;
                continue;
            }
        }
        joined.append(word);
    }
    return joined;
}

// Compares the PDF's words with the ODT's: every word of the ODT as often in
// the PDF, every word of the PDF in the ODT (the PDF repeats a table's header
// rows on every page), and every paragraph's words one after another in the
// PDF. Spaces are not compared: where two cells stand close, or a space is
// narrow, the PDF's text runs words together ("8" "8" reads "88"). The order
// of the cells of a table is the order the PDF paints them in, which need not
// be the reading order: it is not compared. Returns an empty text when they
// agree, else what differs.
QString difference(const QStringList &pdf, const OdtText &odt)
{
    const QString pdfText = pdf.join(QString());
    // The PDF's text again without the hyphens that end its lines, for words divided more than once.
    QString undivided;
    for (const QString &word : pdf)
        undivided += word.size() > 1 && word.endsWith(QLatin1Char('-')) ? word.chopped(1) : word;
    QHash<QString, int> counts;
    for (const QString &word : odt.words)
        ++counts[word];
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (qMax(pdfText.count(each.key()), undivided.count(each.key())) < each.value())
            return QStringLiteral("the PDF has \"%1\" fewer than %2 times").arg(each.key()).arg(each.value());
    }
    const QString odtText = odt.words.join(QString());
    for (const QString &word : pdf) {
        const QString part = word.size() > 1 && word.endsWith(QLatin1Char('-')) ? word.chopped(1) : word;
        if (!counts.contains(word) && !odtText.contains(part))
            return QStringLiteral("the ODT lacks \"%1\"").arg(word);
    }
    for (const QStringList &paragraph : odt.paragraphs) {
        const QString words = paragraph.join(QString());
        if (paragraph.size() > 1 && !pdfText.contains(words) && !undivided.contains(words))
            return QStringLiteral("the PDF does not have \"%1\" in this order").arg(paragraph.join(QLatin1Char(' ')));
    }
    return QString();
}

// A row's text as a reader compares it: every character but white space and the
// invisible break opportunities.
QString rowText(const QString &text)
{
    QString kept;
    for (QChar character : text) {
        if (!character.isSpace() && character != QChar(0x00AD) && character != QChar(0x200B)
            && character != QChar(0x2060))
            kept += character;
    }
    return kept;
}

// The rows the printed pages repeat at the top of every sheet a table of the
// content goes on to, table by table (tables without them left out), each
// row its text.
QList<QStringList> repeatedHeads(const Kestrion::Report &report)
{
    QList<QStringList> heads;
    for (const Kestrion::Table *table : ContentTables::of(report)) {
        const QList<int> repeated = table->repeatedRows();
        if (repeated.isEmpty())
            continue;
        QStringList rows;
        table->visitSegments([&](const Kestrion::TableSegment &segment) {
            for (int row : repeated) {
                if (row < segment.firstRow() || row >= segment.endRow())
                    continue;
                QString text;
                for (Kestrion::TableCell *cell : segment.rows().at(row - segment.firstRow()).cells) {
                    for (Kestrion::BlockInterface *each : static_cast<Kestrion::BlockCell *>(cell)->blocks()) {
                        if (const auto *line = dynamic_cast<Kestrion::Text *>(each))
                            text += line->text();
                        else if (const auto *check = dynamic_cast<Kestrion::Check *>(each))
                            text += check->isChecked() ? CheckedBox : UncheckedBox;
                        else if (const auto *html = dynamic_cast<Kestrion::HTML *>(each))
                            text += html->document()->toPlainText();
                    }
                }
                rows.append(rowText(text));
            }
            return segment.endRow() <= repeated.last();
        });
        heads.append(rows);
    }
    return heads;
}

// The header rows of every table of an ODT's text (outside any cell), which a
// reader repeats at the top of every page the table goes on to, table by
// table (tables without them left out), each row the text of its paragraphs
// outside tables in its cells.
QList<QStringList> odtHeads(const QString &contentXml)
{
    QList<QStringList> heads;
    QXmlStreamReader xml(contentXml);
    int depth = 0;
    bool head = false;
    QStringList rows;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (name == QLatin1String("table:table")) {
            depth += xml.isStartElement() ? 1 : xml.isEndElement() ? -1 : 0;
            if (xml.isEndElement() && depth == 0 && !rows.isEmpty()) {
                heads.append(rows);
                rows.clear();
            }
        } else if (depth == 1 && name == QLatin1String("table:table-header-rows")) {
            head = xml.isStartElement();
        } else if (depth == 1 && head && xml.isCharacters()) {
            text += xml.text();
        } else if (depth == 1 && head && xml.isEndElement() && name == QLatin1String("table:table-row")) {
            rows.append(rowText(text));
            text.clear();
        }
    }
    return heads;
}

bool hasLigature(const QString &text)
{
    for (QChar character : text) {
        if (character.unicode() >= 0xFB00 && character.unicode() <= 0xFB06)
            return true;
    }
    return false;
}

} // namespace

// Every document of every module, exported on the full fixture to a PDF and
// to an OpenDocument text as the document page exports them: the ODT carries
// every word of the PDF in the same order, the check boxes the PDF draws and
// the orientation of its pages.
class tst_AllDocumentExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList tools{ "pdftotext", "pdfinfo", "qpdf", "unzip" };
        for (const QString &tool : tools) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(tool + QStringLiteral(" is needed")));
        }
        QVERIFY(m_dir.isValid());
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    void odtCarriesEveryWordOfThePdf_data()
    {
        m_fixture.documents().addEntryRows();
    }

    void odtCarriesEveryWordOfThePdf()
    {
        // Every check box ticked: the boxes and what they switch on are
        // printed, in the page's own frame around each page of markup, as
        // it prints and exports it.
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");

        const QPageLayout::Orientation orientation = QPageLayout::Orientation(entry.document->orientation());
        for (int row = 0; row < qMin(pages.size(), PagesPerDocument); ++row) {
            const QString label = QStringLiteral("page %1 \"%2\"").arg(row + 1).arg(pages.at(row).first);
            const QString markup = list.content(row);
            Kestrion::Report report;
            report.setContent(markup);

            QPrinter printer(QPrinter::ScreenResolution);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(4, 4, 4, 4),
                                              QPageLayout::Millimeter));
            const QString pdf = m_dir.filePath(QStringLiteral("%1-%2.pdf").arg(index).arg(row));
            const QString odt = m_dir.filePath(QStringLiteral("%1-%2.odt").arg(index).arg(row));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            report.print(&printer, true);
            QVERIFY2(Kestrion::OdtWriter::write(report, printer.pageLayout(), printer.resolution(), odt),
                     qPrintable(label));

            const OdtText odtWords = odtText(
                    ToolOutput::run(QStringLiteral("unzip"), { QStringLiteral("-p"), odt, QStringLiteral("content.xml") }));
            QVERIFY2(!odtWords.words.isEmpty(), qPrintable(label));
            const QSet<QString> vocabulary(odtWords.words.cbegin(), odtWords.words.cend());
            const QString differs = difference(pdfWords(pdf, vocabulary), odtWords);
            QVERIFY2(differs.isEmpty(), qPrintable(label + QStringLiteral(": ") + differs));

            // The PDF draws its check boxes; the ODT writes them as characters.
            QCOMPARE(odtWords.checkBoxes, int(markup.count(QLatin1String("<check"))));
            const QString styles =
                    ToolOutput::run(QStringLiteral("unzip"), { QStringLiteral("-p"), odt, QStringLiteral("styles.xml") });
            QCOMPARE(styles.contains(QLatin1String("style:print-orientation=\"landscape\"")),
                     ToolOutput::landscape(pdf));
            // Polish, so that a reader divides its words as Polish; a turned text's cell turned.
            QVERIFY2(styles.contains(QLatin1String("fo:language=\"pl\" fo:country=\"PL\"")), qPrintable(label));
            if (markup.contains(QLatin1String("rotate=\"1\"")) || markup.contains(QLatin1String("rotate='1'")))
                QVERIFY2(ToolOutput::run(QStringLiteral("unzip"), { QStringLiteral("-p"), odt, QStringLiteral("content.xml") })
                                 .contains(QLatin1String("loext:writing-mode=\"bt-lr\"")),
                         qPrintable(label));
            // Letters stay letters: no ligature glyph in the PDF's text, whose words are found.
            const QString pdfText = ToolOutput::pdfText(pdf, false);
            QVERIFY2(!hasLigature(pdfText), qPrintable(label));
            if (markup.contains(QLatin1String("identyfikacyjny")))
                QVERIFY2(pdfText.contains(QLatin1String("identyfikacyjny")), qPrintable(label));
            // A PDF without structural faults.
            QVERIFY2(!ToolOutput::run(QStringLiteral("qpdf"), { QStringLiteral("--check"), pdf }).isNull(),
                     qPrintable(label));
        }
    }

    void odtRepeatsTheHeadsThePdfRepeats_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // The rows the printed pages repeat at the top of every later sheet of a
    // table (its header rows, under a title over them too) are the header
    // rows of a table of the ODT, which a reader repeats on every later page:
    // on every page of every document, table by table.
    void odtRepeatsTheHeadsThePdfRepeats()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Orientation(entry.document->orientation()),
                                          QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
        int tables = 0;
        for (int row = 0; row < pages.size(); ++row) {
            const QString label = QStringLiteral("page %1 \"%2\"").arg(row + 1).arg(pages.at(row).first);
            Kestrion::Report report;
            report.setContent(list.content(row));
            QVERIFY2(report.layout(printer.pageLayout().paintRectPixels(printer.resolution()).size()) > 0,
                     qPrintable(label));
            const QList<QStringList> repeated = repeatedHeads(report);
            const QString odt = m_dir.filePath(QStringLiteral("%1-%2-heads.odt").arg(index).arg(row));
            QVERIFY2(Kestrion::OdtWriter::write(report, printer.pageLayout(), printer.resolution(), odt),
                     qPrintable(label));
            const QList<QStringList> written = odtHeads(
                    ToolOutput::run(QStringLiteral("unzip"), { QStringLiteral("-p"), odt, QStringLiteral("content.xml") }));
            QVERIFY2(written == repeated, qPrintable(QStringLiteral("%1: the page repeats %2, the ODT %3")
                                                             .arg(label, shown(repeated), shown(written))));
            tables += int(repeated.size());
        }
        qInfo().noquote() << QStringLiteral("%1 pages, %2 tables with repeated rows").arg(pages.size()).arg(tables);
    }

private:
    // The heads of tables as a message shows them: "[Lp.|Kod]".
    static QString shown(const QList<QStringList> &tables)
    {
        QStringList shown;
        for (const QStringList &rows : tables)
            shown.append(QLatin1Char('[') + rows.join(QLatin1Char('|')) + QLatin1Char(']'));
        return shown.isEmpty() ? QStringLiteral("none") : shown.join(QLatin1Char(' '));
    }

    // Enough pages of each document for every kind of page it makes, within the suite's time.
    static constexpr int PagesPerDocument = 3;

    MessageAnswers m_answers;
    QTemporaryDir m_dir;
    FixtureDocuments m_fixture;
};

VESTRANO_TEST_MAIN(tst_AllDocumentExports)
#include "tst_alldocumentexports.moc"
