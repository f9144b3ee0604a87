#include "recoverylists/TakeMetal.h"
#include "frame/SourceText.h"

#include "testing/DatedFixture.h"

#include "TestMain.h"

#include <QRegularExpression>

namespace {

QString labelRow(const char *label, const QString &value)
{
    return text("<tr><td width=\"50%\"><p>") + text(label)
            + QStringLiteral("</p></td><td width=\"50%\"><p>") + value + QStringLiteral("</p></td></tr>");
}

// A form as "form number|person|mass".
QString formSummary(const QString &page)
{
    static const QRegularExpression number(QStringLiteral("<p>Nr formularza</p><p>([^<]*)</p>"));
    static const QRegularExpression person(text("<p>Imię i nazwisko</p></td><td width=\"50%\"><p>([^<]*)</p>"));
    static const QRegularExpression mass(QStringLiteral("<p>Masa odpadów \\(Mg\\):</p></td><td width=\"50%\"><p>([^<]*)</p>"));
    return number.match(page).captured(1) + QLatin1Char('|') + person.match(page).captured(1)
            + QLatin1Char('|') + mass.match(page).captured(1);
}

} // namespace

class tst_TakeMetal : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                     "baseLocaleNumberB, baseCode, baseCity) VALUES "
                     "(4004, 'Odbiorca <U>', 'ul. Leśna', '12', '4', '40-001', 'Katowice')"),
                text("INSERT INTO owners (id, name, person, street, postalCode, city, "
                     "identityCardNumber, personalNumber, companyName, companyAddress) VALUES "
                     "(801, 'Nowak', 'Jan Nowak', 'Polna 1', '00-001', 'Gliwice', 'ABC', '900', "
                     "'Firma <Test> & Syn', 'Ruda 1'), "
                     "(802, 'Strona A', 'Anna', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                     "(803, 'Trzeci', 'Piotr', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '17 04 05', 'Żelazo <i> stal'), "
                     "(9002, '17 04 01', 'Miedź')"),
                text("INSERT INTO industrial_wastes (id, waste_id, ownerA_id, ownerB_id, user_id, "
                     "industrialWasteOperationType_id, originDate, otherSource, originWeight, "
                     "numberB, template) VALUES "
                     "(1, 9001, 802, 801, 4004, 8, '2025-01-01', 'Rozbiórka <1>', 1.5, 'M-7', NULL), "
                     "(2, 9001, NULL, NULL, 4004, 8, '2025-03-15', NULL, NULL, NULL, 0), "
                     "(3, 9002, 803, 803, 4004, 8, '2025-02-01', NULL, 2, 'M-8', NULL), "
                     "(4, 9001, 801, 801, 4004, 8, '2025-02-01', NULL, 2, 'T', 1), "
                     "(5, 9001, 801, 801, 4004, 2, '2025-02-01', NULL, 2, 'X', NULL), "
                     "(6, 9001, 801, 801, 4004, 8, '2024-12-31', NULL, 2, 'Y', NULL)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void forms_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("forms");

        QTest::newRow("no lists, no dates: the year to date")
                << QVariantMap()
                << QStringList({text("M-7|Jan Nowak|1,500"), text("||"), text("M-8|Piotr|2,000")});
        QTest::newRow("an owner list with the other party only")
                << QVariantMap{{"owners", QVariant::fromValue(QList<int>({802}))}}
                << QStringList({text("M-7|Jan Nowak|1,500")});
        QTest::newRow("a waste list")
                << QVariantMap{{"wastes", QVariant::fromValue(QList<int>({9002, 12}))}}
                << QStringList({text("M-8|Piotr|2,000")});
        QTest::newRow("the first day only")
                << QVariantMap{{"dateFrom", QDate(2025, 1, 1)}, {"dateTo", QDate(2025, 1, 1)}}
                << QStringList({text("M-7|Jan Nowak|1,500")});
        QTest::newRow("reversed dates, the last day in")
                << QVariantMap{{"dateFrom", QDate(2025, 3, 15)}, {"dateTo", QDate(2025, 2, 1)}}
                << QStringList({text("||"), text("M-8|Piotr|2,000")});
        QTest::newRow("no acceptance")
                << QVariantMap{{"dateFrom", QDate(2024, 1, 1)}, {"dateTo", QDate(2024, 6, 1)}}
                << QStringList();
    }

    void forms()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, forms);
        Document::Values parameters;
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            parameters.insert(value.key(), value.value());
        const Document::PageList pages = TakeMetal().prepare(parameters);
        QStringList shown;
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).first, QStringLiteral("Dokument %1").arg(i + 1));
            shown.append(formSummary(pages.at(i).second));
        }
        // The forms come in the order the database returns the rows.
        shown.sort();
        forms.sort();
        QCOMPARE(shown, forms);
    }

    void form()
    {
        const Document::PageList pages = TakeMetal().prepare({});
        QCOMPARE(pages.size(), 3);
        QString accepted;
        QString withoutParty;
        for (const Document::Page &page : pages) {
            if (page.second.contains(QStringLiteral("<p>M-7</p>")))
                accepted = page.second;
            if (page.second.contains(QStringLiteral("<p>Nr formularza</p><p></p>")))
                withoutParty = page.second;
        }
        const QString signatures
                = TakeMetal::metalAcceptanceSignatures(text("Odbiorca <U>"), text("ul. Leśna 12/4"),
                                                       text("40-001"), text("Katowice"));
        QCOMPARE(signatures,
                 text("<table><tr><td align=\"top\" width=\"34%\"><p>Posiadacz odpadów przyjmujący "
                      "odpady (imię i nazwisko lub nazwa):</p><p>Odbiorca &lt;U&gt;</p>"
                      "<p>ul. Leśna 12/4</p><p>40-001 Katowice</p></td><td align=\"top\" "
                      "width=\"33%\"><p>Data i podpis przyjmującego odpady</p></td><td align=\"top\" "
                      "width=\"33%\"><p>Podpis osoby przekazującej odpady</p></td></tr></table>"));
        QCOMPARE(accepted,
                 text("<table><tr><td width=\"50%\"><p align=\"center\" bold=\"1\">FORMULARZ PRZYJĘCIA "
                      "ODPADÓW METALI</p></td><td width=\"50%\"><p>Nr formularza</p><p>M-7</p></td></tr>"
                      "<tr><td colspan=\"2\"><p bold=\"1\">Osoba przekazująca odpady</p></td></tr>")
                         + labelRow("Imię i nazwisko", text("Jan Nowak"))
                         + text("<tr><td><p>Adres</p></td><td><p>Polna 1</p><p>00-001 Gliwice</p></td></tr>")
                         + labelRow("Numer dowodu osobistego lub innego dowodu tożsamości", text("ABC"))
                         + labelRow("PESEL", text("900"))
                         + text("<tr><td><p>Nazwa i adres przedsiębiorcy przekazującego odpady</p></td>"
                                "<td><p>Firma &lt;Test&gt; & Syn</p><p>Ruda 1</p></td></tr>"
                                "<tr><td colspan=\"2\"><p bold=\"1\">Przekazanie odpadów</p></td></tr>")
                         + labelRow("Data przyjęcia odpadów:", text("01-01-2025"))
                         + labelRow("Źródło pochodzenia odpadów:", text("Rozbiórka &lt;1&gt;"))
                         + labelRow("Kod odpadów:", text("17 04 05"))
                         + labelRow("Rodzaj odpadów:", text("Żelazo &lt;i&gt; stal"))
                         + labelRow("Masa odpadów (Mg):", text("1,500"))
                         + labelRow("Wartość odpadów:", QString()) + QStringLiteral("</table>")
                         + signatures);
        // No party handing over: empty values, the address of two paragraphs.
        QVERIFY(withoutParty.contains(
                text("<tr><td><p>Adres</p></td><td><p></p><p> </p></td></tr>")));
        QVERIFY(withoutParty.contains(labelRow("Imię i nazwisko", QString())));
        QVERIFY(withoutParty.contains(labelRow("PESEL", QString())));
    }

    void identity()
    {
        TakeMetal document;
        QCOMPARE(document.name(), text("Formularz przyjęcia odpadów metali"));
        QCOMPARE(document.formGroups(), 0x63);
        QCOMPARE(document.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_TakeMetal)
#include "tst_takemetal.moc"
