/*
 * Exercises six record fields, widgets that hold the id of a catalogue row and show its text.
 * Checks common to them go through RecordField and run once per class from one shared data table:
 * what an id displays, what the picker dialog hands back, and what a DataMapper reads and writes.
 * Tooltips and the equipment picker's own signal are tested on the concrete classes. The database
 * is renewed in init(), so rows inserted or updated by one test case do not reach the next.
 */
#include "catalogues/DumpingGroundField.h"
#include "catalogues/ElectronicProductField.h"
#include "catalogues/ElectronicProducts.h"
#include "catalogues/NeutralizationInstallationField.h"
#include "catalogues/PermissionField.h"
#include "catalogues/PlaceField.h"
#include "catalogues/RegionField.h"

#include "DataMapper.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include "FieldPicker.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QDialog>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Lets the data tables name a class as plain text. A name that matches none of the branches yields
// a RegionField, not null, so a mistyped name is caught by the class name comparison in
// showsTheRow(). The caller owns the result.
RecordField *createField(const QString &className)
{
    if (className == QLatin1String("DumpingGroundField"))
        return new DumpingGroundField;
    if (className == QLatin1String("ElectronicProductField"))
        return new ElectronicProductField;
    if (className == QLatin1String("NeutralizationInstallationField"))
        return new NeutralizationInstallationField;
    if (className == QLatin1String("PermissionField"))
        return new PermissionField;
    if (className == QLatin1String("PlaceField"))
        return new PlaceField;
    return new RegionField;
}

} // namespace

class tst_CatalogueFields : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs init() and cleanup() around each data row, not once per function. That is
        // why roundTripThroughTheMapper() can create its table again for every class.
        QVERIFY(ModuleDatabase::renew(m_database));
        // In five catalogues row 1 has a text and row 2 has NULL in its place, so id 2 exists but
        // displays nothing. Equipment differs: the tests use ids 2, 3 and 201 without inserting
        // them, so the renewed database has to bring them, and the nameless row is added as 500
        // under parent 201.
        QVERIFY(TestDatabase::run({
                "INSERT INTO dumping_grounds (id, name) VALUES (1, 'Składowisko Północ'), (2, NULL)",
                "INSERT INTO permissions (id, aboutDecision) VALUES (1, 'OŚ.6233.1.2020'), (2, NULL)",
                "INSERT INTO places (id, address) VALUES (1, 'Leśna 5, Wola'), (2, NULL)",
                "INSERT INTO regions (id, name) VALUES (1, 'Mazowsze'), (2, NULL)",
                "INSERT INTO neutralization_installations (id, name, street, localeNumberA, "
                "localeNumberB, postalCode, city) VALUES "
                "(1, 'Spalarnia %2 Zachód', 'Leśna', '12', '/3', '00-001', 'Wola'), (2, NULL, "
                "NULL, NULL, NULL, NULL, NULL)",
                "INSERT INTO electronic_products (id, name, parent_id, `index`) "
                "VALUES (500, NULL, 201, '99')",
        }));
    }

    void cleanup() { m_database.reset(); }

    // Columns shared by the three generic tests; each fetches just what it needs. "text" is what
    // "id" must display, "nullId" is a row that exists with a NULL text, and "column" is used by
    // the mapper test alone.
    void generic_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nullId");

        QTest::newRow("landfill") << "DumpingGroundField" << "dumpingGround_id" << 1
                                  << "Składowisko Północ" << 2;
        QTest::newRow("equipment") << "ElectronicProductField" << "electronicProduct_id" << 2
                                   << "Chłodziarki" << 500;
        // The literal "%2" in the name would be replaced if the text were passed through a further
        // QString::arg() call, so this row shows that it survives.
        QTest::newRow("installation") << "NeutralizationInstallationField"
                                      << "neutralizationInstallation_id" << 1
                                      << "Spalarnia %2 Zachód" << 2;
        QTest::newRow("permit") << "PermissionField" << "permission_id" << 1
                                << "OŚ.6233.1.2020" << 2;
        QTest::newRow("place") << "PlaceField" << "place_id" << 1 << "Leśna 5, Wola" << 2;
        QTest::newRow("region") << "RegionField" << "region_id" << 1 << "Mazowsze" << 2;
    }

    void showsTheRow_data() { generic_data(); }
    void showsTheRow()
    {
        QFETCH(QString, className);
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(int, nullId);

        // The scoped pointer deletes the field even when a failing QCOMPARE returns from the test
        // early.
        QScopedPointer<RecordField> field(createField(className));
        QCOMPARE(field->metaObject()->className(), className.toLatin1());
        QCOMPARE(field->value(), 0);
        QVERIFY(field->text().isEmpty());

        // setProperty() returns true only for a declared property, so this fails if "value" were
        // merely a dynamic one. Reading goes through the property once as well, and then through
        // the plain getter.
        QVERIFY(field->setProperty("value", id));
        QCOMPARE(field->property("value").toInt(), id);
        QCOMPARE(field->text(), text);

        // A row that is not there shows nothing but keeps its id.
        field->setValue(999);
        QCOMPARE(field->value(), 999);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->toolTip().isEmpty());

        // The row exists but its text is NULL: the id is kept and the text is empty. The tooltip
        // is not compared here, unlike for the unknown id and for 0.
        field->setValue(nullId);
        QCOMPARE(field->value(), nullId);
        QVERIFY(field->text().isEmpty());

        // A real id is set first so that 0, the value for "nothing chosen", has a text and a
        // tooltip to clear.
        field->setValue(id);
        field->setValue(0);
        QCOMPARE(field->value(), 0);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->toolTip().isEmpty());
    }

    void okAndCancel_data() { generic_data(); }
    void okAndCancel()
    {
        QFETCH(QString, className);
        QFETCH(int, id);
        QFETCH(QString, text);

        QScopedPointer<RecordField> field(createField(className));
        // The click must return while the dialog is still open, so the dialog has to be modal
        // without blocking in its own event loop.
        field->button()->click();
        QVERIFY(field->dialog() && field->dialog()->isVisible() && field->dialog()->isModal());
        // The picker is the catalogue's own editor (or tree), titled as it is.
        static const QHash<QString, QPair<QString, QString>> pickers{
            { "DumpingGroundField", { "DumpingGrounds", "Składowiska odpadów" } },
            { "ElectronicProductField",
              { "ElectronicProducts", "Katalog zużytego sprzętu elektrycznego i elektronicznego" } },
            { "NeutralizationInstallationField",
              { "NeutralizationInstallations", "Instalacje do unieszkodliwiania/odzysku" } },
            { "PermissionField", { "Permissions", "Form" } },
            { "PlaceField", { "Places", "Miejsce" } },
            { "RegionField", { "Regions", "Obszar działalności" } },
        };
        // Searching by class name keeps the check generic and spares including the header of each
        // catalogue. The lambda can use "pickers" without capturing it because the table is
        // static.
        const QList<QWidget *> children = field->dialog()->findChildren<QWidget *>();
        QVERIFY(std::any_of(children.cbegin(), children.cend(), [&className](QWidget *child) {
            return QLatin1String(child->metaObject()->className()) == pickers.value(className).first;
        }));
        QCOMPARE(field->dialog()->windowTitle(), pickers.value(className).second);
        FieldPicker::verifyOkThenCancel(*field, id, text);
    }

    void roundTripThroughTheMapper_data() { generic_data(); }
    void roundTripThroughTheMapper()
    {
        QFETCH(QString, className);
        QFETCH(QString, column);
        QFETCH(int, id);
        QFETCH(QString, text);

        // Row 1 refers to the catalogue row and row 2 holds NULL, which gives the mapper one value
        // to load and one blank to fill. For "landfill" the table is picks(id, dumpingGround_id)
        // with rows (1, 1) and (2, NULL).
        QVERIFY(TestDatabase::run({ QStringLiteral("CREATE TABLE picks (id INTEGER PRIMARY KEY, "
                                                   "%1 INTEGER)").arg(column),
                                    QStringLiteral("INSERT INTO picks VALUES (1, %1), (2, NULL)")
                                            .arg(id) }));
        QSqlTableModel model;
        model.setTable(QStringLiteral("picks"));
        QVERIFY(model.select());
        QScopedPointer<RecordField> field(createField(className));
        // addMapping() below receives the widget alone, so the object name is what ties the field
        // to its column. It has to be set first.
        field->setObjectName(column);
        DataMapper mapper;
        mapper.setModel(&model);
        mapper.addMapping(field.data());

        mapper.setCurrentId(1);
        QCOMPARE(field->value(), id);
        QCOMPARE(field->text(), text);
        // Moving from a filled record to a NULL one must reset the field to 0, not leave the id of
        // record 1 in it.
        mapper.setCurrentId(2);
        QCOMPARE(field->value(), 0);
        field->setValue(id);
        QVERIFY(mapper.save());
        // Reads the column with a query of its own, so the check covers what reached the database
        // and not what the model holds in memory.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT %1 FROM picks WHERE id=2").arg(column))
                         .toInt(),
                 id);
    }

    // Each cell is a number, a blank and a name. Id 2 is a kind, so its group fills the first cell
    // and the kind itself the second. Id 201 is a group, so it moves to the second cell.
    void equipmentToolTip_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("groupCell");
        QTest::addColumn<QString>("kindCell");

        QTest::newRow("kind") << 2 << "Chłodziarki"
                              << "1 Wielkogabarytowe urządzenia gospodarstwa domowego"
                              << "2 Chłodziarki";
        // A group has no group above it: the first cell holds the blank alone.
        QTest::newRow("group") << 201 << "Wielkogabarytowe urządzenia gospodarstwa domowego"
                               << " " << "1 Wielkogabarytowe urządzenia gospodarstwa domowego";
    }

    void equipmentToolTip()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, groupCell);
        QFETCH(QString, kindCell);

        ElectronicProductField field;
        field.setValue(id);
        QCOMPARE(field.text(), text);
        // Both cells are given to one arg() call, which substitutes them in a single pass; a
        // percent sign in the first could not be taken for a place marker.
        QCOMPARE(field.toolTip(),
                 QStringLiteral("<table><tr><td><b>Numer i nazwa grupy sprzętu:</b></td></tr>"
                                "<tr><td>%1</td></tr>"
                                "<tr><td><b>Numer i nazwa rodzaju sprzętu:</b></td></tr>"
                                "<tr><td>%2</td></tr></table>")
                         .arg(groupCell, kindCell));
    }

    // The first five columns are the stored parts and "address" is the line they must form. A
    // comma separates street and town parts only when both are there, and absent parts leave no
    // stray blanks.
    void installationToolTip_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("house");
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("address");

        // The flat is stored here with its slash, "/3", and gives "12/3". The "no street" row
        // stores a bare "3" and must give the same "12/3", so the slash is added just when it is
        // absent.
        QTest::newRow("full") << "Leśna" << "12" << "/3" << "00-001" << "Wola"
                              << "Leśna 12/3, 00-001 Wola";
        QTest::newRow("no flat") << "Leśna" << "12" << "" << "00-001" << "Wola"
                                 << "Leśna 12, 00-001 Wola";
        QTest::newRow("no street") << "" << "12" << "3" << "00-001" << "Wola"
                                   << "12/3, 00-001 Wola";
        QTest::newRow("town only") << "" << "" << "" << "" << "Wola" << "Wola";
        QTest::newRow("street only") << "Leśna" << "" << "" << "" << "" << "Leśna";
        QTest::newRow("nothing") << "" << "" << "" << "" << "" << "";
    }

    void installationToolTip()
    {
        QFETCH(QString, street);
        QFETCH(QString, house);
        QFETCH(QString, flat);
        QFETCH(QString, postalCode);
        QFETCH(QString, city);
        QFETCH(QString, address);

        QSqlQuery query;
        query.prepare(QStringLiteral("UPDATE neutralization_installations SET street=?, "
                                     "localeNumberA=?, localeNumberB=?, postalCode=?, city=? "
                                     "WHERE id=1"));
        // Values are bound by position, so this list must keep the order of the question marks
        // above.
        for (const QString &value : { street, house, flat, postalCode, city })
            query.addBindValue(value);
        QVERIFY(query.exec());

        // Created after the update, so the field looks up the row with its new address.
        NeutralizationInstallationField field;
        field.setValue(1);
        // The "%2" of the name stays as it is.
        QCOMPARE(field.toolTip(),
                 Qt::convertFromPlainText(QStringLiteral("Nazwa: Spalarnia %2 Zachód\nAdres: ") + address,
                                          Qt::WhiteSpaceNormal));
    }

    // Tests the route that bypasses the OK button: the picker's own accepted() signal must make
    // the field take the chosen row.
    void equipmentPickerIsConnectedByTheField()
    {
        ElectronicProductField field;
        field.button()->click();
        auto *picker = field.dialog()->findChild<ElectronicProducts *>();
        QVERIFY(picker);
        QCOMPARE(field.dialog()->windowTitle(),
                 QStringLiteral("Katalog zużytego sprzętu elektrycznego i elektronicznego"));
        // Equipment 3 is picked in the dialog but the field is not compared yet; that waits for
        // the signal.
        QVERIFY(FieldPicker::choose(&field, 3));
        // A double click hands the current item over.
        emit picker->accepted();
        QCOMPARE(field.value(), 3);
        QCOMPARE(field.text(), QStringLiteral("Zamrażarki"));
    }

private:
    // Handed to renew() before each test case and reset after it, so no database object is carried
    // over.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_CatalogueFields)
#include "tst_cataloguefields.moc"
