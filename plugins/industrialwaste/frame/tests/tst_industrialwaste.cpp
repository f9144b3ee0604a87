#include "mainwindow/MainWindow.h"

#include "Clock.h"
#include "EditorActions.h"
#include "Filter.h"
#include "ListReading.h"
#include "ModulePagesTest.h"
#include "ModulePlugin.h"
#include "StatementGate.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TestDatabase.h"
#include "TestMain.h"
#include "WindowInput.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QProgressDialog>
#include <QTimer>

namespace {

// The items of the module, each opening its page; every icon comes from the
// module's resources, so none is null.
const QList<ModulePagesTest::Item> Items{
        {"register", "Odpady", "Vestrano", "industrial_wastes", "IndustrialWastes"},
        {"catalogues", "Katalogi", "Zarządzanie katalogami", "catalogues", "Catalogues"},
        {"PRTR", "PRTR", "PRTR nie związane z bieżącą ewidencją odpadów", "prtr", "PRTRS"},
        {"corrections", "Korekta magazynu", "Korekta magazynu", "corrections", "Corrections"},
        {"limits", "Limity", "Limity", "limits", "Limits"},
        {"documents", "Dokumenty", "Generowanie dokumentów i statystyk", "documents", "Documents"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_IndustrialWaste : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_IndustrialWaste()
        : ModulePagesTest(QStringLiteral(TARNVEL_FILE), "IndustrialWaste", QStringLiteral("Odpady"),
                          QStringLiteral("2.16.2"), Items, PageDatabase::None)
    {
    }

private slots:
    void shownByTheMainWindow()
    {
        MainWindow window;
        // No module setting means "Odpady", so the module is chosen at start.
        verifyOnlyEntry(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(moduleEntry(window)->isChecked());
        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->item(5)->text(), QStringLiteral("Dokumenty"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Zarządzanie katalogami"));

        list->setCurrentRow(0);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("IndustrialWastes"));
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(5);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }

    // A search typed into the register's "filtr" at 50 ms a key while each
    // key's reading of the register is held back (its statement waits
    // beside the window): every key reaches the box, the list's filter
    // follows the whole text, no window takes the input; a click on another
    // item of the module list meanwhile shows its page, and once the
    // reading is let go instead, the list holds the record typed alone.
    void keysAndClicksGoOnWhileTheRegisterIsRead_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("another item clicked") << true;
        QTest::newRow("reading let go") << false;
    }

    void keysAndClicksGoOnWhileTheRegisterIsRead()
    {
        QFETCH(bool, leave);
        MainWindow window;
        QVERIFY(showWindow(window, QSize(1280, 900)));
        // Records of a few batches, each with the number it is found by.
        const int year = Clock::today().year();
        QVERIFY(TestDatabase::run(
                {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i + 1 FROM n WHERE i < 101199) "
                                "INSERT INTO industrial_wastes (originDate, originWeight, comment, template) "
                                "SELECT printf('%1-%02d-%02d', i % 12 + 1, i % 28 + 1), i % 97 + 0.5, "
                                "printf('%d z linii %d', i, i % 17), 0 FROM n")
                         .arg(year)}));
        QListWidget *items = itemList(window);
        items->setCurrentRow(1);
        items->setCurrentRow(0);
        EditorActions::settle();
        TableEditor *registerList = nullptr;
        for (TableEditor *editor : ListReading::lists(shownPage(window))) {
            if (editor->tableName() == QLatin1String("industrial_wastes"))
                registerList = editor;
        }
        QVERIFY(registerList);
        // The register keeps the search of the page before.
        Filter *filter = registerList->filter();
        filter->clear();
        EditorActions::settle();
        QVERIFY(registerList->model()->canFetchMore());
        const TableModel *model = registerList->model();

        StatementGate gate;
        QVERIFY(gate.isWatching());
        // Nothing modal, no progress window, the whole time.
        bool modal = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&modal] {
            if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
                modal = true;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QProgressDialog *>(widget) && widget->isVisible())
                    modal = true;
            }
        });
        watch.start(5);

        // The keys go where the window system hands them: to the window
        // with the keyboard and its focus, taken by a click on the box; the
        // typing goes on in whatever loop the window's thread runs.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(WindowInput::click(filter));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(filter));
        const QString typed = QStringLiteral("100504");
        int keys = 0;
        bool unheld = false;
        QTimer typing;
        QObject::connect(&typing, &QTimer::timeout, &typing, [&] {
            if (!WindowInput::key(typed.at(keys).toLatin1()))
                unheld = true;
            if (++keys == typed.size())
                typing.stop();
        });
        typing.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(keys, int(typed.size()), 60000);
        // No key went without a window to take it.
        QVERIFY(!unheld);
        // The last key's reading is held back as each one before it was.
        QTRY_VERIFY_WITH_TIMEOUT(gate.isHolding(), 60000);
        QVERIFY(gate.held() >= 1);
        QCOMPARE(filter->text(), typed);
        QCOMPARE(model->filterValues().value(0).toString(), typed + QLatin1Char('%'));
        QVERIFY(model->isReading());

        if (leave) {
            // "Katalogi", while the register is still read.
            const QRect item = items->visualItemRect(items->item(1));
            QVERIFY(WindowInput::click(items->viewport(), item.center()));
            QTRY_COMPARE_WITH_TIMEOUT(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"), 60000);
            QCOMPARE(items->currentRow(), 1);
        } else {
            gate.open();
            EditorActions::settle();
            QCOMPARE(filter->text(), typed);
            QCOMPARE(registerList->rowCount(), 1);
            const int comment = model->fieldIndex(QStringLiteral("comment"));
            QCOMPARE(model->index(0, comment).data().toString(), QStringLiteral("100504 z linii 0"));
        }
        watch.stop();
        QVERIFY(!modal);
        EditorActions::settle();
        QVERIFY(TestDatabase::run({QStringLiteral("DELETE FROM industrial_wastes WHERE comment LIKE '% z linii %'")}));
    }
};

VESTRANO_TEST_MAIN(tst_IndustrialWaste)
#include "tst_industrialwaste.moc"
