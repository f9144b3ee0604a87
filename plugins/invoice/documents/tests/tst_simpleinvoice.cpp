#include "Decimal.h"
#include "documents/Record.h"
#include "documents/SimpleInvoice.h"
#include "documents/TaxRate.h"
#include "testing/InvoiceTesting.h"

#include "UserSettings.h"

#include "CellForms.h"
#include "PageEntries.h"
#include "WrittenMarkup.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {

QString page(int id)
{
    SimpleInvoice invoice;
    const PageEntries pages = invoice.entries({ { QStringLiteral("id"), id } });
    return pages.size() == 1 && pages.caption(0) == QLatin1String("Faktura")
            ? pages.markup(0)
            : QStringLiteral("not one page \"Faktura\"");
}

QSqlRecord group(const QVariant &tax, const QVariant &price)
{
    QSqlRecord record;
    record.append(QSqlField(QStringLiteral("tax"), QMetaType(QMetaType::QString)));
    record.append(QSqlField(QStringLiteral("price"), QMetaType(QMetaType::Double)));
    record.setValue(0, tax);
    record.setValue(1, price);
    return record;
}

// The texts of the right-aligned paragraphs of a text, the amounts, in
// order, whatever their cells' margins.
QStringList amounts(const QString &markup)
{
    QStringList texts;
    static const QRegularExpression amount(QStringLiteral("<p[^>]* align=[\"']right[\"'][^>]*>(.*?)</p>"));
    for (QRegularExpressionMatchIterator cells = amount.globalMatch(markup); cells.hasNext();)
        texts.append(cells.next().captured(1));
    return texts;
}

// The texts of a row's right-aligned cells, the amounts, in order.
QStringList amounts(const MarkupCells::Row &row)
{
    QStringList texts;
    for (const MarkupCells::Cell &cell : row.cells) {
        if (cell.align == QLatin1String("right"))
            texts.append(cell.text);
    }
    return texts;
}

// The invoice's tables: heading, parties, items with the totals.
enum InvoiceTable { HeadingTable, PartiesTable, ItemTable };

// The invoice register of March 2026 with its sums.
QString marchRegister()
{
    Record record;
    return record
            .prepare({ { QStringLiteral("dateFrom"), QDate(2026, 3, 1) },
                       { QStringLiteral("dateTo"), QDate(2026, 3, 31) },
                       { QStringLiteral("sum"), true } })
            .value(0)
            .second;
}

// The markup between the first occurrence of a text and the end of its row.
QString rowOf(const QString &markup, const QString &text)
{
    const int at = markup.indexOf(text);
    return at < 0 ? QString() : markup.mid(at, markup.indexOf(QLatin1String("</tr>"), at) - at);
}


// An amount in grosze from its złoty and grosze cells ("-0" and "15" is -0,15).
qint64 grosze(const QString &zloty, const QString &grosze)
{
    const qint64 size = qAbs(zloty.toLongLong()) * 100 + grosze.toLongLong();
    return zloty.startsWith(QLatin1Char('-')) ? -size : size;
}

// The figures of a printed invoice as they add up.
struct Printed
{
    qint64 net = 0;
    qint64 tax = 0;
    qint64 gross = 0;
    // What does not add up; empty when everything does.
    QString fault;
};

// Reads the printed figures of an invoice page and checks that they follow
// from its item rows: each column of the items sums to "RAZEM"; each line of
// "W TYM" is the sum of its rate's items, its tax the rate of its net; the
// lines sum to "RAZEM"; each item's tax is within a grosz of its rate of its
// net; "DO ZAPŁATY" repeats the tax and gross of "RAZEM", and the words say
// the gross.
Printed addsUp(const QString &markup)
{
    Printed printed;
    auto fail = [&printed](const QString &what) {
        if (printed.fault.isEmpty())
            printed.fault = what;
    };
    const int razemAt = markup.indexOf(QStringLiteral("RAZEM"));
    const int lastHead = markup.lastIndexOf(QStringLiteral("<tr header='1'>"), razemAt);
    if (razemAt < 0 || lastHead < 0)
        return Printed{ 0, 0, 0, QStringLiteral("no head or no RAZEM") };
    const QStringList razem = amounts(rowOf(markup, QStringLiteral("RAZEM")));
    if (razem.size() != 6)
        return Printed{ 0, 0, 0, QStringLiteral("RAZEM: ") + razem.join(QLatin1Char('|')) };
    printed.net = grosze(razem[0], razem[1]);
    printed.tax = grosze(razem[2], razem[3]);
    printed.gross = grosze(razem[4], razem[5]);
    if (printed.net + printed.tax != printed.gross)
        fail(QStringLiteral("RAZEM: net and tax are not the gross"));

    // The item rows: their last seven amounts are net, rate, tax and gross.
    struct Sums { qint64 net = 0, tax = 0, gross = 0; };
    QMap<QString, Sums> byRate;
    Sums items;
    const int razemRow = markup.lastIndexOf(QStringLiteral("<tr>"), razemAt);
    const QString body = markup.mid(lastHead, razemRow - lastHead);
    const QStringList rows = body.split(QStringLiteral("<tr>")).mid(1);
    for (const QString &row : rows) {
        const QStringList cells = amounts(row);
        if (cells.size() < 7) {
            fail(QStringLiteral("item row: ") + row);
            continue;
        }
        const QStringList own = cells.mid(cells.size() - 7);
        const qint64 net = grosze(own[0], own[1]);
        const qint64 tax = grosze(own[3], own[4]);
        const qint64 gross = grosze(own[5], own[6]);
        if (net + tax != gross)
            fail(QStringLiteral("item: net and tax are not the gross: ") + own.join(QLatin1Char('|')));
        const Decimal exactTax = TaxRate::percent(own[2]).percent() * Decimal::fromGrosze(net);
        const Decimal off = exactTax + Decimal::fromGrosze(-tax);
        if (!off.fitsGrosze(0) && !(off + Decimal::fromVariant(QStringLiteral("0.005"))).fitsGrosze(0)
            && !(off + Decimal::fromVariant(QStringLiteral("-0.005"))).fitsGrosze(0))
            fail(QStringLiteral("item: tax a grosz or more off its rate: ") + own.join(QLatin1Char('|')));
        Sums &rate = byRate[own[2]];
        for (Sums *sums : { &rate, &items }) {
            sums->net += net;
            sums->tax += tax;
            sums->gross += gross;
        }
    }
    if (items.net != printed.net || items.tax != printed.tax || items.gross != printed.gross)
        fail(QStringLiteral("the item columns sum to %1 / %2 / %3 under RAZEM %4 / %5 / %6")
                     .arg(items.net).arg(items.tax).arg(items.gross)
                     .arg(printed.net).arg(printed.tax).arg(printed.gross));

    // The lines of "W TYM": its own row, the signature row, further rows.
    const int from = markup.indexOf(QStringLiteral("W TYM"));
    const int to = markup.indexOf(QStringLiteral("DO ZAPŁATY"));
    const QStringList lines = amounts(markup.mid(from, to - from));
    if (lines.size() % 7 != 0)
        fail(QStringLiteral("W TYM: ") + lines.join(QLatin1Char('|')));
    Sums sum;
    int rates = 0;
    for (int at = 0; at + 7 <= lines.size(); at += 7) {
        if (lines[at].isEmpty())
            continue;
        ++rates;
        const qint64 lineNet = grosze(lines[at], lines[at + 1]);
        const qint64 lineTax = grosze(lines[at + 3], lines[at + 4]);
        const qint64 lineGross = grosze(lines[at + 5], lines[at + 6]);
        if (lineNet + lineTax != lineGross)
            fail(QStringLiteral("W TYM: net and tax are not the gross"));
        if (lineTax != (TaxRate::percent(lines[at + 2]).percent() * Decimal::fromGrosze(lineNet)).grosze())
            fail(QStringLiteral("W TYM: the tax is not the rate of the net at ") + lines[at + 2]);
        const Sums rate = byRate.value(lines[at + 2]);
        if (rate.net != lineNet || rate.tax != lineTax || rate.gross != lineGross)
            fail(QStringLiteral("W TYM: the items at %1 do not sum to its line").arg(lines[at + 2]));
        sum.net += lineNet;
        sum.tax += lineTax;
        sum.gross += lineGross;
    }
    if (rates != byRate.size())
        fail(QStringLiteral("W TYM: %1 lines for %2 rates").arg(rates).arg(byRate.size()));
    if (sum.net != printed.net || sum.tax != printed.tax || sum.gross != printed.gross)
        fail(QStringLiteral("W TYM does not sum to RAZEM"));

    if (amounts(rowOf(markup, QStringLiteral("DO ZAPŁATY"))) != razem.mid(2))
        fail(QStringLiteral("DO ZAPŁATY is not RAZEM's tax and gross"));
    if (!markup.contains(QStringLiteral("<p font-size='8'>Słownie: %1</p>")
                                 .arg(SimpleInvoice().money(double(printed.gross) / 100.0))))
        fail(QStringLiteral("the words are not the gross"));
    // In words, never in digits.
    const int words = markup.indexOf(QStringLiteral("Słownie: "));
    if (markup.mid(words, markup.indexOf(QLatin1String("</p>"), words) - words)
                .contains(QRegularExpression(QStringLiteral("[0-9]"))))
        fail(QStringLiteral("the words hold digits"));
    return printed;
}

} // namespace

class tst_SimpleInvoice : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void decimalText_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 23.0 << "23";
        QTest::newRow("7.0") << 7.0 << "7";
        QTest::newRow("8.5") << 8.5 << "8,50";
        QTest::newRow("0.5") << 0.5 << "0,50";
        QTest::newRow("no hundredths") << 23.004 << "23";
        QTest::newRow("rounds to a whole") << 22.997 << "23,00";
    }

    void decimalText()
    {
        QFETCH(double, rate);
        QFETCH(QString, text);
        QString result;
        SimpleInvoice::decimalText(rate, result);
        QCOMPARE(result, text);
    }

    void rateText_data()
    {
        QTest::addColumn<QVariant>("tax");
        QTest::addColumn<QString>("text");
        QTest::newRow("23") << QVariant("23") << "23";
        QTest::newRow("stored 7.0") << QVariant("7.0") << "7";
        // A rate however the user wrote it prints as the rate.
        QTest::newRow("per cent sign") << QVariant("23%") << "23";
        QTest::newRow("blank and per cent sign") << QVariant("23 %") << "23";
        QTest::newRow("decimal comma") << QVariant("8,0") << "8";
        QTest::newRow("stored as a real") << QVariant(8.5) << "8,50";
        // A rate of 0 and a text that is no rate print as stored.
        QTest::newRow("0") << QVariant("0") << "0";
        QTest::newRow("0.0") << QVariant("0.0") << "0.0";
        QTest::newRow("zw") << QVariant("zw") << "zw";
        QTest::newRow("no rate") << QVariant("abc") << "abc";
        QTest::newRow("empty") << QVariant("") << "";
        QTest::newRow("NULL") << QVariant() << "";
    }

    void rateText()
    {
        QFETCH(QVariant, tax);
        QFETCH(QString, text);
        QCOMPARE(SimpleInvoice::rateText(tax), text);
    }

    // A rate typed anew is stored as its own text, whatever the user typed
    // around it; a text that is no rate as typed (the editor refuses it).
    void storedRates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blanks and a per cent sign") << " 23 %" << "23";
        QTest::newRow("a per cent sign") << "23%" << "23";
        QTest::newRow("a decimal comma") << "8,0" << "8";
        QTest::newRow("a decimal point") << "8.00" << "8";
        QTest::newRow("a rate of a fraction") << "8.5" << "8,5";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("exempt in capitals") << "ZW" << "zw";
        QTest::newRow("not subject, with blanks") << " Np " << "np";
        QTest::newRow("no rate") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
    }

    void storedRates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(TaxRate::stored(typed), stored);
        // The text stored is a rate of its own form, and the same rate.
        QCOMPARE(TaxRate::stored(stored), stored);
        QCOMPARE(TaxRate::percent(stored).toString(), TaxRate::percent(typed).toString());
    }

    // The rates of the texts read last are kept; a rate read among many
    // others, and asked for again after they pushed it out, is its own; so
    // is the rate of a text too long to be kept, and of one a kept text
    // begins.
    void ratesAmongManyTexts()
    {
        const QString padded = QStringLiteral("8,5") + QString(20, QLatin1Char(' '));
        for (int round = 0; round < 3; ++round) {
            for (int rate = 0; rate <= 40; ++rate) {
                const QString typed = rate % 3 == 0 ? QStringLiteral("%1 %").arg(rate) : QString::number(rate);
                QCOMPARE(TaxRate::percent(typed).toDouble(), double(rate));
                QCOMPARE(TaxRate::percent(QStringLiteral("8,5")).toDouble(), 8.5);
                QCOMPARE(TaxRate::percent(QStringLiteral("zw")).toDouble(), 0.0);
                QCOMPARE(TaxRate::percent(padded).toDouble(), 8.5);
                QCOMPARE(TaxRate::percent(QStringLiteral("12,500000000000000")).toDouble(), 12.5);
                QCOMPARE(TaxRate::percent(QStringLiteral("12,500000000000")).toDouble(), 12.5);
                QCOMPARE(TaxRate::percent(QStringLiteral("12")).toDouble(), 12.0);
            }
        }
        QCOMPARE(TaxRate::percent(QString()).toDouble(), 0.0);
        QCOMPARE(TaxRate::percent(QStringLiteral("")).toDouble(), 0.0);
        QCOMPARE(TaxRate::percent(QStringLiteral("23")).toDouble(), 23.0);
    }

    void splitZlotyGrosze_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("zloty");
        QTest::addColumn<QString>("grosze");
        QTest::newRow("12.5") << 12.5 << "12" << "50";
        QTest::newRow("12.05") << 12.05 << "12" << "05";
        QTest::newRow("0") << 0.0 << "0" << "00";
        QTest::newRow("1234.56") << 1234.56 << "1234" << "56";
        QTest::newRow("2.999") << 2.999 << "3" << "00";
        QTest::newRow("1.237") << 1.237 << "1" << "24";
        // A half grosz rounds up in size, whatever its binary form.
        QTest::newRow("0.125") << 0.125 << "0" << "13";
        QTest::newRow("1.005") << 1.005 << "1" << "01";
        // A negative amount: the minus before the złoty, the grosze of its size.
        QTest::newRow("-1.25") << -1.25 << "-1" << "25";
        QTest::newRow("-0.25") << -0.25 << "-0" << "25";
        QTest::newRow("-150") << -150.0 << "-150" << "00";
    }

    void splitZlotyGrosze()
    {
        QFETCH(double, amount);
        QFETCH(QString, zloty);
        QFETCH(QString, grosze);
        QString z;
        QString g;
        SimpleInvoice::splitZlotyGrosze(amount, z, g);
        QCOMPARE(z, zloty);
        QCOMPARE(g, grosze);
    }

    void itemRow_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<QVariant>("tax");
        QTest::addColumn<QStringList>("cells");
        // Quantity, price złoty and grosze, net, rate, tax, gross.
        QTest::newRow("2 x 10 at 23") << QVariant(2.0) << QVariant(10.0) << QVariant("23")
                                      << QStringList{ "2,000", "10", "00", "20", "00", "23", "4", "60", "24", "60" };
        QTest::newRow("1.5 x 10 at 23") << QVariant(1.5) << QVariant(10.0) << QVariant("23")
                                        << QStringList{ "1,500", "10", "00", "15", "00", "23", "3", "45", "18", "45" };
        // The net is rounded to grosze before the tax is taken.
        QTest::newRow("1.234 x 99.99 at 23")
                << QVariant(1.234) << QVariant(99.99) << QVariant("23")
                << QStringList{ "1,234", "99", "99", "123", "39", "23", "28", "38", "151", "77" };
        QTest::newRow("no quantity") << QVariant() << QVariant(10.0) << QVariant("23")
                                     << QStringList{ "0,000", "10", "00", "0", "00", "23", "0", "00", "0", "00" };
        // Half a grosz of tax rounds up: 3 % of 5,50 is 0,165.
        QTest::newRow("3 % of 5.50") << QVariant(1.0) << QVariant(5.5) << QVariant("3")
                                     << QStringList{ "1,000", "5", "50", "5", "50", "3", "0", "17", "5", "67" };
        QTest::newRow("rate as text") << QVariant(1.0) << QVariant(10.0) << QVariant("zw")
                                      << QStringList{ "1,000", "10", "00", "10", "00", "zw", "0", "00", "10", "00" };
        // A price prints in złoty and grosze, rounded half up to the grosz,
        // and the net is of the price printed: 3 × 133,33.
        QTest::newRow("a price of a real under 133.33")
                << QVariant(3.0) << QVariant(133.32999999999998) << QVariant("23")
                << QStringList{ "3,000", "133", "33", "399", "99", "23", "92", "00", "491", "99" };
        QTest::newRow("a price of 1.237") << QVariant(2.0) << QVariant(1.237) << QVariant("23")
                                          << QStringList{ "2,000", "1", "24", "2", "48", "23", "0", "57", "3", "05" };
        QTest::newRow("a price of 2.999") << QVariant(1.0) << QVariant(2.999) << QVariant("8")
                                          << QStringList{ "1,000", "3", "00", "3", "00", "8", "0", "24", "3", "24" };
        // The quantity prints with every decimal its net is reckoned from.
        QTest::newRow("a quantity of four decimals")
                << QVariant(1.2345) << QVariant(10.0) << QVariant("23")
                << QStringList{ "1,2345", "10", "00", "12", "35", "23", "2", "84", "15", "19" };
    }

    void itemRow()
    {
        QFETCH(QVariant, count);
        QFETCH(QVariant, price);
        QFETCH(QVariant, tax);
        QFETCH(QStringList, cells);
        const QString row = WrittenMarkup::rows([&](PageContent &page) {
            SimpleInvoice::itemRow(page, 3, "Papier <A>", "17.12", count, "Mg", price, tax);
        });
        QVERIFY(row.contains(QLatin1String("Papier &lt;A&gt;")));
        const QList<MarkupCells::Table> tables = MarkupCells::tables(QStringLiteral("<table>") + row
                                                                     + QStringLiteral("</table>"));
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.first().size(), 1);
        QCOMPARE(CellForms::rows(tables.first(), CellForms::HeadRows).first().mid(0, 4),
                 QStringList({ "3|center", "Papier <A>", "17.12", "Mg|center" }));
        QCOMPARE(amounts(tables.first().first()), cells);
        QCOMPARE(amounts(row), cells);
    }

    void taxGroupAmounts_data()
    {
        QTest::addColumn<QVariant>("tax");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<QStringList>("texts");
        // The tax is taken once on the unrounded net sum.
        QTest::newRow("123.38766 at 23") << QVariant("23") << QVariant(123.38766)
                                         << QStringList{ "123", "39", "23", "28", "38", "151", "77" };
        QTest::newRow("0.666 at 23") << QVariant("23") << QVariant(0.666)
                                     << QStringList{ "0", "67", "23", "0", "15", "0", "82" };
        QTest::newRow("no rate") << QVariant() << QVariant(50.0)
                                 << QStringList{ "50", "00", "", "0", "00", "50", "00" };
    }

    void taxGroupAmounts()
    {
        QFETCH(QVariant, tax);
        QFETCH(QVariant, price);
        QFETCH(QStringList, texts);
        QStringList result(7, QStringLiteral("old"));
        SimpleInvoice::taxGroupAmounts(group(tax, price), result[0], result[1], result[2],
                                       result[3], result[4], result[5], result[6]);
        QCOMPARE(result, texts);
    }

    void exactSums()
    {
        // Ten items of 0,10 are 1,00 exactly, not 0,99999....
        Decimal sum;
        for (int i = 0; i < 10; ++i)
            sum = sum + Decimal::fromDouble(0.1);
        QCOMPARE(sum.grosze(), qint64(100));
        QCOMPARE(sum.toString(), QStringLiteral("1"));
        QCOMPARE((Decimal::fromVariant("1.005") * Decimal::fromDouble(1)).grosze(), qint64(101));
        QCOMPARE(Decimal::fromDouble(-150).amountText(), QStringLiteral("-150,00"));
        QCOMPARE(Decimal::fromVariant("23%").isZero(), true);
    }

    void title_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("title");
        QTest::newRow("absent") << QVariant() << "FAKTURA VAT NR 12/2024";
        QTest::newRow("off") << QVariant(false) << "FAKTURA VAT NR 12/2024";
        QTest::newRow("on") << QVariant(true) << "FAKTURA NR 12/2024";
    }

    void title()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, title);
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB) VALUES (1, 12, '2024')",
                "INSERT INTO invoice_products (invoice_id, count, price, tax) VALUES (1, 2, 10, '23')" }));
        const UserSettings user = UserSettings::current();
        if (setting.isValid())
            user.setFlag(UserSettings::RemoveInvoiceVat, setting.toBool());
        const QString markup = page(1);
        user.setFlag(UserSettings::RemoveInvoiceVat, false);
        QVERIFY2(markup.contains(QStringLiteral("bold='1' align='center'>%1</p></td>").arg(title)), qPrintable(markup));
        // Nothing else changes.
        QString other = markup;
        other.replace(title, QStringLiteral("FAKTURA VAT NR 12/2024"));
        user.setFlag(UserSettings::RemoveInvoiceVat, false);
        QCOMPARE(other, page(1));
    }

    void fieldsAsStored()
    {
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB, city, date, saleDate, "
                "invoicePaymentType_id, dealerName, dealerStreet, dealerCode, dealerCity, "
                "dealerNip, buyerName, bankName, comment) VALUES (1, 7, '2024', 'Kraków', "
                "'2024-03-15', '2024-03-14', 2, 'Firma <X> & Syn', 'Polna 1', '30-001', "
                "'Kraków', '6750001234', 'A<B & C', 'PKO', '')",
                "INSERT INTO invoices (id, comment) VALUES (2, 'Płatne <od> razu')" }));
        const QString markup = page(1);
        const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
        QCOMPARE(tables.size(), 3);
        QVERIFY(markup.startsWith(QLatin1String("<table>")));
        const MarkupCells::Cell seal = tables.at(HeadingTable).value(0).cells.value(0);
        QCOMPARE(seal.attributes.value(QStringLiteral("align")), QStringLiteral("left bottom"));
        QCOMPARE(CellForms::rows(tables.at(HeadingTable), CellForms::HeadRows),
                 QList<QStringList>({ { "Pieczęć sprzedawcy|rows 3 30% center", "FAKTURA VAT NR 7/2024|bold 35% center",
                                        "ORYGINAŁ / KOPIA|bold 35% center" },
                                      { "Kraków, dn. 15-03-2024", "Data sprzed. 14-03-2024" },
                                      { "Termin płatności ", "Nr ewid. " } }));
        QVERIFY(markup.contains(QLatin1String("<p font-size='11' bold='1' align='center'>FAKTURA VAT NR")));
        QVERIFY(markup.contains(QLatin1String("Firma &lt;X&gt; & Syn")));
        QCOMPARE(CellForms::rows(tables.at(PartiesTable), CellForms::HeadRows).mid(0, 2),
                 QList<QStringList>({ { "Sprzedawca\nFirma <X> & Syn\nPolna 1\n30-001 Kraków|left",
                                        "Nabywca\nA<B & C\n\n |span 2 left" },
                                      { "NIP 6750001234", "NIP |span 2" } }));
        QCOMPARE(CellForms::rows(tables.at(PartiesTable), CellForms::HeadRows).value(4),
                 QStringList({ "Nazwa i adres banku: PKO\nNr konta: |50%", "Sposób zapłaty przelew|35%",
                               "Transport |15%" }));
        // An empty comment adds no remarks; a comment is escaped.
        QVERIFY(!markup.contains(QLatin1String("Uwagi")));
        QVERIFY(page(2).endsWith(QStringLiteral(
                "</table><p font-size='8' bold='1'>\n\nUwagi: </p><p font-size='8'>Płatne &lt;od&gt; razu</p>")));
        QVERIFY(page(2).contains(QStringLiteral("<p font-size='8'>Sposób zapłaty </p>")));
    }

    void noItems()
    {
        QVERIFY(ModuleDatabase::run({ "INSERT INTO invoices (id) VALUES (1)" }));
        const QString markup = page(1);
        // RAZEM zero, W TYM and the signature row empty, DO ZAPŁATY zero.
        QCOMPARE(amounts(markup), QStringList({ "0", "00", "0", "00", "0", "00" })
                         + QStringList(14) + QStringList({ "0", "00", "0", "00" }));
        QVERIFY(markup.endsWith(QLatin1String("</table>")));
        const MarkupCells::Table items = MarkupCells::tables(markup).value(ItemTable);
        QCOMPARE(items.size(), 6);
        const auto amountCells = [](const QStringList &texts) {
            QStringList cells;
            for (const QString &text : texts)
                cells.append(text + QStringLiteral("|right"));
            return cells;
        };
        const QString signature = QStringLiteral("Imię i nazwisko oraz podpis osoby upoważnionej do %1 faktury");
        QCOMPARE(CellForms::rows(items, CellForms::HeadRows).mid(2),
                 QList<QStringList>(
                         { QStringList({ "Słownie: zero zł. i zero gr.|span 3 rows 2", "RAZEM|shade bold span 4" })
                                   + amountCells({ "0", "00" }) + QStringList({ "" })
                                   + amountCells({ "0", "00", "0", "00" }),
                           QStringList({ "W TYM|shade bold span 4" }) + amountCells(QStringList(7)),
                           QStringList({ signature.arg(QStringLiteral("otrzymania")) + QStringLiteral("|span 3 rows 2"),
                                         signature.arg(QStringLiteral("wystawienia")) + QStringLiteral("|span 4 rows 2") })
                                   + amountCells(QStringList(7)),
                           QStringList({ "DO ZAPŁATY|shade bold span 3" }) + amountCells({ "0", "00", "0", "00" }) }));
        // The amounts with a narrow margin; the signatures small, with room to sign.
        for (const MarkupCells::Row &row : items.mid(2)) {
            for (const MarkupCells::Cell &cell : row.cells) {
                if (cell.align == QLatin1String("right"))
                    QCOMPARE(cell.attributes.value(QStringLiteral("padding")), QStringLiteral("2"));
            }
        }
        QCOMPARE(markup.count(QStringLiteral("<p font-size='7' spacing-bottom='60'>Imię i nazwisko")), 2);
    }

    void twoItemsOfAThird()
    {
        // Each row shows its rounded net and its share of the rate's tax,
        // 23 % of 0,66: 0,15; the price stored as 0,333 in złoty and grosze,
        // and the net of that price.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id) VALUES (1)",
                "INSERT INTO invoice_products (invoice_id, name, count, price, tax) "
                "VALUES (1, 'a', 1, 0.333, '23'), (1, 'b', 1, 0.333, '23')" }));
        const QString markup = page(1);
        const MarkupCells::Table items = MarkupCells::tables(markup).value(ItemTable);
        QCOMPARE(CellForms::rows(items, CellForms::EveryAttribute).value(2).mid(5, 2),
                 QStringList({ "0|right padding=2 font-size=8", "33|right padding=2 font-size=8" }));
        QCOMPARE(MarkupCells::texts(items.value(2)).mid(0, 2), QStringList({ "1", "a" }));
        QCOMPARE(amounts(items.value(2)),
                 QStringList({ "1,000", "0", "33", "0", "33", "23", "0", "08", "0", "41" }));
        QCOMPARE(MarkupCells::texts(items.value(3)).mid(0, 2), QStringList({ "2", "b" }));
        QCOMPARE(amounts(items.value(3)),
                 QStringList({ "1,000", "0", "33", "0", "33", "23", "0", "07", "0", "40" }));
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("RAZEM"))),
                 QStringList({ "0", "66", "0", "15", "0", "81" }));
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("W TYM"))),
                 QStringList({ "0", "66", "23", "0", "15", "0", "81" }));
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("DO ZAPŁATY"))),
                 QStringList({ "0", "15", "0", "81" }));
        QVERIFY(markup.contains(QStringLiteral("<p font-size='8'>Słownie: zero zł. i osiemdziesiąt jeden gr.</p>")));
    }

    // One invoice shows one amount to pay, the sum of what it prints: each
    // column of the items sums to "RAZEM", so do the lines of "W TYM", each
    // the tax of its rate's net; "DO ZAPŁATY" repeats its tax and gross, the
    // words say its gross, and the register lists the same net and gross.
    void oneAmountToPay_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("one rate") << "(1, 2, 10, '23'), (1, 1.5, 10, '23')"
                                  << QStringList{ "35,00", "8,05", "43,05" };
        QTest::newRow("three rates") << "(1, 1, 100, '8'), (1, 1, 100, '23'), (1, 1, 100, NULL), "
                                        "(1, 1, 100, '23')"
                                     << QStringList{ "400,00", "54,00", "454,00" };
        // The rows' nets 0,33 and 0,33; 23 % of 0,66 is 0,15.
        QTest::newRow("two items of 0,333") << "(1, 1, 0.333, '23'), (1, 1, 0.333, '23')"
                                            << QStringList{ "0,66", "0,15", "0,81" };
        // 0,33 + 0,33 at 23 % and 3 x 0,33 = 0,99 at 8 % (the price stored
        // as 0,333 prints 0,33): taxes 0,15 and 0,08.
        QTest::newRow("0,333 at two rates") << "(1, 1, 0.333, '23'), (1, 1, 0.333, '23'), (1, 3, 0.333, '8')"
                                            << QStringList{ "1,65", "0,23", "1,88" };
        // Three nets of 0,13; 23 % of 0,39 is 0,0897.
        QTest::newRow("three items of 0,125") << "(1, 1, 0.125, '23'), (1, 1, 0.125, '23'), "
                                                 "(1, 1, 0.125, '23')"
                                              << QStringList{ "0,39", "0,09", "0,48" };
        // 123,39 and 1,05 at 23 %, 10,05 at 8 %.
        QTest::newRow("many decimals") << "(1, 1.234, 99.99, '23'), (1, 0.3333333, 3.14159, '23'), "
                                          "(1, 2.5, 4.019, '8')"
                                       << QStringList{ "134,49", "29,42", "163,91" };
        // Every rate with corrections: 49,98 - 12,35 at 23 %, 23,33 at 8 %,
        // 5,00 at 5 %, 10,00 at 0 %, 100,00 zw and -0,25 np.
        QTest::newRow("every rate, corrections") << "(1, 2.5, 19.99, '23'), (1, -1, 12.345, '23'), "
                                                    "(1, 3, 7.777, '8'), (1, 1.5, 3.333, '5'), "
                                                    "(1, 4, 2.5, '0'), (1, 1, 99.995, 'zw'), "
                                                    "(1, -2, 0.125, 'np')"
                                                 << QStringList{ "175,71", "10,77", "186,48" };
        // The rates as typed: 23 % of 100 and 8 % of 100.
        QTest::newRow("rates typed with a sign and a comma") << "(1, 1, 100, '23%'), (1, 1, 100, '8,0')"
                                                             << QStringList{ "200,00", "31,00", "231,00" };
        // "23" and "23 %" are one rate: 23 % of 200 once.
        QTest::newRow("one rate written twice") << "(1, 1, 100.01, '23'), (1, 1, 99.99, '23 %')"
                                                << QStringList{ "200,00", "46,00", "246,00" };
        // -150,00 and 10,01 at 23 %: -139,99, its tax -32,1977.
        QTest::newRow("negative items") << "(1, -3, 50, '23'), (1, 1, 10.005, '23'), "
                                           "(1, -1, 100, '8'), (1, 1, 50, 'zw')"
                                        << QStringList{ "-189,99", "-40,20", "-230,19" };
        // The largest invoice the program computes: gross 999 999 999 999,99.
        QTest::newRow("largest accepted") << "(1, 1, 813008130081.29, '23')"
                                          << QStringList{ "813008130081,29", "186991869918,70",
                                                          "999999999999,99" };
        // Long quantity and price: 152 415 787 501,905... and 8 % of it.
        QTest::newRow("long quantity and price") << "(1, 123456.789, 1234567.89, '8')"
                                                 << QStringList{ "152415787501,91", "12193263000,15",
                                                                 "164609050502,06" };
        QTest::newRow("largest correction") << "(1, -1, 999999999999.99, 'zw')"
                                            << QStringList{ "-999999999999,99", "0,00", "-999999999999,99" };
    }

    void oneAmountToPay()
    {
        QFETCH(QString, items);
        QFETCH(QStringList, total);
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB, date) VALUES (1, 3, '2026', '2026-03-15')",
                "INSERT INTO invoice_products (invoice_id, count, price, tax) VALUES " + items }));
        const QString markup = page(1);
        const Printed printed = addsUp(markup);
        QVERIFY2(printed.fault.isEmpty(), qPrintable(printed.fault));
        auto text = [](qint64 amount) { return Decimal::fromGrosze(amount).amountText(); };
        QCOMPARE((QStringList{ text(printed.net), text(printed.tax), text(printed.gross) }), total);

        const QString registerPage = marchRegister();
        QCOMPARE(amounts(rowOf(registerPage, QStringLiteral("3/2026"))),
                 (QStringList{ text(printed.net), text(printed.gross) }));
        const MarkupCells::Table invoices = MarkupCells::tableWith(registerPage, QStringLiteral("Nr faktury"));
        QCOMPARE(CellForms::rows(invoices, CellForms::HeadRows).last(),
                 QStringList({ QStringLiteral("SUMA:|span 6"), text(printed.net) + QStringLiteral("|right"),
                               text(printed.gross) + QStringLiteral("|right"), QString() }));
        QCOMPARE(invoices.last().cells.value(1).attributes.value(QStringLiteral("align")), QStringLiteral("right"));
    }

    void variedInvoicesAddUp_data()
    {
        QTest::addColumn<quint32>("seed");
        // Up to forty items each, of every rate, corrections among them.
        for (quint32 seed : { 1u, 7u, 97u, 2026u, 40404u })
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    // Invoices made from a seed: one to forty items, quantities of up to
    // four decimals, prices of up to three, every rate and negative items.
    void variedInvoicesAddUp()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const QVariantList rates{ "23", "8", "5", "0", "zw", "np", "23 %", "8,5", QVariant() };
        // Written at once: one transaction for all the items.
        QVERIFY(QSqlDatabase::database().transaction());
        QSqlQuery insert;
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO invoice_products (invoice_id, name, count, "
                                              "price, tax) VALUES (?, 'Pozycja', ?, ?, ?)")));
        for (int invoice = 1; invoice <= 20; ++invoice) {
            QVERIFY(ModuleDatabase::run({ QStringLiteral("INSERT INTO invoices (id, numberA, numberB, "
                                                         "date) VALUES (%1, %1, '2026', '2026-03-15')")
                                                  .arg(invoice) }));
            const int count = 1 + int(random.bounded(40));
            for (int item = 0; item < count; ++item) {
                const double quantity = double(random.bounded(1, 100000)) / std::pow(10, random.bounded(5));
                double price = double(random.bounded(1, 100000)) / std::pow(10, random.bounded(4));
                if (random.bounded(6) == 0)
                    price = -price;
                insert.addBindValue(invoice);
                insert.addBindValue(quantity);
                insert.addBindValue(price);
                insert.addBindValue(rates.at(int(random.bounded(int(rates.size())))));
                QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
            }
        }
        QVERIFY(QSqlDatabase::database().commit());
        const QString registerPage = marchRegister();
        for (int invoice = 1; invoice <= 20; ++invoice) {
            const QString markup = page(invoice);
            const Printed printed = addsUp(markup);
            QVERIFY2(printed.fault.isEmpty(), qPrintable(QStringLiteral("invoice %1: %2").arg(invoice).arg(printed.fault)));
            QCOMPARE(amounts(rowOf(registerPage, QStringLiteral(">%1/2026<").arg(invoice))),
                     (QStringList{ Decimal::fromGrosze(printed.net).amountText(),
                                   Decimal::fromGrosze(printed.gross).amountText() }));
        }
    }

    void amountsPastTheBound_data()
    {
        QTest::addColumn<QString>("items");
        // 123 456 789 012,345 Mg at 1 234 567 890 123,45 zł: past 64 bits of grosze.
        QTest::newRow("past 64 bits") << "(1, 123456789012.345, 1234567890123.45, '23')";
        QTest::newRow("past the bound") << "(1, 99999999, 999999999, '23')";
        // A net within the bound whose gross is one grosz past it.
        QTest::newRow("gross one grosz past") << "(1, 1, 813008130081.30, '23')";
        // Two items within the bound whose sum is not.
        QTest::newRow("sum past the bound") << "(1, 1, 600000000000, 'zw'), (1, 1, 600000000000, 'zw')";
        QTest::newRow("correction past the bound") << "(1, -1, 1000000000000, 'zw')";
        QTest::newRow("stored as a huge real") << "(1, 1e300, 1, '23')";
    }

    // An invoice stored with amounts past what the program computes exactly
    // prints none of them, but a warning; the register says so too.
    void amountsPastTheBound()
    {
        QFETCH(QString, items);
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB, date) VALUES (1, 3, '2026', '2026-03-15')",
                "INSERT INTO invoice_products (invoice_id, count, price, tax) VALUES " + items }));
        const QString markup = page(1);
        QVERIFY(markup.contains(SimpleInvoice::tooLargeWarning()));
        QVERIFY(!markup.contains(QStringLiteral("Słownie")));
        // No total, no line per rate, no amount to pay.
        const int totals = markup.indexOf(QStringLiteral("RAZEM"));
        QVERIFY(totals > 0);
        for (const QString &amount : amounts(markup.mid(totals)))
            QVERIFY2(amount.isEmpty(), qPrintable(amount));
        // An item past the bound shows its quantity alone.
        if (!items.contains(QLatin1String("), ("))) {
            QStringList cells = amounts(markup.mid(0, totals));
            QVERIFY(!cells.isEmpty());
            cells.removeFirst();
            for (const QString &amount : cells) {
                QVERIFY2(amount.isEmpty() || amount == QLatin1String("23") || amount == QLatin1String("zw"),
                         qPrintable(amount));
            }
        }
        const QString registerPage = marchRegister();
        QCOMPARE(registerPage.count(QStringLiteral("kwota poza zakresem")), 4);
    }

    // The rate as the user typed it: a number of per cent, however written,
    // is that rate on the item row, in "W TYM", in the amount to pay and in
    // the register; a text that means no tax, or one an older invoice stored
    // that is no rate, prints as stored with no tax.
    void ratesAsTyped_data()
    {
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<int>("taxGrosze");
        QTest::newRow("23") << "23" << "23" << 2300;
        QTest::newRow("23%") << "23%" << "23" << 2300;
        QTest::newRow("23 %") << "23 %" << "23" << 2300;
        QTest::newRow("8,0") << "8,0" << "8" << 800;
        QTest::newRow("8.5") << "8.5" << "8,50" << 850;
        QTest::newRow("zw") << "zw" << "zw" << 0;
        QTest::newRow("np") << "np" << "np" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("abc, stored by an older invoice") << "abc" << "abc" << 0;
    }
    void ratesAsTyped()
    {
        QFETCH(QString, tax);
        QFETCH(QString, printed);
        QFETCH(int, taxGrosze);
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB, date) VALUES (1, 3, '2026', '2026-03-15')" }));
        QSqlQuery item;
        QVERIFY(item.prepare(QStringLiteral("INSERT INTO invoice_products (invoice_id, name, count, "
                                            "price, tax) VALUES (1, 'Towar', 1, 100, ?)")));
        item.addBindValue(tax);
        QVERIFY(item.exec());
        const QString markup = page(1);
        const auto split = [](qint64 grosze) {
            return QStringList{ QString::number(grosze / 100),
                                QStringLiteral("%1").arg(grosze % 100, 2, 10, QLatin1Char('0')) };
        };
        const QStringList taxCells = split(taxGrosze);
        const QStringList grossCells = split(10000 + taxGrosze);

        QCOMPARE(amounts(rowOf(markup, QStringLiteral("<p font-size='8'>Towar</p>"))).mid(5),
                 QStringList{ printed } + taxCells + grossCells);
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("W TYM"))),
                 QStringList({ "100", "00", printed }) + taxCells + grossCells);
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("DO ZAPŁATY"))), taxCells + grossCells);
        QVERIFY(markup.contains(QStringLiteral("<p font-size='8'>Słownie: %1</p>")
                                        .arg(SimpleInvoice().money((10000 + taxGrosze) / 100.0))));

        Record record;
        const QString registerPage = record.prepare({ { QStringLiteral("dateFrom"), QDate(2026, 3, 1) },
                                                      { QStringLiteral("dateTo"), QDate(2026, 3, 31) } })
                                             .value(0)
                                             .second;
        QCOMPARE(amounts(rowOf(registerPage, QStringLiteral("3/2026"))),
                 (QStringList{ QStringLiteral("100,00"),
                               Decimal::fromGrosze(10000 + taxGrosze).amountText() }));
    }

    void threeRates()
    {
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id) VALUES (1)",
                "INSERT INTO invoice_products (invoice_id, name, count, price, tax) VALUES "
                "(1, 'a', 1, 100, '8'), (1, 'b', 1, 100, '23'), (1, 'c', 1, 100, NULL), "
                "(1, 'd', 1, 100, '23')" }));
        const QString markup = page(1);
        // Items numbered in the order of entry.
        QStringList numbered;
        for (const MarkupCells::Row &row : MarkupCells::tables(markup).value(ItemTable).mid(2, 4))
            numbered.append(MarkupCells::texts(row).mid(0, 2).join(QLatin1Char(' ')));
        QCOMPARE(numbered, QStringList({ "1 a", "2 b", "3 c", "4 d" }));
        // The groups in the order of their rate texts, no rate first.
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("W TYM"))),
                 QStringList({ "100", "00", "", "0", "00", "100", "00" }));
        // The signatures run down beside the three lines of the rates.
        const MarkupCells::Table items = MarkupCells::tables(markup).value(ItemTable);
        const auto signature = std::find_if(items.cbegin(), items.cend(), [](const MarkupCells::Row &row) {
            return row.cells.value(0).text.startsWith(QStringLiteral("Imię i nazwisko"));
        });
        QVERIFY2(signature != items.cend(), qPrintable(markup));
        QCOMPARE(signature->cells.value(0).rowSpan, 3);
        QCOMPARE(signature->cells.value(0).colSpan, 3);
        QCOMPARE(signature->cells.value(1).rowSpan, 3);
        QCOMPARE(signature->cells.value(1).colSpan, 4);
        QCOMPARE(amounts(*signature), QStringList({ "200", "00", "23", "46", "00", "246", "00" }));
        QVERIFY(signature + 1 != items.cend());
        QCOMPARE(amounts(*(signature + 1)), QStringList({ "100", "00", "8", "8", "00", "108", "00" }));
        QCOMPARE((signature + 1)->cells.size(), 7);
        QCOMPARE(amounts(rowOf(markup, QStringLiteral("DO ZAPŁATY"))),
                 QStringList({ "54", "00", "454", "00" }));
    }

    void missingInvoice()
    {
        const QString markup = page(5);
        QVERIFY(markup.contains(QLatin1String("FAKTURA VAT NR </p>")));
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(markup).value(HeadingTable).value(1)),
                 QStringList({ "", "Data sprzed. " }));
        QVERIFY(!markup.contains(QLatin1String("Uwagi")));
    }
};

VESTRANO_TEST_MAIN(tst_SimpleInvoice)
#include "tst_simpleinvoice.moc"
