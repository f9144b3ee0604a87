/*
 * Drives the waste catalogue picker, a tree of groups, subgroups and six-digit codes, on a
 * TemplateCopy built anew for each test. The picker loads on the first turn of the event loop, so
 * the Picker helper calls settle() before the tests look at it, and rows or settings meant for the
 * load are changed before that. Searches and the favourites box then refill the tree at once.
 * Throughout, the current row decides currentId() and whether OK is enabled: a code can be
 * accepted, a group cannot.
 */
#include "Wastes.h"

#include "EditorActions.h"
#include "Filter.h"
#include "Session.h"
#include "TemplateCopy.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace EditorActions;

namespace {

// Column numbers of the waste tree, which has to keep this order. The last one is hidden but is
// still read for ids.
enum Column { CodeColumn, NameColumn, IdColumn };

// A loaded picker with its parts.
struct Picker
{
    // The wastes member is built before this body runs, so settle() lets it load; only then are
    // its parts handed to the test.
    Picker()
    {
        settle();
        tree = wastes.findChild<QTreeWidget *>(QStringLiteral("wastes"));
        filter = wastes.findChild<Filter *>(QStringLiteral("filter"));
        favorite = wastes.findChild<QCheckBox *>(QStringLiteral("favorite"));
        ok = wastes.findChild<QDialogButtonBox *>(QStringLiteral("buttons"))
                     ->button(QDialogButtonBox::Ok);
    }
    Wastes wastes;
    QTreeWidget *tree = nullptr;
    Filter *filter = nullptr;
    QCheckBox *favorite = nullptr;
    QPushButton *ok = nullptr;
};

// Gives an empty string when no row is current, which lets the search table state "nothing
// current" as an empty text.
QString currentCode(QTreeWidget *tree)
{
    return tree->currentItem() ? tree->currentItem()->text(CodeColumn) : QString();
}

} // namespace

class tst_Wastes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, ahead of the first init(), which already asks for UserSettings::current().
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void init()
    {
        m_database.reset(new TemplateCopy);
        QVERIFY(m_database->isReady());
        // With this flag on, a picker starts with the favourites instead of the whole tree. One
        // test turns it on, so it is put back to off before each test.
        UserSettings::current().setFlag(UserSettings::WasteAlternative, false);
    }

    void cleanup() { m_database.reset(); }

    void fillsOnTheFirstTurnOfTheEventLoop()
    {
        // Made without the Picker helper, whose constructor settles at once and would hide the
        // empty state before the load.
        Wastes wastes;
        auto *tree = wastes.findChild<QTreeWidget *>(QStringLiteral("wastes"));
        QCOMPARE(wastes.windowTitle(), QStringLiteral("Odpady"));
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(wastes.currentId(), -1);
        // Connected before settle() so that it catches the signal sent by the load itself.
        QSignalSpy changed(&wastes, &Wastes::currentRecordChanged);
        settle();

        // 20 groups, 115 subgroups, 920 codes, all expanded.
        QCOMPARE(tree->topLevelItemCount(), 20);
        QCOMPARE(treeTexts(tree, CodeColumn).size(), 1055);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->childCount() > 0)
                QVERIFY((*it)->isExpanded());
        }
        QCOMPARE(tree->topLevelItem(0)->text(CodeColumn), QStringLiteral("01"));
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(CodeColumn), QStringLiteral("0101"));
        // The load makes the first full code current, not the group 01 or the subgroup 0101 above
        // it, so OK can be used straight away. A single signal is expected, with no extra ones for
        // the rows passed on the way.
        QCOMPARE(currentCode(tree), QStringLiteral("010101"));
        QCOMPARE(wastes.currentId(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 1);
        QVERIFY(wastes.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(tree->isColumnHidden(IdColumn));
        // The padding belongs to the expected header: "Kod" and 36 spaces, 39 characters in all.
        QCOMPARE(tree->headerItem()->text(CodeColumn), QStringLiteral("Kod") + QString(36, ' '));
    }

    void emptyCatalogue()
    {
        QVERIFY(TemplateCopy::run({"DELETE FROM wastes"}));
        Picker picker;
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QCOMPARE(picker.wastes.currentId(), -1);
        QVERIFY(!picker.ok->isEnabled());
    }

    void favouritesFormAFlatList()
    {
        QVERIFY(TemplateCopy::run({"UPDATE wastes SET favorite=1 WHERE code IN ('010102', '020101')"}));
        Picker picker;
        QVERIFY(!picker.favorite->isChecked());
        // The click reloads the list directly, so no settle() is needed before the checks.
        picker.favorite->click();
        QCOMPARE(treeTexts(picker.tree, CodeColumn), QStringList({"010102", "020101"}));
        // Two rows at the top level and two texts in all mean that the codes stand without their
        // groups.
        QCOMPARE(picker.tree->topLevelItemCount(), 2);
        QCOMPARE(currentCode(picker.tree), QStringLiteral("010102"));
        QVERIFY(picker.ok->isEnabled());
        // The state of the box is never written back.
        QVERIFY(!UserSettings::current().flag(UserSettings::WasteAlternative));

        // Changing the table does not touch the list already shown. The first click below unticks
        // the box and the second ticks it again, which loads the favourites anew and finds none.
        QVERIFY(TemplateCopy::run({"UPDATE wastes SET favorite=0"}));
        picker.favorite->click();
        picker.favorite->click();
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QCOMPARE(picker.wastes.currentId(), -1);
        QVERIFY(!picker.ok->isEnabled());

        picker.favorite->click();
        QCOMPARE(picker.tree->topLevelItemCount(), 20);
    }

    void theUsersSettingTicksFavouritesAtLoad_data()
    {
        QTest::addColumn<bool>("alternative");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void theUsersSettingTicksFavouritesAtLoad()
    {
        QFETCH(bool, alternative);
        QVERIFY(TemplateCopy::run({"UPDATE wastes SET favorite=1 WHERE code='150101'"}));
        // Has to come before the picker is created, because the setting is taken over at load.
        UserSettings::current().setFlag(UserSettings::WasteAlternative, alternative);
        Picker picker;
        QCOMPARE(picker.favorite->isChecked(), alternative);
        // With the box ticked the one favourite, 150101, is the whole list; otherwise the 20
        // groups are shown.
        QCOMPARE(picker.tree->topLevelItemCount(), alternative ? 1 : 20);
        QCOMPARE(currentCode(picker.tree), alternative ? QStringLiteral("150101")
                                                       : QStringLiteral("010101"));
    }

    void search_data()
    {
        // An empty column leaves the column menu alone, so all columns are searched. An empty
        // current means that no row is current and OK is disabled.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("current");

        // Three codes lie below subgroup 0101; the group and the subgroup come along as parents of
        // what is found.
        const QStringList group0101{"01", "0101", "010101", "010102", "010180"};
        QTest::newRow("begins with a subgroup's code") << "Początek" << "" << "0101" << group0101
                                                        << "010101";
        QTest::newRow("exact full code") << "Dokładny" << "" << "010102"
                                         << QStringList{"01", "0101", "010102"} << "010102";
        // The group matches by itself and does not bring its children, so no full code is left to
        // become current.
        QTest::newRow("exact group code shows no code") << "Dokładny" << "" << "01"
                                                        << QStringList{"01"} << "";
        QTest::newRow("contains with an apostrophe") << "Zawiera" << "" << "O'Brien"
                                                     << QStringList{"01", "0101", "010180"}
                                                     << "010180";
        // The digits would match codes, so an empty result shows that the column choice is
        // respected.
        QTest::newRow("only the name column") << "Początek" << "name" << "0101" << QStringList()
                                              << "";
        QTest::newRow("only the code column") << "Początek" << "code" << "010180"
                                              << QStringList{"01", "0101", "010180"} << "010180";
        // In LIKE the underscore stands for any one character: "0101_0" fits 010180, but not
        // 010101 or 010102, which do not end in 0.
        QTest::newRow("LIKE wildcards kept") << "Początek" << "code" << "0101_0"
                                             << QStringList{"01", "0101", "010180"} << "010180";
        // Codes as the forms print them, in groups of two digits.
        QTest::newRow("printed code, all columns") << "Początek" << "" << "01 01 02"
                                                   << QStringList{"01", "0101", "010102"} << "010102";
        QTest::newRow("15 01 01") << "Początek" << "" << "15 01 01"
                                  << QStringList{"15", "1501", "150101"} << "150101";
        // An exact search for "01 01 80" finds 010180, so the spaces are dropped before the
        // comparison and not just skipped by a loose match.
        QTest::newRow("printed code, code column") << "Dokładny" << "code" << "01 01 80"
                                                   << QStringList{"01", "0101", "010180"} << "010180";
        QTest::newRow("printed subgroup") << "Początek" << "code" << "01 01" << group0101
                                          << "010101";
        // A name is searched with its spaces.
        QTest::newRow("a name keeps its spaces") << "Początek" << "name" << "Skały O'B"
                                                 << QStringList{"01", "0101", "010180"} << "010180";
        // The stored name is "Skały O'Briena". Dropping spaces on both sides would make this text
        // match, so an empty result shows that names are compared with their spaces.
        QTest::newRow("no spaces, no name") << "Początek" << "name" << "SkałyO" << QStringList()
                                            << "";
    }

    void search()
    {
        QFETCH(QString, type);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        QFETCH(QString, current);

        // Supplies the name that the apostrophe and space rows look for; the doubled apostrophe is
        // stored as one.
        QVERIFY(TemplateCopy::run({"UPDATE wastes SET name='Skały O''Briena' WHERE code='010180'"}));
        Picker picker;
        QVERIFY(chooseMenuEntry(picker.filter->menu(), type));
        if (!column.isEmpty())
            QVERIFY(chooseMenuEntry(picker.filter->menu(), column));
        picker.filter->setText(text);

        QCOMPARE(treeTexts(picker.tree, CodeColumn), codes);
        QCOMPARE(currentCode(picker.tree), current);
        QCOMPARE(picker.ok->isEnabled(), !current.isEmpty());
        // The expected id is looked up by the code that should be current, so the table above
        // needs no ids; without a current row it is -1.
        QCOMPARE(picker.wastes.currentId(),
                 current.isEmpty() ? -1
                                   : TemplateCopy::scalar(QStringLiteral("SELECT id FROM wastes "
                                                                         "WHERE code='%1'")
                                                                  .arg(current))
                                             .toInt());
        // topLevelItem(0) is null when nothing was found, hence the condition.
        if (!codes.isEmpty())
            QVERIFY(picker.tree->topLevelItem(0)->isExpanded());

        // Clearing the text brings back the whole tree and makes the first code current again,
        // even after a search that left nothing current.
        picker.filter->clear();
        QCOMPARE(picker.tree->topLevelItemCount(), 20);
        QCOMPARE(currentCode(picker.tree), QStringLiteral("010101"));
    }

    // Polish letters are found whatever their case: "żużle" and "ŻUŻLE"
    // find the same wastes, all those whose names begin "Żużle".
    void searchFindsPolishLettersInAnyCase()
    {
        const int named = TemplateCopy::scalar(QStringLiteral("SELECT COUNT(*) FROM wastes "
                                                              "WHERE name LIKE 'Żużle%'"))
                                  .toInt();
        // With no such names the three lists could all be empty and equal, and the test would
        // prove nothing.
        QVERIFY(named > 0);
        QList<QStringList> found;
        for (const QString &typed : {QStringLiteral("żużle"), QStringLiteral("ŻUŻLE"), QStringLiteral("Żużle")}) {
            Picker picker;
            QVERIFY(chooseMenuEntry(picker.filter->menu(), QStringLiteral("name")));
            picker.filter->setText(typed);
            QStringList codes;
            // Groups and subgroups appear as parents with codes of two and four digits, so only
            // codes of six characters are compared with the count of names.
            for (const QString &code : treeTexts(picker.tree, CodeColumn)) {
                if (code.size() == 6)
                    codes.append(code);
            }
            found.append(codes);
        }
        QCOMPARE(found.at(0).size(), named);
        QCOMPARE(found.at(1), found.at(0));
        QCOMPARE(found.at(2), found.at(0));
    }

    void aSearchWithoutMatchesLeavesNothingToAccept()
    {
        Picker picker;
        QSignalSpy accepted(&picker.wastes, &Wastes::accepted);
        // Needs no selection first, because the load has already made a code current.
        QVERIFY(picker.ok->isEnabled());
        picker.filter->setText(QStringLiteral("zzzz"));
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QCOMPARE(picker.wastes.currentId(), -1);
        // OK no longer hands back the code that was current before the search.
        QVERIFY(!picker.ok->isEnabled());
        // click() on a disabled button has no effect, so the spy has to stay empty.
        picker.ok->click();
        QCOMPARE(accepted.size(), 0);
    }

    void onlyWasteCodesCanBeAccepted()
    {
        Picker picker;
        QSignalSpy accepted(&picker.wastes, &Wastes::accepted);
        QSignalSpy rejected(&picker.wastes, &Wastes::rejected);
        // The picker has already loaded, so the signal sent at load is not counted here.
        QSignalSpy changed(&picker.wastes, &Wastes::currentRecordChanged);

        QTreeWidgetItem *group = picker.tree->topLevelItem(0);
        // A group becomes current and is announced with its own id, yet neither OK nor a double
        // click accepts it.
        picker.tree->setCurrentItem(group);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().first().toInt(), group->text(IdColumn).toInt());
        QCOMPARE(picker.wastes.currentId(), group->text(IdColumn).toInt());
        QVERIFY(!picker.ok->isEnabled());
        emit picker.tree->doubleClicked(picker.tree->currentIndex());
        QCOMPARE(accepted.size(), 0);

        QTreeWidgetItem *code = treeItem(picker.tree, CodeColumn, QStringLiteral("010304"));
        picker.tree->setCurrentItem(code);
        QVERIFY(picker.ok->isEnabled());
        QCOMPARE(picker.wastes.currentId(), 4);
        // The signal is emitted directly, in place of mouse events. On a full code it accepts, and
        // the click on OK below accepts once more, so the count goes from 1 to 2.
        emit picker.tree->doubleClicked(picker.tree->currentIndex());
        QCOMPARE(accepted.size(), 1);
        picker.ok->click();
        QCOMPARE(accepted.size(), 2);
        picker.wastes.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(rejected.size(), 1);
    }

private:
    // The pickers are locals of the tests, so they are gone before cleanup() destroys the copy
    // they read from.
    QScopedPointer<TemplateCopy> m_database;
};

VESTRANO_TEST_MAIN(tst_Wastes)
#include "tst_wastes.moc"
