#include "EditorActions.h"
#include "FormScrollArea.h"
#include "GroupBoxTitle.h"
#include "WidgetFit.h"

#include "TestMain.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using EditorActions::settle;

namespace {

const QString LongTitle = QStringLiteral("Wytwarzanie odpadów w wyniku przetwarzania zużytego sprzętu");

} // namespace

class tst_GroupBoxTitle : public QObject
{
    Q_OBJECT

private slots:
    // A form with a group box of one field under its title, in a scroll
    // area of the given width, as an editor's form panel holds it.
    void longTitleWrapsInANarrowForm_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("tickable");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("tickable, narrow") << LongTitle << true << 300 << true;
        QTest::newRow("plain, narrow") << LongTitle << false << 300 << true;
        QTest::newRow("tickable, very narrow") << LongTitle << true << 200 << true;
        QTest::newRow("tickable, wide") << LongTitle << true << 900 << false;
        // A short title stays the box's own.
        QTest::newRow("short") << QStringLiteral("Odpad") << true << 200 << false;
    }
    void longTitleWrapsInANarrowForm()
    {
        QFETCH(QString, title);
        QFETCH(bool, tickable);
        QFETCH(int, width);
        QFETCH(bool, wraps);
        auto *form = new QWidget;
        auto *layout = new QFormLayout(form);
        layout->addRow(QStringLiteral("Nazwa:"), new QLineEdit);
        auto *box = new QGroupBox(title);
        box->setCheckable(tickable);
        auto *inner = new QFormLayout(box);
        auto *mass = new QLineEdit;
        inner->addRow(QStringLiteral("Masa:"), mass);
        layout->addRow(box);

        QWidget window;
        window.resize(width, 400);
        auto *area = new FormScrollArea(form, &window);
        area->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();

        QCOMPARE(GroupBoxTitle::text(box), title);
        const int lines = GroupBoxTitle::lineCount(box);
        QCOMPARE(lines > 1, wraps);
        // Nothing scrolls across; the field sits below the title's last line.
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY(box->width() <= area->viewport()->width());
        const int titleHeight = lines * QFontMetrics(box->font()).height();
        QVERIFY2(mass->y() >= titleHeight, qPrintable(QStringLiteral("%1 < %2").arg(mass->y()).arg(titleHeight)));
        const QStringList problems = WidgetFit::problems(&window, WidgetFit::Across::NoScrollBar);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A click on any line of a wrapped title ticks the box as a click on
    // its own title does: checked, its fields enabled, "clicked" told.
    void clickOnTheTitleTicksTheBox()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QGroupBox(LongTitle);
        box->setCheckable(true);
        box->setChecked(false);
        auto *inner = new QVBoxLayout(box);
        auto *field = new QLineEdit;
        inner->addWidget(field);
        layout->addWidget(box);
        QVERIFY(GroupBoxTitle::wrapLong(box));
        window.resize(260, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QVERIFY(GroupBoxTitle::lineCount(box) >= 2);
        QVERIFY(!field->isEnabled());

        QSignalSpy clicked(box, &QGroupBox::clicked);
        const int line = QFontMetrics(box->font()).height();
        // The second line, well right of the tick.
        const QPoint second(box->width() / 3, line + line / 2);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, second);
        QVERIFY(box->isChecked());
        QVERIFY(field->isEnabled());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().value(0).toBool(), true);

        // A click below the title, on the content's margin, does nothing.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 3, box->height() - 2));
        QVERIFY(box->isChecked());
        QCOMPARE(clicked.size(), 1);

        // A disabled box keeps its state.
        box->setEnabled(false);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, second);
        QVERIFY(box->isChecked());
    }
};

VESTRANO_TEST_MAIN(tst_GroupBoxTitle)
#include "tst_groupboxtitle.moc"
