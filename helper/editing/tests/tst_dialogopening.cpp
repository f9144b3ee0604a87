#include "DialogOpening.h"
#include "FormScrollArea.h"
#include "WidgetFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A part of a form that asks for a width, and can do with less.
class Wide : public QWidget
{
public:
    explicit Wide(int width)
        : m_width(width)
    {
    }
    QSize sizeHint() const override { return QSize(m_width, 20); }

private:
    int m_width;
};

// The widget Tab goes to from the given one.
QWidget *nextOnTab(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()))
        next = next->nextInFocusChain();
    return next;
}

// Where a dialog's fields are.
enum class Holder {
    Dialog,
    Tab,
    // A scroll area as a Designer form makes it: made empty, its form set
    // afterwards through QScrollArea::setWidget().
    FormScrollArea,
    PlainScrollArea,
};

// A dialog of the program as a module makes it: fields (on a tab, in a
// scroll area or not), as many more as asked and a part of the given width
// above OK and Cancel, the buttons first in the Tab order as a form made in
// the designer may have them, and made far smaller than its form.
QDialog *makeDialog(Holder holderKind, int fieldWidth, int moreFields)
{
    auto *dialog = new QDialog;
    auto *layout = new QVBoxLayout(dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QWidget *holder = dialog;
    QScrollArea *area = nullptr;
    if (holderKind == Holder::Tab) {
        auto *tabs = new QTabWidget(dialog);
        holder = new QWidget;
        tabs->addTab(holder, QStringLiteral("Dane"));
        tabs->addTab(new QPlainTextEdit, QStringLiteral("Uwagi"));
        layout->insertWidget(0, tabs);
    } else if (holderKind != Holder::Dialog) {
        area = holderKind == Holder::FormScrollArea ? new FormScrollArea(dialog) : new QScrollArea(dialog);
        area->setWidgetResizable(true);
        holder = new QWidget(area);
        layout->insertWidget(0, area);
    }
    auto *form = new QFormLayout;
    for (const char *name : { "first", "second" }) {
        auto *field = new QLineEdit;
        field->setObjectName(QLatin1String(name));
        form->addRow(QLatin1String(name), field);
    }
    for (int more = 0; more < moreFields; ++more)
        form->addRow(QStringLiteral("Pole %1").arg(more + 1), new QLineEdit);
    form->addRow(new Wide(fieldWidth));
    if (holder == dialog) {
        layout->insertLayout(0, form);
    } else {
        holder->setLayout(form);
        if (area)
            area->setWidget(holder);
    }
    dialog->resize(60, 40);
    return dialog;
}

} // namespace

Q_DECLARE_METATYPE(Holder)

class tst_DialogOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DialogOpening::installEverywhere();
        DialogOpening::installEverywhere();
        QVERIFY(DialogOpening::installedEverywhere());
    }

    // Any dialog the program makes opens at the size its form asks for,
    // within the screen, with its first field focused and the buttons last
    // in the Tab order, without opening it through anything of its own.
    void programDialogsOpenFitted_data()
    {
        QTest::addColumn<Holder>("holder");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<int>("moreFields");
        QTest::newRow("fields") << Holder::Dialog << 300 << 0;
        QTest::newRow("fields on a tab") << Holder::Tab << 300 << 0;
        QTest::newRow("wider than the screen") << Holder::Dialog << 5000 << 0;
        // The whole form shows where the screen has the room; the area
        // scrolls only where it has not.
        QTest::newRow("fields in a scroll area") << Holder::FormScrollArea << 300 << 16;
        QTest::newRow("wider than the screen, in a scroll area") << Holder::FormScrollArea << 5000 << 0;
        QTest::newRow("higher than the screen, in a scroll area") << Holder::FormScrollArea << 300 << 60;
    }

    void programDialogsOpenFitted()
    {
        QFETCH(Holder, holder);
        QFETCH(int, fieldWidth);
        QFETCH(int, moreFields);
        const QScopedPointer<QDialog> dialog(makeDialog(holder, fieldWidth, moreFields));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QTest::qWait(0);
        const QRect free = dialog->screen()->availableGeometry();
        // The window's frame stays on the screen too.
        const QSize frame = dialog->frameGeometry().size() - dialog->size();
        const QSize wanted = dialog->sizeHint().boundedTo(free.size() - frame);
        QVERIFY2(dialog->width() >= wanted.width() && dialog->height() >= wanted.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));
        QVERIFY(dialog->width() <= free.width() && dialog->height() <= free.height());
        QVERIFY2(free.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                    .arg(dialog->frameGeometry().x())
                                    .arg(dialog->frameGeometry().y())
                                    .arg(dialog->frameGeometry().width())
                                    .arg(dialog->frameGeometry().height())
                                    .arg(free.width())
                                    .arg(free.height())));
        QStringList problems = WidgetFit::dialogSizeProblems(dialog.data());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        if (auto *area = dialog->findChild<QScrollArea *>()) {
            // Higher than the screen: the area scrolls down, never across.
            QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(area->verticalScrollBar()->maximum() > 0, moreFields > 40);
        }

        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("first"));
        QCOMPARE(DialogOpening::firstField(dialog.data()), first);
        QCOMPARE(dialog->focusWidget(), first);
        // Tab goes to the next field, and past the fields to the buttons.
        QCOMPARE(nextOnTab(first), dialog->findChild<QLineEdit *>(QStringLiteral("second")));
        QWidget *afterFields = nextOnTab(dialog->findChildren<QLineEdit *>().constLast());
        QCOMPARE(afterFields, static_cast<QWidget *>(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)));
    }

    // A plain scroll area asks for a part of a long form only: the dialog
    // opens with the form cut although the screen has the room, which the
    // check of a dialog's size finds.
    void plainScrollAreaCutsItsForm()
    {
        const QScopedPointer<QDialog> dialog(makeDialog(Holder::PlainScrollArea, 300, 16));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QTest::qWait(0);
        QVERIFY(dialog->height() < dialog->screen()->availableGeometry().height());
        const QStringList problems = WidgetFit::dialogSizeProblems(dialog.data());
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QStringLiteral("scrolls down")), qPrintable(problems.first()));
    }

    // The toolkit's own dialogs size and focus themselves.
    void standardDialogsLeftAlone()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Uwaga"), QStringLiteral("Usunąć?"),
                        QMessageBox::Yes | QMessageBox::No);
        QInputDialog input;
        QDialog own;
        QVERIFY(!DialogOpening::programDialog(&box));
        QVERIFY(!DialogOpening::programDialog(&input));
        QVERIFY(DialogOpening::programDialog(&own));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.findChild<DialogOpening *>());
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        QVERIFY(own.findChild<DialogOpening *>());
    }
};

QTEST_MAIN(tst_DialogOpening)
#include "tst_dialogopening.moc"
