#include "AllDocuments.h"
#include "FixtureDocuments.h"

#include "MessageAnswers.h"

#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// What a user typed into every text field: template markers, markup and an
// entity's ampersand, each to be printed as it stands.
const QString Typed = QStringLiteral("Firma %1 %2 <b>x</b> &");

// Puts the typed text before the fixture's text in every text column of
// every table (the keys stored as text, "..._id", stay).
bool typeIntoEveryText()
{
    QSqlQuery tables;
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                    "name NOT LIKE 'sqlite%' AND name<>'details'")))
        return false;
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery columns;
        if (!columns.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table)))
            return false;
        while (columns.next()) {
            const QString column = columns.value(1).toString();
            if (columns.value(2).toString().toUpper() != QLatin1String("TEXT")
                || column.endsWith(QLatin1String("_id")) || columns.value(5).toInt() > 0)
                continue;
            QSqlQuery update;
            update.prepare(QStringLiteral("UPDATE `%1` SET `%2` = ? || ' ' || `%2` WHERE `%2` IS NOT NULL")
                                   .arg(table, column));
            update.addBindValue(Typed);
            if (!update.exec()) {
                qWarning() << table << column << update.lastError().text();
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Every document of every module prints the text a user stored as typed:
// a marker such as "%1" in a name is never filled, markup never drawn.
class tst_TypedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER), typeIntoEveryText));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    void printedAsTyped_data()
    {
        m_fixture.documents().addEntryRows();
    }

    void printedAsTyped()
    {
        QFETCH(int, index);
        const AllDocuments::Entry entry = m_fixture.documents().entries().at(index);
        const FixedToday today(FixtureDocuments::today());
        const Document::PageList pages = AllDocuments::fixtureYearPagesBothWays(entry);

        // The typed text is printed whole wherever a part of it shows: no
        // marker filled, no markup drawn or dropped.
        static const QRegularExpression filled(QStringLiteral("(?<!Firma %1 %2 )<b>x</b> &"));
        static const QRegularExpression drawn(QStringLiteral("Firma %1(?! %2 <b>x</b> &)"));
        int printed = 0;
        for (const Document::Page &page : std::as_const(pages)) {
            const QString text = AllDocuments::printedText(page.second);
            for (const QRegularExpression *wrong : { &filled, &drawn }) {
                const QRegularExpressionMatch match = wrong->match(text);
                QVERIFY2(!match.hasMatch(),
                         qPrintable(QStringLiteral("page \"%1\" prints \"%2\"")
                                            .arg(page.first,
                                                 text.mid(std::max<qsizetype>(0, match.capturedStart() - 20),
                                                          60))));
            }
            printed += text.count(Typed);
        }
        if (printed == 0)
            QSKIP("no stored text on any page");
    }

private:
    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
};

VESTRANO_TEST_MAIN(tst_TypedText)
#include "tst_typedtext.moc"
