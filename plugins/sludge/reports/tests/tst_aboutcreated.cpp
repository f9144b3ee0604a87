#include "reports/AboutCreated.h"
#include "testing/SludgeTest.h"

#include "TestMain.h"

namespace {

// The title table of the Part with the two value paragraphs.
QString titleTable(const QString &year, const QString &name)
{
    return QStringLiteral(
                   "<table><tr><td width=\"70%\"><p align=\"center\" bold=\"1\">Zbiorcze zestawienie "
                   "danych o wytworzonych komunalnych osadach ściekowych</p></td>"
                   "<td align=\"left\" width=\"15%\"><p>Nr karty</p></td>"
                   "<td align=\"left\" width=\"15%\"><p>Rok kalendarzowy</p><p>%1</p></td></tr>"
                   "<tr><td colspan=\"3\"><p>Nazwa oczyszczalni ścieków</p><p>%2</p></td></tr></table>")
            .arg(year, name);
}

QString valueRow(const QString &label, const QString &lowest, const QString &highest,
                 const QString &average)
{
    return QStringLiteral("<tr><td><p>%1</p></td><td><p align=\"right\">%2</p></td>"
                          "<td><p align=\"right\">%3</p></td><td><p align=\"right\">%4</p></td></tr>")
            .arg(label, lowest, highest, average);
}

QString boxes(const QString &label, const QString &inner)
{
    return QStringLiteral("<tr><td><p>%1</p></td><td colspan=\"3\"><table border=\"0\" padding=\"0\">"
                          "<tr>%2</tr></table></td></tr>")
            .arg(label, inner);
}

QString box(const QString &width, const QString &label, int checked)
{
    return QStringLiteral("<td align=\"center\" width=\"%1%\"><p>%2</p><check checked=\"%3\"/></td>")
            .arg(width, label)
            .arg(checked);
}

QString preparer(const QStringList &values)
{
    return QStringLiteral(
                   "<table><tr><td background-color=\"#e5e5e5\" colspan=\"3\"><p align=\"center\" "
                   "bold=\"1\">Dane sporządzającego</p></td></tr>"
                   "<tr><td><p>Imię</p><p>%1</p></td><td colspan=\"2\"><p>Nazwisko</p><p>%2</p></td></tr>"
                   "<tr><td width=\"34%\"><p>Telefon służbowy</p><p>%3</p></td>"
                   "<td width=\"33%\"><p>Faks służbowy</p><p>%4</p></td>"
                   "<td width=\"33%\"><p>E-mail służbowy</p><p>%5</p></td></tr>"
                   "<tr><td><p spacing-bottom=\"40\">Data</p></td>"
                   "<td><p spacing-bottom=\"40\">Podpis sporządzającego</p></td>"
                   "<td><p spacing-bottom=\"40\">Podpis i pieczątka posiadacza odpadów</p></td></tr>"
                   "</table>")
            .arg(values.value(0), values.value(1), values.value(2), values.value(3), values.value(4));
}

} // namespace

class tst_AboutCreated : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup()
    {
        SludgeTest::setPrecision(3);
        m_database.reset();
    }

    void document_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<int>("editor");
        QTest::newRow("report") << false << 1;
        QTest::newRow("blank template") << true << 0;
    }

    void document()
    {
        QFETCH(bool, blank);
        QFETCH(int, editor);
        AboutCreated document(blank);
        QCOMPARE(document.name(), QStringLiteral("Zbiorcze zestawienie o komunalnych osadach ściekowych"));
        QCOMPARE(document.formGroups(), editor);
        QCOMPARE(document.orientation(), 0);
    }

    void builders_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        const QVariant null;

        QTest::newRow("title") << AboutCreated::summaryTitleTable("Czajka", 2024)
                               << titleTable("2024", "Czajka");
        QTest::newRow("title of the blank") << AboutCreated::summaryTitleTable(null, null)
                                            << titleTable("", "");
        QTest::newRow("title escaped")
                << AboutCreated::summaryTitleTable(QStringLiteral("Oczyszczalnia <Północ> & Syn"), 2023)
                << titleTable("2023", "Oczyszczalnia &lt;Północ&gt; & Syn");
        QTest::newRow("decisions head")
                << AboutCreated::decisionTableHead()
                << "<table><tr header=\"1\"><td colspan=\"5\"><p>Decyzje</p></td></tr><tr header=\"1\">"
                   "<td width=\"20%\"><p>Decyzja w zakresie gospodarki odpadami</p></td>"
                   "<td width=\"20%\"><p>Znak decyzji</p></td>"
                   "<td width=\"20%\"><p>Data wydania decyzji</p></td>"
                   "<td width=\"20%\"><p>Termin obowiązywania decyzji</p></td>"
                   "<td width=\"20%\"><p>Organ wydający decyzję</p></td></tr>";
        QTest::newRow("composition head")
                << AboutCreated::compositionTableHead()
                << "<table><tr header=\"1\"><td colspan=\"4\"><p>Rodzaj obróbki komunalnych osadów ściekowych "
                   "przeprowadzonej przez ich wytwórcę</p></td></tr><tr>"
                   "<td width=\"25%\"><p>Skład i właściwości komunalnych osadów ściekowych</p></td>"
                   "<td width=\"25%\"><p>Oznaczona najniższa wartość</p></td>"
                   "<td width=\"25%\"><p>Oznaczona najwyższa wartość</p></td>"
                   "<td width=\"25%\"><p>Średnia wartość ze wszystkich oznaczeń w ciągu roku</p></td></tr>";
        QTest::newRow("composition row")
                << AboutCreated::compositionRow(QStringLiteral("Odczyn pH"), 6.5, 7.0, 6.75)
                << valueRow("Odczyn pH", "6,50", "7,00", "6,75");
        QTest::newRow("composition row with per cent")
                << AboutCreated::compositionRow(QStringLiteral("Zawartość suchej masy [%]"), 1.0, 2.0, null)
                << valueRow("Zawartość suchej masy [%]", "1,00", "2,00", "");
        QTest::newRow("composition row of nulls")
                << AboutCreated::compositionRow(QStringLiteral("Kadm [mg/kg s.m.]"), null, null, null)
                << valueRow("Kadm [mg/kg s.m.]", "", "", "");
        QTest::newRow("pair row")
                << AboutCreated::compositionPairRow(QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
                                                    QStringLiteral("w tym: azotu amonowego [% s.m.]"),
                                                    1.5, 0.25, 3.0, 0.5, 2.25, 0.375)
                << "<tr><td><p>Zawartość azotu ogólnego [% s.m.]</p><p>w tym: azotu amonowego "
                   "[% s.m.]</p></td>"
                   "<td><p align=\"right\">1,50</p><p align=\"right\">0,25</p></td>"
                   "<td><p align=\"right\">3,00</p><p align=\"right\">0,50</p></td>"
                   "<td><p align=\"right\">2,25</p><p align=\"right\">0,38</p></td></tr>";
        QTest::newRow("pair row of nulls")
                << AboutCreated::compositionPairRow("a", "b", null, null, null, null, null, null)
                << "<tr><td><p>a</p><p>b</p></td>"
                   "<td><p align=\"right\"></p><p align=\"right\"></p></td>"
                   "<td><p align=\"right\"></p><p align=\"right\"></p></td>"
                   "<td><p align=\"right\"></p><p align=\"right\"></p></td></tr>";
        const QString salmonella = QStringLiteral("Bakterie z rodzaju Salmonella w 100 g osadów "
                                                  "przeznaczonych do badań");
        QTest::newRow("salmonella isolated")
                << AboutCreated::salmonellaRow(true, false)
                << boxes(salmonella, box("50", "wyizolowano", 1) + box("50", "nie wyizolowano", 0));
        QTest::newRow("salmonella from the database")
                << AboutCreated::salmonellaRow(qlonglong(0), qlonglong(1))
                << boxes(salmonella, box("50", "wyizolowano", 0) + box("50", "nie wyizolowano", 1));
        QTest::newRow("salmonella null")
                << AboutCreated::salmonellaRow(null, null)
                << boxes(salmonella, box("50", "wyizolowano", 0) + box("50", "nie wyizolowano", 0));
        const QString form = QStringLiteral("Postać komunalnych osadów ściekowych");
        QTest::newRow("form liquid and earthy")
                << AboutCreated::sludgeFormRow(1, 1, 0)
                << boxes(form, box("34", "płynna", 1) + box("33", "ziemista", 1)
                                       + box("33", "mazista", 0));
        QTest::newRow("form empty")
                << AboutCreated::sludgeFormRow(0, 0, 0)
                << boxes(form, box("34", "płynna", 0) + box("33", "ziemista", 0)
                                       + box("33", "mazista", 0));
        QTest::newRow("mass")
                << AboutCreated::massTotalRow(QStringLiteral("Masa [Mg]"), 1234.567)
                << "<tr><td><p>Masa [Mg]</p></td><td colspan=\"3\"><p>1234,57</p></td></tr>";
        QTest::newRow("mass null")
                << AboutCreated::massTotalRow(QStringLiteral("Masa [Mg]"), null)
                << "<tr><td><p>Masa [Mg]</p></td><td colspan=\"3\"><p></p></td></tr>";
        QTest::newRow("application head")
                << AboutCreated::applicationTableHead()
                << "<table><tr header=\"1\"><td width=\"7%\" rowspan=\"2\"><p>Lp.</p></td>"
                   "<td colspan=\"2\"><p>Masa zastosowanych komunalnych osadów ściekowych</p></td>"
                   "<td width=\"13%\" rowspan=\"2\"><p>Podmiot władający nieruchomością gruntową</p></td>"
                   "<td width=\"26%\" rowspan=\"2\"><p>Adres</p></td>"
                   "<td width=\"15%\" rowspan=\"2\"><p>Powierzchnia stosowania komunalnych osadów "
                   "ściekowych [ha]</p></td>"
                   "<td width=\"10%\" rowspan=\"2\"><p>Typ gleby</p></td>"
                   "<td width=\"15%\" rowspan=\"2\"><p>Cel stosowania komunalnych osadów ściekowych</p></td>"
                   "</tr><tr header=\"1\"><td width=\"7%\"><p>[Mg]</p></td><td width=\"7%\"><p>[Mg] s.m.</p></td></tr>";
        QTest::newRow("preparer")
                << AboutCreated::preparerTable("Anna", "Kowalska <Nowak>", "22 100", "22 101", "a@b.pl")
                << preparer({ "Anna", "Kowalska &lt;Nowak&gt;", "22 100", "22 101", "a@b.pl" });
        QTest::newRow("preparer of the blank")
                << AboutCreated::preparerTable(null, null, null, null, null) << preparer({});
    }

    void builders()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    void valuesIgnoreThePrecision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::newRow("3") << 3;
        QTest::newRow("1") << 1;
    }

    void valuesIgnoreThePrecision()
    {
        QFETCH(int, precision);
        SludgeTest::setPrecision(precision);
        QVERIFY(AboutCreated::massTotalRow("x", 1234.567).contains(QStringLiteral("<p>1234,57</p>")));
        QVERIFY(AboutCreated::compositionRow("x", 7.0, 6.5, 12.5)
                        .contains(QStringLiteral("7,00</p></td><td><p align=\"right\">6,50</p></td>"
                                                 "<td><p align=\"right\">12,50")));
        QVERIFY(AboutCreated::summaryTitleTable("x", 2024).contains(QStringLiteral("<p>2024</p>")));
    }

    void compositionLines()
    {
        const QList<AboutCreated::CompositionLine> &lines = AboutCreated::compositionLines();
        QCOMPARE(lines.size(), 19);
        QStringList labels;
        QStringList columns;
        for (const AboutCreated::CompositionLine &line : lines) {
            labels.append(line.labels.join(QLatin1Char('/')));
            columns.append(line.columns.join(QLatin1Char('/')));
        }
        QCOMPARE(columns, (QStringList{ "valueI", "valueA", "valueB", "valueC/valueD", "valueE",
                                        "valueF", "valueG", "metalB", "metalD", "metalE", "metalA",
                                        "metalG", "metalF", "metalC", "valueH",
                                        "isolationA/isolationB", "formC/formA/formB", "weightA",
                                        "weightB" }));
        QCOMPARE(labels.at(0), QStringLiteral("Odczyn pH"));
        QCOMPARE(labels.at(2), QStringLiteral("Zawartość substancji organicznych [% s.m.]"));
        QCOMPARE(labels.at(3), QStringLiteral("Zawartość azotu ogólnego [% s.m.]/w tym: azotu amonowego "
                                              "[% s.m.]"));
        QCOMPARE(labels.at(9), QStringLiteral("Nikiel [mg/kg s.m.]"));
        QCOMPARE(labels.at(14),
                 QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/kg s. m. osadu]"));
        QVERIFY(labels.at(15).isEmpty() && labels.at(16).isEmpty());
        QCOMPARE(labels.at(18),
                 QStringLiteral("Sucha masa wytworzonych komunalnych osadów ściekowych [Mg]"));
        QCOMPARE(lines.at(3).kind, AboutCreated::CompositionLine::ValuePair);
        QCOMPARE(lines.at(15).kind, AboutCreated::CompositionLine::Salmonella);
        QCOMPARE(lines.at(16).kind, AboutCreated::CompositionLine::SludgeForm);
        QCOMPARE(lines.at(17).kind, AboutCreated::CompositionLine::MassTotal);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_AboutCreated)
#include "tst_aboutcreated.moc"
