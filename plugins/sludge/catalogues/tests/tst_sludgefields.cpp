/*
 * Runs six catalogue fields through the same three tests. Each data row names a field class, the
 * picker its dialog should hold, the dialog's title, and the id and text of one catalogue row.
 * newField() turns the class name into a field, which the tests then drive either by setting its
 * value or through its button and dialog. The ids and texts have to agree with the rows of
 * catalogueFixture(), so a change there needs the same change in generic_data().
 */
#include "catalogues/SewageDecisionField.h"
#include "catalogues/SewagePlaceField.h"
#include "catalogues/SewageTreatmentPlantField.h"
#include "catalogues/SewageTypeField.h"
#include "catalogues/SoilField.h"
#include "catalogues/TreatmentField.h"
#include "testing/SludgeTest.h"

#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QToolButton>

using namespace SludgeTest;

namespace {

// The caller owns the field. TreatmentField is also the answer to an unknown name, so a misspelt
// class name in the data gives a working field of the wrong class.
RecordField *newField(const QString &className)
{
    if (className == QLatin1String("SewageDecisionField"))
        return new SewageDecisionField;
    if (className == QLatin1String("SewagePlaceField"))
        return new SewagePlaceField;
    if (className == QLatin1String("SewageTreatmentPlantField"))
        return new SewageTreatmentPlantField;
    if (className == QLatin1String("SewageTypeField"))
        return new SewageTypeField;
    if (className == QLatin1String("SoilField"))
        return new SoilField;
    return new TreatmentField;
}

} // namespace

class tst_SludgeFields : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return catalogueFixture();
    }

private slots:
    // Shared by the three _data slots below. Qt Test does not run a slot ending in _data as a test
    // of its own.
    void generic_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("decision") << "SewageDecisionField" << "SewageDecisions"
                                  << "Decyzje - osady ściekowe" << 1 << "OŚ.1.2024";
        QTest::newRow("place") << "SewagePlaceField" << "SewagePlaces" << "Miejsca zastosowania odpadów"
                               << 1 << "mazowieckie";
        QTest::newRow("plant") << "SewageTreatmentPlantField" << "SewageTreatmentPlants"
                               << "Oczyszczalnie ścieków" << 1 << "Warszawa";
        QTest::newRow("type") << "SewageTypeField" << "SewageTypes" << "Typy osadów" << 1 << "Osad A";
        QTest::newRow("soil") << "SoilField" << "Soils" << "Typy gleby" << 1 << "Gliniasta";
        // The one row whose id is not 1. A field that ignored the id and looked up row 1 could
        // pass the other five.
        QTest::newRow("treatment") << "TreatmentField" << "Treatments" << "Rodzaje obróbki" << 3 << "C";
    }

    void showsOneColumn_data() { generic_data(); }
    void showsOneColumn()
    {
        QFETCH(QString, className);
        QFETCH(int, id);
        QFETCH(QString, text);
        QScopedPointer<RecordField> field(newField(className));
        // Catches the TreatmentField that newField() returns for a name it does not know.
        QCOMPARE(QString::fromLatin1(field->metaObject()->className()), className);
        QCOMPARE(field->value(), 0);
        QVERIFY(field->text().isEmpty());
        // setProperty() returns true only for a property declared with Q_PROPERTY, so this also
        // proves that value can be set by name.
        QVERIFY(field->setProperty("value", id));
        QCOMPARE(field->text(), text);
        QVERIFY(field->toolTip().isEmpty());

        // A row that is gone shows nothing and keeps its id.
        field->setValue(999);
        QCOMPARE(field->value(), 999);
        QVERIFY(field->text().isEmpty());
        // Goes back to a row that exists first, so that 0 has a shown text to clear. After 999 the
        // text was already empty.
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
        QFETCH(QString, editor);
        QFETCH(QString, title);
        QFETCH(int, id);
        QFETCH(QString, text);
        QScopedPointer<RecordField> field(newField(className));
        field->button()->click();
        QVERIFY(field->dialog() && field->dialog()->isVisible() && field->dialog()->isModal());
        QCOMPARE(QString::fromLatin1(picker(field.data())->metaObject()->className()), editor);
        QCOMPARE(field->dialog()->windowTitle(), title);
        QVERIFY(picker(field.data())->listMode());
        FieldPicker::verifyOkThenCancel(*field, id, text);
    }

    void escapeOnlyHides_data() { generic_data(); }
    void escapeOnlyHides()
    {
        QFETCH(QString, className);
        QFETCH(int, id);
        QFETCH(QString, text);
        QScopedPointer<RecordField> field(newField(className));
        field->button()->click();
        // The row made current is not handed over, and nothing is cleared.
        QVERIFY(selectId(picker(field.data()), id));
        // The key goes to the dialog itself, whose handling of Escape is under test, not to the
        // picker inside it.
        QTest::keyClick(field->dialog(), Qt::Key_Escape);
        QVERIFY(!field->dialog()->isVisible());
        QCOMPARE(field->value(), 0);
        QVERIFY(field->text().isEmpty());

        // Nor is a shown row cleared, as Cancel would.
        field->setValue(id);
        // The second round starts from a set id. The first one began at 0, where a field that was
        // cleared and one left alone look the same.
        field->button()->click();
        settle();
        QTest::keyClick(field->dialog(), Qt::Key_Escape);
        QVERIFY(!field->dialog()->isVisible());
        QCOMPARE(field->value(), id);
        QCOMPARE(field->text(), text);
    }
};

VESTRANO_TEST_MAIN(tst_SludgeFields)
#include "tst_sludgefields.moc"
