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
            const QString text = plainOf(xml.readElementText());
            if (!text.isEmpty() && text.trimmed() != QLatin1String("TextLabel"))
                texts.append({ text, relative(path), true });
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

} // namespace

// Every text the program shows is spelt right: the forms' strings and every
// sentence of the sources (the messages, captions, menus and tool tips
// written in the code), each word known to hunspell's Polish dictionary or
// one of the accepted words kept beside this test.
class tst_ScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    void textsSpeltRight()
    {
        const QList<ShownText> forms = formTexts();
        const QList<ShownText> literals = sourceLiterals();
        QVERIFY(forms.size() > 1000);
        QVERIFY(literals.size() > 1000);

        QSet<QString> all;
        for (const QList<ShownText> *texts : { &forms, &literals }) {
            for (const ShownText &shown : *texts) {
                for (const QString &word : wordsOf(shown.text))
                    all.insert(word);
            }
        }
        const QSet<QString> unknown = unknownWords(all);
        QVERIFY2(!unknown.contains(QStringLiteral("(hunspell with its Polish dictionary did not run)")),
                 "hunspell with its Polish dictionary did not run");
        const QSet<QString> accepted = acceptedWords();
        QVERIFY(!accepted.isEmpty());

        QStringList misspelt;
        static const QRegularExpression polishLetter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
        const auto check = [&](const ShownText &shown) {
            const QStringList words = wordsOf(shown.text);
            if (words.isEmpty())
                return;
            // Another literal of the code is a text the user reads when it
            // is Polish (a message, a caption): Polish letters and most of
            // its words known; not a statement, a key, a file name or a
            // line of the debug log.
            if (!shown.translated) {
                int known = 0;
                for (const QString &word : words)
                    known += unknown.contains(word) ? 0 : 1;
                if (words.size() < 2 || known * 3 < words.size() * 2 || !shown.text.contains(polishLetter))
                    return;
            }
            for (const QString &word : words) {
                if (unknown.contains(word) && !accepted.contains(word.toLower()))
                    misspelt.append(QStringLiteral("%1 (%2: \"%3\")").arg(word, shown.place, shown.text.left(80)));
            }
        };
        for (const QList<ShownText> *texts : { &forms, &literals }) {
            for (const ShownText &shown : *texts)
                check(shown);
        }
        for (const QString &line : std::as_const(misspelt))
            qInfo().noquote() << line;
        QVERIFY2(misspelt.isEmpty(), qPrintable(QStringLiteral("%1 words misspelt").arg(misspelt.size())));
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
};

VESTRANO_TEST_MAIN(tst_ScreenTexts)
#include "tst_screentexts.moc"
