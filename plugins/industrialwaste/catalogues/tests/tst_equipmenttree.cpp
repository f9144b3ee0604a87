/*
 * Checks the picker that shows the electronic_products table as a tree of groups with kinds below
 * them. Every test function and data row gets a new database, so rows inserted by one test do not
 * reach the next. Items are looked up by the id in the hidden second column, which keeps the tests
 * independent of positions in the tree. Rows a test adds must be in the table before the Picker is
 * built, because the tree is examined straight after construction.
 */
#include "catalogues/ElectronicProducts.h"

#include "Filter.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The tree and the OK button of a picker.
struct Picker
{
    // The widget must stay the first member: members are initialised in the order of declaration,
    // and the others are looked up inside it.
    ElectronicProducts widget;
    QTreeWidget *tree = widget.findChild<QTreeWidget *>(QStringLiteral("wastes"));
    QPushButton *ok = widget.findChild<QDialogButtonBox *>(QStringLiteral("buttons"))
                              ->button(QDialogButtonBox::Ok);
    Filter *filter = widget.findChild<Filter *>(QStringLiteral("filter"));

    // The texts of column 0 of every item, depth first.
    QStringList texts() const
    {
        QStringList texts;
        // The iterator also visits items in collapsed branches, and it yields null at the end,
        // which stops the loop.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            texts.append((*it)->text(0));
        return texts;
    }
    // The item with the id, or null.
    QTreeWidgetItem *item(int id) const
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // toInt gives 0 for text that is not a number, so looking for id 0 would also match an
            // item without an id.
            if ((*it)->text(1).toInt() == id)
                return *it;
        }
        return nullptr;
    }
};

// QIcon has no equality operator, so both icons are drawn at 32 pixels and their images compared.
bool sameIcon(const QIcon &icon, const QString &file)
{
    return icon.pixmap(32).toImage() == QIcon(file).pixmap(32).toImage();
}

} // namespace

class tst_EquipmentTree : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup() { m_database.reset(); }

    void shippedCatalogue()
    {
        Picker picker;
        QCOMPARE(picker.widget.windowTitle(),
                 QStringLiteral("Katalog zużytego sprzętu elektrycznego i elektronicznego"));
        QCOMPARE(picker.tree->columnCount(), 2);
        QVERIFY(picker.tree->isColumnHidden(1));
        // Eleven groups of the template and six of the upgrade.
        QCOMPARE(picker.tree->topLevelItemCount(), 17);
        // Counts the items on the second level. The total must equal the number of rows with a
        // parent_id above 0, so a row that was lost or listed twice would show.
        int kinds = 0;
        for (int i = 0; i < picker.tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *group = picker.tree->topLevelItem(i);
            QVERIFY(sameIcon(group->icon(0), QStringLiteral(":/images/folder.png")));
            QVERIFY(group->isExpanded());
            for (int k = 0; k < group->childCount(); ++k) {
                QVERIFY(sameIcon(group->child(k)->icon(0), QStringLiteral(":/images/other.png")));
                QCOMPARE(group->child(k)->childCount(), 0);
                ++kinds;
            }
        }
        QCOMPARE(kinds, ModuleDatabase::column(QStringLiteral(
                                "SELECT COUNT(*) FROM electronic_products WHERE parent_id>0"))
                                .first()
                                .toInt());
        QVERIFY(picker.texts().contains(
                QStringLiteral("3B - Sprzęt teleinformatyczny i telekomunikacyjny - Komputery osobiste")));
        // An item's text is the row's index, a dash and its name, so index 2 with the name
        // Chłodziarki gives "2 - Chłodziarki".
        QCOMPARE(picker.item(2)->text(0), QStringLiteral("2 - Chłodziarki"));
        QCOMPARE(picker.item(2)->parent(), picker.item(201));
        // Each level in the order the database keeps the rows.
        QCOMPARE(picker.item(201)->child(0)->text(0),
                 QStringLiteral("1 - Wielkogabarytowe urządzenia chłodzące"));
        QCOMPARE(picker.item(201)->child(1), picker.item(2));
        // Nothing is current, so OK has nothing to hand over.
        QVERIFY(!picker.tree->currentItem());
        QVERIFY(!picker.ok->isEnabled());
    }

    void oddRows()
    {
        QVERIFY(TestDatabase::run({
                // no number
                "INSERT INTO electronic_products (id, name, parent_id, `index`) "
                "VALUES (300, 'Bez numeru', 201, NULL)",
                // a group that names no row, and a parent_id of 0
                "INSERT INTO electronic_products (id, name, parent_id, `index`) "
                "VALUES (301, 'Sierota', 9999, '1'), (302, 'Zero', 0, '2')",
                // a loop that no group leads to
                "INSERT INTO electronic_products (id, name, parent_id, `index`) "
                "VALUES (303, 'Pętla A', 304, '3'), (304, 'Pętla B', 303, '4')",
                // a top-level row with id 0
                "INSERT INTO electronic_products (id, name, parent_id, `index`) "
                "VALUES (0, 'Zerowy', NULL, '0')",
        }));
        Picker picker;
        const QStringList texts = picker.texts();
        // A NULL index leaves the part before the dash empty, and the row is still listed under
        // its group 201.
        QVERIFY(texts.contains(QStringLiteral(" - Bez numeru")));
        // None of these can be reached from a top-level row: 9999 does not exist, a parent_id of 0
        // is not the same as NULL, and 303 and 304 only name each other.
        for (const char *absent : { "1 - Sierota", "2 - Zero", "3 - Pętla A", "4 - Pętla B" })
            QVERIFY2(!texts.contains(QString::fromUtf8(absent)), absent);
        QCOMPARE(texts.count(QStringLiteral("0 - Zerowy")), 1);
        // Row 302 names 0 as its parent and a row with id 0 exists, yet it must not appear beneath
        // it.
        QCOMPARE(picker.item(0)->childCount(), 0);
        // The 17 groups plus row 0. The rows left out above must not turn up as groups either.
        QCOMPARE(picker.tree->topLevelItemCount(), 18);
    }

    void choosing()
    {
        Picker picker;
        // A spy records only what is emitted after its creation, so all three are set up before
        // the first selection.
        QSignalSpy current(&picker.widget, &ElectronicProducts::currentRecordChanged);
        QSignalSpy accepted(&picker.widget, &ElectronicProducts::accepted);
        QSignalSpy rejected(&picker.widget, &ElectronicProducts::rejected);

        // A group can be chosen like a kind.
        picker.tree->setCurrentItem(picker.item(202));
        // The newest emission is read, and its first argument is the id, so extra emissions on the
        // way do no harm.
        QCOMPARE(current.last().first().toInt(), 202);
        QVERIFY(picker.ok->isEnabled());
        picker.ok->click();
        QCOMPARE(accepted.count(), 1);

        picker.widget.show();
        // The item's rectangle and the mouse events need a view that is laid out on screen, so the
        // window is shown first and the wait after scrolling lets the view settle.
        QVERIFY(QTest::qWaitForWindowExposed(&picker.widget));
        QTreeWidgetItem *freezers = picker.item(3);
        picker.tree->scrollToItem(freezers);
        QTest::qWait(20);
        // The line is wider than the view: click near its start.
        const QPoint point = picker.tree->visualItemRect(freezers).topLeft() + QPoint(10, 5);
        QTest::mouseClick(picker.tree->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(picker.tree->currentItem(), freezers);
        QTest::mouseDClick(picker.tree->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(current.last().first().toInt(), 3);
        // One from the OK button and one from the double click. If a single click accepted as
        // well, the count would be higher.
        QCOMPARE(accepted.count(), 2);

        picker.widget.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(rejected.count(), 1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");

        // The group does not match by itself but is listed because its kind does. Kind 1 of the
        // same group has "chłodz" in lower case inside its name and is not expected.
        QTest::newRow("kind by name") << "Chłodz"
                                      << QStringList{ "1 - Wielkogabarytowe urządzenia gospodarstwa "
                                                      "domowego",
                                                      "2 - Chłodziarki" };
        QTest::newRow("group by number") << "3B"
                                         << QStringList{ "3B - Sprzęt teleinformatyczny i "
                                                         "telekomunikacyjny - Komputery osobiste" };
        QTest::newRow("nothing") << "Xyzzy" << QStringList();
        // A quote is searched for, not spliced into the statement.
        QTest::newRow("quote") << "O'Brien" << QStringList();
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);

        Picker picker;
        // Selecting an item first turns OK on, which gives the later check that a search turns it
        // off something to prove.
        picker.tree->setCurrentItem(picker.item(2));
        QVERIFY(picker.ok->isEnabled());
        picker.filter->setText(text);
        QStringList texts = picker.texts();
        // Groups matching by number bring their own kinds along only when these match too.
        QCOMPARE(texts, shown);
        // OK goes off even in the "Chłodz" row, where the item selected before is listed again, so
        // the old choice does not survive a search.
        QVERIFY(!picker.ok->isEnabled());
        // Groups left in the result have to be open, or the kinds found in them would stay out of
        // sight.
        for (QTreeWidgetItemIterator it(picker.tree); *it; ++it)
            QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());

        // An empty search box brings back all 17 groups.
        picker.filter->clear();
        QCOMPARE(picker.tree->topLevelItemCount(), 17);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_EquipmentTree)
#include "tst_equipmenttree.moc"
