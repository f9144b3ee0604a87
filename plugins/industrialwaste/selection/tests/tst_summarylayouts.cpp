#include "selection/SelectionAll.h"
#include "selection/SelectionSource.h"
#include "selection/SelectionTra.h"
#include "selection/SummaryLayouts.h"
#include "frame/SourceText.h"

#include "SourceTable.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

namespace {

// What tells the two summary lists apart.
struct Variant
{
    const SummaryLayouts &layouts;
    QString column;
    QString otherColumn;
    QString prefix;
    QString missing;
};

Variant variant(bool transport)
{
    if (transport)
        return {SelectionTra::layouts(), QStringLiteral("ownerA_id"), QStringLiteral("ownerB_id"),
                text("Posiadacz transportujący odpad: "),
                text("<p bold=\"1\">Nie przypisano posiadacza transportującego odpad!</p>")};
    return {SelectionAll::layouts(), QStringLiteral("ownerB_id"), QStringLiteral("ownerA_id"), QString(),
            QStringLiteral("<p>...</p>")};
}

const char *const Alfa = "Alfa Długa 1 00-001 Gliwice |nr BDO: 000123";
const char *const Namesake = "Alfa    |nr BDO: ";
const char *const Escaped = "A&lt;B & C    |nr BDO: ";
const char *const Deleted = "    |nr BDO: ";

QString tableRow(const QString &cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

// The holder's row: the cell opening, the list's prefix and the line.
QString ownerRow(const Variant &list, const char *start, const char *line)
{
    return tableRow(text(start) + QStringLiteral("<p bold=\"1\">") + list.prefix + text(line) + QStringLiteral("</p></td>"));
}

// The two rows of a group of the holder and waste layouts: first date and
// mass of the transfers and the acceptances, then the two last dates.
QString groupRows(const char *label, const char *transferFirst, const char *transferMass,
                  const char *acceptanceFirst, const char *acceptanceMass, const char *transferLast,
                  const char *acceptanceLast)
{
    const QString labelCell = text(label);
    return tableRow(labelCell.arg(QStringLiteral("Przekazanie"))
              + QStringLiteral("<td width='17%' align='center'><p>%1</p></td>").arg(text(transferFirst))
              + QStringLiteral("<td width='16%' rowspan='2' align='center'><p>%1</p></td>").arg(text(transferMass))
              + labelCell.arg(text("Przyjęcie"))
              + QStringLiteral("<td width='17%' align='center'><p>%1</p></td>").arg(text(acceptanceFirst))
              + QStringLiteral("<td width='16%' rowspan='2' align='center'><p>%1</p></td>").arg(text(acceptanceMass)))
            + tableRow(QStringLiteral("<td align='center'><p>%1</p></td><td align='center'><p>%2</p></td>")
                         .arg(text(transferLast), text(acceptanceLast)));
}

const char *const ShadedLabel = "<td background-color=\"#f7f7f7\" width='17%' rowspan='2' align='center'><p>%1</p></td>";
const char *const PlainLabel = "<td width='17%' rowspan='2' align='center'><p>%1</p></td>";

// The totals row of the date layout.
// The totals row of a day's holder in the date layout; the day's first asks
// for the columns' widths.
QString totalsRow(const char *transferCodes, const char *transferMass, const char *acceptanceCodes,
                  const char *acceptanceMass, bool firstOfDay = false)
{
    const QString label = firstOfDay
            ? QStringLiteral("<td background-color=\"#f7f7f7\" width='17%'><p align='center'>%1</p></td>")
            : QStringLiteral("<td background-color=\"#f7f7f7\"><p align='center'>%1</p></td>");
    const QString codes = firstOfDay ? QStringLiteral("<td width='17%'><p align='center'>%1</p></td>")
                                     : QStringLiteral("<td><p align='center'>%1</p></td>");
    const QString sum = firstOfDay ? QStringLiteral("<td width='16%'><p align='center'>%1</p></td>")
                                   : QStringLiteral("<td><p align='center'>%1</p></td>");
    return tableRow(label.arg(QStringLiteral("Przekazanie")) + codes.arg(text(transferCodes))
                    + sum.arg(text(transferMass)) + label.arg(text("Przyjęcie")) + codes.arg(text(acceptanceCodes))
                    + sum.arg(text(acceptanceMass)));
}

} // namespace

class tst_SummaryLayouts : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return {
                QStringLiteral("DELETE FROM owners"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(0, 'Zero', NULL, NULL, NULL, NULL), (3, 'Alfa', 'Długa 1', '00-001', 'Gliwice', '000123'), "
                     "(4, 'Alfa', NULL, NULL, NULL, NULL), (5, 'A<B & C', '', NULL, NULL, NULL), "
                     "(7, 'Siódmy', NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz'), "
                     "(9002, '02 02 02', 'Szkło <zielone>')"),
        };
    }

private:
    // The source table holds exactly the entries.
    static void source(const Variant &list, const QList<SourceEntry> &entries)
    {
        fillSource(SelectionSource::Transfers, list.column, list.otherColumn, entries);
    }

    static void variants()
    {
        QTest::addColumn<bool>("transport");
        QTest::newRow("SelectionAll") << false;
        QTest::newRow("SelectionTra") << true;
    }

private slots:
    void emptyTable_data() { variants(); }

    void emptyTable()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        source(list, {});
        verifyEmptyLayouts(list.layouts);
    }

    void ownerLayoutSingleAcceptance_data() { variants(); }

    void ownerLayoutSingleAcceptance()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        source(list, {{3, 9001, "2024-03-07", 2, 1.5}});
        QString markup;
        list.layouts.ownerLayout(markup);
        QCOMPARE(markup,
                 QStringLiteral("<table><tr><td background-color=\"#e5e5e5\" colspan='6'><p bold=\"1\">") + list.prefix
                         + text("Alfa Długa 1 00-001 Gliwice |nr BDO: 000123</p></td></tr>"
                                "<tr><td background-color=\"#f7f7f7\" align='center'><p bold=\"1\">01 01 01</p></td>"
                                "<td background-color=\"#f7f7f7\" align='left' colspan='5'><p bold=\"1\">Gruz</p></td>"
                                "</tr><tr><td background-color=\"#f7f7f7\" width='17%' rowspan='2' align='center'>"
                                "<p>Przekazanie</p></td><td width='17%' align='center'><p></p></td>"
                                "<td width='16%' rowspan='2' align='center'><p>0,000</p></td>"
                                "<td background-color=\"#f7f7f7\" width='17%' rowspan='2' align='center'>"
                                "<p>Przyjęcie</p></td><td width='17%' align='center'><p>07-03-2024</p></td>"
                                "<td width='16%' rowspan='2' align='center'><p>1,500</p></td></tr>"
                                "<tr><td align='center'><p></p></td><td align='center'><p>07-03-2024</p></td></tr>"
                                "</table>"));
    }

    void ownerLayout_data() { variants(); }

    void ownerLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // Holders ordered by name as stored ("A<" before "Al"), namesakes by
        // id, holder 0 shown by the placeholder; a deleted holder, no holder
        // and a missing waste are left out.
        source(list, {{3, 9001, "2024-05-10", 1, 1}, {3, 9001, "2024-05-02", 1, 2}, {3, 9001, "2024-05-25", 1, 3},
                      {3, 9002, "2024-05-01", 2, QVariant()}, {3, 9002, "", 2, 1.25},
                      {4, 9001, "2024-06-01", 2, 0.5}, {0, 9001, "2024-06-02", 1, 2},
                      {5, 9002, "2024-06-03", 2, 1}, {99, 9001, "2024-06-01", 2, 7},
                      {QVariant(), 9001, "2024-06-01", 1, 7}, {3, 9999, "2024-06-01", 1, 7}});
        const char *const line = "<td background-color=\"#e5e5e5\" colspan='6'>";
        const QString gruz = tableRow(text("<td background-color=\"#f7f7f7\" align='center'><p bold=\"1\">01 01 01</p></td>"
                                     "<td background-color=\"#f7f7f7\" align='left' colspan='5'><p bold=\"1\">Gruz"
                                     "</p></td>"));
        const QString glass = tableRow(text("<td background-color=\"#f7f7f7\" align='center'><p bold=\"1\">02 02 02</p>"
                                      "</td><td background-color=\"#f7f7f7\" align='left' colspan='5'>"
                                      "<p bold=\"1\">Szkło &lt;zielone&gt;</p></td>"));
        const QString expected = QStringLiteral("<table>") + ownerRow(list, line, Escaped) + glass
                + groupRows(ShadedLabel, "", "0,000", "03-06-2024", "1,000", "", "03-06-2024")
                + ownerRow(list, line, Alfa) + gruz
                + groupRows(ShadedLabel, "02-05-2024", "6,000", "", "0,000", "25-05-2024", "") + glass
                + groupRows(ShadedLabel, "", "0,000", "01-05-2024", "1,250", "", "01-05-2024")
                + ownerRow(list, line, Namesake) + gruz
                + groupRows(ShadedLabel, "", "0,000", "01-06-2024", "0,500", "", "01-06-2024")
                + tableRow(text(line) + list.missing + QStringLiteral("</td>")) + gruz
                + groupRows(ShadedLabel, "02-06-2024", "2,000", "", "0,000", "02-06-2024", "")
                + QStringLiteral("</table>");
        QString markup;
        list.layouts.ownerLayout(markup);
        QCOMPARE(markup, expected);
    }

    void dateLayout_data() { variants(); }

    void dateLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // Within a day no holder first, then by name; holder 0 has the
        // missing-holder row although its record exists; a deleted holder
        // prints empty particulars. Every entry adds its code. A day's first
        // totals row alone asks for the columns' widths.
        source(list, {{3, 9001, "2024-05-02", 2, 1}, {3, 9001, "2024-05-02", 2, 2}, {3, 9002, "2024-05-02", 1, 0.5},
                      {QVariant(), 9001, "2024-05-02", 2, 1}, {0, 9002, "2024-05-02", 1, 1},
                      {99, 9001, "2024-05-03", 2, 4}, {99, 9999, "2024-05-03", 2, 4}});
        const QString missing = tableRow(QStringLiteral("<td colspan='6'>") + list.missing + QStringLiteral("</td>"));
        const char *const line = "<td background-color=\"#f7f7f7\" colspan='6'>";
        const QString day = QStringLiteral(
                "<tr><td background-color=\"#e5e5e5\" colspan='6'><p bold=\"1\" align='center'>%1</p></td></tr>");
        const QString expected = QStringLiteral("<table></table><table>") + day.arg(QStringLiteral("02-05-2024"))
                + missing + totalsRow("", "0,000", "01 01 01", "1,000", true)
                + ownerRow(list, line, Alfa) + totalsRow("02 02 02", "0,500", "01 01 01\n01 01 01", "3,000")
                + missing + totalsRow("02 02 02", "1,000", "", "0,000")
                + QStringLiteral("</table><table>") + day.arg(QStringLiteral("03-05-2024"))
                + ownerRow(list, line, Deleted) + totalsRow("", "0,000", "01 01 01", "4,000", true)
                + QStringLiteral("</table>");
        QString markup;
        list.layouts.dateLayout(markup);
        QCOMPARE(markup, expected);
    }

    void wasteLayout_data() { variants(); }

    void wasteLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // A deleted holder first under its waste with empty particulars;
        // holder 0 after named holders, with the missing-holder row.
        source(list, {{3, 9001, "2024-05-10", 1, 1}, {3, 9001, "2024-05-02", 1, 2}, {3, 9001, "2024-05-25", 1, 3},
                      {99, 9001, "2024-05-05", 2, 1}, {0, 9002, "2024-05-06", 2, 1.5},
                      {5, 9002, "2024-05-07", 2, 1}});
        const char *const line = "<td background-color=\"#f7f7f7\" colspan='6'>";
        const QString heading = QStringLiteral(
                "<tr><td background-color=\"#e5e5e5\" align='center'><p bold=\"1\">%1</p></td>"
                "<td background-color=\"#e5e5e5\" align='center' colspan='5'><p bold=\"1\">%2</p></td></tr>");
        const QString expected = QStringLiteral("<table>")
                + heading.arg(QStringLiteral("01 01 01"), QStringLiteral("Gruz")) + ownerRow(list, line, Deleted)
                + groupRows(PlainLabel, "", "0,000", "05-05-2024", "1,000", "", "05-05-2024")
                + ownerRow(list, line, Alfa)
                + groupRows(PlainLabel, "02-05-2024", "6,000", "", "0,000", "25-05-2024", "")
                + heading.arg(QStringLiteral("02 02 02"), text("Szkło &lt;zielone&gt;")) + ownerRow(list, line, Escaped)
                + groupRows(PlainLabel, "", "0,000", "07-05-2024", "1,000", "", "07-05-2024")
                + tableRow(QStringLiteral("<td colspan='6'>") + list.missing + QStringLiteral("</td>"))
                + groupRows(PlainLabel, "", "0,000", "06-05-2024", "1,500", "", "06-05-2024")
                + QStringLiteral("</table>");
        QString markup;
        list.layouts.wasteLayout(markup);
        QCOMPARE(markup, expected);
    }

    void operationLayout_data() { variants(); }

    void operationLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // Accepted waste before transfers; a code once per group; the least
        // and greatest date of an unordered group; a group without a valid
        // date after a dated one prints " - ". Holders without a record are
        // left out.
        source(list, {{3, 9001, "2024-05-25", 2, 1}, {3, 9001, "2024-05-02", 2, 2}, {3, 9001, "2024-05-10", 2, 3},
                      {4, 9002, "", 2, 1}, {5, 9002, "2024-06-01", 1, 0.25}, {99, 9001, "2024-06-01", 1, 7},
                      {QVariant(), 9001, "2024-06-01", 1, 7}});
        const char *const line = "<td background-color=\"#f7f7f7\" colspan='3'>";
        const QString heading = QStringLiteral(
                "<tr><td background-color=\"#e5e5e5\" colspan='3'><p bold=\"1\" align='center'>%1</p></td></tr>");
        const QString summary = QStringLiteral("<tr><td width='34%'><p align='center'>%1</p></td>"
                                               "<td width='33%'><p align='center'>%2</p></td>"
                                               "<td width='33%'><p align='center'>%3</p></td></tr>");
        const QString expected = QStringLiteral("<table>") + heading.arg(text("Przyjęcie odpadów"))
                + ownerRow(list, line, Alfa)
                + summary.arg(QStringLiteral("01 01 01"), QStringLiteral("02-05-2024 - 25-05-2024"),
                              QStringLiteral("6,000"))
                + ownerRow(list, line, Namesake)
                + summary.arg(QStringLiteral("02 02 02"), QStringLiteral(" - "), QStringLiteral("1,000"))
                + heading.arg(text("Przekazanie odpadów")) + ownerRow(list, line, Escaped)
                + summary.arg(QStringLiteral("02 02 02"), QStringLiteral("01-06-2024 - 01-06-2024"),
                              QStringLiteral("0,250"))
                + QStringLiteral("</table>");
        QString markup;
        list.layouts.operationLayout(markup);
        QCOMPARE(markup, expected);
    }
};

VESTRANO_TEST_MAIN(tst_SummaryLayouts)
#include "tst_summarylayouts.moc"
