/*
 * Types into record editors and bare forms as a user would, saves or checks them, and compares the
 * message, the field and the database with what is expected. The tests start from a new database
 * holding one record with one load. A helper opens the record, another types into a field and
 * moves on to the name field, and a third reads a column back. A MessageAnswers object stands
 * ready before the save or check, so that a refusal or question is answered and recorded instead
 * of waiting for a user. Tables of data rows feed most tests, an empty reason or question in them
 * meaning that the input is accepted.
 */
#include "DateEdit.h"
#include "EditorActions.h"
#include "FieldRule.h"
#include "FormCheck.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "Session.h"
#include "TableEditor.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using EditorActions::selectId;
using EditorActions::settle;

namespace {

// One waste record: 12345,678 Mg received on 2026-03-15, a permit issued
// 2024-05-01 and valid until 2029-04-30.
bool createRecords()
{
    // The tests lean on these values: the refusals expect 12345.678, 2026-03-15 and the permit's
    // two dates to be still there afterwards, so a change here has to be carried into them. The
    // load belongs to record 1 through record_id.
    return TestDatabase::run({
            "CREATE TABLE records (id INTEGER PRIMARY KEY, name TEXT, mass REAL, date DATE, "
            "dateFrom DATE, dateTo DATE)",
            "INSERT INTO records VALUES (1, 'Papier', 12345.678, '2026-03-15', '2024-05-01', "
            "'2029-04-30')",
            "CREATE TABLE loads (id INTEGER PRIMARY KEY, record_id INTEGER, mass REAL)",
            "INSERT INTO loads VALUES (1, 1, 2.5)",
    });
}

} // namespace

// A record editor whose form has the mass on its first tab and the dates on
// its second, the permit's two dates in a group; the permit's term may not
// come before its issue.
class RecordsEditor : public TableEditor
{
    Q_OBJECT

public:
    // Default member initialisers run before this body, so the field widgets exist by the time
    // init() is called.
    RecordsEditor()
    {
        // Called here and not from a base constructor, where a virtual call would not yet reach
        // the setupUi() and fields() of this class.
        init(QStringLiteral("records"));
    }

    // Lists three of the five form fields. The permit's two dates have no entry here, yet they are
    // loaded, checked and stored like the others.
    QList<TableEditorField> fields() const override
    {
        return {TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa")),
                TableEditorField(QStringLiteral("mass"), QStringLiteral("Masa")),
                TableEditorField(QStringLiteral("date"), QStringLiteral("Data"))};
    }

    // Stays null until setupUi() has run. The typing helper needs it to bring the right tab to the
    // front.
    QTabWidget *tabs = nullptr;
    // The five field widgets are created without a parent. The layouts filled in setupUi() hand
    // them to the pages of the tab widget, which then own them.
    QLineEdit *name = new QLineEdit;
    NumberEdit *mass = new NumberEdit;
    DateEdit *date = new DateEdit;
    DateEdit *dateFrom = new DateEdit;
    DateEdit *dateTo = new DateEdit;

protected:
    // The layout built here decides what the messages say: the row captions become the field
    // names, the group box title is added to them, and the order of tabs and rows is the order in
    // which problems are listed.
    void setupUi() override
    {
        tabs = new QTabWidget(centralWidget());
        (new QFormLayout(centralWidget()))->addRow(tabs);
        auto *waste = new QWidget;
        auto *wasteForm = new QFormLayout(waste);
        // The object names set here and below equal the column names of the records table. Keep
        // the two in step when a column is added.
        name->setObjectName(QStringLiteral("name"));
        mass->setObjectName(QStringLiteral("mass"));
        // The unit is no part of text(): the tests compare that with bare numbers such as
        // "1234,5678".
        mass->setSuffix(QStringLiteral("Mg"));
        // Messages name a field by its caption without the colon, so "Masa odpadów:" on the next
        // row is reported as „Masa odpadów”.
        wasteForm->addRow(QStringLiteral("Nazwa:"), name);
        wasteForm->addRow(QStringLiteral("Masa odpadów:"), mass);
        tabs->addTab(waste, QStringLiteral("Odpad"));

        // This page becomes tab 1. The tests that check the current index after a refusal count on
        // the waste page being 0 and this one 1.
        auto *dates = new QWidget;
        auto *datesForm = new QFormLayout(dates);
        date->setObjectName(QStringLiteral("date"));
        datesForm->addRow(QStringLiteral("Data przyjęcia:"), date);
        // The title turns up in messages about the two dates inside, as in „Termin ważności” w
        // grupie „Zezwolenie”.
        auto *permit = new QGroupBox(QStringLiteral("Zezwolenie"));
        auto *permitForm = new QFormLayout(permit);
        dateFrom->setObjectName(QStringLiteral("dateFrom"));
        dateTo->setObjectName(QStringLiteral("dateTo"));
        permitForm->addRow(QStringLiteral("Data wydania:"), dateFrom);
        permitForm->addRow(QStringLiteral("Termin ważności:"), dateTo);
        // The earlier date goes first, the later one second. Equal dates pass, and so does a pair
        // with one side empty. When the order is broken, the message is about the second field and
        // the focus goes there.
        FormCheck::orderDates(dateFrom, dateTo);
        datesForm->addRow(permit);
        tabs->addTab(dates, QStringLiteral("Daty"));
    }
};

// The loads of a record: a detail editor whose form is its record dialog.
class LoadsEditor : public TableEditor
{
    Q_OBJECT

public:
    LoadsEditor()
    {
        // The second argument names the column that ties a load to its record. updateParentId()
        // later supplies the record's id for it.
        init(QStringLiteral("loads"), QStringLiteral("record_id"));
    }

    QList<TableEditorField> fields() const override
    {
        return {TableEditorField(QStringLiteral("mass"), QStringLiteral("Masa"))};
    }

    NumberEdit *mass = new NumberEdit;

protected:
    // The same kind of layout as in the records editor, but the form appears in the dialog opened
    // with the edit button, so the mass can take focus only after that button was clicked.
    void setupUi() override
    {
        mass->setObjectName(QStringLiteral("mass"));
        (new QFormLayout(centralWidget()))->addRow(QStringLiteral("Masa ładunku:"), mass);
    }
};

// Qt Test runs init() and cleanup() around every data row as well as every plain test, so no row
// sees what an earlier one stored. A slot whose name ends in _data fills the rows for the test of
// the same name.
class tst_FormCheck : public QObject
{
    Q_OBJECT

private:
    // Empty between tests: cleanup() destroys the database before init() makes the next, so two of
    // them never exist at once.
    QScopedPointer<TestDatabase> m_db;

    // A shown editor on the record, the window active.
    static bool open(RecordsEditor &editor)
    {
        editor.resize(900, 500);
        editor.show();
        // Key clicks and hasFocus() depend on an active window. Without this wait the typing that
        // follows could fail at random.
        if (!QTest::qWaitForWindowActive(&editor))
            return false;
        settle();
        // False when the row cannot be selected, which the callers turn into a failed test by
        // QVERIFY.
        return selectId(editor, 1);
    }

    // Types into a field as a user does: its tab to the front, focus, select
    // all, the keys (an empty text deletes), then on to the name field.
    static void type(RecordsEditor &editor, QWidget *field, const QString &text)
    {
        // A widget on a hidden page cannot take the focus, so the page holding the field has to
        // come first. isAncestorOf() also finds a field nested deeper, such as dateTo inside the
        // permit group on tab 1.
        for (int i = 0; i < editor.tabs->count(); ++i) {
            if (editor.tabs->widget(i)->isAncestorOf(field))
                editor.tabs->setCurrentIndex(i);
        }
        field->setFocus();
        // On failure this macro returns from type() alone. The calling test is marked as failed
        // but goes on with its next line.
        QTRY_VERIFY(field->hasFocus());
        // Selecting everything makes the first key replace the old content, so "2" typed over
        // 12345,678 gives "2" and not a mixture.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // keyClicks() with an empty text sends no key at all and would leave the selected content
        // in place.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        // Leaving the field ends the edit as it does for a user, before the test looks at its text
        // or clicks Save. The name field is on the first page, which must be in front before it
        // can take the focus.
        editor.tabs->setCurrentIndex(0);
        editor.name->setFocus();
        QTRY_VERIFY(editor.name->hasFocus());
    }

    // Reads the database and not the editor, so it shows what was really saved. The argument goes
    // into the SQL as it stands, which lets a test pass an expression such as typeof(mass) as well
    // as a column. A NULL comes back as an empty string from toString().
    static QVariant stored(const char *column)
    {
        return TestDatabase::scalar(QStringLiteral("SELECT %1 FROM records WHERE id=1")
                                            .arg(QLatin1String(column)));
    }

private slots:
    // When a check fails in here, Qt Test does not run the test itself.
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(createRecords());
        Session::instance().setUser(QStringLiteral("user_1"));
        // The session is one shared object that lives on between tests, and a test may end with a
        // refused edit still in its form. The flag is therefore cleared for each one.
        Session::instance().setUnsavedChanges(false);
    }
    void cleanup() { m_db.reset(); }

    // What the user types is stored with every digit, and shows so again
    // when the record is opened anew.
    void typedNumberIsStoredExactly_data()
    {
        // typed is what the keys send, value the number expected in the database, shown the text
        // of the field after leaving it. The two texts differ where the field tidies the entry: "1
        // 234,5" loses its space and "0.5" gets a decimal comma.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four decimals") << "1234,5678" << 1234.5678 << "1234,5678";
        QTest::newRow("smallest printed") << "0,0001" << 0.0001 << "0,0001";
        QTest::newRow("largest printed") << "999999999,9999" << 999999999.9999 << "999999999,9999";
        QTest::newRow("decimal point") << "0.5" << 0.5 << "0,5";
        QTest::newRow("grouped digits") << "1 234,5" << 1234.5 << "1234,5";
        // Corrections may need negative masses.
        QTest::newRow("negative") << "-12,25" << -12.25 << "-12,25";
    }
    void typedNumberIsStoredExactly()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // Made before the editor, so it is in place for whatever message the save might bring up.
        MessageAnswers answers;
        {
            // The inner block destroys this editor before the database is read and a second editor
            // opened. What the second one shows can then come only from the stored record.
            RecordsEditor editor;
            QVERIFY(open(editor));
            type(editor, editor.mass, typed);
            QCOMPARE(editor.mass->text(), shown);
            editor.saveButton()->click();
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            // Save going grey again tells that the editor holds no unsaved edit.
            QVERIFY(!editor.saveButton()->isEnabled());
        }
        QCOMPARE(stored("mass").toDouble(), value);
        // A REAL column in SQLite still keeps text that it cannot convert, and "1234,5678" with
        // its comma is such text. The type shows that a number arrived.
        QCOMPARE(stored("typeof(mass)").toString(), QStringLiteral("real"));

        RecordsEditor reopened;
        QVERIFY(open(reopened));
        QCOMPARE(reopened.mass->text(), shown);
    }

    // Text that is no plain number, or a number the forms cannot print, is
    // refused at Save with one message naming the field; nothing is stored
    // and the typed text stays for the user to mend.
    void impossibleNumberIsRefused_data()
    {
        // The exponents are refused for their notation, even though 1e5 would be small enough. The
        // limit lies between 999999999,9999, which the test above stores, and ten digits. "1.500"
        // could mean one and a half or fifteen hundred and is refused, while "0.5" leaves no such
        // doubt and is taken.
        QTest::addColumn<QString>("typed");
        QTest::newRow("huge exponent") << "1e308";
        QTest::newRow("small exponent") << "1e5";
        QTest::newRow("two decimal commas") << "12,3,4";
        QTest::newRow("beyond the forms") << "99999999999";
        QTest::newRow("beyond the forms, negative") << "-1000000000";
        QTest::newRow("lone comma") << ",";
        QTest::newRow("a point that may group thousands") << "1.500";
    }
    void impossibleNumberIsRefused()
    {
        QFETCH(QString, typed);
        MessageAnswers answers;
        RecordsEditor editor;
        QVERIFY(open(editor));
        type(editor, editor.mass, typed);
        // The text is compared before Save and again after it: neither leaving the field nor the
        // refusal may alter it.
        QCOMPARE(editor.mass->text(), typed);
        editor.saveButton()->click();

        // Checked before first() is called, which must not be used on an empty list.
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().first();
        QCOMPARE(request.title, QStringLiteral("Uwaga"));
        QCOMPARE(request.icon, QMessageBox::Warning);
        QVERIFY2(request.text.startsWith(QStringLiteral("Nie zapisano zmian.\nPole „Masa odpadów”: ")),
                 qPrintable(request.text));
        QVERIFY2(request.text.contains(typed), qPrintable(request.text));
        QCOMPARE(stored("mass").toDouble(), 12345.678);
        QCOMPARE(editor.mass->text(), typed);
        // The refused edit still counts as unsaved, so the user can mend it and press Save again.
        QVERIFY(editor.saveButton()->isEnabled());
        // The field is shown with the focus for the user to mend it.
        QTRY_VERIFY(editor.mass->hasFocus());
    }

    // OK of a detail editor's record dialog checks the fields the same way:
    // the dialog stays open on the typed text until it is mended.
    void recordDialogRefusesImpossibleNumber()
    {
        MessageAnswers answers;
        LoadsEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // The load is looked up under its record, so the parent id has to be set before row 1 can
        // be selected.
        editor.updateParentId(1);
        QVERIFY(selectId(editor, 1));
        editor.editButton()->click();
        settle();
        QVERIFY(editor.dialog()->isVisible());
        // Typed by hand because type() takes a RecordsEditor and its tabs. The focus is not moved
        // to another field before the dialog is accepted, so the check has to see the text as it
        // stands in the field.
        editor.mass->setFocus();
        QTRY_VERIFY(editor.mass->hasFocus());
        QTest::keyClick(editor.mass, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor.mass, QStringLiteral("1e5"));

        EditorActions::accept(editor);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Nie zapisano zmian.\nPole „Masa ładunku”: „1e5”")),
                 qPrintable(answers.texts().first()));
        QVERIFY(editor.dialog()->isVisible());
        QCOMPARE(editor.mass->text(), QStringLiteral("1e5"));
        // Asked of the database directly, since stored() reads the records table and not loads.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT mass FROM loads WHERE id=1")).toDouble(),
                 2.5);

        // Forgets the first message. Otherwise the check for an empty list after the second
        // attempt would find it still there.
        answers.clear();
        QTest::keyClick(editor.mass, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor.mass, QStringLiteral("1234,5678"));
        EditorActions::accept(editor);
        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
        QVERIFY(!editor.dialog()->isVisible());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT mass FROM loads WHERE id=1")).toDouble(),
                 1234.5678);
    }

    // A number the program set (loaded from the record) is stored again
    // exactly when the user saves other edits, whatever the field shows.
    void valueSetByTheProgramIsUnchanged_data()
    {
        // The shown text has fewer digits than the value: 12345.678901234567 is cut to 15
        // significant digits, and 0.1 + 0.2, which is slightly more than 0.3 in binary, shows as
        // "0,3". Reading the number back from such a text would lose digits. The small value is
        // written out without an exponent.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("many digits") << 12345.678901234567 << "12345,6789012346";
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0,3";
        QTest::newRow("small") << 1.25e-7 << "0,000000125";
    }
    void valueSetByTheProgramIsUnchanged()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QSqlQuery update;
        QVERIFY(update.prepare(QStringLiteral("UPDATE records SET mass=? WHERE id=1")));
        // Bound as a number, so that no digit is lost in writing it out as SQL text. The update
        // comes before the editor is opened, which then loads the new value.
        update.addBindValue(value);
        QVERIFY(update.exec());
        MessageAnswers answers;
        RecordsEditor editor;
        QVERIFY(open(editor));
        QCOMPARE(editor.mass->text(), shown);
        // Passing through the field without typing changes nothing either.
        editor.mass->setFocus();
        QTRY_VERIFY(editor.mass->hasFocus());
        // Only the name is edited, yet the save has to leave the mass at its loaded value,
        // although the field has had the focus.
        type(editor, editor.name, QStringLiteral("Tektura"));
        editor.saveButton()->click();
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(stored("name").toString(), QStringLiteral("Tektura"));
        QCOMPARE(stored("mass").toDouble(), value);
    }

    // A date that does not exist is refused with the field named; the
    // record keeps its earlier date and the field keeps what was typed.
    void impossibleDateIsRefused_data()
    {
        // Only digits are typed and the field puts in the dashes, so "202602" shows as "2026-02-".
        // The four rows cover three different reasons: a date that does not exist, one that is
        // incomplete, and 1899-12-31, a real day outside the range the field allows.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such day") << "20260231" << "2026-02-31" << "data 2026-02-31 nie istnieje.";
        QTest::newRow("no such month") << "20261301" << "2026-13-01" << "data 2026-13-01 nie istnieje.";
        QTest::newRow("half typed") << "202602" << "2026-02-" << "nie jest pełną datą";
        QTest::newRow("before the bounds") << "18991231" << "1899-12-31" << "poza zakresem";
    }
    void impossibleDateIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        MessageAnswers answers;
        RecordsEditor editor;
        QVERIFY(open(editor));
        QCOMPARE(editor.date->date(), QDate(2026, 3, 15));
        // type() ends on the first tab, so after this the date field is hidden. That makes the
        // later check of the current tab meaningful: the refusal has to switch back to tab 1
        // itself.
        type(editor, editor.date, typed);
        // The field never empties itself.
        QCOMPARE(editor.date->findChild<QLineEdit *>()->text(), shown);
        editor.saveButton()->click();

        QCOMPARE(answers.asked().size(), 1);
        const QString text = answers.asked().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Nie zapisano zmian.\nPole „Data przyjęcia”: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(stored("date").toString(), QStringLiteral("2026-03-15"));
        QCOMPARE(editor.date->findChild<QLineEdit *>()->text(), shown);
        // The tab that holds the field comes to the front.
        QCOMPARE(editor.tabs->currentIndex(), 1);
        QTRY_VERIFY(editor.date->hasFocus());

        // Mended, the record saves.
        answers.clear();
        // The new digits replace the refused text completely, and the same editor saves without
        // being reopened.
        type(editor, editor.date, QStringLiteral("20260228"));
        editor.saveButton()->click();
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(stored("date").toString(), QStringLiteral("2026-02-28"));
    }

    // Two faulty fields on different tabs give one message: the refusal on its first line and then
    // one line for each field. Nothing is stored, and the focus goes to the first field listed.
    void everyProblemInOneMessage()
    {
        MessageAnswers answers;
        RecordsEditor editor;
        QVERIFY(open(editor));
        type(editor, editor.mass, QStringLiteral("1e5"));
        type(editor, editor.dateTo, QStringLiteral("20290230"));
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        const QStringList lines = answers.asked().first().text.split(QLatin1Char('\n'));
        // The refusal and two problems. Checked before at(1) and at(2) are used below.
        QCOMPARE(lines.size(), 3);
        // In the order of the form, whatever tab shows.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Pole „Masa odpadów”: „1e5”")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines.at(2), QStringLiteral("Pole „Termin ważności” w grupie „Zezwolenie”: "
                                             "data 2029-02-30 nie istnieje."));
        QCOMPARE(stored("mass").toDouble(), 12345.678);
        QCOMPARE(stored("dateTo").toString(), QStringLiteral("2029-04-30"));
        // The first of them gets the focus.
        QCOMPARE(editor.tabs->currentIndex(), 0);
        QTRY_VERIFY(editor.mass->hasFocus());
    }

    // A permit's term of validity may not come before its issue.
    void datesInOrder_data()
    {
        // Dates are typed as eight digits, and an empty text clears the field. The row with equal
        // dates marks the border: the term may be the day of issue but not the day before. With
        // either date empty there is nothing to compare, so the record is saved.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("saved");
        QTest::newRow("term before issue") << "20240501" << "20240430" << false;
        QTest::newRow("term on the day of issue") << "20240501" << "20240501" << true;
        QTest::newRow("term after issue") << "20240501" << "20300101" << true;
        QTest::newRow("no term") << "20240501" << "" << true;
        QTest::newRow("no issue") << "" << "20200101" << true;
    }
    void datesInOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, saved);
        MessageAnswers answers;
        RecordsEditor editor;
        QVERIFY(open(editor));
        // Both dates are replaced before Save is clicked, so the pair is judged as a whole and not
        // against the dates loaded with the record.
        type(editor, editor.dateFrom, from);
        type(editor, editor.dateTo, to);
        editor.saveButton()->click();
        // The digits are turned into the stored form, "20300101" into "2030-01-01". A cleared date
        // is expected as an empty string, which is what a NULL gives in stored().
        const QString storedTo = saved && !to.isEmpty()
                ? QDate::fromString(to, QStringLiteral("yyyyMMdd")).toString(Qt::ISODate)
                : QString();
        if (saved) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QCOMPARE(stored("dateTo").toString(), storedTo);
            return;
        }
        // The whole message is compared: it names both fields with their dates, the term first
        // because it is the one to mend.
        QCOMPARE(answers.texts(),
                 QStringList{ "Nie zapisano zmian.\nPole „Termin ważności” w grupie „Zezwolenie” "
                              "(2024-04-30) nie może zawierać daty wcześniejszej niż pole „Data "
                              "wydania” w grupie „Zezwolenie” (2024-05-01)." });
        // The issue date was typed too, with the value it already had. It is the unchanged term
        // that shows nothing was written.
        QCOMPARE(stored("dateFrom").toString(), QStringLiteral("2024-05-01"));
        QCOMPARE(stored("dateTo").toString(), QStringLiteral("2029-04-30"));
        QCOMPARE(editor.tabs->currentIndex(), 1);
        QTRY_VERIFY(editor.dateTo->hasFocus());
    }

    // The caption a message gives a field is the one its form shows.
    void fieldName_data()
    {
        // layout picks the branch of the test, label is the caption in the form, fallback the
        // caption passed to fieldName(), and name the expected result. The colon, the asterisk of
        // a required field, the tags and the mnemonic's ampersand are dropped. With nothing else
        // to go by the object name "weight" is used. A placeholder serves as a name with its first
        // letter raised, but a given fallback comes before it.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("name");
        QTest::newRow("form row") << "form" << "Masa odpadów:" << "" << "Masa odpadów";
        QTest::newRow("marked required") << "form" << "Instalacja wytwarzająca*:" << ""
                                         << "Instalacja wytwarzająca";
        QTest::newRow("rich text") << "form" << "<b>W tym z gospodarstw domowych</b>" << ""
                                   << "W tym z gospodarstw domowych";
        QTest::newRow("buddy with mnemonic") << "buddy" << "&Masa:" << "" << "Masa";
        QTest::newRow("grid, label on the left") << "grid" << "Sucha masa:" << "" << "Sucha masa";
        QTest::newRow("no label: the list's caption") << "none" << "" << "Masa" << "Masa";
        QTest::newRow("no label, no caption") << "none" << "" << "" << "weight";
        QTest::newRow("no label: what it holds inside") << "placeholder" << "" << "" << "Numer konta";
        QTest::newRow("the list's caption before a hint") << "placeholder" << "" << "Konto" << "Konto";
    }
    void fieldName()
    {
        QFETCH(QString, layout);
        QFETCH(QString, label);
        QFETCH(QString, fallback);
        QFETCH(QString, name);
        // Never shown: the name is found from the layout and the labels alone.
        QWidget form;
        // The form's own, whether a layout takes it or not.
        auto *field = new NumberEdit(&form);
        field->setObjectName(QStringLiteral("weight"));
        // A label of another field; without a layout it stays beside the field.
        auto *other = new QLabel(QStringLiteral("Inne:"), &form);
        if (layout == QLatin1String("form")) {
            auto *rows = new QFormLayout(&form);
            // The foreign label takes the row above, so a search that just took the first label of
            // the form would return "Inne" and fail.
            rows->addRow(other, new QLineEdit);
            rows->addRow(label, field);
        } else if (layout == QLatin1String("buddy")) {
            // The caption is placed after the field and the foreign label before it. Only the
            // buddy link leads to the right one here, not the position.
            auto *rows = new QVBoxLayout(&form);
            auto *caption = new QLabel(label);
            caption->setBuddy(field);
            rows->addWidget(other);
            rows->addWidget(field);
            rows->addWidget(caption);
        } else if (layout == QLatin1String("grid")) {
            auto *grid = new QGridLayout(&form);
            grid->addWidget(other, 0, 0);
            // Same row, one column to the left of the field. The foreign label is in that column
            // too, but one row higher.
            grid->addWidget(new QLabel(label), 1, 0);
            grid->addWidget(field, 1, 1);
        } else if (layout == QLatin1String("placeholder")) {
            // This case tests another widget, a plain line edit without an object name, and so
            // ends with its own comparison and return.
            auto *account = new QLineEdit;
            account->setPlaceholderText(QStringLiteral("numer konta"));
            (new QVBoxLayout(&form))->addWidget(account);
            QCOMPARE(FormCheck::fieldName(account, fallback), name);
            return;
        } else {
            (new QVBoxLayout(&form))->addWidget(field);
        }
        QCOMPARE(FormCheck::fieldName(field, fallback), name);
    }

    // The fields of a form that no record editor holds (a dialog, the
    // parameters of a document): each kind refuses what it cannot take, in
    // one message after the given refusal, naming the field.
    void formFieldsRefuseWhatCannotBeTrue_data()
    {
        // kind chooses the widget, typed is sent key by key, and reason is the start of the
        // expected complaint, empty when the input is accepted. The masks add the dash and raise
        // the letters, so "2500" is reported as „25-00” and "ex12" as „EX12”. An empty time passes
        // because nothing makes that field required.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("time of day") << "time" << "2359" << "";
        QTest::newRow("midnight") << "time" << "0000" << "";
        QTest::newRow("no time") << "time" << "" << "";
        QTest::newRow("an hour past the day") << "time" << "2500"
                                              << "„25-00” nie jest godziną w postaci gg-mm";
        QTest::newRow("minutes past the hour") << "time" << "2599"
                                               << "„25-99” nie jest godziną w postaci gg-mm";
        QTest::newRow("half a time") << "time" << "12" << "„12-” nie jest godziną";
        // A mask whose every place must be filled.
        QTest::newRow("a code of its mask") << "code" << "ex123456" << "";
        QTest::newRow("half a code") << "code" << "ex12" << "wpis „EX12” jest niepełny.";
        QTest::newRow("a year in range") << "year" << "2024" << "";
        QTest::newRow("a year the box would put back") << "year" << "20"
                                                       << "„20” nie jest liczbą od 2000 do 2100.";
        QTest::newRow("required and filled") << "required" << "Papier" << "";
        QTest::newRow("required and empty") << "required" << "" << "nie może pozostać puste.";
    }
    void formFieldsRefuseWhatCannotBeTrue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QWidget form;
        auto *rows = new QFormLayout(&form);
        QWidget *field = nullptr;
        if (kind == QLatin1String("time") || kind == QLatin1String("code")) {
            // Both kinds have a mask, but only the time has a rule besides. In the mask of the
            // code each letter and digit place is mandatory, so two letters and two digits of the
            // needed six are incomplete without any rule.
            auto *line = new QLineEdit;
            line->setInputMask(kind == QLatin1String("time") ? QStringLiteral("00-00")
                                                              : QStringLiteral(">AA999999"));
            if (kind == QLatin1String("time"))
                FieldRule::attach(line, FieldRule::timeOfDay);
            field = line;
        } else if (kind == QLatin1String("year")) {
            auto *year = new QSpinBox;
            // While typing, the box lets "20" stand, since it could still become 2024. The focus
            // stays in the field until the check, so the half-typed text is what gets judged.
            year->setRange(2000, 2100);
            field = year;
        } else {
            field = new QLineEdit;
            FormCheck::setRequired(field);
        }
        rows->addRow(QStringLiteral("Pole:"), field);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // The spin box starts with a number in it, so the content is removed before typing. It is
        // done with a separate Delete because the rows with an empty text send no further keys.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);

        MessageAnswers answers;
        // The refusal passed in takes the place of "Nie zapisano zmian." as the first line of the
        // message. The result is true exactly in the rows without a reason.
        QCOMPARE(FormCheck::fieldsAcceptable(&form, &form, QStringLiteral("Nie przygotowano dokumentu.")),
                 reason.isEmpty());
        if (reason.isEmpty()) {
            QVERIFY(answers.asked().isEmpty());
            // For an accepted field, asking about it alone has to agree with the check of the
            // whole form.
            QVERIFY(FormCheck::problem(field).isEmpty());
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Nie przygotowano dokumentu.\nPole „Pole”: ") + reason),
                 qPrintable(answers.texts().first()));
    }

    // A filled identifier of the wrong form is questioned, naming the field,
    // the text and the form expected, "Nie" first; an empty or valid one
    // is not.
    void identifiersOfTheWrongFormAreQuestioned_data()
    {
        // question is the start of the expected text, or empty when nothing is asked. Wrong
        // length, wrong characters and a wrong check digit each lead to a question. Dashes in a
        // NIP and spaces in an account number are accepted, but a postal code needs its dash:
        // "43300" is questioned and "43-300" is not.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question");
        QTest::newRow("nip of letters") << int(Identifiers::Nip) << "NIP:" << "ABC1234567"
                                        << "NIP „ABC1234567” nie ma postaci numeru NIP (10 cyfr z cyfrą "
                                           "kontrolną). Zapisać mimo to?";
        QTest::newRow("nip too short") << int(Identifiers::Nip) << "NIP:" << "12-34"
                                       << "NIP „12-34” nie ma postaci numeru NIP";
        QTest::newRow("nip wrong check digit") << int(Identifiers::Nip) << "NIP:" << "526-104-08-29"
                                               << "NIP „526-104-08-29” nie ma postaci";
        // The check digit is the weighted sum of the first nine digits modulo 11. With the weights
        // 6, 5, 7, 2, 3, 4, 5, 6, 7 the digits 526104082 give 162, and 162 mod 11 is 8, the last
        // digit here. The row above ends in 9 and fails.
        QTest::newRow("nip valid") << int(Identifiers::Nip) << "NIP:" << "526-104-08-28" << "";
        QTest::newRow("nip empty") << int(Identifiers::Nip) << "NIP:" << "" << "";
        QTest::newRow("regon of one digit") << int(Identifiers::Regon) << "Regon:" << "1"
                                            << "Regon „1” nie ma postaci numeru REGON (9 lub 14 cyfr";
        // The weights 8, 9, 2, 3, 4, 5, 6, 7 over 12345678 give 192, and 192 mod 11 is 5. The
        // number would have to end in 5, so 6 is questioned.
        QTest::newRow("regon wrong check digit") << int(Identifiers::Regon) << "REGON:" << "123456786"
                                                 << "REGON „123456786” nie ma postaci";
        QTest::newRow("regon valid") << int(Identifiers::Regon) << "REGON:" << "12345678500010" << "";
        QTest::newRow("pesel letters") << int(Identifiers::Pesel) << "PESEL*:" << "4405140135X"
                                       << "PESEL „4405140135X” nie ma postaci numeru PESEL (11 cyfr";
        QTest::newRow("pesel wrong check digit") << int(Identifiers::Pesel) << "PESEL*:" << "44051401358"
                                                 << "PESEL „44051401358” nie ma postaci";
        // The weights 1, 3, 7, 9, repeated over the first ten digits, give 101. The check digit is
        // what is lacking to the next multiple of ten, 110, so it is 9, and the 8 in the row above
        // is wrong.
        QTest::newRow("pesel valid") << int(Identifiers::Pesel) << "PESEL*:" << "44051401359" << "";
        QTest::newRow("postal code of letters") << int(Identifiers::PostalCode) << "Kod pocztowy:"
                                                << "AB-CDE"
                                                << "Kod pocztowy „AB-CDE” nie ma postaci kodu pocztowego";
        QTest::newRow("postal code without dash") << int(Identifiers::PostalCode) << "Kod:" << "43300"
                                                  << "Kod „43300” nie ma postaci kodu pocztowego";
        QTest::newRow("postal code valid") << int(Identifiers::PostalCode) << "Kod:" << "43-300" << "";
        QTest::newRow("account too short") << int(Identifiers::BankAccount) << "Numer rachunku:"
                                           << "6110901014"
                                           << "Numer rachunku „6110901014” nie ma postaci numeru rachunku";
        // Differs from the valid account below only in the check digits after the country code, 62
        // in place of 61.
        QTest::newRow("account wrong check digits") << int(Identifiers::BankAccount) << "Numer konta:"
                                                    << "PL62 1090 1014 0000 0712 1981 2874"
                                                    << "Numer konta „PL62 1090 1014 0000 0712 1981 2874”";
        QTest::newRow("account valid") << int(Identifiers::BankAccount) << "Numer konta:"
                                       << "PL61 1090 1014 0000 0712 1981 2874" << "";
    }
    void identifiersOfTheWrongFormAreQuestioned()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        QWidget form;
        auto *rows = new QFormLayout(&form);
        auto *field = new QLineEdit;
        FormCheck::setIdentifier(field, Identifiers::Kind(kind));
        rows->addRow(caption, field);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // The field is new and empty, so there is nothing to clear first, and a row with an empty
        // text leaves it untouched.
        QTest::keyClicks(field, typed);

        // No is the standing answer here, so a question makes the check below return false, just
        // as a refusal would.
        MessageAnswers answers(QMessageBox::No);
        QCOMPARE(FormCheck::fieldsAcceptable(&form, &form), question.isEmpty());
        if (question.isEmpty()) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().first();
        QCOMPARE(request.title, QStringLiteral("Uwaga"));
        QCOMPARE(request.buttons, QMessageBox::Yes | QMessageBox::No);
        // No as the default means that pressing Enter by habit does not save a doubtful number.
        QCOMPARE(request.defaultButton, QMessageBox::No);
        QVERIFY2(request.text.startsWith(question), qPrintable(request.text));
        QVERIFY2(request.text.endsWith(QStringLiteral("Zapisać mimo to?")), qPrintable(request.text));
        QCOMPARE(field->text(), typed);
        // "Tak" saves it as typed.
        answers.enqueue(QMessageBox::Yes);
        QVERIFY(FormCheck::fieldsAcceptable(&form, &form));
    }

    // In a record editor the question is asked of what the user gave: a
    // stored value of the wrong form, left as it was, is saved without one;
    // "Nie" stores nothing, "Tak" stores the text as typed. A refusal comes
    // first, and then no question.
    void anIdentifierIsQuestionedOnlyWhenGiven()
    {
        // Puts a malformed NIP into the record before the editor loads it, so it counts as stored
        // and not as given by the user.
        QVERIFY(TestDatabase::run({ "UPDATE records SET name='12-34' WHERE id=1" }));
        RecordsEditor editor;
        FormCheck::setIdentifier(editor.name, Identifiers::Nip);
        QVERIFY(open(editor));
        QCOMPARE(editor.name->text(), QStringLiteral("12-34"));
        MessageAnswers answers(QMessageBox::No);
        // type() ends with the focus on the name field. Passing through it without typing must not
        // count as giving the identifier, or the save below would ask.
        type(editor, editor.mass, QStringLiteral("2"));
        editor.saveButton()->click();
        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
        QCOMPARE(stored("mass").toDouble(), 2.0);

        type(editor, editor.name, QStringLiteral("12-345"));
        type(editor, editor.mass, QStringLiteral("3"));
        // Both fields are edited, and answering No holds back the whole record: the mass stays at
        // 2 although nothing is wrong with the 3.
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.texts().first(),
                 QStringLiteral("Nazwa „12-345” nie ma postaci numeru NIP (10 cyfr z cyfrą kontrolną). "
                                "Zapisać mimo to?"));
        QCOMPARE(stored("name").toString(), QStringLiteral("12-34"));
        QCOMPARE(stored("mass").toDouble(), 2.0);
        QVERIFY(editor.saveButton()->isEnabled());
        QTRY_VERIFY(editor.name->hasFocus());

        // A field that cannot be saved is refused alone.
        type(editor, editor.mass, QStringLiteral("1e5"));
        editor.saveButton()->click();
        // One more message than before and not two: the name still holds "12-345", but the refusal
        // of the mass keeps its question from being asked.
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY(answers.texts().last().startsWith(QStringLiteral("Nie zapisano zmian.")));
        QVERIFY(!answers.texts().last().contains(QStringLiteral("NIP")));

        // With the mass mended the refusal falls away, and the question about the name, typed two
        // saves earlier, is asked again. Yes then stores both edits together.
        type(editor, editor.mass, QStringLiteral("3"));
        answers.enqueue(QMessageBox::Yes);
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 3);
        QCOMPARE(stored("name").toString(), QStringLiteral("12-345"));
        QCOMPARE(stored("mass").toDouble(), 3.0);
    }

    // A text field with a rule shows the rule's reason while it breaks it.
    void ruleMarksTheField()
    {
        // Never shown or focused: setText() alone has to be enough for the rule to mark the field
        // and to clear the mark.
        QLineEdit time;
        // Set before the rule is attached, because this is the hint that has to come back once the
        // text is valid.
        time.setToolTip(QStringLiteral("gg-mm"));
        time.setInputMask(QStringLiteral("00-00"));
        FieldRule::attach(&time, FieldRule::timeOfDay);
        time.setText(QStringLiteral("25-99"));
        // The rule is called directly for the same text, so the test does not depend on the
        // wording. It returns the reason as a string, which is empty for an acceptable time.
        QCOMPARE(time.toolTip(), FieldRule::timeOfDay(QStringLiteral("25-99")));
        QCOMPARE(time.palette().color(QPalette::Text), QColor(Qt::red));
        time.setText(QStringLiteral("12-45"));
        QCOMPARE(time.toolTip(), QStringLiteral("gg-mm"));
        QVERIFY(time.palette().color(QPalette::Text) != QColor(Qt::red));
    }
};

// Classes with Q_OBJECT declared in a .cpp file need the output of moc included in that same file,
// which is why the line below must stay.
VESTRANO_TEST_MAIN(tst_FormCheck)
#include "tst_formcheck.moc"
