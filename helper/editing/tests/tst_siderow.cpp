#include "ControlCharacterFilter.h"
#include "DataMapper.h"
#include "FinishedStatements.h"
#include "NumberEdit.h"
#include "PlaceField.h"
#include "SideRow.h"
#include "Sql.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRelationalTableModel>
#include <QVBoxLayout>

namespace {

// Every row of the side table as sqlite quotes it, the key first.
QStringList sideRows(bool withIds = true)
{
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT id, quote(record_id) || '|' || quote(mass) || '|' || quote(code) || '|' "
                              "|| quote(owner) || '|' || quote(kind) || '|' || quote(hidden) FROM sides "
                              "ORDER BY record_id, id"));
    QStringList rows;
    while (query.next())
        rows.append((withIds ? query.value(0).toString() + QLatin1Char(':') : QString()) + query.value(1).toString());
    return rows;
}

} // namespace

// A record form with one side row beside its own column: a ticked box, a
// number, a text, a picker and a row of three radio buttons.
class SideForm : public QWidget
{
public:
    explicit SideForm(DataMapper &mapper)
    {
        auto *layout = new QVBoxLayout(this);
        name->setObjectName(QStringLiteral("name"));
        layout->addWidget(name);
        box->setCheckable(true);
        auto *inner = new QVBoxLayout(box);
        for (QWidget *widget : std::initializer_list<QWidget *>{ mass, code, owner, kindA, kindB, kindC })
            inner->addWidget(widget);
        layout->addWidget(box);
        auto *group = new QButtonGroup(this);
        for (QRadioButton *button : { kindA, kindB, kindC })
            group->addButton(button);
        kindA->setChecked(true);
        mapper.addMapping(name);
        auto *side = new SideRow(&mapper, QStringLiteral("sides"), QStringLiteral("record_id"));
        side->setPresence(box);
        side->addField(mass, QStringLiteral("mass"));
        side->addField(code, QStringLiteral("code"));
        side->addField(owner, QStringLiteral("owner"));
        side->addChoice(QStringLiteral("kind"), { kindA, kindB, kindC });
        row = side;
    }

    QLineEdit *name = new QLineEdit;
    QGroupBox *box = new QGroupBox;
    NumberEdit *mass = new NumberEdit;
    QLineEdit *code = new QLineEdit;
    PlaceField *owner = new PlaceField;
    QRadioButton *kindA = new QRadioButton;
    QRadioButton *kindB = new QRadioButton;
    QRadioButton *kindC = new QRadioButton;
    SideRow *row = nullptr;
};

class tst_SideRow : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;
    QScopedPointer<QSqlRelationalTableModel> m_model;

    // Shows the record in a form, as an editor does.
    void show(DataMapper &mapper, int id)
    {
        mapper.setModel(m_model.data());
        mapper.beginLoad();
        mapper.setCurrentId(id);
        mapper.endLoad();
    }

    static bool save(DataMapper &mapper)
    {
        const bool written = Sql::transaction([&mapper] { return mapper.save(); });
        if (written)
            mapper.submit();
        return written;
    }

private slots:
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(TestDatabase::run({
                "CREATE TABLE records (id INTEGER PRIMARY KEY, name TEXT)",
                "CREATE TABLE sides (id INTEGER PRIMARY KEY AUTOINCREMENT, record_id INTEGER, mass REAL, "
                "code TEXT, owner INTEGER, kind INTEGER, hidden TEXT)",
                "INSERT INTO records VALUES (1, 'z wartościami'), (2, 'z NULL'), (3, 'bez wiersza'), "
                "(4, 'z kodem spoza wyboru')",
                "INSERT INTO sides VALUES (23, 1, 1006.0, 'M-1', 7, 1, 'ukryte'), "
                "(24, 2, NULL, NULL, NULL, NULL, NULL), (25, 4, 0.5, '', 0, 7, NULL)",
        }));
        m_model.reset(new QSqlRelationalTableModel);
        m_model->setTable(QStringLiteral("records"));
        QVERIFY(m_model->select());
    }
    void cleanup()
    {
        m_model.reset();
        m_db.reset();
    }

    // Showing a record shows its row as stored, NULL as an empty field, a
    // row of buttons with nothing stored (or a value no button stands for)
    // with none chosen; a record without one shows none. No edit.
    void showsTheRowAsStored()
    {
        DataMapper mapper;
        SideForm form(mapper);
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);
        show(mapper, 1);
        QVERIFY(form.box->isChecked());
        QCOMPARE(form.mass->value(), 1006.0);
        QCOMPARE(form.code->text(), QStringLiteral("M-1"));
        QCOMPARE(form.owner->value(), 7);
        QVERIFY(form.kindB->isChecked());
        for (int id : { 2, 3, 4 }) {
            show(mapper, id);
            QCOMPARE(form.box->isChecked(), id != 3);
            QVERIFY(!form.kindA->isChecked() && !form.kindB->isChecked() && !form.kindC->isChecked());
            QCOMPARE(form.mass->empty(), id != 4);
            QCOMPARE(form.owner->value(), 0);
        }
        QCOMPARE(changes.count(), 0);
        QVERIFY(!mapper.unsavedData());
        QVERIFY(!form.row->edited());
    }

    // One field of the record or of its side row edited and saved: the
    // record's other columns and every other column of the side row read as
    // before, byte for byte; a row nobody touched keeps even its key.
    void writesOnlyTheEdit_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("expected");
        const QStringList rows{ "1|1006.0|'M-1'|7|1|'ukryte'", "2|NULL|NULL|NULL|NULL|NULL", "4|0.5|''|0|7|NULL" };
        QTest::newRow("record with values, its own column") << 1 << "name" << rows;
        QTest::newRow("record with NULLs, its own column") << 2 << "name" << rows;
        QTest::newRow("record without a row, its own column") << 3 << "name" << rows;
        QTest::newRow("stored values, the number")
                << 1 << "mass" << QStringList{ "1|1006.5|'M-1'|7|1|'ukryte'", rows.at(1), rows.at(2) };
        QTest::newRow("NULLs, the number")
                << 2 << "mass" << QStringList{ rows.at(0), "2|2.5|NULL|NULL|NULL|NULL", rows.at(2) };
        QTest::newRow("NULLs, the text")
                << 2 << "code" << QStringList{ rows.at(0), "2|NULL|'K'|NULL|NULL|NULL", rows.at(2) };
        QTest::newRow("NULLs, the picker")
                << 2 << "owner" << QStringList{ rows.at(0), "2|NULL|NULL|9|NULL|NULL", rows.at(2) };
        QTest::newRow("NULLs, the buttons")
                << 2 << "kind" << QStringList{ rows.at(0), "2|NULL|NULL|NULL|2|NULL", rows.at(2) };
        QTest::newRow("a value no button stands for, the text")
                << 4 << "code" << QStringList{ rows.at(0), rows.at(1), "4|0.5|'K'|0|7|NULL" };
        QTest::newRow("no row, ticked")
                << 3 << "box" << QStringList{ rows.at(0), rows.at(1), "3|NULL|NULL|NULL|NULL|NULL", rows.at(2) };
        QTest::newRow("no row, ticked with a number")
                << 3 << "box+mass" << QStringList{ rows.at(0), rows.at(1), "3|2.5|NULL|NULL|NULL|NULL", rows.at(2) };
        QTest::newRow("stored values, unticked") << 1 << "box" << QStringList{ rows.at(1), rows.at(2) };
    }
    void writesOnlyTheEdit()
    {
        QFETCH(int, record);
        QFETCH(QString, field);
        QFETCH(QStringList, expected);
        DataMapper mapper;
        SideForm form(mapper);
        show(mapper, record);
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);
        for (const QString &edit : field.split(QLatin1Char('+'))) {
            if (edit == QLatin1String("name"))
                form.name->setText(QStringLiteral("inna nazwa"));
            else if (edit == QLatin1String("mass"))
                form.mass->setText(record == 1 ? QStringLiteral("1006,5") : QStringLiteral("2,5"));
            else if (edit == QLatin1String("code"))
                form.code->setText(QStringLiteral("K"));
            else if (edit == QLatin1String("owner"))
                form.owner->setValue(9);
            else if (edit == QLatin1String("kind"))
                form.kindC->click();
            else if (edit == QLatin1String("box"))
                form.box->setChecked(!form.box->isChecked());
        }
        QVERIFY(changes.count() > 0);
        QVERIFY(save(mapper));
        // A row nobody touched keeps even its key.
        if (field == QLatin1String("name"))
            QCOMPARE(sideRows(), (QStringList{ "23:" + expected.at(0), "24:" + expected.at(1), "25:" + expected.at(2) }));
        else
            QCOMPARE(sideRows(false), expected);
        // Saved, the form holds no edit; a save again writes nothing.
        QVERIFY(!form.row->edited());
        const QStringList stored = sideRows();
        QVERIFY(save(mapper));
        QCOMPARE(sideRows(), stored);
    }

    // A statement that fails undoes the whole save, the record's column and
    // the side row's delete with it; the form keeps the edit, and the next
    // save writes it.
    void aFailedStatementUndoesTheSave()
    {
        DataMapper mapper;
        SideForm form(mapper);
        show(mapper, 1);
        const QStringList before = sideRows();
        QVERIFY(TestDatabase::run({ "CREATE TRIGGER refuse BEFORE INSERT ON sides "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END" }));
        form.name->setText(QStringLiteral("inna"));
        form.code->setText(QStringLiteral("K"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("refused"));
        QVERIFY(!save(mapper));
        QCOMPARE(sideRows(), before);
        QCOMPARE(TestDatabase::scalar("SELECT name FROM records WHERE id=1").toString(),
                 QStringLiteral("z wartościami"));
        QVERIFY(form.row->edited());
        QVERIFY(TestDatabase::run({ "DROP TRIGGER refuse" }));
        QVERIFY(save(mapper));
        QCOMPARE(sideRows(false), (QStringList{ "1|1006.0|'K'|7|1|'ukryte'", "2|NULL|NULL|NULL|NULL|NULL",
                                                "4|0.5|''|0|7|NULL" }));
    }

    // Every statement a save writes runs within its transaction, each one
    // finished before the next begins: the kill trials stop the program
    // right after the first that writes a side row (SQLite's trace of the
    // connection), and find the record as it was.
    void theSideRowsAreWrittenWithinTheSave()
    {
        DataMapper mapper;
        SideForm form(mapper);
        show(mapper, 1);
        QStringList statements;
        {
            const FinishedStatements trace([&statements](const QString &statement) {
                const QString verb = statement.section(QLatin1Char(' '), 0, 0);
                if (verb == QLatin1String("BEGIN") || verb == QLatin1String("COMMIT")
                    || statement.contains(QLatin1String("`sides`")))
                    statements.append(verb);
            });
            QVERIFY(trace.isWatching());
            form.code->setText(QStringLiteral("K"));
            QVERIFY(save(mapper));
        }
        QCOMPARE(statements, (QStringList{ "BEGIN", "DELETE", "INSERT", "COMMIT" }));
    }

    // A side row's field typed into and put back, or its box unticked and
    // ticked again, holds no edit: the form is as shown (editsUndone), and
    // a save writes nothing. An edit of the record's own column taken back
    // while the side row holds one leaves the form edited.
    void anEditTakenBackIsNone_data()
    {
        QTest::addColumn<int>("record");
        QTest::newRow("values") << 1;
        QTest::newRow("NULL") << 2;
        QTest::newRow("none") << 3;
    }
    void anEditTakenBackIsNone()
    {
        QFETCH(int, record);
        DataMapper mapper;
        SideForm form(mapper);
        show(mapper, record);
        QSignalSpy undone(&mapper, &DataMapper::editsUndone);
        form.box->setChecked(!form.box->isChecked());
        QVERIFY(mapper.unsavedData());
        form.box->setChecked(!form.box->isChecked());
        QVERIFY(!mapper.unsavedData());
        QCOMPARE(undone.count(), 1);
        if (form.box->isChecked()) {
            const QString code = form.code->text();
            form.code->setText(code + QLatin1Char('x'));
            QVERIFY(mapper.unsavedData());
            form.code->setText(code);
            QVERIFY(!mapper.unsavedData());
            QCOMPARE(undone.count(), 2);
            // The record's own field back, the side row still edited.
            form.code->setText(code + QLatin1Char('y'));
            form.name->setText(form.name->text() + QLatin1Char('z'));
            form.name->setText(form.name->text().chopped(1));
            QVERIFY(mapper.unsavedData());
            form.code->setText(code);
            QVERIFY(!mapper.unsavedData());
        }
        const QStringList before = sideRows(true);
        QVERIFY(save(mapper));
        QCOMPARE(sideRows(true), before);
    }

    // A side row's text field reads its stored text as the record's own
    // fields do: a line feed the field shows as a space, typed into and put
    // back, is no edit, and a save keeps the stored text.
    void aStoredLineFeedTypedBackIsNoEdit()
    {
        ControlCharacterFilter::install();
        QVERIFY(TestDatabase::run({ "UPDATE sides SET code='M\n1' WHERE id=23" }));
        DataMapper mapper;
        SideForm form(mapper);
        form.show();
        show(mapper, 1);
        const QStringList before = sideRows();
        QSignalSpy undone(&mapper, &DataMapper::editsUndone);
        form.code->setFocus();
        QTest::keyClick(form.code, Qt::Key_End);
        QTest::keyClick(form.code, Qt::Key_X);
        QVERIFY(mapper.unsavedData());
        QTest::keyClick(form.code, Qt::Key_Backspace);
        QVERIFY(!form.row->edited());
        QVERIFY(!mapper.unsavedData());
        QCOMPARE(undone.count(), 1);
        QVERIFY(save(mapper));
        QCOMPARE(sideRows(), before);
    }

    // A record shown anew shows its row as stored: edits of the side row
    // that were dropped are not written by a later save.
    void droppedEditsAreNotWritten()
    {
        DataMapper mapper;
        SideForm form(mapper);
        show(mapper, 1);
        form.code->setText(QStringLiteral("K"));
        show(mapper, 1);
        QCOMPARE(form.code->text(), QStringLiteral("M-1"));
        form.name->setText(QStringLiteral("inna"));
        const QStringList before = sideRows();
        QVERIFY(save(mapper));
        QCOMPARE(sideRows(), before);
    }
};

VESTRANO_TEST_MAIN(tst_SideRow)
#include "tst_siderow.moc"
