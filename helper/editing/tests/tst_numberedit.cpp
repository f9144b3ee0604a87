/*
 * Tests number entry mostly as a user meets it: a window is shown, text is typed into a NumberEdit
 * or NumberSpinBox, the focus moves to a neighbouring line edit, and then value, text and problem
 * message are compared. Many tests are table driven: Qt Test runs a slot once for each row its
 * _data slot adds, and the slot fetches the columns by name. One table of typed texts serves both
 * the edit and the spin box, which holds them to the same reading. Expected messages are whole
 * Polish sentences in several places, so rewording a message means changing them here. The last
 * test checks ButtonGroup instead.
 */
#include "ButtonGroup.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "NumberSpinBox.h"

#include "TestMain.h"
#include "TypedNumbers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <algorithm>

// A window with a number field and a second field to move the focus to.
class NumberForm : public QWidget
{
public:
    // Both fields already exist when this body runs, because the default member initialisers below
    // are evaluated first. Adding them to the layout makes them children of the form, which
    // deletes them, so a form on a test's stack needs no cleanup.
    NumberForm()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(number);
        layout->addWidget(other);
    }
    NumberEdit *number = new NumberEdit;
    QLineEdit *other = new QLineEdit;
};

class tst_NumberEdit : public QObject
{
    Q_OBJECT

private:
    // Takes the first QLabel found among the children of the field as its unit label. This relies
    // on the field having no other label; a second one could be returned instead.
    static QLabel *suffixLabel(NumberEdit *edit) { return edit->findChild<QLabel *>(); }

    // Shows the form and reports whether the number field got the focus. It returns a bool because
    // QVERIFY ends a function with a plain return, which a function with a result cannot use;
    // callers wrap the call in QVERIFY themselves. The window has to be active first, since a
    // widget in an inactive window does not report hasFocus().
    static bool focusNumber(NumberForm &form)
    {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        form.number->setFocus();
        // Lets pending events run before the focus is checked, so that a window system slow to
        // deliver them does not fail the test.
        QCoreApplication::processEvents();
        return form.number->hasFocus();
    }

private slots:
    void newFieldIsEmpty()
    {
        NumberEdit edit;
        QVERIFY(edit.empty());
        QCOMPARE(edit.placeholderText(), QStringLiteral("nie podano"));
        QVERIFY(edit.text().isEmpty());
        QCOMPARE(edit.value(), 0.0);
        QCOMPARE(edit.type(), NumberEdit::RealNumber);
        // The user property is the one generic code such as Qt's item delegates reads and writes,
        // so it has to be the number and not the text property inherited from QLineEdit.
        QCOMPARE(QByteArray(edit.metaObject()->userProperty().name()), QByteArray("value"));
    }

    // Each row holds a number given to setValue() and the text the field must then show: a decimal
    // comma, no thousands separators and no padding zeros.
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal comma") << 12.5 << "12,5";
        QTest::newRow("every digit") << 1234.5678 << "1234,5678";
        QTest::newRow("integer") << 1500.0 << "1500";
        QTest::newRow("small") << 0.000123 << "0,000123";
        // Never in exponent form, whatever the size.
        QTest::newRow("large") << 12345678.0 << "12345678";
        QTest::newRow("largest printed mass") << 999999999.9999 << "999999999,9999";
        // The text has a 1 and twenty zeros. The usual short form of a double would be 1e+20,
        // which the field would refuse if it were typed, as typedNumbers shows for "1e5".
        QTest::newRow("beyond fifteen digits") << 1e20 << "100000000000000000000";
        QTest::newRow("very small") << 1.5e-7 << "0,00000015";
        QTest::newRow("negative small") << -2.5e-9 << "-0,0000000025";
        // Fifteen significant digits: the binary rest of a sum does not show.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0,3";
        QTest::newRow("negative") << -3.25 << "-3,25";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        NumberEdit edit;
        // A new field is empty, so the test leaves that state before it sets the number, then
        // checks at the end that setting it did not bring the state back.
        edit.setEmpty(false);
        edit.setValue(value);
        QCOMPARE(edit.text(), text);
        // A filled field is aligned to the right; clearingAndLeavingEmptiesTheField expects an
        // empty one on the left.
        QCOMPARE(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QVERIFY(!edit.empty());
    }

    // In a double, 0.1 + 0.2 is 0.30000000000000004, while the field shows fifteen significant
    // digits, "0,3". The focus enters and leaves with no key pressed, so the test exercises just
    // what the field does on losing it.
    void aSetNumberStaysExactBehindTheRoundedText()
    {
        NumberForm form;
        QVERIFY(focusNumber(form));
        form.number->setEmpty(false);
        form.number->setValue(0.1 + 0.2);
        QCOMPARE(form.number->text(), QStringLiteral("0,3"));
        // Passing through the field without typing keeps the stored number.
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(form.number->value(), 0.1 + 0.2);
        QCOMPARE(form.number->text(), QStringLiteral("0,3"));
    }

    // The value and shown columns are what the field gives after the focus has left it, not while
    // typing. An acceptable of false means that problem() must return a message and that the
    // message must quote the typed text. The type travels as an int and is cast back in the test.
    void typedNumbers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("acceptable");
        const int real = NumberEdit::RealNumber;
        const int integer = NumberEdit::IntegerNumber;
        QTest::newRow("real with comma") << real << "1,5" << 1.5 << "1,5" << true;
        QTest::newRow("every digit kept") << real << "1234,5678" << 1234.5678 << "1234,5678" << true;
        QTest::newRow("decimal point") << real << "1234.5678" << 1234.5678 << "1234,5678" << true;
        QTest::newRow("smallest printed") << real << "0,0001" << 0.0001 << "0,0001" << true;
        // Thirteen significant digits, with nine before the comma and four after it, so the text
        // comes back unchanged.
        QTest::newRow("largest printed") << real << "999999999,9999" << 999999999.9999
                                         << "999999999,9999" << true;
        QTest::newRow("trailing zero dropped") << real << "0,50" << 0.5 << "0,5" << true;
        QTest::newRow("negative") << real << "-12,5" << -12.5 << "-12,5" << true;
        QTest::newRow("integer") << integer << "42" << 42.0 << "42" << true;
        // What is no plain number stays as typed and reads as 0.
        QTest::newRow("exponent") << real << "1e308" << 0.0 << "1e308" << false;
        QTest::newRow("small exponent") << real << "1e5" << 0.0 << "1e5" << false;
        QTest::newRow("two commas") << real << "12,3,4" << 0.0 << "12,3,4" << false;
        QTest::newRow("lone comma") << real << "," << 0.0 << "," << false;
        QTest::newRow("decimals in an integer") << integer << "12.5" << 0.0 << "12.5" << false;
        // A number beyond what the forms print is read but refused.
        QTest::newRow("beyond the forms") << real << "99999999999" << 99999999999.0
                                          << "99999999999" << false;
        QTest::newRow("beyond the forms, negative") << real << "-1000000000" << -1000000000.0
                                                    << "-1000000000" << false;
    }
    void typedNumbers()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(bool, acceptable);
        NumberForm form;
        form.number->setType(NumberEdit::NumberType(type));
        QVERIFY(focusNumber(form));
        // Sends one key after another to the field, so a validator that refused a character on the
        // way would show up as a missing one in the comparison below.
        QTest::keyClicks(form.number, typed);
        // Every key stays in the field: nothing the user typed is dropped.
        QCOMPARE(form.number->text(), typed);
        // Typing alone ends the empty state; nothing here calls setEmpty(false).
        QVERIFY(!form.number->empty());
        // Leaving the field is what tidies an accepted text. For the row "0,50" the text is still
        // "0,50" before this line and "0,5" after it, while a refused text such as "12,3,4" is the
        // same on both sides.
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(form.number->value(), value);
        QCOMPARE(form.number->text(), shown);
        QCOMPARE(form.number->problem().isEmpty(), acceptable);
        if (!acceptable)
            QVERIFY2(form.number->problem().contains(typed), qPrintable(form.number->problem()));
    }

    // One reading for every kind of number field: what the user typed is
    // the number read, or no number, or two numbers named; the kind decides
    // only whether it takes the number read.
    void oneReadingForEveryField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("readings");
        // The leading :: picks the free function typedNumbers() with the shared rows. Without it
        // the name would find this class's own test slot, which returns nothing to loop over.
        for (const TypedNumber &row : ::typedNumbers())
            QTest::newRow(qPrintable(QLatin1Char('"') + row.typed + QLatin1Char('"')))
                    << row.typed << row.number << row.readings;
        // Spaces as a spreadsheet pastes them, and groups that are none.
        QTest::newRow("no-break space") << QStringLiteral("1\u00A0500") << QStringLiteral("1500") << QStringList();
        QTest::newRow("narrow no-break space")
                << QStringLiteral("12\u202F345,5") << QStringLiteral("12345.5") << QStringList();
        // Spaces may group the digits in threes, and a minus in front does not disturb that. The
        // field kinds with a minimum of 0 still refuse the number once it is read.
        QTest::newRow("millions") << QStringLiteral("-1 234 567") << QStringLiteral("-1234567") << QStringList();
        // A space separates groups of three digits, so "1 50" is neither 150 nor two numbers: it
        // has no reading, and the refusal has none to name.
        QTest::newRow("a group of two") << QStringLiteral("1 50") << QString() << QStringList();
        QTest::newRow("a space in the decimals") << QStringLiteral("0,123 4") << QString() << QStringList();
        QTest::newRow("two spaces") << QStringLiteral("1  500") << QString() << QStringList();
        // A comma is the decimal comma; a point only where it can be no
        // thousands separator.
        QTest::newRow("comma before three digits") << QStringLiteral("1,500") << QStringLiteral("1.5") << QStringList();
        // A thousands group does not follow a lone zero, so the point can only be a decimal one
        // and the text reads as 0.5 without doubt.
        QTest::newRow("point after a zero") << QStringLiteral("0.500") << QStringLiteral("0.5") << QStringList();
        // With thousands separators the first group has at most three digits. Four digits stand
        // before this point, so it must be the decimal point.
        QTest::newRow("point after four digits")
                << QStringLiteral("1234.567") << QStringLiteral("1234.567") << QStringList();
        QTest::newRow("point before two digits") << QStringLiteral("12.50") << QStringLiteral("12.5") << QStringList();
        // Here both readings hold: the point may group thousands, giving -12345, or mark decimals,
        // giving -12,345. The field chooses neither and the message has to name both.
        QTest::newRow("negative, point before three digits")
                << QStringLiteral("-12.345") << QString() << QStringList{ "-12345", "-12,345" };
        // Two points cannot both be decimal points, which leaves 1500000 as the one possible
        // reading. The text is refused all the same, and the message offers that number.
        QTest::newRow("points group millions")
                << QStringLiteral("1.500.000") << QString() << QStringList{ "1500000" };
        QTest::newRow("commas group, a decimal point")
                << QStringLiteral("1,234.5") << QString() << QStringList{ "1234,5" };
        // The groups after the points have one digit each, so the points can be neither thousands
        // separators nor a single decimal point.
        QTest::newRow("points in no groups") << QStringLiteral("1.2.3") << QString() << QStringList();
    }
    void oneReadingForEveryField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QStringList, readings);
        // The same text goes through four kinds of field that differ in type, decimals and
        // minimum. A decimals of -1 sets no limit on decimals: rangeAndDecimals accepts eight of
        // them with it.
        const struct
        {
            const char *kind;
            NumberEdit::NumberType type;
            int decimals;
            double minimum;
        } kinds[] = {
            { "real", NumberEdit::RealNumber, -1, -NumberEdit::Limit },
            { "integer", NumberEdit::IntegerNumber, -1, -NumberEdit::Limit },
            { "mass", NumberEdit::RealNumber, -1, 0 },
            { "quantity of two decimals", NumberEdit::RealNumber, 2, 0 },
        };
        // Each kind gets a new form, so no text, message or focus is carried over from the kind
        // before.
        for (const auto &kind : kinds) {
            NumberForm form;
            form.number->setType(kind.type);
            form.number->setDecimals(kind.decimals);
            form.number->setMinimum(kind.minimum);
            QVERIFY(focusNumber(form));
            // Typed; a space no key types, pasted.
            if (std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 0x80; }))
                QTest::keyClicks(form.number, typed);
            else
                form.number->insert(typed);
            // The checks below look at the field after editing has ended, when an accepted text
            // has been tidied.
            form.other->setFocus();
            QTRY_VERIFY(form.other->hasFocus());
            const QString problem = form.number->problem();
            // Whether a kind takes the number is worked out here rather than stored in the table,
            // since the answer differs by kind. The text "1,500" reads as 1.5, which the real kind
            // takes and the integer kind refuses; "-1 234 567" fails where the minimum is 0. An
            // empty number is refused by every kind.
            const bool takes = !number.isEmpty()
                    && fieldTakes(number, kind.type == NumberEdit::IntegerNumber, kind.decimals, kind.minimum,
                                  NumberEdit::Limit);
            // The row name tells only the typed text, so the failure message adds the kind that
            // went wrong.
            QVERIFY2(problem.isEmpty() == takes, qPrintable(QLatin1String(kind.kind) + QLatin1String(": ") + problem));
            if (takes) {
                // Exactly the decimal typed.
                QCOMPARE(form.number->value(), number.toDouble());
                continue;
            }
            // Refused as typed, naming it and every number it may be.
            QCOMPARE(form.number->text(), typed);
            QVERIFY2(namesTheReadings(problem, typed, readings), qPrintable(problem));
        }
    }

    // The refusal of a text that may be two numbers names both, in the
    // words of the field's other refusals.
    void anAmbiguousNumberNamesItsReadings()
    {
        // The static problem() judges a text for a given type with no field or window, so the
        // sentences can be compared directly. With one point before exactly three digits, both
        // 1500 and 1,5 are possible.
        QCOMPARE(NumberEdit::problem(QStringLiteral("1.500"), NumberEdit::RealNumber),
                 QStringLiteral("„1.500” może znaczyć 1500 albo 1,5; wpisz jedną z tych liczb (część "
                                "dziesiętną oddziela przecinek, a tysiące spacja)."));
        // The comma already marks the decimals, so the point could only group thousands and one
        // reading is left. The type is integer here, yet the message is about the separators, not
        // about 1234,5 being no whole number.
        QCOMPARE(NumberEdit::problem(QStringLiteral("1.234,5"), NumberEdit::IntegerNumber),
                 QStringLiteral("„1.234,5” to 1234,5 tylko wtedy, gdy kropka oddziela w nim tysiące; wpisz "
                                "1234,5 (część dziesiętną oddziela przecinek, a tysiące spacja)."));
        // The same number with the separators swapped. The message must now say that the comma
        // would be the thousands separator.
        QCOMPARE(NumberEdit::problem(QStringLiteral("1,234.5"), NumberEdit::RealNumber),
                 QStringLiteral("„1,234.5” to 1234,5 tylko wtedy, gdy przecinek oddziela w nim tysiące; "
                                "wpisz 1234,5 (część dziesiętną oddziela przecinek, a tysiące spacja)."));
    }

    // A spin box of whole numbers (a year, decimal places) reads a text as
    // every number field does: it takes a whole number of its range, and
    // any other text stays as typed, and the form's check names it and every number it may be; no key is dropped ("1,5"
    // is never 15).
    void aSpinBoxReadsAsEveryField_data() { oneReadingForEveryField_data(); }
    void aSpinBoxReadsAsEveryField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QStringList, readings);
        // The form is built by hand because NumberForm holds a NumberEdit. The second field again
        // serves to take the focus away.
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *spin = new NumberSpinBox;
        // The upper bound lies above 1500000, so the refusal of "1.500.000" comes from how the
        // text is read and not from the range. The call to fieldTakes() below repeats these bounds
        // and has to change with them.
        spin->setRange(0, 2000000);
        spin->setValue(7);
        auto *other = new QLineEdit;
        layout->addWidget(spin);
        layout->addWidget(other);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        // The typed text has to replace the starting 7. Otherwise the digits would join it, and
        // "42" could become "742" or "427".
        spin->selectAll();
        // Text with the no-break spaces goes into the spin box's inner line edit, found as a
        // child, because a spin box has no insert() of its own.
        if (std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            QTest::keyClicks(spin, typed);
        else
            spin->findChild<QLineEdit *>()->insert(typed);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Asks for the problem through FormCheck, the way a form does before saving, instead of
        // asking the widget itself.
        const QString problem = FormCheck::problem(spin);
        // A spin box holds whole numbers, hence the true for whole numbers, and its range takes
        // the place of the edit's minimum and Limit. A text reading as 1.5 therefore goes on to
        // the refusal checks below.
        if (!number.isEmpty() && fieldTakes(number, true, -1, 0, 2000000)) {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(spin->value(), number.toInt());
            return;
        }
        // Leaving the field must not restore the old 7 or round the text, as a plain QSpinBox does
        // when it corrects its input.
        QCOMPARE(spin->text(), typed);
        QVERIFY2(namesTheReadings(problem, typed, readings), qPrintable(problem));
    }

    // Typed into and put back, the field holds the exact number the
    // program set, not the one its shorter text reads as.
    void aNumberTypedBackIsTheExactOne()
    {
        NumberForm form;
        form.number->setEmpty(false);
        form.number->setValue(0.1 + 0.2);
        QVERIFY(focusNumber(form));
        // End puts the cursor behind the last digit, so that the 5 turns "0,3" into "0,35" and
        // Backspace removes that same 5 again.
        QTest::keyClick(form.number, Qt::Key_End);
        QTest::keyClick(form.number, Qt::Key_5);
        // The value follows each key; the focus has not left the field yet.
        QCOMPARE(form.number->value(), 0.35);
        QTest::keyClick(form.number, Qt::Key_Backspace);
        QCOMPARE(form.number->value(), 0.1 + 0.2);
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(form.number->value(), 0.1 + 0.2);
    }

    // A letter is no key the field swallows: the text stays as typed, shown
    // in red with the reason as the tool tip, until the user mends it.
    void lettersStayAndShowWhyTheyCannotBeSaved()
    {
        NumberForm form;
        // The field gets a tool tip of its own first, so the test can see it give way to the
        // refusal and come back afterwards.
        form.number->setToolTip(QStringLiteral("Masa w megagramach"));
        // The normal text colour depends on the palette in use, so it is read before anything is
        // typed and compared at the end.
        const QColor own = form.number->palette().color(QPalette::Text);
        QVERIFY(focusNumber(form));
        QTest::keyClicks(form.number, QStringLiteral("12a"));
        QCOMPARE(form.number->text(), QStringLiteral("12a"));
        // A refused text reads as 0, which is also a valid number; problem() is what tells the two
        // apart.
        QCOMPARE(form.number->value(), 0.0);
        QVERIFY(form.number->problem().contains(QStringLiteral("„12a”")));
        QCOMPARE(form.number->toolTip(), form.number->problem());
        QCOMPARE(form.number->palette().color(QPalette::Text), QColor(Qt::red));

        // Backspace leaves "12", which is accepted at once. Message, tool tip and colour must all
        // go back together, without the focus leaving the field.
        QTest::keyClick(form.number, Qt::Key_Backspace);
        QCOMPARE(form.number->value(), 12.0);
        QVERIFY(form.number->problem().isEmpty());
        QCOMPARE(form.number->toolTip(), QStringLiteral("Masa w megagramach"));
        QCOMPARE(form.number->palette().color(QPalette::Text), own);
    }

    // A comma is the decimal comma in a field of whole numbers too: "1,500"
    // is refused, never read as 1500.
    void aCommaInAWholeNumberIsRefused()
    {
        // No window or focus is needed: text and message are judged as soon as setText() returns.
        // The text reads as 1.5, which is no whole number, so value() gives 0.
        NumberEdit edit;
        edit.setType(NumberEdit::IntegerNumber);
        edit.setText(QStringLiteral("1,500"));
        QCOMPARE(edit.text(), QStringLiteral("1,500"));
        QCOMPARE(edit.value(), 0.0);
        QCOMPARE(edit.problem(), QStringLiteral("„1,500” nie jest liczbą całkowitą."));
    }

    // What a field takes beyond a plain number: its range, its decimals and
    // the fifteen digits a number keeps exactly.
    void rangeAndDecimals_data()
    {
        // An empty problem column means that the text is taken; otherwise the column holds the
        // whole sentence expected.
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        const double limit = NumberEdit::Limit;
        // The minimum itself is allowed, as is the maximum in the row for a whole per cent.
        QTest::newRow("a mass of 0") << 0.0 << limit << -1 << "0" << "";
        // With a minimum of 0 the message speaks of a negative number. A minimum such as 1900 gets
        // another sentence, which names the smallest number allowed.
        QTest::newRow("a negative mass")
                << 0.0 << limit << -1 << "-5"
                << "„-5” jest liczbą ujemną, a to pole przyjmuje liczby od 0.";
        QTest::newRow("a negative correction") << -limit << limit << -1 << "-5" << "";
        QTest::newRow("a whole per cent") << 0.0 << 100.0 << -1 << "100" << "";
        QTest::newRow("over a hundred per cent")
                << 0.0 << 100.0 << -1 << "100,5"
                << "liczba 100,5 jest większa niż 100, największa, jaką przyjmuje to pole.";
        QTest::newRow("below a year")
                << 1900.0 << 2100.0 << -1 << "1899"
                << "liczba 1899 jest mniejsza niż 1900, najmniejsza, jaką przyjmuje to pole.";
        QTest::newRow("two decimals") << 0.0 << limit << 2 << "12,34" << "";
        QTest::newRow("a third decimal")
                << 0.0 << limit << 2 << "12,345"
                << "„12,345” ma więcej cyfr po przecinku, niż przyjmuje to pole (najwyżej 2 cyfry).";
        // The text has ten significant digits, well under fifteen, so it is the third decimal
        // alone that refuses it.
        QTest::newRow("a third decimal of a large quantity")
                << 0.0 << limit << 2 << "9999999,999"
                << "„9999999,999” ma więcej cyfr po przecinku, niż przyjmuje to pole (najwyżej 2 "
                   "cyfry).";
        // The message follows Polish grammar: "1 cyfrę" for one digit, "2 cyfry" for two.
        QTest::newRow("one decimal") << 0.0 << limit << 1 << "1,25"
                                     << "„1,25” ma więcej cyfr po przecinku, niż przyjmuje to pole "
                                        "(najwyżej 1 cyfrę).";
        // Seven digits before the comma and eight after it make exactly fifteen, the most that is
        // taken. The next row has nine after it, sixteen in all, and is refused.
        QTest::newRow("fifteen digits") << -limit << limit << -1 << "1234567,12345678" << "";
        QTest::newRow("sixteen digits")
                << -limit << limit << -1 << "1234567,123456789"
                << "„1234567,123456789” ma więcej niż 15 cyfr znaczących; program zapisuje liczby z "
                   "najwyżej 15 cyframi.";
        // Eighteen digits follow the comma, but zeros at the front and at the end do not count as
        // significant. That leaves 125, three digits.
        QTest::newRow("zeros say nothing") << -limit << limit << -1 << "0,000001250000000000" << "";
    }

    // A field's unit says what it takes: per cent 0 to 100, złoty the
    // grosze documents print; a narrower range set before stays.
    void unitsTakeTheirRange_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        const double limit = NumberEdit::Limit;
        QTest::newRow("150 per cent")
                << "%" << limit << "150" << "liczba 150 jest większa niż 100, największa, jaką przyjmuje to pole.";
        // A unit counts as per cent when it starts with the sign, whatever text follows.
        QTest::newRow("100,5 per cent of dry mass")
                << "% s.m." << limit << "100,5"
                << "liczba 100,5 jest większa niż 100, największa, jaką przyjmuje to pole.";
        // No minimum is set in this test, so the lower bound of 0 can come only from the unit.
        QTest::newRow("below no per cent")
                << "%" << limit << "-1" << "„-1” jest liczbą ujemną, a to pole przyjmuje liczby od 0.";
        QTest::newRow("a whole hundred per cent") << "%" << limit << "100" << "";
        QTest::newRow("a narrower range stays")
                << "%" << 50.0 << "60" << "liczba 60 jest większa niż 50, największa, jaką przyjmuje to pole.";
        QTest::newRow("a price of grosze") << "zł" << limit << "133,33" << "";
        QTest::newRow("a price finer than grosze")
                << "zł" << limit << "1,237"
                << "„1,237” ma więcej cyfr po przecinku, niż przyjmuje to pole (najwyżej 2 cyfry).";
        // The unit starts with "zł", so the rate is held to two decimals like a plain price.
        QTest::newRow("a rate per megagram") << "zł/Mg" << limit << "140,834"
                                             << "„140,834” ma więcej cyfr po przecinku, niż przyjmuje to pole "
                                                "(najwyżej 2 cyfry).";
        QTest::newRow("a mass takes any decimals") << "Mg" << limit << "150,0005" << "";
    }
    void unitsTakeTheirRange()
    {
        QFETCH(QString, unit);
        QFETCH(double, maximum);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        NumberEdit edit;
        // The maximum is set before the unit so that the unit meets an existing range. It narrows
        // the wide Limit to 100 but must leave a maximum of 50 alone.
        edit.setMaximum(maximum);
        edit.setSuffix(unit);
        // The expected answers are taken from the start of the unit text, so a new row needs no
        // columns for them.
        QCOMPARE(edit.isPercent(), unit.startsWith(QLatin1Char('%')));
        QCOMPARE(edit.isMoney(), unit.startsWith(QStringLiteral("zł")));
        edit.setText(typed);
        QCOMPARE(edit.problem(), problem);
    }

    void rangeAndDecimals()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        NumberForm form;
        // Range and decimals are in place before the first key, so the text is judged against them
        // from the start.
        form.number->setMinimum(minimum);
        form.number->setMaximum(maximum);
        form.number->setDecimals(decimals);
        QVERIFY(focusNumber(form));
        QTest::keyClicks(form.number, typed);
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(form.number->problem(), problem);
        // Refused text stays as typed.
        if (!problem.isEmpty())
            QCOMPARE(form.number->text(), typed);
    }

    void clearingAndLeavingEmptiesTheField()
    {
        NumberForm form;
        form.number->setSuffix(QStringLiteral("szt."));
        form.number->setEmpty(false);
        form.number->setValue(7);
        QVERIFY(focusNumber(form));
        // Selecting all and pressing Delete empties the text as a user would. The test then
        // requires that, after leaving the field, it counts as empty and not as a field holding 0.
        form.number->selectAll();
        QTest::keyClick(form.number, Qt::Key_Delete);
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QVERIFY(form.number->empty());
        QCOMPARE(form.number->value(), 0.0);
        // The unit label goes away with the number, since the field is now both empty and without
        // the focus.
        QVERIFY(suffixLabel(form.number)->isHidden());
        QCOMPARE(form.number->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }

    void suffixShowsWhileFilledOrFocused()
    {
        NumberForm form;
        form.number->setSuffix(QStringLiteral("szt."));
        // The label adds a space behind the unit, which keeps it off the field's edge.
        QCOMPARE(suffixLabel(form.number)->text(), QStringLiteral("szt. "));
        // The padding equals the width of the label, so a long number ends before the unit and
        // does not run beneath it.
        QVERIFY(form.number->styleSheet().contains(
                QStringLiteral("padding-right: %1px").arg(suffixLabel(form.number)->sizeHint().width())));
        // The focus goes to the other field before the window is shown. The number field comes
        // first in the form and could otherwise receive the focus, which alone is enough to show
        // its unit.
        form.other->setFocus();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(suffixLabel(form.number)->isHidden());
        form.number->setEmpty(false);
        form.number->setValue(3);
        QVERIFY(suffixLabel(form.number)->isVisible());
        // Inside the right edge.
        const QRect label = suffixLabel(form.number)->geometry();
        // QRect::right() is the last pixel column inside the rectangle, so the field's own last
        // column is width() - 1. One more column stays free for the frame: in a field 100 pixels
        // wide the label ends at 98.
        QCOMPARE(label.right(), form.number->width() - 1 - 1);

        // Emptying by program hides the unit at once, although a number had been set just before.
        form.number->setEmpty(true);
        QVERIFY(suffixLabel(form.number)->isHidden());
        QVERIFY(focusNumber(form));
        // The field is still empty here, so it is the focus alone that shows the unit.
        QVERIFY(suffixLabel(form.number)->isVisible());
    }

    // Checks that the group keeps the checked button, its value and its signal in step, whether
    // the change comes from the program or from a click.
    void buttonGroup()
    {
        QWidget window;
        auto *group = new ButtonGroup(&window);
        QList<QRadioButton *> buttons;
        auto *layout = new QVBoxLayout(&window);
        for (int id = 1; id <= 3; ++id) {
            // The ids start at 1 and the list at 0, so buttons[1] is the button with id 2.
            buttons.append(new QRadioButton(QString::number(id), &window));
            layout->addWidget(buttons.last());
            group->addButton(buttons.last(), id);
        }
        // A button that cannot be checked belongs to the group too. It plays no part in the choice
        // but must be disabled with the others.
        auto *plain = new QPushButton(&window);
        group->addButton(plain, 9);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(group, &ButtonGroup::valueChanged);

        group->setValue(2);
        QVERIFY(!buttons[0]->isChecked());
        QVERIFY(buttons[1]->isChecked());
        QVERIFY(!buttons[2]->isChecked());
        QCOMPARE(spy.count(), 1);

        // The click changes two buttons, checking the third and unchecking the second, yet the
        // group may emit only once, which brings the count to 2.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(group->value(), 3);
        QCOMPARE(spy.count(), 2);
        QVERIFY(buttons[2]->isChecked());

        // An id no button has unchecks them all and still emits.
        group->setValue(0);
        for (QRadioButton *button : buttons)
            QVERIFY(!button->isChecked());
        // Setting the same value again emits once more, so the two calls with 0 take the count
        // from 2 to 4.
        group->setValue(0);
        QCOMPARE(spy.count(), 4);

        // Disabling the group reaches each of its buttons, while isEnabled() of the group itself
        // stays true.
        group->setEnabled(false);
        for (QRadioButton *button : buttons)
            QVERIFY(!button->isEnabled());
        QVERIFY(!plain->isEnabled());
        QVERIFY(group->isEnabled());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here, behind the
// class, for its signals and slots to be built.
VESTRANO_TEST_MAIN(tst_NumberEdit)
#include "tst_numberedit.moc"
