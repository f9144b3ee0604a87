#include "FormTabOrder.h"
#include "Message.h"
#include "MessageAnswers.h"
#include "TabBarFit.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

QLineEdit *field(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList found;
    for (const QWidget *widget : widgets)
        found.append(widget->objectName());
    return found;
}

// A form made in the order a designer might have added its fields, not the
// order it is read in: a grid of two columns, boxes side by side, a form
// layout and two tabs.
struct Form
{
    QWidget window;
    QWidget *form = new QWidget(&window);
    QTabWidget *tabs = nullptr;
    QPushButton *save = nullptr;

    Form()
    {
        auto *outer = new QVBoxLayout(&window);
        outer->addWidget(form);
        save = new QPushButton(QStringLiteral("Zapisz zmiany"), &window);
        save->setObjectName(QStringLiteral("save"));
        outer->addWidget(save);

        auto *layout = new QVBoxLayout(form);
        auto *grid = new QGridLayout;
        // Added column by column.
        grid->addWidget(field(QStringLiteral("street"), form), 1, 0);
        grid->addWidget(field(QStringLiteral("name"), form), 0, 0);
        grid->addWidget(field(QStringLiteral("city"), form), 1, 1);
        grid->addWidget(field(QStringLiteral("code"), form), 0, 1);
        layout->addLayout(grid);

        auto *boxes = new QHBoxLayout;
        auto *left = new QGroupBox(QStringLiteral("Dane"), form);
        auto *leftRows = new QFormLayout(left);
        leftRows->addRow(QStringLiteral("REGON"), field(QStringLiteral("regon"), left));
        leftRows->addRow(QStringLiteral("NIP"), field(QStringLiteral("nip"), left));
        auto *right = new QGroupBox(QStringLiteral("Kontakt"), form);
        auto *rightRows = new QVBoxLayout(right);
        rightRows->addWidget(field(QStringLiteral("phone"), right));
        auto *hidden = field(QStringLiteral("fax"), right);
        rightRows->addWidget(hidden);
        hidden->hide();
        boxes->addWidget(left);
        boxes->addWidget(right);
        layout->addLayout(boxes);

        tabs = new QTabWidget(form);
        for (const QString &page : { QStringLiteral("first"), QStringLiteral("second") }) {
            auto *content = new QWidget;
            auto *rows = new QVBoxLayout(content);
            rows->addWidget(field(page + QStringLiteral("A"), content));
            auto *box = new QCheckBox(page + QStringLiteral(" B"), content);
            box->setObjectName(page + QStringLiteral("B"));
            rows->addWidget(box);
            tabs->addTab(content, page);
        }
        layout->addWidget(tabs);
    }
};

} // namespace

// The Tab order of forms, the tabs of a narrow tab bar and the default of
// the questions that may lose what was typed.
class tst_FormTabOrder : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAsTheFormIsRead()
    {
        Form form;
        QCOMPARE(names(FormTabOrder::fields(form.form)),
                 (QStringList{ "name", "code", "street", "city", "regon", "nip", "phone", "firstA", "firstB", "secondA",
                               "secondB" }));
    }

    // Tab and Shift+Tab from field to field, over the hidden one, from the
    // first page to the second and back, then on to what follows the form.
    void tabGoesOnTabByTab()
    {
        Form form;
        form.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        const FormTabOrder order(form.form, { form.save });
        QWidget *first = order.first();
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("name"));
        first->setFocus();
        QStringList visited{ first->objectName() };
        for (int step = 0; step < 20 && order.move(true); ++step)
            visited.append(QApplication::focusWidget()->objectName());
        QCOMPARE(visited, (QStringList{ "name", "code", "street", "city", "regon", "nip", "phone", "firstA", "firstB",
                                        "secondA", "secondB", "save" }));
        QVERIFY(!order.move(true));
        QVERIFY(order.move(false));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("secondB"));
        QCOMPARE(form.tabs->currentIndex(), 1);
        for (int step = 0; step < 2; ++step)
            QVERIFY(order.move(false));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("firstB"));
        QCOMPARE(form.tabs->currentIndex(), 0);
    }

    // A bar too narrow for its labels shows every tab, shortened, with no
    // arrows; the whole label is the tab's tool tip until the bar is wide
    // enough again.
    void narrowTabBarShowsEveryTab()
    {
        QTabWidget tabs;
        for (const QString &label : { QStringLiteral("Zagospodarowanie odpadów"), QStringLiteral("Płatność"),
                                      QStringLiteral("Paragrafy"), QStringLiteral("Inne informacje o umowie") })
            tabs.addTab(new QWidget, label);
        TabBarFit::installEverywhere();
        tabs.resize(220, 120);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QTabBar *bar = tabs.tabBar();
        QVERIFY(!bar->usesScrollButtons());
        for (int tab = 0; tab < bar->count(); ++tab) {
            QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(bar->tabText(tab)));
            QCOMPARE(bar->tabToolTip(tab), TabBarFit::title(&tabs, tab));
        }
        QCOMPARE(TabBarFit::title(&tabs, 0), QStringLiteral("Zagospodarowanie odpadów"));
        tabs.resize(900, 120);
        QTest::qWait(10);
        QCOMPARE(bar->elideMode(), Qt::ElideNone);
        QCOMPARE(bar->tabText(0), QStringLiteral("Zagospodarowanie odpadów"));
        QCOMPARE(bar->tabToolTip(0), QString());
    }

    // A bar a little too narrow for its labels shows the longest of them by
    // their first words, whole, the short ones as they are: never elided.
    void longTabLabelsGiveUpWordsFirst()
    {
        const QStringList titles{ QStringLiteral("Podstawowe"), QStringLiteral("Pochodzenie zużytego sprzętu"),
                                  QStringLiteral("Zagospodarowanie oraz odpady") };
        QTabWidget tabs;
        for (const QString &title : titles)
            tabs.addTab(new QWidget, title);
        TabBarFit::installEverywhere();
        // Room for the first words beside the short label, not for all.
        int firstWords = tabs.tabBar()->sizeHint().width();
        for (const QString &title : titles)
            firstWords -= tabs.tabBar()->fontMetrics().horizontalAdvance(title.section(QLatin1Char(' '), 1));
        tabs.resize(firstWords + 10, 120);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QTabBar *bar = tabs.tabBar();
        QCOMPARE(bar->elideMode(), Qt::ElideNone);
        QCOMPARE(bar->tabText(0), QStringLiteral("Podstawowe"));
        QCOMPARE(bar->tabToolTip(0), QString());
        for (int tab = 1; tab < bar->count(); ++tab) {
            QVERIFY2(titles.at(tab).startsWith(bar->tabText(tab) + QLatin1Char(' ')), qPrintable(bar->tabText(tab)));
            QVERIFY2(!bar->tabText(tab).endsWith(QLatin1String(" oraz")), qPrintable(bar->tabText(tab)));
            QCOMPARE(bar->tabToolTip(tab), titles.at(tab));
            QCOMPARE(TabBarFit::title(&tabs, tab), titles.at(tab));
            QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(bar->tabText(tab)));
        }
    }

    void yesNoQuestionsDefaultToNo_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("expected");
        QTest::newRow("yes and no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::NoButton)
                                    << int(QMessageBox::No);
        QTest::newRow("yes chosen") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                    << int(QMessageBox::Yes);
        QTest::newRow("save, discard, cancel") << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)
                                               << int(QMessageBox::NoButton) << int(QMessageBox::NoButton);
    }

    void yesNoQuestionsDefaultToNo()
    {
        QFETCH(int, buttons);
        QFETCH(int, chosen);
        QFETCH(int, expected);
        MessageAnswers answers(QMessageBox::No);
        Message::question(nullptr, QStringLiteral("Usunąć?"), QMessageBox::StandardButtons(buttons),
                          QMessageBox::StandardButton(chosen));
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(int(answers.asked().first().defaultButton), expected);
    }
};

VESTRANO_TEST_MAIN(tst_FormTabOrder)
#include "tst_formtaborder.moc"
