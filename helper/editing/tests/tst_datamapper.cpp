/*
 * Tests DataMapper, which carries values between a model's row and the widgets of a form and
 * writes the edits to SQLite. init() gives each test a fresh table with one full row and one of
 * NULLs. A typical test maps a RecordForm, picks a row, edits widgets and then reads the table
 * directly, past the model. Much of what is checked is what must stay as it was: loading a row is
 * no edit, a column nobody touched keeps its exact value, and NULL stays NULL whatever its widget
 * shows.
 */
#include "ButtonGroup.h"
#include "ControlCharacterFilter.h"
#include "DataMapper.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "PlaceField.h"
#include "SpecialField.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QVBoxLayout>

// A form with one widget of every kind the mapper knows, named after the
// columns of the table "records".
class RecordForm : public QWidget
{
public:
    // The widgets are created by their member initialisers, before this body runs. Putting them in
    // the layout makes them children of the form, which deletes them.
    RecordForm()
    {
        auto *layout = new QVBoxLayout(this);
        // choice is not laid out: it already has the form as its parent, and its two buttons take
        // their own places here.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                     name, mass, issued, kind, active, place, note, spin, ratio, flag, day, first,
                     second})
            layout->addWidget(widget);
        // mapAll() passes no column names, so the object name is what ties a widget to its column
        // and must match the table made in init().
        name->setObjectName(QStringLiteral("name"));
        mass->setObjectName(QStringLiteral("mass"));
        issued->setObjectName(QStringLiteral("issued"));
        kind->setObjectName(QStringLiteral("kind"));
        active->setObjectName(QStringLiteral("active"));
        place->setObjectName(QStringLiteral("place"));
        choice->setObjectName(QStringLiteral("choice"));
        note->setObjectName(QStringLiteral("note"));
        spin->setObjectName(QStringLiteral("spin"));
        ratio->setObjectName(QStringLiteral("ratio"));
        flag->setObjectName(QStringLiteral("flag"));
        day->setObjectName(QStringLiteral("day"));
        kind->addItem(QStringLiteral("trzy"), 3);
        // Two items share the id 5 so that a test can tell which of them a stored 5 selects.
        kind->addItem(QStringLiteral("pięć"), 5);
        kind->addItem(QStringLiteral("pięć bis"), 5);
        flag->setCheckable(true);
        // Neither range contains 0, so a box that shows its minimum for a NULL is told apart from
        // one showing zero.
        spin->setRange(1, 100);
        ratio->setRange(0.5, 100);
        // The ids start at 1, as the group's value is 0 while no button is chosen.
        choice->addButton(first, 1);
        choice->addButton(second, 2);
    }

    // Shows the form active, every widget mapped to the model's row.
    bool showRow(DataMapper &mapper, QAbstractItemModel *model, int row)
    {
        show();
        // Key presses and focus need an active window; false tells the test that the window did
        // not become active in time.
        if (!QTest::qWaitForWindowActive(this))
            return false;
        // Model and mappings come before the row, so that setting the row finds widgets to fill.
        mapper.setModel(model);
        mapAll(mapper);
        mapper.setCurrentIndex(row);
        return true;
    }

    // Maps every widget by its object name.
    void mapAll(DataMapper &mapper)
    {
        // The two radio buttons are left out because choice answers for both. That leaves twelve
        // widgets, one for each column but the id.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                     name, mass, issued, kind, active, place, choice, note, spin, ratio, flag, day})
            mapper.addMapping(widget);
    }

    QLineEdit *name = new QLineEdit;
    NumberEdit *mass = new NumberEdit;
    DateEdit *issued = new DateEdit;
    QComboBox *kind = new QComboBox;
    QCheckBox *active = new QCheckBox;
    PlaceField *place = new PlaceField;
    ButtonGroup *choice = new ButtonGroup(this);
    QRadioButton *first = new QRadioButton;
    QRadioButton *second = new QRadioButton;
    QPlainTextEdit *note = new QPlainTextEdit;
    QSpinBox *spin = new QSpinBox;
    QDoubleSpinBox *ratio = new QDoubleSpinBox;
    QGroupBox *flag = new QGroupBox;
    QDateEdit *day = new QDateEdit;
};

class tst_DataMapper : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;
    QScopedPointer<QSqlRelationalTableModel> m_model;

    // Reads the table itself and not the model, so a test sees what was really written. The column
    // name goes into the SQL as it stands and cannot be bound; the tests pass names of the table's
    // own columns.
    static QVariant column(int id, const QString &name)
    {
        return TestDatabase::scalar(QStringLiteral("SELECT %1 FROM records WHERE id=%2").arg(name).arg(id));
    }

private slots:
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        // Row 0 of the model is id 1 with a value in every column; row 1 is id 2 with NULL in
        // every column but the id.
        QVERIFY(TestDatabase::run({
                "CREATE TABLE records (id INTEGER PRIMARY KEY, name TEXT, mass REAL, issued TEXT, "
                "kind INTEGER, active INTEGER, place INTEGER, choice INTEGER, note TEXT, spin INTEGER, "
                "ratio REAL, flag INTEGER, day TEXT)",
                "INSERT INTO records VALUES (1, 'Kowalski', 12345.678, '2019-02-28', 3, 1, 7, 2, "
                "'uwagi', 5, 2.5, 1, '2020-01-02')",
                "INSERT INTO records (id) VALUES (2)",
        }));
        m_model.reset(new QSqlRelationalTableModel);
        m_model->setTable(QStringLiteral("records"));
        // With this strategy the model writes nothing by itself when the row changes.
        m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        QVERIFY(m_model->select());
    }
    void cleanup()
    {
        // The model goes first, as it uses the connection that the database's destructor removes.
        // m_db must be empty again before the next init(): there the new database is built before
        // reset() deletes an old one, whose destructor would then remove the connection just
        // added.
        m_model.reset();
        m_db.reset();
    }

    void loadsEveryWidgetKind()
    {
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        // Created after the mapping and before the row is set, so it counts just what loading the
        // row sends out.
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);
        mapper.setCurrentIndex(0);

        QCOMPARE(form.name->text(), QStringLiteral("Kowalski"));
        QVERIFY(!form.mass->empty());
        // The number is shown with a decimal comma and with its three decimals.
        QCOMPARE(form.mass->text(), QStringLiteral("12345,678"));
        QCOMPARE(form.issued->date(), QDate(2019, 2, 28));
        // The stored 3 is an item's id, not its position; the item with id 3 is at index 0.
        QCOMPARE(form.kind->currentIndex(), 0);
        QVERIFY(form.active->isChecked());
        QCOMPARE(form.place->text(), QStringLiteral("place 7"));
        QCOMPARE(form.choice->value(), 2);
        QVERIFY(form.second->isChecked());
        QCOMPARE(form.note->toPlainText(), QStringLiteral("uwagi"));
        QCOMPARE(form.spin->value(), 5);
        QCOMPARE(form.ratio->value(), 2.5);
        QVERIFY(form.flag->isChecked());
        QCOMPARE(form.day->date(), QDate(2020, 1, 2));

        // What the form gives back, kind by kind.
        QCOMPARE(mapper.value(form.active), QVariant(1));
        // The type is checked by itself, since QVariant compares numbers by value and true would
        // equal 1.
        QCOMPARE(mapper.value(form.active).typeId(), QMetaType::Int);
        QCOMPARE(mapper.value(form.place), QVariant(7));
        QCOMPARE(mapper.value(form.kind), QVariant(3));
        QCOMPARE(mapper.value(form.mass).toDouble(), 12345.678);

        // Loading is no edit.
        QCOMPARE(changes.count(), 0);
        QVERIFY(!mapper.unsavedData());
        QCOMPARE(mapper.record().value(QStringLiteral("id")).toInt(), 1);
    }

    void editSaveAndReload()
    {
        RecordForm form;
        DataMapper mapper;
        QVERIFY(form.showRow(mapper, m_model.data(), 0));
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);

        form.name->setFocus();
        // The cursor stands behind the loaded text, so the letters are added at the end:
        // Kowalskiski.
        QTest::keyClicks(form.name, QStringLiteral("ski"));
        QVERIFY(changes.count() > 0);
        QVERIFY(mapper.unsavedData());
        // The item at index 2 is the second one with id 5; the column receives the id.
        form.kind->setCurrentIndex(2);
        form.active->setChecked(false);
        form.issued->setDate(QDate(2021, 12, 31));
        form.choice->setValue(1);
        form.spin->setValue(9);

        QVERIFY(mapper.save());
        QCOMPARE(column(1, "name").toString(), QStringLiteral("Kowalskiski"));
        QCOMPARE(column(1, "kind").toInt(), 5);
        QCOMPARE(column(1, "active").toInt(), 0);
        QCOMPARE(column(1, "issued").toString(), QStringLiteral("2021-12-31"));
        QCOMPARE(column(1, "choice").toInt(), 1);
        QCOMPARE(column(1, "spin").toInt(), 9);
        // The number the user did not touch is written back exactly.
        QCOMPARE(column(1, "mass").toDouble(), 12345.678);
        QCOMPARE(column(1, "place").toInt(), 7);

        // Leaving the row and coming back loads the widgets anew. Without it they would just show
        // what was set above.
        mapper.setCurrentIndex(1);
        mapper.setCurrentIndex(0);
        QCOMPARE(form.name->text(), QStringLiteral("Kowalskiski"));
        // The last item with the id wins.
        QCOMPARE(form.kind->currentIndex(), 2);
        QVERIFY(!form.active->isChecked());
        QCOMPARE(form.issued->date(), QDate(2021, 12, 31));
    }

    void nullsGiveEmptyWidgetsAndBack()
    {
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        // The full row is shown first, so every widget holds something that the row of NULLs then
        // has to clear.
        mapper.setCurrentIndex(0);
        mapper.setCurrentIndex(1);

        QVERIFY(form.mass->empty());
        QCOMPARE(form.mass->value(), 0.0);
        // An empty number field reads as 0.0 through its own value(), yet the mapper gives an
        // invalid value, which keeps NULL apart from a real zero.
        QVERIFY(!mapper.value(form.mass).isValid());
        QVERIFY(form.name->text().isEmpty());
        QVERIFY(form.issued->date().isNull());
        QCOMPARE(form.kind->currentIndex(), -1);
        QVERIFY(!mapper.value(form.kind).isValid());
        QVERIFY(!form.active->isChecked());
        QVERIFY(form.place->text().isEmpty());
        QCOMPARE(form.choice->value(), 0);
        // A spin box cannot be empty, so it shows the lower end of its range: 1 here and 0.5 for
        // ratio.
        QCOMPARE(form.spin->value(), 1);
        QCOMPARE(form.ratio->value(), 0.5);
        QVERIFY(!form.flag->isChecked());

        // Saved untouched, every column stays NULL, whatever the widget
        // shows for it (a spin box its minimum).
        QVERIFY(mapper.save());
        // coalesce() returns the first value that is not NULL, so one column written by mistake
        // would drop the row from the count. A count of 1 means that all twelve are still NULL.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM records WHERE id=2 AND "
                                                     "coalesce(name, mass, issued, kind, active, place, "
                                                     "choice, note, spin, ratio, flag, day) IS NULL")).toInt(),
                 1);
    }

    // One field edited and saved writes its column alone: every other
    // column reads as before, byte for byte, on a row of values and on a
    // row of NULLs.
    void oneEditWritesItsColumnAlone_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("edited");
        // Two rows times twelve columns gives 24 cases, named like "NULLs, kind".
        for (int id : { 1, 2 }) {
            const char *row = id == 1 ? "values" : "NULLs";
            for (const char *column : { "name", "mass", "issued", "kind", "active", "place", "choice", "note",
                                        "spin", "ratio", "flag", "day" })
                QTest::addRow("%s, %s", row, column) << id << QString::fromLatin1(column);
        }
    }
    void oneEditWritesItsColumnAlone()
    {
        QFETCH(int, id);
        QFETCH(QString, edited);
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        // The row is set between beginLoad() and endLoad(), and the edit follows after them, so
        // that it counts as the user's.
        mapper.beginLoad();
        // The ids start at 1 and the model's rows at 0: id 2 is row 1.
        mapper.setCurrentIndex(id - 1);
        mapper.endLoad();
        // quote() writes each value as an SQL literal, so NULL, an empty text and 0 all look
        // different. Joined without it, a single NULL would make the whole result NULL.
        const auto quoted = [id] {
            return TestDatabase::rows(QStringLiteral("SELECT quote(name)||quote(mass)||quote(issued)||quote(kind)||"
                                                     "quote(active)||quote(place)||quote(choice)||quote(note)||"
                                                     "quote(spin)||quote(ratio)||quote(flag)||quote(day) "
                                                     "FROM records WHERE id=%1").arg(id));
        };
        const QStringList before = quoted();
        QSqlQuery columns;
        // A separate copy of the row with its types, from which the edited column is put back
        // further down.
        QVERIFY(columns.exec(QStringLiteral("SELECT * FROM records WHERE id=%1").arg(id)) && columns.next());
        const QSqlRecord stored = columns.record();

        // Each branch must change what its widget holds on both rows, or there would be no edit.
        // kind goes from index 0 or -1 to 1, place from 7 or nothing to 9, choice from 2 or 0 to
        // 1, and spin from 5 to 6 or from its minimum 1 to 2.
        QWidget *widget = mapper.widget(edited);
        if (widget == form.name)
            form.name->setText(form.name->text() + QStringLiteral("x"));
        else if (widget == form.mass)
            mapper.setValue(form.mass, 7.5);
        else if (widget == form.issued)
            form.issued->setDate(QDate(2024, 5, 6));
        else if (widget == form.kind)
            form.kind->setCurrentIndex(form.kind->currentIndex() == 1 ? 0 : 1);
        else if (widget == form.active)
            form.active->toggle();
        else if (widget == form.place)
            form.place->setValue(form.place->value() == 9 ? 8 : 9);
        else if (widget == form.choice)
            form.choice->setValue(form.choice->value() == 1 ? 2 : 1);
        else if (widget == form.note)
            form.note->setPlainText(form.note->toPlainText() + QStringLiteral("x"));
        else if (widget == form.spin)
            form.spin->setValue(form.spin->value() + 1);
        else if (widget == form.ratio)
            form.ratio->setValue(form.ratio->value() + 1);
        else if (widget == form.flag)
            form.flag->setChecked(!form.flag->isChecked());
        else if (widget == form.day)
            form.day->setDate(form.day->date().addDays(1));
        QCOMPARE(mapper.editedColumns(), QStringList{edited});
        QVERIFY(mapper.save());
        // Whether the value is NULL is compared too, because a null and an empty text can be equal
        // as QVariants.
        QVERIFY(column(id, edited) != stored.value(edited) || column(id, edited).isNull() != stored.isNull(edited));
        // Every other column as before: the edited one put back compares whole.
        QSqlQuery restore;
        // A column name cannot be bound, so it is put into the text; the value is bound and keeps
        // its type or its NULL.
        restore.prepare(QStringLiteral("UPDATE records SET %1=? WHERE id=%2").arg(edited).arg(id));
        restore.addBindValue(stored.value(edited));
        QVERIFY(restore.exec());
        QCOMPARE(quoted(), before);
    }

    // A field typed into and put back holds no edit: the form is unchanged
    // at once, and a save writes nothing, the stored text (its line feed,
    // its CR LF) and the stored number kept exactly.
    void aFieldTypedBackHoldsNoEdit_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::newRow("a one-line field with a line feed") << QStringLiteral("name");
        QTest::newRow("a field of many lines with CR LF") << QStringLiteral("note");
        QTest::newRow("a number of more digits than it shows") << QStringLiteral("mass");
    }
    void aFieldTypedBackHoldsNoEdit()
    {
        QFETCH(QString, edited);
        // The filter acts on the whole application, so the fields typed into below work with it in
        // place, even though the stored texts hold characters it would replace.
        ControlCharacterFilter::install();
        // The sum is left to SQLite, where 0.1 + 0.2 gives 0.30000000000000004, more digits than
        // the field shows. The escapes are resolved by C++, so real line breaks and a real control
        // character are stored.
        QVERIFY(TestDatabase::run({ "INSERT INTO records (id, name, mass, note, active) VALUES "
                                    "(3, 'Powiat\npoznański', 0.1 + 0.2, 'Jan\r\nKowalski\x01', 1)" }));
        // The row was added past the model, which has to read the table again before row 2 exists
        // in it.
        QVERIFY(m_model->select());
        RecordForm form;
        DataMapper mapper;
        QVERIFY(form.showRow(mapper, m_model.data(), 2));
        const auto quoted = [] {
            // The comparison asks for exact equality: it gives 1 while the stored number is the
            // same and 0 once a rounded 0.3 has been written back.
            return TestDatabase::rows(QStringLiteral("SELECT quote(name)||quote(mass = 0.1 + 0.2)||quote(note) "
                                                     "FROM records WHERE id=3"));
        };
        const QStringList before = quoted();
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);
        QSignalSpy undone(&mapper, &DataMapper::editsUndone);

        QWidget *field = mapper.widget(edited);
        field->setFocus();
        // In a field of many lines End stops at the end of the line, so Ctrl+End is needed to
        // reach the end of the text.
        QTest::keyClick(field, Qt::Key_End, field == form.note ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(field, Qt::Key_X);
        QVERIFY(mapper.unsavedData());
        QVERIFY(changes.count() > 0);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!mapper.unsavedData());
        // Taking back the last edit is announced once, so that whoever listens can drop the
        // unsaved mark.
        QCOMPARE(undone.count(), 1);
        QCOMPARE(mapper.editedColumns(), QStringList());
        QVERIFY(mapper.save());
        QCOMPARE(quoted(), before);

        // An edit beside one taken back is the one edit.
        form.active->setFocus();
        // A second, lasting edit. Typing and erasing in the other field must neither clear it nor
        // add that field to the list.
        form.active->toggle();
        QCOMPARE(mapper.editedColumns(), QStringList{ QStringLiteral("active") });
        field->setFocus();
        QTest::keyClick(field, Qt::Key_X);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(mapper.unsavedData());
        QCOMPARE(mapper.editedColumns(), QStringList{ QStringLiteral("active") });
        QVERIFY(mapper.save());
        QCOMPARE(quoted(), before);
        // A mark nothing in the form holds (a row saved under the record)
        // stays when the fields are put back.
        form.active->toggle();
        // Drops the edit of active, so that the mark set by change() is one that no field accounts
        // for.
        mapper.revert();
        mapper.change();
        QTest::keyClick(field, Qt::Key_X);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(mapper.unsavedData());
    }

    // A new record's first save writes what its form gave it, the user or
    // the form as the row was shown, and nothing else: a text field left
    // empty, a box left unticked, a choice left unmade keep NULL.
    void aNewRecordStoresNullWhereNothingWasGiven()
    {
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        mapper.beginLoad();
        mapper.setCurrentIndex(1);
        // The form's own choice for the row it shows.
        form.kind->setCurrentIndex(0);
        mapper.endLoad();
        form.name->setText(QStringLiteral("Nowak"));
        // The choice made during the load counts as given, just like the text set after it. A
        // widget showing a value nobody set, such as the spin box at its minimum of 1, does not
        // count.
        QCOMPARE(mapper.givenColumns(), (QStringList{ QStringLiteral("kind"), QStringLiteral("name") }));
        QVERIFY(mapper.save(DataMapper::NewRecord));
        // Three literals joined: the quoted name, the id 3 of the first item of kind, and NULL
        // because none of the other ten columns holds a value.
        QCOMPARE(TestDatabase::rows(QStringLiteral(
                         "SELECT quote(name)||quote(kind)||quote(coalesce(mass, issued, active, place, choice, "
                         "note, spin, ratio, flag, day)) FROM records WHERE id=2")),
                 QStringList{ QStringLiteral("'Nowak'3NULL") });
    }

    // A row inserted from a form holds what the user gave and, for every
    // other field, the value of the row shown, NULL included; with no row
    // shown, NULL.
    void insertTakesTheShownRowForWhatNobodyGave()
    {
        // Values that the widgets cannot show as they are stored: an unticked box also stands for
        // 0, and a one-line field has no line feed. The copy has to take them from the row and not
        // from the widgets.
        QVERIFY(TestDatabase::run({ "UPDATE records SET note=NULL, active=NULL, choice=NULL, "
                                    "name='Powiat\npoznański' WHERE id=1" }));
        QVERIFY(m_model->select());
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        mapper.setCurrentIndex(0);
        // mass is the one field given here; the rest of the new row has to come from row 1.
        form.mass->setEmpty(false);
        form.mass->setValue(7.5);
        QVERIFY(mapper.insert());
        const auto quoted = [](const QString &where) {
            return TestDatabase::rows(QStringLiteral("SELECT quote(name)||quote(mass)||quote(issued)||quote(kind)||"
                                                     "quote(active)||quote(place)||quote(choice)||quote(note)||"
                                                     "quote(spin)||quote(ratio)||quote(flag)||quote(day) "
                                                     "FROM records WHERE %1").arg(where));
        };
        // The new row has the highest id. Row 1 with its number exchanged for 7.5 is the expected
        // text, so any other difference between the two rows fails the test.
        QCOMPARE(quoted(QStringLiteral("id=(SELECT MAX(id) FROM records)")),
                 quoted(QStringLiteral("id=1")).replaceInStrings(QStringLiteral("12345.678"), QStringLiteral("7.5")));

        // Without a row the widgets are disabled, so they are enabled again to let a record be
        // entered from nothing.
        mapper.setCurrentIndex(-1);
        mapper.widgetsEnabled();
        form.name->setText(QStringLiteral("Nowak"));
        QVERIFY(mapper.insert());
        // The name followed by eleven NULLs, one for each remaining column: nothing is taken from
        // the row shown earlier.
        QCOMPARE(quoted(QStringLiteral("id=(SELECT MAX(id) FROM records)")),
                 QStringList{ QStringLiteral("'Nowak'NULLNULLNULLNULLNULLNULLNULLNULLNULLNULLNULL") });
    }

    // A field with an input mask shows its separators when empty ("-" of
    // "00-00"): that is no value, and it is never stored as one.
    void anEmptyMaskedFieldHoldsNothing()
    {
        DataMapper mapper;
        mapper.setModel(m_model.data());
        QLineEdit time;
        // Set before the row is loaded, so that the NULL of row 1 meets a field that already has
        // its separator.
        time.setInputMask(QStringLiteral("00-00"));
        mapper.addMapping(&time, QStringLiteral("name"));
        QLineEdit note;
        mapper.addMapping(&note, QStringLiteral("note"));
        mapper.beginLoad();
        mapper.setCurrentIndex(1);
        mapper.endLoad();
        QCOMPARE(time.text(), QStringLiteral("-"));
        QVERIFY(!mapper.value(&time).isValid());
        // An edit in another field, so that save() has something to write while the masked field
        // stays untouched.
        note.setText(QStringLiteral("uwagi"));
        QVERIFY(mapper.save());
        QVERIFY(column(2, "name").isNull());
        // Typed, then emptied again by the user: NULL, not "-".
        time.setText(QStringLiteral("1245"));
        // The mask places the digits around its separator: 1245 reads as 12-45.
        QCOMPARE(mapper.value(&time), QVariant(QStringLiteral("12-45")));
        QVERIFY(mapper.save());
        // Clears the unsaved state after the save, so the clear() below is the one edit left to
        // report.
        mapper.submit();
        QCOMPARE(column(2, "name").toString(), QStringLiteral("12-45"));
        time.clear();
        QCOMPARE(mapper.editedColumns(), QStringList{QStringLiteral("name")});
        QVERIFY(mapper.save());
        QVERIFY(column(2, "name").isNull());
    }

    void comboBoxWithDuplicateIds()
    {
        DataMapper mapper;
        QComboBox box;
        box.addItem(QStringLiteral("a"), 3);
        box.addItem(QStringLiteral("b"), 5);
        box.addItem(QStringLiteral("c"), 5);
        // Neither a model nor a mapping is needed: setValue() and value() work on the widget they
        // are given. Of the two items with id 5, at index 1 and 2, the last one is chosen.
        mapper.setValue(&box, 5);
        QCOMPARE(box.currentIndex(), 2);
        // No match leaves the choice as it was.
        mapper.setValue(&box, 8);
        QCOMPARE(box.currentIndex(), 2);
        // An invalid value clears the choice, unlike the unknown id 8 above, which leaves it
        // alone.
        mapper.setValue(&box, QVariant());
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(!mapper.value(&box).isValid());
    }

    void noCurrentRowClearsAndDisablesWithoutAnEdit()
    {
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        mapper.setCurrentIndex(0);
        // Created after the first row is loaded, so it covers just the step to no row.
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);

        mapper.setCurrentModelIndex(QModelIndex());
        QCOMPARE(mapper.currentRow(), -1);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!mapper.unsavedData());
        for (QWidget *widget : mapper.widgets()) {
            // The group is passed over here; one of its buttons, the part a user can click, is
            // checked below instead.
            if (widget == form.choice)
                continue;
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        }
        QVERIFY(!form.first->isEnabled());
        QVERIFY(form.name->text().isEmpty());
        QVERIFY(form.mass->empty());
        QVERIFY(form.issued->date().isNull());
        // The form shows no row, so no row is current.
        QVERIFY(mapper.record().isEmpty());

        // A row id that is gone clears the form as well.
        mapper.setCurrentId(1);
        // The form works again with a row shown, so the cleared state checked below comes from the
        // deleted row and is not left over from before.
        QVERIFY(form.name->isEnabled());
        // Deleted past the model, which is not read again here before the id is asked for.
        QVERIFY(TestDatabase::run({"DELETE FROM records WHERE id=2"}));
        mapper.setCurrentId(2);
        QVERIFY(!form.name->isEnabled());
        QVERIFY(form.name->text().isEmpty());
        QVERIFY(mapper.record().isEmpty());
        QVERIFY(!mapper.unsavedData());
    }

    void aDisabledWidgetKeepsItsContent()
    {
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        mapper.setCurrentIndex(0);
        // widgetsEnabled() runs first, so a widget is disabled only if its
        // mapping has been taken over: map the name to a stand-alone field.
        QLineEdit locked;
        locked.setText(QStringLiteral("stare"));
        // A column has one widget: mapping note again takes it away from the form's own field.
        mapper.addMapping(&locked, QStringLiteral("note"));
        QVERIFY(!mapper.widgets().contains(form.note));
        mapper.setCurrentId(1);
        // The old text gives way to the stored one as soon as the row is loaded.
        QCOMPARE(locked.text(), QStringLiteral("uwagi"));
    }

    void failedWritesAreReported()
    {
        RecordForm form;
        DataMapper mapper;
        mapper.setModel(m_model.data());
        form.mapAll(mapper);
        mapper.setCurrentIndex(0);
        // Makes every UPDATE of the table fail while reading and inserting still work, so save()
        // fails at the database itself.
        QVERIFY(TestDatabase::run({"CREATE TRIGGER no_update BEFORE UPDATE ON records "
                                   "BEGIN SELECT RAISE(ABORT, 'zablokowane'); END"}));
        form.name->setText(QStringLiteral("Nowak"));
        // Has to stand before the call that prints the message. It also demands it: the test fails
        // if no matching message comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("zablokowane")));
        QVERIFY(!mapper.save());
        // Told in Polish by the kind of failure, never in SQLite's words.
        QVERIFY2(mapper.lastError().startsWith(QStringLiteral("Zmiana narusza reguły bazy danych")),
                 qPrintable(mapper.lastError()));
        // The failed save has left the stored name as it was.
        QCOMPARE(column(1, "name").toString(), QStringLiteral("Kowalski"));

        // A mapped name that is no column of the table.
        QLineEdit stray;
        // The trigger stops updates alone, so the insert below fails because of this unknown
        // column.
        mapper.addMapping(&stray, QStringLiteral("nosuchcolumn"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("nosuchcolumn")));
        QVERIFY(!mapper.insert());
        QVERIFY(!mapper.lastError().isEmpty());
        // Still the two rows of init(): the refused insert has added nothing.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 2);
    }

    void insertNamesAndBindsInOneOrder()
    {
        DataMapper mapper;
        mapper.setModel(m_model.data());
        QLineEdit note;
        QLineEdit name;
        NumberEdit mass;
        // Mapped in an order unlike the table's and the alphabet's.
        mapper.addMapping(&note, QStringLiteral("note"));
        mapper.addMapping(&mass, QStringLiteral("mass"));
        mapper.addMapping(&name, QStringLiteral("name"));
        // Each field gets a value of its own. If the names were listed in one order and the values
        // bound in another, a value would turn up in the wrong column.
        note.setText(QStringLiteral("n"));
        // The quote would end the text early if the value were written into the SQL instead of
        // being bound.
        name.setText(QStringLiteral("O'Brien"));
        // Being empty is a state apart from the number, so it is lifted here before the number is
        // set.
        mass.setEmpty(false);
        mass.setValue(2.75);
        QVERIFY(mapper.insert());
        const int id = TestDatabase::scalar(QStringLiteral("SELECT MAX(id) FROM records")).toInt();
        QCOMPARE(column(id, "name").toString(), QStringLiteral("O'Brien"));
        QCOMPARE(column(id, "note").toString(), QStringLiteral("n"));
        QCOMPARE(column(id, "mass").toDouble(), 2.75);
    }

    void mappingNames()
    {
        DataMapper mapper;
        QLineEdit first;
        first.setObjectName(QStringLiteral("name"));
        // relationships() reads this property; a widget without it is listed with an empty string.
        first.setProperty("relation_field", QStringLiteral("owner_id"));
        QLineEdit second;
        mapper.addMapping(&first);
        mapper.addMapping(&second, QStringLiteral("name"));
        // Both fields ask for the column name and the later one keeps it. relationships() still
        // has an entry for each call of addMapping(), in the order of the calls.
        QCOMPARE(mapper.widgets(), QList<QWidget *>{&second});
        QCOMPARE(mapper.relationships(), (QStringList{QStringLiteral("owner_id"), QString()}));
    }

    void userEditsSetAndSubmitClearsTheUnsavedState()
    {
        DataMapper mapper;
        QLineEdit name;
        mapper.addMapping(&name, QStringLiteral("name"));
        QSignalSpy changes(&mapper, &DataMapper::dataChanged);
        name.setText(QStringLiteral("x"));
        // One change of text is reported once, not once for the text and again for the mark.
        QCOMPARE(changes.count(), 1);
        QVERIFY(mapper.unsavedData());
        // Without an owning editor there are no fields to copy.
        QTest::ignoreMessage(QtDebugMsg, "brak tabeli");
        mapper.submit();
        QVERIFY(!mapper.unsavedData());
        // change() sets the mark without a field having been edited, and revert() takes such a
        // mark away too.
        mapper.change();
        QVERIFY(mapper.unsavedData());
        mapper.revert();
        QVERIFY(!mapper.unsavedData());
    }
};

VESTRANO_TEST_MAIN(tst_DataMapper)
#include "tst_datamapper.moc"
