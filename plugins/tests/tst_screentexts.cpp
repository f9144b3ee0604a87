#include "ToolOutput.h"

#include "TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace {

// The folders whose sources make what the program and the backup program show.
const QStringList ProgramFolders{ "app", "helper", "plugins", "backup" };

// A text the program shows and where it stands.
struct ShownText
{
    QString text;
    QString place;
    // Given to tr(): a text for the user whatever its words.
    bool translated = false;
    // A form's plain text (a label, a title, a button): no markup around it.
    bool plain = false;
};

// Tests, and the rows the schema and its upgrades store: stored rows keep
// their text as it was written.
bool isLeftOut(const QString &path)
{
    static const QRegularExpression leftOut(QStringLiteral("/(tests|testing|benchmarks)/|/app/(schema|compatibility)/"));
    return leftOut.match(path).hasMatch();
}

// The files below the source folders whose name ends so, tests left out.
QStringList sourceFiles(const QStringList &nameFilters)
{
    QStringList files;
    for (const QString &folder : ProgramFolders) {
        QDirIterator it(QStringLiteral(VESTRANO_SOURCE_DIR "/") + folder, nameFilters, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!isLeftOut(path))
                files.append(path);
        }
    }
    files.sort();
    return files;
}

QString relative(const QString &path)
{
    return path.mid(int(qstrlen(VESTRANO_SOURCE_DIR)) + 1);
}

// Rich text as the label shows it: the words without their markup.
QString plainOf(const QString &text)
{
    if (!text.contains(QLatin1Char('<')))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// The translatable strings of every form: labels, titles, tabs, buttons,
// tool tips, column heads and the entries of choice boxes.
QList<ShownText> formTexts()
{
    QList<ShownText> texts;
    for (const QString &path : sourceFiles({ QStringLiteral("*.ui") })) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString property;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("property"))
                property = xml.attributes().value(QLatin1String("name")).toString();
            if (xml.name() != QLatin1String("string"))
                continue;
            // A style sheet is no text; neither is the label text Designer
            // puts in place of one the code sets.
            if (xml.attributes().value(QLatin1String("notr")) == QLatin1String("true")
                || property == QLatin1String("styleSheet"))
                continue;
            const QString written = xml.readElementText();
            const QString text = plainOf(written);
            if (!text.isEmpty() && text.trimmed() != QLatin1String("TextLabel"))
                texts.append({ text, relative(path), true, !written.contains(QLatin1Char('<')) });
        }
    }
    return texts;
}

// The string literals of the program's sources, adjacent ones joined, with
// the escapes that matter for words undone.
QList<ShownText> sourceLiterals()
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"(\\s*\"((?:[^\"\\\\\\n]|\\\\.)*)\")*"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QList<ShownText> texts;
    for (const QString &path : sourceFiles({ QStringLiteral("*.cpp"), QStringLiteral("*.h") })) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = literal.globalMatch(source); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // A #include line names a file.
            const qsizetype lineStart = source.lastIndexOf(QLatin1Char('\n'), found.capturedStart()) + 1;
            if (source.mid(lineStart, found.capturedStart() - lineStart).trimmed().startsWith(QLatin1Char('#')))
                continue;
            QString text;
            for (auto pieces = piece.globalMatch(found.captured(0)); pieces.hasNext();)
                text += pieces.next().captured(1);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            const int line = int(source.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1;
            static const QRegularExpression translation(QStringLiteral("\\btr\\(\\s*$"));
            const qsizetype before = qMax<qsizetype>(0, found.capturedStart() - 40);
            const bool translated =
                    translation.match(source.mid(before, found.capturedStart() - before)).hasMatch();
            texts.append({ text, QStringLiteral("%1:%2").arg(relative(path)).arg(line), translated });
        }
    }
    return texts;
}

// The words of a text, of three letters or more, markup and placeholders
// left out.
QStringList wordsOf(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    // Attributes of a tag the literal holds the end of.
    static const QRegularExpression attribute(QStringLiteral("[\\w-]+=\"[^\"]*\""));
    // Not after a point: a file name's extension ("*.odt").
    static const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\d_%&\\\\.])\\p{L}{3,}(?![\\p{L}\\d_])"));
    text.replace(tag, QStringLiteral(" "));
    text.replace(attribute, QStringLiteral(" "));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();)
        words.append(match.next().captured(0));
    return words;
}

// The words hunspell's Polish dictionary does not know, of those given.
QSet<QString> unknownWords(const QSet<QString> &words)
{
    QStringList list(words.cbegin(), words.cend());
    list.sort();
    QFile input(QDir::temp().filePath(QStringLiteral("screenwords-%1.txt").arg(QCoreApplication::applicationPid())));
    if (!input.open(QIODevice::WriteOnly))
        return {};
    input.write(list.join(QLatin1Char('\n')).toUtf8());
    input.close();
    const QString unknown = ToolOutput::run(QStringLiteral("sh"),
            { QStringLiteral("-c"), QStringLiteral("LC_ALL=C.UTF-8 hunspell -d pl_PL -l < \"$1\""),
              QStringLiteral("sh"), input.fileName() });
    input.remove();
    if (unknown.isNull())
        return { QStringLiteral("(hunspell with its Polish dictionary did not run)") };
    const QStringList lines = unknown.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QSet<QString>(lines.cbegin(), lines.cend());
}

// The words the program may show that a general Polish dictionary lacks:
// the regulations' terms, abbreviations, codes and names, one a line.
QSet<QString> acceptedWords()
{
    QSet<QString> words;
    QFile file(QStringLiteral(VESTRANO_SOURCE_DIR "/plugins/tests/screenwords.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words.insert(word.toLower());
    }
    return words;
}

// The text as the user reads it: markup, its attributes and the entities
// of a literal that holds rich text undone.
QString readText(QString text)
{
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression attribute(QStringLiteral("[\\w-]+=\"[^\"]*\""));
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    text.remove(attribute).remove(tag);
    return text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The slips of punctuation a text holds, one line each: a comma between a
// preposition and the pronoun it governs ("na podstawie, którego" for
// "…, na podstawie którego"), a quotation not closed as Polish quotes close
// („…” only; no straight or English marks), a tab or page named without
// its quotes ("w zakładce odpady" for "w zakładce „Odpady”"), a form's
// label with blanks at its start or end.
QStringList punctuationSlips(const ShownText &shown)
{
    QStringList slips;
    const QString text = readText(shown.text);
    static const QRegularExpression prepositionComma(
            QStringLiteral("(?<![\\p{L}\\d])(na podstawie|w zakresie|w sprawie|w celu|z powodu|dla|do|od|ze|z|we|w|na|o|po|"
                           "przez|przy|za|pod|nad|przed|między|u|bez|wobec|według|wśród|spośród|ponad|poza|"
                           "oprócz|dzięki|względem)\\s*,\\s*(któr\\p{L}*)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (auto match = prepositionComma.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        slips.append(QStringLiteral("a comma between \"%1\" and \"%2\"").arg(found.captured(1), found.captured(2)));
    }
    bool open = false;
    for (const QChar mark : text) {
        if (mark == QChar(0x201E)) {
            if (open)
                slips.append(QStringLiteral("„ opened again before it closed"));
            open = true;
        } else if (mark == QChar(0x201D)) {
            if (!open)
                slips.append(QStringLiteral("” closing no „"));
            open = false;
        } else if (mark == QChar(0x201C)) {
            slips.append(open ? QStringLiteral("„ closed by “") : QStringLiteral("an English quote “"));
            open = false;
        } else if (mark == QLatin1Char('"')) {
            slips.append(open ? QStringLiteral("„ closed by a straight quote") : QStringLiteral("a straight quote"));
            open = false;
        }
    }
    if (open)
        slips.append(QStringLiteral("„ never closed"));
    static const QRegularExpression namedTab(QStringLiteral("(?<!\\p{L})zakład[kc]\\p{L}*\\s+(?=\\p{L})"),
                                             QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::UseUnicodePropertiesOption);
    if (namedTab.match(text).hasMatch())
        slips.append(QStringLiteral("a tab named without its quotes"));
    if (shown.plain && text != text.trimmed())
        slips.append(QStringLiteral("blanks at the label's start or end"));
    return slips;
}

} // namespace

// Every text the program shows is spelt right: the forms' strings and every
// sentence of the sources (the messages, captions, menus and tool tips
// written in the code), each word known to hunspell's Polish dictionary or
// one of the accepted words kept beside this test.
class tst_ScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_texts = formTexts();
        const qsizetype forms = m_texts.size();
        m_texts += sourceLiterals();
        QVERIFY(forms > 1000);
        QVERIFY(m_texts.size() - forms > 1000);
        QSet<QString> all;
        for (const ShownText &shown : std::as_const(m_texts)) {
            for (const QString &word : wordsOf(shown.text))
                all.insert(word);
        }
        m_unknown = unknownWords(all);
        QVERIFY2(!m_unknown.contains(QStringLiteral("(hunspell with its Polish dictionary did not run)")),
                 "hunspell with its Polish dictionary did not run");
    }

    void textsSpeltRight()
    {
        const QSet<QString> accepted = acceptedWords();
        QVERIFY(!accepted.isEmpty());
        QStringList misspelt;
        for (const ShownText &shown : std::as_const(m_texts)) {
            if (!readByUser(shown))
                continue;
            for (const QString &word : wordsOf(shown.text)) {
                if (m_unknown.contains(word) && !accepted.contains(word.toLower()))
                    misspelt.append(QStringLiteral("%1 (%2: \"%3\")").arg(word, shown.place, shown.text.left(80)));
            }
        }
        for (const QString &line : std::as_const(misspelt))
            qInfo().noquote() << line;
        QVERIFY2(misspelt.isEmpty(), qPrintable(QStringLiteral("%1 words misspelt").arg(misspelt.size())));
    }

    // Every text the user reads is punctuated right (punctuationSlips).
    void textsPunctuatedRight()
    {
        QStringList found;
        for (const ShownText &shown : std::as_const(m_texts)) {
            if (!readByUser(shown))
                continue;
            for (const QString &slip : punctuationSlips(shown))
                found.append(QStringLiteral("%1 (%2: \"%3\")").arg(slip, shown.place, shown.text.left(100)));
        }
        for (const QString &line : std::as_const(found))
            qInfo().noquote() << line;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 slips of punctuation").arg(found.size())));
    }

    // The slips the punctuation check finds, and texts it leaves.
    void punctuationSlipsFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QStringList>("slips");
        const QStringList none;
        QTest::newRow("comma after a preposition")
                << "Wybierz szablon na podstawie, którego zostanie dodany odpad:" << true
                << QStringList{ "a comma between \"na podstawie\" and \"którego\"" };
        QTest::newRow("comma after dla") << "Podmiot dla, którego ma być wydane zezwolenie:" << true
                                         << QStringList{ "a comma between \"dla\" and \"którego\"" };
        QTest::newRow("comma before the preposition")
                << "Podmiot, dla którego ma być wydane zezwolenie:" << true << none;
        QTest::newRow("comma before którego") << "Sprzęt wielkogabarytowy, którego wymiar przekracza 50 cm"
                                              << true << none;
        QTest::newRow("straight closing quote") << "Oznacz jako „Mój odpad\"" << true
                                                << QStringList{ "„ closed by a straight quote" };
        QTest::newRow("trailing blanks") << "Oznacz jako „Mój odpad”       " << true
                                         << QStringList{ "blanks at the label's start or end" };
        QTest::newRow("blanks in rich text") << "Komentarz na karcie " << false << none;
        QTest::newRow("entity closing a bold quote")
                << "<p>należy wybrać opcję, <b>„</b>Dodaj&quot; i wprowadzić</p>" << false
                << QStringList{ "„ closed by a straight quote" };
        QTest::newRow("straight quotes") << "Pokazuj kolumnę \"Komentarz\"" << true
                                         << QStringList{ "a straight quote", "a straight quote" };
        QTest::newRow("English quotes") << "Pokazuj kolumnę “Komentarz”" << true
                                        << QStringList{ "an English quote “", "” closing no „" };
        QTest::newRow("never closed") << "Pokazuj kolumnę „Komentarz" << true << QStringList{ "„ never closed" };
        QTest::newRow("Polish quotes") << "Pokazuj kolumnę „Komentarz” i „%1”" << true << none;
        QTest::newRow("attributes") << "<span style=\"font-weight:600;\">„Odpady”</span>" << false << none;
        QTest::newRow("tab named without quotes") << "Zakładka odpady panel środkowy" << true
                                                  << QStringList{ "a tab named without its quotes" };
        QTest::newRow("tab named in quotes") << "W zakładce „Odpady” w środkowym panelu" << true << none;
        QTest::newRow("tabs counted") << "Okno ma dwie zakładki: jedną do eksportu" << true << none;
    }

    void punctuationSlipsFound()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QFETCH(QStringList, slips);
        QCOMPARE(punctuationSlips({ text, QStringLiteral("test"), true, plain }), slips);
    }

    // What the test looks at: a slip in a form and in a message is found, a
    // statement is not a text the user reads.
    void wordsAndSentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("rich text") << "<html><p><b>Nazwa</b> szblonu</p></html>" << QStringList{ "Nazwa", "szblonu" };
        QTest::newRow("placeholders") << "Usunąć %1 wpisów?" << QStringList{ "Usunąć", "wpisów" };
        QTest::newRow("entities") << "A&amp;B &nbsp;tekst" << QStringList{ "tekst" };
        QTest::newRow("identifiers") << "contractPaymentType_id" << QStringList{};
        QTest::newRow("a tag's end") << "width=\"12%\" rowspan=\"2\"><p>Nazwa towaru</p></td>"
                                     << QStringList{ "Nazwa", "towaru" };
        QTest::newRow("file filter") << "Dokument (*.odt);;" << QStringList{ "Dokument" };
    }

    void wordsAndSentences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(plainOf(text)), words);
    }

private:
    // A text the user reads: a form's or one given to tr(); another literal
    // of the code when it is Polish (a message, a caption): Polish letters
    // and most of its words known; not a statement, a key, a file name or a
    // line of the debug log.
    bool readByUser(const ShownText &shown) const
    {
        if (shown.translated)
            return true;
        static const QRegularExpression polishLetter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
        const QStringList words = wordsOf(shown.text);
        int known = 0;
        for (const QString &word : words)
            known += m_unknown.contains(word) ? 0 : 1;
        return words.size() >= 2 && known * 3 >= words.size() * 2 && shown.text.contains(polishLetter);
    }

    QList<ShownText> m_texts;
    QSet<QString> m_unknown;
};

VESTRANO_TEST_MAIN(tst_ScreenTexts)
#include "tst_screentexts.moc"
