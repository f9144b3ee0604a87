/*
 * Checks the personal data report that Rodo builds from the users and owners tables: one page per
 * owner, with a caption, a head naming the administrator and rows of two columns. init() fills the
 * register before each test and cleanup() closes it, so a test may update or empty tables for
 * itself. The tests take finished pages from prepare(), or the listed ones from entries(), and
 * compare the cells read back from the markup with rows that ownerRows() builds. rows() calls
 * TwoColumnForm directly instead and fixes the shape of the single rows.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "recoverylists/Rodo.h"
#include "recoverylists/TwoColumnForm.h"

#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"

#include "CellForms.h"
#include "TwoColumnRows.h"
#include "MarkupCells.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QSqlQuery>

namespace {

using Rows = CellForms::Rows;

using TwoColumnRows::labelRow;
using TwoColumnRows::centredSectionRow;

// The rows of a report under its head, from the first section on, for an
// owner of the values in the order the report lists them (the last two
// the company's name and address).
Rows ownerRows(const QStringList &values)
{
    // Street, town and postal code stand here twice, and the second time in another order: code
    // before town at 3 and 4, town before code at 12 and 13. Values passed to ownerRows() must
    // follow the same order.
    const char *const labels[] = {"Nazwa firmy", "Imię i nazwisko", "Ulica", "Kod pocztowy", "Miasto", "NIP",
                                  "REGON", "Numer rejestrowy BDO", "E-mail:", "Telefon", "Fax", "Ulica", "Miasto",
                                  "Kod pocztowy", "Nr dowodu osobistego", "PESEL"};
    Rows rows{centredSectionRow("Dane podstawowe")};
    // The bound is the number of labels, so a label added above needs it raised and the section
    // positions below moved. A value past the end of the list reads as an empty string, which lets
    // ownerRows({}) give every row with an empty value.
    for (int i = 0; i < 16; ++i) {
        // Sections open before their first label: 0 to 10 stand under the basic data, 11 to 13
        // under the place of business, 14 and 15 under the personal data.
        if (i == 11)
            rows.append(centredSectionRow("Miejsce prowadzenia działalności"));
        if (i == 14)
            rows.append(centredSectionRow("Dane personalne"));
        rows.append(labelRow(labels[i], values.value(i)));
    }
    rows.append(centredSectionRow("Dane dodatkowe"));
    // The line break stays even when both values are empty, so the cell of an owner without data
    // is expected to hold a lone "\n".
    rows.append({text("Nazwa i adres przedsiębiorcy przekazującego odpady"),
                 values.value(16) + QLatin1Char('\n') + values.value(17)});
    return rows;
}

} // namespace

class tst_Rodo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The date given here is the "today" that reportDate() expects. Owners go in as 5, 2, 9,
        // so pages in id order cannot come from the order of insertion, and owner 2 has nothing
        // but NULLs. Of the two users, 3 is the one whose particulars the head must show; user 1
        // is there to be passed over.
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                QStringLiteral("DELETE FROM users"),
                QStringLiteral("DELETE FROM owners"),
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                     "baseLocaleNumberB, baseCode, baseCity) VALUES "
                     "(1, 'Stary', 'Polna', '1', '2', '00-001', 'Bytom'), "
                     "(3, 'Firma <Test> & Syn', 'ul. Leśna', '12', NULL, '40-001', 'Katowice')"),
                text("INSERT INTO owners (id, name, person, street, postalCode, city, taxpayerNumber, "
                     "regonNumber, ownerNumber, email, phone, fax, placeStreet, placeCity, placeCode, "
                     "identityCardNumber, personalNumber, companyName, companyAddress) VALUES "
                     "(5, 'Firma <Test> & Syn', 'Jan Nowak', 'Polna 1', '00-001', 'Gliwice', '111', "
                     "'222', '333', 'a@b.pl', '32 1', '32 2', 'Leśna 2', 'Zabrze', '41-800', 'ABC123', "
                     "'90010112345', 'Złom <S>', 'Ruda 1'), "
                     "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                     "NULL, NULL, NULL, NULL, NULL), "
                     "(9, 'Trzeci', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                     "NULL, NULL, NULL, NULL, NULL, NULL)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    // Every owner, in id order, whatever the owner list and the period say.
    void pages()
    {
        // Were the owner list or the period applied, fewer than three pages would come: the list
        // names owner 9 alone and the period starts in 2030. Only the date is expected to have an
        // effect, in the head.
        const Document::PageList pages = Rodo().prepare(
                {{QStringLiteral("date"), QDate(2024, 3, 5)},
                 {QStringLiteral("owners"), QVariant::fromValue(QList<int>({9}))},
                 {QStringLiteral("dateFrom"), QDate(2030, 1, 1)}});
        QCOMPARE(pages.size(), 3);
        // Captions number the pages from 1 in id order, here owners 2, 5 and 9. The caption of an
        // owner without a name ends after the colon and its space.
        QCOMPARE(pages.at(0).first, QStringLiteral("Dokument 1: "));
        QCOMPARE(pages.at(1).first, text("Dokument 2: Firma <Test> & Syn"));
        QCOMPARE(pages.at(2).first, QStringLiteral("Dokument 3: Trzeci"));

        // The head is the same on every page, as it tells of the administrator and not of the
        // owner. User 3 has a NULL flat, so the street ends at "12" with no slash.
        const Rows head{{text("Raport o danych osobowych|bold 50% center"),
                         text("Data wygenerowania raportu\n05-03-2024|50%")},
                        {text("Dane podmiotu administrującego danymi|bold"),
                         text("Firma <Test> & Syn\nul. Leśna 12\n40-001 Katowice")}};
        QCOMPARE(CellForms::table(pages.at(1).second),
                 head + ownerRows({text("Firma <Test> & Syn"), text("Jan Nowak"), text("Polna 1"), text("00-001"),
                                   text("Gliwice"), text("111"), text("222"), text("333"), text("a@b.pl"),
                                   text("32 1"), text("32 2"), text("Leśna 2"), text("Zabrze"), text("41-800"),
                                   text("ABC123"), text("90010112345"), text("Złom <S>"), text("Ruda 1")}));
        // An owner without any data keeps every row.
        QCOMPARE(CellForms::table(pages.at(0).second), head + ownerRows({}));
        // The pages reach the renderer as typed content.
        const PageEntries entries = Rodo().entries({{QStringLiteral("date"), QDate(2024, 3, 5)}});
        QCOMPARE(entries.size(), 3);
        for (int row = 0; row < entries.size(); ++row)
            QVERIFY(entries.isTyped(row));
    }

    void reportDate_data()
    {
        // A variant column can tell a date that was not given from one that was given but is null,
        // which a QDate column could not.
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("printed");
        QTest::newRow("given") << QVariant(QDate(2024, 3, 5)) << QStringLiteral("05-03-2024");
        QTest::newRow("none: today") << QVariant() << QStringLiteral("15-03-2025");
        QTest::newRow("invalid: today") << QVariant(QDate()) << QStringLiteral("15-03-2025");
    }

    void reportDate()
    {
        QFETCH(QVariant, date);
        QFETCH(QString, printed);
        Document::Values values;
        // QVariant(QDate()) is a valid variant holding a null date, so that case passes the key
        // with an unusable value. Only the empty QVariant() leaves the key out. Both must print
        // the fixture's day.
        if (date.isValid())
            values.insert(QStringLiteral("date"), date);
        const Document::PageList pages = Rodo().prepare(values);
        QCOMPARE(pages.size(), 3);
        for (const Document::Page &page : pages) {
            QVERIFY(CellTexts::hasLines(page.second, {QStringLiteral("Data wygenerowania raportu"), printed}));
        }
    }

    void holderHouseAndFlat_data()
    {
        QTest::addColumn<QVariant>("flat");
        QTest::addColumn<QString>("street");
        // The flat may be stored with or without its slash: "4" and "/4" both print as 12/4, never
        // as 12//4. An empty variant is bound as NULL and leaves the house number alone.
        QTest::newRow("flat") << QVariant("4") << "ul. Leśna 12/4";
        QTest::newRow("flat with its slash") << QVariant("/4") << "ul. Leśna 12/4";
        QTest::newRow("no flat") << QVariant() << "ul. Leśna 12";
    }

    // The administrator's house and flat numbers as every document prints them.
    void holderHouseAndFlat()
    {
        QFETCH(QVariant, flat);
        QFETCH(QString, street);
        QSqlQuery update;
        QVERIFY(update.prepare(QStringLiteral("UPDATE users SET baseLocaleNumberB=? WHERE id=3")));
        update.addBindValue(flat);
        QVERIFY(update.exec());
        const Document::PageList pages = Rodo().prepare({});
        QVERIFY(!pages.isEmpty());
        // The first page is that of owner 2, who has no data, so the address found can only be the
        // administrator's.
        QVERIFY2(CellTexts::hasLines(pages.first().second, {street, QStringLiteral("40-001 Katowice")}),
                 qPrintable(pages.first().second));
    }

    void withoutOwnersOrHolder()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM users")}));
        const Document::PageList pages = Rodo().prepare({});
        QCOMPARE(pages.size(), 3);
        // The second row of the page's first table is the administrator's. Without a user its cell
        // keeps three paragraphs: an empty name, then two lines holding just the space that parts
        // street from house number and code from town.
        const MarkupCells::Row administrator = MarkupCells::tables(pages.first().second).value(0).value(1);
        QCOMPARE(MarkupCells::texts(administrator), QStringList({text("Dane podmiotu administrującego danymi"),
                                                                 QStringLiteral("\n \n ")}));
        QCOMPARE(administrator.cells.at(1).paragraphs, 3);
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM owners")}));
        QVERIFY(Rodo().prepare({}).isEmpty());
    }

    void rows()
    {
        // The markup of a table of the rows written.
        const auto written = [](const WrittenMarkup::Writer &write) { return WrittenMarkup::of(write, true); };
        const auto row = [&written](const QVariant &label, const QVariant &value) {
            return CellForms::table(written([&](PageContent &page) { TwoColumnForm::labelValueRow(page, label, value); }));
        };
        // Angle brackets in a value must read back as text and not as a tag. In the next check a
        // null value still gives a cell of half the width, so the columns keep their places.
        QCOMPARE(row(text("Pesel"), text("1<2>")), Rows({{QStringLiteral("Pesel|50%"), QStringLiteral("1<2>|50%")}}));
        QCOMPARE(row(text("Fax"), QVariant()), Rows({{QStringLiteral("Fax|50%"), QStringLiteral("|50%")}}));
        // A section's text in the one paragraph of its cell; its row is the
        // band of the section's rows.
        const QString section = written([](PageContent &page) {
            TwoColumnForm::sectionRow(page, QStringLiteral("A <B>"), TableCell::Align::Center);
        });
        QCOMPARE(CellForms::table(section, CellForms::Bands),
                 Rows({{QStringLiteral("band"), QStringLiteral("A <B>|bold span 2 center")}}));
        QCOMPARE(MarkupCells::tables(section).value(0).value(0).cells.value(0).paragraphs, 1);
        Rodo document;
        QCOMPARE(document.name(), text("Raport o danych osobowych"));
        QCOMPARE(document.formGroups(), Document::FormGroups(WasteForm::Date));
        QCOMPARE(document.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_Rodo)
#include "tst_rodo.moc"
