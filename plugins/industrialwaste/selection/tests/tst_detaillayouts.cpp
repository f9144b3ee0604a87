#include "selection/DetailLayouts.h"
#include "selection/SelectionDetail.h"
#include "selection/SelectionDetailC.h"
#include "selection/SelectionSource.h"
#include "frame/SourceText.h"

#include "SourceTable.h"

#include "FixedToday.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

namespace {

QString tableRow(const QString &cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

// An entry row: three centred cells.
QString entry(const char *first, const char *second, const char *mass)
{
    const QString cell = QStringLiteral("<td><p align='center'>%1</p></td>");
    return tableRow(cell.arg(text(first)) + cell.arg(text(second)) + cell.arg(text(mass)));
}

// The first entry row of a list by date, which gives the columns' widths.
QString firstEntry(const char *first, const char *second, const char *mass)
{
    const QString cell = QStringLiteral("<td width='%1%'><p align='center'>%2</p></td>");
    return tableRow(cell.arg(QStringLiteral("34"), text(first)) + cell.arg(QStringLiteral("33"), text(second))
                    + cell.arg(QStringLiteral("33"), text(mass)));
}

// An owner row: the cell and paragraph openings and the particulars.
QString owner(const char *start, const char *particulars)
{
    return tableRow(text(start) + text(particulars) + QStringLiteral("</p></td>"));
}

const char *const Zeta = "Zeta &lt;Z&gt; Długa 1 00-001 Gliwice |nr BDO: 000123";
const char *const ZetaC = "Zeta &lt;Z&gt; Długa 1 00-001 Gliwice";
const char *const Alfa = "Alfa    |nr BDO: ";
const char *const AlfaC = "Alfa   ";
const char *const Deleted = "    |nr BDO: ";
const char *const DeletedC = "   ";
const char *const Accepted = "Przyjęcie odpadów";
const char *const Transferred = "Przekazanie odpadów";
const char *const Produced = "Wytworzenie odpadów";

} // namespace

class tst_DetailLayouts : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return {
                QStringLiteral("DELETE FROM owners"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(0, 'Zero', NULL, NULL, NULL, NULL), "
                     "(3, 'Zeta <Z>', 'Długa 1', '00-001', 'Gliwice', '000123'), "
                     "(7, 'Alfa', NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz'), "
                     "(9002, '02 02 02', 'Szkło')"),
        };
    }

private:
    // The list's source table holds exactly the entries.
    static void source(bool production, const QList<SourceEntry> &entries)
    {
        fillSource(production ? SelectionSource::Production : SelectionSource::Transfers,
                   QStringLiteral("ownerB_id"), QStringLiteral("ownerA_id"), entries);
    }

    static const DetailLayouts &layouts(bool production)
    {
        return production ? SelectionDetailC::layouts() : SelectionDetail::layouts();
    }

    static void variants()
    {
        QTest::addColumn<bool>("production");
        QTest::newRow("SelectionDetail") << false;
        QTest::newRow("SelectionDetailC") << true;
    }

private slots:
    void emptyTable_data() { variants(); }

    void emptyTable()
    {
        QFETCH(bool, production);
        source(production, {});
        verifyEmptyLayouts(layouts(production));
    }

    // Holders by name, namesakes aside; a holder's wastes by id and its
    // entries by date, printed as stored. Holder 0 has the "..." row in the
    // list of accepted and transferred waste and none in the produced
    // waste's; a deleted or missing holder is left out.
    void ownerLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<QString>("expected");

        const char *const cell = "<td background-color=\"#e5e5e5\" colspan='3'><p bold=\"1\">";
        const QString detailHeading = QStringLiteral(
                "<tr><td background-color=\"#f7f7f7\" align='center'><p bold=\"1\">%1</p></td>"
                "<td background-color=\"#f7f7f7\" align='left' colspan='2'><p bold=\"1\">%2</p></td></tr>");
        QTest::newRow("SelectionDetail")
                << false
                << QStringLiteral("<table>") + owner(cell, Alfa)
                        + detailHeading.arg(QStringLiteral("02 02 02"), text("Szkło"))
                        + entry("2019-03-16", Accepted, "2,000")
                        + tableRow(QStringLiteral("<td background-color=\"#e5e5e5\" colspan='3'><p>...</p></td>"))
                        + detailHeading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz"))
                        + entry("2019-03-17", Accepted, "0,500") + owner(cell, Zeta)
                        + detailHeading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz"))
                        + entry("2019-03-15", Accepted, "") + entry("2019-03-20", Transferred, "1,500")
                        + QStringLiteral("</table>");
        const QString productionHeading = QStringLiteral(
                "<tr><td align='center'><p>%1</p></td><td align='center' colspan='2'><p>%2</p></td></tr>");
        QTest::newRow("SelectionDetailC")
                << true
                << QStringLiteral("<table>") + owner(cell, AlfaC)
                        + productionHeading.arg(QStringLiteral("02 02 02"), text("Szkło"))
                        + entry("2019-03-16", "Wytworzenie", "2,000")
                        + productionHeading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz"))
                        + entry("2019-03-17", "Wytworzenie", "0,500") + owner(cell, ZetaC)
                        + productionHeading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz"))
                        + entry("2019-03-15", "Wytworzenie", "") + entry("2019-03-20", "Wytworzenie", "1,500")
                        + QStringLiteral("</table>");
    }

    void ownerLayout()
    {
        QFETCH(bool, production);
        QFETCH(QString, expected);
        const int accepted = production ? 5 : 2;
        const int transferred = production ? 5 : 1;
        source(production, {{3, 9001, "2019-03-20", transferred, 1.5}, {3, 9001, "2019-03-15", accepted, QVariant()},
                            {7, 9002, "2019-03-16", accepted, 2}, {0, 9001, "2019-03-17", accepted, 0.5},
                            {99, 9001, "2019-03-17", accepted, 1}, {QVariant(), 9001, "2019-03-17", accepted, 1},
                            {3, 9999, "2019-03-17", accepted, 1}});
        QString markup;
        layouts(production).ownerLayout(markup);
        QCOMPARE(markup, expected);
    }

    // A table row per day ("15-03-2019"); no holder first within the day,
    // under "..." or under nothing; a deleted holder with empty particulars.
    void dateLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<QString>("expected");

        const QString day = QStringLiteral(
                "<tr><td colspan='3' background-color=\"#e5e5e5\" align='center'><p bold=\"1\">%1</p></td></tr>");
        QTest::newRow("SelectionDetail")
                << false
                << QStringLiteral("<table>") + day.arg(QStringLiteral("15-03-2019"))
                        + tableRow(QStringLiteral("<td colspan='3'><p>...</p></td>"))
                        + firstEntry("02 02 02", Accepted, "")
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p  bold=\"1\">", Zeta)
                        + entry("01 01 01", Transferred, "1,500") + day.arg(QStringLiteral("16-03-2019"))
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p  bold=\"1\">", Deleted)
                        + entry("01 01 01", Accepted, "2,000")
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p  bold=\"1\">", Alfa)
                        + entry("01 01 01", Accepted, "1,000") + QStringLiteral("</table>");
        QTest::newRow("SelectionDetailC")
                << true
                << QStringLiteral("<table>") + day.arg(QStringLiteral("15-03-2019"))
                        + firstEntry("02 02 02", Produced, "")
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p bold=\"1\">", ZetaC)
                        + entry("01 01 01", Produced, "1,500") + day.arg(QStringLiteral("16-03-2019"))
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p bold=\"1\">", DeletedC)
                        + entry("01 01 01", Produced, "2,000")
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p bold=\"1\">", AlfaC)
                        + entry("01 01 01", Produced, "1,000") + QStringLiteral("</table>");
    }

    void dateLayout()
    {
        QFETCH(bool, production);
        QFETCH(QString, expected);
        const int accepted = production ? 5 : 2;
        const int transferred = production ? 5 : 1;
        source(production, {{3, 9001, "2019-03-15", transferred, 1.5}, {QVariant(), 9002, "2019-03-15", accepted, {}},
                            {99, 9001, "2019-03-16", accepted, 2}, {7, 9001, "2019-03-16", accepted, 1}});
        QString markup;
        layouts(production).dateLayout(markup);
        QCOMPARE(markup, expected);
    }

    // Within a waste, holders by id (3 "Zeta" before 7 "Alfa"), no holder
    // first; dates as stored.
    void wasteLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<QString>("expected");

        const QString heading = QStringLiteral(
                "<tr><td background-color=\"#e5e5e5\" align='center'><p bold=\"1\">%1</p></td>"
                "<td background-color=\"#e5e5e5\" align='left' colspan='2'><p bold=\"1\">%2</p></td></tr>");
        const char *const cell = "<td colspan='3'><p bold=\"1\">";
        QTest::newRow("SelectionDetail")
                << false
                << QStringLiteral("<table>") + heading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz"))
                        + tableRow(QStringLiteral("<td colspan='3'><p>...</p></td>"))
                        + entry("2019-03-17", Accepted, "3,000") + owner(cell, Zeta)
                        + entry("2019-03-16", Transferred, "2,000") + owner(cell, Alfa)
                        + entry("2019-03-15", Accepted, "1,000") + heading.arg(QStringLiteral("02 02 02"), text("Szkło"))
                        + owner(cell, Deleted) + entry("2019-03-18", Accepted, "1,000") + QStringLiteral("</table>");
        QTest::newRow("SelectionDetailC")
                << true
                << QStringLiteral("<table>") + heading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz"))
                        + entry("2019-03-17", Produced, "3,000") + owner(cell, ZetaC)
                        + entry("2019-03-16", Produced, "2,000") + owner(cell, AlfaC)
                        + entry("2019-03-15", Produced, "1,000") + heading.arg(QStringLiteral("02 02 02"), text("Szkło"))
                        + owner(cell, DeletedC) + entry("2019-03-18", Produced, "1,000") + QStringLiteral("</table>");
    }

    void wasteLayout()
    {
        QFETCH(bool, production);
        QFETCH(QString, expected);
        const int accepted = production ? 5 : 2;
        const int transferred = production ? 5 : 1;
        source(production, {{7, 9001, "2019-03-15", accepted, 1}, {3, 9001, "2019-03-16", transferred, 2},
                            {QVariant(), 9001, "2019-03-17", accepted, 3}, {99, 9002, "2019-03-18", accepted, 1}});
        QString markup;
        layouts(production).wasteLayout(markup);
        QCOMPARE(markup, expected);
    }

    // The higher operation first (accepted 2 before transferred 1; 66
    // before 5, both produced); no holder first; dates as dd-MM-yyyy.
    void operationLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<QString>("expected");

        const QString heading = QStringLiteral(
                "<tr><td colspan='3' background-color='#e5e5e5'><p bold=\"1\" align='center'>%1</p></td></tr>");
        QTest::newRow("SelectionDetail")
                << false
                << QStringLiteral("<table>") + heading.arg(text(Accepted))
                        + tableRow(QStringLiteral("<td colspan='3'><p>...</p></td>"))
                        + entry("01 01 01", "17-03-2019", "")
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p bold=\"1\">", Zeta)
                        + entry("01 01 01", "14-03-2019", "2,000") + entry("02 02 02", "16-03-2019", "0,500")
                        + heading.arg(text(Transferred))
                        + owner("<td background-color=\"#f7f7f7\" colspan='3'><p bold=\"1\">", Alfa)
                        + entry("01 01 01", "15-03-2019", "1,000") + QStringLiteral("</table>");
        QTest::newRow("SelectionDetailC")
                << true
                << QStringLiteral("<table>") + heading.arg(text(Produced))
                        + owner("<td colspan='3'><p bold=\"1\">", AlfaC) + entry("01 01 01", "15-03-2019", "1,000")
                        + heading.arg(text(Produced)) + entry("01 01 01", "17-03-2019", "")
                        + owner("<td colspan='3'><p bold=\"1\">", ZetaC) + entry("01 01 01", "14-03-2019", "2,000")
                        + entry("02 02 02", "16-03-2019", "0,500") + QStringLiteral("</table>");
    }

    void operationLayout()
    {
        QFETCH(bool, production);
        QFETCH(QString, expected);
        const int kind = production ? 5 : 2;
        const int other = production ? 66 : 1;
        source(production, {{7, 9001, "2019-03-15", other, 1}, {3, 9002, "2019-03-16", kind, 0.5},
                            {QVariant(), 9001, "2019-03-17", kind, {}}, {3, 9001, "2019-03-14", kind, 2}});
        QString markup;
        layouts(production).operationLayout(markup);
        QCOMPARE(markup, expected);
    }

    void documents()
    {
        const SelectionDetail detail;
        QCOMPARE(detail.name(), text("Odpady przyjęte/przekazane: dane szczegółowe"));
        QCOMPARE(detail.formGroups(), 0x80002B);
        QCOMPARE(detail.orientation(), 0);
        const SelectionDetailC production;
        QCOMPARE(production.name(), text("Odpady wytworzone szczegółowe dane"));
        QCOMPARE(production.formGroups(), 0x29);
        QCOMPARE(production.orientation(), 0);
    }

    // The production list copies produced waste, not its transfers; the
    // owner ids go to the debug log; another grouping leaves the heading.
    void prepare_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("table");

        const QString heading = QStringLiteral("<h1 align='center'>%1</h1><p align='right'>\nInformacja za okres: "
                                               "01-01-2024 - 31-03-2024\n</p>");
        const QString dayTable = QStringLiteral(
                "<table><tr><td colspan='3' background-color=\"#e5e5e5\" align='center'><p bold=\"1\">10-03-2024</p>"
                "</td></tr>%1</table>");
        QTest::newRow("produced waste by date")
                << true << Document::Values{{QStringLiteral("selection"), 1}} << QStringLiteral("() ")
                << heading.arg(SelectionDetailC::title())
                        + dayTable.arg(owner("<td background-color=\"#f7f7f7\" colspan='3'><p bold=\"1\">", ZetaC)
                                       + firstEntry("01 01 01", Produced, "4,000"));
        QTest::newRow("accepted and transferred by date, owners 3 and 5")
                << false
                << Document::Values{{QStringLiteral("selection"), 1},
                                    {QStringLiteral("owners"), QVariant::fromValue(QList<int>{3, 5})}}
                << QStringLiteral("(3, 5) ")
                << heading.arg(SelectionDetail::title())
                        + dayTable.arg(owner("<td background-color=\"#f7f7f7\" colspan='3'><p  bold=\"1\">", Zeta)
                                       + firstEntry("01 01 01", Transferred, "2,000"));
        QTest::newRow("grouping 7: heading only")
                << true << Document::Values{{QStringLiteral("selection"), 7}} << QStringLiteral("() ")
                << heading.arg(SelectionDetailC::title());
    }

    void prepare()
    {
        QFETCH(bool, production);
        QFETCH(Document::Values, values);
        QFETCH(QString, logLine);
        QFETCH(QString, table);
        const FixedToday today(QDate(2024, 3, 31));
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, ownerB_id) VALUES (1, 9001, 5, '2024-03-10', 4, 3)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES "
                               "(1, 1, 1, '2024-03-10', 2, 3)"),
        }));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
        SelectionDetail detail;
        SelectionDetailC producedWaste;
        Document &document = production ? static_cast<Document &>(producedWaste) : detail;
        const Document::PageList pages = document.prepare(values);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        QCOMPARE(pages.first().second, table);
        // Filled whatever the grouping.
        QCOMPARE(ModuleDatabase::column(production ? QStringLiteral("SELECT count(*) FROM t__selection_detail_c")
                                                   : QStringLiteral("SELECT count(*) FROM t__selection_detail")),
                 QVariantList{1});
    }
};

VESTRANO_TEST_MAIN(tst_DetailLayouts)
#include "tst_detaillayouts.moc"
