#include "transfercard2020/TakeWasteCard2020.h"
#include "testing/CardFixtures.h"
#include "frame/SourceText.h"

#include "TestMain.h"

#include <QSqlField>
#include <QXmlStreamReader>

using namespace CardFixtures;

namespace {

// The program user's company.
QSqlRecord company()
{
    return textRecord({{"baseName", "Firma <Eko> & syn"}, {"baseStreet", "Lipowa"}, {"baseLocaleNumberA", "5"},
                   {"baseLocaleNumberB", "2"}, {"baseCode", "26-600"}, {"baseCity", "Radom"},
                   {"baseNip", "5250001009"}, {"baseNipEu", "PL5250001009"}, {"baseNumber1", "000012345"},
                   {"placeStreet", "Polna"}, {"placeLocaleNumberB", "12"}, {"placeLocaleNumberA", ""},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", ""},
                   {"bdoPlaceName", "Zakład"}, {"bdoPlaceNumber", "Z-1"}, {"bdoPlaceAditional", "hala 2"},
                   {"linniowy", "mazowieckie, Radom"}});
}

QSqlRecord owner(const char *name)
{
    const QString prefix = QString::fromUtf8(name);
    return textRecord({{"name", prefix}, {"street", prefix + " ul."}, {"postalCode", "00-001"},
                   {"city", "Warszawa"}, {"taxpayerNumber", prefix + " nip"},
                   {"taxpayerNumberEu", prefix + " eu"}, {"ownerNumber", prefix + " nr"},
                   {"placeStreet", prefix + " plac"}, {"placeCode", "00-002"}, {"placeCity", "Kielce"},
                   {"bdoPlaceName", prefix + " miejsce"}, {"bdoPlaceNumber", prefix + " numer"}});
}

QString small(const QString &value)
{
    return QStringLiteral("<p font-size=\"9\">") + value + QStringLiteral("</p>");
}

// Parties whose every text is its own marker, "M01" to "M23".
CardParties2020 markedParties()
{
    CardParties2020 p;
    QString *fields[] = {&p.sender.name, &p.sender.address, &p.transporter.name, &p.transporter.address,
                         &p.receiver.name, &p.receiver.address, &p.sender.placeAddress, &p.receiver.placeAddress,
                         &p.sender.nip, &p.sender.nipEu, &p.transporter.nip, &p.transporter.nipEu, &p.receiver.nip,
                         &p.receiver.nipEu, &p.sender.registerNumber, &p.transporter.registerNumber,
                         &p.receiver.registerNumber, &p.sender.placeName, &p.receiver.placeName,
                         &p.sender.placeNumber, &p.wasteGenerationPlaceInfo, &p.wasteGenerationPlace,
                         &p.receiver.placeNumber};
    int number = 1;
    for (QString *field : fields)
        *field = QStringLiteral("M%1").arg(number++, 2, 10, QLatin1Char('0'));
    return p;
}

// The cells of each row of the n-th table of the markup, as (colspan, rowspan).
QList<QList<QPair<int, int>>> tableCells(const QString &markup, int n)
{
    QList<QList<QPair<int, int>>> rows;
    QXmlStreamReader reader(QStringLiteral("<c>") + QString(markup).replace('&', "&amp;") + "</c>");
    int table = 0;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("table")) {
            ++table;
            ++depth;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("table")) {
            --depth;
        } else if (table == n && depth == 1 && reader.isStartElement()) {
            if (reader.name() == QLatin1String("tr"))
                rows.append(QList<QPair<int, int>>());
            else if (reader.name() == QLatin1String("td"))
                rows.last().append({qMax(1, reader.attributes().value("colspan").toInt()),
                                    qMax(1, reader.attributes().value("rowspan").toInt())});
        }
    }
    return rows;
}

// The markup read as the renderer reads it: every "&" taken literally.
bool wellFormed(const QString &markup)
{
    QXmlStreamReader reader(QStringLiteral("<content>") + QString(markup).replace('&', "&amp;")
                            + QStringLiteral("</content>"));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

class tst_TransferCard2020Pieces : public QObject
{
    Q_OBJECT

private slots:
    void headerPutsEachValueIntoItsCell_data()
    {
        QTest::addColumn<QString>("cell");
        const auto row = [](const char *name, const char *cell) { QTest::newRow(name) << text(cell); };
        row("sender.name", "<td colspan='4' align='left top'><p font-size=\"9\">M01</p></td><td colspan='4' "
                          "align='left top' rowspan='8'><p font-size=\"9\">M03</p></td>");
        row("receiver.name", "<td colspan='4' align='left top' ><p font-size=\"9\">M05</p></td></tr>");
        row("sender.address", "<td colspan='4' align='left top'><p font-size=\"9\">M02</p></td><td colspan='4' "
                             "align='left top' rowspan='6'><p font-size=\"9\">M06</p></td></tr>");
        row("transporter.address", "<td colspan='4' rowspan='3' width='34%'><p font-size=\"9\">M04</p></td>");
        row("wasteGenerationPlace", "wytwarzania odpadów</p></td></tr><tr><td colspan='4' align='left top'>"
                                    "<p font-size=\"9\">M22</p></td></tr>");
        row("wasteGenerationPlaceInfo", "miejscu wytwarzania odpadów</p></td></tr><tr><td colspan='4' "
                                        "align='left top'><p font-size=\"9\">M21</p></td></tr>");
        row("sender.placeNumber", "działalności</p></td><td colspan='2' width='16%'><p font-size=\"9\">M20</p>");
        row("receiver.placeNumber", "działalności</p></td><td colspan='2' width='17%'><p font-size=\"9\">M23</p>");
        row("sender.placeName", "Nazwa miejsca prowadzenia działalności</p></td><td colspan='2'><p "
                               "font-size=\"9\">M18</p></td><td colspan='2' background-color");
        row("receiver.placeName", "Nazwa miejsca prowadzenia działalności</p></td><td colspan='2'><p "
                                 "font-size=\"9\">M19</p></td></tr>");
        row("sender.placeAddress", "Adres miejsca prowadzenia działalności</p></td><td colspan='2'><p "
                                  "font-size=\"9\">M07</p></td><td colspan='2' background-color");
        row("receiver.placeAddress", "Adres miejsca prowadzenia działalności</p></td><td colspan='2'><p "
                                    "font-size=\"9\">M08</p></td></tr>");
        row("sender.registerNumber", "<tr><td colspan='2' background-color='#e5e5e5'><p font-size=\"9\" "
                                    "bold='0'>Numer rejestrowy</p></td><td colspan='2'><p font-size=\"9\">M15</p>");
        row("transporter.registerNumber", "Numer rejestrowy</p></td><td colspan='2'><p font-size=\"9\">M16</p>"
                                         "</td><td colspan='2' background-color");
        row("receiver.registerNumber", "Numer rejestrowy</p></td><td colspan='2'><p font-size=\"9\">M17</p></td></tr>");
        row("sender.nip", "<tr><td colspan='2' width='16%' background-color='#e5e5e5'><p font-size=\"9\">NIP</p>"
                         "</td><td colspan='2' width='16%'><p font-size=\"9\">M09</p></td>");
        row("transporter.nip", "<td colspan='2' width='17%' background-color='#e5e5e5'><p font-size=\"9\">NIP"
                              "</p></td><td colspan='2' width='17%'><p font-size=\"9\">M11</p></td><td");
        row("receiver.nip", "<td colspan='2' width='17%' background-color='#e5e5e5'><p font-size=\"9\">NIP</p>"
                           "</td><td colspan='2' width='17%'><p font-size=\"9\">M13</p></td></tr>");
        row("sender.nipEu", "<tr><td colspan='2' width='16%' background-color='#e5e5e5'><p font-size=\"9\">NIP "
                           "EUROPEJSKI</p></td><td colspan='2' width='16%'><p font-size=\"9\">M10</p></td>");
        row("transporter.nipEu", "EUROPEJSKI</p></td><td colspan='2' width='17%'><p font-size=\"9\">M12</p>"
                                "</td><td");
        row("receiver.nipEu", "EUROPEJSKI</p></td><td colspan='2' width='17%'><p font-size=\"9\">M14</p></td>"
                             "</tr></table>");
        row("transferCardNumber", "Numer karty</p></td><td width='20%'><p font-size=\"9\">M24</p></td>");
        row("calendarYear", "Rok kalendarzowy</p></td><td width='22%'><p font-size=\"9\">M25</p></td></tr>");
    }

    void headerPutsEachValueIntoItsCell()
    {
        QFETCH(QString, cell);
        const QString header = TakeWasteCard2020::cardHeaderAndParties(markedParties(), QStringLiteral("M24"),
                                                                       QStringLiteral("M25"));
        QCOMPARE(header.count(cell), 1);
        const QString marker = cell.mid(cell.indexOf(QLatin1Char('M')), 3);
        QCOMPARE(header.count(marker), 1);
    }

    void headerWithoutValues()
    {
        const QString header = TakeWasteCard2020::cardHeaderAndParties(CardParties2020(), QVariant(), QVariant());
        QVERIFY(wellFormed(header));
        QCOMPARE(header.count(QStringLiteral("<table")), 5);
        QCOMPARE(header.count(QStringLiteral("</table>")), 5);
        QVERIFY(header.startsWith(text("<table><tr><td background-color='#e5e5e5' width='100%'><p "
                                       "font-size=\"9\" bold='0' align='left'>KARTA PRZEKAZANIA ODPADÓW"
                                       "</p></td></tr></table>")));
        QVERIFY(header.endsWith(text(
                "<table><tr><td background-color='#e5e5e5' width='100%'><p font-size=\"9\" bold='0' "
                "align='left'>INFORMACJE DOTYCZĄCE ODPADÓW</p></td></tr></table><table border=\"1\"><tr "
                "border=\"1\"><td width='32%' background-color='#e5e5e5'><p font-size=\"9\">Rodzaj procesu "
                "przetwarzania, któremu powinny zostać poddane odpady</p></td><td width='68%'><p "
                "font-size=\"9\"></p></td></tr><tr><td background-color='#e5e5e5' width='32%'><p "
                "font-size=\"9\">Numer certyfikatu oraz numery pojemników</p></td><td width='68%'><p "
                "font-size=\"9\"></p></td></tr></table>")));
        QVERIFY(header.contains(text("Status karty</p></td><td width='22%'><p font-size=\"9\"></p></td>")));
        // Row 6: a check box before the official caption, its dashes en dashes.
        QVERIFY(header.contains(text("</tr><tr><td background-color='#e5e5e5' colspan='4' "
                                     "align='left top'><check checked=\"0\"/><p font-size=\"9\">"
                                     "Wytwarzanie odpadów – w wyniku")));
        QVERIFY(header.contains(text("art. 3 pkt 3a ustawy – Prawo budowlane)</p></td>")));
        QVERIFY(!header.contains(QChar(0xA671)));

        // Seventeen rows, each filling the twelve columns of the grid
        // together with the cells that reach down from rows above.
        const auto parties = tableCells(header, 3);
        QCOMPARE(parties.size(), 17);
        QList<int> coveredBelow(12, 0);
        for (int r = 0; r < parties.size(); ++r) {
            int column = 0;
            for (const auto &cell : parties.at(r)) {
                while (column < 12 && coveredBelow.at(column) > 0)
                    ++column;
                QVERIFY2(column + cell.first <= 12, qPrintable(QStringLiteral("row %1 too wide").arg(r + 1)));
                for (int c = column; c < column + cell.first; ++c)
                    coveredBelow[c] = cell.second;
                column += cell.first;
            }
            for (int c = 0; c < 12; ++c) {
                QVERIFY2(coveredBelow.at(c) > 0, qPrintable(QStringLiteral("row %1 leaves column %2").arg(r + 1).arg(c)));
                --coveredBelow[c];
            }
        }
    }

    void wasteSection()
    {
        const QString table = TakeWasteCard2020::wasteCodeTable2020(QString(), QString());
        QVERIFY(table.startsWith(text("<table><tr><td background-color='#e5e5e5' width='32%'><p "
                                      "font-size=\"9\">Kod i rodzaj odpadów</p></td><td width='68%'><p "
                                      "font-size=\"9\"> </p></td></tr></table><table><tr><td width='32%'>")));
        QCOMPARE(table.count(QStringLiteral("<td width='57%'><p font-size=\"9\"></p></td>")), 2);
        // "Kod ex" and the change of status: real check boxes, never filled.
        QCOMPARE(table.count(text("<td width='32%'><check checked=\"0\"/><p font-size=\"9\">")), 2);
        QVERIFY(table.contains(text("<check checked=\"0\"/><p font-size=\"9\">Kod ex</p>")));
        QVERIFY(!table.contains(QChar(0xA671)));
        QVERIFY(TakeWasteCard2020::wasteCodeTable2020(QStringLiteral("150101"), text("Opakowania"))
                        .contains(text("<td width='68%'><p font-size=\"9\">150101 Opakowania</p></td>")));
        QVERIFY(wellFormed(table));
    }

    void requestTable_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("no ticked") << QStringList({"TAK", "NIE"}) << QList<int>({0, 1}) << "0" << "1";
        QTest::newRow("third ignored") << QStringList({"a", "b", "c"}) << QList<int>({1, 0, 1}) << "1" << "0";
        // Equal lists shorter than the two boxes leave a box empty.
        QTest::newRow("none of each") << QStringList() << QList<int>() << "0" << "0";
        QTest::newRow("mismatch") << QStringList({"TAK", "NIE"}) << QList<int>({1}) << "" << "";
    }

    void requestTable()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const QString table = TakeWasteCard2020::yesNoTable(QStringLiteral("Wniosek"), labels, values);
        if (yes.isEmpty()) {
            QCOMPARE(table, QStringLiteral("<p font-size=\"9\">!!!</p>"));
            return;
        }
        QCOMPARE(table,
                 QStringLiteral("<table border=\"1\"><tr border=\"1\"><td border=\"1\" background-color='#e5e5e5' "
                                "width=\"32%\"><p font-size=\"9\">Wniosek</p></td><td border=\"0\" width='33%' "
                                "align=\"center\"><p font-size=\"9\">TAK</p><check checked=\"")
                         + yes
                         + QStringLiteral("\"/></td><td border=\"0\" width='34%' align=\"center\"><p "
                                          "font-size=\"9\">NIE</p><check checked=\"")
                         + no
                         + QStringLiteral("\"/></td><td border=\"0\" width='1%' align=\"center\"></td>"
                                          "<td border=\"1\" width='0%' align=\"center\"></td></tr></table>"));
    }

    void massAndTransportWithoutValues()
    {
        const QString tables = TakeWasteCard2020::massAndTransportTables(CardTransport2020());
        QVERIFY(tables.startsWith(text("<tr><td background-color='#e5e5e5' width='32%'><p font-size=\"9\">"
                                       "Masa odpadów [Mg]</p></td><td width='68%'><p font-size=\"9\"></p>"
                                       "</td></tr></table><table>")));
        QCOMPARE(tables.count(QStringLiteral("<td width='25%'><p font-size=\"9\">    </p></td>")), 4);
        QVERIFY(tables.contains(text("przejęcie odpadów</p></td></tr><tr><td width='33%'><p font-size=\"9\"> "
                                     "</p></td><td width='34%'><p font-size=\"9\"></p></td>")));
        QCOMPARE(tables.count(QStringLiteral("<table>")), 10);
        QCOMPARE(tables.count(QStringLiteral("</table>")), 11);
        // The captions of transport and acceptance head their tables.
        QCOMPARE(tables.count(QStringLiteral("<tr>")), 15);
        QCOMPARE(tables.count(QStringLiteral("<tr header=\"1\">")), 2);
        QCOMPARE(tables.count(QStringLiteral("</tr>")), 17);
        QVERIFY(wellFormed(QStringLiteral("<table>") + tables));
        QVERIFY(tables.endsWith(text("<table><tr><td background-color='#e5e5e5' width='100%'><p "
                                     "font-size=\"9\" bold='0' align='left'>INFORMACJE DODATKOWE</p></td></tr>"
                                     "<tr><td width='100%'><p font-size=\"9\" bold='0' align='left'></p></td>"
                                     "</tr></table>")));
    }

    void massAndTransportValues()
    {
        CardTransport2020 transport;
        transport.approvalDate = QStringLiteral("2020-05-07");
        transport.wasteMass = QStringLiteral("1,2346");
        transport.transportPerson = QStringLiteral("Adam Nowak");
        transport.vehicleNumber = QStringLiteral("KR 777");
        transport.approverFirstName = QStringLiteral("Jan");
        transport.approverSecondName = QStringLiteral("Kowalski");
        transport.actualStartTime = QStringLiteral("08:15");
        transport.actualStartDate = QDate(2020, 5, 8);
        transport.startDate = QStringLiteral("2020-05-07");
        transport.approvalTime = QStringLiteral("07:30");
        transport.startTime = QStringLiteral("08:00");
        const QString tables = TakeWasteCard2020::massAndTransportTables(transport);
        const auto cell = [](const char *width, const char *value) {
            return QStringLiteral("<td width='%1%'><p font-size=\"9\">").arg(QLatin1String(width))
                    + text(value) + QStringLiteral("</p></td>");
        };
        QVERIFY(tables.contains(cell("68", "1,2346") + QStringLiteral("</tr></table>")));
        QVERIFY(tables.contains(text("Rodzaj środka transportu</p></td>") + cell("68", "KR 777")));
        // A date value prints as dd-MM-yyyy; texts print as they are.
        QVERIFY(tables.contains(cell("25", "    2020-05-07") + cell("25", "    08:00")
                                + cell("25", "    08-05-2020") + cell("25", "    08:15")));
        QVERIFY(tables.contains(cell("33", "Jan Kowalski") + cell("34", "Adam Nowak")));
        QVERIFY(tables.contains(cell("11", "2020-05-07") + cell("22", "07:30") + cell("11", "")));
    }

    void partiesOfACardHandedOver()
    {
        const CardParties2020 p =
                TakeWasteCard2020::handedOverParties(company(), owner("Przewoźnik"), owner("Odbiorca"));
        QCOMPARE(p.sender.name, small("Firma &lt;Eko&gt; & syn"));
        QCOMPARE(p.sender.address, small("Lipowa 5/2\n26-600 Radom"));
        QCOMPARE(p.sender.placeNumber, small("Z-1"));
        QCOMPARE(p.sender.placeName, small(text("Zakład")));
        QCOMPARE(p.sender.placeAddress, text("Polna 12\n90-001 Łódź"));
        QCOMPARE(p.sender.registerNumber, small("000012345"));
        QCOMPARE(p.sender.nip, small("5250001009"));
        QCOMPARE(p.sender.nipEu, small("PL5250001009"));
        QCOMPARE(p.wasteGenerationPlace, small("mazowieckie, Radom"));
        QCOMPARE(p.wasteGenerationPlaceInfo, small("hala 2"));
        QCOMPARE(p.transporter.name, small(text("Przewoźnik")));
        QCOMPARE(p.transporter.address, small(text("Przewoźnik ul.\n00-001 Warszawa")));
        QCOMPARE(p.transporter.registerNumber, small(text("Przewoźnik nr")));
        QCOMPARE(p.transporter.nip, small(text("Przewoźnik nip")));
        QCOMPARE(p.transporter.nipEu, small(text("Przewoźnik eu")));
        QCOMPARE(p.receiver.name, small("Odbiorca"));
        QCOMPARE(p.receiver.address, small("Odbiorca ul.\n00-001 Warszawa"));
        QCOMPARE(p.receiver.placeNumber, small("Odbiorca numer"));
        QCOMPARE(p.receiver.placeName, small("Odbiorca miejsce"));
        QCOMPARE(p.receiver.placeAddress, QStringLiteral("Odbiorca plac\n00-002 Kielce"));
        QCOMPARE(p.receiver.registerNumber, small("Odbiorca nr"));
        QCOMPARE(p.receiver.nip, small("Odbiorca nip"));
        QCOMPARE(p.receiver.nipEu, small("Odbiorca eu"));
    }

    void partiesOfACardTakenOver()
    {
        const CardParties2020 p =
                TakeWasteCard2020::takenOverParties(owner("Nadawca"), owner("Przewoźnik"), company());
        QCOMPARE(p.sender.name, small("Nadawca"));
        QCOMPARE(p.sender.address, small("Nadawca ul.\n00-001 Warszawa"));
        QCOMPARE(p.sender.placeNumber, small("Nadawca numer"));
        QCOMPARE(p.sender.placeName, small("Nadawca miejsce"));
        QCOMPARE(p.sender.placeAddress, QStringLiteral("Nadawca plac\n00-002 Kielce"));
        QCOMPARE(p.sender.registerNumber, small("Nadawca nr"));
        QCOMPARE(p.sender.nip, small("Nadawca nip"));
        QCOMPARE(p.sender.nipEu, small("Nadawca eu"));
        // The company's place of waste generation describes the receiver.
        QCOMPARE(p.wasteGenerationPlace, small(""));
        QCOMPARE(p.wasteGenerationPlaceInfo, small("hala 2"));
        QCOMPARE(p.transporter.name, small(text("Przewoźnik")));
        QCOMPARE(p.transporter.nipEu, small(text("Przewoźnik eu")));
        QCOMPARE(p.receiver.name, small("Firma &lt;Eko&gt; & syn"));
        QCOMPARE(p.receiver.address, small("Lipowa 5/2\n26-600 Radom"));
        QCOMPARE(p.receiver.placeNumber, small("Z-1"));
        QCOMPARE(p.receiver.placeName, small(text("Zakład")));
        QCOMPARE(p.receiver.placeAddress, text("Polna 12\n90-001 Łódź"));
        QCOMPARE(p.receiver.registerNumber, small("000012345"));
        QCOMPARE(p.receiver.nip, small("5250001009"));
        QCOMPARE(p.receiver.nipEu, small("PL5250001009"));
    }

    void missingParties()
    {
        const QString empty = small("");
        const QString emptyAddress = small("\n ");
        CardParties2020 p = TakeWasteCard2020::handedOverParties(company(), QSqlRecord(), QSqlRecord());
        QCOMPARE(QStringList({p.transporter.name, p.transporter.address, p.transporter.registerNumber,
                              p.transporter.nip, p.transporter.nipEu}),
                 QStringList({empty, emptyAddress, empty, empty, empty}));
        QCOMPARE(QStringList({p.receiver.name, p.receiver.address, p.receiver.placeNumber, p.receiver.placeName,
                              p.receiver.placeAddress, p.receiver.registerNumber, p.receiver.nip, p.receiver.nipEu}),
                 QStringList({empty, emptyAddress, empty, empty, "\n ", empty, empty, empty}));
        QCOMPARE(p.sender.name, small("Firma &lt;Eko&gt; & syn"));
        // A company that gives the place of its services or linear works ticks their box.
        QVERIFY(p.servicesOrLinear);
        QVERIFY(TakeWasteCard2020::cardHeaderAndParties(p, QVariant(), QVariant())
                        .contains(text("<check checked=\"1\"/><p font-size=\"9\">Wytwarzanie odpadów – ")));

        p = TakeWasteCard2020::takenOverParties(QSqlRecord(), owner("Przewoźnik"), company());
        QVERIFY(!p.servicesOrLinear);
        QCOMPARE(QStringList({p.sender.name, p.sender.address, p.sender.placeNumber, p.sender.placeName,
                              p.sender.placeAddress, p.sender.registerNumber, p.sender.nip, p.sender.nipEu}),
                 QStringList({empty, emptyAddress, empty, empty, "\n ", empty, empty, empty}));
        QCOMPARE(p.wasteGenerationPlaceInfo, small("hala 2"));

        // Without the company record its address keeps the blanks of its form.
        p = TakeWasteCard2020::takenOverParties(owner("Nadawca"), owner("Przewoźnik"), QSqlRecord());
        QCOMPARE(p.receiver.address, small(" \n "));
        QCOMPARE(p.receiver.placeAddress, QStringLiteral(" \n "));
        QCOMPARE(p.wasteGenerationPlaceInfo, empty);
    }

    void communalPlace()
    {
        QSqlRecord user = company();
        user.setValue(QStringLiteral("iscommunal"), text("gmina <Iłża>"));
        // Handed over, the company's place is its communal text ...
        QCOMPARE(TakeWasteCard2020::handedOverParties(user, QSqlRecord(), QSqlRecord()).sender.placeAddress,
                 text("gmina &lt;Iłża&gt;"));
        // ... taken over, its place of business all the same.
        QCOMPARE(TakeWasteCard2020::takenOverParties(QSqlRecord(), QSqlRecord(), user).receiver.placeAddress,
                 text("Polna 12\n90-001 Łódź"));
    }

    void registeredAddress_data()
    {
        QTest::addColumn<QVariant>("house");
        QTest::addColumn<QVariant>("flat");
        QTest::addColumn<QString>("address");
        QTest::newRow("house and flat") << QVariant("5") << QVariant("2") << small("Lipowa 5/2\n26-600 Radom");
        QTest::newRow("no flat") << QVariant("5") << QVariant("") << small("Lipowa 5\n26-600 Radom");
        QTest::newRow("null flat") << QVariant("5") << QVariant() << small("Lipowa 5\n26-600 Radom");
    }

    void registeredAddress()
    {
        QFETCH(QVariant, house);
        QFETCH(QVariant, flat);
        QFETCH(QString, address);
        QSqlRecord user = company();
        user.setValue(QStringLiteral("baseLocaleNumberA"), house);
        user.setValue(QStringLiteral("baseLocaleNumberB"), flat);
        QCOMPARE(TakeWasteCard2020::baseAddressSmall(user), address);
    }

    void oneOwnerInTwoRoles()
    {
        const QSqlRecord both = owner("Eko");
        const CardParties2020 p = TakeWasteCard2020::handedOverParties(company(), both, both);
        QCOMPARE(QStringList({p.transporter.name, p.transporter.address, p.transporter.registerNumber,
                              p.transporter.nip, p.transporter.nipEu}),
                 QStringList({p.receiver.name, p.receiver.address, p.receiver.registerNumber, p.receiver.nip,
                              p.receiver.nipEu}));
        QCOMPARE(p.receiver.placeName, small("Eko miejsce"));
    }
};

VESTRANO_TEST_MAIN(tst_TransferCard2020Pieces)
#include "tst_transfercard2020pieces.moc"
