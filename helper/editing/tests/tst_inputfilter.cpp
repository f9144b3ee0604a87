#include "DateEdit.h"
#include "InputFilter.h"
#include "NumberEdit.h"

#include "TestMain.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A form with one widget under test and a line edit that can hold the focus.
struct Form
{
    explicit Form(QWidget *tested)
        : widget(tested)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(widget);
        layout->addWidget(other);
    }

    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus();
        QCoreApplication::processEvents();
        return other->hasFocus();
    }

    QWidget window;
    QWidget *widget;
    QLineEdit *other = new QLineEdit;
};

QVariant userValue(const QWidget *widget)
{
    return widget->metaObject()->userProperty().read(widget);
}

// One notch of the wheel, turned towards the user, over the widget's middle;
// true when the widget took it.
bool turnWheel(QWidget *widget)
{
    const QPointF middle = QRectF(widget->rect()).center();
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

} // namespace

class tst_InputFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InputFilter::install();
        InputFilter::install();
        QVERIFY(InputFilter::installed());
    }

    void wheelStepsOnlyAFocusedField_data()
    {
        QTest::addColumn<QString>("kind");
        // Whether the focused widget steps on the wheel at all.
        QTest::addColumn<bool>("steps");
        QTest::newRow("combo box") << "combo" << true;
        QTest::newRow("number field") << "spin" << true;
        QTest::newRow("decimal number field") << "double" << true;
        QTest::newRow("date field") << "date" << false;
    }
    void wheelStepsOnlyAFocusedField()
    {
        QFETCH(QString, kind);
        QFETCH(bool, steps);
        QWidget *widget = nullptr;
        if (kind == QLatin1String("combo")) {
            auto *box = new QComboBox;
            box->addItems({QStringLiteral("Aluminium"), QStringLiteral("Stal"), QStringLiteral("Szkło")});
            widget = box;
        } else if (kind == QLatin1String("spin")) {
            auto *spin = new QSpinBox;
            spin->setValue(5);
            widget = spin;
        } else if (kind == QLatin1String("double")) {
            auto *spin = new QDoubleSpinBox;
            spin->setValue(2.5);
            widget = spin;
        } else {
            auto *date = new DateEdit;
            date->setDate(QDate(2026, 3, 15));
            widget = date;
        }
        Form form(widget);
        QVERIFY(form.show());
        // The wheel never gives it the focus before stepping it.
        QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);

        // Hovering: the value stays and the wheel goes on to the form.
        const QVariant before = userValue(widget);
        QVERIFY(!turnWheel(widget));
        QCOMPARE(userValue(widget), before);
        QVERIFY(form.other->hasFocus());

        // Focused: the wheel is the field's.
        widget->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(widget->hasFocus());
        turnWheel(widget);
        QCOMPARE(userValue(widget) != before, steps);
    }

    void clickIntoAnEmptyMaskedField_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("BDO number") << "999999999" << "000123456" << "000123456";
        QTest::newRow("time") << "00-00" << "1245" << "12-45";
        QTest::newRow("ex code") << "aa000000" << "ex150101" << "ex150101";
    }
    void clickIntoAnEmptyMaskedField()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        auto *edit = new QLineEdit;
        edit->setInputMask(mask);
        edit->setMinimumWidth(200);
        Form form(edit);
        QVERIFY(form.show());

        // A click right of the middle, where no character stands yet.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                          QPoint(edit->width() * 2 / 3, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->cursorPosition(), 0);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), text);

        // In a filled field the click puts the cursor where it landed.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 8, edit->height() / 2));
        QVERIFY(edit->cursorPosition() > 0);
    }

    // A key the field refuses is said to be refused, at the field; a key it
    // takes, or a mask's separator typed at its place, says nothing.
    void aRefusedKeyIsShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        QTest::newRow("a letter in a time") << "time" << "12a" << "a";
        QTest::newRow("a time with its dash") << "time" << "12-4" << "";
        QTest::newRow("a letter in a date") << "date" << "2026x" << "x";
        QTest::newRow("a digit past a year's range") << "year" << "20265" << "5";
        QTest::newRow("a letter in a number field: kept") << "number" << "12a" << "";
    }
    void aRefusedKeyIsShown()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QWidget *widget = nullptr;
        if (kind == QLatin1String("time")) {
            auto *edit = new QLineEdit;
            edit->setInputMask(QStringLiteral("00-00"));
            widget = edit;
        } else if (kind == QLatin1String("date")) {
            widget = new DateEdit;
        } else if (kind == QLatin1String("year")) {
            auto *year = new QSpinBox;
            year->setRange(2000, 2100);
            year->setValue(2000);
            widget = year;
        } else {
            widget = new NumberEdit;
        }
        Form form(widget);
        QVERIFY(form.show());
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        if (auto *line = widget->findChild<QLineEdit *>())
            line->selectAll();
        QCoreApplication::processEvents();
        QToolTip::hideText();
        // Key by key, as a person types.
        for (const QChar key : typed) {
            QTest::keyClick(widget, key.toLatin1());
            QCoreApplication::processEvents();
        }
        if (refused.isEmpty()) {
            QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), InputFilter::refusedKeyText(refused));
        }
        QToolTip::hideText();
    }
};

VESTRANO_TEST_MAIN(tst_InputFilter)
#include "tst_inputfilter.moc"
