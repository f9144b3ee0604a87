/*
 * Drives the packaging product picker through its tree, filter and buttons, on a TemplateCopy that
 * init() builds anew for each test. A test that changes rows does so with TemplateCopy::run before
 * it creates the Picker meant to show them. What the tree holds is read back through its id column
 * and compared with fixed ids or with counts that inForce() takes from the same table. Other tests
 * follow how the current row decides currentId(), the signals and whether OK is enabled.
 */
#include "PackagingProducts.h"

#include "EditorActions.h"
#include "Filter.h"
#include "TemplateCopy.h"

#include "TestMain.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace EditorActions;

namespace {

// Used as column numbers of the picker's tree, so the order has to follow that tree. IdColumn is
// hidden on screen, yet its text stays readable and is how the tests identify rows.
enum Column { IndexColumn, NameColumn, PkwiuColumn, IdColumn };

// A picker with its parts.
struct Picker
{
    // The parts are looked up by object name, so the picker has to keep those names. The button
    // box must exist by now, because its OK button is fetched from it at once.
    explicit Picker(bool batteriesOnly = false)
        : products(batteriesOnly)
    {
        tree = products.findChild<QTreeWidget *>(QStringLiteral("products"));
        filter = products.findChild<Filter *>(QStringLiteral("filter"));
        ok = products.findChild<QDialogButtonBox *>(QStringLiteral("buttons"))
                     ->button(QDialogButtonBox::Ok);
    }
    // Lists the groups in display order without their children, so comparing the result checks the
    // order too.
    QStringList topLevelIds() const
    {
        QStringList ids;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            ids.append(tree->topLevelItem(i)->text(IdColumn));
        return ids;
    }
    // Owns the widgets that the pointers below refer to; they are valid as long as this member
    // lives.
    PackagingProducts products;
    QTreeWidget *tree = nullptr;
    Filter *filter = nullptr;
    QPushButton *ok = nullptr;
};

// Counts the rows whose dateB is NULL and that meet the condition. The condition is pasted in
// after AND, so one that contains OR needs its own parentheses: without them the OR part would
// count ended rows as well.
int inForce(const QString &condition)
{
    return TemplateCopy::scalar(QStringLiteral("SELECT COUNT(*) FROM packaging_products p "
                                               "WHERE dateB IS NULL AND %1")
                                        .arg(condition))
            .toInt();
}

} // namespace

class tst_PackagingProducts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database.reset(new TemplateCopy);
        QVERIFY(m_database->isReady());
    }

    // Without this, reset() in init() would build the next copy before destroying the previous
    // one, and two would exist at once.
    void cleanup() { m_database.reset(); }

    void showsTheRowsInForceAtOnce()
    {
        QVERIFY(TemplateCopy::run({"UPDATE packaging_products SET pkwiu=NULL WHERE id=3750"}));
        Picker picker;
        QCOMPARE(picker.products.windowTitle(), QStringLiteral("Rodzaje opakowań oraz produktów"));
        QCOMPARE(picker.tree->topLevelItemCount(), 13);
        // Groups in force and the products in force below groups in force.
        const int shown = inForce(QStringLiteral("(parent_id IS NULL OR parent_id IN (SELECT id "
                                                 "FROM packaging_products WHERE dateB IS NULL))"));
        QCOMPARE(treeTexts(picker.tree, IdColumn).size(), shown);
        QVERIFY(!treeTexts(picker.tree, IdColumn).contains(QStringLiteral("120")));
        QVERIFY(picker.tree->topLevelItem(0)->isExpanded());
        QVERIFY(picker.tree->isColumnHidden(IdColumn));

        QTreeWidgetItem *accumulators = treeItem(picker.tree, IdColumn, QStringLiteral("110"));
        // The index shown for this group, 1100, differs from its id, 110, so rows are looked up by
        // id.
        QCOMPARE(accumulators->text(IndexColumn), QStringLiteral("1100"));
        QCOMPARE(accumulators->text(NameColumn), QStringLiteral("Akumulatory"));
        // The group's cell is empty, while product 3750, whose pkwiu was set to NULL above, shows
        // a sentence in that place.
        QCOMPARE(accumulators->text(PkwiuColumn), QString());
        QTreeWidgetItem *noSymbol = treeItem(picker.tree, IdColumn, QStringLiteral("3750"));
        QCOMPARE(noSymbol->parent(), accumulators);
        QCOMPARE(noSymbol->text(PkwiuColumn), QStringLiteral("Bez względu na symbol PKWiU"));
        QCOMPARE(treeItem(picker.tree, IdColumn, QStringLiteral("3760"))->text(PkwiuColumn),
                 QStringLiteral("31.40.23"));
        // Ended products are left out.
        QCOMPARE(treeItem(picker.tree, IdColumn, QStringLiteral("1110")), nullptr);

        // No row is preselected, so there is no id to hand over until the user picks a product.
        QCOMPARE(picker.tree->currentItem(), nullptr);
        QCOMPARE(picker.products.currentId(), -1);
        QVERIFY(!picker.ok->isEnabled());
    }

    void batteriesOnly()
    {
        Picker picker(true);
        QCOMPARE(picker.topLevelIds(), QStringList({"110", "140"}));
        // The 2 stands for the groups 110 and 140 themselves; the query adds the products in force
        // below them.
        QCOMPARE(treeTexts(picker.tree, IdColumn).size(),
                 2 + inForce(QStringLiteral("parent_id IN (110, 140)")));

        // The switch refills a picker that is already open, in both directions.
        picker.products.setBatteriesOnly(false);
        QCOMPARE(picker.tree->topLevelItemCount(), 13);
        picker.products.setBatteriesOnly(true);
        QCOMPARE(picker.topLevelIds(), QStringList({"110", "140"}));

        // A search is not restricted to the battery groups.
        picker.filter->setText(QStringLiteral("Opakowania z aluminium"));
        QCOMPARE(picker.topLevelIds(), QStringList({"20"}));
        QVERIFY(picker.tree->topLevelItem(0)->childCount() > 0);

        // The groups deleted by the schema upgrades leave nothing to offer.
        QVERIFY(TemplateCopy::run({"DELETE FROM packaging_products WHERE id IN (110, 140) "
                                   "OR parent_id IN (110, 140)"}));
        Picker upgraded(true);
        QCOMPARE(upgraded.tree->topLevelItemCount(), 0);
        QVERIFY(!upgraded.ok->isEnabled());
    }

    void onlyProductsCanBeAccepted()
    {
        Picker picker;
        QSignalSpy changed(&picker.products, &PackagingProducts::currentRecordChanged);
        QSignalSpy accepted(&picker.products, &PackagingProducts::accepted);
        QSignalSpy rejected(&picker.products, &PackagingProducts::rejected);

        // A group can be current and is announced with its id, but it does not enable OK; the
        // product 1820 below does.
        picker.tree->setCurrentItem(treeItem(picker.tree, IdColumn, QStringLiteral("140")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().first().toInt(), 140);
        QVERIFY(!picker.ok->isEnabled());

        picker.tree->setCurrentItem(treeItem(picker.tree, IdColumn, QStringLiteral("1820")));
        QCOMPARE(picker.products.currentId(), 1820);
        QVERIFY(picker.ok->isEnabled());
        // A double click accepts nothing.
        emit picker.tree->doubleClicked(picker.tree->currentIndex());
        QCOMPARE(accepted.size(), 0);
        picker.ok->click();
        QCOMPARE(accepted.size(), 1);
        picker.products.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(rejected.size(), 1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");

        // The text is longer than the name of group 110, "Akumulatory", so the match is product
        // 3800 and the group comes along as its parent.
        QTest::newRow("begins with") << "Początek" << "Akumulatory niklowo-żelazowe oraz inne "
                                                       "akumulatory elektryczne wielk"
                                     << QStringList{"110", "3800"};
        QTest::newRow("contains, ended rows stay out") << "Zawiera" << "tworzyw sztucznych"
                                                        << QStringList{"10", "150"};
        // Product 1110, "Akumulatory ołowiowe (kwasowe)", matches but has ended. It stays hidden
        // and still brings group 110.
        QTest::newRow("ended matches bring their group only") << "Początek" << "Akumulatory ołow"
                                                               << QStringList{"110"};
        QTest::newRow("exact") << "Dokładny" << "Akumulatory" << QStringList{"110"};
        // Relies on search() renaming product 1830 to "Baterie O'Neilla"; group 140 is its parent.
        QTest::newRow("apostrophe") << "Zawiera" << "O'Neill" << QStringList{"140", "1830"};
        QTest::newRow("nothing") << "Początek" << "zzzz" << QStringList();
    }

    void search()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QStringList, ids);

        // The doubled apostrophe is SQL's way to write one, so the stored name has a single
        // apostrophe.
        QVERIFY(TemplateCopy::run({"UPDATE packaging_products SET name='Baterie O''Neilla' "
                                   "WHERE id=1830"}));
        Picker picker;
        QVERIFY(chooseMenuEntry(picker.filter->menu(), type));
        picker.filter->setText(text);
        QCOMPARE(treeTexts(picker.tree, IdColumn), ids);
    }

    void searchColumnIsAlwaysTheName()
    {
        Picker picker;
        QVERIFY(chooseMenuEntry(picker.filter->menu(), QStringLiteral("name")));
        picker.filter->setText(QStringLiteral("Opakowania z aluminium"));
        QCOMPARE(treeTexts(picker.tree, IdColumn), QStringList({"20", "220"}));
        // The column is switched while the text is still in the filter, and the result has to stay
        // the same.
        QVERIFY(chooseMenuEntry(picker.filter->menu(), QStringLiteral("Wszystkie")));
        QCOMPARE(treeTexts(picker.tree, IdColumn), QStringList({"20", "220"}));
    }

    void aSearchWithoutMatchesLeavesNothingToAccept()
    {
        Picker picker;
        QSignalSpy accepted(&picker.products, &PackagingProducts::accepted);
        // A product is picked first so that OK is enabled; otherwise finding it disabled at the
        // end would prove nothing about the search.
        picker.tree->setCurrentItem(treeItem(picker.tree, IdColumn, QStringLiteral("1820")));
        QVERIFY(picker.ok->isEnabled());
        // A lone apostrophe has to be taken as text to look for, although it also delimits strings
        // in SQL.
        picker.filter->setText(QStringLiteral("'"));
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QCOMPARE(picker.products.currentId(), -1);
        // OK no longer hands back the product that was current before the search.
        QVERIFY(!picker.ok->isEnabled());
        // click() on a disabled button does nothing, so no accepted() may follow.
        picker.ok->click();
        QCOMPARE(accepted.size(), 0);
    }

private:
    QScopedPointer<TemplateCopy> m_database;
};

VESTRANO_TEST_MAIN(tst_PackagingProducts)
#include "tst_packagingproducts.moc"
