/*
 * Checks a date field both through its own calls and through key, focus and wheel events sent to a
 * shown window. Most tests take one path: the form gets the focus, keys go to the field, the date
 * and the signal count are compared, then the focus moves to a second field and the text is
 * compared again. Text, date and problem are checked apart, because a refused text stays visible
 * while the date is null. Tests that depend on the current day pin it before they build the form.
 */
#include "DateButton.h"
#include "DateEdit.h"
#include "FormTabOrder.h"
#include "FixedToday.h"

#include "TestMain.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

// A window with a date field and a second field to move the focus to.
class DateForm : public QWidget
{
public:
    // The layout is installed on the form, so adding the two fields makes the form their parent,
    // and they are deleted with it.
    DateForm()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(date);
        layout->addWidget(other);
    }
    // Created by member initializers, which run before the constructor's body, so the layout there
    // receives finished widgets.
    DateEdit *date = new DateEdit;
    QLineEdit *other = new QLineEdit;
};

// Qt Test runs the private slots as tests, and a slot with a twin ending in _data runs once for
// each row of it. The helpers stand in the plain private section so that they are not taken for
// tests.
class tst_DateEdit : public QObject
{
    Q_OBJECT

private:
    // Reaches the inner editor by a search among the children, since what the user sees, with the
    // mask and the cursor, has to be checked there and not on the field itself.
    static QLineEdit *lineEdit(DateEdit *edit) { return edit->findChild<QLineEdit *>(); }

    // Shows the form and gives the date field the focus.
    static bool focusDate(DateForm &form)
    {
        form.show();
        // Keyboard focus is given to widgets of the active window, so setting it earlier would
        // leave hasFocus() false.
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        form.date->setFocus();
        // Lets pending events run first, so that what the field does on receiving the focus has a
        // chance to happen before the caller types.
        QCoreApplication::processEvents();
        return form.date->hasFocus();
    }

private slots:
    // The mask is already set as a property here, although the field has not had the focus and its
    // editor is still empty.
    void newFieldIsEmpty()
    {
        DateEdit edit;
        QVERIFY(edit.date().isNull());
        QVERIFY(lineEdit(&edit)->text().isEmpty());
        QCOMPARE(edit.minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(edit.maximumDate(), QDate(2100, 1, 1));
        QCOMPARE(edit.dateFormat(), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(edit.inputMask(), QStringLiteral("0000-00-00;"));
        QCOMPARE(edit.buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(edit.findChild<DateButton *>());
        // The date is the user property that forms and mappers read.
        QCOMPARE(QByteArray(edit.metaObject()->userProperty().name()), QByteArray("date"));
    }

    // Typing goes under the mask, so the digits alone are enough. The date must be null for each
    // refused row, yet the text remains as shown.
    void typedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<int>("emitted");
        // What the field shows after the user leaves it, and a word of its
        // problem (none when the text can be saved).
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("problem");
        // Seven digits fill 2019, 02 and one place of the day; the blank last place is dropped,
        // which leaves "2019-02-3".
        QTest::newRow("incomplete") << "2019023" << QDate() << 0 << "2019-02-3" << "pełną datą";
        QTest::newRow("no such day") << "20190230" << QDate() << 0 << "2019-02-30" << "nie istnieje";
        // Eight keys give one signal: the date stays null until the last digit completes it.
        QTest::newRow("valid") << "20190228" << QDate(2019, 2, 28) << 1 << "2019-02-28" << "";
        // Dashes typed where the mask already has them add nothing, so the result equals that of
        // the eight digits.
        QTest::newRow("with dashes typed") << "2019-02-28" << QDate(2019, 2, 28) << 1 << "2019-02-28"
                                           << "";
        QTest::newRow("below minimum") << "18991231" << QDate() << 0 << "1899-12-31"
                                       << "poza zakresem";
        QTest::newRow("maximum is inclusive") << "21000101" << QDate(2100, 1, 1) << 1 << "2100-01-01"
                                              << "";
        // One day past the inclusive maximum of 2100-01-01, so this row and the one before it fix
        // the exact edge.
        QTest::newRow("above maximum") << "21000102" << QDate() << 0 << "2100-01-02"
                                       << "poza zakresem";
    }
    void typedText()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        QFETCH(int, emitted);
        QFETCH(QString, shown);
        QFETCH(QString, problem);

        DateForm form;
        QVERIFY(focusDate(form));
        // Differs from the field's own property by the semicolon: QLineEdit splits the mask there,
        // takes a space as the blank when nothing follows, and returns the mask without it.
        QCOMPARE(lineEdit(form.date)->inputMask(), QStringLiteral("0000-00-00"));
        // The empty qOverload picks the dateChanged that takes no arguments.
        QSignalSpy spy(form.date, qOverload<>(&DateEdit::dateChanged));
        QTest::keyClicks(form.date, typed);
        QCOMPARE(form.date->date(), expected);
        // Compared while the field still has the focus, so the signal must come from typing and
        // not from leaving.
        QCOMPARE(spy.count(), emitted);

        // Leaving never empties the field: a text that is no date stays.
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        // The mask belongs to the focused state. Left on, it would show its dashes in an empty
        // field.
        QVERIFY(lineEdit(form.date)->inputMask().isEmpty());
        QCOMPARE(lineEdit(form.date)->text(), shown);
        QCOMPARE(form.date->date(), expected);
        // Needed beside the next check: every string contains the empty one, so for a valid row
        // contains() would pass even if a problem were reported.
        QCOMPARE(form.date->problem().isEmpty(), problem.isEmpty());
        QVERIFY2(form.date->problem().contains(problem), qPrintable(form.date->problem()));
        // Coming back puts the mask on the kept text again.
        QVERIFY(focusDate(form));
        QCOMPARE(lineEdit(form.date)->inputMask(), QStringLiteral("0000-00-00"));
        QCOMPARE(form.date->problem().isEmpty(), problem.isEmpty());
    }

    // Dates with the day first do not fit the mask. A valid one is rewritten as year, month, day
    // on leaving; a refused one stays exactly as typed, and the message quotes it in that form.
    void aDateTypedDayFirstIsTakenAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        // What the field shows after the user leaves it, and its problem.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no such day") << "31.02.2026" << QDate() << "31.02.2026"
                                     << "data 31.02.2026 nie istnieje.";
        // Read with the month first this would be 13 January, but the field must refuse it and not
        // swap the parts.
        QTest::newRow("no such month") << "01.13.2026" << QDate() << "01.13.2026"
                                       << "data 01.13.2026 nie istnieje.";
        QTest::newRow("valid") << "15.01.2026" << QDate(2026, 1, 15) << "2026-01-15" << "";
        // Both numbers could be a month, so this row settles the order: 5 is the day and 1 the
        // month. The missing zeros are added on leaving.
        QTest::newRow("single digits") << "5.1.2026" << QDate(2026, 1, 5) << "2026-01-05" << "";
        QTest::newRow("slashes") << "28/02/2026" << QDate(2026, 2, 28) << "2026-02-28" << "";
        QTest::newRow("incomplete") << "31.0" << QDate() << "31.0"
                                    << "„31.0” nie jest pełną datą w postaci rrrr-mm-dd.";
        QTest::newRow("below minimum") << "31.12.1899" << QDate() << "31.12.1899"
                                       << "data 31.12.1899 jest poza zakresem od 1900-01-01 do 2100-01-01.";
    }
    void aDateTypedDayFirstIsTakenAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        QFETCH(QString, shown);
        QFETCH(QString, problem);

        DateForm form;
        QVERIFY(focusDate(form));
        QTest::keyClicks(form.date, typed);
        // The mask holds digits and dashes, so dots or slashes can survive here only if it no
        // longer governs the text.
        QCOMPARE(lineEdit(form.date)->text(), typed);
        // The date is known before the text is rewritten: "15.01.2026" still stands in the field
        // while date() already gives 2026-01-15.
        QCOMPARE(form.date->date(), expected);

        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(lineEdit(form.date)->text(), shown);
        // Compares the whole message, unlike typedText(), which looks for a word of it.
        QCOMPARE(form.date->problem(), problem);
        // Coming back keeps a refused text as typed, for the user to mend.
        QVERIFY(focusDate(form));
        QCOMPARE(lineEdit(form.date)->text(), shown);
        QCOMPARE(form.date->problem(), problem);
    }

    void clearingTheTextGivesNull()
    {
        DateForm form;
        QVERIFY(focusDate(form));
        QTest::keyClicks(form.date, QStringLiteral("20190228"));
        QCOMPARE(form.date->date(), QDate(2019, 2, 28));
        // Made after the typing, so the one signal counted below belongs to the change from
        // 2019-02-28 to null.
        QSignalSpy spy(form.date, qOverload<>(&DateEdit::dateChanged));
        QTest::keyClick(form.date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.date, Qt::Key_Delete);
        QVERIFY(form.date->date().isNull());
        QCOMPARE(spy.count(), 1);
    }

    // A form that fills its fields must not look edited, so the spy covers all three calls,
    // including the one that clears the date.
    void setDateEmitsNothing()
    {
        DateEdit edit;
        QSignalSpy spy(&edit, qOverload<>(&DateEdit::dateChanged));
        edit.setDate(QDate(2020, 5, 17));
        QCOMPARE(lineEdit(&edit)->text(), QStringLiteral("2020-05-17"));
        // The bounds are not applied to a date set by the program.
        edit.setDate(QDate(1800, 1, 2));
        // The same kind of date is refused when typed: 1800 lies before the minimum of 1900-01-01.
        QCOMPARE(edit.date(), QDate(1800, 1, 2));
        QCOMPARE(lineEdit(&edit)->text(), QStringLiteral("1800-01-02"));
        edit.setDate(QDate());
        QVERIFY(lineEdit(&edit)->text().isEmpty());
        QCOMPARE(spy.count(), 0);
    }

    void focusPutsTheCursorFirstAndLeavingAnEmptyFieldKeepsItEmpty()
    {
        DateForm form;
        QVERIFY(focusDate(form));
        // Under a mask the digits land from the cursor on, so any other start would put the year
        // in the wrong places. The check retries because the position may settle only after the
        // focus event.
        QTRY_COMPARE(lineEdit(form.date)->cursorPosition(), 0);
        // The mask's dashes alone are no text.
        QVERIFY(form.date->problem().isEmpty());

        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QVERIFY(lineEdit(form.date)->inputMask().isEmpty());
        // Taking the mask off must not leave its two dashes behind as ordinary text.
        QVERIFY(lineEdit(form.date)->text().isEmpty());
        QVERIFY(form.date->date().isNull());
        QVERIFY(form.date->problem().isEmpty());
    }

    void leavingKeepsACompleteDate()
    {
        DateForm form;
        QVERIFY(focusDate(form));
        QTest::keyClicks(form.date, QStringLiteral("20200101"));
        // Return (the forms' Save key) must not lose the date either.
        QTest::keyClick(form.date, Qt::Key_Return);
        QCOMPARE(form.date->date(), QDate(2020, 1, 1));
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(lineEdit(form.date)->text(), QStringLiteral("2020-01-01"));
        QCOMPARE(form.date->date(), QDate(2020, 1, 1));
    }

    // Up and Down step the date a day, Page Up and Page Down ten, as
    // typed: the field tells the form once for each step that moved it.
    void upAndDownStepByDay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QDate>("maximum");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("changes");
        const QDate bound(2100, 1, 1);
        const int pageUp = Qt::Key_PageUp;
        QTest::newRow("up") << "20200310" << QList<int>{ Qt::Key_Up } << bound << "2020-03-11" << 1;
        // 2020 is a leap year, so the day before 1 March is the 29th.
        QTest::newRow("down into a leap February") << "20200301" << QList<int>{ Qt::Key_Down } << bound
                                                   << "2020-02-29" << 1;
        QTest::newRow("down into the year before") << "20210101" << QList<int>{ Qt::Key_Down } << bound
                                                   << "2020-12-31" << 1;
        // Goes to 2021-01-01, on to 2021-01-02 and back to 2021-01-01, which makes three changes
        // although the end is one day from the start.
        QTest::newRow("up and back") << "20201231" << QList<int>{ Qt::Key_Up, Qt::Key_Up, Qt::Key_Down } << bound
                                     << "2021-01-01" << 3;
        // 25 March plus ten days passes the 31st and ends on 4 April.
        QTest::newRow("page up: ten days") << "20200325" << QList<int>{ pageUp } << bound << "2020-04-04" << 1;
        // The first step in an empty field gives today itself, not the day after or before it, so
        // Up and Down agree.
        QTest::newRow("empty: today") << "" << QList<int>{ Qt::Key_Up } << bound << "2021-06-15" << 1;
        QTest::newRow("empty, down: today") << "" << QList<int>{ Qt::Key_Down } << bound << "2021-06-15" << 1;
        // The step rewrites the text as year, month, day at once, while the field still has the
        // focus.
        QTest::newRow("typed day first") << "31.01.2026" << QList<int>{ Qt::Key_Up } << bound << "2026-02-01" << 1;
        // The first Up reaches the maximum, and the second has nowhere to go and must stay silent:
        // two keys, one change.
        QTest::newRow("at the upper bound") << "20200310" << QList<int>{ Qt::Key_Up, Qt::Key_Up }
                                            << QDate(2020, 3, 11) << "2020-03-11" << 1;
        // Ten days on would be 20 March, so the step stops at the bound of 12 March and still
        // counts as one change.
        QTest::newRow("page up beyond the bound") << "20200310" << QList<int>{ pageUp } << QDate(2020, 3, 12)
                                                  << "2020-03-12" << 1;
        QTest::newRow("no such date: kept") << "20260230" << QList<int>{ Qt::Key_Up, Qt::Key_Down } << bound
                                            << "2026-02-30" << 0;
        // The two dashes are those of the mask, which is still on when the text is compared.
        QTest::newRow("half a date: kept") << "2026" << QList<int>{ Qt::Key_Up } << bound << "2026--" << 0;
    }

    void upAndDownStepByDay()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QDate, maximum);
        QFETCH(QString, expected);
        QFETCH(int, changes);
        // The rows that start empty expect this day; with the real one their result would depend
        // on when the test runs.
        const FixedToday today(QDate(2021, 6, 15));
        DateForm form;
        form.date->setMaximumDate(maximum);
        QVERIFY(focusDate(form));
        QTest::keyClicks(form.date, typed);
        // Made after the typing, whose own signals would otherwise be added to those of the steps.
        QSignalSpy spy(form.date, qOverload<>(&DateEdit::dateChanged));
        for (int key : std::as_const(keys))
            QTest::keyClick(form.date, Qt::Key(key));
        QCOMPARE(lineEdit(form.date)->text(), expected);
        QCOMPARE(spy.count(), changes);
        // For "2026-02-30" and "2026--" this gives a null date, so the same comparison covers the
        // refused rows, and the last check then expects a problem for them.
        const QDate date = QDate::fromString(expected, QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(form.date->date(), date);
        // Left, the field keeps what the keys made of it.
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(form.date->date(), date);
        QCOMPARE(form.date->problem().isEmpty(), date.isValid());
    }

    // The wheel over a date field scrolls the form: the date stays.
    void wheelNeverChangesTheDate()
    {
        DateForm form;
        // With the focus on the field, the test covers the case in which a spin box would normally
        // step.
        QVERIFY(focusDate(form));
        form.date->setDate(QDate(2020, 3, 10));
        QSignalSpy spy(form.date, qOverload<>(&DateEdit::dateChanged));
        // An angle of 120 is one usual notch of the wheel, turned away from the user.
        QWheelEvent wheel(QPointF(5, 5), form.date->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.date, &wheel);
        // Qt offers an ignored wheel event to the parents in turn, which is how a surrounding
        // scroll area gets it. An accepted one would stop at the field.
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(form.date->date(), QDate(2020, 3, 10));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(lineEdit(form.date)->text(), QStringLiteral("2020-03-10"));
    }

    // The keys of a drop-down list open the calendar; the field it
    // closes into keeps the focus.
    void keysOpenTheCalendar_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
    }

    void keysOpenTheCalendar()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DateForm form;
        QVERIFY(focusDate(form));
        form.date->setDate(QDate(2020, 3, 10));
        // The columns hold plain integers, so key and modifiers are cast back to Qt's types here.
        QTest::keyClick(form.date, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto *calendar = form.date->findChild<QCalendarWidget *>();
        // The calendar is a child of the field but shows in a window of its own, so visibility is
        // asked of that window.
        QVERIFY(calendar && calendar->window()->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2020, 3, 10));
        // Stands in for the user choosing a day in the calendar; the field must take the date from
        // this signal.
        emit calendar->activated(QDate(2020, 3, 12));
        QCOMPARE(form.date->date(), QDate(2020, 3, 12));
        // Retries, because the focus may return only after the events of the closing calendar have
        // run.
        QTRY_VERIFY(form.date->hasFocus());
        // Its button is a part of the field, no stop of Tab of its own.
        QVERIFY(!FormTabOrder::fields(&form).contains(form.date->findChild<DateButton *>()));
    }

    void calendarPick()
    {
        const FixedToday today(QDate(2021, 6, 15));
        DateForm form;
        QVERIFY(focusDate(form));
        form.date->popup();
        auto *calendar = form.date->findChild<QCalendarWidget *>();
        QVERIFY(calendar);
        // An empty field opens the calendar on today.
        QCOMPARE(calendar->selectedDate(), QDate(2021, 6, 15));
        QVERIFY(calendar->window()->isVisible());

        // Serves both picks: the first brings the count to 1 and the second must leave it there.
        QSignalSpy spy(form.date, qOverload<>(&DateEdit::dateChanged));
        // A pick can arrive as clicked or as activated. This test uses one for each opening, and
        // both must close the calendar.
        emit calendar->clicked(QDate(2021, 6, 20));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(form.date->date(), QDate(2021, 6, 20));
        QCOMPARE(lineEdit(form.date)->text(), QStringLiteral("2021-06-20"));
        QVERIFY(!calendar->window()->isVisible());

        // Picking the same date again changes nothing.
        form.date->popup();
        // Opened again, the calendar starts on the field's date, no longer on today, 2021-06-15.
        QCOMPARE(calendar->selectedDate(), QDate(2021, 6, 20));
        emit calendar->activated(QDate(2021, 6, 20));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!calendar->window()->isVisible());
    }
};

VESTRANO_TEST_MAIN(tst_DateEdit)
#include "tst_dateedit.moc"
