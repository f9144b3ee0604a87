/*
 * Tests the editor of limits with its seven nested link lists, and the editor of pollutant
 * releases. init() renews the database and seeds two limits and two owners; a test then builds the
 * editor, lets it settle, drives its widgets and compares both the form and the stored rows. The
 * lists depend on the limit selected in the outer editor, so tests select a limit by id before
 * reading or filling them. Widgets are found by object name, which ties the tests to the names
 * used in the forms. The last test feeds rule cases to either editor through one shared helper.
 */
#include "register/LimitDumpingGrounds.h"
#include "register/LimitNeutralizationMethods.h"
#include "register/LimitOwners.h"
#include "register/LimitPlaces.h"
#include "register/LimitRegions.h"
#include "register/LimitWastes.h"
#include "register/Limits.h"
#include "register/PRTRS.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "FormWalk.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>

using namespace EditorActions;

namespace {

// The link list in the group box of the limits form.
TableEditor *linkList(const Limits &limits, const char *group)
{
    // Just the direct children of the box are searched, so an editor nested deeper isn't taken for
    // the list. A missing box gives a null pointer, which form() reports with the name of the
    // group.
    auto *box = limits.centralWidget()->findChild<QGroupBox *>(QLatin1String(group));
    return box ? box->findChild<TableEditor *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The order matters: form() pairs these names by index with the expected classes, and
// listsFollowTheLimit() with the expected row counts. A new group has to be added in all three
// places, and to the loop limit of 7 in form().
const char *const Groups[] = { "wastes", "neutralizationMethods", "places", "dumpingGrounds",
                               "ownersA", "regionsA", "ownersB" };

// Settles after the click because the tests read the database or the form as soon as this returns.
void save(TableEditor &editor)
{
    editor.saveButton()->click();
    settle();
}

} // namespace

// Each test builds its editor as a local object after init() has seeded the rows. The editor is
// therefore gone before cleanup() drops the database it works on.
class tst_Limits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // The session is a singleton that outlives a test, so an unsaved-changes flag left by one
        // test would otherwise be carried into the next.
        Session::instance().setUnsavedChanges(false);
        // The two limits differ in wasteType, NULL against 1, which wasteType() uses. Their ids 1
        // and 2 are also the bound that newLimit() checks a new id against.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO limits(id, name, weight, wasteType) VALUES(1, 'Pierwszy', 10, NULL), "
                "(2, 'Drugi', 5, 1)",
                "INSERT INTO owners(id, name) VALUES(500, 'Odbiorca'), (501, 'Przekazujący')",
        }));
    }

    void cleanup()
    {
        m_database.reset();
    }

    void form()
    {
        Limits limits;
        settle();
        QCOMPARE(EditorList::shownCaptions(limits),
                 (QStringList{ "Nazwa", "Komentarz", "Masa", "Pochodzenie", "Zagospodarowanie" }));
        auto *tabs = limits.centralWidget()->findChild<QTabWidget *>("dfsdf");
        QCOMPARE(tabs->tabPosition(), QTabWidget::East);
        QCOMPARE(tabs->currentIndex(), 0);
        QStringList tabTitles;
        for (int i = 0; i < tabs->count(); ++i)
            tabTitles.append(tabs->tabText(i));
        QCOMPARE(tabTitles, (QStringList{ "Ogólne", "Przyjęcie/Przekazanie", "Odzysk/Unieszkodliwienie" }));
        QVERIFY(limits.centralWidget()->findChild<NumberEdit *>("weight")->suffix().contains("Mg"));
        // The seven lists sit in their groups.
        const QList<QByteArray> classes = { "LimitWastes", "LimitNeutralizationMethods", "LimitPlaces",
                                            "LimitDumpingGrounds", "LimitOwners", "LimitRegions", "LimitOwners" };
        // ownersA and ownersB hold the same class, so this check can't tell them apart. What
        // separates them is the type stored with each link, covered by listsFollowTheLimit() and
        // receivingOwner().
        for (int i = 0; i < 7; ++i) {
            TableEditor *list = linkList(limits, Groups[i]);
            QVERIFY2(list, Groups[i]);
            QCOMPARE(QByteArray(list->metaObject()->className()), classes.at(i));
        }
    }

    // Six rows serve the seven groups, since ownersA and ownersB share the class LimitOwners and
    // ownersB stands for both.
    void linkForms_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("wastes") << "wastes" << "Limit - Odpady" << "Odpad:" << "Odpad";
        QTest::newRow("methods") << "neutralizationMethods" << "Limity - Metoda odzysku/unieszkodliwiania"
                                 << "Metoda:" << "Metoda";
        QTest::newRow("places") << "places" << "Limity - Miejsce odzysku/unieszkodliwiania" << "Miejsce:"
                                << "Miejsce";
        QTest::newRow("landfills") << "dumpingGrounds" << "Limity - Składowisko odpadów" << "Składowisko:"
                                   << "Nazwa";
        QTest::newRow("owners") << "ownersB" << "Limity - posiadacz odpadów" << "Posiadacz odpadów:"
                                << "Posiadacz";
        QTest::newRow("regions") << "regionsA" << "Limity - Obszar działalności" << "Obszar działalności:"
                                 << "Region";
    }

    void linkForms()
    {
        QFETCH(QString, group);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        Limits limits;
        settle();
        // The byte array made by toLatin1() lives until the end of this statement, long enough for
        // linkList() to use the pointer into it. Keeping the pointer in a variable of its own
        // would leave it dangling.
        TableEditor *list = linkList(limits, group.toLatin1().constData());
        QVERIFY(list);
        QCOMPARE(list->dialog()->windowTitle(), title);
        // The central widget carries the class name of its editor as object name, so renaming the
        // class means renaming the widget in its form.
        QCOMPARE(list->centralWidget()->objectName(), QString::fromLatin1(list->metaObject()->className()));
        QCOMPARE(list->centralWidget()->findChild<QLabel *>("label")->text(), label);
        QCOMPARE(EditorList::shownCaptions(*list), QStringList{ caption });
    }

    void methodsListHiddenOnes()
    {
        Limits limits;
        settle();
        TableEditor *methods = linkList(limits, "neutralizationMethods");
        auto *box = methods->centralWidget()->findChild<QComboBox *>("neutralizationMethod_id");
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names.append(box->itemText(i));
        QVERIFY(names.contains("R14"));
        QVERIFY(names.contains("R15"));
        // An equal count shows that no method of the table is left out of the box and that no
        // blank entry is added to it.
        QCOMPARE(names.size(), ModuleDatabase::scalar("SELECT COUNT(*) FROM neutralization_methods").toInt());
    }

    void wasteType()
    {
        Limits limits;
        settle();
        auto *all = limits.centralWidget()->findChild<QRadioButton *>("wasteType1");
        auto *dangerous = limits.centralWidget()->findChild<QRadioButton *>("wasteType2");
        // Limit 1 was seeded with a NULL wasteType, and the form shows that as the first button.
        QVERIFY(selectId(limits, 1));
        QVERIFY(all->isChecked());
        dangerous->click();
        save(limits);
        QCOMPARE(ModuleDatabase::scalar("SELECT wasteType FROM limits WHERE id=1").toInt(), 1);
        // Going to limit 2 and back makes the form load limit 1 anew, so the checked button
        // reflects the stored 1 and not just the earlier click.
        QVERIFY(selectId(limits, 2));
        QVERIFY(selectId(limits, 1));
        QVERIFY(dangerous->isChecked());
        QVERIFY(!all->isChecked());
    }

    void listsFollowTheLimit()
    {
        // Limit 1 gets a single waste, limit 2 at least one link in each list. Links with a NULL
        // target, such as the place, still count as rows.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO limit_wastes(limit_id, waste_id) VALUES(1, 1), (2, 2), (2, 3)",
                "INSERT INTO limit_neutralization_methods(limit_id, neutralizationMethod_id) VALUES(2, 1)",
                "INSERT INTO limit_places(limit_id, place_id) VALUES(2, NULL)",
                "INSERT INTO limit_dumping_grounds(limit_id, dumpingGround_id) VALUES(2, NULL)",
                "INSERT INTO limit_owners(limit_id, owner_id, type) VALUES(2, 500, 0), (2, 500, 1), (2, 501, 1)",
                "INSERT INTO limit_regions(limit_id, region_id, type) VALUES(2, NULL, 0)",
        }));
        Limits limits;
        settle();
        QVERIFY(selectId(limits, 1));
        QList<int> counts;
        for (const char *group : Groups)
            counts.append(linkList(limits, group)->rowCount());
        QCOMPARE(counts, (QList<int>{ 1, 0, 0, 0, 0, 0, 0 }));
        QVERIFY(selectId(limits, 2));
        counts.clear();
        for (const char *group : Groups)
            counts.append(linkList(limits, group)->rowCount());
        // The owners of limit 2 split by type: (500, 0) goes to ownersA, giving 1, while (500, 1)
        // and (501, 1) go to ownersB, giving 2. The same owner may thus stand in both lists.
        QCOMPARE(counts, (QList<int>{ 2, 1, 1, 1, 1, 1, 2 }));
    }

    // The test enters nothing but the owner. The limit id has to come from the limit selected
    // outside, and the type from the list in which the link was added.
    void receivingOwner()
    {
        Limits limits;
        settle();
        QVERIFY(selectId(limits, 1));
        TableEditor *receiving = linkList(limits, "ownersB");
        TableEditor *transferring = linkList(limits, "ownersA");
        receiving->newButton()->click();
        settle();
        receiving->centralWidget()->findChild<SpecialField *>("owner_id")->setValue(500);
        receiving->dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        settle();
        // In SQL, joining a NULL with || makes the whole text NULL, so a link saved without its
        // limit or type would fail here as well.
        QCOMPARE(ModuleDatabase::column("SELECT limit_id || '|' || owner_id || '|' || type FROM limit_owners"),
                 (QVariantList{ "1|500|1" }));
        QCOMPARE(EditorList::columnTexts(*receiving, "Posiadacz"), QStringList{ "Odbiorca" });
        QCOMPARE(transferring->rowCount(), 0);
        // Changing the limit and returning reloads both lists, which shows that the link is
        // assigned to the right one by its stored type and not just by where it was added.
        QVERIFY(selectId(limits, 2));
        QVERIFY(selectId(limits, 1));
        QCOMPARE(receiving->rowCount(), 1);
        QCOMPARE(transferring->rowCount(), 0);
    }

    void removingALimitEmptiesItsLinks()
    {
        // Limit 1 is linked in each of the six tables, with owners of both types. The link of
        // limit 2 is there to show that the removal stays within one limit.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO limit_wastes(limit_id, waste_id) VALUES(1, 1), (2, 2)",
                "INSERT INTO limit_neutralization_methods(limit_id) VALUES(1)",
                "INSERT INTO limit_places(limit_id) VALUES(1)",
                "INSERT INTO limit_dumping_grounds(limit_id) VALUES(1)",
                "INSERT INTO limit_owners(limit_id, type) VALUES(1, 0), (1, 1)",
                "INSERT INTO limit_regions(limit_id, type) VALUES(1, 0)",
        }));
        // The answer Yes has to be in place before the remove button is clicked, so that a
        // confirmation is answered without a user.
        MessageAnswers answers(QMessageBox::Yes);
        Limits limits;
        settle();
        QVERIFY(selectId(limits, 1));
        limits.removeButton()->click();
        settle();
        for (const char *table : { "limit_wastes", "limit_neutralization_methods", "limit_places",
                                   "limit_dumping_grounds", "limit_owners", "limit_regions" })
            QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE limit_id=1")
                                                    .arg(QLatin1String(table)))
                             .toInt(),
                     0);
        // Of the two waste links just the one of limit 2 may remain.
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM limit_wastes").toInt(), 1);
    }

    void newLimit()
    {
        Limits limits;
        settle();
        limits.newButton()->click();
        settle();
        const int id = limits.currentId();
        QVERIFY(id > 2);
        auto *origin = limits.centralWidget()->findChild<QComboBox *>("industrialWasteOperationType_id");
        auto *management = limits.centralWidget()->findChild<QComboBox *>("industrialWasteManagementType_id");
        // An index of -1 means that nothing is chosen. The save below has to store this as NULL,
        // not as some default type.
        QCOMPARE(origin->currentIndex(), -1);
        QCOMPARE(management->currentIndex(), -1);
        QVERIFY(limits.centralWidget()->findChild<QRadioButton *>("wasteType1")->isChecked());
        limits.centralWidget()->findChild<QLineEdit *>("name")->setText("Nowy");
        auto *weight = limits.centralWidget()->findChild<NumberEdit *>("weight");
        weight->setText("7");
        save(limits);
        // The weight is saved as 7 first and then cleared, so the NULL expected below proves that
        // emptying the field overwrites a stored value and isn't turned into 0.
        weight->clear();
        save(limits);
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT name, weight, industrialWasteOperationType_id, "
                                          "industrialWasteManagementType_id, message FROM limits WHERE id=%1")
                                   .arg(id)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Nowy"));
        QVERIFY(query.value(1).isNull());
        QVERIFY(query.value(2).isNull());
        QVERIFY(query.value(3).isNull());
        QCOMPARE(query.value(4).toInt(), 0);
        // A chosen type is listed by its name.
        origin->setCurrentIndex(1);
        save(limits);
        // The second entry of the box is stored as 5: the column takes the id of the type, not the
        // position in the box.
        QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT industrialWasteOperationType_id FROM limits "
                                                       "WHERE id=%1").arg(id)).toInt(),
                 5);
        QVERIFY(EditorList::columnTexts(limits, "Pochodzenie").contains("Wytworzenie odpadów"));
    }

    void prtrList()
    {
        QVERIFY(ModuleDatabase::run({ "INSERT INTO prtrs(id, prtrWaste_id, prtrMethod_id, methodCode, dateFrom, "
                                      "dateTo, user_id) VALUES(1, 1, 2, 'K', '2020-01-01', '2020-12-31', 99)" }));
        PRTRS page;
        settle();
        QCOMPARE(EditorList::shownCaptions(page),
                 (QStringList{ "Nazwa zanieczyszczenia", "Sposób uwolnienia", "Kod", "Od", "Do" }));
        // The stored ids 1 and 2 are shown as the names of the substance and of the release
        // method, while the code and the dates appear as stored.
        QCOMPARE(EditorList::shownRow(page, 0),
                 (QStringList{ "Metan (CH4)", "Uwolnienie do wody", "K", "2020-01-01", "2020-12-31" }));
        auto *tabs = page.centralWidget()->findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Dane"));
        QCOMPARE(tabs->tabPosition(), QTabWidget::East);
        // With this policy the width of a box doesn't follow its longest entry, so long names
        // can't stretch the form.
        for (const char *name : { "prtrWaste_id", "prtrMethod_id" })
            QCOMPARE(page.centralWidget()->findChild<QComboBox *>(name)->sizeAdjustPolicy(),
                     QComboBox::AdjustToMinimumContentsLengthWithIcon);
        for (const char *name : { "amountA", "amountB" })
            QVERIFY(page.centralWidget()->findChild<NumberEdit *>(name)->suffix().contains("kg"));
    }

    // Of the users 3 and 8 the record is expected to get 8, the highest id; with no users it gets
    // NULL. The amount is typed with a decimal comma, so "12,5" is stored as 12.5, and an empty
    // text as NULL.
    void prtrRecord_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("newest user, 12.5 kg") << QStringList{ "INSERT INTO users(id) VALUES(3), (8)" } << QVariant(8)
                                             << "12,5" << QVariant(12.5);
        QTest::newRow("no users, no quantity") << QStringList() << QVariant() << "" << QVariant();
    }

    void prtrRecord()
    {
        QFETCH(QStringList, users);
        QFETCH(QVariant, userId);
        QFETCH(QString, amount);
        QFETCH(QVariant, stored);
        // The deletions come first in the list, so the users of the data row are the only ones
        // left. With prtrs emptied too, the new record is the only row and the query below needs
        // no condition.
        QVERIFY(ModuleDatabase::run(QStringList{ "DELETE FROM users", "DELETE FROM prtrs" } + users));
        PRTRS page;
        settle();
        page.newButton()->click();
        settle();
        QCOMPARE(page.rowCount(), 1);
        QWidget *form = page.centralWidget();
        // methodC is left unchecked between the two that are set, so a mix-up of the three columns
        // would show in the values 1, 0, 1.
        form->findChild<QCheckBox *>("methodM")->setChecked(true);
        form->findChild<QCheckBox *>("methodE")->setChecked(true);
        form->findChild<QComboBox *>("prtrWaste_id")->setCurrentIndex(0);
        form->findChild<QComboBox *>("prtrMethod_id")->setCurrentIndex(0);
        form->findChild<NumberEdit *>("amountA")->setText(amount);
        form->findChild<DateEdit *>("dateFrom")->setDate(QDate(2024, 1, 1));
        form->findChild<DateEdit *>("dateTo")->setDate(QDate(2024, 12, 31));
        save(page);
        QSqlQuery query;
        QVERIFY(query.exec("SELECT methodM, methodC, methodE, amountA, amountB, user_id, prtrWaste_id, dateFrom "
                           "FROM prtrs"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QCOMPARE(query.value(1).toInt(), 0);
        QCOMPARE(query.value(2).toInt(), 1);
        QCOMPARE(query.value(3).isNull(), stored.isNull());
        QCOMPARE(query.value(3).toDouble(), stored.toDouble());
        QVERIFY(query.value(4).isNull());
        QCOMPARE(query.value(5).isNull(), userId.isNull());
        QCOMPARE(query.value(5).toInt(), userId.toInt());
        QCOMPARE(query.value(6).toInt(), 1);
        QCOMPARE(query.value(7).toString(), QStringLiteral("2024-01-01"));
    }

    // A limit's periods and a release's period end after they begin; the
    // amount released by accident is contained in the total.
    void crossFieldRules_data()
    {
        // The typed text holds field=value pairs parted by semicolons, and refused lists the
        // labels of the fields expected to be turned down. An empty list means that the input has
        // to be accepted.
        QTest::addColumn<bool>("prtr");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("origin period ending before it begins")
                << false << "industrialWasteDateFrom=2024-05-01;industrialWasteDateTo=2024-04-30"
                << QStringList{ "„do” w grupie „Pochodzenie odpadów”", "„od” w grupie „Pochodzenie odpadów”" };
        // Equal dates are the boundary case: an end on 2024-05-01 is accepted for a start on that
        // day, while 2024-04-30 is refused.
        QTest::newRow("origin period of one day")
                << false << "industrialWasteDateFrom=2024-05-01;industrialWasteDateTo=2024-05-01" << QStringList();
        QTest::newRow("management period ending before it begins")
                << false << "industrialWasteManagementDateFrom=2024-05-01;industrialWasteManagementDateTo=2023-05-01"
                << QStringList{ "„do” w grupie „Zagospodarowanie odpadów”", "„od” w grupie „Zagospodarowanie odpadów”" };
        // Nothing follows the last equals sign, so the end date stays empty and there is nothing
        // to compare the start with.
        QTest::newRow("management period open at its end")
                << false << "industrialWasteManagementDateFrom=2024-05-01;industrialWasteManagementDateTo="
                << QStringList();
        QTest::newRow("release ending before it begins")
                << true << "dateFrom=2024-05-01;dateTo=2024-04-30" << QStringList{ "„Do” w grupie „Okres uwalniania”", "„Od” w grupie „Okres uwalniania”" };
        QTest::newRow("release of one day") << true << "dateFrom=2024-05-01;dateTo=2024-05-01" << QStringList();
        // amountB may reach amountA but not pass it: 2 against 1 is refused, 2 against 2 is
        // accepted.
        QTest::newRow("accidental above the total")
                << true << "amountA=1;amountB=2"
                << QStringList{ "Ilość uwalniana przypadkowo zawarta w ilości łącznej (A)", "Ilość łączna (T)" };
        QTest::newRow("accidental the whole total") << true << "amountA=2;amountB=2" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(bool, prtr);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        // The cast gives the conditional expression a common type, because pointers to two
        // unrelated editor classes don't convert to each other. The scoped pointer then deletes
        // whichever editor was made.
        QScopedPointer<TableEditor> editor(prtr ? static_cast<TableEditor *>(new PRTRS) : new Limits);
        editor->show();
        settle();
        // The helper returns an empty text when the outcome matches and a description of the
        // difference otherwise, which becomes the failure message.
        const QString mismatch = FormWalk::ruleMismatch(editor.data(), typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Holds the database of the current test: init() renews it and cleanup() drops it, so rows
    // written by one test don't reach the next.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Limits)
#include "tst_limits.moc"
