#include "archivedocuments/RecoveryConfirm.h"
#include "archivedocuments/RecyclingConfirm.h"
#include "frame/SourceText.h"

#include "ConfirmationRows.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QScopedPointer>

namespace {

ConfirmationDocument *made(const QString &kind, bool blank)
{
    if (kind == QLatin1String("recovery"))
        return new RecoveryConfirm(blank);
    return new RecyclingConfirm(blank);
}

const char *const MassHeads =
        "<td width=\"11%\"><p>recyklingu materiału</p></td>"
        "<td width=\"11%\"><p>pozostałych sposobów recyklingu</p></td>"
        "<td width=\"11%\"><p>łącznego recyklingu</p></td>";

} // namespace

// The pieces of both confirmations and their blank forms.
class tst_ConfirmationDocument : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void frame_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("recovery") << "recovery" << text("Dokument potwierdzający odzysk");
        QTest::newRow("recycling") << "recycling" << text("Dokument potwierdzający recykling");
    }

    void frame()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        for (const bool blank : {false, true}) {
            QScopedPointer<ConfirmationDocument> document(made(kind, blank));
            QCOMPARE(document->name(), name);
            QCOMPARE(document->orientation(), 0);
            QCOMPARE(document->formGroups(), blank ? 0 : 0x20);
        }
    }

    void header_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("operatorCaption");
        const QString recovery = text("DOKUMENT POTWIERDZAJĄCY ODZYSK</p>");
        const QString recycling = text("DOKUMENT POTWIERDZAJĄCY RECYKLING</p>");
        QTest::newRow("recovery, no date") << "recovery" << QVariant() << recovery << text("Prowadzący odzysk");
        QTest::newRow("recovery, empty text")
                << "recovery" << QVariant(QString()) << recovery << text("Prowadzący odzysk");
        QTest::newRow("recovery, 2014") << "recovery" << QVariant(QDate(2014, 1, 1))
                                        << recovery + "<p>za 2014 rok</p>" << text("Prowadzący odzysk");
        QTest::newRow("recycling, no date")
                << "recycling" << QVariant() << recycling << text("Prowadzący recykling");
        QTest::newRow("recycling, 2014") << "recycling" << QVariant(QDate(2014, 1, 1))
                                         << recycling + "<p>za 2014 rok</p>" << text("Prowadzący recykling");
    }

    void header()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, start);
        QFETCH(QString, title);
        QFETCH(QString, operatorCaption);
        QScopedPointer<ConfirmationDocument> document(made(kind, false));
        const QString copy = QStringLiteral("<p>A</p><p>kopia</p>");
        QCOMPARE(document->confirmHeader(copy, "001/2014", "Decyzja", "A <B> & C", "ul. 1\n00-001 M", "tel",
                                         "nip", "Firma", "ul. 2\n00-002 N", "tel2", "nip2", start),
                 text("<table><tr header=\"1\"><td background-color='#e5e5e5' colspan=\"3\"><p bold='1'>") + title
                         + "</td></tr>"
                           "<tr><td width=\"50%\"><p>A</p><p>kopia</p></td><td width=\"25%\"><p>Nr dokumentu</p>"
                           "<p>001/2014</p></td><td width=\"25%\"><p>Zezwolenie na odzysk</p><p>Decyzja</p></td>"
                           "</tr>"
                         + text("<tr><td><p>Przedsiębiorca (organizacja odzysku) przekazujący odpad</p>"
                                "<p>A &lt;B&gt; & C</p></td><td colspan=\"2\"><p>")
                         + operatorCaption
                         + "</p><p>Firma</p></td></tr>"
                           "<tr><td><p>Adres</p><p>ul. 1\n00-001 M</p></td><td colspan=\"2\"><p>Adres</p>"
                           "<p>ul. 2\n00-002 N</p></td></tr>"
                           "<tr><td><p>Telefon/Fax</p><p>tel</p></td><td colspan=\"2\"><p>Telefon/Fax</p>"
                           "<p>tel2</p></td></tr>"
                           "<tr><td><p>NIP</p><p>nip</p></td><td colspan=\"2\"><p>NIP</p><p>nip2</p></td></tr>"
                           "</table>");
    }

    void sections()
    {
        const RecoveryConfirm recovery(false);
        const RecyclingConfirm recycling(false);
        const QString section1Columns =
                text("<table><tr header=\"1\"><td width='7%'><p align='center'>Lp</p></td>"
                     "<td width='13%'><p align='center'>Kod odpadu</p></td>"
                     "<td width=\"43%\"><p>Rodzaj odpadu</p></td><td width=\"7%\"><p>Jednostka</p></td>"
                     "<td width=\"20%\"><p>Masa lub ilość przyjętych do odzysku odpadów opakowaniowych lub "
                     "poużytkowych</p></td><td width=\"10%\"><p>Proces odzysku</p></td></tr>");
        QCOMPARE(recovery.confirmSection1Head(),
                 text("<h2>Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych lub poużytkowych "
                      "przyjętych do odzysku</h2>")
                         + section1Columns);
        QCOMPARE(recycling.confirmSection1Head(),
                 text("<h2>Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych i poużytkowych "
                      "przyjętych do recyklingu</h2>")
                         + section1Columns);

        QCOMPARE(recovery.confirmSection2Head(),
                 text("<h2>Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych odzyskowi, w tym "
                      "termicznemu przekształceniu w spalarniach i współspalarniach odpadów z odzyskiem "
                      "energii</h2><table><tr header=\"1\">"
                      "<td width=\"12%\" rowspan=\"3\"><p>Rodzaj opakowania, z którego powstał odpad</p></td>"
                      "<td width=\"11%\" rowspan=\"3\"><p>Przyjęte do odzysku odpady</p></td>"
                      "<td colspan=\"7\"><p>kg</p></td></tr><tr header=\"1\"><td colspan=\"7\"><p>Odpady poddane odzyskowi, "
                      "w tym termicznemu przekształceniu z odzyskiem energii, w wyniku</p></td></tr><tr header=\"1\">")
                         + text(MassHeads)
                         + text("<td width=\"11%\"><p>termicznego przekształcania odpadów we współspalarniach "
                                "odpadów z odzyskiem energii</p></td>"
                                "<td width=\"11%\"><p>termicznego przekształcania odpadów w spalarniach odpadów "
                                "z odzyskiem energii</p></td>"
                                "<td width=\"11%\"><p>innych sposobów odzysku</p></td>"
                                "<td width=\"11%\"><p>łącznego odzysku lub termicznego przekształcania odpadów w "
                                "spalarniach i współspalarniach odpadów z odzyskiem energii</p></td></tr>"));
        QCOMPARE(recycling.confirmSection2Head(),
                 text("<h2>Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych recyklingowi</h2><table>"
                      "<tr header=\"1\"><td width=\"56%\" rowspan=\"3\"><p>Rodzaj opakowania, z którego powstał odpad</p></td>"
                      "<td width=\"11%\" rowspan=\"3\"><p>Przyjęte do odzysku odpady</p></td>"
                      "<td colspan=\"3\"><p>kg</p></td></tr><tr header=\"1\"><td colspan=\"3\"><p>Odpady poddane recyklingowi "
                      "w wyniku</p></td></tr><tr header=\"1\">")
                         + text(MassHeads) + "</tr>");

        // Both forms fill section 1 alike; the recycling row of section 2 shows five of its nine values.
        const QString row1 = text("<tr><td><p align='center'>3</p></td><td><p align='center'>15 01 &lt;01&gt;</p>"
                                  "</td><td><p>Opakowania</p></td><td><p align='center'>kg</p></td>"
                                  "<td><p align='right'>1234,50</p></td><td><p align='center'>R5</p></td></tr>");
        QCOMPARE(recovery.confirmSection1Row(3, "15 01 <01>", "Opakowania", "kg", 1234.5, "R5"), row1);
        QCOMPARE(recycling.confirmSection1Row(3, "15 01 <01>", "Opakowania", "kg", 1234.5, "R5"), row1);
        QCOMPARE(recovery.confirmSection1Row(QVariant(), QString(), QString(), QString(), QVariant(), QString()),
                 text("<tr><td><p align='center'></p></td><td><p align='center'></p></td><td><p></p></td>"
                      "<td><p align='center'></p></td><td><p align='right'></p></td>"
                      "<td><p align='center'></p></td></tr>"));

        QStringList masses;
        for (const char *value : {"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00", "8,00"})
            masses.append(text("<td><p align='right'>%1</p></td>").arg(QLatin1String(value)));
        const QString row2 = QStringLiteral("<tr><td><p>Folia &lt;PE&gt;</p></td>");
        QCOMPARE(recovery.confirmSection2Row("Folia <PE>", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0),
                 row2 + masses.join(QString()) + "</tr>");
        QCOMPARE(recycling.confirmSection2Row("Folia <PE>", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0),
                 row2 + masses.mid(0, 4).join(QString()) + "</tr>");

        const QString signature = text("<p align=\"center\" spacing-top=\"40\" spacing-bottom=\"50\">Potwierdzam "
                                       "przyjęcie odpadu, zobowiązując się jednocześnie do jego %1.</p>"
                                       "<p align=\"center\">...................................</p>"
                                       "<p align=\"center\">(data, pieczęć i podpis)</p>");
        QCOMPARE(recovery.confirmSignature(), signature.arg(QStringLiteral("odzysku")));
        QCOMPARE(recycling.confirmSignature(), signature.arg(QStringLiteral("recyklingu")));
    }

    void blank_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("copyA");
        QTest::newRow("recovery") << "recovery"
                                  << text("<p>A</p><p>przeznaczony dla przekazującego odpad do odzysku</p>");
        QTest::newRow("recycling") << "recycling"
                                   << text("<p>A</p><p>przeznaczony dla przekazującego odpad do recyklingu</p>");
    }

    void blank()
    {
        QFETCH(QString, kind);
        QFETCH(QString, copyA);
        QScopedPointer<ConfirmationDocument> document(made(kind, true));
        const Document::Values full = {{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
                                       {QStringLiteral("dateTo"), QDate(2014, 12, 31)}};
        const Document::PageList pages = document->prepare({});
        QCOMPARE(document->prepare(full), pages);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        const QString page = pages.first().second;

        QVERIFY(page.indexOf(copyA) >= 0);
        QVERIFY(page.indexOf(copyA) < page.indexOf(QStringLiteral("<p>B</p>")));
        QVERIFY(page.indexOf(QStringLiteral("<p>B</p>")) < page.indexOf(QStringLiteral("<p>C</p>")));
        QVERIFY(page.contains(text("<p>C</p><p>przeznaczony dla Wojewódzkiego Inspektora Ochrony Środowiska</p>")));
        QCOMPARE(page.count(QStringLiteral("<break/>")), 2);
        QVERIFY(!page.contains(QStringLiteral(" rok</p>")));
        QVERIFY(page.contains(QStringLiteral("<p>Nr dokumentu</p><p></p>")));

        const QStringList copies = page.split(QStringLiteral("<break/>"));
        QCOMPARE(copies.size(), 3);
        for (const QString &copy : copies) {
            QVERIFY(copy.endsWith(document->confirmSignature()));
            QCOMPARE(confirmationRows(copy, text("Dział 1.")), QStringList(3, QStringLiteral("|||||")));
            QCOMPARE(confirmationRows(copy, text("Dział 2.")),
                     QStringList(7, kind == QLatin1String("recovery") ? QStringLiteral("||||||||")
                                                                      : QStringLiteral("||||")));
        }
        QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE name LIKE "
                                                       "'t\\_\\_rec%' ESCAPE '\\'"))
                         .toInt(),
                 0);
    }
};

VESTRANO_TEST_MAIN(tst_ConfirmationDocument)
#include "tst_confirmationdocument.moc"
