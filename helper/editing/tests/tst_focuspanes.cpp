#include "Editors.h"
#include "FocusPanes.h"

#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

// A window as the main window is: an item list beside a page holding a
// choice of catalogue over a record editor; Tab from a widget outside the
// editor goes on in pane order, as the window's own focusNextPrevChild
// hands it to the panes.
class PanesWindow : public QWidget
{
public:
    PanesWindow()
    {
        auto *row = new QHBoxLayout(this);
        items = new QListWidget(this);
        items->addItems({ QStringLiteral("Odpady"), QStringLiteral("Katalogi") });
        row->addWidget(items);
        page = new QWidget(this);
        auto *column = new QVBoxLayout(page);
        catalogues = new QComboBox(page);
        catalogues->addItems({ QStringLiteral("Posiadacze"), QStringLiteral("Regiony") });
        column->addWidget(catalogues);
        editor = new OwnersEditor(page);
        column->addWidget(editor);
        row->addWidget(page, 1);
        panes = new FocusPanes(this, { items, page });
    }

    QListWidget *items = nullptr;
    QWidget *page = nullptr;
    QComboBox *catalogues = nullptr;
    OwnersEditor *editor = nullptr;
    FocusPanes *panes = nullptr;

    // Shown and active, the editor's first row current.
    bool showReady()
    {
        resize(900, 500);
        show();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        editor->table()->selectRow(0);
        settle();
        return true;
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        return panes->moveTab(next) || QWidget::focusNextPrevChild(next);
    }
};

class tst_FocusPanes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(createOwners());
    }
    void cleanup() { m_db.reset(); }

    // F6 goes round the panes, an editor entered at its first field;
    // Shift+F6 backwards; a pane left is entered again where it was left.
    void f6GoesRoundThePanes()
    {
        PanesWindow window;
        QVERIFY(window.showReady());
        QWidget *first = window.editor->tabStops().value(0);
        QCOMPARE(first, static_cast<QWidget *>(window.editor->name));
        QCOMPARE(window.panes->panes().size(), 3);

        window.items->setFocus();
        const auto f6 = [](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
            settle();
            return QApplication::focusWidget();
        };
        QCOMPARE(f6(), static_cast<QWidget *>(window.catalogues));
        QCOMPARE(f6(), first);
        QCOMPARE(f6(), static_cast<QWidget *>(window.items));
        QCOMPARE(f6(Qt::ShiftModifier), first);
        QCOMPARE(f6(Qt::ShiftModifier), static_cast<QWidget *>(window.catalogues));
        QCOMPARE(f6(Qt::ShiftModifier), static_cast<QWidget *>(window.items));

        // Left at the list, the editor is entered there again.
        window.editor->table()->setFocus();
        settle();
        QCOMPARE(f6(), static_cast<QWidget *>(window.items));
        QCOMPARE(f6(Qt::ShiftModifier), static_cast<QWidget *>(window.editor->table()));
    }

    // Tab from the item list goes on into the page, the editor's round
    // entered at its first field; Shift+Tab from the item list to the
    // editor's last stop.
    void tabFromTheItemListGoesIntoThePage()
    {
        PanesWindow window;
        QVERIFY(window.showReady());
        const QList<QWidget *> stops = window.editor->tabStops();
        window.items->setFocus();
        QTest::keyClick(window.items, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.catalogues));
        QTest::keyClick(window.catalogues, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stops.first());
        window.items->setFocus();
        QTest::keyClick(window.items, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stops.last());
    }

private:
    QScopedPointer<TestDatabase> m_db;
};

VESTRANO_TEST_MAIN(tst_FocusPanes)
#include "tst_focuspanes.moc"
