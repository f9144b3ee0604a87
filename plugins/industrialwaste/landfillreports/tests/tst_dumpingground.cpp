#include "landfillreports/DumpingGround.h"
#include "documents/Documents.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The table of a page that holds the item's number cell, from its "<table>"
// to its "</table>".
QString itemTable(const QString &page, int number)
{
    const int cell = page.indexOf(QRegularExpression(QStringLiteral("<td[^>]*width=\"4%\"[^>]*><p>%1</p></td>")
                                                             .arg(number)));
    if (cell < 0)
        return QString();
    const int start = page.lastIndexOf(QStringLiteral("<table>"), cell);
    const int end = page.indexOf(QStringLiteral("</table>"), cell);
    return page.mid(start, end + 8 - start);
}

Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

const char *const EmptyAddress =
        "<td width=\"20%\"><p>Województwo</p><p></p></td><td width=\"19%\"><p>Gmina</p><p></p></td>"
        "<td width=\"19%\"><p>Miejscowość</p><p></p></td><td width=\"19%\"><p>Telefon służbowy</p><p></p></td>"
        "<td width=\"19%\"><p>Faks służbowy</p><p></p></td></tr>";
const char *const EmptyStreet =
        "<td colspan=\"2\"><p>Ulica</p><p></p></td><td><p>Nr domu</p><p></p></td><td><p>Nr lokalu</p><p></p></td>"
        "<td><p>Kod pocztowy</p><p></p></td></tr>";

QString boxes(int son, int soo, int soinio, int won)
{
    return QStringLiteral("<table border=\"0\"><tr>"
                          "<td width=\"25%\" align=\"center\"><p bold=\"\">SON</p><check checked=\"%1\"/></td>"
                          "<td width=\"25%\" align=\"center\"><p bold=\"\">SOO</p><check checked=\"%2\"/></td>"
                          "<td width=\"25%\" align=\"center\"><p bold=\"\">SOINiO</p><check checked=\"%3\"/></td>"
                          "<td width=\"25%\" align=\"center\"><p bold=\"\">W-ON</p><check checked=\"%4\"/></td>"
                          "</tr></table>")
            .arg(son)
            .arg(soo)
            .arg(soinio)
            .arg(won);
}

} // namespace

class tst_DumpingGround : public QObject
{
    Q_OBJECT

private:
    void fillLandfills()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM dumping_grounds"),
                QStringLiteral("DELETE FROM dumping_ground_decisions"),
                QStringLiteral("DELETE FROM dumping_ground_wastes"),
                QStringLiteral("DELETE FROM dumping_ground_other_wastes"),
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9001, '01 01 01', 'Nowa 1', 'Stara 1'), "
                     "(9002, '02 02 02', 'Nowa <2>', 'Stara 2')"),
                text("INSERT INTO dumping_grounds (id, name, city, dumpingGroundType_id, capacityEntire, "
                     "naturalValue, availableFence, storageNonselective, materialType, acommodationCount, "
                     "personName) VALUES (1, 'Składowisko <Północ> & Syn', 'Gliwice', 3, 1250.5, 0.5, 1, 1, "
                     "'glina', 4, 'Zarząd Sp. z o.o.')"),
                QStringLiteral("INSERT INTO dumping_grounds (id, name) VALUES (2, 'Drugie')"),
                text("INSERT INTO dumping_ground_decisions (dumpingGround_id, dumpingGroundDecisionType_id, aboutA, "
                     "dateC, publisherA) VALUES (1, 14, 'B/1', '2001-01-01', 'Starosta'), "
                     "(2, 25, 'W/2', '2020-02-02', 'WIOŚ')"),
                text("INSERT INTO dumping_ground_wastes (dumpingGround_id, waste_id, weight, aboutTarget) VALUES "
                     "(1, 9001, 12.5, 'rekultywacja <skarp>')"),
                QStringLiteral("INSERT INTO dumping_ground_other_wastes (dumpingGround_id, waste_id) VALUES "
                               "(1, 9002)"),
                // A waste taken from a landfill, a register row whose
                // managements went to landfill 1, and a template beside
                // both with a management of its own.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDumping, "
                     "originDate, originWeight, dryWeightA, template) VALUES "
                     "(1, 9001, 5, 1, '2024-05-05', 12.5, NULL, NULL), "
                     "(2, 9002, 1, 0, '2024-01-01', 20, NULL, 0), "
                     "(3, 9001, 5, 1, '2024-05-05', 100, 100, 1), "
                     "(4, 9001, 5, 1, '2023-12-31', 7, NULL, 0)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, dumpingGround_id, "
                     "neutralizationMethod_id, recoveryDate, weight, dryWeight) VALUES "
                     "(1, 2, 1, 15, '2024-06-01', 12.5, 1), "
                     "(2, 2, 1, 3, '2020-01-01', 2, NULL), "
                     "(3, 2, 1, 19, '2025-01-01', 5, NULL), "
                     "(4, 3, 1, 15, '2024-06-01', 100, 100)"),
        }));
    }

    // Shows the document's pages on the module's page; the number listed.
    int show(const Document::Values &values)
    {
        m_page.reset(new Documents);
        m_page->showDocument(new DumpingGround, values);
        return ListedPages(&*m_page).count();
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
    }

    void cleanup()
    {
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    void document()
    {
        const DumpingGround section;
        QCOMPARE(section.name(), text("Dział  8. Składowiska odpadów"));
        QCOMPARE(section.orientation(), 0);
        QCOMPARE(section.formGroups(), 0x200020);
        QCOMPARE(section.dumpingGroundHeading(),
                 text("<h1 align=\"center\">Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów</h1>"));
        QCOMPARE(section.decisionTableHead(),
                 text("<table><tr header=\"1\"><td width=\"4%\"></td><td width=\"26%\"><p>Rodzaj decyzji</p></td>"
                      "<td width=\"14%\"><p>Znak decyzji</p></td><td width=\"14%\"><p>Data wydania decyzji</p></td>"
                      "<td width=\"14%\"><p>Termin obowiązywania decyzji</p></td>"
                      "<td width=\"14%\"><p>Organ wydający decyzję</p></td>"
                      "<td width=\"14%\"><p>Wskazać, czy decyzja była zmieniona, przedłużona bądź uchylona</p></td>"
                      "</tr>"));
        QCOMPARE(section.technicalDataHeading(),
                 text("<tr><td colspan=\"7\"><p bold=\"1\" align=\"center\">Dane techniczne</p></td></tr></table>"));
    }

    void identificationTables()
    {
        const DumpingGround section;
        const QVariant none;
        QCOMPARE(section.dumpingGroundGeneralTable(none, none, none, none, none, none, none, none, none, none),
                 text("<table><tr><td colspan=\"6\"><p bold=\"1\" align=\"center\">Ogólne informacje</p></td></tr>"
                      "<tr><td><p>1</p></td><td colspan=\"5\"><p align=\"center\" bold=\"1\">Nazwa i adres "
                      "składowiska odpadów</p></td></tr>"
                      "<tr><td><p>2</p></td><td colspan=\"5\"><p>Nazwa składowiska odpadów </p></td></tr>"
                      "<tr><td width=\"4%\"><p>3</p></td>")
                         + text(EmptyAddress) + text("<tr><td><p>4</p></td>") + text(EmptyStreet)
                         + QStringLiteral("</table>"));

        const QString emptyManager =
                text("<table><tr><td width=\"4%\"><p>5</p></td><td colspan=\"5\"><p align=\"center\" bold=\"1\">"
                     "Nazwa i adres zarządzającego składowiskiem odpadów</p></td></tr>"
                     "<tr><td><p>6</p></td><td colspan=\"5\"><p>Nazwa składowiska odpadów </p></td></tr>"
                     "<tr><td width=\"4%\"><p>7</p></td>")
                + text(EmptyAddress) + text("<tr><td><p>8</p></td>") + text(EmptyStreet)
                + text("<tr><td><p>9</p></td><td colspan=\"2\"><p>Nip</p></td><td colspan=\"3\"><p></p></td></tr>"
                       "<tr><td><p>10</p></td><td colspan=\"2\"><p>Regon</p></td><td colspan=\"3\"><p></p></td></tr>"
                       "<tr><td><p>11</p></td><td colspan=\"2\"><p>Współrzędne geograficzne składowiska</p></td>"
                       "<td colspan=\"3\"><p></p></td></tr>"
                       "<tr><td><p>12</p></td><td colspan=\"2\"><p>Typ składowiska</p></td><td colspan=\"3\">%1"
                       "</td></tr></table>");
        QCOMPARE(section.dumpingGroundManagerTable(none, none, none, none, none, none, none, none, none, none, none,
                                                   none, none, 0, 0, 0, 0),
                 emptyManager.arg(boxes(0, 0, 0, 0)));

        // Values in their cells, escaped; the manager's name under the
        // landfill's label.
        const QString manager = section.dumpingGroundManagerTable(
                text("Zarząd <A> & B"), text("śląskie"), QStringLiteral("Gliwice"), QStringLiteral("Gliwice"),
                QStringLiteral("32 100"), QStringLiteral("32 101"), text("Długa"), QStringLiteral("5"),
                QStringLiteral("7"), QStringLiteral("44-100"), QStringLiteral("631"), QStringLiteral("27"),
                QStringLiteral("50%1N"), 0, 0, 1, 0);
        QVERIFY(manager.contains(text("<p>Nazwa składowiska odpadów Zarząd &lt;A&gt; & B</p>")));
        QVERIFY(manager.contains(text("<p>Województwo</p><p>śląskie</p></td><td width=\"19%\"><p>Gmina</p>"
                                      "<p>Gliwice</p>")));
        QVERIFY(manager.contains(text("<p>Nr domu</p><p>5</p></td><td><p>Nr lokalu</p><p>7</p></td><td><p>Kod "
                                      "pocztowy</p><p>44-100</p>")));
        QVERIFY(manager.contains(text("<td colspan=\"3\"><p>50%1N</p></td>")));
        QVERIFY(manager.contains(boxes(0, 0, 1, 0)));
    }

    void decisionCells_data()
    {
        QTest::addColumn<QString>("decisions");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("none") << QStringLiteral("(99, 'X', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 12 << QStringList({"", "", "", "", ""});
        QTest::newRow("two plain, the second without a date of issue")
                << text("(12, 'L/1', '2001-02-03', 'Wójt', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                        "(12, 'L/2', NULL, 'Burmistrz <B>', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")
                << 12 << QStringList({"L/1\nL/2", "03-02-2001\n", " \n ", text("Wójt\nBurmistrz <B>"), " \n "});
        QTest::newRow("period without dates")
                << text("(23, 'Z/1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 23
                << QStringList({"Z/1", "", "od  do ", "", " "});
        QTest::newRow("period")
                << text("(24, 'PZ', '2010-01-01', 'Marszałek', '2010-02-01', '2020-02-01', NULL, NULL, NULL, NULL, "
                        "NULL, NULL)")
                << 24 << QStringList({"PZ", "01-01-2010", "od 01-02-2010 do 01-02-2020", text("Marszałek"), " "});
        QTest::newRow("extension with more and year only")
                << text("(17, 'D/1', NULL, NULL, NULL, NULL, 'rozszerzenie', NULL, NULL, NULL, NULL, 2015)") << 17
                << QStringList({"D/1", "", " ", "", "rozszerzenie; 2015; "});
        QTest::newRow("extension, the date not ISO, the revocation note unused")
                << text("(18, 'D/2', NULL, NULL, NULL, NULL, 'm', 'uchylona', 'Wojewoda', '2014/05/01', 'D/2a', 2016)")
                << 18 << QStringList({"D/2", "", " ", "", "m; Wojewoda; D/2a; 2016; "});
        QTest::newRow("extension with an ISO date")
                << text("(19, 'D/3', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2014-05-01', NULL, NULL)") << 19
                << QStringList({"D/3", "", " ", "", "01-05-2014; "});
        QTest::newRow("revocation with an empty note, a second decision after it")
                << text("(14, 'B/1', '2001-01-01', 'Starosta', NULL, NULL, NULL, '', NULL, NULL, NULL, NULL), "
                        "(14, 'B/2', '2002-01-01', 'Starosta', NULL, NULL, NULL, 'uchylona', NULL, NULL, NULL, NULL)")
                << 14
                << QStringList({"B/1\nB/2", "01-01-2001\n01-01-2002", " \n ", "Starosta\nStarosta", "\nuchylona"});
        QTest::newRow("a kind without layout")
                << text("(99, 'X/1', '2001-01-01', 'Ktoś', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 99
                << QStringList({"", "", "", "", ""});
        QTest::newRow("a decision of another kind")
                << text("(12, 'L/1', '2001-02-03', 'Wójt', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 13
                << QStringList({"", "", "", "", ""});
    }

    void decisionCells()
    {
        QFETCH(QString, decisions);
        QFETCH(int, kind);
        QFETCH(QStringList, cells);
        if (!decisions.isEmpty()) {
            QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM dumping_ground_decisions"),
                                         text("INSERT INTO dumping_ground_decisions (dumpingGroundDecisionType_id, "
                                              "aboutA, dateC, publisherA, dateA, dateB, more, low, publisherB, "
                                              "dateD, aboutB, yearB) VALUES ")
                                         + decisions,
                                         QStringLiteral("UPDATE dumping_ground_decisions SET dumpingGround_id=1")}));
        }
        // Leftover text in the five texts is discarded.
        QStringList texts(5, QStringLiteral("stare"));
        DumpingGround().decisionCells(1, kind, texts[0], texts[1], texts[2], texts[3], texts[4]);
        QCOMPARE(texts, cells);
    }

    void numberedRows_data()
    {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("values");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("seven, values beyond them left out") << 7 << 9;
    }

    void numberedRows()
    {
        QFETCH(int, labels);
        QFETCH(int, values);
        QList<QString> captions;
        QList<QVariant> answers;
        for (int i = 0; i < values; ++i) {
            if (i < labels)
                captions.append(QStringLiteral("pytanie %1 <x>").arg(i + 1));
            answers.append(i == 1 ? QVariant(0.5) : QVariant(QStringLiteral("odp%1").arg(i + 1)));
        }
        const QString rows = DumpingGround().numberedGroupRows(49, text("Monitoring %1"), captions, answers);
        QString expected = QStringLiteral("<tr><td width=\"4%\" rowspan=\"%1\"><p>49</p></td>"
                                          "<td width=\"20%\" rowspan=\"%1\"><p>Monitoring %2</p></td>"
                                          "<td width=\"50%\"><p>pytanie 1 &lt;x&gt;</p></td>"
                                          "<td width=\"26%\"><p>odp1</p></td></tr>")
                .arg(labels)
                .arg(QStringLiteral("%1"));
        for (int i = 1; i < labels; ++i) {
            expected += QStringLiteral("<tr><td><p>pytanie %1 &lt;x&gt;</p></td><td><p>%2</p></td></tr>")
                    .arg(i + 1)
                    .arg(i == 1 ? QStringLiteral("0,50") : QStringLiteral("odp%1").arg(i + 1));
        }
        QCOMPARE(rows, expected);
        QCOMPARE(rows.count(QStringLiteral("<tr>")), labels);

        QCOMPARE(DumpingGround().numberedValueRow(32, text("Pojemność całkowita [m3]"), 1250.5),
                 text("<tr><td width=\"4%\"><p>32</p></td><td width=\"70%\"><p>Pojemność całkowita [m3]</p></td>"
                      "<td width=\"26%\"><p>1250,50</p></td></tr>"));
        QCOMPARE(DumpingGround().numberedValueRow(54, QStringLiteral("Masa"), QVariant()),
                 text("<tr><td width=\"4%\"><p>54</p></td><td width=\"70%\"><p>Masa</p></td>"
                      "<td width=\"26%\"><p></p></td></tr>"));
    }

    void isolationLayerRows_data()
    {
        QTest::addColumn<QList<QString>>("codes");
        QTest::addColumn<QString>("wasteRows");
        QTest::addColumn<int>("span");

        QTest::newRow("no wastes") << QList<QString>() << QString() << 3;
        QTest::newRow("two wastes")
                << QList<QString>({QStringLiteral("01 01 01"), QStringLiteral("02 02 02")})
                << text("<tr><td><p>01 01 01</p></td><td><p>Gruz &lt;1&gt;</p></td></tr>"
                        "<tr><td><p>02 02 02</p></td><td><p>Ziemia</p></td></tr>")
                << 5;
    }

    void isolationLayerRows()
    {
        QFETCH(QList<QString>, codes);
        QFETCH(QString, wasteRows);
        QFETCH(int, span);
        const QString rows = DumpingGround().isolationLayerRows(
                47, text("Wykonywanie warstw izolacyjnych odpadów"), QStringLiteral("nie"), QVariant(), codes,
                {text("Gruz <1>"), QStringLiteral("Ziemia")});
        QCOMPARE(rows,
                 text("<tr><td width=\"4%\" rowspan=\"%1\"><p>47</p></td><td width=\"20%\" rowspan=\"%1\"><p>"
                      "Wykonywanie warstw izolacyjnych odpadów</p></td><td colspan=\"2\"><p>[tak/nie]</p></td>"
                      "<td><p>nie</p></td></tr><tr><td colspan=\"2\"><p>rodzaj materiału</p></td><td><p></p></td>"
                      "</tr><tr><td width=\"26%\" rowspan=\"%2\"><p>w przypadku wykorzystywania odpadów podać kod "
                      "i rodzaj odpadów</p></td><td width=\"10%\"><p>Kod odpadów</p></td><td width=\"40%\"><p>Rodzaj "
                      "odpadów</p></td></tr>")
                         .arg(span)
                         .arg(span - 2)
                         + wasteRows);
    }

    void landfillWasteTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("dryMass");
        QTest::newRow("no waste") << 0 << true;
        QTest::newRow("one waste, purpose") << 1 << false;
        QTest::newRow("two wastes, dry mass") << 2 << true;
    }

    void landfillWasteTable()
    {
        QFETCH(int, count);
        QFETCH(bool, dryMass);
        const QList<QVariant> codes{QStringLiteral("01 01 01"), QStringLiteral("02 02 02")};
        const QList<QVariant> kinds{text("Gruz <1>"), QStringLiteral("Ziemia")};
        const QList<QVariant> masses{12.5, QStringLiteral("1,250")};
        const QList<QVariant> last{QVariant(), QStringLiteral("cel %1")};
        const QString table = DumpingGround().landfillWasteTable(53, QStringLiteral("Masa %1 odpadów"),
                                                                 codes.mid(0, count), kinds, masses, last, dryMass);
        QString expected = text("<table><tr><td rowspan=\"%1\" width=\"4%\"><p>53</p></td><td rowspan=\"%1\" "
                                "width=\"20%\"><p>Masa %2 odpadów</p></td><td width=\"10%\"><p>kod odpadów</p></td>"
                                "<td width=\"50%\"><p>rodzaj odpadów</p></td><td width=\"8%\"><p>masa odpadów [Mg]"
                                "</p></td><td width=\"8%\"><p>%3</p></td></tr>")
                .arg(QString::number(count + 1), QStringLiteral("%1"),
                     dryMass ? text("sucha masa odpadów [Mg]") : text("cel wykorzystania odpadów"));
        if (count > 0)
            expected += text("<tr><td><p>01 01 01</p></td><td><p>Gruz &lt;1&gt;</p></td><td><p>12,50</p></td>"
                             "<td><p></p></td></tr>");
        if (count > 1)
            expected += text("<tr><td><p>02 02 02</p></td><td><p>Ziemia</p></td><td><p>1,250</p></td>"
                             "<td><p>cel %1</p></td></tr>");
        QCOMPARE(table, expected + QStringLiteral("</table>"));
    }

    void pagePerLandfill()
    {
        fillLandfills();
        const Document::PageList pages = DumpingGround().prepare({});
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).first, QStringLiteral("Dokument 1"));
        QCOMPARE(pages.at(1).first, QStringLiteral("Dokument 2"));
        const QString first = pages.at(0).second;
        const QString second = pages.at(1).second;
        for (const QString &page : {first, second}) {
            QVERIFY(page.startsWith(DumpingGround().dumpingGroundHeading() + QStringLiteral("<table>")));
            QCOMPARE(page.count(QStringLiteral("<table")), page.count(QStringLiteral("</table>")));
            QCOMPARE(page.count(text("Dane techniczne</p></td></tr></table><table>")), 1);
        }

        // Identification, escaped, and the type box of type 3 only.
        QVERIFY(first.contains(text("<p>Nazwa składowiska odpadów Składowisko &lt;Północ&gt; & Syn</p>")));
        QVERIFY(first.contains(text("<p>Nazwa składowiska odpadów Zarząd Sp. z o.o.</p>")));
        QVERIFY(first.contains(boxes(0, 0, 1, 0)));
        QVERIFY(second.contains(boxes(0, 0, 0, 0)));

        // Sixteen decision rows in form order, each landfill its own.
        const QStringList decisions = plainRows(first, 7);
        QCOMPARE(decisions.size(), 16);
        QCOMPARE(decisions.first(), text("13|Decyzja lokalizacyjna (jeśli dotyczy)|||||"));
        QCOMPARE(decisions.at(2), text("15|Pozwolenie na budowę|B/1|01-01-2001| |Starosta|"));
        QCOMPARE(decisions.at(8), text("21|Decyzja zatwierdzająca instrukcję eksploatacji składowiska|||||"));
        QCOMPARE(decisions.last(), text("28|Decyzja w sprawie wstrzymania działalności (jeśli dotyczy)|||||"));
        QCOMPARE(plainRows(second, 7).last(),
                 text("28|Decyzja w sprawie wstrzymania działalności (jeśli dotyczy)|W/2|02-02-2020| |WIOŚ| "));

        // Technical data: values, joined answers and yes/no.
        QVERIFY(first.contains(text("<p>29</p></td><td width=\"70%\"><p>Liczba kwater</p></td>"
                                    "<td width=\"26%\"><p>4</p></td>")));
        QVERIFY(first.contains(text("<p>Pojemność całkowita [m3]</p></td><td width=\"26%\"><p>1250,50</p>")));
        QVERIFY(first.contains(text("współczynnik filtracji)</p></td><td><p>0,50; </p></td>")));
        QVERIFY(first.contains(text("filtracji)</p></td><td><p>; ; </p></td>")));
        QVERIFY(first.contains(text("<p>Ogrodzenie</p></td><td width=\"50%\"><p>[tak/nie]</p></td>"
                                    "<td width=\"26%\"><p>tak</p></td>")));
        QVERIFY(second.contains(text("<p>Ogrodzenie</p></td><td width=\"50%\"><p>[tak/nie]</p></td>"
                                     "<td width=\"26%\"><p>nie</p></td>")));
        QVERIFY(first.contains(text("<p>44</p></td><td width=\"20%\" rowspan=\"1\"><p>Ewidencja odpadów</p>")));
        QVERIFY(!first.contains(QLatin1String("Vestrano")));
        QVERIFY(first.contains(text("<td width=\"4%\" rowspan=\"7\"><p>50</p></td><td width=\"20%\" rowspan=\"7\">"
                                    "<p>Monitoring w fazie poeksploatacyjnej</p>")));
        QVERIFY(first.contains(text("<p>[tak/nie]</p></td><td><p>nie</p></td></tr><tr><td colspan=\"2\"><p>"
                                    "rodzaj materiału</p></td><td><p>glina</p></td>")));
        QVERIFY(first.contains(text("<tr><td><p>02 02 02</p></td><td><p>Nowa &lt;2&gt;</p></td></tr>")));
        QVERIFY(first.contains(text("nieselektywny? [tak/nie]</p></td><td width=\"26%\"><p>tak</p></td>")));
        QVERIFY(second.contains(text("nieselektywny? [tak/nie]</p></td><td width=\"26%\"><p>nie</p></td>")));

        // Waste data: 52 as stored, 53 the same on both pages, 54 and 55 the
        // landfill's own, templates left out.
        QCOMPARE(plainRows(itemTable(first, 52), 4), QStringList(text("01 01 01|Nowa 1|12,50|rekultywacja &lt;skarp&gt;")));
        QCOMPARE(plainRows(itemTable(second, 52), 4), QStringList());
        QVERIFY(itemTable(second, 52).contains(QStringLiteral("rowspan=\"1\"")));
        for (const QString &page : {first, second})
            QCOMPARE(plainRows(itemTable(page, 53), 4), QStringList(QStringLiteral("01 01 01|Nowa 1|12,500|")));
        QVERIFY(itemTable(first, 54).contains(QStringLiteral("<td width=\"26%\"><p>19,50</p></td>")));
        QVERIFY(itemTable(second, 54).contains(QStringLiteral("<td width=\"26%\"><p></p></td>")));
        QCOMPARE(plainRows(itemTable(first, 55), 4),
                 QStringList(QStringLiteral("02 02 02|Nowa &lt;2&gt;|12,500|1,000")));
        QCOMPARE(plainRows(itemTable(second, 55), 4), QStringList());

        // The items in form order.
        int at = 0;
        for (int item = 29; item <= 55; ++item) {
            const int next = first.indexOf(QRegularExpression(QStringLiteral("<p>%1</p>").arg(item)), at);
            QVERIFY2(next > at, qPrintable(QString::number(item)));
            at = next;
        }
    }

    void templatesLeftOut()
    {
        fillLandfills();
        const QString withTemplate = DumpingGround().prepare({}).first().second;
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM industrial_waste_managements WHERE id=4"),
                                     QStringLiteral("DELETE FROM industrial_wastes WHERE id=3")}));
        QCOMPARE(withTemplate, DumpingGround().prepare({}).first().second);
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("item52");
        QTest::addColumn<QStringList>("item53");
        QTest::addColumn<QStringList>("item55");

        QTest::newRow("one date only: the last year")
                << QDate(2014, 1, 1) << QDate() << QStringLiteral("01 01 01|Nowa 1|12,50|rekultywacja &lt;skarp&gt;")
                << QStringList(QStringLiteral("01 01 01|Nowa 1|12,500|"))
                << QStringList(QStringLiteral("02 02 02|Nowa &lt;2&gt;|12,500|1,000"));
        QTest::newRow("ending in 2014: the old names")
                << QDate(2014, 1, 1) << QDate(2014, 12, 31)
                << QStringLiteral("01 01 01|Stara 1|12,50|rekultywacja &lt;skarp&gt;") << QStringList()
                << QStringList();
        QTest::newRow("both ends count")
                << QDate(2023, 12, 31) << QDate(2025, 1, 1)
                << QStringLiteral("01 01 01|Nowa 1|12,50|rekultywacja &lt;skarp&gt;")
                << QStringList(QStringLiteral("01 01 01|Nowa 1|19,500|"))
                << QStringList(QStringLiteral("02 02 02|Nowa &lt;2&gt;|17,500|1,000"));
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, item52);
        QFETCH(QStringList, item53);
        QFETCH(QStringList, item55);
        fillLandfills();
        const QString page = DumpingGround().prepare(periodOf(from, to)).first().second;
        QCOMPARE(plainRows(itemTable(page, 52), 4), QStringList(item52));
        QCOMPARE(plainRows(itemTable(page, 53), 4), item53);
        QCOMPARE(plainRows(itemTable(page, 55), 4), item55);
        QVERIFY(itemTable(page, 54).contains(QStringLiteral("<p>19,50</p>")));
    }

    void noLandfillNoPage()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM dumping_grounds")}));
        QVERIFY(DumpingGround().prepare(periodOf(QDate(2020, 1, 1), QDate(2030, 1, 1))).isEmpty());
    }

    void printed()
    {
        fillLandfills();
        QCOMPARE(show({}), 2);
        ListedPages(&*m_page).setCurrentRow(0);
        MessageAnswers answers;
        const QString file = m_folder.filePath(QStringLiteral("dział 8.pdf"));
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());
        const QString pages = ToolOutput::pdfText(file);
        QVERIFY2(ToolOutput::inOrder(pages, {text("Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów"),
                                           text("Ogólne informacje"), text("Składowisko <Północ> & Syn"),
                                           text("SOINiO"), text("Pozwolenie na budowę"), text("B/1"),
                                           text("Dane techniczne"), text("1250,50"), text("Dane o odpadach"),
                                           text("<skarp>"), text("12,500")}),
                 qPrintable(pages));
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<Documents> m_page;
};

VESTRANO_TEST_MAIN(tst_DumpingGround)
#include "tst_dumpingground.moc"
