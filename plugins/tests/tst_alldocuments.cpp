#include "AllDocuments.h"
#include "FullFixture.h"
#include "FixtureDocuments.h"

#include "FixedToday.h"
#include "MarkupCells.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"

#include "TestMain.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// The forms in which a page may print a date.
enum class DateForm { Dashed, Iso, Dotted };

QString formName(DateForm form)
{
    switch (form) {
    case DateForm::Dashed:
        return QStringLiteral("dd-MM-yyyy");
    case DateForm::Iso:
        return QStringLiteral("yyyy-MM-dd");
    case DateForm::Dotted:
        return QStringLiteral("dd.MM.yyyy");
    }
    return QString();
}

// The forms in which the text prints any of the days.
QSet<DateForm> formsOf(const QString &text, const QList<QDate> &days)
{
    QSet<DateForm> forms;
    for (const QDate &day : days) {
        for (DateForm form : { DateForm::Dashed, DateForm::Iso, DateForm::Dotted }) {
            // A day, not part of a longer number.
            const QRegularExpression printed(QStringLiteral("(?<![0-9])%1(?![0-9])")
                    .arg(QRegularExpression::escape(day.toString(formName(form)))));
            if (printed.match(text).hasMatch())
                forms.insert(form);
        }
    }
    return forms;
}

// The form a document prints its dates in: the printed forms' dd-MM-yyyy,
// but for the forms whose official layout writes dates otherwise.
DateForm expectedForm(const AllDocuments::Entry &entry)
{
    static const QHash<QString, DateForm> otherForms{
        // The 2020 transfer card writes every date as yyyy-MM-dd.
        { QStringLiteral("Karta przekazania odpadów"), DateForm::Iso },
        // The transfer cards of 2015 and 2019 print a date only in the
        // mass table's day cell, as dd.MM.yyyy (their heading has the year).
        { QStringLiteral("Karta przekazania odpadów przed 1 maja 2019"), DateForm::Dotted },
        { QStringLiteral("Karta przekazania odpadów do 31 grudnia 2019"), DateForm::Dotted },
    };
    return otherForms.value(entry.title, DateForm::Dashed);
}

// Words of the forms that a general Polish dictionary lacks: terms of the
// waste regulations, abbreviations (the record card's "Rec", "Wtn" and
// "Ppu" among them), the blank forms' "rrrr" and the crossed-out cell
// "XXXXXXXX" of the quarterly report.
const QStringList FormTerms{
    "BDO", "HFC", "IPPC", "IVA", "KPO", "MCE", "NACE", "PCB", "PKD", "PKWiU", "Ppu", "PRTR", "Rec",
    "REGON", "SOINiO", "SOO", "Wtn", "XXXXXXXX", "niewyizolowano", "odciekowe", "poprzeróbcze", "poużytkowe", "poużytkowych",
    "przedeksploatacyjnej", "rrrr", "składowiskowego", "składowiskowy", "wielomateriałowe",
    "wielomateriałowych", "wodorofluorowęglowodory", "współspalanie", "współspalarni",
    "współspalarnia", "współspalarniach", "współspalarnie",
};

// Phrases of the forms whose words joined make a word too ("w ciągu" and
// "wciągu", "za granicę" and "zagranicę"): written apart as they should be.
const QStringList ApartPhrases{
    "a ust", "do tworzenia", "do wody", "i do", "na dzień", "numer i", "recykling i", "w art", "w ciągu",
    "za granicę",
};

// The words of a text, of three letters or more.
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();)
        words.append(match.next().captured(0));
    return words;
}

// The texts a page prints as heads, each whole: its headings and the
// cells of its tables' head rows.
QStringList headTexts(const QString &markup)
{
    static const QRegularExpression Heading(QStringLiteral("<h[1-6][^>]*>(.*?)</h[1-6]>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (auto match = Heading.globalMatch(markup); match.hasNext();)
        texts.append(AllDocuments::printedText(match.next().captured(1)));
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            if (!row.head)
                continue;
            for (const MarkupCells::Cell &cell : row.cells)
                texts.append(cell.text);
        }
    }
    return texts;
}

// The neighbouring words of a text, one of them of one or two letters,
// joined where a single space parts them: what a word broken by a space
// reads as whole ("zanieczyszczeni a" is "zanieczyszczenia").
QStringList joinedPieces(const QString &text)
{
    static const QRegularExpression Pair(QStringLiteral("(?=(?<![\\p{L}])(\\p{L}+) (\\p{L}+)(?![\\p{L}]))"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList joined;
    for (auto match = Pair.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch pair = match.next();
        if (pair.captured(1).size() <= 2 || pair.captured(2).size() <= 2)
            joined.append(pair.captured(1) + QLatin1Char(' ') + pair.captured(2));
    }
    return joined;
}

// The words of the list the Polish dictionary does not know; false where
// hunspell with its Polish dictionary did not run.
bool unknownWords(const QStringList &words, QStringList &unknown)
{
    const QString listed = ToolOutput::run(QStringLiteral("sh"),
            QStringList{ QStringLiteral("-c"),
                         QStringLiteral("printf '%s\\n' \"$@\" | LC_ALL=C.UTF-8 hunspell -d pl_PL -l"),
                         QStringLiteral("sh") }
                    + words);
    unknown = listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return !listed.isNull();
}

} // namespace

// What every document of every module prints, on a database whose every
// table holds records dated all over one year: every date of a page in one
// form, and words that are Polish or the official forms' own.
class tst_AllDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));

        // Each document for the fixture's year, with its parameter form as
        // it comes and with every check box ticked.
        const FixedToday today(FixtureDocuments::today());
        for (const AllDocuments::Entry &entry : m_fixture.documents().entries())
            m_pages.append(AllDocuments::fixtureYearPagesBothWays(entry));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    void everyModuleIsThere()
    {
        QCOMPARE(m_fixture.documents().modules().size(), 6);
        QSet<QString> withDocuments;
        for (const AllDocuments::Entry &entry : m_fixture.documents().entries())
            withDocuments.insert(entry.module);
        QCOMPARE(withDocuments.size(), 6);
    }

    void oneFormOfDate_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // The dates of the records and of the period, in the form of the
    // document's heading.
    void oneFormOfDate()
    {
        QFETCH(int, index);
        const AllDocuments::Entry entry = m_fixture.documents().entries().at(index);
        QList<QDate> days = FullFixture::days();
        days << QDate(FullFixture::Year, 1, 1) << QDate(FullFixture::Year, 12, 31);

        const DateForm expected = expectedForm(entry);
        int printed = 0;
        for (const Document::Page &page : m_pages.at(index)) {
            const QSet<DateForm> forms = formsOf(AllDocuments::printedText(page.second), days);
            for (DateForm form : forms) {
                QVERIFY2(form == expected,
                         qPrintable(QStringLiteral("page \"%1\" prints a date as %2, not %3")
                                            .arg(page.first, formName(form), formName(expected))));
            }
            printed += forms.size();
        }
        if (printed == 0)
            QSKIP("no date of the records on any page");
    }

    // Titles, groups and every fixed text of the pages: each word is in the
    // Polish dictionary or one of the forms' own terms.
    void wordsSpeltRight()
    {
        QHash<QString, QSet<QString>> users;
        const QList<AllDocuments::Entry> entries = m_fixture.documents().entries();
        for (int i = 0; i < entries.size(); ++i) {
            const AllDocuments::Entry &entry = entries.at(i);
            QString text = entry.group + QLatin1Char(' ') + entry.title;
            for (const Document::Page &page : m_pages.at(i))
                text += QLatin1Char(' ') + AllDocuments::printedText(page.second);
            for (const QString &word : wordsOf(text))
                users[word].insert(entry.title);
        }
        QStringList words = users.keys();
        words.sort();
        QStringList unknown;
        QVERIFY2(unknownWords(words, unknown), "hunspell with its Polish dictionary did not run");

        QSet<QString> terms;
        for (const QString &term : FormTerms)
            terms.insert(term.toLower());
        QStringList misspelt;
        for (const QString &word : std::as_const(unknown)) {
            if (!terms.contains(word.toLower()))
                misspelt.append(word + QStringLiteral(" (") + users.value(word).values().join(QStringLiteral(", "))
                                + QLatin1Char(')'));
        }
        QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(QLatin1Char('\n'))));
    }

    // The heads of every page read whole: no word a space broke in two, as
    // a word and a letter or two ("zanieczyszczeni a", where each piece is
    // a word of its own), which the words one by one do not show.
    void headsReadWhole()
    {
        QHash<QString, QSet<QString>> users;
        const QList<AllDocuments::Entry> entries = m_fixture.documents().entries();
        for (int i = 0; i < entries.size(); ++i) {
            for (const Document::Page &page : m_pages.at(i)) {
                for (const QString &head : headTexts(page.second)) {
                    for (const QString &pair : joinedPieces(head))
                        users[pair].insert(entries.at(i).title);
                }
            }
        }
        QStringList pairs = users.keys();
        pairs.sort();
        QStringList joined;
        for (const QString &pair : std::as_const(pairs))
            joined.append(QString(pair).remove(QLatin1Char(' ')));
        QStringList unknown;
        QVERIFY2(unknownWords(joined, unknown), "hunspell with its Polish dictionary did not run");
        const QSet<QString> notWords(unknown.cbegin(), unknown.cend());
        QStringList broken;
        for (const QString &pair : std::as_const(pairs)) {
            if (!notWords.contains(QString(pair).remove(QLatin1Char(' ')))
                && !ApartPhrases.contains(pair.toLower()))
                broken.append(QStringLiteral("„%1” (%2)").arg(pair, users.value(pair).values().join(QStringLiteral(", "))));
        }
        qInfo().noquote() << pairs.size() << "pairs of a word and a short one read whole";
        QVERIFY(!pairs.isEmpty());
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

private:
    // A document may tell the user something (a missing rate, say): answered.
    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
    // The pages of every entry, in the order of the entries.
    QList<Document::PageList> m_pages;
};

VESTRANO_TEST_MAIN(tst_AllDocuments)
#include "tst_alldocuments.moc"
