#include "archiveforms/ElectricWasteCard.h"
#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "CardMarkup.h"
#include "StatementSteps.h"
#include "TestMain.h"

namespace {

QString header(const QString &processor, const QString &number, const QString &code, const QString &kind,
               const QString &equipmentGroup, const QString &equipmentKind, const QString &period)
{
    return text("<table padding=\"3\"><tr><td width=\"50%\"><p bold=\"1\" align=\"center\">KARTA EWIDENCJI "
                "ZUŻYTEGO SPRZĘTU ELEKTRYCZNEGO I ELEKTRONICZNEGO</p></td><td width=\"25%\"><p>Nr karty</p>"
                "</td><td width=\"25%\"><p>")
            + period + text("</p></td></tr><tr><td><p>Kod odpadu ") + code
            + text("</p></td><td colspan=\"2\"><p>Rodzaj odpadu ") + kind
            + text("</p></td></tr><tr><td><p>Numer i nazwa grupy sprzętu ") + equipmentGroup
            + text("</p></td><td colspan=\"2\"><p>Numer i nazwa rodzaju sprzętu ") + equipmentKind
            + text("</p></td></tr><tr><td><p>Prowadzący zakład przetwarzania</p><p>") + processor
            + text("</p></td><td colspan=\"2\"><p>Nr rejestrowy</p><p>") + number
            + QStringLiteral("</p></td></tr></table>");
}

Document::Values period(const QDate &from, const QDate &to, const QList<int> &wastes = {})
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to},
            {QStringLiteral("wastes"), QVariant::fromValue(wastes)}};
}

Document::Values year2013(const QList<int> &wastes = {})
{
    return period(QDate(2013, 1, 1), QDate(2013, 12, 31), wastes);
}

QString row(const QStringList &cells)
{
    return cells.join(QLatin1Char('|'));
}

// Two program users; equipment kinds with and without a group; records of
// wastes 3, 4 and 5 with their produced wastes and managements.
QStringList fixture()
{
    return {
        text("UPDATE users SET baseName='Drugi', personFirstName=NULL, personSecondName=NULL WHERE id=1"),
        text("INSERT INTO users (id, baseName, baseNumber, baseProvince, baseCommune, baseCity, basePhone, "
             "baseFax, baseStreet, baseLocaleNumberA, baseLocaleNumberB, baseCode, placeProvince, "
             "placeCommune, placeCity, placeStreet, placeCode, baseProduction, basePicking, baseRecycling, "
             "baseDisposal, personFirstName, personSecondName) VALUES (7, 'Elektro <Recykling>', 'E-12', "
             "'łódzkie', 'Zgierz', 'Zgierz', '42 1', '42 2', 'Długa', '3', '1a', '95-100', 'śląskie', "
             "'Gliwice', 'Gliwice', 'Krótka', '44-100', 1, 0, 1, NULL, 'Jan', 'Kowalski')"),
        text("UPDATE wastes SET name='Odpady <skalne>' WHERE id=3"),
        text("UPDATE wastes SET name='Rudy' WHERE id=4"),
        text("UPDATE wastes SET name='Inne' WHERE id=5"),
        text("INSERT INTO electronic_products (id, \"index\", name, parent_id) VALUES "
             "(901, '3A', 'Grupa <A>', NULL), (902, '3.1', 'Komputery', 901), (903, '9.9', 'Bez grupy', NULL)"),
        text("INSERT INTO industrial_wastes (id, waste_id, electronicProduct_id, user_id, originDate, "
             "template) VALUES "
             "(1, 3, 902, 7, '2013-02-10', NULL), (2, 3, 902, 7, '2013-01-05', 0), "
             "(3, 3, 902, 1, '2013-03-01', NULL), (4, 5, 903, 7, '2013-04-01', NULL), "
             "(5, 4, 902, 7, '2013-04-01', NULL), (6, 3, NULL, 7, '2013-04-01', NULL), "
             "(7, 3, 902, 7, '2013-04-01', 1), (8, 3, 902, 7, '2012-12-31', NULL), "
             "(9, 3, 902, NULL, '2013-05-01', NULL)"),
        text("INSERT INTO industrial_waste_electronics (id, industrialWaste_id, waste_id, date, weight) "
             "VALUES (11, 1, 632, '2013-02-10', 2), (12, 1, 632, '2013-02-11', 9), (21, 2, 3, '2013-01-05', 1.5), "
             "(31, 3, 632, '2013-03-01', 0.75), (81, 8, 632, '2012-12-31', 4), (91, 9, 632, '2013-05-01', 0.5)"),
        text("INSERT INTO industrial_waste_managements (industrialWasteElectronic_id, "
             "industrialWasteManagementType_id, date, weight, weightPartA, weightPartB, otherNumberA, "
             "otherNumberB, neutralizationMethod_id) VALUES "
             // The earlier record's entry: a transfer, then recovery in March of two years.
             "(21, 1, '2013-03-05', 0.4, NULL, NULL, 12, 'A<1>', NULL), "
             "(21, 4, '2013-03-10', 0.1, 0.05, 0.01, NULL, NULL, 3), "
             "(21, 4, '2013-03-25', 0.2, 0.05, NULL, NULL, NULL, 3), "
             "(21, 4, '2014-03-02', 0.3, NULL, NULL, NULL, NULL, 3), "
             // The later record's entry: disposal, storage and own processing.
             "(11, 3, '2013-04-02', 0.5, NULL, 0.2, NULL, 'K7', 15), "
             "(11, 7, '2013-05-03', 0.25, NULL, NULL, NULL, NULL, NULL), "
             "(11, 13, '2013-06-01', 0.125, NULL, NULL, NULL, NULL, NULL), "
             "(31, 4, '2013-07-01', 0.75, NULL, NULL, NULL, NULL, 3), "
             "(81, 1, '2013-01-10', 4, NULL, NULL, NULL, NULL, NULL), "
             "(91, 13, '2013-08-01', 0.5, NULL, NULL, NULL, NULL, NULL)"),
    };
}

// Cards of one waste and one user, each of its own kind of equipment with
// one record of the year, whose one entry of produced waste has one
// recovery: a card and a row per kind.
QStringList cardsOfKinds(int kinds)
{
    QStringList products;
    QStringList records;
    QStringList entries;
    QStringList managements;
    for (int kind = 1; kind <= kinds; ++kind) {
        const QString date = QDate(2013, 1, 1).addDays(kind % 365).toString(Qt::ISODate);
        products.append(QStringLiteral("(%1, '%2', 'Rodzaj %2', NULL)").arg(1000 + kind).arg(kind));
        records.append(QStringLiteral("(%1, 3, %2, 1, '%3')").arg(kind).arg(1000 + kind).arg(date));
        entries.append(QStringLiteral("(%1, %1, 632, '%2', 1)").arg(kind).arg(date));
        managements.append(QStringLiteral("(%1, 4, '%2', 0.5, 3)").arg(kind).arg(date));
    }
    return {QStringLiteral("INSERT INTO electronic_products (id, \"index\", name, parent_id) VALUES ")
                    + products.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, electronicProduct_id, user_id, originDate) "
                           "VALUES ")
                    + records.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_waste_electronics (id, industrialWaste_id, waste_id, date, weight) "
                           "VALUES ")
                    + entries.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_waste_managements (industrialWasteElectronic_id, "
                           "industrialWasteManagementType_id, date, weight, neutralizationMethod_id) VALUES ")
                    + managements.join(QLatin1Char(','))};
}

} // namespace

class tst_ElectricWasteCard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_fixture.close(); }

    void cardHeader()
    {
        const ElectricWasteCard card(false);
        const QString kind = QStringLiteral("3.1 Komputery");
        const QString group = QStringLiteral("3A Grupa");
        // The fifth argument is the kind, the sixth the group; the group is written first.
        QCOMPARE(card.equipmentCardHeader("Zakład", "R-1", "160214", "Zużyte urządzenia", kind, group,
                                          QDate(2014, 1, 1), QDate(2014, 12, 31)),
                 header(text("Zakład"), "R-1", "160214", text("Zużyte urządzenia"), group, kind,
                        QStringLiteral("od 01-01-2014 do 31-12-2014")));
        QCOMPARE(card.equipmentCardHeader("Zakład", "R-1", "160214", "Zużyte urządzenia", group, kind,
                                          QDate(2014, 1, 1), QDate(2014, 12, 31)),
                 header(text("Zakład"), "R-1", "160214", text("Zużyte urządzenia"), kind, group,
                        QStringLiteral("od 01-01-2014 do 31-12-2014")));
        QCOMPARE(card.equipmentCardHeader({}, {}, {}, {}, {}, {}, QDate(), QDate()),
                 header({}, {}, {}, {}, {}, {}, QStringLiteral("od  do ")));
    }

    void addressAndRows()
    {
        const ElectricWasteCard card(false);
        QCOMPARE(card.equipmentCardAddress(QStringLiteral("Adres"), "mazowieckie", {}, "Warszawa", {}, {},
                                           "Polna <1>", "2", {}, "00-001"),
                 text("<table padding=\"3\"><tr><td align=\"center\" colspan=\"5\"><p bold=\"1\">Adres</p>"
                      "</td></tr><tr><td width=\"20%\"><p>Województwo</p><p>mazowieckie</p></td>"
                      "<td width=\"20%\"><p>Gmina</p><p></p></td><td width=\"20%\"><p>Miejscowość</p>"
                      "<p>Warszawa</p></td><td width=\"20%\"><p>Telefon służbowy</p><p></p></td>"
                      "<td width=\"20%\"><p>Faks służbowy</p><p></p></td></tr><tr><td colspan=\"2\">"
                      "<p>Ulica</p><p>Polna &lt;1&gt;</p></td><td><p>Nr domu</p><p>2</p></td><td><p>Nr "
                      "lokalu</p><p></p></td><td><p>Kod pocztowy</p><p>00-001</p></td></tr></table>"));
        QCOMPARE(card.equipmentCollectionRow(text("Styczeń"), "K/1", 1.5, {}, 2, QDate(2014, 2, 3), {}, "<x>"),
                 text("<tr><td width=\"16%\"><p>Styczeń</p></td><td width=\"12%\"><p>K/1</p></td>"
                      "<td width=\"12%\"><p>1,50</p></td><td width=\"12%\"><p></p></td>"
                      "<td width=\"12%\"><p>2</p></td><td width=\"12%\"><p>03-02-2014</p></td>"
                      "<td width=\"12%\"><p></p></td><td width=\"12%\"><p>&lt;x&gt;</p></td></tr>"));
    }

    void tableHeads()
    {
        const ElectricWasteCard card(true);
        QCOMPARE(card.equipmentCollectionTableHead() + QStringLiteral("</table>"),
                 text("<table padding=\"3\"><tr><td colspan=\"8\"><p align=\"center\" bold=\"1\">Zbieranie"
                      "</p></td></tr><tr><td rowspan=\"3\"><p>Miesiąc</p></td><td colspan=\"4\"><p>Przyjęte"
                      "</p></td><td colspan=\"2\" rowspan=\"2\"><p>Przekazanie do innego zakładu "
                      "przetwarzania</p></td><td rowspan=\"2\"><p>Przetwarzanie we własnym zakresie</p></td>"
                      "</tr><tr><td colspan=\"2\"><p>od innego zbierającego zużyty sprzęt</p></td>"
                      "<td colspan=\"2\"><p>od użytkownika sprzętu</p></td></tr><tr><td><p>Nr karty</p>"
                      "</td><td><p>Masa [Mg]</p></td><td><p>Nr karty</p></td><td><p>Masa [Mg]</p></td>"
                      "<td><p>Nr karty</p></td><td><p>Masa [Mg]</p></td><td><p>Masa [Mg]</p></td></tr>"
                      "</table>"));
        QCOMPARE(card.equipmentProcessingTableHead() + QStringLiteral("</table>"),
                 text("<table padding=\"3\"><tr header=\"1\"><td colspan=\"4\"><p>Wytwarzanie odpadów w "
                      "wyniku przetworzenia zużytego sprzętu</p></td><td colspan=\"9\"><p>Gospodarowanie "
                      "odpadami powstałymi w wyniku przetworzenia zużytego sprzętu</p></td></tr>"
                      "<tr header=\"1\"><td width=\"7%\" rowspan=\"2\"><p>Miesiąc</p></td><td width=\"7%\" "
                      "rowspan=\"2\"><p>Kod odpadu</p></td><td width=\"14%\" rowspan=\"2\"><p>Rodzaj odpadu"
                      "</p></td><td width=\"7%\" rowspan=\"2\"><p>Masa wytworzonych odpadów [Mg]</p></td>"
                      "<td colspan=\"5\"><p>we własnym zakresie</p></td><td colspan=\"3\"><p>przekazanie "
                      "innemu posiadaczowi odpadów</p></td><td width=\"9%\" rowspan=\"2\"><p>Imię i "
                      "nazwisko osoby sporządzającej</p></td></tr><tr header=\"1\"><td width=\"7%\"><p>Masa "
                      "[Mg]</p></td><td width=\"7%\"><p>Metoda odzysku R</p></td><td width=\"7%\"><p>Metoda "
                      "unieszkodliwiania D</p></td><td width=\"7%\"><p>masa zużytego sprzętu przeznaczonego "
                      "do ponownego użycia [Mg]</p></td><td width=\"7%\"><p>masa części składowych "
                      "pochodzących ze zużytego sprzętu przeznaczonych do ponownego użycia [Mg]</p></td>"
                      "<td width=\"7%\"><p>Data przekazania odpadów wytworzonych ze zużytego sprzętu</p>"
                      "</td><td width=\"7%\"><p>Masa [Mg]</p></td><td><p>Nr karty przekazania odpadu</p>"
                      "</td></tr></table>"));
    }

    void blankTemplate()
    {
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        ElectricWasteCard card(true);
        const Document::PageList pages = card.prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        QCOMPARE(card.prepare(year2013({3, 5})), pages);
        const QString page = pages.first().second;
        const QString hand = QStringLiteral("<p></p><p></p>");
        QVERIFY(page.startsWith(header(hand, hand, hand, hand, hand, hand, QStringLiteral("od  do "))));
        QCOMPARE(addressValues(page, text("Adres posiadacza odpadów")), QStringList(9, QString()));
        QCOMPARE(addressValues(page, text("Miejsce prowadzenia działalności")), QStringList(9, QString()));
        QCOMPARE(activityMarks(page), QStringList({"0", "0", "0", "0"}));
        const QString collectionRow = card.equipmentCollectionRow({}, {}, {}, {}, {}, {}, {}, {});
        QVERIFY(page.contains(card.equipmentCollectionTableHead() + collectionRow.repeated(3)
                              + QStringLiteral("</table>")));
        QVERIFY(page.endsWith(card.equipmentProcessingTableHead()
                              + (QStringLiteral("<tr>") + QStringLiteral("<td><p></p></td>").repeated(13)
                                 + QStringLiteral("</tr>")).repeated(3)
                              + QStringLiteral("</table>")));
    }

    void cards_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QStringList>("heads");

        const QString code3 = QStringLiteral("010180|Odpady &lt;skalne&gt;");
        const QString computers = QStringLiteral("3A Grupa &lt;A&gt;|3.1 Komputery");
        // Records without a kind, templates and records out of the period make no card.
        QTest::newRow("the year, every waste")
                << year2013()
                << QStringList({text("Elektro &lt;Recykling&gt;|E-12|") + code3 + QLatin1Char('|') + computers,
                                text("Drugi||") + code3 + QLatin1Char('|') + computers,
                                QStringLiteral("||") + code3 + QLatin1Char('|') + computers,
                                text("Elektro &lt;Recykling&gt;|E-12|010304|Rudy|") + computers,
                                text("Elektro &lt;Recykling&gt;|E-12|010305|Inne| |9.9 Bez grupy")});
        QTest::newRow("wastes 3 and 5")
                << year2013({3, 5})
                << QStringList({text("Elektro &lt;Recykling&gt;|E-12|") + code3 + QLatin1Char('|') + computers,
                                text("Drugi||") + code3 + QLatin1Char('|') + computers,
                                QStringLiteral("||") + code3 + QLatin1Char('|') + computers,
                                text("Elektro &lt;Recykling&gt;|E-12|010305|Inne| |9.9 Bez grupy")});
        QTest::newRow("no record names a kind")
                << period(QDate(2011, 1, 1), QDate(2011, 12, 31)) << QStringList();
    }

    void cards()
    {
        QFETCH(Document::Values, values);
        QFETCH(QStringList, heads);
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        const Document::PageList pages = ElectricWasteCard(false).prepare(values);
        static const QRegularExpression head(text(
                "Nr karty</p></td><td width=\"25%\"><p>od 01-01-2013 do 31-12-2013</p>.*<p>Kod odpadu "
                "([^<]*)</p></td><td colspan=\"2\"><p>Rodzaj odpadu ([^<]*)</p>.*grupy sprzętu "
                "([^<]*)</p>.*rodzaju sprzętu ([^<]*)</p>.*zakład przetwarzania</p><p>([^<]*)</p>.*"
                "Nr rejestrowy</p><p>([^<]*)</p>"));
        QStringList shown;
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).first, QStringLiteral("Dokument %1").arg(i + 1));
            const QRegularExpressionMatch match = head.match(pages.at(i).second);
            QVERIFY2(match.hasMatch(), qPrintable(pages.at(i).second));
            shown.append(QStringList({match.captured(5), match.captured(6), match.captured(1), match.captured(2),
                                      match.captured(3), match.captured(4)})
                                 .join(QLatin1Char('|')));
        }
        QCOMPARE(shown, heads);
    }

    void companyOfTheCard()
    {
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        const Document::PageList pages = ElectricWasteCard(false).prepare(year2013({3}));
        QCOMPARE(pages.size(), 3);
        const QString own = pages.at(0).second;
        QCOMPARE(addressValues(own, text("Adres posiadacza odpadów")),
                 QStringList({text("łódzkie"), "Zgierz", "Zgierz", "42 1", "42 2", text("Długa"), "3", "1a",
                              "95-100"}));
        QCOMPARE(addressValues(own, text("Miejsce prowadzenia działalności")),
                 QStringList({text("śląskie"), "Gliwice", "Gliwice", QString(), QString(), text("Krótka"),
                              QString(), QString(), "44-100"}));
        QCOMPARE(activityMarks(own), QStringList({"1", "0", "1", "0"}));
        // The collection table has its head only.
        const ElectricWasteCard card(false);
        QVERIFY(own.contains(card.equipmentCollectionTableHead() + QStringLiteral("</table>")
                             + card.equipmentProcessingTableHead()));
        const QString other = pages.at(1).second;
        QCOMPARE(addressValues(other, text("Adres posiadacza odpadów")), QStringList(9, QString()));
        QCOMPARE(activityMarks(other), QStringList({"0", "0", "0", "0"}));
        QCOMPARE(plainRows(other, 13), QStringList({row({text("Lipiec"), "150101",
                                                          "Opakowania z papieru i tektury", "0,75", "0,750",
                                                          "R3", "", "", "", "", "", "", " "})}));
    }

    void processingRows()
    {
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        const Document::PageList pages = ElectricWasteCard(false).prepare(year2013({3}));
        QCOMPARE(pages.size(), 3);
        const QString person = QStringLiteral("Jan Kowalski");
        // The entries of the earlier record first; within an entry by method, then date. Code,
        // kind and produced mass on an entry's first row only; an entry without managements
        // gives no row.
        QCOMPARE(plainRows(pages.at(0).second, 13), QStringList({
                row({"Marzec", "010180", "Odpady &lt;skalne&gt;", "1,50", "", "", "", "", "", "2013-03-05",
                     "0,400", "12/A&lt;1&gt;", person}),
                row({"Marzec", "", "", "", "0,300", "R3", "", "0,100", "0,010", "", "", "", person}),
                // The same month of the next year is a row of its own.
                row({"Marzec", "", "", "", "0,300", "R3", "", "", "", "", "", "", person}),
                row({"Maj", "150101", "Opakowania z papieru i tektury", "2,00", "0,250", "", "", "", "", "",
                     "", "", person}),
                row({"Czerwiec", "", "", "", "0,125", "", "", "", "", "", "", "", person}),
                row({text("Kwiecień"), "", "", "", "0,500", "", "D1", "", "0,200", "", "", "/K7", person}),
        }));
        // A record without a user still lists its rows; its person is a blank.
        QCOMPARE(plainRows(pages.at(2).second, 13),
                 QStringList({row({"Sierpień", "150101", "Opakowania z papieru i tektury", "0,50", "0,500",
                                   "", "", "", "", "", "", "", " "})}));
    }

    // Every card's rows come from one reading of the period, not one per
    // card: ten times the cards read about ten times as much (a statement
    // per card reads the period once per card: a hundred times as much).
    void cardsReadThePeriodOnce()
    {
        const int kinds[2] = {10, 100};
        qint64 steps[2] = {};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(m_fixture.open(QDate(2013, 12, 31), cardsOfKinds(kinds[i])));
            const StatementSteps counted;
            const Document::PageList pages = ElectricWasteCard(false).prepare(year2013());
            steps[i] = counted.count();
            QCOMPARE(pages.size(), kinds[i]);
            // Each card its own row, of its own record's date.
            const ElectricWasteCard card(false);
            for (int kind = 1; kind <= kinds[i]; kind += 9) {
                const QStringList rows = plainRows(pages.at(kind - 1).second, 13);
                QCOMPARE(rows.size(), 1);
                const QString month = card.monthName(QDate(2013, 1, 1).addDays(kind).month());
                QVERIFY2(rows.first().startsWith(row({month, "150101", "Opakowania z papieru i tektury", "1,00",
                                                      "0,500", "R3", "", "", "", "", "", "", ""})),
                         qPrintable(rows.first()));
            }
            m_fixture.close();
        }
        const QString figures = QStringLiteral("%1 and %2 steps").arg(steps[0]).arg(steps[1]);
        QVERIFY2(steps[1] <= 13 * steps[0], qPrintable(figures));
        qInfo().noquote() << figures;
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_ElectricWasteCard)
#include "tst_electricwastecard.moc"
