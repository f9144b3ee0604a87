#include "AllDocuments.h"
#include "DocumentList.h"
#include "FullFixture.h"
#include "ModuleDatabase.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "Singleton.h"
#include "ToolOutput.h"
#include "UserSettings.h"

#include "KestrionOdtWriter.h"
#include "KestrionReport.h"

#include "TestMain.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

constexpr QChar UncheckedBox(0x2610);
constexpr QChar CheckedBox(0x2612);

// What the ODT's content.xml says, as a reader of the document sees it.
struct OdtText
{
    QStringList words;
    // The words of every run of header rows of a table, repeated by the PDF on every page.
    QList<QStringList> headers;
    int checkBoxes = 0;
};

OdtText odtText(const QString &contentXml)
{
    OdtText read;
    QXmlStreamReader xml(contentXml);
    QString text;
    int headerDepth = 0;
    QString header;
    const auto flush = [&] {
        for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int boxes = int(word.count(UncheckedBox) + word.count(CheckedBox));
            read.checkBoxes += boxes;
            word.remove(UncheckedBox).remove(CheckedBox);
            if (word.isEmpty())
                continue;
            read.words.append(word);
            if (headerDepth > 0)
                header += word + QLatin1Char(' ');
        }
        text.clear();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == QLatin1String("table:table-header-rows"))
            ++headerDepth;
        else if (xml.isEndElement() && name == QLatin1String("table:table-header-rows")) {
            flush();
            if (--headerDepth == 0 && !header.isEmpty())
                read.headers.append(header.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            header.clear();
        } else if (xml.isStartElement()
                   && (name == QLatin1String("text:s") || name == QLatin1String("text:tab")
                       || name == QLatin1String("text:line-break")))
            text += QLatin1Char(' ');
        else if (xml.isEndElement() && name == QLatin1String("text:p"))
            flush();
        else if (xml.isCharacters())
            text += xml.text().toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    flush();
    return read;
}

// The words of a PDF in the order it paints them, page by page, without the
// footer's page number.
QList<QStringList> pdfPages(const QString &file)
{
    const QString text = ToolOutput::pdfText(file, false);
    QList<QStringList> pages;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList sheets = text.split(QLatin1Char('\f'));
    for (int i = 0; i < sheets.size(); ++i) {
        QString sheet = sheets.at(i);
        sheet.replace(QStringLiteral("Strona %1").arg(i + 1), QStringLiteral(" "));
        QStringList words = sheet.split(space, Qt::SkipEmptyParts);
        if (!words.isEmpty() || i + 1 < sheets.size())
            pages.append(words);
    }
    return pages;
}

// Compares the PDF's words with the ODT's, in order. A word the PDF divides
// at the end of a line ("skła-" "dowania") is one word of the ODT, and the
// header rows the PDF repeats at the top of a page are skipped there. Returns
// an empty text when they agree, else where they part.
QString difference(const QList<QStringList> &pdf, const OdtText &odt)
{
    int next = 0;
    for (int page = 0; page < pdf.size(); ++page) {
        const QStringList &words = pdf.at(page);
        int at = 0;
        // A table's header rows again, after the first page that showed them.
        for (bool repeated = true; repeated && page > 0;) {
            repeated = false;
            for (const QStringList &header : odt.headers) {
                if (header.size() <= words.size() - at && words.mid(at, header.size()) == header
                    && odt.words.mid(next, header.size()) != header) {
                    at += int(header.size());
                    repeated = true;
                    break;
                }
            }
        }
        for (; at < words.size(); ++at) {
            const QString word = words.at(at);
            const QString expected = next < odt.words.size() ? odt.words.at(next) : QString();
            if (word == expected) {
                ++next;
                continue;
            }
            // A word divided over lines, at its hyphen or at a dash it has.
            if (word.endsWith(QLatin1Char('-')) && at + 1 < words.size()
                && (word.chopped(1) + words.at(at + 1) == expected || word + words.at(at + 1) == expected)) {
                ++at;
                ++next;
                continue;
            }
            return QStringLiteral("page %1: PDF \"%2\", ODT \"%3\" after \"%4\"")
                    .arg(page + 1)
                    .arg(words.mid(at, 8).join(QLatin1Char(' ')), odt.words.mid(next, 8).join(QLatin1Char(' ')),
                         odt.words.mid(qMax(0, next - 5), qMin(next, 5)).join(QLatin1Char(' ')));
        }
    }
    if (next < odt.words.size())
        return QStringLiteral("the PDF lacks \"%1\"").arg(odt.words.mid(next, 8).join(QLatin1Char(' ')));
    return QString();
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
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(FullFixture::fill());
        Singleton::instance()->setUser(QStringLiteral("user_1"));
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        m_documents.reset(new AllDocuments(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
    }

    void cleanupTestCase()
    {
        m_documents.reset();
        m_database.reset();
    }

    void odtCarriesEveryWordOfThePdf_data()
    {
        QTest::addColumn<int>("index");
        const QList<AllDocuments::Entry> entries = m_documents->entries();
        for (int i = 0; i < entries.size(); ++i) {
            const AllDocuments::Entry &entry = entries.at(i);
            QTest::addRow("%s: %s / %s", qPrintable(entry.module), qPrintable(entry.group),
                          qPrintable(entry.title))
                    << i;
        }
    }

    void odtCarriesEveryWordOfThePdf()
    {
        QFETCH(int, index);
        const AllDocuments::Entry entry = m_documents->entries().at(index);
        const FixedToday today(QDate(FullFixture::Year + 1, 1, 15));
        // Every check box ticked: the boxes and what they switch on are printed.
        const Document::PageList pages = entry.document->prepare(AllDocuments::values(
                entry, QDate(FullFixture::Year, 1, 1), QDate(FullFixture::Year, 12, 31), true));
        if (pages.isEmpty())
            QSKIP("no page on the fixture");

        // The page's own frame around each page of markup, as it prints and exports it.
        DocumentList list;
        list.setDocuments(pages);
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
            const QList<QStringList> pdfWords = pdfPages(pdf);
            QVERIFY2(!odtWords.words.isEmpty(), qPrintable(label));
            const QString differs = difference(pdfWords, odtWords);
            QVERIFY2(differs.isEmpty(), qPrintable(label + QStringLiteral(": ") + differs));

            // The PDF draws its check boxes; the ODT writes them as characters.
            QCOMPARE(odtWords.checkBoxes, int(markup.count(QLatin1String("<check"))));
            const QString styles =
                    ToolOutput::run(QStringLiteral("unzip"), { QStringLiteral("-p"), odt, QStringLiteral("styles.xml") });
            QCOMPARE(styles.contains(QLatin1String("style:print-orientation=\"landscape\"")),
                     ToolOutput::landscape(pdf));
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

private:
    // Enough pages of each document for every kind of page it makes, within the suite's time.
    static constexpr int PagesPerDocument = 3;

    MessageAnswers m_answers;
    QTemporaryDir m_dir;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<AllDocuments> m_documents;
};

VESTRANO_TEST_MAIN(tst_AllDocumentExports)
#include "tst_alldocumentexports.moc"
