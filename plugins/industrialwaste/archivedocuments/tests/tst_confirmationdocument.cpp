#include "archivedocuments/RecoveryConfirm.h"
#include "archivedocuments/RecyclingConfirm.h"
#include "frame/SourceText.h"

#include "ConfirmationRows.h"
#include "TableCell.h"
#include "archiveforms/tests/CardMarkup.h"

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

const char *const MassHeads[] = {
        "recyklingu materiału",
        "pozostałych sposobów recyklingu",
        "łącznego recyklingu",
        "termicznego przekształcania odpadów we współspalarniach odpadów z odzyskiem energii",
        "termicznego przekształcania odpadów w spalarniach odpadów z odzyskiem energii",
        "innych sposobów odzysku",
        "łącznego odzysku lub termicznego przekształcania odpadów w spalarniach i współspalarniach odpadów z "
        "odzyskiem energii",
};

// The table of the markup that follows its heading.
MarkupCells::Table tableAfter(const QString &markup, const QString &heading)
{
    if (!markup.startsWith(QStringLiteral("<h2>") + heading + QStringLiteral("</h2><table>")))
        return {};
    return MarkupCells::tables(markup + QStringLiteral("</table>")).value(0);
}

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
        const QString recovery = text("DOKUMENT POTWIERDZAJĄCY ODZYSK");
        const QString recycling = text("DOKUMENT POTWIERDZAJĄCY RECYKLING");
        QTest::newRow("recovery, no date") << "recovery" << QVariant() << recovery << text("Prowadzący odzysk");
        QTest::newRow("recovery, empty text")
                << "recovery" << QVariant(QString()) << recovery << text("Prowadzący odzysk");
        QTest::newRow("recovery, 2014") << "recovery" << QVariant(QDate(2014, 1, 1))
                                        << recovery + "\nza 2014 rok" << text("Prowadzący odzysk");
        QTest::newRow("recycling, no date")
                << "recycling" << QVariant() << recycling << text("Prowadzący recykling");
        QTest::newRow("recycling, 2014") << "recycling" << QVariant(QDate(2014, 1, 1))
                                         << recycling + "\nza 2014 rok" << text("Prowadzący recykling");
    }

    void header()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, start);
        QFETCH(QString, title);
        QFETCH(QString, operatorCaption);
        QScopedPointer<ConfirmationDocument> document(made(kind, false));
        const QString copy = QStringLiteral("<p>A</p><p>kopia</p>");
        const QString header = document->confirmHeader(copy, "001/2014", "Decyzja", "A <B> & C", "ul. 1\n00-001 M",
                                                       "tel", "nip", "Firma", "ul. 2\n00-002 N", "tel2", "nip2", start);
        const QList<MarkupCells::Table> tables = MarkupCells::tables(header);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(MarkupCells::texts(tables.at(0)),
                 QList<QStringList>({{title},
                                     {QStringLiteral("A\nkopia"), QStringLiteral("Nr dokumentu\n001/2014"),
                                      QStringLiteral("Zezwolenie na odzysk\nDecyzja")},
                                     {text("Przedsiębiorca (organizacja odzysku) przekazujący odpad\nA <B> & C"),
                                      operatorCaption + QStringLiteral("\nFirma")},
                                     {QStringLiteral("Adres\nul. 1\n00-001 M"), QStringLiteral("Adres\nul. 2\n00-002 N")},
                                     {QStringLiteral("Telefon/Fax\ntel"), QStringLiteral("Telefon/Fax\ntel2")},
                                     {QStringLiteral("NIP\nnip"), QStringLiteral("NIP\nnip2")}}));
        // The title heads every sheet, shaded and bold across the three columns.
        QCOMPARE(cellShapes(tables.at(0)),
                 QStringList({"head: c3 shaded bold", "w50 | w25 | w25", " | c2", " | c2", " | c2", " | c2"}));
        // The copy's caption is markup as it stands; the owner's name is escaped.
        QVERIFY(header.contains(QStringLiteral(">") + copy + QStringLiteral("</td>")));
        QVERIFY(header.contains(QStringLiteral("<p>A &lt;B&gt; & C</p>")));
        QCOMPARE(tables.at(0).value(0).cells.value(0).attributes.value(QStringLiteral("background-color")),
                 QLatin1String(TableCell::Shade));
        // The title's quotes: single, double, then single again.
        QVERIFY(header.contains(QStringLiteral("background-color='")));
        QVERIFY(header.contains(QStringLiteral("' colspan=\"3\"><p bold='1'>")));
    }

    void sections()
    {
        const RecoveryConfirm recovery(false);
        const RecyclingConfirm recycling(false);
        const QList<QStringList> section1Columns{
                {QStringLiteral("Lp"), QStringLiteral("Kod odpadu"), QStringLiteral("Rodzaj odpadu"),
                 QStringLiteral("Jednostka"),
                 text("Masa lub ilość przyjętych do odzysku odpadów opakowaniowych lub poużytkowych"),
                 QStringLiteral("Proces odzysku")}};
        const QStringList section1Shape{"head: w7 center | w13 center | w43 | w7 | w20 | w10"};
        const QString recovery1 = recovery.confirmSection1Head();
        const QString recycling1 = recycling.confirmSection1Head();
        for (const QString &head : {recovery1, recycling1}) {
            const MarkupCells::Table table = MarkupCells::tables(head + QStringLiteral("</table>")).value(0);
            QCOMPARE(MarkupCells::texts(table), section1Columns);
            QCOMPARE(cellShapes(table), section1Shape);
            QCOMPARE(table.value(0).cells.size(), int(ConfirmationDocument::Section1ColumnCount));
        }
        QVERIFY(!tableAfter(recovery1, text("Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych lub "
                                            "poużytkowych przyjętych do odzysku")).isEmpty());
        QVERIFY(!tableAfter(recycling1, text("Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych i "
                                             "poużytkowych przyjętych do recyklingu")).isEmpty());

        // Section 2: the mass columns under the caption of the form's result.
        const auto section2Texts = [](const char *result, int masses) {
            QStringList heads;
            for (int column = 0; column < masses; ++column)
                heads.append(text(MassHeads[column]));
            return QList<QStringList>({{text("Rodzaj opakowania, z którego powstał odpad"),
                                        text("Przyjęte do odzysku odpady"), QStringLiteral("kg")},
                                       {text(result)},
                                       heads});
        };
        const MarkupCells::Table recovery2
                = tableAfter(recovery.confirmSection2Head(),
                             text("Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych odzyskowi, w tym "
                                  "termicznemu przekształceniu w spalarniach i współspalarniach odpadów z "
                                  "odzyskiem energii"));
        QCOMPARE(MarkupCells::texts(recovery2),
                 section2Texts("Odpady poddane odzyskowi, w tym termicznemu przekształceniu z odzyskiem energii, w "
                               "wyniku",
                               7));
        QCOMPARE(cellShapes(recovery2), QStringList({"head: w12 r3 | w11 r3 | c7", "head: c7",
                                                     "head: w11 | w11 | w11 | w11 | w11 | w11 | w11"}));
        const MarkupCells::Table recycling2 = tableAfter(
                recycling.confirmSection2Head(), text("Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych "
                                                      "recyklingowi"));
        QCOMPARE(MarkupCells::texts(recycling2), section2Texts("Odpady poddane recyklingowi w wyniku", 3));
        QCOMPARE(cellShapes(recycling2), QStringList({"head: w56 r3 | w11 r3 | c3", "head: c3", "head: w11 | w11 | w11"}));

        // Both forms fill section 1 alike; the recycling row of section 2 shows five of its nine values.
        const auto rowOf = [](const QString &row) {
            return MarkupCells::tables(QStringLiteral("<table>") + row + QStringLiteral("</table>")).value(0);
        };
        for (const ConfirmationDocument *document : {static_cast<const ConfirmationDocument *>(&recovery),
                                                     static_cast<const ConfirmationDocument *>(&recycling)}) {
            const MarkupCells::Table row = rowOf(document->confirmSection1Row(3, "15 01 <01>", "Opakowania", "kg",
                                                                              1234.5, "R5"));
            QCOMPARE(MarkupCells::texts(row),
                     QList<QStringList>({{"3", "15 01 <01>", "Opakowania", "kg", "1234,50", "R5"}}));
            QCOMPARE(cellShapes(row), QStringList({"center | center |  | center | right | center"}));
        }
        const MarkupCells::Table empty
                = rowOf(recovery.confirmSection1Row(QVariant(), QString(), QString(), QString(), QVariant(), QString()));
        QCOMPARE(MarkupCells::texts(empty), QList<QStringList>({QStringList(ConfirmationDocument::Section1ColumnCount)}));
        QCOMPARE(cellShapes(empty), QStringList({"center | center |  | center | right | center"}));
        QVERIFY(recovery.confirmSection1Row(3, "<01>", {}, {}, {}, {}).contains(QStringLiteral("&lt;01&gt;")));
        // The alignment in single quotes.
        QVERIFY(recovery.confirmSection1Row(3, {}, {}, {}, {}, {}).contains(QStringLiteral("<p align='center'>3</p>")));

        const QStringList masses{"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00", "8,00"};
        const QString recoveryRow = recovery.confirmSection2Row("Folia <PE>", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0);
        const MarkupCells::Table row2 = rowOf(recoveryRow);
        QCOMPARE(MarkupCells::texts(row2), QList<QStringList>({QStringList({"Folia <PE>"}) + masses}));
        QCOMPARE(row2.value(0).cells.size(), int(ConfirmationDocument::Section2ColumnCount));
        QCOMPARE(row2.value(0).cells.value(ConfirmationDocument::Packaging).align, QString());
        for (int column = ConfirmationDocument::Accepted; column < ConfirmationDocument::Section2ColumnCount; ++column)
            QCOMPARE(row2.value(0).cells.value(column).align, QStringLiteral("right"));
        QCOMPARE(MarkupCells::texts(rowOf(recycling.confirmSection2Row("Folia <PE>", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0,
                                                                       7.0, 8.0))),
                 QList<QStringList>({QStringList({"Folia <PE>"})
                                     + masses.mid(0, ConfirmationDocument::TotalRecycling)}));
        QVERIFY(recoveryRow.contains(QStringLiteral("<p align='right'>8,00</p>")));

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
        QCOMPARE(MarkupCells::tables(page).value(0).value(1).cells.value(1).text, QStringLiteral("Nr dokumentu\n"));

        const QStringList copies = page.split(QStringLiteral("<break/>"));
        QCOMPARE(copies.size(), 3);
        for (const QString &copy : copies) {
            QVERIFY(copy.endsWith(document->confirmSignature()));
            QCOMPARE(confirmationRows(copy, text("Dział 1.")), QStringList(3, QString(ConfirmationDocument::Section1ColumnCount - 1, QLatin1Char('|'))));
            QCOMPARE(confirmationRows(copy, text("Dział 2.")),
                     QStringList(7, kind == QLatin1String("recovery")
                                            ? QString(ConfirmationDocument::Section2ColumnCount - 1, QLatin1Char('|'))
                                            : QString(ConfirmationDocument::TotalRecycling, QLatin1Char('|'))));
        }
        QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE name LIKE "
                                                       "'t\\_\\_rec%' ESCAPE '\\'"))
                         .toInt(),
                 0);
    }
};

VESTRANO_TEST_MAIN(tst_ConfirmationDocument)
#include "tst_confirmationdocument.moc"
