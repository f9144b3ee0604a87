/*
 * Runs the upgrade chain on copies of the template database and checks what the steps leave
 * behind: schema, catalogues, waste rates, the stored version, backups and messages to the user.
 * Each test gets a fresh copy from init() and works on the default connection. Some tests upgrade
 * through the whole chain, while reach() stops at a chosen version and runStep() runs a single
 * step by giving the driver a shortened list. The schema is compared with a manifest loaded once
 * in initTestCase(). The failure tests take away the rate texts or plant a fault, then check that
 * the step is undone.
 */
#include "compatibility/Compatibility.h"

#include "SchemaManifest.h"
#include "TemplateDatabase.h"
#include "UpgradeFixtures.h"

#include "MessageAnswers.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {


// toInt() turns a null or invalid value into 0, so a result of 0 does not tell an empty table from
// a query that gave nothing.
int count(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

// Executes a single statement; the helper behind it takes a list.
bool run(const QString &sql)
{
    return TestDatabase::run({sql});
}

// Collects the first column of each row as text, in the statement's order. Tests that need several
// columns join them with || in SQL; one null part makes the whole joined value null, which arrives
// here as an empty string.
QStringList column(const QString &sql)
{
    QStringList values;
    QSqlQuery query;
    query.exec(sql);
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// The rate of a waste code in a year, or an invalid variant when it has none.
QVariant rate(const QString &code, int year)
{
    return TestDatabase::scalar(QStringLiteral("SELECT wp.price FROM waste_prices wp JOIN wastes w ON w.id=wp.waste_id "
                                 "WHERE w.code='%1' AND wp.year=%2").arg(code).arg(year));
}

// Lists the copies in the backup folder below the working directory, sorted by name.
QStringList backupCopies()
{
    return QDir(QStringLiteral("backup")).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class tst_UpgradeSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The manifest of the version the chain ends at; what it lists and
        // the schema the chain makes are compared both ways below.
        m_manifest = SchemaManifest::load(
                QStringLiteral(":/schema/manifest-%1.txt").arg(Compatibility::CurrentVersion));
        QVERIFY(m_manifest.isValid());
        QCOMPARE(m_manifest.version(), Compatibility::CurrentVersion);
    }

    // Every test starts from a fresh copy of the template as the current
    // user's database.
    void init() { QVERIFY(UpgradeFixtures::useTemplate(m_data.path())); }

    // Closes the connection before the temporary directory with the database file is removed.
    void cleanupTestCase() { QSqlDatabase::database().close(); }

    void theTemplateReachesTheCurrentSchema()
    {
        Compatibility compatibility;
        QCOMPARE(compatibility.version(), TemplateDatabase::version());
        QVERIFY(compatibility.upgrade());

        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        // compare() returns the differences as a list, so an empty list means that the schema and
        // the manifest agree.
        QCOMPARE(m_manifest.compare(QSqlDatabase::database()), QStringList());
        // The backup is made once for the whole upgrade and not once per step.
        QCOMPARE(backupCopies().size(), 1);
        QVERIFY(QSqlDatabase::database().transaction()); // no step left one open
        QSqlDatabase::database().rollback();
    }

    // The recipe of SCHEMA-CHANGES.md followed once: a step after the last
    // adds a column, the manifest of its version lists only that column on
    // the current one's, and the chain takes the template there.
    void aColumnAddedThroughTheRecipe()
    {
        const QString next = QStringLiteral("99.0.0");
        QList<Compatibility::Step> steps = Compatibility::chain();
        // The step has to store its version itself; the driver does not do that for it. The lambda
        // holds its own copy of the version string, because the step keeps the function beyond
        // this statement.
        steps << Compatibility::Step{Compatibility::CurrentVersion, next, [next](Compatibility &c) {
            c.exec(QStringLiteral("ALTER TABLE owners ADD COLUMN recipeNote TEXT"));
            c.setVersion(next);
        }};
        // The text names its version, the version it builds on and then the added column, indented
        // below its table. All other tables and columns come from the base.
        const SchemaManifest manifest = SchemaManifest::read(
                QStringLiteral("version %1\nbase %2\ntable owners\n    recipeNote TEXT\n")
                        .arg(next, Compatibility::CurrentVersion));
        QVERIFY(manifest.isValid());
        QCOMPARE(manifest.version(), next);
        // ALTER TABLE puts a new column at the end of its table, so the manifest has to list it
        // last as well.
        QCOMPARE(manifest.columns(QStringLiteral("owners")).constLast().name, QStringLiteral("recipeNote"));
        QCOMPARE(manifest.tables(), m_manifest.tables());
        // A base no manifest describes makes none.
        QVERIFY(!SchemaManifest::read(QStringLiteral("version %1\nbase 1.2.3\n").arg(next)).isValid());

        MessageAnswers answers;
        Compatibility compatibility;
        // The second argument is the version at which the driver stops. Without it the driver runs
        // to CurrentVersion, which reach() and runStep() rely on.
        compatibility.setSteps(steps, next);
        QVERIFY(compatibility.upgrade());
        QCOMPARE(compatibility.version(), next);
        QCOMPARE(manifest.compare(QSqlDatabase::database()), QStringList());
        // The current version's manifest tells the added column.
        QCOMPARE(m_manifest.compare(QSqlDatabase::database()).size(), 1);
        // A successful upgrade tells the user nothing.
        QCOMPARE(answers.texts(), QStringList());
    }

    // Checks the contents of catalogues that the steps create or fill: row counts for
    // completeness, plus chosen rows compared to the letter, because a count would not notice a
    // damaged text or shifted columns.
    void theTemplateGetsTheNewCatalogues()
    {
        Compatibility compatibility;
        QVERIFY(compatibility.upgrade());

        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM wastes_eu")), 128);
        // Ids numbered from 1 to 128 give 1 + 128 = 129, so together with the count above this
        // catches rows loaded under shifted keys.
        QCOMPARE(count(QStringLiteral("SELECT MIN(id) + MAX(id) FROM wastes_eu")), 129);
        QCOMPARE(column(QStringLiteral("SELECT code || ' ' || name FROM wastes_eu WHERE id IN (1, 6, 66, 105, 128)")),
                 QStringList({QStringLiteral("A1 Odpady metali i metalonośne"),
                              QStringLiteral("A1050 Szlamy galwaniczne"),
                              QStringLiteral("B1 Odpady metali i metalonośne"),
                              QStringLiteral("B2110 Pozostałości boksytów („muł czerwony”) (pH utrzymane "
                                             "poniżej 11,5)"),
                              QStringLiteral("B4030 Zużyte jednorazowe aparaty fotograficzne z bateriami, "
                                             "nieujęte w wykazie A")}));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM wastes_eu WHERE code='A1010'")).toString(),
                 QStringLiteral("Odpady metali i odpady składające się ze stopów jakichkolwiek poniższych "
                                "metali: ;Antymon; Arsen; Beryl; Kadm; Ołów; Rtęć; Selen; Tellur; Tal z "
                                "wyłączeniem odpadów wyraźnie wymienionych w wykazie B."));

        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM wastes_fiz")), 55);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM wastes_fiz WHERE id=1")).toString(),
                 QStringLiteral("010102    Odpady z wydobywania kopalin innych niż rudy metali"));
        // Joining the columns also shows that none of them is null, since one null would empty the
        // whole line. For row 55 the expected method, storage and quantity are read from the same
        // table, so only its name and process are fixed here.
        QCOMPARE(column(QStringLiteral("SELECT name || '|' || proces || '|' || metod || '|' || storage || '|' "
                                       "|| quantity FROM wastes_fiz WHERE id IN (6, 10, 55)")),
                 QStringList({QStringLiteral(
                         "020110    Odpady metalowe|R11|Do wykonywania napraw i konserwacji.|Magazynowanie w "
                         "warunkach zapobiegających niekorzystnemu wpływowi na środowisko.|Dopuszczalna "
                         "maksymalna ilość odpadów do przyjęcia: 0,1 Mg."),
                              QStringLiteral(
                         "020402    Kreda cukrownicza (wapno defekacyjne)|R10|Do wykorzystania do "
                         "zwiększenia żyzności gleb zgodnie z wymaganiami określonymi dla nawozów "
                         "wapniowych i magnezowych4).|Magazynowanie w warunkach zapobiegających "
                         "niekorzystnemu wpływowi na środowisko, na utwardzonym i nieprzepuszczalnym "
                         "podłożu, pod przykryciem uniemożliwiającym pylenie i przemakanie.|Dopuszczalna "
                         "maksymalna ilość odpadów do przyjęcia: 15 Mg/ha."),
                              QStringLiteral("200302    Kartony|R1 lub R11")
                                      + column(QStringLiteral("SELECT '|' || metod || '|' || storage || '|' "
                                                              "|| quantity FROM wastes_fiz WHERE id=55"))
                                                .value(0)}));
        // The most frequent storage and quantity texts.
        QCOMPARE(column(QStringLiteral("SELECT storage || '=' || COUNT(*) FROM wastes_fiz GROUP BY storage "
                                       "ORDER BY COUNT(*) DESC LIMIT 1")),
                 QStringList(QStringLiteral("Magazynowanie w warunkach zapobiegających niekorzystnemu "
                                            "wpływowi na środowisko.=32")));
        // The count is part of the compared text, so both the most frequent wording and its 17
        // rows must be right.
        QCOMPARE(column(QStringLiteral("SELECT quantity || '=' || COUNT(*) FROM wastes_fiz GROUP BY quantity "
                                       "ORDER BY COUNT(*) DESC LIMIT 1")),
                 QStringList(QStringLiteral("Dopuszczalna maksymalna ilość odpadów do przyjęcia zgodna z "
                                            "możliwościami ich zagospodarowania.=17")));

        // Reverse-charge goods: row 7 changed at the last of its two steps.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_inverted_taxes")), 14);
        QCOMPARE(column(QStringLiteral("SELECT name || '|' || description FROM waste_inverted_taxes "
                                       "WHERE id IN (7, 11)")),
                 QStringList({QStringLiteral("38.32.34.0|Surowce wtórne z gumy"),
                              QStringLiteral("38.32.2|Surowce wtórne metalowe")}));

        // Packaging catalogues.
        QCOMPARE(column(QStringLiteral("SELECT year || ':' || COUNT(*) FROM packaking_needed_levels "
                                       "GROUP BY year ORDER BY year")),
                 QStringList({QStringLiteral("2013:19"), QStringLiteral("2014:19")}));
        // The 19 rows of 2013 come first, so the rows of 2014 begin at id 19 + 1 = 20.
        QCOMPARE(column(QStringLiteral("SELECT id FROM packaking_needed_levels WHERE year=2014 "
                                       "ORDER BY id LIMIT 1")), QStringList(QStringLiteral("20")));
        // SQLite writes a REAL value with its decimal point, hence "50.0" and "55.0"; levels
        // stored as integers would read "50" and "55".
        QCOMPARE(column(QStringLiteral("SELECT recovery || '/' || recycling FROM packaking_needed_levels "
                                       "WHERE packaking_product_id=0 ORDER BY year")),
                 QStringList({QStringLiteral("58.5/50.0"), QStringLiteral("60.0/55.0")}));
        QVERIFY(TestDatabase::scalar(QStringLiteral("SELECT recovery FROM packaking_needed_levels "
                                      "WHERE packaking_product_id=150 AND year=2013")).isNull());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM packaking_production_prices")), 18);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT price FROM packaking_production_prices "
                                       "WHERE packaking_product_id=2420")).toDouble(), 2.18);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT pkwiu FROM packaking_production_prices "
                                       "WHERE packaking_product_id=150")).toString(), QString(""));
        // Texts that documents print, written without the typing mistakes they once had.
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT pkwiu || '|' || name FROM packaking_needed_levels "
                                       "WHERE packaking_product_id IN (2470, 2480, 3720) UNION "
                                       "SELECT DISTINCT pkwiu || '|' || name FROM packaking_production_prices "
                                       "WHERE packaking_product_id IN (2470, 2480, 3720) ORDER BY 1")),
                 QStringList({QStringLiteral("25.11.14-08.00|opony nowe pneumatyczne z gumy, z bieżnikiem "
                                             "daszkowym lub podobnym, pozostałe"),
                              QStringLiteral("25.11.14-10.00|opony pozostałe, nowe, pneumatyczne z gumy, "
                                             "gdzie indziej niesklasyfikowane"),
                              QStringLiteral("25.12.10-30.00|opony bieżnikowane z gumy w rodzaju "
                                             "stosowanych w samochodach osobowych")}));
        QCOMPARE(column(QStringLiteral("SELECT name FROM packaging_waste_operations ORDER BY id")),
                 QStringList({QStringLiteral("Wprowadzenie na rynek"), QStringLiteral("Recykling materiału"),
                              QStringLiteral("Pozostałe sposoby recyklingu"),
                              QStringLiteral("Odzysk termiczny we współspalarniach odpadów"),
                              QStringLiteral("Odzysk termiczny w spalarniach odpadów"),
                              QStringLiteral("Pozostałe sposoby odzysku inne niż recykling")}));
        QCOMPARE(column(QStringLiteral("SELECT name FROM packaging_operations WHERE id>1 ORDER BY id")),
                 QStringList({QStringLiteral("Przywóz z zagranicy"), QStringLiteral("Wywóz za granicę"),
                              QStringLiteral("Wywóz za granicę jako opakowania produktów")}));

        // The small catalogues of the other modules.
        QCOMPARE(column(QStringLiteral("SELECT id || name FROM sewage_targets ORDER BY id")).first(),
                 QStringLiteral("0"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sewage_targets")), 6);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM sewage_targets WHERE id=2")).toString(),
                 QStringLiteral("2. Do rekultywacji terenów, w tym gruntów na cele rolne"));
        QCOMPARE(column(QStringLiteral("SELECT name FROM invoice_payment_types ORDER BY id")),
                 QStringList({QStringLiteral("gotówka"), QStringLiteral("przelew")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM invoice_bank_accounts")), 0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM contract_payment_types WHERE id=5")).toString(),
                 QStringLiteral("zapłaci"));
        // Null parents are written as 'n', as a null would otherwise empty the whole line. The
        // word index is an SQL keyword and needs its quotes.
        QCOMPARE(column(QStringLiteral("SELECT id || ':' || `index` || ':' || IFNULL(parent_id, 'n') "
                                       "FROM electronic_products WHERE id BETWEEN 110 AND 115 ORDER BY id")),
                 QStringList({"110:1:n", "111:2:n", "112:3:n", "113:4:n", "114:5:n", "115:6:n"}));
        QCOMPARE(column(QStringLiteral("SELECT id || name FROM industrial_waste_operation_types1 "
                                       "ORDER BY id")),
                 QStringList({QStringLiteral("2Przyjęcie odpadów"), QStringLiteral("5Wytworzenie odpadów"),
                              QStringLiteral("6Odpady z magazynu")}));
        // The line begins with the id and ends with the order, so row 10 starts and ends with 10,
        // and row 15 with 15.
        QCOMPARE(column(QStringLiteral("SELECT id || name || comment || `order` FROM storage_purpose_types "
                                       "WHERE id IN (10, 15)")),
                 QStringList({QStringLiteral("10Wstępne magazynowanie przez wytwórcę10"),
                              QStringLiteral("15-Należy wybrać, w przypadku gdy cel magazynowania ma nie "
                                             "być podawany w dokumentach sprawozdawczych15")}));
        // The "0" is id 0 followed by an empty name. A null name would have made the whole value
        // null and the expected text empty.
        QCOMPARE(column(QStringLiteral("SELECT id || name FROM favorite_name ORDER BY id")),
                 QStringList({QStringLiteral("0"), QStringLiteral("1TAK")}));
        QCOMPARE(column(QStringLiteral("SELECT id || name FROM installation_which_produces_wastes")),
                 QStringList(QStringLiteral("1Poza instalacją")));
    }

    // Follows the packaging catalogue through two stages: the step from 5.1.0 alone, then the rest
    // of the chain from 5.1.1. Splitting them makes the count after the first stage visible before
    // later steps change the catalogue further.
    void thePackagingCatalogueIsReshaped()
    {
        // One level only: the direct children of the six packaging groups.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM packaging_products WHERE packaging=1")), 6);
        runStep(QStringLiteral("5.1.0"));
        // The six groups stay marked and 15 direct children join them: 6 + 15 = 21. A step that
        // marked deeper levels too would give more.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM packaging_products WHERE packaging=1")), 21);

        // runStep() has left the current version in the file; this call sets it back to 5.1.1 and
        // runs the real steps from there.
        compatibilityFrom(QStringLiteral("5.1.1"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM packaging_products WHERE `index` IN "
                                      "(800, 1100, 1400, 2300)")), 0);
        // No row may still point to the four parents, or it would be out of reach in the tree.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM packaging_products WHERE parent_id IN "
                                      "(80, 110, 140, 230)")), 0);
        QCOMPARE(column(QStringLiteral("SELECT name FROM packaging_products WHERE id IN (60, 610)")),
                 QStringList({"Opakowania z drewna", "Opakowania z drewna"}));
    }

    void theRecoveryAndDisposalMethodsAreRewritten()
    {
        // With an empty table the updates would have no rows to change and the checks below would
        // say nothing about the step, so the test is skipped.
        if (count(QStringLiteral("SELECT COUNT(*) FROM neutralization_methods")) == 0)
            QSKIP("the template carries no methods");
        Compatibility compatibility;
        QVERIFY(compatibility.upgrade());

        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT description FROM neutralization_methods WHERE name='R1'"))
                         .toString(),
                 QStringLiteral("Wykorzystanie głównie jako paliwa lub innego środka wytwarzania energii(*)"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT description FROM neutralization_methods WHERE name='D13'"))
                         .toString(),
                 QStringLiteral("Sporządzanie mieszanki lub mieszanie przed poddaniem odpadów "
                                "któremukolwiek z procesów wymienionych w pozycjach D1–D12(**)"));
        // The ids do not follow the numbers in the names: id 30 is R15.
        QCOMPARE(column(QStringLiteral("SELECT name || ':' || hidden || ':' || comment FROM "
                                       "neutralization_methods WHERE id IN (14, 30) ORDER BY id")),
                 QStringList({QStringLiteral("R14:1:Od 23.01.2013 r. archiwalny proces odzysku"),
                              QStringLiteral("R15:1:Od 23.01.2013 r. archiwalny proces odzysku")}));
        // Together with the two rows above, this shows that no other method was hidden.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM neutralization_methods WHERE hidden=1")), 2);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name || description || `order` FROM neutralization_methods "
                                       "WHERE id=99")).toString(),
                 QStringLiteral("-Wybór oznacza brak przypisanej metody500"));
        // No method has a higher order than the 500 of row 99, the choice that stands for no
        // method.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT MAX(`order`) FROM neutralization_methods")).toInt(), 500);
    }

    // The waste catalogue and the rates of every year, on the template's catalogue.
    void theWasteCatalogueAndItsRates()
    {
        // Counted before the upgrade, so that the check further down can tell whether a step has
        // added to or removed from the rates the template brings.
        const int rates2012 = count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2012"));
        QCOMPARE(rates2012, 919);
        Compatibility compatibility;
        QVERIFY(compatibility.upgrade());
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);

        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM wastes")), 1058);
        // The years 2012 to 2015 have 919 rates each and 2016 to 2019 have 922 each, which makes
        // 3676 + 3688 = 7364. The other 8273 rows belong to none of these years.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices")), 15637);
        // The template's rates of 2012 stay as they are; the steps add 2013 to 2019.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2012")), rates2012);
        // From 2016 on there are three more rates a year, 919 + 3 = 922, for the wastes 010310,
        // 160307 and 190308 that the step from 5.6.0 adds.
        QCOMPARE(column(QStringLiteral("SELECT year || ':' || COUNT(*) FROM waste_prices WHERE year>2012 "
                                       "GROUP BY year ORDER BY year")),
                 QStringList({"2013:919", "2014:919", "2015:919", "2016:922", "2017:922", "2018:922",
                              "2019:922"}));

        const QList<int> years{2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019};
        // Returns the rates of one code in the order of the years, so the first number belongs to
        // 2012 and the last to 2019. A year without a rate also reads as 0.0 here; where that
        // matters, the loop below uses isValid().
        const auto rates = [&years](const QString &code) {
            QList<double> values;
            for (int year : years)
                values << rate(code, year).toDouble();
            return values;
        };
        QCOMPARE(rates(QStringLiteral("010101")),
                 QList<double>({18.0, 18.77, 19.46, 19.64, 19.64, 19.64, 19.64, 20.03}));
        QCOMPARE(rates(QStringLiteral("200301")),
                 QList<double>({110.65, 115.41, 119.68, 120.76, 120.76, 120.76, 140.0, 170.0}));
        QCOMPARE(rates(QStringLiteral("170605")),
                 QList<double>({0.0, 0.0, 0.0, 120.76, 120.76, 120.76, 120.7, 0.0}));
        // 160307 has a rate only from 2016 on, and 168002 has none in the years checked. Validity
        // is compared because a price of 0.0 would hide the difference.
        for (int year : years) {
            QCOMPARE(rate(QStringLiteral("160307"), year).isValid(), year >= 2016);
            QVERIFY(!rate(QStringLiteral("168002"), year).isValid());
        }
        QCOMPARE(rate(QStringLiteral("160307"), 2019).toDouble(), 239.87);

        // The three wastes of "5.6.0" and the 29 new names.
        QCOMPARE(column(QStringLiteral("SELECT code || ':' || parent_id FROM wastes WHERE code IN "
                                       "('010310', '160307', '190308') ORDER BY id")),
                 QStringList({"010310:923", "160307:1014", "190308:1041"}));
        // The helper column is the code, a space and the name, so a renamed waste needs a new
        // helper too. The next check looks at that for 010309.
        QCOMPARE(column(QStringLiteral("SELECT name || '|' || oldName || '|' || helper FROM wastes "
                                       "WHERE code='160307'")),
                 QStringList(QStringLiteral("Rtęć metaliczna|Rtęć metaliczna|160307 Rtęć metaliczna")));
        QCOMPARE(column(QStringLiteral("SELECT name || '|' || helper FROM wastes WHERE code='010309'")),
                 QStringList(QStringLiteral(
                         "Czerwony szlam powstający przy produkcji tlenku glinu inny niż wymieniony w "
                         "01 03 10|010309 Czerwony szlam powstający przy produkcji tlenku glinu inny niż "
                         "wymieniony w 01 03 10")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM wastes WHERE oldName IS NULL")), 0);
        // The catalogue ends with 1058 rows, three of them new, so the new wastes take the ids
        // after 1055: 1056, 1057 and 1058.
        QCOMPARE(column(QStringLiteral("SELECT id FROM wastes WHERE code IN ('010310', '160307', "
                                       "'190308') ORDER BY id")),
                 QStringList({"1056", "1057", "1058"}));
        // The waste must not be entered a second time by a later step.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM wastes WHERE code='160307'")), 1);
    }

    // Upgrades a file of version 5.0.0 through the whole chain. Column order may differ from the
    // manifest in such a file, so the schema is compared in two passes: first everything but the
    // table differences, then each table's columns without regard to order.
    void theStepsFromTheOldestVersion()
    {
        QVERIFY(UpgradeFixtures::makeOldestVersion());
        MessageAnswers answers;
        {
            Compatibility compatibility;
            QCOMPARE(compatibility.version(), QStringLiteral("5.0.0"));
            QVERIFY(compatibility.upgrade());
            QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        }
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(backupCopies().size(), 1);

        // The same schema as a set: columns that older files gain late stand
        // at the end of their tables.
        QStringList other;
        for (const QString &difference : m_manifest.compare(QSqlDatabase::database())) {
            // Differences that begin with "table " are left out here because the column order
            // alone can cause them. The loop over the tables below compares those columns again as
            // sorted lists.
            if (!difference.startsWith(QLatin1String("table ")))
                other << difference;
        }
        QCOMPARE(other, QStringList());
        for (const QString &table : m_manifest.tables()) {
            QStringList expected;
            for (const SchemaManifest::Column &c : m_manifest.columns(table))
                expected << c.name + QLatin1Char(' ') + c.type;
            // Each entry is a column's name with its declared type, so a column with the right
            // name but a different type still fails.
            QStringList found = column(QStringLiteral("SELECT name || ' ' || type FROM "
                                                      "pragma_table_info('%1')").arg(table));
            // Both lists are sorted, which leaves only a missing, extra or differently typed
            // column to make them differ.
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            QCOMPARE(found, expected);
        }
        const QStringList userColumns = column(QStringLiteral("SELECT name FROM pragma_table_info('users')"));
        // Takes baseNumber1 and the two columns before it, which checks that columns added by
        // successive steps follow each other in the order of those steps.
        QCOMPARE(userColumns.mid(userColumns.indexOf(QStringLiteral("baseNumber1")) - 2, 3),
                 QStringList({"prtrPostalCode", "prtrPostal", "baseNumber1"}));

        // The conversions of the early steps.
        QCOMPARE(column(QStringLiteral("SELECT dangerous || water || nonselective FROM wastes "
                                       "WHERE code IN ('010101', '010304') ORDER BY code")),
                 QStringList({"010", "101"}));
        // The IFNULL keeps a null apart from the expected "0": a row that the conversion missed
        // would show as 'n'.
        QCOMPARE(column(QStringLiteral("SELECT IFNULL(template, 'n') FROM industrial_wastes ORDER BY id")),
                 QStringList({"1", "0", "0", "0", "0"}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM limits")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM limit_wastes")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM packaging_wastes")), 0);
        // One value for each of the six rows in id order, so a target given to the wrong row is
        // noticed and not only a wrong total.
        QCOMPARE(column(QStringLiteral("SELECT target FROM sewages ORDER BY id")),
                 QStringList({"0", "0", "0", "3", "2", "0"}));
        // The template's rates of 2012 were absent, so "5.0.4" loaded them.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2012")), 919);
        // The variant must be invalid: this waste has no row for 2012 at all, which is different
        // from a rate of 0.
        QVERIFY(!TestDatabase::scalar(QStringLiteral("SELECT price FROM waste_prices WHERE year=2012 AND waste_id=717"))
                         .isValid());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT price FROM waste_prices WHERE year=2012 AND waste_id=914"))
                         .toDouble(), 110.65);
    }

    // A file without the rates of 2012 gets the same rates from "5.0.4" as
    // the template carries.
    void theRatesOf2012AreTheTemplates()
    {
        // Writes each rate as "id=price", sorted by waste id, so that two loads can be compared as
        // lists no matter in which order their rows were inserted.
        const auto rates2012 = [] {
            QStringList rates;
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT waste_id, price FROM waste_prices WHERE year=2012 "
                                      "ORDER BY waste_id"));
            while (query.next())
                rates << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
            return rates;
        };
        // Must be read before the rates are deleted, since it is the list that the step's result
        // is held against.
        const QStringList carried = rates2012();
        QCOMPARE(carried.size(), 919);

        QVERIFY(run(QStringLiteral("DELETE FROM waste_prices WHERE year=2012")));
        runStep(QStringLiteral("5.0.3"));
        QCOMPARE(rates2012(), carried);
    }

    // The steps from 5.0.3 and 5.1.4 write rates by waste id and look first whether the year has
    // any. Each is run twice; the second run must leave the count as it is.
    void anIdKeyedStepLoadsOnlyAYearWithoutRates()
    {
        QVERIFY(run(QStringLiteral("DELETE FROM waste_prices")));
        runStep(QStringLiteral("5.0.3"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2012")), 919);
        // The waste with id 717 gets no rate in any year loaded so far.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE waste_id=717")), 0);
        QCOMPARE(rate(QStringLiteral("010101"), 2012).toDouble(), 18.0);

        // A second run finds the year's rates and adds none.
        runStep(QStringLiteral("5.0.3"));
        // A second load would have doubled the rows to 2 * 919 = 1838.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2012")), 919);
        // The first run for 2013: the table holds only rates of 2012 at this point, so the step
        // loads its year.
        runStep(QStringLiteral("5.1.4"));
        // The step makes a table of its own besides: the second run needs
        // it gone, or its first failing statement would undo it all.
        QVERIFY(run(QStringLiteral("DROP TABLE waste_inverted_taxes")));
        runStep(QStringLiteral("5.1.4"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2013")), 919);
    }

    // A rate the year has already, with the same price, is a row written
    // before: only the others are added.
    void aCodeKeyedStepAddsTheRatesNotThere()
    {
        QVERIFY(run(QStringLiteral("DELETE FROM waste_prices")));
        // The catalogue lacks the codes of "5.6.0": one debug line each.
        for (const char *code : {"010310", "160307", "190308"}) {
            // A plain text has to match the whole debug line, so this also fixes the statement
            // with which the step looks up a code. A message that does not appear fails the test.
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral(
                    "\"\" \"SELECT id FROM wastes WHERE code='%1'\"").arg(QLatin1String(code))));
        }
        runStep(QStringLiteral("5.7.2"));
        // The step's text has 922 rates, and the three codes missing from the catalogue are passed
        // over: 922 - 3 = 919.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2016")), 919);

        // With this waste in the catalogue, one of the three rates passed over before can now be
        // stored.
        QVERIFY(run(QStringLiteral("INSERT INTO wastes(parent_id, code, `index`, name) "
                                   "VALUES(1014, '160307', 0, 'Rtęć metaliczna')")));
        // One rate changed since: the text's rate is added beside it.
        QVERIFY(run(QStringLiteral("UPDATE waste_prices SET price=price+1 WHERE year=2016 AND "
                                   "waste_id=(SELECT id FROM wastes WHERE code='010101')")));
        // Only two codes are still missing, so only two lines are expected this time.
        QTest::ignoreMessage(QtDebugMsg, "\"\" \"SELECT id FROM wastes WHERE code='010310'\"");
        QTest::ignoreMessage(QtDebugMsg, "\"\" \"SELECT id FROM wastes WHERE code='190308'\"");
        runStep(QStringLiteral("5.7.2"));
        // One of the two added rows is the rate of 160307, whose code is now known, and the other
        // is the rate of 010101, whose stored price no longer equals the text's.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices WHERE year=2016")), 919 + 2);
        // The changed price, 19.64 + 1 = 20.64, stays, and the text's 19.64 is added as a second
        // row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices wp JOIN wastes w ON "
                                      "w.id=wp.waste_id WHERE w.code='010101' AND year=2016")), 2);
        // The waste was entered after the first run, so its single rate comes from the second.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices wp JOIN wastes w ON "
                                      "w.id=wp.waste_id WHERE w.code='160307' AND year=2016")), 1);
    }

    void theRatesAsTheTextsWriteThem()
    {
        // The steps up to "5.11.2" load the rates of 2014 among others.
        reach(QStringLiteral("5.11.2"));
        // In such a text the figure before the parenthesis is the rate, so these four codes have
        // 0.0 for 2014 and not 119.68.
        for (const char *code : {"168201", "168202", "170601", "170605"})
            QCOMPARE(rate(QLatin1String(code), 2014).toDouble(), 0.0); // "0(119,68)"
        // reach() stopped just short of this step, which loads the rates of 2018. Their texts use
        // a decimal comma, and trailing space must not spoil the number.
        runStep(QStringLiteral("5.11.2"));
        QCOMPARE(rate(QStringLiteral("200301"), 2018).toDouble(), 140.0); // "140,00" and a no-break space
    }

    // One row for each step that loads rates, with the year that the message to the user has to
    // mention. The names tell what else the step does, as that decides what has to be undone.
    void anUnreadableRateTextStopsTheChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("year");
        QTest::newRow("2012, id-keyed") << "5.0.3" << "2012";
        QTest::newRow("2013, id-keyed") << "5.1.4" << "2013";
        QTest::newRow("2014, rates only") << "5.3.1" << "2014";
        QTest::newRow("2015, after leading statements") << "5.5.0" << "2015";
        QTest::newRow("2016, after leading statements") << "5.7.2" << "2016";
        QTest::newRow("2017") << "5.9.2" << "2017";
        QTest::newRow("2018") << "5.11.2" << "2018";
        QTest::newRow("2019") << "5.13.2" << "2019";
    }

    // Takes the rate texts away and checks that the step which needs them fails as a whole, tells
    // the user and can be repeated once the texts are back.
    void anUnreadableRateTextStopsTheChain()
    {
        QFETCH(QString, from);
        QFETCH(QString, year);

        reach(from);
        QVERIFY(run(QStringLiteral("DELETE FROM waste_prices")));
        // Some of these steps add a column before they read the rates; the one from 5.5.0 adds
        // placeCity to owners. Comparing the columns later shows whether that was undone too.
        const QStringList ownerColumns = column(QStringLiteral("SELECT name FROM pragma_table_info('owners')"));
        MessageAnswers answers;
        // Unregisters the compiled-in resource, so the step finds no rate text. It has to be
        // registered again before the upgrade at the end of the test.
        Q_CLEANUP_RESOURCE(compatibility);
        {
            Compatibility compatibility;
            // Two messages are required: one for the missing rates and one from the driver, which
            // sees that the step has not moved the version on.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("brak stawek")));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("did not advance")));
            QVERIFY(!compatibility.upgrade());
            QCOMPARE(compatibility.version(), from);
        }
        Q_INIT_RESOURCE(compatibility);

        // Nothing of the step stays and no transaction is left open, so a
        // later edit is committed for good.
        QCOMPARE(column(QStringLiteral("SELECT name FROM pragma_table_info('owners')")), ownerColumns);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices")), 0);
        QVERIFY(run(QStringLiteral("INSERT INTO trash(name, value) VALUES('later', 'edit')")));
        // Closing the connection would roll back an open transaction together with the row just
        // inserted. If the row is still there after opening again, it had really been committed.
        QSqlDatabase::database().close();
        QVERIFY(QSqlDatabase::database().open());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM trash WHERE name='later'")), 1);

        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY(answers.texts().first().contains(year));

        // With the text back, the same database carries on.
        Compatibility compatibility;
        // No repair comes in between: the failed attempt has to leave a file from which the
        // upgrade can simply start again at the same version.
        QVERIFY(compatibility.upgrade());
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
    }

    void aDatabaseHoldingWhatAStepAddsGoesOnUntilADifferentDefinition()
    {
        // A column and a table that the steps add are there already, as the
        // steps define them: those statements count as done. The table holds
        // a row of its own under the key of a row the step writes: that step
        // is undone and the upgrade stops there.
        QVERIFY(run(QStringLiteral("ALTER TABLE `users` ADD COLUMN `baseNumber1` TEXT NULL")));
        // The definition has to agree with the step's, or the upgrade would already stop at the
        // table and never get to the row.
        QVERIFY(run(QStringLiteral("CREATE TABLE [wastes_eu] ([id] INTEGER NOT NULL PRIMARY KEY "
                                   "AUTOINCREMENT, [code] TEXT NULL, [name] TEXT NULL)")));
        // Key 1 is also the key of the first row the step writes, with the same code but another
        // name.
        QVERIFY(run(QStringLiteral("INSERT INTO wastes_eu VALUES (1, 'A1', 'własny')")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("already there: kolumna "
                                                                           "„baseNumber1”")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("already there: tabela "
                                                                           "„wastes_eu”")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("'własny'")));
        MessageAnswers answers;
        Compatibility compatibility;
        QVERIFY(!compatibility.upgrade());
        // The steps up to 5.9.2 were committed one by one and stay; only the step to 5.10.3 is
        // undone.
        QCOMPARE(compatibility.version(), QStringLiteral("5.9.2"));
        // The step from 5.6.2 adds this column, so finding it proves that the earlier steps were
        // kept.
        QVERIFY(column(QStringLiteral("SELECT name FROM pragma_table_info('owners')"))
                        .contains(QStringLiteral("ownerNumber")));
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral(
                "Aktualizacja bazy danych z wersji 5.9.2 do wersji 5.10.3 nie powiodła się:\n"
                "Wiersz tabeli „wastes_eu” o kluczu id = 1 jest już w bazie danych z wartościami "
                "(1, 'A1', 'własny'), a aktualizacja wpisuje (1, 'A1', 'Odpady metali i metalonośne').")),
                 qPrintable(answers.texts().first()));
        // Only the user's own row is left, with none of the step's 128.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM wastes_eu")), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM wastes_eu WHERE id=1")).toString(),
                 QStringLiteral("własny"));
    }

    // Two places where loading rates can fail in the database itself: writing a rate, and finding
    // the waste for a code. Each row gives the statement that plants the fault and the error text
    // expected from it.
    void aFailingRateStatementUndoesItsStep_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("the insert of a rate")
                << "CREATE TRIGGER refuse BEFORE INSERT ON waste_prices "
                   "BEGIN SELECT RAISE(ABORT, 'stawka odrzucona'); END"
                << "stawka odrzucona";
        // After the renaming, the look-up by code fails as a statement. That is not the same as a
        // code the catalogue lacks, which is merely logged and passed over.
        QTest::newRow("the look-up of a waste code")
                << "ALTER TABLE wastes RENAME TO wastes_moved" << "no such table: wastes";
    }

    // Plants the fault, runs the step from 5.13.2 and expects the step to be undone and the
    // database's own error to reach the user.
    void aFailingRateStatementUndoesItsStep()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);

        QVERIFY(run(fault));
        const int rates = count(QStringLiteral("SELECT COUNT(*) FROM waste_prices"));
        MessageAnswers answers;
        Compatibility compatibility;
        // The steps in between are skipped by setting the version, so the first step run is the
        // one that meets the fault.
        compatibility.setVersion(QStringLiteral("5.13.2"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(error)));
        QVERIFY(!compatibility.upgrade());
        QCOMPARE(compatibility.version(), QStringLiteral("5.13.2"));
        // The number of rates is the same as before, so rates written ahead of the failure are
        // gone as well.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM waste_prices")), rates);
        QCOMPARE(answers.asked().size(), 1);
        // The error has to follow directly after the heading line, which names the step's two
        // versions.
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Aktualizacja bazy danych z wersji 5.13.2 do wersji 5.14.5 nie "
                                        "powiodła się:\n") + error),
                 qPrintable(answers.texts().first()));
    }

private:
    // Upgrades the database from the stored version `from` to the current one.
    static void compatibilityFrom(const QString &from)
    {
        MessageAnswers answers;
        Compatibility compatibility;
        // Only the stored version changes; the tables stay as they are. The caller must make sure
        // that the steps from this version on can work with them.
        compatibility.setVersion(from);
        QVERIFY(compatibility.upgrade());
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        QCOMPARE(answers.texts(), QStringList());
    }

    // Brings the template to `from` through the real steps, as the program
    // leaves a file it upgraded that far.
    static void reach(const QString &from)
    {
        // For "5.1.4" the list holds the real steps that lead up to 5.1.4, followed by one link
        // from there to the current version. If the file is already at the wanted version, as the
        // template is for "5.0.3", only that last link has anything to do.
        QList<Compatibility::Step> steps;
        for (const Compatibility::Step &step : Compatibility::chain()) {
            if (step.from == from)
                break;
            steps << step;
        }
        // The driver runs to the current version: the last link takes the
        // file there at once, and its version goes back to `from` after.
        steps << Compatibility::Step{from, Compatibility::CurrentVersion, [](Compatibility &c) {
            c.setVersion(Compatibility::CurrentVersion);
        }};
        MessageAnswers answers;
        Compatibility compatibility;
        compatibility.setSteps(steps);
        QVERIFY(compatibility.upgrade());
        // Undoes the jump of the last link, so the stored version agrees again with the schema
        // that the real steps have made.
        compatibility.setVersion(from);
        QCOMPARE(compatibility.version(), from);
        QCOMPARE(answers.texts(), QStringList());
    }

    // Runs the one step that starts at `from`, then stores the current version.
    void runStep(const QString &from)
    {
        Compatibility compatibility;
        // The file is treated as if it stood at this version whatever it holds, which lets a test
        // run the same step twice.
        compatibility.setVersion(from);
        QList<Compatibility::Step> steps;
        for (const Compatibility::Step &step : Compatibility::chain()) {
            if (step.from == from) {
                steps << step;
                // The driver has to arrive at the current version to succeed, so a second link
                // leads there from the end of the step without touching anything but the version.
                steps << Compatibility::Step{step.to, Compatibility::CurrentVersion, [](Compatibility &c) {
                    c.setVersion(Compatibility::CurrentVersion);
                }};
            }
        }
        // Two links mean that exactly one step starts at this version; a version that is no step's
        // start would leave the list empty.
        QCOMPARE(steps.size(), 2);
        compatibility.setSteps(steps);
        MessageAnswers answers;
        QVERIFY(compatibility.upgrade());
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        QCOMPARE(answers.texts(), QStringList());
    }

    // Holds the database file that init() replaces before each test.
    QTemporaryDir m_data;
    // Schema expected at CurrentVersion, loaded once and only read by the tests.
    SchemaManifest m_manifest;
};

VESTRANO_TEST_MAIN(tst_UpgradeSteps)
#include "tst_upgradesteps.moc"
