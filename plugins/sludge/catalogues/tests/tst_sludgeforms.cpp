/*
 * Tests the module's forms first on a bare QWidget and then inside their editors. The bare tests
 * build a form by its class name, or directly from its Ui class, and check sizes, titles, labels,
 * layout positions and tab order. The binding test compares an editor's mapped columns with the
 * database table, saves a filled record and reads it back through a second editor. Only that test
 * needs a database: it makes one itself, and cleanup() drops it.
 */
#include "register/Sewages.h"
#include "testing/SludgeTest.h"

#include "ui_DocumentEditor.h"
#include "ui_SewageDecisions.h"
#include "ui_SewagePlaces.h"
#include "ui_SewageTreatmentPlants.h"
#include "ui_SewageTypes.h"
#include "ui_Sewages.h"

#include "MessageAnswers.h"
#include "TestMain.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSqlRecord>
#include <QTabWidget>

using namespace SludgeTest;

namespace {

// Builds the form of the class name on the host; false for an unknown name.
bool build(const QString &form, QWidget *host)
{
    // A temporary Ui object is enough, because it only holds pointers. setupUi() makes the widgets
    // descendants of the host, which owns them, and callers then find them by object name.
    if (form == QLatin1String("Sewages"))
        Ui::Sewages().setupUi(host);
    else if (form == QLatin1String("SewageTypes"))
        Ui::SewageTypes().setupUi(host);
    else if (form == QLatin1String("SewagePlaces"))
        Ui::SewagePlaces().setupUi(host);
    else if (form == QLatin1String("SewageDecisions"))
        Ui::SewageDecisions().setupUi(host);
    else if (form == QLatin1String("SewageTreatmentPlants"))
        Ui::SewageTreatmentPlants().setupUi(host);
    else if (form == QLatin1String("DocumentEditor"))
        Ui::DocumentEditor().setupUi(host);
    else
        return false;
    return true;
}

// The named widgets in the order the Tab key reaches them from the first.
QStringList focusChain(QWidget *host, const QStringList &names)
{
    QStringList order;
    // The first name must belong to a widget of the host, as the walk starts there and reads it at
    // once.
    QWidget *first = host->findChild<QWidget *>(names.first());
    QWidget *widget = first;
    // The focus chain is a ring, so the walk ends when it is back at the first widget. The test
    // comes after the body because it would already be true at the start.
    do {
        // Labels, inner widgets and others not asked for are passed over. A name missing from the
        // ring is left out, so the result is shorter than the list given: if only dateFrom were
        // reached, { dateFrom, dateTo } would give { dateFrom }.
        if (names.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return order;
}

// The widgets of the window whose focus links disagree with their
// neighbours' (a broken chain makes Tab skip fields and corrupts memory when
// the widgets are destroyed).
QStringList brokenFocusLinks(QWidget *window)
{
    QStringList broken;
    // findChildren() goes through all levels but leaves out the window itself, which is a link of
    // the ring too and is therefore added.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // One step forward and one back has to end at the same widget, and likewise the other way
        // round. If A's next is B but B's previous is C, A is reported.
        if (widget->nextInFocusChain()->previousInFocusChain() != widget
            || widget->previousInFocusChain()->nextInFocusChain() != widget)
            broken.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                          + widget->objectName());
    }
    return broken;
}

// A missing label gives a text that no form uses, so the comparison fails with the label's name in
// its output instead of reading a null pointer.
QString labelText(QWidget *host, const QString &name)
{
    auto *label = host->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("no label %1").arg(name);
}

// The column names of a table but its key.
QStringList tableColumns(const QString &table)
{
    QStringList columns;
    // Reads the default connection. A table that does not exist gives an empty record and so an
    // empty list.
    const QSqlRecord record = QSqlDatabase::database().record(table);
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i) != QLatin1String("id"))
            columns.append(record.fieldName(i));
    }
    // Sorted because the binding test sorts the mapped columns too. The order of columns in the
    // table does not matter.
    columns.sort();
    return columns;
}

// The register is the one editor that newCatalogue() is not asked for. The caller owns the result.
TableEditor *newEditor(const QString &className)
{
    if (className == QLatin1String("Sewages"))
        return new Sewages;
    return newCatalogue(className);
}

} // namespace

class tst_SludgeForms : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row as well as each plain test. For the tests on a bare host the
    // pointer is still null, and the reset does nothing.
    void cleanup() { m_database.reset(); }

    // --- The forms on a bare host ---

    void hosts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        // "Form" is the title Qt Designer gives a new widget. The register and the period form
        // carry it; the catalogues have titles of their own.
        QTest::newRow("register") << "Sewages" << QSize(700, 500) << "Form";
        QTest::newRow("types") << "SewageTypes" << QSize(630, 444) << "Typy osadów";
        QTest::newRow("places") << "SewagePlaces" << QSize(447, 354) << "Miejsca zastosowania odpadów";
        QTest::newRow("decisions") << "SewageDecisions" << QSize(400, 300) << "Decyzje - osady ściekowe";
        QTest::newRow("plants") << "SewageTreatmentPlants" << QSize(541, 424) << "Oczyszczalnie ścieków";
        QTest::newRow("period") << "DocumentEditor" << QSize(535, 442) << "Form";
    }

    void hosts()
    {
        QFETCH(QString, form);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        // Two hosts, because the generated setupUi() sets the object name only where it is empty:
        // the first host takes the form's name, the second keeps "host".
        QWidget unnamed;
        QVERIFY(build(form, &unnamed));
        QCOMPARE(unnamed.objectName(), form);
        QCOMPARE(unnamed.size(), size);
        QCOMPARE(unnamed.windowTitle(), title);
        QWidget named;
        named.setObjectName(QStringLiteral("host"));
        QVERIFY(build(form, &named));
        QCOMPARE(named.objectName(), QStringLiteral("host"));
        // A default QMargins is zero on all four sides, so the form reaches the edge of its host.
        QCOMPARE(named.layout()->contentsMargins(), QMargins());

        if (form == QLatin1String("DocumentEditor")) {
            // A group box over a spacer, no tabs.
            QVERIFY(!named.findChild<QTabWidget *>());
            QCOMPARE(named.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
                     QStringLiteral("Okres raportowania"));
            QCOMPARE(labelText(&named, "label"), QStringLiteral("Od:"));
            QCOMPARE(labelText(&named, "label_2"), QStringLiteral("Do:"));
            QVERIFY(named.findChild<DateEdit *>(QStringLiteral("dateFrom")));
            QVERIFY(named.findChild<DateEdit *>(QStringLiteral("dateTo")));
            // The remaining checks are about tabs, which the period form does not have.
            return;
        }
        // One tab "Dane" on the right, current.
        auto *tabs = named.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Dane"));
        QCOMPARE(tabs->tabPosition(), QTabWidget::East);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tab"));
        // Only the register scrolls.
        QCOMPARE(named.findChild<QScrollArea *>() != nullptr, form == QLatin1String("Sewages"));
    }

    void registerFrame()
    {
        QWidget host;
        Ui::Sewages ui;
        ui.setupUi(&host);
        QCOMPARE(ui.scrollArea->frameShape(), QFrame::NoFrame);
        QVERIFY(ui.scrollArea->widgetResizable());
        QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
        QCOMPARE(ui.formLayout->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
        // The form alone sets no unit and leaves the purposes empty.
        for (NumberEdit *number : { ui.weightA, ui.weightB, ui.weightC, ui.weightD, ui.surface })
            QVERIFY(number->suffix().isEmpty());
        QCOMPARE(ui.target->count(), 0);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("type without colon") << "Sewages" << "label" << "Typ osadu" << false;
        QTest::newRow("treatment wraps") << "Sewages" << "label_12"
                                         << "Rodzaj obróbki przeprowadzonej przez wytwórcę:" << true;
        QTest::newRow("card number") << "Sewages" << "label_17" << "Nr karty przekazania odpadu:"
                                     << false;
        QTest::newRow("organic") << "SewageTypes" << "label_3"
                                 << "Zawartość substancji organicznych:" << false;
        QTest::newRow("nickel") << "SewageTypes" << "label_17" << "Nikiel:" << false;
        QTest::newRow("salmonella") << "SewageTypes" << "label_12"
                                    << "Bakterie z rodzaju Salmonella w 100 g osadów przeznaczonych "
                                       "do badań:"
                                    << true;
        QTest::newRow("eggs") << "SewageTypes" << "label_9" << "Łączna liczba żywych jaj pasożytów:"
                              << false;
        QTest::newRow("precinct") << "SewagePlaces" << "label_5" << "Nr obrębu geodezyjnego:" << false;
        QTest::newRow("decision") << "SewageDecisions" << "label"
                                  << "Decyzja w zakresie gospodarki odpadami:" << true;
        QTest::newRow("postal code") << "SewageTreatmentPlants" << "label_5" << "Kod:" << false;
    }

    void labels()
    {
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        QWidget host;
        QVERIFY(build(form, &host));
        QCOMPARE(labelText(&host, label), text);
        // The label exists at this point: without it the comparison above would have failed, and a
        // failed QCOMPARE leaves the test function.
        QCOMPARE(host.findChild<QLabel *>(label)->wordWrap(), wraps);
        if (form == QLatin1String("Sewages") && !wraps) {
            // The register's one wrapping label is the treatment's.
            QStringList wrapping;
            // Looks at every label in the form, so a second one set to wrap fails here even though
            // no data row names it.
            for (QLabel *each : host.findChildren<QLabel *>()) {
                if (each->wordWrap())
                    wrapping.append(each->objectName());
            }
            QCOMPARE(wrapping, QStringList{ "label_12" });
        }
    }

    void typeGroups()
    {
        QWidget host;
        Ui::SewageTypes ui;
        ui.setupUi(&host);
        QCOMPARE(ui.groupBox_2->title(), QStringLiteral("Kategoria"));
        QCOMPARE(ui.groupBox->title(), QStringLiteral("Zawartość metali ciężkich"));
        // These 9 and 7 number fields, with the name and the five check boxes, make up the 22
        // inputs that binding_data() expects of the sewage types.
        QCOMPARE(ui.groupBox_2->findChildren<NumberEdit *>().size(), 9);
        QCOMPARE(ui.groupBox->findChildren<NumberEdit *>().size(), 7);
        for (NumberEdit *number : host.findChildren<NumberEdit *>()) {
            QVERIFY2(number->minimumWidth() >= 110, qPrintable(number->objectName()));
            QVERIFY(number->suffix().isEmpty());
        }
        QCOMPARE(ui.formA->text(), QStringLiteral("Ziemista"));
        QCOMPARE(ui.formB->text(), QStringLiteral("Mazista"));
        QCOMPARE(ui.formC->text(), QStringLiteral("Płynna"));
        QCOMPARE(ui.isolationA->text(), QStringLiteral("Wyizolowano"));
        QCOMPARE(ui.isolationB->text(), QStringLiteral("Nie wyizolowano"));
        // Five independent boxes.
        ui.formA->setChecked(true);
        ui.formB->setChecked(true);
        ui.isolationA->setChecked(true);
        ui.isolationB->setChecked(true);
        // In an exclusive group, checking formB would have unchecked formA. The same holds for the
        // isolation pair, where both may be on although the texts contradict each other.
        QVERIFY(ui.formA->isChecked() && ui.formB->isChecked() && !ui.formC->isChecked());
        QVERIFY(ui.isolationA->isChecked() && ui.isolationB->isChecked());
    }

    void emptyRowsTakeNoHeight()
    {
        QWidget host;
        Ui::Sewages ui;
        ui.setupUi(&host);
        host.show();
        // The layout gives the widgets their final geometry only once the window is shown, and the
        // gaps measured below depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        int row = -1;
        QFormLayout::ItemRole role;
        // getWidgetPosition() sets the row to -1 for a widget that is not in the layout, and then
        // sets no role. Checking the row first is what makes the later role checks meaningful.
        ui.formLayout->getWidgetPosition(ui.target, &row, &role);
        QCOMPARE(row, 9);
        ui.formLayout->getWidgetPosition(ui.surface, &row, &role);
        QCOMPARE(row, 10);
        // Row 8 is counted by the layout but holds nothing, neither a label, nor a field, nor an
        // item across both columns.
        QVERIFY(!ui.formLayout->itemAt(8, QFormLayout::LabelRole));
        QVERIFY(!ui.formLayout->itemAt(8, QFormLayout::FieldRole));
        QVERIFY(!ui.formLayout->itemAt(8, QFormLayout::SpanningRole));
        // The purpose follows the place as the place follows the plant.
        const int placeGap = ui.label_9->geometry().top() - ui.label_8->geometry().bottom();
        const int plantGap = ui.label_8->geometry().top() - ui.label_7->geometry().bottom();
        QVERIFY2(qAbs(placeGap - plantGap) <= 4, qPrintable(QStringLiteral("%1 %2").arg(placeGap).arg(plantGap)));
        ui.formLayout->getWidgetPosition(ui.groupBox, &row, &role);
        QCOMPARE(row, 13);
        QCOMPARE(role, QFormLayout::SpanningRole);
        ui.formLayout->getWidgetPosition(ui.groupBox_2, &row, &role);
        QCOMPARE(row, 14);
        QCOMPARE(role, QFormLayout::SpanningRole);
        QVERIFY(ui.formLayout->itemAt(15, QFormLayout::LabelRole)->spacerItem());

        QWidget plants;
        Ui::SewageTreatmentPlants grid;
        grid.setupUi(&plants);
        plants.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plants));
        // Columns count from 0, so the loop covers all four of the grid. itemAtPosition() also
        // finds an item that merely spans a cell, so nothing reaches into these rows from a
        // neighbour.
        for (int empty : { 1, 2 }) {
            for (int column = 0; column < 4; ++column)
                QVERIFY(!grid.gridLayout->itemAtPosition(empty, column));
        }
        QVERIFY(!grid.gridLayout->itemAtPosition(0, 3));
        QVERIFY(!grid.gridLayout->itemAtPosition(3, 3));
        QCOMPARE(grid.gridLayout->columnCount(), 4);
        // The same measure as for the register: the gap across the empty rows must match the gap
        // between two neighbouring rows to within 4 pixels.
        const int emptyGap = grid.street->geometry().top() - grid.name->geometry().bottom();
        const int rowGap = grid.streetHouse->geometry().top() - grid.street->geometry().bottom();
        QVERIFY(qAbs(emptyGap - rowGap) <= 4);
    }

    void ownerBelowTheSpacer()
    {
        QWidget host;
        Ui::SewageDecisions ui;
        ui.setupUi(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        int row, column, rowSpan, columnSpan;
        ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.owner), &row, &column, &rowSpan,
                                       &columnSpan);
        QCOMPARE(row, 6);
        QCOMPARE(columnSpan, 2);
        // spacerItem() is null for a widget or a nested layout, so this holds only if row 5 is a
        // real spacer.
        QVERIFY(ui.gridLayout->itemAtPosition(5, 0)->spacerItem());
        QCOMPARE(ui.owner->text(), QStringLiteral("Zezwolenie wydane dla właściciela programu"));
        // At the foot of the page, the spacer taking the height between.
        QVERIFY(ui.owner->geometry().top() - ui.publisher->geometry().bottom() > 40);
    }

    void focusChains_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("register")
                << "Sewages"
                << QStringList{ "sewageType_id", "date", "weightA", "weightB", "weightC", "weightD",
                                "sewageTreatmentPlant_id", "sewagePlace_id", "target", "surface",
                                "soil_id", "treatment_id", "ownerA_id", "sewageDecisionA_id",
                                "ownerB_id", "sewageDecisionB_id", "cardNumber" };
        QTest::newRow("types")
                << "SewageTypes"
                << QStringList{ "name", "valueA", "valueB", "valueC", "valueD", "valueE", "valueF",
                                "valueG", "valueH", "valueI", "metalA", "metalB", "metalC", "metalD",
                                "metalE", "metalF", "metalG", "formA", "formB", "formC",
                                "isolationA", "isolationB" };
        QTest::newRow("places") << "SewagePlaces"
                                << QStringList{ "province", "district", "commune", "numberA",
                                                "numberB" };
        // The owner box comes second although it sits at the foot of the page. The chain is the
        // tab order set in the form, not the order on the screen.
        QTest::newRow("decisions") << "SewageDecisions"
                                   << QStringList{ "name", "owner", "about", "dateFrom", "dateTo",
                                                   "publisher" };
        // The tab widget is listed to fix its place after the last field. It is no input, which is
        // why this chain has 11 names and the binding data says 10.
        QTest::newRow("plants") << "SewageTreatmentPlants"
                                << QStringList{ "name", "street", "streetHouse", "streetLocale",
                                                "city", "postalCode", "province", "commune",
                                                "phone", "fax", "tabWidget" };
        QTest::newRow("period") << "DocumentEditor" << QStringList{ "dateFrom", "dateTo" };
    }

    void focusChains()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, chain);
        QWidget host;
        QVERIFY(build(form, &host));
        // The list serves both as the names to look for and as the order expected. A ring has no
        // beginning, so the comparison starts from the first name.
        QCOMPARE(focusChain(&host, chain), chain);
    }

    // --- The forms in their editors ---

    void binding_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("inputs");
        // The last column counts the table's columns without its id. For the register that is the
        // 17 names of its focus chain.
        QTest::newRow("register") << "Sewages" << "sewages" << 17;
        QTest::newRow("types") << "SewageTypes" << "sewage_types" << 22;
        QTest::newRow("places") << "SewagePlaces" << "sewage_places" << 5;
        QTest::newRow("soils") << "Soils" << "soils" << 1;
        QTest::newRow("decisions") << "SewageDecisions" << "sewage_decisions" << 6;
        QTest::newRow("treatments") << "Treatments" << "treatments" << 1;
        QTest::newRow("plants") << "SewageTreatmentPlants" << "sewage_treatment_plants" << 10;
    }

    void binding()
    {
        QFETCH(QString, className);
        QFETCH(QString, table);
        QFETCH(int, inputs);
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(catalogueFixture()));
        QScopedPointer<TableEditor> editor(newEditor(className));
        editor->show();
        settle();
        // The form's tab order, set inside the editor's window, keeps the chain whole.
        QCOMPARE(brokenFocusLinks(editor.data()), QStringList());
        QStringList bound = editor->dataMapper()->columns();
        bound.sort();
        // The count is checked besides the names, because a column dropped from both the form and
        // the table would leave the two lists equal.
        QCOMPARE(bound.size(), inputs);
        QCOMPARE(bound, tableColumns(table));
        // Each input carries the name of its column, the same names that the focus chain data
        // uses.
        for (const QString &column : bound)
            QCOMPARE(editor->dataMapper()->widget(column)->objectName(), column);

        // A record with a value in every column saves and reads back.
        editor->newButton()->click();
        settle();
        // Taken before saving, as both the stored row and the second editor are looked up under
        // this id.
        const int id = editor->currentId();
        QVERIFY(id > 0);
        const QHash<QString, QString> expected = fillForm(editor.data());
        // An input left unfilled would escape the round trip, so fillForm() has to report a value
        // for each one.
        QCOMPARE(expected.size(), inputs);
        // Texts typed into identifier fields (a postal code) are questioned
        // and saved all the same.
        const MessageAnswers answers(QMessageBox::Yes);
        editor->saveButton()->click();
        settle();
        // A message that offers no Yes, such as a plain error, fails the test and shows its text.
        for (const Message::Request &request : answers.asked())
            QVERIFY2(request.buttons.testFlag(QMessageBox::Yes), qPrintable(request.text));
        QCOMPARE(storedRow(table, id, bound), expected);
        // A second editor, so that the values come from the database and not from the widgets that
        // were just filled.
        QScopedPointer<TableEditor> again(newEditor(className));
        again->show();
        QVERIFY(selectId(again.data(), id));
        QCOMPARE(again->dataMapper()->columns().size(), inputs);
        for (const QString &column : bound) {
            QWidget *widget = again->dataMapper()->widget(column);
            const QVariant shown = again->dataMapper()->value(widget);
            // Brings the shown value to the text form of the expected one. QString::number() keeps
            // six significant digits: 12.5 gives "12.5", but 1234567 would give "1.23457e+06", so
            // the numbers filled in must stay within that length.
            QString text = shown.toString();
            if (shown.typeId() == QMetaType::QDate)
                text = shown.toDate().toString(Qt::ISODate);
            else if (shown.typeId() == QMetaType::Double)
                text = QString::number(shown.toDouble());
            QCOMPARE(text, expected.value(column));
        }
    }

private:
    // Set by the binding test only, anew for each data row, and null in the other tests.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_SludgeForms)
#include "tst_sludgeforms.moc"
