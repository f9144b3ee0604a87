#include "DamagedTables.h"
#include "DataMapper.h"
#include "DatabaseHold.h"
#include "Editors.h"
#include "Filter.h"
#include "FormFit.h"
#include "FormScrollArea.h"
#include "ListFailure.h"
#include "ConnectionHook.h"
#include "ConnectionRunner.h"
#include "CrossThreadStatements.h"
#include "ListNote.h"
#include "ListWork.h"
#include "MessageAnswers.h"
#include "QueuedSteps.h"
#include "StatementGate.h"
#include "WindowInput.h"
#include "Session.h"
#include "Sql.h"
#include "TableModel.h"
#include "TableModelRows.h"
#include "UnconfirmedRows.h"
#include "UserSettings.h"

#include "TestMain.h"
#include "WidgetFit.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>

#include <sqlite3.h>
#include <sys/wait.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

namespace {

int count(const QString &table, const QString &where = QStringLiteral("1"))
{
    return TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// Chooses the menu entry of the search box with the object name.
void chooseEntry(Filter *filter, const QString &name)
{
    const QList<QAction *> actions = filter->findChildren<QAction *>(name);
    QVERIFY2(!actions.isEmpty(), qPrintable(name));
    actions.first()->trigger();
}

// Sorts the list as a click on a column's caption does: beside the window.
void sortAsTheUserDoes(TableEditor &editor, int column, Qt::SortOrder order)
{
    const TableModel::Beside beside(editor.model());
    editor.table()->sortByColumn(column, order);
}

// Makes the row current as a click in the list does.
void clickRow(TableEditor &editor, int row)
{
    editor.table()->selectRow(row);
    settle();
}

// The texts the list shows in a row, column by column as they stand.
QStringList shownRow(TableEditor &editor, int row)
{
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(editor.table()->itemDelegate());
    const QHeaderView *header = editor.table()->horizontalHeader();
    QStringList texts;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (editor.table()->isColumnHidden(column))
            continue;
        const QVariant value = editor.model()->data(editor.model()->index(row, column));
        texts.append(delegate->displayText(value, editor.table()->locale()));
    }
    return texts;
}

// Owners with a date and a region whose id the form holds as a picker field
// holds it, whatever the list had read of the regions.
class DatedOwners : public TableEditor
{
public:
    DatedOwners() { init(QStringLiteral("owners"), QString(), true, 0); }

    QList<TableEditorField> fields() const override
    {
        return {TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa")),
                TableEditorField(QStringLiteral("since"), QStringLiteral("Od")),
                TableEditorField(QStringLiteral("region_id"), QStringLiteral("Region"),
                                 QStringLiteral("regions"), QStringLiteral("name"), QStringLiteral("id"))};
    }

    DateEdit *since = nullptr;
    QSpinBox *region = nullptr;

protected:
    void setupUi() override
    {
        auto *layout = new QFormLayout(centralWidget());
        since = new DateEdit;
        since->setObjectName(QStringLiteral("since"));
        region = new QSpinBox;
        region->setObjectName(QStringLiteral("region_id"));
        layout->addRow(QStringLiteral("Od"), since);
        layout->addRow(QStringLiteral("Region"), region);
    }
};

// Owners whose region is related through a field that is no combo box, as a
// picker field is: nothing of the related table is read for it.
class RelatedOwners : public DatedOwners
{
public:
    RelatedOwners()
    {
        relation(region, QStringLiteral("region_id"), QStringLiteral("regions"), QStringLiteral("name"),
                 QStringLiteral("id"));
    }
};

// Owners searched through a condition that takes a millisecond a row, so
// that reading them all lasts long enough to be cancelled.
class SlowOwners : public OwnersEditor
{
public:
    SlowOwners() = default;

    static void wait(sqlite3_context *context, int, sqlite3_value **values)
    {
        QThread::msleep(1);
        sqlite3_result_value(context, values[0]);
    }
    // Gives the default connection the function slow(x), which returns x,
    // while what is returned lives.
    static ConnectionHook install()
    {
        return ConnectionHook(QSqlDatabase::database(), "slow", 1, &SlowOwners::wait, nullptr);
    }

protected:
    QString baseFilter() const override { return QStringLiteral("slow(owners.id) > 0"); }
};

// Owners with a record written elsewhere (from a template) made current as
// New makes its own.
class TemplateOwners : public OwnersEditor
{
public:
    TemplateOwners() = default;
    using TableEditor::showAddedRecord;
};

// Owners whose save also writes the owner's note into a log table, in the
// same save.
class LoggedOwners : public OwnersEditor
{
public:
    LoggedOwners() = default;

protected:
    bool save() override
    {
        QSqlQuery query;
        query.prepare(QStringLiteral("INSERT INTO notes (owner_id, note) VALUES (?, ?)"));
        query.addBindValue(currentId());
        query.addBindValue(note->toPlainText());
        return Sql::exec(query);
    }
};

// Owners whose form reacts to the row it shows as the register's card does:
// it fills an empty note, ticks a box by the region and shows or hides the
// mass; none of it is an edit.
class ReactingOwners : public OwnersEditor
{
public:
    ReactingOwners()
    {
        connect(this, &TableEditor::currentRowChanged, this, [this] {
            if (note->toPlainText().isEmpty())
                note->setPlainText(QStringLiteral("brak uwag"));
            region->setCurrentIndex(region->count() - 1);
            mass->setVisible(!mass->isVisible());
            nip->setText(nip->text().trimmed());
        });
    }
};


// The SQL function gate(x), which returns x: its first call on a thread
// other than the window's (or the first after `passing` calls there) waits
// until the gate is opened, so that a list read through it beside the
// window lasts until the test lets it go.
class ReadGate
{
public:
    explicit ReadGate(int passing = 0)
        : m_state(std::make_shared<State>(passing))
        , m_function(QSqlDatabase::database(), "gate", 1, &ReadGate::gate, m_state)
    {
    }
    // The statement it may hold goes on; the function comes off once the
    // connection is back, and what its call uses lives until then
    // (ConnectionHook).
    ~ReadGate() { open(); }
    Q_DISABLE_COPY(ReadGate)

    bool isInstalled() const { return m_function.isOn(); }
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->open = true;
        m_state->opened.notify_all();
    }
    bool waited() const { return m_state->waited.load(); }
    // Once a statement waits at the gate, the window's thread does what is
    // given, and the gate opens on the next turn of the event loop.
    void whenWaiting(QObject *context, const std::function<void()> &meanwhile)
    {
        auto *poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, [this, poll, context, meanwhile] {
            if (!waited())
                return;
            poll->deleteLater();
            meanwhile();
            QMetaObject::invokeMethod(context, [this] { open(); }, Qt::QueuedConnection);
        });
        poll->start(1);
    }

private:
    struct State
    {
        explicit State(int passing) : passing(passing) {}
        QThread *const window = QThread::currentThread();
        int passing = 0;
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::atomic<bool> waited{false};
    };

    static void gate(sqlite3_context *context, int, sqlite3_value **values)
    {
        auto *state = static_cast<State *>(sqlite3_user_data(context));
        if (QThread::currentThread() != state->window) {
            std::unique_lock<std::mutex> lock(state->mutex);
            if (!state->open && state->passing-- <= 0) {
                state->waited = true;
                // Bounded, so that a window that never opens it fails the test rather than hangs.
                state->opened.wait_for(lock, std::chrono::minutes(1), [state] { return state->open; });
            }
        }
        sqlite3_result_value(context, values[0]);
    }

    std::shared_ptr<State> m_state;
    ConnectionHook m_function;
};

// Runs the work beside the window as a list's reading does and lets the
// window's events go on until it has ended; false when it was cancelled.
bool readBeside(QObject *context, const std::function<void()> &work)
{
    bool ended = false;
    bool cancelled = true;
    ListWork::read(context, nullptr, work, [&ended, &cancelled](bool stopped) {
        ended = true;
        cancelled = stopped;
    });
    // Bounded, so that a reading that never ends fails rather than hangs.
    QDeadlineTimer deadline(60000);
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return ended && !cancelled;
}

// Owners "Firma N" of the ids from 4 to last, beside the three of createOwners().
bool addOwners(int last)
{
    return TestDatabase::run({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n "
                                             "WHERE i < %1) INSERT INTO owners (id, name) "
                                             "SELECT i, printf('Firma %d', i) FROM n")
                                      .arg(last)});
}

// Shows the window at the size the tests read lists in and waits until it
// takes the input; false when it does not.
bool showActive(QWidget &window)
{
    window.resize(900, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    settle();
    return true;
}

// Shows the editor with its list read here at once, and from now on through
// the gate (ReadGate) beside the window; false when it did not show.
bool showGated(OwnersEditor &editor)
{
    editor.resize(900, 500);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return false;
    settle();
    editor.model()->setFilter(QStringLiteral("gate(owners.id) > 0"));
    settle();
    return true;
}

} // namespace

class tst_TableEditor : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;

private slots:
    void init() { QVERIFY(openOwners(m_db)); }
    void cleanup() { m_db.reset(); }

    // A list whose read stopped after its first rows offers none of them
    // and says why; read whole again, it offers them all and says nothing.
    void aListReadInPartOffersNoneOfIt()
    {
        QComboBox box;
        box.setPlaceholderText(QStringLiteral("wybierz"));
        const QString statement = QStringLiteral("SELECT id, name FROM owners ORDER BY id");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("read made to fail at row 2")));
        Sql::setFailingRow(2);
        TableEditor::updateComboBoxItems(&box, statement);
        Sql::setFailingRow(-1);
        QCOMPARE(box.count(), 0);
        QVERIFY2(ListFailure::shown(&box).startsWith(QStringLiteral("Listy nie udało się odczytać z bazy danych.")),
                 qPrintable(ListFailure::shown(&box)));
        QCOMPARE(box.toolTip(), ListFailure::shown(&box));

        TableEditor::updateComboBoxItems(&box, statement);
        QCOMPARE(box.count(), 3);
        QCOMPARE(ListFailure::shown(&box), QString());
        QCOMPARE(box.placeholderText(), QStringLiteral("wybierz"));
        QCOMPARE(box.toolTip(), QString());
    }

    void preparesColumnsCaptionsAndRelations()
    {
        OwnersEditor editor;
        settle();
        TableModel *model = editor.model();
        // "extra" is not described, so it is not in the model.
        QCOMPARE(model->columnCount(), 6);
        QVERIFY(editor.table()->isColumnHidden(0));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("NIP"));
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Region"));
        // An empty caption shows the column name.
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("note"));
        QVERIFY(editor.table()->isColumnHidden(5));

        // The list follows the field list, id first.
        const QHeaderView *header = editor.table()->horizontalHeader();
        QCOMPARE(header->logicalIndex(0), 0);
        QCOMPARE(header->logicalIndex(1), 2);
        QCOMPARE(header->logicalIndex(2), 1);
        QCOMPARE(header->logicalIndex(3), 3);
        QCOMPARE(header->logicalIndex(4), 4);

        const QList<TableEditorField> fields = editor.fieldList();
        QCOMPARE(fields.at(0).modelColumn, 2);
        QCOMPARE(fields.at(2).modelColumn, 3);
        QCOMPARE(model->numbers(), QList<int>{4});
        QCOMPARE(model->data(model->index(0, 4), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));

        // Sorted on id, highest first; the region shows its name.
        QCOMPARE(model->data(model->index(0, 0)).toInt(), 3);
        QCOMPARE(model->data(model->index(2, 3)).toString(), QStringLiteral("Mazowsze"));
        // A missing region still lists the owner (left join).
        QCOMPARE(editor.rowCount(), 3);

        // Every searchable field is offered, a related one through its alias.
        const QList<QPair<QString, QString>> columns = editor.filter()->columns();
        QCOMPARE(columns.size(), 4);
        QCOMPARE(columns.at(0).first, QStringLiteral("nip"));
        QCOMPARE(columns.at(2).first, QStringLiteral("relTblAl_3.name"));
        QCOMPARE(columns.at(2).second, QStringLiteral("Region"));
        QCOMPARE(columns.at(3).first, QStringLiteral("note"));

        QCOMPARE(editor.windowTitle(), QStringLiteral("Właściciele"));
        QCOMPARE(editor.dataMapper()->widget(QStringLiteral("name")), editor.name);
        // A hidden column's widget is bound all the same.
        QCOMPARE(editor.dataMapper()->widget(QStringLiteral("note")), editor.note);
        QCOMPARE(editor.dataMapper()->widget(QStringLiteral("region_id")), editor.region);
        QCOMPARE(editor.section(QStringLiteral("region_id")), 3);
        QCOMPARE(editor.section(QStringLiteral("nip")), -1);
        QCOMPARE(editor.region->count(), 2);
        // Nothing is current before the user picks a row: the form is off.
        QVERIFY(!editor.name->isEnabled());
        QCOMPARE(editor.currentId(), 0);
    }

    void emptyFieldListShowsOnlyTheIdColumn()
    {
        PlainOwnersEditor editor({});
        settle();
        QCOMPARE(editor.model()->columnCount(), 1);
        QVERIFY(editor.table()->isColumnHidden(0));
        QVERIFY(editor.filter()->columns().isEmpty());
        // Without a form the form panel is hidden.
        QVERIFY(editor.formPanel()->isHidden());
    }

    void relationHelpers()
    {
        OwnersEditor editor;
        settle();
        QComboBox unknown;
        QTest::ignoreMessage(QtDebugMsg, "add mapping problem");
        editor.relation(&unknown, QStringLiteral("nosuch_id"), QStringLiteral("x"), QStringLiteral("name"),
                        QStringLiteral("id"));
        QCOMPARE(editor.dataMapper()->widget(QStringLiteral("nosuch_id")), &unknown);

        // Names derived from the object name: region -> region_id in regions.
        QComboBox byName;
        byName.setObjectName(QStringLiteral("region"));
        editor.relation(&byName);
        QCOMPARE(byName.property("relation_field").toString(), QStringLiteral("region_id"));
        QCOMPARE(byName.property("relation_table").toString(), QStringLiteral("regions"));
        QCOMPARE(byName.property("relation_display").toString(), QStringLiteral("id"));

        QComboBox box;
        TableEditor::updateComboBoxItems(&box, QStringLiteral("SELECT id, name FROM regions ORDER BY id"));
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(1), QStringLiteral("Śląsk"));
        QCOMPARE(box.itemData(1).toInt(), 2);
    }

    void comboBoxNamedLikeARelatedColumnGetsItsItems()
    {
        class Owners : public TableEditor
        {
        public:
            Owners() { init(QStringLiteral("owners"), QString(), false, 0); }
            QList<TableEditorField> fields() const override
            {
                return {TableEditorField(QStringLiteral("region_id"), QStringLiteral("Region"),
                                         QStringLiteral("regions"), QStringLiteral("name"), QStringLiteral("id"))};
            }
            QComboBox *box = nullptr;

        protected:
            void setupUi() override
            {
                box = new QComboBox(centralWidget());
                box->setObjectName(QStringLiteral("region_id"));
            }
        } editor;
        settle();
        QCOMPARE(editor.box->count(), 2);
        QCOMPARE(editor.box->itemText(0), QStringLiteral("Mazowsze"));
        QCOMPARE(editor.box->itemData(1).toInt(), 2);
        clickRow(editor, 1); // Nowak, region 2
        QCOMPARE(editor.box->currentText(), QStringLiteral("Śląsk"));
        clickRow(editor, 2); // O'Brien, no region
        QCOMPARE(editor.box->currentIndex(), -1);
        editor.box->setCurrentIndex(0);
        editor.saveButton()->click();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT region_id FROM owners WHERE id=3")).toInt(), 1);
    }

    void listsReadOnDemand()
    {
        // More owners and regions than one batch of rows; the oldest owner,
        // listed last, lives in the region read last.
        QSqlDatabase::database().transaction();
        QSqlQuery insert;
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO regions (name) VALUES (?)")));
        for (int n = 0; n < 1500; ++n) {
            insert.addBindValue(QStringLiteral("Region %1").arg(n));
            QVERIFY(insert.exec());
        }
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO owners (name, nip, region_id) VALUES (?, ?, 1)")));
        for (int n = 0; n < 1500; ++n) {
            insert.addBindValue(QStringLiteral("Firma %1").arg(n));
            insert.addBindValue(QString::number(5000 + n));
            QVERIFY(insert.exec());
        }
        QVERIFY(QSqlDatabase::database().commit());
        QVERIFY(TestDatabase::run({"ALTER TABLE owners ADD COLUMN since DATE",
                                   "UPDATE owners SET region_id=(SELECT MAX(id) FROM regions) WHERE id=1"}));

        DatedOwners editor;
        editor.resize(900, 600);
        editor.show();
        settle();
        // One batch of owners read, and no related region beyond what a
        // relation model reads at once.
        QCOMPARE(editor.rowCount(), 256);
        QVERIFY(editor.model()->canFetchMore());
        int regionColumn = -1;
        for (const TableEditorField &field : editor.fieldList()) {
            if (field.column == QLatin1String("region_id"))
                regionColumn = field.modelColumn;
        }
        QVERIFY(editor.model()->relationModel(regionColumn)->rowCount() <= 256);

        // Kowalski, the last of 1503 rows: found by an exact search in SQL,
        // shown with his region's name, made current.
        chooseEntry(editor.filter(), QStringLiteral("exactly"));
        editor.filter()->setText(QStringLiteral("Kowalski"));
        // Each column as stored and as folded.
        QCOMPARE(editor.model()->filterValues().size(), 6);
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(shownRow(editor, 0), (QStringList{"Kowalski", "", "Region 1499"}));
        clickRow(editor, 0);
        QCOMPARE(editor.currentId(), 1);

        // Sorted in SQL: by name in ascending order the first batch begins
        // with the name that sorts first of all rows.
        editor.filter()->clear();
        editor.model()->sort(1, Qt::AscendingOrder);
        QCOMPARE(editor.rowCount(), 256);
        QCOMPARE(editor.model()->index(0, 1).data().toString(), QStringLiteral("Firma 0"));
    }

    void listsHoldNoLockBetweenTheirBatches_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::newRow("region in a combo box") << true;
        QTest::newRow("region in another field") << false;
    }
    void listsHoldNoLockBetweenTheirBatches()
    {
        QFETCH(bool, combo);
        // More owners and regions than a few batches; no index on the name,
        // names repeating, so that the order by name rests on the id.
        QVERIFY(TestDatabase::run(
                {"WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < 1499) "
                 "INSERT INTO regions (name) SELECT 'Region ' || i FROM c",
                 "WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < 1499) "
                 "INSERT INTO owners (name, nip, region_id) SELECT 'Firma ' || (i % 40), "
                 "CASE WHEN i % 7 <> 0 THEN CAST(5000 + i AS TEXT) END, 1 + i FROM c"}));
        QVERIFY(TestDatabase::run({"ALTER TABLE owners ADD COLUMN since DATE"}));

        std::unique_ptr<TableEditor> editor;
        if (combo)
            editor = std::make_unique<OwnersEditor>();
        else
            editor = std::make_unique<RelatedOwners>();
        editor->resize(900, 600);
        editor->show();
        settle();
        TableView *view = editor->table();
        TableModel *model = editor->model();
        const QString path = QSqlDatabase::database().databaseName();
        // Another program writes the file at once, waiting for no lock.
        const auto otherProgramWrites = [&path](const char *after) {
            sqlite3 *other = nullptr;
            int result = sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
            if (result == SQLITE_OK) {
                sqlite3_busy_timeout(other, 0);
                result = sqlite3_exec(other,
                                      "BEGIN EXCLUSIVE; UPDATE owners SET extra = 'zapis' WHERE id = 2; COMMIT",
                                      nullptr, nullptr, nullptr);
                if (result != SQLITE_OK) {
                    // The list's statements still open are named.
                    qWarning() << after << sqlite3_errmsg(other);
                    const QVariant handle = QSqlDatabase::database().driver()->handle();
                    sqlite3 *own = *static_cast<sqlite3 *const *>(handle.constData());
                    for (sqlite3_stmt *open = sqlite3_next_stmt(own, nullptr); open;
                         open = sqlite3_next_stmt(own, open)) {
                        if (sqlite3_stmt_busy(open))
                            qWarning() << "open:" << sqlite3_sql(open);
                    }
                }
            }
            sqlite3_close(other);
            return result == SQLITE_OK;
        };
        QVERIFY(model->canFetchMore());
        QVERIFY(otherProgramWrites("opened"));
        model->fetchMore();
        model->fetchMore();
        QVERIFY(editor->rowCount() > 2 * TableModel::Batch);
        QVERIFY(otherProgramWrites("scrolled"));
        view->setFocus();
        view->selectRow(0);
        settle();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        settle();
        QVERIFY(otherProgramWrites("Ctrl+End"));
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        settle();
        view->sortByColumn(model->fieldIndex(QStringLiteral("name")), Qt::AscendingOrder);
        settle();
        QVERIFY(otherProgramWrites("sorted"));
        editor->filter()->setText(QStringLiteral("Firma 1"));
        settle();
        QVERIFY(otherProgramWrites("searched"));
        editor->filter()->clear();
        settle();

        // Read batch by batch, the list holds every row once, in its order.
        model->fetchAll();
        QStringList listed;
        for (int row = 0; row < model->rowCount(); ++row)
            listed.append(model->index(row, 0).data().toString());
        QCOMPARE(listed, TestDatabase::rows(QStringLiteral("SELECT id FROM owners ORDER BY name, id")));
        QVERIFY(otherProgramWrites("read whole"));
    }

    void failedSearchIsLoggedAndListsNothing()
    {
        OwnersEditor editor;
        settle();
        editor.filter()->setColumns({{QStringLiteral("nosuch"), QStringLiteral("Brak")}});
        chooseEntry(editor.filter(), QStringLiteral("nosuch"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no such column: owners.nosuch")));
        editor.filter()->setText(QStringLiteral("a"));
        QCOMPARE(editor.rowCount(), 0);
        QVERIFY(editor.model()->lastError().isValid());
        // The empty list says why it is empty.
        QCOMPARE(editor.model()->failure(),
                 QStringLiteral("Listy nie udało się odczytać z bazy danych. W bazie danych brakuje "
                                "kolumny „owners.nosuch”. Baza danych może pochodzić z innej wersji "
                                "programu albo być uszkodzona."));
        // The next search reads the rows again.
        chooseEntry(editor.filter(), QString());
        editor.filter()->clear();
        QCOMPARE(editor.rowCount(), 3);
        QCOMPARE(editor.model()->failure(), QString());
    }

    // A list read while another program holds the database says so, and
    // is whole again once the lock is gone.
    void listReadWhileTheDatabaseIsHeldSaysSo()
    {
        OwnersEditor editor;
        settle();
        QCOMPARE(editor.rowCount(), 3);
        QSqlQuery(QStringLiteral("PRAGMA busy_timeout=0"));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(QSqlDatabase::database().databaseName());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(!editor.model()->select());
            QCOMPARE(editor.rowCount(), 0);
            QVERIFY2(editor.model()->failure().startsWith(
                             QStringLiteral("Listy nie udało się odczytać z bazy danych. Baza danych jest "
                                            "zajęta przez inny program")),
                     qPrintable(editor.model()->failure()));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QSqlQuery(QStringLiteral("PRAGMA busy_timeout=5000"));
        QVERIFY(editor.model()->select());
        QCOMPARE(editor.rowCount(), 3);
        QCOMPARE(editor.model()->failure(), QString());
    }

    // A statement that fails on the way through a batch (a damaged page, a
    // lock) fails the batch: the list keeps the rows it held, reads on no
    // further, and says at its foot that it could not read on, never looks
    // whole. Read at once or beside the window (the scroll bar's batch).
    void failedBatchIsAFailureNotTheEnd_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("read at once") << false;
        QTest::newRow("read beside the window") << true;
    }

    void failedBatchIsAFailureNotTheEnd()
    {
        QFETCH(bool, beside);
        QVERIFY(addOwners(600));
        // failing(x) gives x until it is given more than 300, then fails the statement.
        const auto failing = [](sqlite3_context *context, int, sqlite3_value **values) {
            if (sqlite3_value_int(values[0]) > 300) {
                sqlite3_result_error(context, "disk I/O error", -1);
                sqlite3_result_error_code(context, SQLITE_IOERR);
                return;
            }
            sqlite3_result_value(context, values[0]);
        };
        const ConnectionHook failingOn(QSqlDatabase::database(), "failing", 1, failing, nullptr);
        QVERIFY(failingOn.isOn());
        OwnersEditor editor;
        editor.resize(900, 500);
        editor.show();
        settle();
        editor.model()->setSort(0, Qt::AscendingOrder);
        editor.model()->setFilter(QStringLiteral("failing(owners.id) > 0"));
        QCOMPARE(editor.rowCount(), TableModel::Batch);
        QVERIFY(editor.model()->failure().isEmpty());
        if (beside) {
            const TableModel::Beside asked(editor.model());
            editor.model()->fetchMore();
        } else {
            editor.model()->fetchMore();
        }
        settle();
        QCOMPARE(editor.rowCount(), TableModel::Batch);
        QVERIFY(!editor.model()->canFetchMore());
        QVERIFY2(editor.model()->failure().startsWith(
                         QStringLiteral("Dalszych wierszy listy nie udało się odczytać z bazy danych.")),
                 qPrintable(editor.model()->failure()));
        QVERIFY(editor.table()->note()->isVisible());
        QCOMPARE(editor.table()->note()->text(), editor.model()->failure());
    }

    // A list over a table the check found on damaged pages, which SQLite
    // may read short without an error, fails and says why, rather than
    // look whole.
    void listOverADamagedTableSaysSo()
    {
        const QString file = QSqlDatabase::database().databaseName();
        DamagedTables::set(file, {QStringLiteral("owners")});
        OwnersEditor editor;
        settle();
        DamagedTables::set(file, {});
        QCOMPARE(editor.rowCount(), 0);
        QVERIFY2(editor.model()->failure().startsWith(QStringLiteral("Listy nie udało się odczytać z bazy danych.")),
                 qPrintable(editor.model()->failure()));
    }

    void filterStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("contains, all columns") << "kow" << "" << "like" << "" << false
                                               << "(name LIKE ? OR nip LIKE ?)" << QStringList{"%kow%", "%kow%"};
        QTest::newRow("exact, one column") << "abc" << "name" << "exactly" << "" << false << "((name = ? OR fold(name) = ?))"
                                           << QStringList{"abc", "abc"};
        QTest::newRow("exact fraction as the list shows it") << "1500,250" << "nip" << "exactly" << "" << false
                                                             << "((nip = ? OR nip = ?))"
                                                             << QStringList{"1500,250", "1500.25"};
        QTest::newRow("begins with, fixed filter") << "ab" << "" << "begin" << "nip='111'" << false
                                                   << "(name LIKE ? OR nip LIKE ?) AND nip='111'"
                                                   << QStringList{"ab%", "ab%"};
        QTest::newRow("cleared text gives the fixed filter") << "" << "" << "like" << "nip='111'" << false
                                                             << "nip='111'" << QStringList();
        QTest::newRow("advanced alone") << "" << "" << "begin" << "" << true
                                        << "owners.id in (SELECT id FROM t__advanced_filter)" << QStringList();
        QTest::newRow("advanced with text") << "a" << "nip" << "begin" << "" << true
                                            << "(nip LIKE ?) AND owners.id in (SELECT id FROM t__advanced_filter)"
                                            << QStringList{"a%"};
        QTest::newRow("apostrophe bound as typed") << "O'B" << "name" << "begin" << "" << false
                                                   << "(name LIKE ?)" << QStringList{"O'B%"};
        QTest::newRow("wildcards escaped") << "5%_\\" << "name" << "like" << "" << false
                                           << "(name LIKE ? ESCAPE '\\')" << QStringList{"%5\\%\\_\\\\%"};
    }
    void filterStrings()
    {
        QFETCH(QString, text);
        QFETCH(QString, column);
        QFETCH(QString, type);
        QFETCH(QString, base);
        QFETCH(bool, advanced);
        QFETCH(QString, expected);
        QFETCH(QStringList, values);
        PlainOwnersEditor editor({TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa")),
                                  TableEditorField(QStringLiteral("nip"), QStringLiteral("NIP"))});
        settle();
        editor.base = base;
        editor.advanced = advanced;
        if (!column.isEmpty())
            chooseEntry(editor.filter(), column);
        chooseEntry(editor.filter(), type);
        editor.filter()->setText(text);
        if (text.isEmpty())
            editor.filter()->setText(QStringLiteral("x")), editor.filter()->clear();
        QCOMPARE(editor.model()->filter(), expected);
        QCOMPARE(QVariant(editor.model()->filterValues()).toStringList(), values);
    }

    void lettersSkipNumericColumnsOfAnAllColumnSearch()
    {
        TableEditorField mass(QStringLiteral("mass"), QStringLiteral("Masa"));
        mass.numeric = true;
        PlainOwnersEditor editor({TableEditorField(QStringLiteral("name")), mass});
        settle();
        editor.filter()->setText(QStringLiteral("Kow"));
        QCOMPARE(editor.model()->filter(), QStringLiteral("(name LIKE ?)"));
        QCOMPARE(editor.rowCount(), 1);
        editor.filter()->setText(QStringLiteral("2,"));
        QCOMPARE(editor.model()->filter(), QStringLiteral("(name LIKE ? OR mass LIKE ?)"));
        editor.filter()->setText(QStringLiteral("2.5"));
        QCOMPARE(editor.rowCount(), 1);
        // A numeric column chosen on purpose is searched whatever the text.
        chooseEntry(editor.filter(), QStringLiteral("mass"));
        editor.filter()->setText(QStringLiteral("x"));
        QCOMPARE(editor.model()->filter(), QStringLiteral("(mass LIKE ?)"));
    }

    void joinedListsQualifyPlainColumns()
    {
        OwnersEditor editor;
        settle();
        editor.filter()->setText(QStringLiteral("a"));
        QCOMPARE(editor.model()->filter(),
                 QStringLiteral("(owners.nip LIKE ? OR owners.name LIKE ? OR relTblAl_3.name LIKE ? "
                                "OR owners.note LIKE ?)"));
        chooseEntry(editor.filter(), QStringLiteral("relTblAl_3.name"));
        editor.filter()->setText(QStringLiteral("Śl"));
        QCOMPARE(editor.model()->filter(), QStringLiteral("(fold(relTblAl_3.name) LIKE ?)"));
        QCOMPARE(editor.model()->filterValues(), QVariantList{QStringLiteral("śl%")});
        QCOMPARE(editor.rowCount(), 1);
    }

    void searchesFindWhatWasTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("apostrophe") << "O'Br" << 1;
        QTest::newRow("percent is no wildcard") << "%" << 0;
        QTest::newRow("underscore is no wildcard") << "_" << 0;
        QTest::newRow("plain") << "no" << 1;
    }
    void searchesFindWhatWasTyped()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        OwnersEditor editor;
        settle();
        QVERIFY(TestDatabase::run({"INSERT INTO owners (id, name, nip) VALUES (4, '100', '9')"}));
        editor.filter()->setText(text);
        QCOMPARE(editor.rowCount(), rows);
        QVERIFY(editor.model()->lastError().text().isEmpty());
    }

    void orderColumnIsQuoted()
    {
        QVERIFY(TestDatabase::run({"CREATE TABLE lists (id INTEGER PRIMARY KEY, `order` INTEGER)",
                                   "INSERT INTO lists VALUES (1, 7), (2, 8)"}));
        class Lists : public TableEditor
        {
        public:
            Lists() { init(QStringLiteral("lists"), QString(), false, 0); }
            QList<TableEditorField> fields() const override { return {TableEditorField(QStringLiteral("order"))}; }
        } editor;
        settle();
        editor.filter()->setText(QStringLiteral("7"));
        QCOMPARE(editor.model()->filter(), QStringLiteral("(`order` LIKE ?)"));
        QCOMPARE(editor.rowCount(), 1);
    }

    void detailEditorFollowsItsMaster()
    {
        OwnersEditor owners;
        auto *places = new PlacesEditor(&owners);
        connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
        settle();
        // No master row yet: the detail lists nothing and New writes nothing.
        QCOMPARE(places->rowCount(), 0);
        QCOMPARE(places->screenKind(), TableEditor::SimpleScreen);
        QVERIFY(places->dialog());
        QTest::ignoreMessage(QtDebugMsg, "brak rodzica");
        places->newButton()->click();
        QCOMPARE(count(QStringLiteral("places")), 3);

        clickRow(owners, 2); // Kowalski, id 1
        QCOMPARE(owners.currentId(), 1);
        QCOMPARE(places->parentId(), 1);
        QCOMPARE(places->rowCount(), 2);

        // The search survives a new master.
        places->filter()->setText(QStringLiteral("Mag"));
        QCOMPARE(places->rowCount(), 1);
        clickRow(owners, 1); // Nowak, id 2
        QCOMPARE(places->rowCount(), 0);
        places->filter()->clear();
        QCOMPARE(places->rowCount(), 1);

        // New in the detail attaches the row to the master and opens the form.
        places->newButton()->click();
        settle();
        QCOMPARE(count(QStringLiteral("places"), QStringLiteral("owner_id=2")), 2);
        QVERIFY(places->dialog()->isVisible());
        places->dialog()->hide();
    }

    void detailBindsColumnsTheListLeavesOut()
    {
        // Told its master's id before it loads, as a master's prepareTables()
        // does, a detail editor still binds the form's widget of a column its
        // list does not show.
        class Places : public TableEditor
        {
        public:
            Places() { init(QStringLiteral("places"), QStringLiteral("owner_id"), true, 0); }
            QList<TableEditorField> fields() const override
            {
                return {TableEditorField(QStringLiteral("owner_id"), QStringLiteral("Posiadacz"))};
            }
            QLineEdit *name = nullptr;

        protected:
            void setupUi() override
            {
                name = new QLineEdit(centralWidget());
                name->setObjectName(QStringLiteral("name"));
            }
        } places;
        places.updateParentId(1);
        settle();
        QCOMPARE(places.dataMapper()->widget(QStringLiteral("name")), places.name);
    }

    void detailFormIsClearedOnANewMaster()
    {
        OwnersEditor owners;
        auto *places = new PlacesEditor(&owners);
        connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
        settle();
        clickRow(owners, 2);
        clickRow(*places, 0);
        QVERIFY(places->currentId() != 0);
        QSignalSpy ids(places, &TableEditor::currentIdChanged);
        QSignalSpy rows(places, &TableEditor::currentRowChanged);
        clickRow(owners, 1);
        // The form of the detail no longer shows a place of the previous owner,
        // and the detail's own details learn that no place is current.
        QCOMPARE(places->currentId(), 0);
        QCOMPARE(ids.size(), 1);
        QCOMPARE(ids.first().first().toInt(), 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().first().toInt(), -1);
        QVERIFY(!places->name->isEnabled());
        QVERIFY(!places->removeButton()->isEnabled());
        places->removeButton()->click();
        QCOMPARE(count(QStringLiteral("places")), 3);
    }

    void newSelectsTheNewRowWithItsDefaults_data()
    {
        QTest::addColumn<bool>("sorting");
        QTest::newRow("sorted by id") << true;
        QTest::newRow("unsorted") << false;
    }
    void newSelectsTheNewRowWithItsDefaults()
    {
        QFETCH(bool, sorting);
        OwnersEditor editor(nullptr, sorting);
        settle();
        editor.filter()->setText(QStringLiteral("Kow"));
        editor.newButton()->click();
        settle();
        QCOMPARE(count(QStringLiteral("owners")), 4);
        QVERIFY(editor.filter()->text().isEmpty());
        QCOMPARE(editor.currentId(), 4);
        QCOMPARE(editor.name->text(), QStringLiteral("Nowy"));
        QCOMPARE(editor.mass->value(), 1.5);
        QVERIFY(editor.name->isEnabled());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT mass FROM owners WHERE id=4")).toDouble(), 1.5);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT extra FROM owners WHERE id=4")).toString(),
                 QStringLiteral("domyślny"));
        if (sorting)
            QCOMPARE(editor.table()->currentIndex().row(), 0);
    }

    // A record added from elsewhere (a template) far down a long list: its
    // row is current and in the list's view, however far the list had to
    // be read to reach it.
    void addedRecordIsInView_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("at the list's end") << QStringLiteral("ZZZ");
        QTest::newRow("in its middle") << QStringLiteral("Firma 350");
        QTest::newRow("at its start") << QStringLiteral("AAA");
    }

    void addedRecordIsInView()
    {
        QFETCH(QString, name);
        QVERIFY(addOwners(700));
        TemplateOwners editor;
        editor.resize(900, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        // Sorted by name, the new row goes where its name puts it.
        editor.table()->sortByColumn(editor.model()->fieldIndex(QStringLiteral("name")), Qt::AscendingOrder);
        settle();
        clickRow(editor, 2);
        QVERIFY(TestDatabase::run({ QStringLiteral("INSERT INTO owners (id, name) VALUES (900, '%1')").arg(name) }));
        editor.showAddedRecord(900);
        settle();
        QCOMPARE(editor.currentId(), 900);
        const QModelIndex current = editor.table()->currentIndex();
        QVERIFY(current.isValid());
        const QRect row = editor.table()->visualRect(current);
        QVERIFY2(editor.table()->viewport()->rect().contains(row),
                 qPrintable(QStringLiteral("row %1 at %2, the view %3 high")
                                    .arg(current.row())
                                    .arg(row.y())
                                    .arg(editor.table()->viewport()->height())));
    }

    // A program killed between "Dodaj" and a save: the row it wrote is
    // noted, and the next opening of the database removes it; a saved row
    // is no longer noted and stays.
    void aKillAfterNewLeavesNoRowForGood()
    {
        const QString file = QSqlDatabase::database().databaseName();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            OwnersEditor editor;
            settle();
            editor.newButton()->click();
            settle();
            // Killed with the row shown and unsaved: nothing is cleaned up.
            raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(count(QStringLiteral("owners")), 4);
        QVERIFY(UnconfirmedRows::noted(file, QStringLiteral("owners"), 4));

        QCOMPARE(UnconfirmedRows::removeLeft(QSqlDatabase::database()), 1);
        QCOMPARE(count(QStringLiteral("owners")), 3);
        QVERIFY(!UnconfirmedRows::noted(file, QStringLiteral("owners"), 4));

        // Saved, the row is the user's.
        {
            OwnersEditor editor;
            settle();
            editor.newButton()->click();
            settle();
            const int id = editor.currentId();
            QVERIFY(UnconfirmedRows::noted(file, QStringLiteral("owners"), id));
            QTest::keyClicks(editor.nip, QStringLiteral("1"));
            editor.saveButton()->click();
            settle();
            QVERIFY(!UnconfirmedRows::noted(file, QStringLiteral("owners"), id));
        }
        QCOMPARE(UnconfirmedRows::removeLeft(QSqlDatabase::database()), 0);
        QCOMPARE(count(QStringLiteral("owners")), 4);
    }

    // Killed after "Dodaj" and a detail row saved through its dialog: the
    // next opening removes the detail row with its master; a master whose
    // row was since changed (a backup's copy restored) keeps both.
    void aKillAfterADetailRowLeavesNeither_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("as left") << false;
        QTest::newRow("the master's row changed since") << true;
    }
    void aKillAfterADetailRowLeavesNeither()
    {
        QFETCH(bool, restored);
        const QString file = QSqlDatabase::database().databaseName();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            OwnersEditor owners;
            auto *places = new PlacesEditor(&owners);
            connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
            settle();
            owners.newButton()->click();
            settle();
            places->newButton()->click();
            settle();
            places->name->setText(QStringLiteral("Plac"));
            EditorActions::accept(*places);
            raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(count(QStringLiteral("owners")), 4);
        QCOMPARE(count(QStringLiteral("places"), QStringLiteral("owner_id=4 AND name='Plac'")), 1);
        QVERIFY(UnconfirmedRows::noted(file, QStringLiteral("owners"), 4));
        if (restored)
            QVERIFY(TestDatabase::run({"UPDATE owners SET name='Z kopii' WHERE id=4"}));

        QCOMPARE(UnconfirmedRows::removeLeft(QSqlDatabase::database()), restored ? 0 : 2);
        QCOMPARE(count(QStringLiteral("owners")), restored ? 4 : 3);
        QCOMPARE(count(QStringLiteral("places"), QStringLiteral("owner_id=4")), restored ? 1 : 0);
        QVERIFY(!UnconfirmedRows::noted(file, QStringLiteral("owners"), 4));
    }

    void editSaveAndTheUnsavedFlag()
    {
        // What a screen reader hears of "Zapisz zmiany": the mark its icon
        // shows, then its tip.
        const auto told = [](QWidget *button) {
            return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
        };
        OwnersEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        clickRow(editor, 2); // Kowalski
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(!Session::instance().unsavedChanges());
        QVERIFY(editor.removeButton()->isEnabled());

        QCOMPARE(editor.region->currentText(), QStringLiteral("Mazowsze"));
        // Passing through fields without typing is no edit.
        editor.mass->setFocus();
        QVERIFY(editor.mass->hasFocus());
        editor.note->setFocus();
        QVERIFY(!editor.mass->hasFocus());
        QCOMPARE(editor.mass->value(), 12345.678);
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(!editor.dataMapper()->unsavedData());

        // A field shows the start of its text until it is edited.
        QCOMPARE(editor.nip->cursorPosition(), 0);
        editor.nip->setFocus();
        QTest::keyClick(editor.nip, Qt::Key_End);
        QTest::keyClicks(editor.nip, QStringLiteral("9"));
        editor.region->setCurrentIndex(1);
        QVERIFY(editor.saveButton()->isEnabled());
        QVERIFY(Session::instance().unsavedChanges());
        QVERIFY(editor.dataMapper()->unsavedData());
        QVERIFY2(told(editor.saveButton()).startsWith(QStringLiteral("Niezapisane zmiany. Zapisz")),
                 qPrintable(told(editor.saveButton())));

        editor.saveButton()->click();
        QVERIFY2(told(editor.saveButton()).startsWith(QStringLiteral("Zapisano. Zapisz")),
                 qPrintable(told(editor.saveButton())));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT nip FROM owners WHERE id=1")).toString(),
                 QStringLiteral("1119"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT region_id FROM owners WHERE id=1")).toInt(), 2);
        // The list shows the related name of the saved key.
        QCOMPARE(editor.model()->data(editor.model()->index(2, 3)).toString(), QStringLiteral("Śląsk"));
        // The number nobody touched is written back exactly.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT mass FROM owners WHERE id=1")).toDouble(),
                 12345.678);
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(!Session::instance().unsavedChanges());
        QVERIFY(!editor.dataMapper()->unsavedData());
        // The list shows the saved value without reading the table again.
        QCOMPARE(editor.model()->data(editor.model()->index(2, 2)).toString(), QStringLiteral("1119"));
        // Each column at most half the view.
        for (int i = 1; i < editor.model()->columnCount(); ++i)
            QVERIFY(editor.table()->columnWidth(i) <= editor.table()->width() / 2);

        // A false validation stops Save.
        QTest::keyClicks(editor.nip, QStringLiteral("8"));
        editor.valid = false;
        editor.saveButton()->click();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT nip FROM owners WHERE id=1")).toString(),
                 QStringLiteral("1119"));
        QVERIFY(editor.saveButton()->isEnabled());
    }

    // The list shows a number with every digit the form shows, never cut to
    // six significant digits nor in exponent form.
    // Masses show at the user's precision (3 decimals unless set), in full,
    // never in exponent form; the stored value stays exact.
    void listShowsNumbersAtThePrecision_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tonnes with kilograms") << 1234.5678 << QStringLiteral("1234,568");
        QTest::newRow("seven digits") << 12345.678 << QStringLiteral("12345,678");
        QTest::newRow("computed") << 46.0 / 7.0 << QStringLiteral("6,571");
        QTest::newRow("fifteen digits") << 123456789012.345 << QStringLiteral("123456789012,345");
        QTest::newRow("small") << 0.0004 << QStringLiteral("0,000");
        QTest::newRow("whole") << 2.0 << QStringLiteral("2,000");
    }

    void listShowsNumbersAtThePrecision()
    {
        QFETCH(double, mass);
        QFETCH(QString, shown);
        QSqlQuery query;
        query.prepare(QStringLiteral("UPDATE owners SET mass=? WHERE id=1"));
        query.addBindValue(mass);
        QVERIFY(query.exec());
        OwnersEditor editor;
        settle();
        const QModelIndex cell = editor.model()->index(2, editor.model()->fieldIndex(QStringLiteral("mass")));
        QCOMPARE(editor.model()->data(editor.model()->index(2, 0)).toInt(), 1);
        const auto *delegate = qobject_cast<QStyledItemDelegate *>(editor.table()->itemDelegateForIndex(cell));
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(cell.data(), editor.table()->locale()), shown);
        QCOMPARE(cell.data(Qt::EditRole).toDouble(), mass);
    }

    void savedRowShowsAsTheDatabaseHoldsIt()
    {
        QVERIFY(TestDatabase::run({"ALTER TABLE owners ADD COLUMN since DATE",
                                   "UPDATE owners SET since='2025-12-01'"}));
        QStringList saved;
        {
            DatedOwners editor;
            settle();
            clickRow(editor, 2); // Kowalski, id 1
            QCOMPARE(shownRow(editor, 2), QStringList({"Kowalski", "2025-12-01", "Mazowsze"}));
            // A region added after the list was read, as a picker's catalogue adds one.
            QVERIFY(TestDatabase::run({"INSERT INTO regions VALUES (3, 'Opole')"}));
            editor.region->setValue(3);
            editor.since->setDate(QDate(2026, 3, 15));
            editor.saveButton()->click();
            QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT since FROM owners WHERE id=1")).toString(),
                     QStringLiteral("2026-03-15"));
            saved = shownRow(editor, 2);
        }
        // The list read anew shows the row as it showed right after the save.
        DatedOwners reread;
        settle();
        QCOMPARE(shownRow(reread, 2), saved);
        QCOMPARE(saved, QStringList({"Kowalski", "2026-03-15", "Opole"}));
    }

    void formScrollsWhereTheEditorIsSmall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("across");
        QTest::newRow("low") << QSize(900, 150) << true << false;
        QTest::newRow("room enough") << QSize(900, 600) << false << false;
    }
    void formScrollsWhereTheEditorIsSmall()
    {
        QFETCH(QSize, size);
        QFETCH(bool, down);
        QFETCH(bool, across);
        // The editor inside a page smaller than its form, as in a small window.
        QWidget window;
        window.resize(size);
        auto *editor = new OwnersEditor(&window);
        editor->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QCOMPARE(editor->formArea()->widget(), editor->centralWidget());
        QCOMPARE(editor->formArea()->verticalScrollBar()->maximum() > 0, down);
        QCOMPARE(editor->formArea()->horizontalScrollBar()->maximum() > 0, across);
        const QStringList problems = WidgetFit::problems(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The record buttons stay in view below the form.
        QVERIFY(editor->saveButton()->isVisible());

        // Without a form there is no panel.
        PlainOwnersEditor plain({TableEditorField(QStringLiteral("name"))});
        QVERIFY(plain.formPanel()->isHidden());
    }

    void narrowAreaGivesWayDownToReadableFields_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("across");
        // Narrower than its fields can be read at: the form scrolls across.
        QTest::newRow("too narrow") << 140 << true;
        // Narrower than the fields ask for, wide enough to read them: the
        // fields give way, the long label wraps, nothing scrolls across.
        QTest::newRow("narrower than asked") << 300 << false;
    }
    void narrowAreaGivesWayDownToReadableFields()
    {
        QFETCH(int, width);
        QFETCH(bool, across);
        // A form of fields and one of its own scroll areas, in a window
        // narrower than the fields ask for.
        auto *form = new QWidget;
        auto *layout = new QFormLayout(form);
        auto *name = new QLineEdit;
        auto *later = new QLineEdit;
        later->hide();
        layout->addRow(QStringLiteral("Nazwa:"), name);
        layout->addRow(QStringLiteral("Numer rejestrowy BDO:"), later);
        auto *longLabel = new QLabel(QStringLiteral("Masa odpadów przekazanych do odzysku poza instalacjami:"));
        layout->addRow(longLabel, new QLineEdit);
        auto *inner = new QScrollArea;
        inner->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *innerLayout = new QFormLayout(content);
        auto *innerField = new QLineEdit;
        innerLayout->addRow(QStringLiteral("Masa opakowań wielomateriałowych:"), innerField);
        inner->setWidget(content);
        layout->addRow(inner);

        QWidget window;
        window.resize(width, 300);
        auto *area = new FormScrollArea(form, &window);
        area->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QVERIFY(name->width() >= FormFit::leastWidth(name));
        QVERIFY(innerField->width() >= FormFit::leastWidth(innerField));
        QVERIFY(longLabel->wordWrap());
        QVERIFY(longLabel->height() >= longLabel->heightForWidth(longLabel->width()));
        QCOMPARE(area->horizontalScrollBar()->maximum() > 0, across);
        if (!across)
            QVERIFY(name->width() < name->sizeHint().width() || longLabel->width() < longLabel->sizeHint().width());
        // The inner area is as wide as its content needs: only the form
        // around it scrolls.
        QCOMPARE(inner->horizontalScrollBar()->maximum(), 0);

        // A field shown later is prepared and fits in turn.
        later->show();
        settle();
        QVERIFY(later->width() >= FormFit::leastWidth(later));
        if (across)
            return;
        const QStringList problems = WidgetFit::problems(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A grid of labels beside their inputs gives way as a form layout does:
    // its long labels wrap in every column of labels, plain ones do not.
    void gridLabelsWrapBesideTheirInputs()
    {
        auto *form = new QWidget;
        auto *grid = new QGridLayout(form);
        auto *longLabel = new QLabel(QStringLiteral("Pojemność zapełniona łącznie z warstwami izolacyjnymi:"));
        auto *longRight = new QLabel(QStringLiteral("Typ procesu przetwarzania odpadów:"));
        auto *plain = new QLabel(QStringLiteral("Ulica:"));
        auto *heading = new QLabel(QStringLiteral("Postępowanie z odciekami i wodami opadowymi na składowisku"));
        grid->addWidget(longLabel, 0, 0);
        grid->addWidget(new QLineEdit, 0, 1);
        grid->addWidget(longRight, 0, 2);
        grid->addWidget(new QLineEdit, 0, 3);
        grid->addWidget(plain, 1, 0);
        grid->addWidget(new QLineEdit, 1, 1, 1, 3);
        // A label alone on its row is no label of a column.
        grid->addWidget(heading, 2, 0, 1, 4);

        QWidget window;
        window.resize(520, 300);
        auto *area = new FormScrollArea(form, &window);
        area->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QVERIFY(longLabel->wordWrap());
        QVERIFY(longRight->wordWrap());
        QVERIFY(!plain->wordWrap());
        QVERIFY(longLabel->width() < longLabel->fontMetrics().horizontalAdvance(longLabel->text()));
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        const QStringList problems = WidgetFit::problems(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void detailDialogShowsItsWholeTitle()
    {
        class Places : public TableEditor
        {
        public:
            Places() { init(QStringLiteral("places"), QStringLiteral("owner_id"), true, 0); }

        protected:
            void setupUi() override
            {
                auto *layout = new QFormLayout(centralWidget());
                layout->addRow(QStringLiteral("Nazwa"), new QLineEdit);
                centralWidget()->setWindowTitle(
                        QStringLiteral("Miejsca, w których jest zbierany zużyty sprzęt"));
                centralWidget()->resize(200, 80);
            }
        } places;
        const QString title = places.dialog()->windowTitle();
        QCOMPARE(title, QStringLiteral("Miejsca, w których jest zbierany zużyty sprzęt"));
        // Room for the title bar's icon and buttons beside the title.
        QVERIFY(places.dialog()->width() > places.dialog()->fontMetrics().horizontalAdvance(title) + 100);
    }

    void failedSaveKeepsTheEditsAndTellsWhy()
    {
        MessageAnswers answers;
        OwnersEditor editor;
        settle();
        clickRow(editor, 2);
        QVERIFY(TestDatabase::run({"CREATE TRIGGER no_update BEFORE UPDATE ON owners "
                                   "BEGIN SELECT RAISE(ABORT, 'baza tylko do odczytu'); END"}));
        editor.nip->setText(QStringLiteral("000"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("baza tylko do odczytu")));
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY2(answers.asked().first().text.contains(QStringLiteral("Zmiana narusza reguły bazy danych")),
                 qPrintable(answers.asked().first().text));
        QVERIFY(editor.saveButton()->isEnabled());
        QVERIFY(Session::instance().unsavedChanges());
        QVERIFY(editor.dataMapper()->unsavedData());
        // The list keeps the stored value.
        QCOMPARE(editor.model()->data(editor.model()->index(2, 2)).toString(), QStringLiteral("111"));
    }

    // A database another program holds locked refuses the save: the form
    // keeps every text typed, the edits stay unsaved, and once the lock is
    // gone the same "Zapisz zmiany" stores them.
    void lockedDatabaseKeepsTheFormForTheNextSave()
    {
        MessageAnswers answers;
        OwnersEditor editor;
        settle();
        clickRow(editor, 2);
        QCOMPARE(editor.currentId(), 1);
        editor.name->setText(QStringLiteral("Kowalski i syn"));
        editor.mass->setText(QStringLiteral("1234,5678"));
        editor.note->setPlainText(QStringLiteral("uwagi"));

        QSqlQuery(QStringLiteral("PRAGMA busy_timeout=0"));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(QSqlDatabase::database().databaseName());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("database is locked")));
            editor.saveButton()->click();
            QCOMPARE(answers.asked().size(), 1);
            QVERIFY2(answers.texts().first().startsWith(
                             QStringLiteral("Nie udało się zapisać zmian.\nBaza danych jest zajęta przez inny program")),
                     qPrintable(answers.texts().first()));
            QCOMPARE(editor.name->text(), QStringLiteral("Kowalski i syn"));
            QCOMPARE(editor.mass->text(), QStringLiteral("1234,5678"));
            QCOMPARE(editor.note->toPlainText(), QStringLiteral("uwagi"));
            QVERIFY(editor.saveButton()->isEnabled());
            QVERIFY(editor.dataMapper()->unsavedData());
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));

        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name || '|' || mass || '|' || note FROM owners "
                                                     "WHERE id=1")).toString(),
                 QStringLiteral("Kowalski i syn|1234.5678|uwagi"));
        QVERIFY(!editor.dataMapper()->unsavedData());
    }

    // What an editor writes beside its row is part of the save: when it
    // fails, the row keeps its stored values and the form what was typed.
    void failedWriteBesideTheRowUndoesTheWholeSave()
    {
        QVERIFY(TestDatabase::run({"CREATE TABLE notes (owner_id INTEGER, note TEXT NOT NULL)"}));
        MessageAnswers answers;
        LoggedOwners editor;
        settle();
        clickRow(editor, 2);
        editor.name->setText(QStringLiteral("Kowalski i syn"));
        QVERIFY(TestDatabase::run({"CREATE TRIGGER no_notes BEFORE INSERT ON notes "
                                   "BEGIN SELECT RAISE(ABORT, 'brak miejsca na dysku'); END"}));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("brak miejsca na dysku")));
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Nie udało się zapisać zmian.\nZmiana narusza reguły bazy danych")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(count(QStringLiteral("owners"), QStringLiteral("name='Kowalski'")), 1);
        QCOMPARE(editor.name->text(), QStringLiteral("Kowalski i syn"));
        QVERIFY(editor.dataMapper()->unsavedData());

        QVERIFY(TestDatabase::run({"DROP TRIGGER no_notes"}));
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(count(QStringLiteral("owners"), QStringLiteral("name='Kowalski i syn'")), 1);
        QCOMPARE(count(QStringLiteral("notes"), QStringLiteral("owner_id=1")), 1);
    }

    // A row "Dodaj" added stays only when the user confirmed it: a save
    // filled it or it was chosen in list mode. However else the user leaves
    // it, it goes, with the rows saved under it in its detail lists (which
    // mark it edited, so that leaving it asks first).
    void newRowStaysOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("detail dialog: Anuluj") << "cancel" << false;
        QTest::newRow("detail dialog closed") << "close" << false;
        QTest::newRow("detail dialog: OK") << "ok" << true;
        QTest::newRow("another row, nothing typed") << "row" << false;
        QTest::newRow("another row, the typing dropped") << "typed row" << false;
        QTest::newRow("Dodaj again") << "new" << false;
        QTest::newRow("editor left") << "left" << false;
        QTest::newRow("saved") << "save" << true;
        QTest::newRow("a row hanging on it saved, the drop agreed") << "detail" << false;
        QTest::newRow("a row hanging on it saved, then the row") << "detail saved" << true;
        QTest::newRow("chosen in list mode") << "chosen" << true;
    }
    void newRowStaysOnlyWhenConfirmed()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        MessageAnswers answers(QMessageBox::Yes);
        const bool detail = how == QLatin1String("cancel") || how == QLatin1String("close")
                || how == QLatin1String("ok");
        {
            OwnersEditor owners;
            auto *places = new PlacesEditor(&owners);
            connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
            settle();
            if (detail) {
                QVERIFY(EditorActions::selectId(owners, 1));
                QCOMPARE(places->rowCount(), 2);
                places->newButton()->click();
                settle();
                QVERIFY(places->dialog()->isVisible());
                QCOMPARE(count(QStringLiteral("places")), 4);
                places->name->setText(QStringLiteral("Plac"));
                if (how == QLatin1String("cancel"))
                    EditorActions::press(places->dialog(), QDialogButtonBox::Cancel);
                else if (how == QLatin1String("close"))
                    places->dialog()->reject();
                else
                    EditorActions::accept(*places);
                settle();
                QVERIFY(!places->dialog()->isVisible());
                QCOMPARE(places->rowCount(), kept ? 3 : 2);
                QCOMPARE(count(QStringLiteral("places")), kept ? 4 : 3);
                return;
            }

            owners.newButton()->click();
            settle();
            const int added = owners.currentId();
            QCOMPARE(count(QStringLiteral("owners")), 4);
            if (how == QLatin1String("row") || how == QLatin1String("typed row")) {
                if (how == QLatin1String("typed row"))
                    owners.name->setText(QStringLiteral("Wiśniewski"));
                const int chosen = owners.model()->index(2, 0).data().toInt();
                clickRow(owners, 2);
                QCOMPARE(owners.currentId(), chosen);
                QCOMPARE(owners.rowCount(), 3);
            } else if (how == QLatin1String("new")) {
                owners.name->setText(QStringLiteral("Wiśniewski"));
                owners.newButton()->click();
                settle();
                // One new row, the second; the first went with its typing.
                QCOMPARE(count(QStringLiteral("owners")), 4);
                QCOMPARE(count(QStringLiteral("owners"), QStringLiteral("name='Wiśniewski'")), 0);
                QCOMPARE(owners.currentId(), added);
            } else if (how == QLatin1String("save")) {
                owners.name->setText(QStringLiteral("Wiśniewski"));
                owners.saveButton()->click();
                clickRow(owners, 2);
            } else if (how.startsWith(QLatin1String("detail"))) {
                places->newButton()->click();
                settle();
                places->name->setText(QStringLiteral("Plac"));
                EditorActions::accept(*places);
                QCOMPARE(count(QStringLiteral("places"), QStringLiteral("owner_id=4")), 1);
                QVERIFY(owners.dataMapper()->unsavedData());
                QVERIFY(owners.saveButton()->isEnabled());
                const qsizetype asked = answers.asked().size();
                if (how == QLatin1String("detail saved"))
                    owners.saveButton()->click();
                clickRow(owners, 2);
                QCOMPARE(answers.asked().size(), asked + (kept ? 0 : 1));
            } else if (how == QLatin1String("chosen")) {
                owners.setListMode(true);
                EditorActions::press(owners.leftToolbarWidget(), QDialogButtonBox::Ok);
                settle();
            }
        }
        // Left: the editor is gone, as a page change or a closed picker
        // removes it.
        QCOMPARE(count(QStringLiteral("owners")), kept ? 4 : 3);
        if (how.startsWith(QLatin1String("detail")))
            QCOMPARE(count(QStringLiteral("places"), QStringLiteral("owner_id=4")), kept ? 1 : 0);
    }

    void failedNewAndRemoveTellWhyAsAFailedSaveDoes_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("new") << false;
        QTest::newRow("remove") << true;
    }

    void failedNewAndRemoveTellWhyAsAFailedSaveDoes()
    {
        QFETCH(bool, remove);
        // A database file the user may only read.
        QSqlDatabase database = QSqlDatabase::database();
        database.close();
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(database.open());

        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor editor;
        settle();
        clickRow(editor, 1);
        const int shown = editor.currentId();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("readonly database")));
        (remove ? editor.removeButton() : editor.newButton())->click();
        settle();

        // Remove asks first.
        QCOMPARE(answers.asked().size(), remove ? 2 : 1);
        QCOMPARE(answers.asked().last().title, QStringLiteral("Uwaga"));
        QVERIFY2(answers.texts().last().startsWith(QStringLiteral(
                         "Nie udało się zapisać zmian.\nBazy danych nie można zmienić")),
                 qPrintable(answers.texts().last()));
        QCOMPARE(count(QStringLiteral("owners")), 3);
        QCOMPARE(editor.rowCount(), 3);
        QCOMPARE(editor.currentId(), shown);
    }

    void unsavedQuestionOnARowChange()
    {
        MessageAnswers answers;
        OwnersEditor editor;
        settle();
        clickRow(editor, 2);
        editor.nip->setText(QStringLiteral("edited"));

        answers.enqueue(QMessageBox::No);
        clickRow(editor, 0);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().text,
                 QStringLiteral("Dokonano zmian, które nie zostały zapisane. Kontynuować operację i "
                                "odrzucić wprowadzone dane?"));
        QCOMPARE(editor.table()->currentIndex().row(), 2);
        QCOMPARE(editor.currentId(), 1);
        QCOMPARE(editor.nip->text(), QStringLiteral("edited"));

        answers.enqueue(QMessageBox::Yes);
        clickRow(editor, 0);
        QCOMPARE(editor.currentId(), 3);
        QVERIFY(!editor.dataMapper()->unsavedData());
        QVERIFY(!Session::instance().unsavedChanges());

        // Another cell of the current row reloads nothing.
        editor.nip->setText(QStringLiteral("again"));
        editor.table()->setCurrentIndex(editor.model()->index(0, 3));
        settle();
        QCOMPARE(answers.asked().size(), 2);
        QCOMPARE(editor.nip->text(), QStringLiteral("again"));
    }

    void noOnTheDetailScreenRestoresTheShownRow()
    {
        MessageAnswers answers;
        OwnersEditor owners;
        auto *places = new PlacesEditor(&owners);
        connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
        settle();
        clickRow(owners, 2);
        clickRow(*places, 0);
        const int shown = places->currentId();
        places->name->setText(QStringLiteral("zmiana"));
        answers.enqueue(QMessageBox::No);
        clickRow(*places, 1);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(places->table()->currentIndex().row(), 0);
        QCOMPARE(places->currentId(), shown);
        // Remove now acts on the row the form shows.
        answers.enqueue(QMessageBox::Yes);
        places->removeButton()->click();
        QCOMPARE(count(QStringLiteral("places"), QStringLiteral("id=%1").arg(shown)), 0);
        QCOMPARE(count(QStringLiteral("places")), 2);
    }

    // The delete question names a row by its first two texts and its date,
    // and by further texts only where another row reads the same.
    void removeNamesTheRowApart_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("alone: name and date") << 3 << "„O'Brien, 2025-12-03”";
        QTest::newRow("same name, other date") << 6 << "„Kowalski, 2025-11-30”";
        QTest::newRow("same name and date: region") << 1 << "„Kowalski, 2025-12-01, Mazowsze”";
        QTest::newRow("alike in all: no more texts") << 5 << "„Kowalski, 2025-12-01, Śląsk”";
    }

    void removeNamesTheRowApart()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QVERIFY(TestDatabase::run({"DELETE FROM places", "ALTER TABLE owners ADD COLUMN since DATE",
                                   "UPDATE owners SET since='2025-12-0' || id",
                                   "INSERT INTO owners (id, name, nip, region_id, since) VALUES "
                                   "(4, 'Kowalski', '444', 2, '2025-12-01'), (5, 'Kowalski', '555', 2, '2025-12-01'), "
                                   "(6, 'Kowalski', '666', 1, '2025-11-30')"}));
        MessageAnswers answers;
        DatedOwners editor;
        settle();
        for (int row = 0; row < editor.rowCount(); ++row) {
            if (editor.model()->index(row, 0).data().toInt() == id)
                clickRow(editor, row);
        }
        QCOMPARE(editor.currentId(), id);
        answers.enqueue(QMessageBox::No);
        editor.removeButton()->click();
        QCOMPARE(answers.texts(), QStringList{ QStringLiteral("Usunąć wpis %1?").arg(name) });
        QCOMPARE(count(QStringLiteral("owners")), 6);
    }

    void removeAsksAndDeletesTheShownRow()
    {
        // Rows nothing uses.
        QVERIFY(TestDatabase::run({"DELETE FROM places"}));
        MessageAnswers answers;
        OwnersEditor editor;
        settle();
        clickRow(editor, 0); // O'Brien, id 3
        answers.enqueue(QMessageBox::No);
        editor.removeButton()->click();
        QCOMPARE(count(QStringLiteral("owners")), 3);
        QCOMPARE(answers.asked().first().text, QStringLiteral("Usunąć wpis „333, O'Brien”?"));

        // Save, then Remove: the row goes, nothing cached is written back.
        clickRow(editor, 1); // Nowak, id 2
        editor.nip->setText(QStringLiteral("zapisany"));
        editor.saveButton()->click();
        answers.enqueue(QMessageBox::Yes);
        editor.removeButton()->click();
        settle();
        QCOMPARE(count(QStringLiteral("owners"), QStringLiteral("id=2")), 0);
        QCOMPARE(count(QStringLiteral("owners")), 2);
        QCOMPARE(editor.rowCount(), 2);
        // The row that took the deleted one's place.
        QCOMPARE(editor.currentId(), 1);
        QVERIFY(!Session::instance().unsavedChanges());

        for (int i = 0; i < 2; ++i) {
            answers.enqueue(QMessageBox::Yes);
            editor.removeButton()->click();
            settle();
        }
        QCOMPARE(count(QStringLiteral("owners")), 0);
        QCOMPARE(editor.rowCount(), 0);
        QCOMPARE(editor.currentId(), 0);
        QVERIFY(!editor.table()->currentIndex().isValid());
        QVERIFY(!editor.removeButton()->isEnabled());
        QVERIFY(!editor.name->isEnabled());
    }

    void keysFromFieldsAndList()
    {
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        clickRow(editor, 2);

        // Delete in a text field deletes a character, not the record; Enter
        // saves from the field.
        editor.nip->setFocus();
        QTest::keyClick(editor.nip, Qt::Key_Delete);
        QTest::keyClick(editor.nip, Qt::Key_End);
        QTest::keyClicks(editor.nip, QStringLiteral("7"));
        QTest::keyClick(editor.nip, Qt::Key_Return);
        settle();
        QCOMPARE(count(QStringLiteral("owners")), 3);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT nip FROM owners WHERE id=1")).toString(),
                 QStringLiteral("117"));
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(answers.asked().isEmpty());

        // Esc undoes the form's edits; Esc with none does nothing.
        QTest::keyClicks(editor.nip, QStringLiteral("8"));
        QVERIFY(editor.saveButton()->isEnabled());
        QTest::keyClick(editor.nip, Qt::Key_Escape);
        settle();
        QCOMPARE(editor.nip->text(), QStringLiteral("117"));
        QVERIFY(!Session::instance().unsavedChanges());
        // The mark is the one before the edit again: the record saved.
        QVERIFY2(QAccessible::queryAccessibleInterface(editor.saveButton())
                     ->text(QAccessible::Description)
                     .startsWith(QStringLiteral("Zapisano.")),
                 "the saved mark after Esc");
        QTest::keyClick(editor.nip, Qt::Key_Escape);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT nip FROM owners WHERE id=1")).toString(),
                 QStringLiteral("117"));

        // Return with nothing to save does nothing; Insert adds from the list
        // and from a field; Delete removes from the list after asking.
        editor.table()->setFocus();
        QTest::keyClick(editor.table(), Qt::Key_Return);
        QTest::keyClick(editor.table(), Qt::Key_Insert);
        settle();
        QCOMPARE(count(QStringLiteral("owners")), 4);
        editor.name->setFocus();
        QTest::keyClicks(editor.name, QStringLiteral("Nowy"));
        QTest::keyClick(editor.name, Qt::Key_Return);
        settle();
        editor.nip->setFocus();
        QTest::keyClick(editor.nip, Qt::Key_Insert);
        settle();
        QCOMPARE(count(QStringLiteral("owners")), 5);
        editor.table()->setFocus();
        QTest::keyClick(editor.table(), Qt::Key_Delete);
        settle();
        QCOMPARE(count(QStringLiteral("owners")), 4);
        QCOMPARE(answers.asked().size(), 1);
    }

    // Esc on a record New added: with something typed it asks first ("Nie"
    // keeps the record as typed); then, and at once with nothing typed, the
    // record goes and the row current before New is current again, its form
    // enabled, the focus on what the user had, nothing marked unsaved. A
    // detail list's record dialog closed the same way.
    void escOnANewRecordReturnsToTheRowBefore_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("nothing typed, from the list") << QString() << true << false;
        QTest::newRow("nothing typed, from a field") << QString() << false << false;
        QTest::newRow("typed, from the list") << QStringLiteral("Nowicki") << true << false;
        QTest::newRow("typed, from a field") << QStringLiteral("Nowicki") << false << false;
        QTest::newRow("record dialog, nothing typed") << QString() << true << true;
        QTest::newRow("record dialog, typed") << QStringLiteral("Plac") << true << true;
    }

    void escOnANewRecordReturnsToTheRowBefore()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fromList);
        QFETCH(bool, dialog);
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor owners;
        auto *places = new PlacesEditor(&owners);
        connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
        owners.resize(900, 500);
        owners.show();
        QVERIFY(QTest::qWaitForWindowActive(&owners));
        settle();
        QVERIFY(EditorActions::selectId(owners, 1));
        settle();
        TableEditor &editor = dialog ? static_cast<TableEditor &>(*places) : owners;
        if (dialog)
            places->table()->selectRow(1);
        settle();
        const int before = editor.currentId();
        QVERIFY(before != 0);
        const int rows = editor.rowCount();
        const QString table = dialog ? QStringLiteral("places") : QStringLiteral("owners");
        const int stored = count(table);
        QWidget *had = fromList ? static_cast<QWidget *>(editor.table()) : static_cast<QWidget *>(owners.nip);
        had->setFocus();
        if (dialog)
            editor.newButton()->click();
        else
            QTest::keyClick(had, Qt::Key_Insert);
        settle();
        QVERIFY(editor.currentId() != before);
        QCOMPARE(count(table), stored + 1);
        QWidget *first = QApplication::focusWidget();
        QVERIFY(first);
        if (!typed.isEmpty()) {
            QTest::keyClicks(first, typed);
            QVERIFY(editor.dataMapper()->unsavedData());
            // "Nie" keeps the record as typed.
            answers.enqueue(QMessageBox::No);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            QCOMPARE(answers.asked().size(), 1);
            QCOMPARE(count(table), stored + 1);
            QVERIFY(editor.dataMapper()->unsavedData());
            answers.clear();
            answers.enqueue(QMessageBox::Yes);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        QCOMPARE(answers.asked().size(), typed.isEmpty() ? 0 : 1);
        QCOMPARE(count(table), stored);
        QCOMPARE(editor.rowCount(), rows);
        QCOMPARE(editor.currentId(), before);
        QVERIFY(editor.table()->currentIndex().isValid());
        QCOMPARE(editor.model()->index(editor.table()->currentIndex().row(), 0).data().toInt(), before);
        if (dialog) {
            QVERIFY(!editor.dialog()->isVisible());
            // The window system gives the window back its activation, with
            // the focus the program left in it, once the dialog closed.
            if (!QApplication::activeWindow())
                owners.activateWindow();
            settle();
        } else {
            QVERIFY(owners.name->isEnabled());
        }
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && focused->isEnabled() && focused->isVisible());
        QCOMPARE(focused, dialog ? static_cast<QWidget *>(editor.table()) : fromList ? had : owners.table());
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(editor.saveButton()->icon().isNull());
        QVERIFY(!Session::instance().unsavedChanges());
    }

    // A user goes on typing while a write waits for the database another
    // program holds (an export copying it): three records typed one after
    // the other while it is held for 3 s are three rows, each with its own
    // text. The input typed meanwhile waits in the event queue behind the
    // write, as the window system's does; it reaches the form only once the
    // form shows the row it was typed for.
    void recordsTypedWhileTheDatabaseIsHeld()
    {
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor editor;
        editor.show();
        settle();
        const int before = count(QStringLiteral("owners"));
        QVERIFY(TestDatabase::run({"PRAGMA busy_timeout=20000"}));

        DatabaseHold hold(m_db->path(), 3000);
        QVERIFY(hold.held());

        // Every step is queued at once: the user's hands are faster than the
        // writes.
        const QStringList names{ QStringLiteral("pierwszy"), QStringLiteral("drugi"),
                                 QStringLiteral("3") };
        QueuedSteps steps;
        for (const QString &name : names) {
            steps.add([&editor] { editor.newButton()->click(); });
            steps.add([&editor] {
                editor.name->setFocus();
                editor.name->selectAll();
            });
            steps.add([&editor, name] { QTest::keyClicks(editor.name, name); });
            steps.add([&editor] { editor.saveButton()->click(); });
        }
        QTRY_COMPARE_WITH_TIMEOUT(steps.done(), 4 * int(names.size()), 30000);
        hold.wait();
        settle();

        QCOMPARE(count(QStringLiteral("owners")), before + 3);
        for (const QString &name : names)
            QCOMPARE(count(QStringLiteral("owners"), QStringLiteral("name='%1'").arg(name)), 1);
        QVERIFY(!editor.dataMapper()->unsavedData());
        QVERIFY(answers.asked().isEmpty());
    }

    void formPanelWidthFollowsTheUsersSetting_data()
    {
        QTest::addColumn<bool>("alternative");
        QTest::addColumn<int>("width");
        QTest::newRow("alternative screen") << true << 500;
        QTest::newRow("default screen") << false << 600;
    }
    void formPanelWidthFollowsTheUsersSetting()
    {
        QFETCH(bool, alternative);
        QFETCH(int, width);
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::ScreenAlternative, alternative);
        OwnersEditor editor;
        QCOMPARE(editor.formPanel()->maximumWidth(), width);
        QCOMPARE(editor.newButton()->objectName(), QStringLiteral("newRecord"));
        QCOMPARE(editor.removeButton()->objectName(), QStringLiteral("remRecord"));
    }

    // Showing rows marks nothing, whatever the form does as a row loads;
    // an edit does, and an edit typed back is no edit.
    void onlyEditsMarkTheRecordChanged()
    {
        QVERIFY(TestDatabase::run({"UPDATE owners SET note=NULL WHERE id=2"}));
        ReactingOwners editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 0; row < editor.rowCount(); ++row) {
                clickRow(editor, row);
                QVERIFY2(!editor.dataMapper()->unsavedData(), qPrintable(QString::number(row)));
                QVERIFY(!Session::instance().unsavedChanges());
                QVERIFY(!editor.saveButton()->isEnabled());
            }
        }
        QTest::keyClicks(editor.nip, QStringLiteral("7"));
        QVERIFY(editor.dataMapper()->unsavedData());
        QVERIFY(editor.saveButton()->isEnabled());
        QVERIFY(Session::instance().unsavedChanges());
        editor.saveButton()->click();
        QVERIFY(!editor.dataMapper()->unsavedData());
        QVERIFY(!Session::instance().unsavedChanges());

        // A value set to what the form showed is no edit.
        const QString shown = editor.nip->text();
        editor.nip->setText(shown);
        QVERIFY(!editor.dataMapper()->unsavedData());
    }

    // "Anuluj" of a record dialog, and closing it by any other means, drops
    // the edits once the user agrees and leaves the program's flag as it
    // was before the dialog; without edits the dialog closes unasked.
    void cancelOfTheRecordDialogRestoresTheFlag_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Anuluj") << "cancel";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close button") << "close";
    }
    void cancelOfTheRecordDialogRestoresTheFlag()
    {
        QFETCH(QString, how);
        MessageAnswers answers;
        OwnersEditor owners;
        auto *places = new PlacesEditor(&owners);
        connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
        owners.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owners));
        settle();
        clickRow(owners, 2);
        clickRow(*places, 0);
        const QString stored = places->name->text();
        const auto close = [&] {
            QDialog *dialog = places->dialog();
            if (how == QLatin1String("cancel"))
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
            settle();
        };
        // The master holds edits of its own: they stay marked throughout.
        for (const bool masterEdited : {false, true}) {
            if (masterEdited)
                QTest::keyClicks(owners.nip, QStringLiteral("5"));
            answers.clear();
            places->editButton()->click();
            settle();
            QVERIFY(places->dialog()->isVisible());
            close();
            QVERIFY(answers.asked().isEmpty());
            QVERIFY(!places->dialog()->isVisible());
            QCOMPARE(Session::instance().unsavedChanges(), masterEdited);

            places->editButton()->click();
            settle();
            QTest::keyClicks(places->name, QStringLiteral("x"));
            QVERIFY(places->dataMapper()->unsavedData());
            QVERIFY(Session::instance().unsavedChanges());
            answers.enqueue(QMessageBox::No);
            close();
            QCOMPARE(answers.asked().size(), 1);
            QVERIFY(places->dialog()->isVisible());
            const QString typed = places->name->text();
            QVERIFY(typed != stored);
            answers.enqueue(QMessageBox::Yes);
            close();
            QVERIFY(!places->dialog()->isVisible());
            QVERIFY(!places->dataMapper()->unsavedData());
            QCOMPARE(Session::instance().unsavedChanges(), masterEdited);
            QCOMPARE(places->name->text(), stored);
            QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM places WHERE id=%1")
                                                  .arg(places->currentId()))
                             .toString(),
                     stored);
        }
    }

    // The list keeps the column and direction it is sorted by through every
    // record action and a search, and the current row after it is the one
    // added or saved, or the deleted one's neighbour.
    void listKeepsItsOrderAndRow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("current");
        // Sorted by name: Kowalski (1), Nowak (2), O'Brien (3), Zięba (4).
        QTest::newRow("add") << "add" << "Nowy";
        QTest::newRow("delete") << "delete" << "O'Brien";
        QTest::newRow("save") << "save" << "Nowakowski";
        QTest::newRow("discard") << "discard" << "Nowak";
        QTest::newRow("search") << "search" << "Nowak";
    }
    void listKeepsItsOrderAndRow()
    {
        QFETCH(QString, action);
        QFETCH(QString, current);
        QVERIFY(TestDatabase::run({"INSERT INTO owners (id, name, nip) VALUES (4, 'Zięba', '444')",
                                   "DELETE FROM places WHERE owner_id=2"}));
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        const int nameColumn = editor.model()->fieldIndex(QStringLiteral("name"));
        editor.table()->sortByColumn(nameColumn, Qt::AscendingOrder);
        settle();
        const auto names = [&editor, nameColumn] {
            QStringList listed;
            for (int row = 0; row < editor.rowCount(); ++row)
                listed.append(editor.model()->index(row, nameColumn).data().toString());
            return listed;
        };
        QCOMPARE(names(), QStringList({"Kowalski", "Nowak", "O'Brien", "Zięba"}));
        clickRow(editor, 1);
        QCOMPARE(editor.currentId(), 2);

        if (action == QLatin1String("add")) {
            editor.newButton()->click();
        } else if (action == QLatin1String("delete")) {
            editor.removeButton()->click();
        } else if (action == QLatin1String("save")) {
            QTest::keyClick(editor.name, Qt::Key_End);
            QTest::keyClicks(editor.name, QStringLiteral("owski"));
            editor.saveButton()->click();
        } else if (action == QLatin1String("discard")) {
            QTest::keyClick(editor.name, Qt::Key_End);
            QTest::keyClicks(editor.name, QStringLiteral("owski"));
            clickRow(editor, 2);
            clickRow(editor, 1);
        } else {
            editor.filter()->setText(QStringLiteral("n"));
            settle();
            QCOMPARE(names(), QStringList({"Nowak"}));
            editor.filter()->clear();
        }
        settle();
        const QHeaderView *header = editor.table()->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), nameColumn);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QStringList sorted = names();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b) < 0; });
        QCOMPARE(names(), sorted);
        QCOMPARE(editor.name->text(), current);
        QCOMPARE(editor.model()->index(editor.table()->currentIndex().row(), nameColumn).data().toString(),
                 current);
    }

    // After every change of the search the form shows the list's current
    // row: the one it showed while listed, else the first; with nothing
    // listed it is empty and read-only.
    void formFollowsTheFilteredList()
    {
        OwnersEditor editor;
        settle();
        clickRow(editor, 2); // Kowalski, id 1
        editor.filter()->setText(QStringLiteral("Kow"));
        settle();
        QCOMPARE(editor.currentId(), 1);
        QCOMPARE(editor.table()->currentIndex().row(), 0);
        editor.filter()->setText(QStringLiteral("Now"));
        settle();
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(editor.currentId(), 2);
        QCOMPARE(editor.name->text(), QStringLiteral("Nowak"));
        QCOMPARE(editor.table()->currentIndex().row(), 0);
        editor.filter()->setText(QStringLiteral("brak takiego"));
        settle();
        QCOMPARE(editor.rowCount(), 0);
        QCOMPARE(editor.currentId(), 0);
        QVERIFY(editor.name->text().isEmpty());
        QVERIFY(!editor.name->isEnabled());
        QVERIFY(!editor.removeButton()->isEnabled());
        editor.filter()->clear();
        settle();
        QCOMPARE(editor.rowCount(), 3);
        QVERIFY(editor.currentId() != 0);
        QCOMPARE(editor.model()->index(editor.table()->currentIndex().row(), 0).data().toInt(),
                 editor.currentId());
    }

    // Every letter is found whatever its case, the Polish ones included,
    // with every match type.
    void searchesIgnoreTheCaseOfEveryLetter_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("begins") << "begin" << QStringList{"żużle", "ŻUŻLE", "Żużle"}
                                << QStringList{"Żużle paleniskowe", "żużle z pieców"};
        QTest::newRow("contains") << "like" << QStringList{"łódź", "ŁÓDŹ", "Łódź"}
                                  << QStringList{"Skup Łódź", "łódź sp. j."};
        QTest::newRow("exact") << "exactly" << QStringList{"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"}
                               << QStringList{"ĄćĘłŃóŚźŻ"};
        QTest::newRow("ascii") << "begin" << QStringList{"kow", "KOW"} << QStringList{"Kowalski"};
    }
    void searchesIgnoreTheCaseOfEveryLetter()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, found);
        QVERIFY(TestDatabase::run({"INSERT INTO owners (id, name) VALUES (4, 'Żużle paleniskowe'), "
                                   "(5, 'żużle z pieców'), (6, 'Skup Łódź'), (7, 'łódź sp. j.'), "
                                   "(8, 'ĄćĘłŃóŚźŻ'), (9, 'Zuzle')"}));
        OwnersEditor editor;
        settle();
        chooseEntry(editor.filter(), QStringLiteral("name"));
        chooseEntry(editor.filter(), type);
        for (const QString &text : std::as_const(typed)) {
            editor.filter()->setText(text);
            settle();
            QStringList listed;
            for (int row = 0; row < editor.rowCount(); ++row)
                listed.append(editor.model()->index(row, editor.model()->fieldIndex(QStringLiteral("name")))
                                      .data()
                                      .toString());
            listed.sort();
            QStringList expected = found;
            expected.sort();
            QCOMPARE(listed, expected);
        }
    }

    // Ctrl+End reaches the true last row of a list read in batches, and
    // Ctrl+Home the first, whatever the order.
    void ctrlEndReachesTheLastRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("200000 owners") << 200000;
    }
    void ctrlEndReachesTheLastRow()
    {
        QFETCH(int, rows);
        QVERIFY(TestDatabase::run({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n "
                                                  "WHERE i < %1) INSERT INTO owners (id, name) "
                                                  "SELECT i, printf('Firma %%06d', i) FROM n")
                                           .arg(rows + 3)}));
        OwnersEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        QVERIFY(editor.rowCount() < rows);
        clickRow(editor, 0);
        editor.table()->setFocus();
        for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
            editor.table()->sortByColumn(0, order);
            settle();
            QTest::keyClick(editor.table(), Qt::Key_End, Qt::ControlModifier);
            settle();
            // The end alone is read, not the rows before it.
            QVERIFY(editor.rowCount() <= TableModel::Batch);
            QCOMPARE(editor.table()->currentIndex().row(), editor.rowCount() - 1);
            QCOMPARE(editor.currentId(), order == Qt::DescendingOrder ? 1 : rows + 3);
            QTest::keyClick(editor.table(), Qt::Key_Home, Qt::ControlModifier);
            settle();
            QCOMPARE(editor.table()->currentIndex().row(), 0);
            QCOMPARE(editor.currentId(), order == Qt::DescendingOrder ? rows + 3 : 1);
        }
    }

    // The list's scroll bar spans the whole list once its rows are counted
    // beside the window: dragged to the end, the list shows its true last
    // record at its foot, read without the rows before; dragged to the
    // middle, the rows at that place, and from there Up reads the rows
    // before; the wheel and the keys move the bar with the rows.
    void scrollBarSpansTheWholeList()
    {
        const int rows = 20000;
        QVERIFY(addOwners(rows));
        OwnersEditor editor;
        editor.resize(900, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        // Sorted by id, from the last: the row at place p is the owner rows - p.
        QCOMPARE(editor.model()->index(0, 0).data().toInt(), rows);
        QScrollBar *bar = editor.table()->listScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // The list shown is counted beside the window, before the user
        // reaches for the bar.
        QTRY_COMPARE_WITH_TIMEOUT(editor.model()->listedRows(), rows, 60000);
        QCOMPARE(bar->maximum() + bar->pageStep(), rows);
        QTableView *view = editor.table();
        const auto drag = [bar](int place) {
            bar->setSliderDown(true);
            bar->setSliderPosition(place);
            bar->setSliderDown(false);
            settle();
        };
        const auto idAt = [&editor](int row) { return editor.model()->index(row, 0).data().toInt(); };

        drag(bar->maximum());
        QVERIFY(editor.rowCount() <= 2 * TableModel::Batch);
        QVERIFY(!editor.model()->canFetchMore());
        QCOMPARE(view->rowAt(view->viewport()->height() - 1), editor.rowCount() - 1);
        QCOMPARE(idAt(editor.rowCount() - 1), 1);
        QCOMPARE(bar->value(), bar->maximum());

        const int middle = rows / 2;
        drag(middle);
        QVERIFY(editor.rowCount() <= 2 * TableModel::Batch);
        const int first = editor.model()->firstPosition();
        QVERIFY(first > 0 && first <= middle && middle < first + editor.rowCount());
        QCOMPARE(idAt(view->rowAt(0)), rows - middle);
        QCOMPARE(bar->value(), middle);
        for (int row = 0; row < editor.rowCount(); ++row)
            QCOMPARE(idAt(row), rows - first - row);

        // Up from the first row held reads the rows before it.
        view->setFocus();
        view->selectRow(0);
        settle();
        QTest::keyClick(view, Qt::Key_Up);
        settle();
        QCOMPARE(editor.currentId(), rows - first + 1);
        QVERIFY(editor.model()->firstPosition() < first);

        // The keys move the bar with the rows.
        const int before = bar->value();
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_PageDown);
        settle();
        QVERIFY(bar->value() > before);
    }

    // On a list of 200,000 rows, in each of three orders (ties and empty
    // values among them), the scroll bar spans every row: its range and page
    // step are all rows and the rows shown; its handle put at the end shows
    // the true last record and stays there, also when it is held and moved
    // on while the rows of an earlier place are read; put at a tenth, the
    // middle and nine tenths, the rows at that place. The rows expected come
    // from the database in the same order.
    void scrollBarSpansEveryRowInEveryOrder_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("order");
        QTest::newRow("id descending") << "id" << int(Qt::DescendingOrder);
        QTest::newRow("name with ties ascending") << "name" << int(Qt::AscendingOrder);
        QTest::newRow("mass with empty values descending") << "mass" << int(Qt::DescendingOrder);
    }
    void scrollBarSpansEveryRowInEveryOrder()
    {
        QFETCH(QString, column);
        QFETCH(int, order);
        const int rows = 200000;
        QVERIFY(TestDatabase::run({QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO owners (id, name, mass) SELECT i, printf('Firma %d', i * 7919 % 9973), "
                "CASE WHEN i % 7 = 0 THEN NULL ELSE (i * 13 % 100000) / 1000.0 END FROM n").arg(rows)}));
        const QString direction = order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
        QList<int> expected;
        {
            QSqlQuery query;
            QVERIFY(query.exec(QStringLiteral("SELECT id FROM owners ORDER BY %1 %2, id %2").arg(column, direction)));
            while (query.next())
                expected.append(query.value(0).toInt());
        }
        QVERIFY(expected.size() >= rows);

        OwnersEditor editor;
        editor.resize(900, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        const int sorted = editor.model()->fieldIndex(column);
        QVERIFY(sorted >= 0);
        editor.table()->sortByColumn(sorted, Qt::SortOrder(order));
        settle();
        QTableView *view = editor.table();
        QScrollBar *bar = editor.table()->listScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // The list read anew is counted without the user reaching for it.
        QTRY_COMPARE_WITH_TIMEOUT(editor.model()->listedRows(), int(expected.size()), 60000);
        settle();
        const int shown = view->viewport()->height() / view->verticalHeader()->defaultSectionSize();
        QCOMPARE(bar->pageStep(), shown);
        QCOMPARE(bar->maximum() + bar->pageStep(), int(expected.size()));
        const auto idAt = [&editor](int row) { return editor.model()->index(row, 0).data().toInt(); };
        const auto topId = [&] { return idAt(view->rowAt(0)); };

        // Held and moved on as a hand drags it: the rows of each place are
        // read meanwhile; let go at the end, the end shows and stays.
        bar->setSliderDown(true);
        for (const int tenth : {3, 6}) {
            bar->setSliderPosition(bar->maximum() / 10 * tenth);
            QTest::qWait(400);
            settle();
            QVERIFY(bar->isSliderDown());
        }
        bar->setSliderPosition(bar->maximum());
        bar->setSliderDown(false);
        settle();
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(view->rowAt(view->viewport()->height() - 1), editor.rowCount() - 1);
        QCOMPARE(idAt(editor.rowCount() - 1), expected.last());
        QTest::qWait(400);
        settle();
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(bar->maximum() + bar->pageStep(), int(expected.size()));

        for (const int percent : {10, 50, 90}) {
            const int place = int(qint64(bar->maximum()) * percent / 100);
            bar->setSliderDown(true);
            bar->setSliderPosition(place);
            bar->setSliderDown(false);
            settle();
            QCOMPARE(bar->value(), place);
            QCOMPARE(topId(), expected.at(place));
            QVERIFY(editor.rowCount() <= 2 * TableModel::Batch);
        }
    }

    // The end Ctrl+End reads is the true end of the list's order, whatever
    // column it is sorted by (ties, empty values and a related name among
    // them) and whatever the search leaves; it reads the same few rows at
    // any size of the table; scrolled up, the list reads on upwards in order.
    void endIsTheTrueEndOfTheOrder_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("search");
        const QString none;
        for (const int order : {int(Qt::AscendingOrder), int(Qt::DescendingOrder)}) {
            const char *const direction = order == Qt::AscendingOrder ? "ascending" : "descending";
            QTest::addRow("id %s", direction) << "id" << order << none;
            QTest::addRow("name with ties %s", direction) << "name" << order << none;
            QTest::addRow("nip with empty values %s", direction) << "nip" << order << none;
            QTest::addRow("region by name %s", direction) << "region_id" << order << none;
            QTest::addRow("mass searched %s", direction) << "mass" << order << QStringLiteral("0");
        }
    }
    void endIsTheTrueEndOfTheOrder()
    {
        QFETCH(QString, column);
        QFETCH(int, order);
        QFETCH(QString, search);
        const QString direction = order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
        // The order as the database gives it, ties by the id.
        const QString key = column == QLatin1String("region_id") ? QStringLiteral("r.name")
                                                                 : QStringLiteral("o.") + column;
        const QString where = search.isEmpty()
                ? QStringLiteral("1")
                : QStringLiteral("(o.nip LIKE '%1%' OR o.name LIKE '%1%' OR r.name LIKE '%1%' "
                                 "OR o.note LIKE '%1%')").arg(search);
        int heldAtEnd = -1;
        for (const int rows : {3000, 30000}) {
            m_db.reset();
            m_db.reset(new TestDatabase);
            QVERIFY(createOwners());
            // Shapes that vary with the row: names repeat, a fifth of the
            // numbers and a third of the regions are empty.
            QVERIFY(TestDatabase::run({QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO owners (id, name, nip, region_id, mass) SELECT i, "
                    "printf('Firma %d', i * 7919 % 97), "
                    "CASE WHEN i % 5 = 0 THEN NULL ELSE printf('%04d', i * 31 % 1000) END, "
                    "CASE i % 3 WHEN 0 THEN NULL WHEN 1 THEN 1 ELSE 2 END, "
                    "CASE WHEN i % 7 = 0 THEN NULL ELSE (i * 13 % 100) / 4.0 END FROM n").arg(rows)}));
            QList<int> expected;
            QSqlQuery query;
            QVERIFY(query.exec(QStringLiteral("SELECT o.id FROM owners o LEFT JOIN regions r ON o.region_id = r.id "
                                              "WHERE %1 ORDER BY %2 %3, o.id %3")
                                       .arg(where, key, direction)));
            while (query.next())
                expected.append(query.value(0).toInt());
            QVERIFY(expected.size() > 2 * TableModel::Batch);

            OwnersEditor editor;
            editor.resize(900, 500);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            settle();
            int sorted = 0;
            for (const TableEditorField &field : editor.fieldList()) {
                if (field.column == column)
                    sorted = field.modelColumn;
            }
            editor.table()->sortByColumn(sorted, Qt::SortOrder(order));
            editor.filter()->setText(search);
            settle();
            clickRow(editor, 0);
            editor.table()->setFocus();
            QTest::keyClick(editor.table(), Qt::Key_End, Qt::ControlModifier);
            settle();

            const auto heldIds = [&editor] {
                QList<int> ids;
                for (int row = 0; row < editor.rowCount(); ++row)
                    ids.append(editor.model()->index(row, 0).data().toInt());
                return ids;
            };
            const QList<int> held = heldIds();
            QVERIFY(!held.isEmpty());
            QCOMPARE(held, expected.mid(expected.size() - held.size()));
            QCOMPARE(editor.currentId(), expected.last());
            // The same few rows, ten times the table.
            if (heldAtEnd < 0)
                heldAtEnd = held.size();
            QCOMPARE(held.size(), heldAtEnd);
            QVERIFY(held.size() <= TableModel::Batch);

            // Up from the first row held reads the rows before it; the row
            // moved to stays current and is the one before in the order.
            editor.table()->selectRow(0);
            settle();
            const int firstHeld = editor.currentId();
            QTest::keyClick(editor.table(), Qt::Key_Up);
            settle();
            const QList<int> more = heldIds();
            QCOMPARE(more, expected.mid(expected.size() - more.size()));
            QVERIFY(more.size() > held.size());
            QCOMPARE(editor.currentId(), expected.at(expected.size() - held.size() - 1));
            QVERIFY(editor.currentId() != firstHeld);

            // Ctrl+Home goes back to the true first row.
            QTest::keyClick(editor.table(), Qt::Key_Home, Qt::ControlModifier);
            settle();
            QCOMPARE(editor.table()->currentIndex().row(), 0);
            QCOMPARE(editor.currentId(), expected.first());
        }
    }

    // A search typed while its reading waits at the gate goes on whatever
    // comes meanwhile: a menu opened and closed (QMenu::exec), a message
    // box, a picker's dialog, a click and a key into another field of the
    // window; each interrupts the reading, which goes on once the window
    // is free again, and the list ends filtered by the whole text typed.
    // "Anuluj" leaves the list as it was and its note says the rows do not
    // answer the box, until "Wczytaj" reads them for it.
    void searchEndsFilteredWhateverComesMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        for (const char *row : {"nothing", "menu", "message box", "picker", "another field", "cancel"})
            QTest::newRow(row) << QString::fromLatin1(row);
    }
    void searchEndsFilteredWhateverComesMeanwhile()
    {
        QFETCH(QString, meanwhile);
        QVERIFY(addOwners(3000));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        auto *editor = new OwnersEditor(&window);
        layout->addWidget(editor);
        QVERIFY(showActive(window));
        const QString text = QStringLiteral("Firma 12");
        const int matching = count(QStringLiteral("owners"), QStringLiteral("name LIKE 'Firma 12%'"));
        QVERIFY(matching > 100 && matching < TableModel::Batch);
        const auto filtered = [&] {
            QStringList wrong;
            for (int row = 0; row < editor->rowCount(); ++row) {
                const QString name = editor->model()->record(row).value(QStringLiteral("name")).toString();
                if (!name.startsWith(text))
                    wrong.append(name);
            }
            return wrong.isEmpty() && editor->rowCount() == matching;
        };

        StatementGate gate;
        QVERIFY(gate.isWatching());
        // The gate is marked as the whole text is typed, once its key has
        // stopped the reading of the text before it (which may still wait at
        // the gate until its thread sees the stop, for long in a slower
        // build) and before the typing pause lets the reading of the whole
        // text begin: the statement to wait for comes after the mark.
        int typed = -1;
        connect(editor->filter(), &QLineEdit::textChanged, &window, [&](const QString &now) {
            if (now == text)
                typed = gate.mark();
        });
        QVERIFY(WindowInput::click(editor->filter()));
        for (const QChar key : text)
            QVERIFY(WindowInput::key(key.toLatin1()));
        QCOMPARE(editor->filter()->text(), text);
        QVERIFY(typed >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(gate.isHoldingSince(typed, "owners.name LIKE"), 10000);
        ListNote *note = editor->table()->note();
        if (meanwhile == QLatin1String("menu")) {
            QMenu menu(&window);
            menu.addAction(QStringLiteral("Pomoc"));
            QTimer::singleShot(100, &menu, [] { WindowInput::key(Qt::Key_Escape); });
            menu.exec(window.mapToGlobal(QPoint(10, 10)));
        } else if (meanwhile == QLatin1String("message box")) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Uwaga"), QStringLiteral("Pytanie"),
                            QMessageBox::Ok, &window);
            QTimer::singleShot(100, &box, [&box] { WindowInput::click(box.button(QMessageBox::Ok)); });
            box.exec();
        } else if (meanwhile == QLatin1String("picker")) {
            QDialog picker(&window);
            auto *pickerLayout = new QVBoxLayout(&picker);
            auto *list = new OwnersEditor(&picker);
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &picker);
            pickerLayout->addWidget(list);
            pickerLayout->addWidget(buttons);
            connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
            QTimer::singleShot(100, &picker, [list] { WindowInput::click(list->table()->viewport(), QPoint(5, 5)); });
            QTimer::singleShot(300, &picker, [buttons] {
                WindowInput::click(buttons->button(QDialogButtonBox::Cancel));
            });
            picker.resize(600, 400);
            // The picker takes its click and its "Anuluj" (its own list's
            // reading waits at the gate as every reading beside the window).
            QCOMPARE(picker.exec(), int(QDialog::Rejected));
        } else if (meanwhile == QLatin1String("another field")) {
            QVERIFY(WindowInput::click(elsewhere));
            QVERIFY(WindowInput::key('x'));
            // Held until the interrupted reading has given the connection
            // back, a moment later.
            QTRY_COMPARE_WITH_TIMEOUT(elsewhere->text(), QStringLiteral("x"), 10000);
        } else if (meanwhile == QLatin1String("cancel")) {
            QTRY_VERIFY_WITH_TIMEOUT(note->isVisible(), 10000);
            QVERIFY(WindowInput::click(note->findChild<QToolButton *>(QStringLiteral("cancelReading"))));
            QTRY_VERIFY_WITH_TIMEOUT(!editor->model()->isReading(), 10000);
            settle();
            // The rows are those before the search, and the note says so.
            QVERIFY(!filtered());
            QVERIFY(note->isVisible());
            QVERIFY2(note->text().contains(QStringLiteral("„Firma 12”")), qPrintable(note->text()));
            gate.open();
            auto *again = note->findChild<QToolButton *>(QStringLiteral("readAgain"));
            QVERIFY(again && again->isVisible());
            QVERIFY(WindowInput::click(again));
        }
        // The reading goes on (or began anew) and waits at the gate again.
        if (meanwhile != QLatin1String("cancel")) {
            QVERIFY(editor->model()->isReading());
            QTRY_VERIFY_WITH_TIMEOUT(gate.isHolding(), 10000);
        }
        gate.open();
        QTRY_VERIFY_WITH_TIMEOUT(ListWork::isIdle(), 60000);
        settle();
        QCOMPARE(editor->filter()->text(), text);
        QVERIFY(filtered());
        QVERIFY(!note->isVisible());
    }

    // A gate let go of while it holds a reading's statement (a test's scope
    // ending right after it opens) lets the statement read on: the reading
    // ends whole, and a gate made afterwards watches the connection again.
    // The statement wakes inside the trace's call after the gate has gone,
    // and must find what the call uses still there.
    void aGateLetGoOfWhileItHoldsLetsTheStatementReadOn()
    {
        QVERIFY(addOwners(3000));
        OwnersEditor editor;
        QVERIFY(showActive(editor));

        auto gate = std::make_unique<StatementGate>();
        QVERIFY(gate->isWatching());
        QVERIFY(WindowInput::click(editor.filter()));
        for (const char key : QByteArray("Firma 12"))
            QVERIFY(WindowInput::key(key));
        QTRY_VERIFY_WITH_TIMEOUT(gate->isHolding(), 10000);
        // Memory freed meanwhile is overwritten, so that a statement that
        // wakes into the gate gone meets no leftover of it.
#ifdef __GLIBC__
        mallopt(M_PERTURB, 0x5a);
#endif
        gate.reset();
        QTest::qWait(50);
#ifdef __GLIBC__
        mallopt(M_PERTURB, 0);
#endif
        QTRY_VERIFY_WITH_TIMEOUT(ListWork::isIdle() && ConnectionRunner::isFree(), 60000);
        settle();
        QVERIFY(!editor.model()->isReading());
        QCOMPARE(editor.rowCount(), count(QStringLiteral("owners"), QStringLiteral("name LIKE 'Firma 12%'")));

        StatementGate again;
        QVERIFY(again.isWatching());
        QVERIFY(WindowInput::key('3'));
        QTRY_VERIFY_WITH_TIMEOUT(again.isHolding(), 10000);
        again.open();
        QTRY_VERIFY_WITH_TIMEOUT(ListWork::isIdle() && ConnectionRunner::isFree(), 60000);
        settle();
        QCOMPARE(editor.rowCount(), count(QStringLiteral("owners"), QStringLiteral("name LIKE 'Firma 123%'")));
    }

    // A reading interrupted by input elsewhere and then cancelled lets its
    // functions go (with what they keep of the connection: a list's rows
    // read in part hold a statement) only once no other reading holds the
    // connection; finalised while another thread steps on it, the
    // statement would break the connection's state.
    void aCancelledReadingLetsGoOfItsFunctionsOnlyWhereTheConnectionIsFree()
    {
        const QSqlDatabase database = QSqlDatabase::database();
        QWidget place;
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        ReadGate gate;
        QVERIFY(gate.isInstalled());
        // Shared with the functions, which may outlive a test that failed.
        struct Seen
        {
            std::atomic<bool> gateWaited{false};
            bool freed = false;
            bool freedWhileHeld = false;
            bool secondEnded = false;
        };
        const auto seen = std::make_shared<Seen>();
        std::shared_ptr<int> kept(new int(0), [seen](int *value) {
            delete value;
            seen->freed = true;
            seen->freedWhileHeld = seen->gateWaited && !seen->secondEnded;
        });

        // A statement as long as it is let run, stopped by the interruption.
        QObject context;
        const ListWork::Handle first = ListWork::read(
                &context, &place,
                [database, kept = std::move(kept)] {
                    QSqlQuery query(database);
                    query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                              "LIMIT 1000000000) SELECT count(*) FROM n"));
                },
                [](bool) {});
        QVERIFY(!ConnectionRunner::isFree());
        QTest::keyClick(&elsewhere, Qt::Key_A);
        // Its place does not show: it waits to go on, holding nothing.
        QVERIFY(QTest::qWaitFor([] { return ConnectionRunner::isFree(); }, 60000));
        QVERIFY(ListWork::isRunning(first));
        QVERIFY(!seen->freed);

        ListWork::read(
                &context, nullptr,
                [database] {
                    QSqlQuery query(database);
                    query.exec(QStringLiteral("SELECT gate(1)"));
                },
                [seen](bool) { seen->secondEnded = true; });
        QVERIFY(QTest::qWaitFor([&gate] { return gate.waited(); }, 10000));
        seen->gateWaited = true;
        ListWork::cancel(first);
        QTest::qWait(50);
        QVERIFY(!ListWork::isRunning(first));
        QVERIFY(!seen->freed);

        gate.open();
        QVERIFY(QTest::qWaitFor([seen] { return seen->secondEnded && seen->freed; }, 60000));
        QVERIFY(!seen->freedWhileHeld);
    }

    // Input in the place of a reading that would read (a button, a form's
    // field) is held while the reading has the connection and reaches its
    // widget once the connection is back, in the order it came; the window
    // system's call that brought it returns at once, with the reading still
    // holding the connection (nothing waits in the filter that holds it).
    void inputInTheReadingsPlaceWaitsForItsEnd_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("click on a button") << true;
        QTest::newRow("keys in a field") << false;
    }
    void inputInTheReadingsPlaceWaitsForItsEnd()
    {
        QFETCH(bool, click);
        QVERIFY(addOwners(3000));
        OwnersEditor editor;
        // A button and a field of the editor's own, as a form's are.
        auto *button = new QPushButton(QStringLiteral("Sprawdź"), &editor);
        auto *field = new QLineEdit(&editor);
        editor.layout()->addWidget(button);
        editor.layout()->addWidget(field);
        int clicks = 0;
        connect(button, &QPushButton::clicked, button, [&clicks] { ++clicks; });
        QVERIFY(showActive(editor));

        StatementGate gate;
        QVERIFY(gate.isWatching());
        QVERIFY(WindowInput::click(editor.filter()));
        for (const char key : QByteArray("Firma 12"))
            QVERIFY(WindowInput::key(key));
        QTRY_VERIFY_WITH_TIMEOUT(gate.isHolding(), 10000);
        if (click) {
            QVERIFY(WindowInput::click(button));
        } else {
            field->setFocus();
            QVERIFY(WindowInput::key('a'));
            QVERIFY(WindowInput::key('b'));
        }
        // Held: the reading still has the connection, the input is not there.
        QVERIFY(gate.isHolding());
        QVERIFY(editor.model()->isReading());
        QCOMPARE(clicks, 0);
        QCOMPARE(field->text(), QString());

        gate.open();
        QTRY_VERIFY_WITH_TIMEOUT(ListWork::isIdle() && ConnectionRunner::isFree(), 60000);
        settle();
        QCOMPARE(clicks, click ? 1 : 0);
        QCOMPARE(field->text(), click ? QString() : QStringLiteral("ab"));
        QCOMPARE(editor.filter()->text(), QStringLiteral("Firma 12"));
    }

    // A sort the user asks for is read beside the window, the list showing
    // its rows meanwhile and, after a moment, a note with "Anuluj" at its
    // foot, no window of its own; "Anuluj" stops it, and the list keeps its
    // rows, its order and its row.
    void cancelledSortKeepsTheList()
    {
        QVERIFY(addOwners(3000));
        const ConnectionHook slow = SlowOwners::install();
        QVERIFY(slow.isOn());
        SlowOwners editor;
        editor.resize(900, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        // The search reads through the slow condition too.
        editor.filter()->setText(QStringLiteral("Firma"));
        settle();
        clickRow(editor, 2);
        const int shown = editor.currentId();
        const auto ids = [&editor] {
            QList<int> listed;
            for (int row = 0; row < editor.rowCount(); ++row)
                listed.append(editor.model()->index(row, 0).data().toInt());
            return listed;
        };
        const QList<int> before = ids();
        QHeaderView *header = editor.table()->horizontalHeader();
        const int section = header->sortIndicatorSection();
        const Qt::SortOrder order = header->sortIndicatorOrder();

        // "Anuluj" of the note as soon as it shows; the rows shown meanwhile
        // are those held before, and no window takes the input.
        bool cancelled = false;
        bool modal = false;
        QList<int> meanwhile;
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, &press, [&] {
            modal = modal || QApplication::activeModalWidget() || QApplication::activePopupWidget();
            ListNote *note = editor.table()->note();
            if (note->isVisible() && !cancelled) {
                cancelled = true;
                meanwhile = ids();
                QTest::mouseClick(note->findChild<QToolButton *>(QStringLiteral("cancelReading")), Qt::LeftButton);
            }
        });
        press.start(10);
        sortAsTheUserDoes(editor, editor.model()->fieldIndex(QStringLiteral("name")), Qt::AscendingOrder);
        QTRY_VERIFY_WITH_TIMEOUT(cancelled && !editor.model()->isReading(), 60000);
        press.stop();
        settle();
        QVERIFY(!modal);
        QCOMPARE(meanwhile, before);
        QVERIFY(editor.table()->note()->isHidden());
        QCOMPARE(ids(), before);
        QCOMPARE(header->sortIndicatorSection(), section);
        QCOMPARE(header->sortIndicatorOrder(), order);
        QCOMPARE(editor.currentId(), shown);
        QCOMPARE(editor.model()->sortColumn(), section);
    }

    // A list other than the one read (another editor's, a picker's) is
    // asked for rows by a view laying itself out, read anew by a queued
    // call or filtered while a reading holds the connection: it reads
    // after the reading, never across threads.
    void listsReadOnlyWhereTheConnectionIs_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("firstId");
        QTest::newRow("next batch") << QStringLiteral("fetchMore") << true << 1;
        QTest::newRow("read anew") << QStringLiteral("select") << false << 1;
        QTest::newRow("filtered") << QStringLiteral("filter") << false << 301;
    }

    void listsReadOnlyWhereTheConnectionIs()
    {
        QFETCH(QString, asked);
        QFETCH(bool, more);
        QFETCH(int, firstId);
        QVERIFY(addOwners(600));
        QWidget window;
        TableModel list;
        list.setTable(QStringLiteral("owners"));
        list.setSort(0, Qt::AscendingOrder);
        QVERIFY(list.select());
        QCOMPARE(list.rowCount(), TableModel::Batch);

        const CrossThreadStatements across;
        QVERIFY(across.isWatching());
        // The reading runs a statement, then holds the connection until the
        // window's thread has asked the list for its rows.
        QSemaphore asking;
        const QSqlDriver *driver = QSqlDatabase::database().driver();
        bool held = false;
        int rowsMeanwhile = -1;
        QMetaObject::invokeMethod(
                &window,
                [&] {
                    held = driver->thread() != QThread::currentThread();
                    if (asked == QLatin1String("fetchMore"))
                        list.fetchMore();
                    else if (asked == QLatin1String("select"))
                        list.select();
                    else
                        list.setFilter(QStringLiteral("owners.id > ?"), {300});
                    rowsMeanwhile = list.rowCount();
                    asking.release();
                },
                Qt::QueuedConnection);
        const bool done = readBeside(&window, [&asking] {
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT COUNT(*) FROM owners"));
            // Bounded, so that a window that never asks fails rather than hangs.
            asking.tryAcquire(1, 60000);
        });
        QVERIFY(done);
        QVERIFY(held);
        QCOMPARE(across.count(), 0);
        QCOMPARE(rowsMeanwhile, TableModel::Batch);
        settle();
        // The batch asked for is read, or the list anew from its start.
        QCOMPARE(list.rowCount() > TableModel::Batch, more);
        QCOMPARE(list.index(0, 0).data().toInt(), firstId);
        QCOMPARE(across.count(), 0);
    }

    // The next batch comes from the reader of the list's last select,
    // whatever replaced the rows held before it: a select anew, another
    // order or filter, or the list emptied and read again. An emptied list
    // reads nothing.
    void batchesFollowTheLastSelect_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("firstId");
        QTest::newRow("read anew") << QStringLiteral("select") << 1;
        QTest::newRow("another order") << QStringLiteral("sort") << 600;
        QTest::newRow("another filter") << QStringLiteral("filter") << 101;
        QTest::newRow("emptied, read again") << QStringLiteral("clear") << 1;
    }

    void batchesFollowTheLastSelect()
    {
        QFETCH(QString, change);
        QFETCH(int, firstId);
        QVERIFY(addOwners(600));
        TableModel list;
        list.setTable(QStringLiteral("owners"));
        list.setSort(0, Qt::AscendingOrder);
        QVERIFY(list.select());
        list.fetchMore();
        QVERIFY(list.rowCount() > TableModel::Batch);
        if (change == QLatin1String("select")) {
            QVERIFY(list.select());
        } else if (change == QLatin1String("sort")) {
            list.sort(0, Qt::DescendingOrder);
        } else if (change == QLatin1String("filter")) {
            list.setFilter(QStringLiteral("owners.id > ?"), {100});
        } else {
            list.clear();
            QCOMPARE(list.rowCount(), 0);
            list.fetchMore();
            QCOMPARE(list.rowCount(), 0);
            list.setTable(QStringLiteral("owners"));
            list.setSort(0, Qt::AscendingOrder);
            QVERIFY(list.select());
        }
        QCOMPARE(list.rowCount(), TableModel::Batch);
        list.fetchAll();
        const int step = firstId == 600 ? -1 : 1;
        QCOMPARE(list.rowCount(), count(QStringLiteral("owners"), firstId == 101 ? QStringLiteral("id > 100")
                                                                                   : QStringLiteral("1")));
        for (int row = 0; row < list.rowCount(); ++row)
            QCOMPARE(list.index(row, 0).data().toInt(), firstId + step * row);
    }

    // What every list and editor asks before it reads: whether a reading
    // beside the window holds the connection away from the asking thread.
    // The reading's own thread reads through it; another connection is not
    // held; before and after the reading nothing is.
    void connectionHeldOnlyAwayFromTheReading()
    {
        const QSqlDriver *driver = QSqlDatabase::database().driver();
        QVERIFY(!ConnectionRunner::holds(driver));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(other.open());
            QWidget window;
            QSemaphore asked;
            bool onWindow = false;
            bool otherOnWindow = true;
            bool noneOnWindow = true;
            bool onReading = true;
            QMetaObject::invokeMethod(
                    &window,
                    [&] {
                        onWindow = ConnectionRunner::holds(driver);
                        otherOnWindow = ConnectionRunner::holds(other.driver());
                        noneOnWindow = ConnectionRunner::holds(nullptr);
                        asked.release();
                    },
                    Qt::QueuedConnection);
            const bool done = readBeside(&window, [&] {
                // Bounded, so that a window that never asks fails rather than hangs.
                asked.tryAcquire(1, 60000);
                onReading = ConnectionRunner::holds(driver);
            });
            QVERIFY(done);
            QVERIFY(onWindow);
            QVERIFY(!otherOnWindow);
            QVERIFY(!noneOnWindow);
            QVERIFY(!onReading);
            QCOMPARE(driver->thread(), QThread::currentThread());
            QVERIFY(!ConnectionRunner::holds(driver));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    // A batch read beside the window (the rows the scroll bar reaches)
    // stops partway, its first rows read; meanwhile the window's thread
    // reads the rows the list holds, as a view painting does. Those rows
    // are the ones held before, untouched by the reading: the batch joins
    // them on the window's thread once read.
    void rowsShownWhileABatchIsReadAreTheRowsHeld()
    {
        QVERIFY(addOwners(600));
        // The batch's statement passes the rows held (its OFFSET) and ten
        // of its own, then waits.
        ReadGate gate(TableModel::Batch + 10);
        QVERIFY(gate.isInstalled());
        QWidget window;
        TableModel list(&window);
        list.setTable(QStringLiteral("owners"));
        list.setSort(0, Qt::AscendingOrder);
        list.setFilter(QStringLiteral("gate(owners.id) > 0"));
        QVERIFY(list.select());
        QCOMPARE(list.rowCount(), TableModel::Batch);
        const int name = list.fieldIndex(QStringLiteral("name"));
        QStringList before;
        for (int row = 0; row < list.rowCount(); ++row)
            before.append(list.index(row, name).data().toString());

        const CrossThreadStatements across;
        QVERIFY(across.isWatching());
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const auto *rows = dynamic_cast<const TableModelRows *>(list.query().result());
        QT_WARNING_POP
        QVERIFY(rows);
        const QSqlDriver *driver = QSqlDatabase::database().driver();
        bool held = false;
        int heldMeanwhile = -1;
        QStringList meanwhile;
        QTimer view;
        QObject::connect(&view, &QTimer::timeout, &window, [&] {
            if (!gate.waited())
                return;
            view.stop();
            held = driver->thread() != QThread::currentThread();
            heldMeanwhile = rows->held();
            for (int row = 0; row < list.rowCount(); ++row)
                meanwhile.append(list.index(row, name).data().toString());
            gate.open();
        });
        view.start(5);
        {
            const TableModel::Beside beside(&list);
            list.fetchMore();
        }
        // The batch joins the rows held once read.
        QTRY_VERIFY_WITH_TIMEOUT(ListWork::isIdle(), 60000);
        QVERIFY(gate.waited());
        QVERIFY(held);
        QCOMPARE(heldMeanwhile, TableModel::Batch);
        QCOMPARE(meanwhile, before);
        QCOMPARE(across.count(), 0);
        // The batch came whole, after the rows held.
        QVERIFY(list.rowCount() > TableModel::Batch + 10);
        for (int row = 0; row < list.rowCount(); ++row)
            QCOMPARE(list.index(row, 0).data().toInt(), row + 1);
        QCOMPARE(list.index(TableModel::Batch, name).data().toString(),
                 QStringLiteral("Firma %1").arg(TableModel::Batch + 1));
    }

    // A row the user chooses while the list is sorted anew beside the window
    // is the record chosen, found again by its id in the list as it is
    // ordered after the sort, not the row of that number.
    void rowChosenDuringASortIsFoundByItsId()
    {
        // Names order the rows otherwise than their ids do; all of them are
        // held after the sort.
        QVERIFY(addOwners(200));
        ReadGate gate;
        QVERIFY(gate.isInstalled());
        OwnersEditor editor;
        // Read here at once; the user's sort reads through the gate beside the window.
        QVERIFY(showGated(editor));
        QHeaderView *header = editor.table()->horizontalHeader();
        const int nameColumn = editor.model()->fieldIndex(QStringLiteral("name"));
        QVERIFY(header->sortIndicatorSection() != nameColumn);
        const int row = 5;
        const int chosen = editor.model()->index(row, 0).data().toInt();
        QVERIFY(chosen != 0);

        // The sort's statement waits at the gate; meanwhile the user chooses
        // the row, and the gate opens after the row change has reached the
        // editor.
        gate.whenWaiting(&editor, [&editor, row] { editor.table()->selectRow(row); });
        sortAsTheUserDoes(editor, nameColumn, Qt::AscendingOrder);
        settle();
        QVERIFY(gate.waited());
        QCOMPARE(header->sortIndicatorSection(), nameColumn);
        QVERIFY(editor.model()->index(row, 0).data().toInt() != chosen);
        QCOMPARE(editor.currentId(), chosen);
        QCOMPARE(editor.table()->currentIndex().siblingAtColumn(0).data().toInt(), chosen);
        QCOMPARE(editor.name->text(), QStringLiteral("Firma %1").arg(chosen));
    }

    // A row the user chooses while the next batch is read beside the window
    // (the list not read anew, the row current in it already) is the row
    // the form shows once the batch is read.
    void rowChosenDuringABatchIsShown()
    {
        QVERIFY(addOwners(600));
        ReadGate gate(TableModel::Batch + 10);
        QVERIFY(gate.isInstalled());
        OwnersEditor editor;
        QVERIFY(showGated(editor));
        const int row = 5;
        const int chosen = editor.model()->index(row, 0).data().toInt();
        QVERIFY(chosen != 0 && chosen != editor.currentId());
        gate.whenWaiting(&editor, [&editor, row] { editor.table()->selectRow(row); });
        {
            const TableModel::Beside beside(editor.model());
            editor.model()->fetchMore();
        }
        settle();
        QVERIFY(gate.waited());
        QVERIFY(editor.rowCount() > TableModel::Batch);
        QCOMPARE(editor.table()->currentIndex().row(), row);
        QCOMPARE(editor.currentId(), chosen);
        QCOMPARE(editor.name->text(), QStringLiteral("Firma %1").arg(chosen));
    }

    // An editor whose first sort is read beside the window loads its form
    // after the reading: its fields and the region list read the database,
    // which the reading holds meanwhile.
    void aFormLoadsAfterAReadingBesideTheWindow()
    {
        QVERIFY(addOwners(200));
        ReadGate gate;
        QVERIFY(gate.isInstalled());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to the calling thread")));
        OwnersEditor editor;
        // The form's load is queued; the list is read here at once, then
        // sorted through the gate beside the window before the load ran.
        editor.model()->setFilter(QStringLiteral("gate(owners.id) > 0"));
        gate.whenWaiting(&editor, [] {});
        sortAsTheUserDoes(editor, editor.model()->fieldIndex(QStringLiteral("name")), Qt::AscendingOrder);
        settle();
        QVERIFY(gate.waited());
        QVERIFY(editor.region->count() > 0);
        clickRow(editor, 0);
        QCOMPARE(editor.name->text(), editor.model()->index(0, editor.model()->fieldIndex(QStringLiteral("name"))).data().toString());
    }

    // A row other records use stays, and the user is told how many use it;
    // a row nothing uses goes. The question names the row, "Nie" first.
    // A row other records use stays, and the user is told at once how many
    // use it, with no question first; a row nothing uses is asked for by
    // what the list shows, "Nie" first, and goes.
    void removeRefusesARowInUse()
    {
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor editor;
        settle();
        clickRow(editor, 2); // Kowalski, id 1, two places
        editor.removeButton()->click();
        settle();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().at(0).title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.asked().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(answers.asked().at(0).text.contains(QStringLiteral("jest używany w 2 wierszach tabeli places")),
                 qPrintable(answers.asked().at(0).text));
        QCOMPARE(count(QStringLiteral("owners")), 3);
        QCOMPARE(count(QStringLiteral("places")), 3);
        QCOMPARE(editor.currentId(), 1);

        clickRow(editor, 0); // O'Brien, id 3, nothing uses it
        answers.clear();
        editor.removeButton()->click();
        settle();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().at(0).text, QStringLiteral("Usunąć wpis „333, O'Brien”?"));
        QCOMPARE(answers.asked().at(0).defaultButton, QMessageBox::No);
        QCOMPARE(count(QStringLiteral("owners"), QStringLiteral("id=3")), 0);
    }

    void listMode()
    {
        OwnersEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy accepted(&editor, &TableEditor::accepted);
        editor.setListMode(true);
        QVERIFY(editor.formPanel()->isHidden());
        auto *ok = editor.findChild<QDialogButtonBox *>();
        QVERIFY(ok && ok->isVisible());
        ok->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.count(), 1);
        auto *home = editor.leftToolbarWidget()->findChild<QToolButton *>();
        QVERIFY(home && home->isVisible());
        home->click();
        QVERIFY(editor.formPanel()->isVisible());
        editor.setListMode(false);
        QVERIFY(editor.formPanel()->isVisible());
        QVERIFY(!ok->isVisible());
    }
};

VESTRANO_TEST_MAIN(tst_TableEditor)
#include "tst_tableeditor.moc"
