#include "annualsummary/AboutUser.h"
#include "frame/SourceText.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QRegularExpression>

namespace {

QString onlyPage(const Document::PageList &pages)
{
    if (pages.size() != 1 || pages.first().first != QStringLiteral("Dokument"))
        return QString();
    return pages.first().second;
}

// The cells of the decision row of the kind of activity, in order.
QStringList decisionCells(const QString &page, const char *kind)
{
    const QRegularExpression row(QStringLiteral("<tr><td><p>")
                                 + QRegularExpression::escape(text(kind))
                                 + QStringLiteral("</p></td>((?:<td><p>[^<]*</p></td>){4})</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td><p>([^<]*)</p></td>"));
    QStringList cells;
    for (auto match = cell.globalMatch(row.match(page).captured(1)); match.hasNext();)
        cells.append(match.next().captured(1));
    return cells;
}

// The "checked" values of the page's check boxes in order, from the first
// box of the checklist to the last.
QStringList checklistTicks(const QString &page)
{
    const int start = page.indexOf(text("Wypełniono i załączono"));
    const int end = page.indexOf(text("Łączna liczba załączników"));
    static const QRegularExpression box(QStringLiteral("<check size='20' checked=\"(\\d)\"/>"));
    QStringList ticks;
    for (auto match = box.globalMatch(page.mid(start, end - start)); match.hasNext();)
        ticks.append(match.next().captured(1));
    return ticks;
}

} // namespace

class tst_AboutUser : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }

    void cleanup() { m_database.reset(); }

    void emptyParameters()
    {
        const QString page = onlyPage(AboutUser().prepare({}));
        QVERIFY(page.contains(text("<p>Rok sprawozdawczy 0</p>")));
        QCOMPARE(checklistTicks(page), QStringList(15, QStringLiteral("0")));
        QVERIFY(page.contains(text("<td colspan=\"10\"><p></p></td>")));
        static const QRegularExpression names(
                QStringLiteral("<tr><td><p>([^<]*)</p></td>(?:<td><p></p></td>){4}</tr>"));
        QStringList rows;
        for (auto match = names.globalMatch(page); match.hasNext();)
            rows.append(match.next().captured(1));
        QCOMPARE(rows,
                 QStringList({text("Wytwarzanie odpadów"), text("Zbieranie odpadów"),
                              text("Odzysk"), text("Unieszkodliwianie odpadów"),
                              text("Odbieranie odpadów komunalnych")}));
        // Table A, the checklist, the preparer, then Table B on a new page.
        const QStringList order{
                text("<h1 align=\"center\">Dział 1. Dane o posiadaczu odpadów</h1><h2>\nTabela A. </h2>"),
                text("Wypełniono i załączono"),
                text("Dane osoby sporządzającej"),
                text("<break/><h2>Tabela B."),
                text("Decyzje"),
                text("Rodzaj prowadzonej działalności:"),
                text("Data rozpoczęcia")};
        qsizetype from = 0;
        for (const QString &part : order) {
            from = page.indexOf(part, from);
            QVERIFY2(from >= 0, qPrintable(part));
        }
    }

    void oneTickAndCount()
    {
        const QString page = onlyPage(
                AboutUser().prepare({{QStringLiteral("chapter5C"), true},
                                     {QStringLiteral("count"), QStringLiteral("4 <szt.>")},
                                     {QStringLiteral("year"), 2024}}));
        QStringList ticks(15, QStringLiteral("0"));
        ticks[7] = QStringLiteral("1"); // 1A 1B 2 3 4 5A 5B 5C
        QCOMPARE(checklistTicks(page), ticks);
        QVERIFY(page.contains(
                text("<tr><td colspan=\"2\"><p bold=\"1\" align=\"center\">5</p></td></tr>")));
        QVERIFY(page.contains(text(
                "<tr><td><check size='20' checked=\"1\"/></td><td><p>Tabela C</p></td></tr>")));
        QVERIFY(page.contains(text(
                "<td><p>Łączna liczba załączników</p></td><td colspan=\"10\"><p>4 &lt;szt.&gt;</p></td>")));
        QVERIFY(page.contains(text("<p>Rok sprawozdawczy 2024</p>")));
    }

    void newestHolderAndAddresses()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral(
                        "INSERT INTO users (id, baseName, baseLocaleNumberA, baseLocaleNumberB, "
                        "placeLocaleNumberA, placeLocaleNumberB, baseProduction, baseDisposal, "
                        "baseDateFrom) VALUES (5000, 'A<B>&C', '12', '4', 'flat7', 'house9', 1, 1, "
                        "'2010-05-01')"),
                QStringLiteral("INSERT INTO users (id, baseName) VALUES (4000, 'Stary')"),
        }));
        const QString page = onlyPage(AboutUser().prepare({}));
        QVERIFY(page.contains(text("<p>Posiadacz odpadów</p><p>A&lt;B&gt;&C</p>")));
        QVERIFY(!page.contains(QStringLiteral("Stary")));
        QVERIFY(page.contains(
                text("<td><p>Nr domu</p><p>12</p></td><td><p>Nr lokalu</p><p>4</p></td>")));
        QVERIFY(page.contains(
                text("<td><p>Nr domu</p><p>house9</p></td><td><p>Nr lokalu</p><p>flat7</p></td>")));
        QVERIFY(page.contains(text("działalności: 01-05-2010</p>")));
        static const QRegularExpression activity(
                QStringLiteral("<p bold=\"1\">(\\w+)</p>.*?checked=\"(\\d)\""));
        QStringList kinds;
        const int start = page.indexOf(text("Rodzaj prowadzonej działalności:"));
        for (auto match = activity.globalMatch(page.mid(start)); match.hasNext();) {
            const auto next = match.next();
            kinds.append(next.captured(1) + QLatin1Char('=') + next.captured(2));
        }
        QCOMPARE(kinds, QStringList({"W=1", "Zb=0", "Od=0", "Un=1", "Ok=0"}));
    }

    void permissionsOfTheYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("production");
        QTest::addColumn<QStringList>("picking");

        const QStringList none{QString(), QString(), QString(), QString()};
        QTest::newRow("2014, before") << 2014 << none << none;
        QTest::newRow("2015, first year")
                << 2015 << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"})
                << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"});
        QTest::newRow("2020, last year")
                << 2020 << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"})
                << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"});
        QTest::newRow("2021, after") << 2021 << none << none;
        QTest::newRow("2022, two permissions, the first without a sign")
                << 2022
                << QStringList({"\nQ&lt;2&gt;", "01-01-2022\n02-02-2022", "31-12-2022\n31-01-2023",
                                "Wójt\nMarszałek"})
                << QStringList(none);
    }

    void permissionsOfTheYear()
    {
        QFETCH(int, year);
        QFETCH(QStringList, production);
        QFETCH(QStringList, picking);
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM permissions"),
                text("INSERT INTO permissions (aboutDecision, dateFrom, dateTo, publisherName, ownerPermission, "
                     "production, picking) VALUES "
                     "('P/1', '2015-12-31', '2020-01-01', 'Starosta', 1, 1, 1), "
                     "('P/2', '2020-01-01', '2020-12-31', 'Obcy', 0, 1, 1), "
                     "('P/3', '', '2020-12-31', 'Bez daty', 1, 1, 1), "
                     "('P/4', '2020-01-01', NULL, 'Bez daty', 1, 1, 1), "
                     "('', '2022-01-01', '2022-12-31', 'Wójt', 1, 1, 0), "
                     "('Q<2>', '2022-02-02', '2023-01-31', 'Marszałek', 1, 1, 0)"),
        }));
        const QString page = onlyPage(AboutUser().prepare({{QStringLiteral("year"), year}}));
        QCOMPARE(decisionCells(page, "Wytwarzanie odpadów"), production);
        QCOMPARE(decisionCells(page, "Zbieranie odpadów"), picking);
        QCOMPARE(decisionCells(page, "Odzysk"), QStringList(4, QString()));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_AboutUser)
#include "tst_aboutuser.moc"
