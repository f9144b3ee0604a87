#include "recoverylists/Rodo.h"
#include "recoverylists/TwoColumnForm.h"
#include "frame/SourceText.h"

#include "testing/DatedFixture.h"

#include "TestMain.h"

#include <QSqlQuery>

namespace {

QString labelRow(const char *label, const QString &value)
{
    return text("<tr><td width=\"50%\"><p>") + text(label)
            + QStringLiteral("</p></td><td width=\"50%\"><p>") + value + QStringLiteral("</p></td></tr>");
}

QString sectionRow(const char *title)
{
    return text("<tr><td colspan=\"2\"><p bold=\"1\"><p align=\"center\" bold=\"1\">") + text(title)
            + QStringLiteral("</p></p></td></tr>");
}

} // namespace

class tst_Rodo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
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
        const Document::PageList pages = Rodo().prepare(
                {{QStringLiteral("date"), QDate(2024, 3, 5)},
                 {QStringLiteral("owners"), QVariant::fromValue(QList<int>({9}))},
                 {QStringLiteral("dateFrom"), QDate(2030, 1, 1)}});
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).first, QStringLiteral("Dokument 1: "));
        QCOMPARE(pages.at(1).first, text("Dokument 2: Firma <Test> & Syn"));
        QCOMPARE(pages.at(2).first, QStringLiteral("Dokument 3: Trzeci"));

        const QString head
                = text("<table><tr><td width=\"50%\"><p align=\"center\" bold=\"1\">Raport o danych "
                       "osobowych</p></td><td width=\"50%\"><p>Data wygenerowania raportu</p>"
                       "<p>05-03-2024</p></td></tr><tr><td><p bold=\"1\">Dane podmiotu "
                       "administrującego danymi</p></td><td><p>Firma &lt;Test&gt; & Syn</p>"
                       "<p>ul. Leśna 12</p><p>40-001 Katowice</p></td></tr>");
        QCOMPARE(pages.at(1).second,
                 head + sectionRow("Dane podstawowe") + labelRow("Nazwa firmy", text("Firma &lt;Test&gt; & Syn"))
                         + labelRow("Imię i nazwisko", text("Jan Nowak"))
                         + labelRow("Ulica", text("Polna 1")) + labelRow("Kod pocztowy", text("00-001"))
                         + labelRow("Miasto", text("Gliwice")) + labelRow("NIP", text("111"))
                         + labelRow("REGON", text("222")) + labelRow("Numer rejestrowy BDO", text("333"))
                         + labelRow("E-mail:", text("a@b.pl")) + labelRow("Telefon", text("32 1"))
                         + labelRow("Fax", text("32 2"))
                         + sectionRow("Miejsce prowadzenia działalności")
                         + labelRow("Ulica", text("Leśna 2")) + labelRow("Miasto", text("Zabrze"))
                         + labelRow("Kod pocztowy", text("41-800")) + sectionRow("Dane personalne")
                         + labelRow("Nr dowodu osobistego", text("ABC123"))
                         + labelRow("PESEL", text("90010112345")) + sectionRow("Dane dodatkowe")
                         + text("<tr><td><p>Nazwa i adres przedsiębiorcy przekazującego odpady</p></td>"
                                "<td><p>Złom &lt;S&gt;</p><p>Ruda 1</p></td></tr></table>"));
        // An owner without any data keeps every row.
        QCOMPARE(pages.at(0).second,
                 head + sectionRow("Dane podstawowe") + labelRow("Nazwa firmy", QString())
                         + labelRow("Imię i nazwisko", QString()) + labelRow("Ulica", QString())
                         + labelRow("Kod pocztowy", QString()) + labelRow("Miasto", QString())
                         + labelRow("NIP", QString()) + labelRow("REGON", QString())
                         + labelRow("Numer rejestrowy BDO", QString()) + labelRow("E-mail:", QString())
                         + labelRow("Telefon", QString()) + labelRow("Fax", QString())
                         + sectionRow("Miejsce prowadzenia działalności") + labelRow("Ulica", QString())
                         + labelRow("Miasto", QString()) + labelRow("Kod pocztowy", QString())
                         + sectionRow("Dane personalne") + labelRow("Nr dowodu osobistego", QString())
                         + labelRow("PESEL", QString()) + sectionRow("Dane dodatkowe")
                         + text("<tr><td><p>Nazwa i adres przedsiębiorcy przekazującego odpady</p></td>"
                                "<td><p></p><p></p></td></tr></table>"));
    }

    void reportDate_data()
    {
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
        if (date.isValid())
            values.insert(QStringLiteral("date"), date);
        const Document::PageList pages = Rodo().prepare(values);
        QCOMPARE(pages.size(), 3);
        for (const Document::Page &page : pages) {
            QVERIFY(page.second.contains(QStringLiteral("<p>Data wygenerowania raportu</p><p>")
                                         + printed + QStringLiteral("</p>")));
        }
    }

    void holderHouseAndFlat_data()
    {
        QTest::addColumn<QVariant>("flat");
        QTest::addColumn<QString>("street");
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
        QVERIFY2(pages.first().second.contains(QStringLiteral("<p>%1</p><p>40-001 Katowice</p>").arg(street)),
                 qPrintable(pages.first().second));
    }

    void withoutOwnersOrHolder()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM users")}));
        const Document::PageList pages = Rodo().prepare({});
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages.first().second.contains(
                text("danymi</p></td><td><p></p><p> </p><p> </p></td></tr>")));
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM owners")}));
        QVERIFY(Rodo().prepare({}).isEmpty());
    }

    void rows()
    {
        QCOMPARE(TwoColumnForm::labelValueRow(text("Pesel"), text("1<2>")),
                 text("<tr><td width=\"50%\"><p>Pesel</p></td><td width=\"50%\"><p>1&lt;2&gt;</p></td></tr>"));
        QCOMPARE(TwoColumnForm::labelValueRow(text("Fax"), QVariant()),
                 text("<tr><td width=\"50%\"><p>Fax</p></td><td width=\"50%\"><p></p></td></tr>"));
        QCOMPARE(TwoColumnForm::sectionRow(text("<p align=\"center\">A</p>")),
                 text("<tr><td colspan=\"2\"><p bold=\"1\"><p align=\"center\">A</p></p></td></tr>"));
        Rodo document;
        QCOMPARE(document.name(), text("Raport o danych osobowych"));
        QCOMPARE(document.formGroups(), 0x10);
        QCOMPARE(document.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_Rodo)
#include "tst_rodo.moc"
