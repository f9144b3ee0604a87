/*
 * Checks the template database against its manifest and against fixed expectations for its
 * reference rows, and runs the build tool on small inputs and on the catalogues of later versions.
 * initTestCase copies the resource into a temporary directory and opens the copy as Qt's default
 * connection, which text and the unnamed queries then use. The tests share that one copy, so a
 * test that writes to it takes its rows back, by a rollback or a delete. The databases made by the
 * build tool are opened under connection names of their own, which leaves the default connection
 * alone.
 */
#include "SchemaManifest.h"
#include "TemplateDatabase.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. A slot whose name ends in _data is not a test itself; it supplies the rows
// for the slot of the same name, which runs once for each row.
class tst_TemplateDatabase : public QObject
{
    Q_OBJECT

private slots:
    // When a check in this slot fails, Qt Test does not run the test functions, so they can rely
    // on an open database with the template's content.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_copy = m_dir.filePath(QStringLiteral("template.db"));
        // SQLite opens files of the file system and cannot read a Qt resource path, so the
        // template has to be copied out first. This check also matters for the open below: SQLite
        // creates a database file that does not exist, so a successful open alone would not prove
        // that the template is there.
        QVERIFY(QFile::copy(TemplateDatabase::resourcePath(), m_copy));
        // A file copied out of a resource is read-only. Without the write permission the tests
        // that insert and delete rows would fail.
        QFile::setPermissions(m_copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // No connection name is given, so this becomes the default connection, the one that
        // QSqlDatabase::database() and a QSqlQuery built without arguments pick up.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_copy);
        QVERIFY(db.open());
    }

    // The connection is closed before m_dir is destroyed and removes its directory; on Windows a
    // file that is still open could not be deleted.
    void cleanupTestCase() { QSqlDatabase::database().close(); }

    // The comparison is of the whole content, byte for byte. It fails when the resource linked
    // into the test carries another build of the template than the file now in the build tree.
    void theResourceIsTheBuiltFile()
    {
        QFile resource(TemplateDatabase::resourcePath());
        QFile built(TemplateDatabase::builtFile());
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QCOMPARE(resource.readAll(), built.readAll());
    }

    // Ties three things together: the manifest, the version the class reports and the schema of
    // the copied database. compare works in both directions, so a table, index or trigger that
    // exists on one side alone shows up as a line of text in the failure.
    void theSchemaIsTheManifest()
    {
        const SchemaManifest manifest =
                SchemaManifest::load(QStringLiteral(":/schema/manifest-5.0.3.txt"));
        // Validity comes first because a manifest that could not be read is merely empty, and its
        // failure would otherwise appear as a long list of unexpected tables.
        QVERIFY(manifest.isValid());
        QCOMPARE(manifest.version(), TemplateDatabase::version());
        // The counts guard the manifest itself. A table dropped from both the manifest and the
        // schema text would still leave compare with nothing to report, but the count would be 77
        // instead of 78.
        QCOMPARE(manifest.tables().size(), 78);
        QCOMPARE(manifest.indexes().size(), 34);
        QCOMPARE(manifest.triggers().size(), 12);
        QCOMPARE(manifest.compare(QSqlDatabase::database()), QStringList());
        QCOMPARE(text(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }


    // Both lists are compared whole, so an extra row in details or users fails as well as a
    // changed one.
    void theVersionRowAndTheFirstUser()
    {
        QCOMPARE(rows(QStringLiteral("SELECT id, name, value FROM details")),
                 QStringList(QStringLiteral("1|version|5.0.3")));
        // The part after the bar is empty: the template ships one user, with id 1 and without a
        // baseName.
        QCOMPARE(rows(QStringLiteral("SELECT id, baseName FROM users")),
                 QStringList(QStringLiteral("1|")));
        // Every table of records is empty.
        for (const QString &table : {QStringLiteral("industrial_wastes"), QStringLiteral("owners"),
                                     QStringLiteral("trash"), QStringLiteral("hardware_places"),
                                     QStringLiteral("limits"), QStringLiteral("invoices")})
            QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM ") + table), QStringLiteral("0"));
    }

    // Each row gives a table and its complete content as "id|name", in ascending order of id. The
    // last entry must have the highest id, because smallCatalogues also derives the expected
    // sequence value from it. Gaps in the numbers are part of the expectation: register rows refer
    // to catalogue rows by id, so a row must not be renumbered to close one.
    void smallCatalogues_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("industrial_waste_management_types")
                << QStringLiteral("industrial_waste_management_types")
                << QStringList{QStringLiteral("1|Przekazanie odpadów"),
                               QStringLiteral("3|Unieszkodliwienie odpadów"),
                               QStringLiteral("4|Odzysk/Recykling odpadów"),
                               QStringLiteral("7|Magazynowanie odpadów"),
                               QStringLiteral("13|Przetwarzanie we własnym zakresie")};
        // These ids and those of the management types above do not overlap: together the two
        // tables use the numbers 1 to 15 once each. Closing a gap here would take a number that
        // the other table already uses.
        QTest::newRow("industrial_waste_operation_types")
                << QStringLiteral("industrial_waste_operation_types")
                << QStringList{QStringLiteral("2|Przyjęcie odpadów"),
                               QStringLiteral("5|Wytworzenie odpadów"),
                               QStringLiteral("6|Odpady z magazynu"),
                               QStringLiteral("8|Przyjęcie odpadów metali"),
                               QStringLiteral("9|Przyjęcie odpadów do odzysku"),
                               QStringLiteral("10|Przyjęcie odpadów do recyklingu"),
                               QStringLiteral("11|Odbieranie odpadów komunalnych"),
                               QStringLiteral("12|Zbieranie zużytego sprzętu"),
                               QStringLiteral("14|Przyjęcie odpadów do stacji demontażu"),
                               QStringLiteral("15|Przyjęcie odpadów do punktu zbierania")};
        // Adjacent string pieces inside one QStringLiteral are joined by the compiler, so the last
        // three pieces are one entry and the list has four. The space at the end of a piece
        // separates two words and must stay.
        QTest::newRow("prtr_methods")
                << QStringLiteral("prtr_methods")
                << QStringList{QStringLiteral("1|Uwolnienie do powietrza"),
                               QStringLiteral("2|Uwolnienie do wody"),
                               QStringLiteral("3|Uwolnienie do gleby"),
                               QStringLiteral("4|Transfer każdego zanieczyszczenia zawartego w "
                                              "ściekach przeznaczonych do oczyszczania poza "
                                              "miejsce powstania")};
        // The ids run from 1 to 15 without a gap, so here the number of rows and the expected
        // sequence value are the same.
        QTest::newRow("installation_types")
                << QStringLiteral("installation_types")
                << QStringList{QStringLiteral("1|Sortownia odpadów selektywnie zebranych"),
                               QStringLiteral("2|Kompostownia odpadów organicznych selektywnie "
                                              "zbieranych"),
                               QStringLiteral("3|Instalacja do fermentacji odpadów organicznych "
                                              "selektywnie zbieranych"),
                               QStringLiteral("4|Zakład mechanicznego przetwarzania odpadów"),
                               QStringLiteral("5|Zakład do mechaniczno-biologicznego "
                                              "przetwarzania odpadów"),
                               QStringLiteral("6|Instalacja do kompostowania, sortownia odpadów "
                                              "zmieszanych, w tym odpadów komunalnych"),
                               QStringLiteral("7|Zakład do produkcji paliwa alternatywnego"),
                               QStringLiteral("8|Stacja demontażu"),
                               QStringLiteral("9|Zakład przetwarzania zużytego sprzętu "
                                              "elektrycznego i elektronicznego"),
                               QStringLiteral("10|Instalacje do unieszkodliwiania odpadów "
                                              "medycznych i weterynaryjnych inne niż spalarnie"),
                               QStringLiteral("11|Zakład przetwarzania zużytych baterii lub "
                                              "zużytych akumulatorów"),
                               QStringLiteral("12|Instalacja regeneracji olejów odpadowych"),
                               QStringLiteral("13|Instalacja unieszkodliwiania PCB"),
                               QStringLiteral("14|Instalacja do recyklingu zużytych opon"),
                               QStringLiteral("15|Instalacja do recyklingu odpadów "
                                              "opakowaniowych")};
        // The ids start at 7 and 10 is absent. Four rows therefore go with a sequence value of 11,
        // which is why that value is taken from the last entry and not from the length of the
        // list.
        QTest::newRow("installation_decision_types")
                << QStringLiteral("installation_decision_types")
                << QStringList{QStringLiteral("7|Pozwolenie na budowę"),
                               QStringLiteral("8|Pozwolenie na użytkowanie"),
                               QStringLiteral("9|Zezwolenie na prowadzenie działalności w "
                                              "zakresie odzysku lub unieszkodliwiania odpadów"),
                               QStringLiteral("11|Decyzja o wstrzymaniu działalności")};
        QTest::newRow("waste_processing_types")
                << QStringLiteral("waste_processing_types")
                << QStringList{QStringLiteral("1|Przetwarzanie mechaniczne"),
                               QStringLiteral("2|Przetwarzanie biologiczne"),
                               QStringLiteral("3|Przetwarzanie mechaniczno-biologiczne"),
                               QStringLiteral("4|Przetwarzanie termiczne")};
        // Seventeen rows with ids between 1 and 31; among others 2 to 4, 6 to 11 and 22 are
        // absent. The sequence is expected at 31, so the next row added would get 32 and no gap is
        // filled.
        QTest::newRow("dumping_ground_decision_types")
                << QStringLiteral("dumping_ground_decision_types")
                << QStringList{
                       QStringLiteral("1|Decyzja zatwierdzająca instrukcję eksploatacji "
                                      "składowiska"),
                       QStringLiteral("5|Wstrzymanie użytkowania"),
                       QStringLiteral("12|Decyzja lokalizacyjna"),
                       QStringLiteral("13|Decyzja o warunkach zabudowy i zagospodarowania "
                                      "terenu"),
                       QStringLiteral("14|Pozwolenie na budowę"),
                       QStringLiteral("15|Pozwolenie na użytkowanie"),
                       QStringLiteral("16|Decyzja o wykonaniu przeglądu ekologicznego na "
                                      "podstawie art. 33 ust. 1 ustawy wprowadzającej"),
                       QStringLiteral("17|Decyzja o dostosowaniu na podstawie art. 33 ust. 2 "
                                      "pkt 1 ustawy wprowadzającej"),
                       QStringLiteral("18|Decyzja o dostosowaniu na podstawie art. 33 ust. 2 "
                                      "pkt 2 ustawy wprowadzającej"),
                       QStringLiteral("19|Decyzja o zamknięciu składowiska na podstawie "
                                      "art. 33 ust. 6 ustawy wprowadzającej"),
                       QStringLiteral("20|Zgoda na zamknięcie wydzielonej części składowiska "
                                      "na podstawie art. 54 ustawy z dnia 27 kwietnia 2001 r. "
                                      "o odpadach"),
                       QStringLiteral("21|Zgoda na zamknięcie składowiska odpadów na podstawie "
                                      "art. 54 ustawy z dnia 27 kwietnia 2001 r. o odpadach"),
                       QStringLiteral("23|Zezwolenie na prowadzenie działalności w zakresie "
                                      "odzysku lub unieszkodliwiania odpadów"),
                       QStringLiteral("24|Pozwolenie zintegrowane"),
                       QStringLiteral("25|Decyzja w sprawie wstrzymania działalności"),
                       QStringLiteral("30|Decyzja w sprawie ustalenia przyczyn zmian "
                                      "obserwowanych parametrów oraz możliwych zagrożeń dla "
                                      "środowiska wydana na podstawie art. 59 ust. 2 ustawy z "
                                      "dnia 27 kwietnia 2001 r. o odpadach"),
                       QStringLiteral("31|Decyzja w sprawie działań niezbędnych do usunięcia "
                                      "przyczyn i skutków stwierdzonych zagrożeń środowiska "
                                      "wydana na podstawie art. 59 ust. 2 ustawy z dnia 27 "
                                      "kwietnia 2001 r. o odpadach")};
        QTest::newRow("dumping_ground_types")
                << QStringLiteral("dumping_ground_types")
                << QStringList{QStringLiteral("1|Składowisko odpadów niebezpiecznych"),
                               QStringLiteral("2|Składowisko odpadów obojętnych"),
                               QStringLiteral("3|Składowisko odpadów innych niż niebezpieczne "
                                              "i obojętne"),
                               QStringLiteral("4|W-ON")};
        // Decision ids have a meaning within their own table only: "Pozwolenie na budowę" is 3
        // here, 14 for the landfills and 7 for the installations. An id must not be carried from
        // one of these tables to another.
        QTest::newRow("neutralization_object_decision_types")
                << QStringLiteral("neutralization_object_decision_types")
                << QStringList{
                       QStringLiteral("1|Decyzja lokalizacyjna"),
                       QStringLiteral("2|Decyzja o warunkach zabudowy i zagospodarowania "
                                      "terenu"),
                       QStringLiteral("3|Pozwolenie na budowę"),
                       QStringLiteral("4|Pozwolenie na użytkowanie"),
                       QStringLiteral("5|Decyzja zatwierdzająca program gospodarowania "
                                      "odpadami wydobywczymi"),
                       QStringLiteral("6|Zezwolenie na prowadzenie obiektu unieszkodliwiania "
                                      "odpadów wydobywczych"),
                       QStringLiteral("7|Zgoda na zamknięcie wydzielonej części obiektu "
                                      "unieszkodliwiania odpadów wydobywczych"),
                       QStringLiteral("8|Zgoda na zamknięcie obiektu unieszkodliwiania odpadów "
                                      "wydobywczych"),
                       QStringLiteral("9|Decyzja w sprawie wstrzymania działalności")};
        // The ids go up in steps of ten from 10 to 150. They are sorted as numbers, which puts 20
        // before 100; sorted as text, 100 would come before 20 and the list would not match.
        QTest::newRow("packaging_materials")
                << QStringLiteral("packaging_materials")
                << QStringList{QStringLiteral("10|Papier i tektura"), QStringLiteral("20|PET"),
                               QStringLiteral("30|PE"), QStringLiteral("40|PVC"),
                               QStringLiteral("50|PP"), QStringLiteral("60|PS"),
                               QStringLiteral("70|Inne tworzywa sztuczne"),
                               QStringLiteral("80|Drewno"), QStringLiteral("90|Aluminium"),
                               QStringLiteral("100|Stal"), QStringLiteral("110|Inne metale"),
                               QStringLiteral("120|Wielomateriałowe"),
                               QStringLiteral("130|Szkło"), QStringLiteral("140|Tekstylia"),
                               QStringLiteral("150|Inne")};
        QTest::newRow("packaging_operations")
                << QStringLiteral("packaging_operations")
                << QStringList{QStringLiteral("1|Wytworzenie"), QStringLiteral("2|Import"),
                               QStringLiteral("3|Export")};
        QTest::newRow("packaging_types")
                << QStringLiteral("packaging_types")
                << QStringList{QStringLiteral("1|Jednorazowe"),
                               QStringLiteral("2|Wielokrotnego użytku")};
        QTest::newRow("packaging_waste_operations")
                << QStringLiteral("packaging_waste_operations")
                << QStringList{QStringLiteral("1|Wprowadzenie na rynek"),
                               QStringLiteral("2|Odzysk"), QStringLiteral("3|Recykling")};
        QTest::newRow("electronic_management_operations")
                << QStringLiteral("electronic_management_operations")
                << QStringList{QStringLiteral("1|Przekazanie do prowadzącego"),
                               QStringLiteral("2|Przyjęcie do przetwarzania"),
                               QStringLiteral("3|Przetwarzanie zużytego sprzętu")};
        // The ids start at 4, directly after the 1 to 3 of the electronic management operations
        // above, so the two tables share the range 1 to 12 without an overlap.
        QTest::newRow("electronic_waste_operation_types")
                << QStringLiteral("electronic_waste_operation_types")
                << QStringList{QStringLiteral("4|Przekazanie do recyklingu"),
                               QStringLiteral("5|Przekazanie do odzysku innego niż recykling"),
                               QStringLiteral("6|Przekazanie do unieszkodliwienia"),
                               QStringLiteral("7|Przyjęcie do recyklingu"),
                               QStringLiteral("8|Przyjęcie do odzysku innego niż recykling"),
                               QStringLiteral("9|Przyjęcie do unieszkodliwienia"),
                               QStringLiteral("10|Recykling"),
                               QStringLiteral("11|Odzysk inny niż recykling"),
                               QStringLiteral("12|Unieszkodliwianie")};
        QTest::newRow("treatments") << QStringLiteral("treatments")
                                    << QStringList{QStringLiteral("1|A"), QStringLiteral("2|B")};
        QTest::newRow("contract_payment_types")
                << QStringLiteral("contract_payment_types")
                << QStringList{QStringLiteral("1|będzie pobierał"), QStringLiteral("2|pobierze"),
                               QStringLiteral("3|będzie przyjmował"),
                               QStringLiteral("4|przyjmie")};
        QTest::newRow("contract_scales")
                << QStringLiteral("contract_scales")
                << QStringList{QStringLiteral("1|tygodnia"), QStringLiteral("2|miesiąca"),
                               QStringLiteral("3|roku")};
    }

    // Compares the whole table and then its entry in sqlite_sequence, where SQLite keeps the
    // highest id used in an AUTOINCREMENT table. The expected value is the part of the last entry
    // before the bar: "13|Przetwarzanie we własnym zakresie" gives "13". If the table had no
    // sequence entry, text would return a null string and the comparison would fail.
    void smallCatalogues()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, expected);
        QCOMPARE(rows(QStringLiteral("SELECT id, name FROM %1 ORDER BY id").arg(table)), expected);
        // A new row takes an id above the highest one shipped.
        QCOMPARE(text(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='%1'").arg(table)),
                 expected.last().section(QLatin1Char('|'), 0, 0));
    }

    // Builds the thirty expected rows from the pattern they follow instead of listing them, with
    // the exceptions to the pattern written as conditions. The fields are id, name, sort position,
    // type, dump and insterm.
    void recoveryAndDisposalMethods()
    {
        // R1 to R15, then D1 to D15, by sort position; R15 keeps the id 30.
        QStringList expected;
        // Recovery methods take the sort positions 10 to 150 and type 4, apart from R13 with type
        // 7. So n=1 gives "1|R1|10|4|0|0", n=13 gives "13|R13|130|7|0|0" and n=15 gives
        // "30|R15|150|4|0|0".
        for (int n = 1; n <= 15; ++n) {
            expected.append(QStringLiteral("%1|R%2|%3|%4|0|0")
                                    .arg(n == 15 ? 30 : n).arg(n).arg(10 * n)
                                    .arg(n == 13 ? 7 : 4));
        }
        // Disposal methods take the ids 15 to 29 and the positions 210 to 350. D1 has id 15, the
        // number that R15 does not use: n=1 gives "15|D1|210|3|1|0", n=10 gives "24|D10|300|3|0|1"
        // and n=15 gives "29|D15|350|7|0|0".
        for (int n = 1; n <= 15; ++n) {
            expected.append(QStringLiteral("%1|D%2|%3|%4|%5|%6")
                                    .arg(14 + n).arg(n).arg(200 + 10 * n).arg(n == 15 ? 7 : 3)
                                    .arg(n == 1 || n == 5 ? 1 : 0)
                                    .arg(n == 10 || n == 11 ? 1 : 0));
        }
        // Sorting by id would put R15, with id 30, behind D15, so the order column decides. Its
        // name is an SQL keyword and has to be quoted.
        QCOMPARE(rows(QStringLiteral("SELECT id, name, `order`, type, dump, insterm "
                                     "FROM neutralization_methods ORDER BY `order`")),
                 expected);
        // IFNULL folds NULL into the empty string, so a count of zero means that each method has a
        // description with some text in it.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM neutralization_methods "
                                     "WHERE IFNULL(description, '')=''")),
                 QStringLiteral("0"));
    }

    // The four numbers work together: 91 rows with ids from 1 to 91 leave no gap, and 91 distinct
    // names mean that no name is repeated or NULL, since COUNT(DISTINCT) skips NULL.
    void pollutants()
    {
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*), MIN(id), MAX(id), COUNT(DISTINCT name) "
                                     "FROM prtr_wastes")),
                 QStringList(QStringLiteral("91|1|91|91")));
        // The counts would not notice names attached to the wrong ids, so a few rows from both
        // ends of the list are compared in full.
        QCOMPARE(rows(QStringLiteral("SELECT id, name FROM prtr_wastes WHERE id IN (1, 2, 3, 91)")),
                 (QStringList{QStringLiteral("1|Metan (CH4)"), QStringLiteral("2|Tlenek węgla (CO)"),
                              QStringLiteral("3|Dwutlenek węgla (CO2)"),
                              QStringLiteral("91|Benzo(g, h, i)perylen")}));
    }

    // The catalogue holds three levels in one table, told apart by the length of the code: 2
    // digits for a group, 4 for a subgroup and 6 for a waste. The totals add up as 20 + 115 + 920
    // = 1055. The checks move from counts to the order of ids, the links to the parent, the class
    // columns and finally the text of the names.
    void wasteCatalogue()
    {
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM wastes")), QStringLiteral("1055"));
        // Wastes first, in code order; then each group followed by its subgroups.
        QCOMPARE(rows(QStringLiteral("SELECT LENGTH(code), COUNT(*), MIN(id), MAX(id) FROM wastes "
                                     "GROUP BY LENGTH(code)")),
                 (QStringList{QStringLiteral("2|20|921|1052"), QStringLiteral("4|115|922|1055"),
                              QStringLiteral("6|920|1|920")}));
        // Joins each waste to the one with the next id and counts the pairs whose code does not
        // rise. The codes have equal length, so comparing them as text gives the numeric order.
        // The ids 1 to 920 have no gaps, so no neighbouring pair is left out.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM wastes a JOIN wastes b ON b.id=a.id+1 "
                                     "WHERE LENGTH(a.code)=6 AND LENGTH(b.code)=6 "
                                     "AND b.code<=a.code")),
                 QStringLiteral("0"));
        // The distance between two ids tells how many subgroups follow a group: from 921 to 926
        // there are four, 922 to 925, and the last group, 1052, is followed by 1053 to 1055.
        QCOMPARE(rows(QStringLiteral("SELECT id FROM wastes WHERE parent_id IS NULL ORDER BY id"))
                         .join(QLatin1Char(',')),
                 QStringLiteral("921,926,934,938,941,945,958,966,972,974,990,995,998,1006,1008,"
                                "1011,1026,1035,1038,1052"));
        // Fixed points across the three levels. Other checks rely on some of them: the landfill
        // rates select wastes by the ids 1, 4 and 717.
        QCOMPARE(rows(QStringLiteral("SELECT id, code FROM wastes WHERE id IN (1, 4, 717, 921, "
                                     "922, 923, 1014, 1041) ORDER BY id")),
                 (QStringList{QStringLiteral("1|010101"), QStringLiteral("4|010304"),
                              QStringLiteral("717|168002"), QStringLiteral("921|01"),
                              QStringLiteral("922|0101"), QStringLiteral("923|0103"),
                              QStringLiteral("1014|1603"), QStringLiteral("1041|1903")}));
        // Every row hangs below the row whose code begins its own.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM wastes w LEFT JOIN wastes p "
                                     "ON p.id=w.parent_id WHERE LENGTH(w.code)>2 AND "
                                     "(p.code IS NULL OR p.code<>SUBSTR(w.code, 1, "
                                     "LENGTH(w.code)-2))")),
                 QStringLiteral("0"));
        // The classes of the six-digit wastes; NULL on groups and subgroups.
        QCOMPARE(rows(QStringLiteral("SELECT SUM(dangerous), SUM(nonselective), SUM(water) "
                                     "FROM wastes WHERE LENGTH(code)=6")),
                 QStringList(QStringLiteral("421|345|101")));
        // The empty value comes first with 135 rows, as many as the 20 groups and 115 subgroups
        // together. The other four add up to the wastes: 600 + 163 + 138 + 19 = 920.
        QCOMPARE(rows(QStringLiteral("SELECT `index`, COUNT(*) FROM wastes GROUP BY `index`")),
                 (QStringList{QStringLiteral("|135"), QStringLiteral("0|600"),
                              QStringLiteral("1|163"), QStringLiteral("2|138"),
                              QStringLiteral("3|19")}));
        // The sums above look at six-digit codes alone; this is the other half, that the shorter
        // codes have none of the three classes set, not even to 0.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM wastes WHERE LENGTH(code)<6 AND "
                                     "(dangerous IS NOT NULL OR nonselective IS NOT NULL OR "
                                     "water IS NOT NULL)")),
                 QStringLiteral("0"));
        // The helper column repeats the code and the name with one space between them. It is
        // stored and not computed, so whoever changes a code or a name in the reference rows must
        // change the helper too.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM wastes WHERE helper<>code||' '||name")),
                 QStringLiteral("0"));
        // Codes inside names are pairs of digits joined by no-break spaces.
        QCOMPARE(text(QStringLiteral("SELECT name FROM wastes WHERE code='010101'")),
                 QStringLiteral("Odpady z wydobywania rud metali (z wyłączeniem 01\u00a001\u00a080)"));
        // The pattern looks for two digits, an ordinary space and two digits. A code written as
        // "01 01 80" with ordinary spaces would match and be counted; with no-break spaces it does
        // not.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM wastes WHERE name GLOB "
                                     "'*[0-9][0-9] [0-9][0-9]*'")),
                 QStringLiteral("0"));
        QCOMPARE(text(QStringLiteral("SELECT name FROM wastes WHERE code='010309'")),
                 QStringLiteral("Czerwony szlam powstający przy produkcji tlenku glinu inny niż "
                                "wymieniony w 01\u00a003\u00a007"));
    }

    // Shows that the code column is unique in the database itself, so a duplicate is refused
    // whichever program inserts it.
    void aDuplicateWasteCodeIsRefused()
    {
        QSqlQuery query;
        QVERIFY(!query.exec(QStringLiteral("INSERT INTO wastes(code, name) VALUES('010101', 'x')")));
        // The text is checked because a failed insert alone could have another cause, such as a
        // missing table or column.
        QVERIFY(query.lastError().text().contains(QLatin1String("UNIQUE")));
        // The uniqueness covers the whole text of the code, so the same digits behind the prefix
        // "ex" are a different code and are accepted.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO wastes(code, name) VALUES('ex010101', 'x')")));
        // The catalogue ends at id 1055 and the refused insert used up no id, so the first
        // accepted row gets 1056.
        QCOMPARE(query.lastInsertId().toInt(), 1056);
        // The row is taken out again because the tests that follow read the same copy.
        QVERIFY(query.exec(QStringLiteral("DELETE FROM wastes WHERE id=1056")));
    }

    // The total follows from the yearly counts: 2 years with 920 rates and 8 years with 919 give
    // 1840 + 7352 = 9192. The single rate missing from 2005 on is that of waste 168002, which has
    // id 717.
    void landfillRates()
    {
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM waste_prices")), QStringLiteral("9192"));
        QCOMPARE(rows(QStringLiteral("SELECT year, COUNT(*) FROM waste_prices GROUP BY year")),
                 (QStringList{QStringLiteral("2003|920"), QStringLiteral("2004|920"),
                              QStringLiteral("2005|919"), QStringLiteral("2006|919"),
                              QStringLiteral("2007|919"), QStringLiteral("2008|919"),
                              QStringLiteral("2009|919"), QStringLiteral("2010|919"),
                              QStringLiteral("2011|919"), QStringLiteral("2012|919")}));
        // One rate a waste and year, for six-digit wastes only; 168002 has none from 2005.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM (SELECT waste_id, year FROM "
                                     "waste_prices GROUP BY waste_id, year HAVING COUNT(*)>1)")),
                 QStringLiteral("0"));
        // The inner join drops a rate whose waste does not exist, and the condition drops rates of
        // groups and subgroups. Getting the full 9192 back shows that there are none of either
        // kind.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM waste_prices p JOIN wastes w "
                                     "ON w.id=p.waste_id WHERE LENGTH(w.code)=6")),
                 QStringLiteral("9192"));
        QCOMPARE(text(QStringLiteral("SELECT MAX(year) FROM waste_prices WHERE waste_id=717")),
                 QStringLiteral("2004"));
        // The row of waste 717 for 2004 exists but has no price, so it still counts among the 920
        // of that year. Code that reads prices has to expect this NULL, which differs from a price
        // of 0.
        QCOMPARE(rows(QStringLiteral("SELECT waste_id, year FROM waste_prices "
                                     "WHERE price IS NULL")),
                 QStringList(QStringLiteral("717|2004")));
        // The result has one row a year, 2011 before 2012. The lowest price is 0 in both, so zero
        // is a normal rate.
        QCOMPARE(rows(QStringLiteral("SELECT MIN(price), MAX(price) FROM waste_prices "
                                     "WHERE year IN (2011, 2012) GROUP BY year")),
                 (QStringList{QStringLiteral("0|210.03"), QStringLiteral("0|215.49")}));
        // The parentheses keep the two selections apart: wastes 1 and 4, which are the codes
        // 010101 and 010304, for 2003, and four codes for 2012. The rows are sorted by year before
        // code, so 010101 appears once in each part.
        QCOMPARE(rows(QStringLiteral("SELECT w.code, p.year, p.price FROM waste_prices p "
                                     "JOIN wastes w ON w.id=p.waste_id WHERE "
                                     "(w.id IN (1, 4) AND p.year=2003) OR (p.year=2012 AND "
                                     "w.code IN ('010101', '010102', '170605', '200301')) "
                                     "ORDER BY p.year, w.code")),
                 (QStringList{QStringLiteral("010101|2003|14.42"),
                              QStringLiteral("010304|2003|46.29"),
                              QStringLiteral("010101|2012|18"), QStringLiteral("010102|2012|11.61"),
                              QStringLiteral("170605|2012|0"),
                              QStringLiteral("200301|2012|110.65")}));
    }

    // Covers the products, which are groups and the entries below them, and then the ranges that
    // belong to the entries. The part in the middle changes the tables inside a transaction, and
    // the checks after the rollback need the full content again.
    void packagingProducts()
    {
        // A comparison in SQLite yields 1 or 0, so SUM(parent_id IS NULL) counts the 13 groups,
        // which leaves 78 entries. COUNT(unit) skips NULL, so its 0 means that no product has a
        // unit.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*), SUM(parent_id IS NULL), SUM(packaging), "
                                     "SUM(battery), COUNT(unit) FROM packaging_products")),
                 QStringList(QStringLiteral("91|13|6|2|0")));
        QCOMPARE(rows(QStringLiteral("SELECT id FROM packaging_products WHERE battery=1")),
                 (QStringList{QStringLiteral("110"), QStringLiteral("140")}));
        // Groups carry ten times their id as index, entries their id.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM packaging_products WHERE `index`<>"
                                     "CASE WHEN parent_id IS NULL THEN id*10 ELSE id END")),
                 QStringLiteral("0"));
        // The flagged groups have 15 direct children, none of them flagged yet.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*), COUNT(c.packaging) FROM packaging_products c "
                                     "JOIN packaging_products g ON g.id=c.parent_id "
                                     "WHERE g.packaging=1")),
                 QStringList(QStringLiteral("15|0")));
        // Empty fields between the bars are columns without a value. Group 10 has no parent,
        // symbol or dates but has the packaging flag; entry 150 has a first date alone; entry 710
        // has both dates.
        QCOMPARE(rows(QStringLiteral("SELECT id, parent_id, name, pkwiu, dateA, dateB, packaging "
                                     "FROM packaging_products WHERE id IN (10, 150, 710, 1930) "
                                     "ORDER BY id")),
                 (QStringList{QStringLiteral("10||Opakowania z tworzyw sztucznych||||1"),
                              QStringLiteral("150|10|Opakowania z tworzyw sztucznych|bez względu "
                                             "na symbol PKWiU|2004-01-01||"),
                              QStringLiteral("710|70|Opakowania wielomateriałowe|bez względu na "
                                             "symbol PKWiU|1990-01-01|2007-12-31|"),
                              QStringLiteral("1930|190|Oleje smarowe|23.20.18-50 z wyłączeniem "
                                             ".10, .40, .60, .80|2005-04-01||")}));
        // The space after the symbol is a no-break space. It looks like an ordinary one when
        // printed, so it is written as an escape here.
        QCOMPARE(text(QStringLiteral("SELECT pkwiu FROM packaging_products WHERE id=1410")),
                 QStringLiteral("31.40.1\u00a0z wyłączeniem 31.40.13"));

        // Without the four groups that later versions drop, 58 products remain,
        // and every remaining entry has exactly its one range "dowolna".
        QSqlDatabase db = QSqlDatabase::database();
        // The deletions below serve a calculation and must not stay in the shared copy, so they
        // are enclosed in a transaction.
        QVERIFY(db.transaction());
        QSqlQuery query;
        // The entries have to go before their groups. The inner query finds the groups by their
        // index; once these were deleted it would find nothing and the entries would remain
        // without a parent. By the index rule checked above, a group with index 800 has id 80.
        QVERIFY(query.exec(QStringLiteral("DELETE FROM packaging_products WHERE parent_id IN "
                                          "(SELECT id FROM packaging_products WHERE `index` IN "
                                          "(800, 1100, 1400, 2300))")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM packaging_products WHERE `index` IN "
                                          "(800, 1100, 1400, 2300)")));
        // Of the 91 products 33 are gone: the 4 groups and 29 entries. The remaining 58 are 9
        // groups and 49 entries.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM packaging_products")),
                 QStringLiteral("58"));
        // The join gives one row for each product and range. Forty-nine rows for 49 different
        // products mean that none has a second range, and the sum counts those named "dowolna".
        // Ranges whose product was deleted find no partner in the join and do not disturb the
        // count.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT p.id), SUM(r.name='dowolna') "
                                     "FROM packaging_products p JOIN packaging_product_ranges r "
                                     "ON r.packagingProduct_id=p.id")),
                 QStringList(QStringLiteral("49|49|49")));
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM packaging_products WHERE "
                                     "parent_id IS NOT NULL")),
                 QStringLiteral("49"));
        // Brings the deleted products back; without it the write lock would also stay until the
        // transaction ended.
        QVERIFY(db.rollback());

        // COUNT(name) skips NULL, so 119 against 120 rows means that one range has no name.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*), MIN(id), MAX(id), COUNT(name) "
                                     "FROM packaging_product_ranges")),
                 QStringList(QStringLiteral("120|100|9171|119")));
        QCOMPARE(rows(QStringLiteral("SELECT id, packagingProduct_id, name FROM "
                                     "packaging_product_ranges WHERE id IN (200, 1200, 8330)")),
                 (QStringList{QStringLiteral("200|120|dowolna"), QStringLiteral("1200|710|dowolna"),
                              QStringLiteral("8330|3740|dowolna")}));
    }

    // The table holds 11 groups, with the ids 201 to 211, and 102 kinds of equipment below them,
    // 113 rows in all. After the totals, the whole tree is rebuilt from a short list of groups and
    // compared with the table.
    void electricalEquipment()
    {
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*), SUM(parent_id IS NULL), "
                                     "SUM(category IS NULL) FROM electronic_products")),
                 QStringList(QStringLiteral("113|11|11")));
        // The lowest id, the highest id and the count together show that the kinds use 1 to 102
        // without a gap, which the list of ranges below depends on.
        QCOMPARE(rows(QStringLiteral("SELECT MIN(id), MAX(id), COUNT(*) FROM electronic_products "
                                     "WHERE parent_id IS NOT NULL")),
                 QStringList(QStringLiteral("1|102|102")));
        // Category 3 is split into two groups whose ids are not neighbours: 3A has 203 and 3B has
        // 211, behind the other groups. The index is therefore text, and the order of the ids is
        // not the order of the categories.
        QCOMPARE(rows(QStringLiteral("SELECT id, `index`, name FROM electronic_products "
                                     "WHERE parent_id IS NULL AND `index` LIKE '3%' ORDER BY id")),
                 (QStringList{QStringLiteral("203|3A|Sprzęt teleinformatyczny i telekomunikacyjny "
                                             "- Scentralizowane przetwarzanie danych"),
                              QStringLiteral("211|3B|Sprzęt teleinformatyczny i telekomunikacyjny "
                                             "- Komputery osobiste")}));
        // Each group's kinds have consecutive ids and are numbered from 1 within it.
        const QList<std::tuple<int, QString, int, int>> groups = {
                {201, QStringLiteral("1"), 1, 18},   {202, QStringLiteral("2"), 19, 31},
                {203, QStringLiteral("3A"), 32, 34}, {211, QStringLiteral("3B"), 35, 52},
                {204, QStringLiteral("4"), 53, 60},  {205, QStringLiteral("5"), 61, 66},
                {206, QStringLiteral("6"), 67, 75},  {207, QStringLiteral("7"), 76, 82},
                {208, QStringLiteral("8"), 83, 92},  {209, QStringLiteral("9"), 93, 97},
                {210, QStringLiteral("10"), 98, 102}};
        QStringList expected;
        // Each tuple is a group's id, its index and the first and last id of its kinds. The tuple
        // for 211 gives "211||3B", with an empty parent, followed by "35|211|1" up to "52|211|18",
        // as 52 - 35 + 1 = 18.
        for (const auto &[group, number, first, last] : groups) {
            expected.append(QStringLiteral("%1||%2").arg(group).arg(number));
            for (int id = first; id <= last; ++id)
                expected.append(QStringLiteral("%1|%2|%3").arg(id).arg(group).arg(id - first + 1));
        }
        // Both lists are sorted as text before they are compared, because the expected rows are
        // built group by group and the query asks for no order. Text order puts "10|" before "2|",
        // which does not matter as long as both sides use it.
        expected.sort();
        QStringList found = rows(QStringLiteral("SELECT id, parent_id, `index` "
                                                "FROM electronic_products"));
        found.sort();
        QCOMPARE(found, expected);
        // The ids 61 to 66 are the kinds of group 205, so the five kinds with a category above 1
        // are all in that group.
        QCOMPARE(rows(QStringLiteral("SELECT category, GROUP_CONCAT(id) FROM electronic_products "
                                     "WHERE category>1 GROUP BY category")),
                 (QStringList{QStringLiteral("2|62,63,64,65"), QStringLiteral("3|66")}));
        // The two rows sit at the edges of their ranges: 35 is the first kind of group 211 and has
        // number 1, while 102 is the last of group 210 and has number 102 - 98 + 1 = 5.
        QCOMPARE(rows(QStringLiteral("SELECT id, parent_id, `index`, name FROM electronic_products "
                                     "WHERE id IN (35, 102)")),
                 (QStringList{QStringLiteral("35|211|1|Komputery osobiste stacjonarne, w tym "
                                             "procesor, mysz, monitor i klawiatura"),
                              QStringLiteral("102|210|5|Inne wydające wszelkiego rodzaju "
                                             "produkty")}));
    }

    // Each row names a parent table and its children as "table.column", where the column holds the
    // parent's id. There are 12 rows, as many as the triggers counted in theSchemaIsTheManifest. A
    // new child table belongs in the list of its parent, or nothing here notices that its rows are
    // left behind.
    void deletingAParentDeletesItsChildren_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("children");

        QTest::newRow("register record")
                << QStringLiteral("industrial_wastes")
                << QStringList{QStringLiteral("industrial_waste_cars.industrialWaste_id"),
                               QStringLiteral("industrial_waste_electronics.industrialWaste_id"),
                               QStringLiteral("industrial_waste_managements.industrialWaste_id")};
        // The managements are children in the row above and a parent here. These rows test one
        // level at a time; theCascadeReachesTheManagementsChildren tests the two levels together.
        QTest::newRow("management")
                << QStringLiteral("industrial_waste_managements")
                << QStringList{
                       QStringLiteral("industrial_waste_management_thermals."
                                      "industrialWasteManagement_id"),
                       QStringLiteral("industrial_waste_management_transfers."
                                      "industrialWasteManagement_id")};
        // The parent with the most children, six. A single deleted limit has to clear rows in all
        // of them.
        QTest::newRow("limit")
                << QStringLiteral("limits")
                << QStringList{QStringLiteral("limit_dumping_grounds.limit_id"),
                               QStringLiteral("limit_neutralization_methods.limit_id"),
                               QStringLiteral("limit_owners.limit_id"),
                               QStringLiteral("limit_places.limit_id"),
                               QStringLiteral("limit_regions.limit_id"),
                               QStringLiteral("limit_wastes.limit_id")};
        QTest::newRow("application")
                << QStringLiteral("applications")
                << QStringList(QStringLiteral("application_wastes.application_id"));
        // The two pieces join into one string, and the dot at the end of the first still separates
        // the table from the column.
        QTest::newRow("installation")
                << QStringLiteral("neutralization_installations")
                << QStringList(QStringLiteral("neutralization_installation_decisions."
                                              "neutralizationInstallation_id"));
        QTest::newRow("landfill")
                << QStringLiteral("dumping_grounds")
                << QStringList{QStringLiteral("dumping_ground_wastes.dumpingGround_id"),
                               QStringLiteral("dumping_ground_decisions.dumpingGround_id"),
                               QStringLiteral("dumping_ground_other_wastes.dumpingGround_id")};
        QTest::newRow("extractive-waste facility")
                << QStringLiteral("neutralization_objects")
                << QStringList{
                       QStringLiteral("neutralization_object_wastes.neutralizationObject_id"),
                       QStringLiteral("neutralization_object_decisions.neutralizationObject_id")};
        QTest::newRow("packaging waste")
                << QStringLiteral("packaging_wastes")
                << QStringList{QStringLiteral("packaging_waste_incomes.packagingWaste_id"),
                               QStringLiteral("packaging_waste_recaptures.packagingWaste_id")};
        // The last table is spelled electronics_products, unlike the two before it, which begin
        // with electronic_. The names go into the SQL as they are and have to match the schema
        // exactly.
        QTest::newRow("equipment record")
                << QStringLiteral("electronics")
                << QStringList{QStringLiteral("electronic_managements.electronic_id"),
                               QStringLiteral("electronic_wastes.electronic_id"),
                               QStringLiteral("electronics_products.electronic_id")};
        // This table is also a child in the row above, so it needs to be empty again before its
        // turn as a parent; the rollback at the end of the test sees to that.
        QTest::newRow("equipment waste")
                << QStringLiteral("electronic_wastes")
                << QStringList(QStringLiteral("electronic_waste_operations.electronicWaste_id"));
        QTest::newRow("invoice") << QStringLiteral("invoices")
                                 << QStringList(QStringLiteral("invoice_products.invoice_id"));
        QTest::newRow("contract") << QStringLiteral("contracts")
                                  << QStringList(QStringLiteral("contract_wastes.contract_id"));
    }

    // Inserts the parents 1 and 2 and gives every child table two rows for parent 1 and one for
    // parent 2. After parent 1 is deleted, each child table must hold exactly "2". The two rows
    // show that more than one child is deleted, and the third shows that the children of another
    // parent stay.
    void deletingAParentDeletesItsChildren()
    {
        QFETCH(QString, parent);
        QFETCH(QStringList, children);

        QSqlDatabase db = QSqlDatabase::database();
        QVERIFY(db.transaction());
        QSqlQuery query;
        // The ids are fixed, so the parent table must not hold them yet. The insert fills no other
        // column, so it fails if the schema gains a required column without a default.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO %1(id) VALUES(1), (2)").arg(parent)));
        for (const QString &child : children) {
            // section splits at the dot: "limit_owners.limit_id" gives the table "limit_owners"
            // and the column "limit_id".
            const QString table = child.section(QLatin1Char('.'), 0, 0);
            const QString column = child.section(QLatin1Char('.'), 1);
            QVERIFY(query.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(1), (1), (2)")
                                       .arg(table, column)));
        }
        QVERIFY(query.exec(QStringLiteral("DELETE FROM %1 WHERE id=1").arg(parent)));
        for (const QString &child : children) {
            const QString table = child.section(QLatin1Char('.'), 0, 0);
            const QString column = child.section(QLatin1Char('.'), 1);
            // The placeholders are numbered, so the table is still the first argument although the
            // column comes first in the statement. The comparison is of the whole table, which
            // therefore has to be empty when the test starts.
            QCOMPARE(rows(QStringLiteral("SELECT %2 FROM %1").arg(table, column)),
                     QStringList(QStringLiteral("2")));
        }
        // The next row of data starts from the same state. Without this, rows left in a table that
        // is first a child and then a parent could already occupy the ids 1 and 2.
        QVERIFY(db.rollback());
    }

    // Deletes a register record and follows the effect over two levels: record 1 takes management
    // 10 with it, and management 10 takes its thermal and transfer rows. Record 2 with management
    // 20 runs alongside as the branch that has to stay intact.
    void theCascadeReachesTheManagementsChildren()
    {
        QSqlDatabase db = QSqlDatabase::database();
        QVERIFY(db.transaction());
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("INSERT INTO industrial_wastes(id) VALUES(1), (2)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO industrial_waste_managements(id, "
                                          "industrialWaste_id) VALUES(10, 1), (20, 2)")));
        // A record made from management 10 stays when that management goes.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO industrial_wastes(id, "
                                          "industrialWasteManagement_id) VALUES(3, 10)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO industrial_waste_management_thermals("
                                          "industrialWasteManagement_id) VALUES(10), (20)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO industrial_waste_management_transfers("
                                          "industrialWasteManagement_id) VALUES(10), (20)")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM industrial_wastes WHERE id=1")));
        QCOMPARE(rows(QStringLiteral("SELECT id FROM industrial_waste_managements")),
                 QStringList(QStringLiteral("20")));
        // UNION ALL keeps equal rows, so the two values of 20 stand for one row left in each
        // table. A plain UNION would merge them, and a table emptied by mistake would go
        // unnoticed.
        QCOMPARE(rows(QStringLiteral("SELECT industrialWasteManagement_id FROM "
                                     "industrial_waste_management_thermals UNION ALL SELECT "
                                     "industrialWasteManagement_id FROM "
                                     "industrial_waste_management_transfers")),
                 (QStringList{QStringLiteral("20"), QStringLiteral("20")}));
        // Record 1 was deleted. Record 3 points to management 10, which is gone as well, yet it
        // stays: the link from a record to the management it came from does not cascade.
        QCOMPARE(rows(QStringLiteral("SELECT id FROM industrial_wastes ORDER BY id")),
                 (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
        // Deleting a catalogue row deletes nothing else.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO owners(id) VALUES(1)")));
        // The statement has no WHERE, so both remaining records, 2 and 3, get the owner. This is
        // where the 2 expected below comes from.
        QVERIFY(query.exec(QStringLiteral("UPDATE industrial_wastes SET ownerA_id=1, waste_id=5")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM owners")));
        // This also removes the user that the template ships; the rollback brings it back.
        QVERIFY(query.exec(QStringLiteral("DELETE FROM users")));
        // Both records still carry the id of the deleted owner, so the reference is neither
        // followed by a deletion nor set to NULL. A reader of such a record has to expect an owner
        // that no longer exists.
        QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM industrial_wastes WHERE ownerA_id=1")),
                 QStringLiteral("2"));
        QVERIFY(db.rollback());
    }

    // Unlike the cascades above, this trigger keeps the records and only empties their reference.
    // The test creates the table, the column and the trigger itself, because the template's
    // version does not have them.
    void theInstallationTriggerClearsItsReferences()
    {
        // The installations of later versions arrive with their table, the
        // register's column and a trigger that clears that column.
        QSqlDatabase db = QSqlDatabase::database();
        QVERIFY(db.transaction());
        QSqlQuery query;
        // The trigger is created last, after both the table it is attached to and the column it
        // updates.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE [installation_which_produces_wastes] ( "
                                          "[id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                          "[name] TEXT NULL )")));
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE `industrial_wastes` ADD COLUMN "
                                          "`installationWhichProducesWastes_id` INTEGER NULL;")));
        QVERIFY(query.exec(QStringLiteral(
                "CREATE TRIGGER [t__installation_which_produces_wastes__delete] AFTER DELETE ON "
                "[installation_which_produces_wastes] BEGIN UPDATE industrial_wastes SET "
                "installationWhichProducesWastes_id=null WHERE "
                "installationWhichProducesWastes_id=OLD.id; END")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO installation_which_produces_wastes(id, name) "
                                          "VALUES(1, 'Poza instalacją'), (2, 'Piec')")));
        // Records 1 and 3 use installation 1 and record 2 uses installation 2, so the deletion has
        // two rows to clear and one to leave alone.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO industrial_wastes(id, "
                                          "installationWhichProducesWastes_id) VALUES(1, 1), "
                                          "(2, 2), (3, 1)")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM installation_which_produces_wastes "
                                          "WHERE id=1")));
        // The records with the deleted installation show an empty field after the bar, "1|" and
        // "3|", while "2|2" keeps its reference. Three rows in the result mean that no record was
        // deleted.
        QCOMPARE(rows(QStringLiteral("SELECT id, installationWhichProducesWastes_id FROM "
                                     "industrial_wastes ORDER BY id")),
                 (QStringList{QStringLiteral("1|"), QStringLiteral("2|2"), QStringLiteral("3|")}));
        // In SQLite, creating tables, columns and triggers is part of the transaction too. The
        // rollback removes them, and the copy has the schema of its manifest again.
        QVERIFY(db.rollback());
    }

    // Each row is a schema text, the content of one data file and whether the tool should succeed.
    // Apart from the first, each row holds a single mistake, so that a refusal can be put down to
    // it.
    void theBuildTool_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("builds");

        // The trigger's body has a semicolon of its own before END, so a tool that ended the
        // statement at the first semicolon would fail on the valid input. The table's definition
        // also runs over two lines.
        const QString schema = QStringLiteral(
                "CREATE TABLE [t] ( [id] INTEGER PRIMARY KEY AUTOINCREMENT, [name] TEXT NULL,\n"
                "    [weight] REAL NULL );\n"
                "CREATE TRIGGER [t__t__delete] AFTER DELETE ON [t]\nBEGIN\n"
                "    DELETE FROM [t] WHERE [id]=OLD.[id]+1;\nEND;\n");
        QTest::newRow("valid") << schema
                               << QStringLiteral("id\tname\tweight\n1\ta\\tb\\\\c\t1.5\n2\t\\N\t\\N\n")
                               << true;
        // The schema already creates a table t, so the second CREATE TABLE fails. The data is
        // correct for the first one and gives no other reason to refuse.
        QTest::newRow("failing statement")
                << schema + QStringLiteral("CREATE TABLE [t] ( [id] INTEGER );\n")
                << QStringLiteral("id\n1\n") << false;
        QTest::newRow("unknown column") << schema << QStringLiteral("id\tcode\n1\tx\n") << false;
        // SQLite would store this text in a REAL column without complaint, so the refusal has to
        // come from a check of the tool's own.
        QTest::newRow("not a number") << schema << QStringLiteral("id\tweight\n1\tdużo\n") << false;
        // The header announces two fields and the row has one. A missing field is an error and is
        // not taken as NULL, which has to be written as \N.
        QTest::newRow("missing field") << schema << QStringLiteral("id\tname\n1\n") << false;
        // The id is the primary key, so the second row with id 1 violates it.
        QTest::newRow("duplicate id") << schema << QStringLiteral("id\n1\n1\n") << false;
    }

    // Runs the tool as a separate process, as the build does, and judges it by its exit code and
    // by the files it leaves. The content of the database is read for the row that should succeed.
    void theBuildTool()
    {
        QFETCH(QString, schema);
        QFETCH(QString, data);
        QFETCH(bool, builds);

        QTemporaryDir dir;
        const QString schemaPath = dir.filePath(QStringLiteral("schema.sql"));
        // The data file is called t.tsv after the table it fills; no other argument names the
        // table.
        const QString dataPath = dir.filePath(QStringLiteral("t.tsv"));
        const QString output = dir.filePath(QStringLiteral("out.db"));
        // The QFile lives inside the loop body, so it is closed and its content written out before
        // the tool starts to read.
        for (const auto &[path, content] : {std::pair(schemaPath, schema), std::pair(dataPath, data)}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        QProcess tool;
        // The tool's error output goes straight to that of the test, so its message can be read in
        // the log when a result is not the expected one.
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QStringLiteral(VESTRANO_SCHEMABUILD), {output, schemaPath, dataPath});
        // This is false as well when the program could not be started, so the exit code below
        // belongs to a run that took place.
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode() == 0, builds);
        // A failed run must not leave an output file, or a later build step could take an
        // incomplete database for a finished one.
        QCOMPARE(QFile::exists(output), builds);
        // This holds for success and failure alike: no file with the suffix .partial may remain
        // beside the output.
        QVERIFY(!QFile::exists(output + QStringLiteral(".partial")));
        if (!builds)
            return;
        {
            // The connection has a name because an unnamed one would replace the default
            // connection to the template. It and the query live in a block of their own, since
            // removeDatabase needs both to be gone; Qt warns about a connection still in use
            // otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("built"));
            db.setDatabaseName(output);
            QVERIFY(db.open());
            QSqlQuery query(QStringLiteral("SELECT id, name, typeof(name), weight FROM t"), db);
            QVERIFY(query.next());
            // The field a\tb\\c of the file has become the letter a, a tab, the letter b, a
            // backslash and the letter c.
            QCOMPARE(query.value(1).toString(), QStringLiteral("a\tb\\c"));
            QCOMPARE(query.value(3).toDouble(), 1.5);
            QVERIFY(query.next());
            // typeof is asked because toString gives an empty string for NULL and for empty text
            // alike. The answer "null" shows that \N was stored as NULL and not as two characters.
            QCOMPARE(query.value(2).toString(), QStringLiteral("null"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("built"));
    }

    // Builds a database from two data files at once, with a schema written here, and then checks
    // samples of the content. It shows that the files can be loaded by the tool, although the
    // template does not contain their tables.
    void theCataloguesOfLaterVersionsLoad()
    {
        // The rows that upgrades bring, kept beside the template's own.
        QTemporaryDir dir;
        const QString schemaPath = dir.filePath(QStringLiteral("later.sql"));
        const QString output = dir.filePath(QStringLiteral("later.db"));
        QFile schema(schemaPath);
        QVERIFY(schema.open(QIODevice::WriteOnly));
        // The two tables are named like their data files, and their columns have to include those
        // that the headers of the files name.
        schema.write("CREATE TABLE [wastes_eu] ( [id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                     "    [code] TEXT NULL, [name] TEXT NULL );\n"
                     "CREATE TABLE [wastes_fiz] ( [id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                     "    [name] TEXT NULL, [proces] TEXT NULL, [metod] TEXT NULL,\n"
                     "    [storage] TEXT NULL, [quantity] TEXT NULL );\n");
        // Closing writes out what is still buffered. The file object lives until the end of the
        // test, so without this line the tool could find an incomplete schema.
        schema.close();
        // The macro has to be a string literal, because it is joined with the text behind it at
        // compile time. The files are read from the source tree.
        const QString upgrades = QStringLiteral(VESTRANO_SCHEMA_SOURCE_DIR "/upgrades/");
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QStringLiteral(VESTRANO_SCHEMABUILD),
                   {output, schemaPath, upgrades + QStringLiteral("wastes_eu.tsv"),
                    upgrades + QStringLiteral("wastes_fiz.tsv")});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("later"));
            db.setDatabaseName(output);
            QVERIFY(db.open());
            // The helpers rows and text are written for the template's database, so this one reads
            // through the connection opened here. It returns the first column alone, which is why
            // the queries below join several columns into one. A failing query gives an empty
            // list, which matches none of the expectations.
            const auto column = [&db](const QString &sql) {
                QStringList values;
                QSqlQuery query(sql, db);
                while (query.next())
                    values.append(query.value(0).toString());
                return values;
            };
            // The ids 1 to 128 have no gap. The shortest name has 18 characters, so none is empty.
            QCOMPARE(column(QStringLiteral("SELECT COUNT(*)||'|'||MIN(id)||'|'||MAX(id)||'|'||"
                                           "MIN(LENGTH(name)) FROM wastes_eu")),
                     QStringList(QStringLiteral("128|1|128|18")));
            // In SQL, joining with NULL gives NULL, so a missing code or name would turn the whole
            // line into an empty string and fail. The rows include the first and last of the
            // table, and the headings A1 and B1, which have the same name under different codes.
            QCOMPARE(column(QStringLiteral("SELECT id||' '||code||' '||name FROM wastes_eu "
                                           "WHERE id IN (1, 6, 66, 105, 128)")),
                     (QStringList{QStringLiteral("1 A1 Odpady metali i metalonośne"),
                                  QStringLiteral("6 A1050 Szlamy galwaniczne"),
                                  QStringLiteral("66 B1 Odpady metali i metalonośne"),
                                  QStringLiteral("105 B2110 Pozostałości boksytów („muł "
                                                 "czerwony”) (pH utrzymane poniżej 11,5)"),
                                  QStringLiteral("128 B4030 Zużyte jednorazowe aparaty "
                                                 "fotograficzne z bateriami, nieujęte w "
                                                 "wykazie A")}));
            QCOMPARE(column(QStringLiteral("SELECT COUNT(*)||'|'||MIN(id)||'|'||MAX(id) "
                                           "FROM wastes_fiz")),
                     QStringList(QStringLiteral("55|1|55")));
            // This table has no code column; the name starts with the code, followed by four
            // spaces. The two rows are the first and the last.
            QCOMPARE(column(QStringLiteral("SELECT name||'|'||proces FROM wastes_fiz "
                                           "WHERE id IN (1, 55)")),
                     (QStringList{QStringLiteral("010102    Odpady z wydobywania kopalin innych "
                                                 "niż rudy metali|R5"),
                                  QStringLiteral("200302    Kartony|R1 lub R11")}));
            // The bars at the end of the first and third pieces separate the three columns; the
            // other pieces merely continue a sentence.
            QCOMPARE(column(QStringLiteral("SELECT metod||'|'||storage||'|'||quantity "
                                           "FROM wastes_fiz WHERE id=6")),
                     QStringList(QStringLiteral("Do wykonywania napraw i konserwacji.|"
                                                "Magazynowanie w warunkach zapobiegających "
                                                "niekorzystnemu wpływowi na środowisko.|"
                                                "Dopuszczalna maksymalna ilość odpadów do "
                                                "przyjęcia: 0,1 Mg.")));
            // The rows are grouped by their storage text and the largest group is taken: 32 of the
            // 55 share one wording. A typing error in one of them would split the group and lower
            // the number.
            QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM wastes_fiz GROUP BY storage "
                                           "ORDER BY COUNT(*) DESC LIMIT 1")),
                     QStringList(QStringLiteral("32")));
            // The same idea for the quantity text, this time with the wording itself: the most
            // common one occurs 17 times.
            QCOMPARE(column(QStringLiteral("SELECT quantity||'|'||COUNT(*) FROM wastes_fiz "
                                           "GROUP BY quantity ORDER BY COUNT(*) DESC LIMIT 1")),
                     QStringList(QStringLiteral("Dopuszczalna maksymalna ilość odpadów do "
                                                "przyjęcia zgodna z możliwościami ich "
                                                "zagospodarowania.|17")));
        }
        // This stands outside the block above, where the connection object and the query in the
        // lambda no longer exist.
        QSqlDatabase::removeDatabase(QStringLiteral("later"));
    }

private:
    // Shortens the calls in this class. As the expectations show, a row comes back as its fields
    // joined by a bar, with an empty field for NULL.
    static QStringList rows(const QString &sql) { return TestDatabase::rows(sql); }

    // Returns the first field of the first row. A failed statement gives "error: " and the message
    // of the database, so the failing comparison prints the cause. Without a row the result is a
    // null string; a field that is NULL gives an empty one, so a test that must tell them apart
    // has to ask in SQL.
    static QString text(const QString &sql)
    {
        QSqlQuery query;
        if (!query.exec(sql))
            return QStringLiteral("error: ") + query.lastError().text();
        return query.next() ? query.value(0).toString() : QString();
    }

    // Removes the directory and the copy in it when the test object is destroyed, which is after
    // cleanupTestCase has closed the connection.
    QTemporaryDir m_dir;
    // The path of the working copy, set in initTestCase; the resource itself cannot be written to.
    QString m_copy;
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the code that moc
// generates for it has to be included below, after the class.
VESTRANO_TEST_MAIN(tst_TemplateDatabase)
#include "tst_templatedatabase.moc"
