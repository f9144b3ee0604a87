#include "DialogOpening.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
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

// A dialog of the program as a module makes it: fields (on a tab or not)
// and a part of the given width above OK and Cancel, the buttons first in the Tab order as a form made
// in the designer may have them, and made far smaller than its form.
QDialog *makeDialog(bool onTab, int fieldWidth)
{
    auto *dialog = new QDialog;
    auto *layout = new QVBoxLayout(dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QWidget *holder = dialog;
    if (onTab) {
        auto *tabs = new QTabWidget(dialog);
        holder = new QWidget;
        tabs->addTab(holder, QStringLiteral("Dane"));
        tabs->addTab(new QPlainTextEdit, QStringLiteral("Uwagi"));
        layout->insertWidget(0, tabs);
    }
    auto *form = new QFormLayout;
    for (const char *name : { "first", "second" }) {
        auto *field = new QLineEdit;
        field->setObjectName(QLatin1String(name));
        form->addRow(QLatin1String(name), field);
    }
    form->addRow(new Wide(fieldWidth));
    if (onTab)
        holder->setLayout(form);
    else
        layout->insertLayout(0, form);
    dialog->resize(60, 40);
    return dialog;
}

} // namespace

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
        QTest::addColumn<bool>("onTab");
        QTest::addColumn<int>("fieldWidth");
        QTest::newRow("fields") << false << 300;
        QTest::newRow("fields on a tab") << true << 300;
        QTest::newRow("wider than the screen") << false << 5000;
    }

    void programDialogsOpenFitted()
    {
        QFETCH(bool, onTab);
        QFETCH(int, fieldWidth);
        const QScopedPointer<QDialog> dialog(makeDialog(onTab, fieldWidth));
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

        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("first"));
        QCOMPARE(DialogOpening::firstField(dialog.data()), first);
        QCOMPARE(dialog->focusWidget(), first);
        // Tab goes to the next field, and past the fields to the buttons.
        QCOMPARE(nextOnTab(first), dialog->findChild<QLineEdit *>(QStringLiteral("second")));
        QWidget *afterFields = nextOnTab(dialog->findChild<QLineEdit *>(QStringLiteral("second")));
        QCOMPARE(afterFields, static_cast<QWidget *>(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)));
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
