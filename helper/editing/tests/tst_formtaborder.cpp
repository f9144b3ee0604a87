#include "DateEdit.h"
#include "Filter.h"
#include "FormTabOrder.h"
#include "Message.h"
#include "RecordDialog.h"
#include "MessageAnswers.h"
#include "PlaceField.h"
#include "TabBarFit.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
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

// The pages of the tab widgets of the window that show now.
QStringList shownPages(const QWidget *window)
{
    QStringList shown;
    for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isVisible())
                shown.append(tabs->tabText(page));
        }
    }
    return shown;
}

// A window whose form sits in a scroll area over its whole width, the
// form's rows one under the other.
struct ScrolledForm
{
    QWidget window;
    QScrollArea *area = new QScrollArea(&window);
    QWidget *form = new QWidget;
    QVBoxLayout *rows = new QVBoxLayout(form);

    ScrolledForm()
    {
        auto *outer = new QVBoxLayout(&window);
        area->setWidgetResizable(true);
        outer->addWidget(area);
    }
};

// A dialog whose Tab goes as the form is read, over three tabs of fields.
struct PagedDialog
{
    RecordDialog dialog;
    QTabWidget *tabs = new QTabWidget(&dialog);

    PagedDialog()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(tabs);
        for (const QString &page : { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") }) {
            auto *content = new QWidget;
            auto *rows = new QVBoxLayout(content);
            rows->addWidget(field(page + QStringLiteral("A"), content));
            rows->addWidget(field(page + QStringLiteral("B"), content));
            tabs->addTab(content, page);
        }
        layout->addWidget(field(QStringLiteral("after"), &dialog));
        dialog.resize(400, 300);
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
    // first page to the second and back, on to what follows the form and
    // round from the last to the first.
    void tabGoesRoundTabByTab()
    {
        Form form;
        form.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        const FormTabOrder order(form.form, { form.save });
        QWidget *first = order.first();
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("name"));
        first->setFocus();
        const QStringList round{ "name", "code", "street", "city", "regon", "nip", "phone", "firstA", "firstB",
                                 "secondA", "secondB", "save" };
        QCOMPARE(names(order.stops()), round);
        QStringList visited{ first->objectName() };
        for (int step = 0; step < round.size(); ++step) {
            QVERIFY(order.move(true));
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, round + QStringList{ "name" });
        // Back from the first field to the last, on the second page.
        QVERIFY(order.move(false));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("save"));
        QVERIFY(order.move(false));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("secondB"));
        QCOMPARE(form.tabs->currentIndex(), 1);
        for (int step = 0; step < 2; ++step)
            QVERIFY(order.move(false));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("firstB"));
        QCOMPARE(form.tabs->currentIndex(), 0);
        // A widget outside the order is left to the window's own chain.
        form.tabs->tabBar()->setFocus();
        QVERIFY(!order.holdsFocus());
        QVERIFY(!order.move(true));
    }

    // Boxes numbered in a grid are read by their numbers, down its columns
    // or along its rows; a grid of other boxes row by row.
    void numberedBoxesByTheirNumbers_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("downColumns");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("paragraphs down three columns")
                << QStringList{ "§ 1", "§ 2", "§ 3", "§ 4", "§ 5", "§ 6", "§ 7" } << true
                << QStringList{ "§ 1", "§ 2", "§ 3", "§ 4", "§ 5", "§ 6", "§ 7" };
        QTest::newRow("numbers along the rows") << QStringList{ "1.", "2.", "3.", "4.", "5." } << false
                                                << QStringList{ "1.", "2.", "3.", "4.", "5." };
        QTest::newRow("unnumbered boxes row by row")
                << QStringList{ "Papier", "Szkło", "Metal", "Drewno", "Tekstylia" } << true
                << QStringList{ "Papier", "Drewno", "Szkło", "Tekstylia", "Metal" };
        QTest::newRow("a number twice: row by row") << QStringList{ "§ 1", "§ 1", "§ 2", "§ 3" } << true
                                                    << QStringList{ "§ 1", "§ 3", "§ 1", "§ 2" };
        QTest::newRow("a year is no number") << QStringList{ "Rok 2021", "Rok 2020", "Rok 2019", "Rok 2018" } << true
                                             << QStringList{ "Rok 2021", "Rok 2018", "Rok 2020", "Rok 2019" };
    }

    void numberedBoxesByTheirNumbers()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, downColumns);
        QFETCH(QStringList, expected);
        QWidget form;
        auto *grid = new QGridLayout(&form);
        // Three rows down the columns, or three columns along the rows.
        for (int i = 0; i < texts.size(); ++i) {
            auto *box = new QCheckBox(texts.at(i), &form);
            box->setObjectName(texts.at(i));
            grid->addWidget(box, downColumns ? i % 3 : i / 3, downColumns ? i / 3 : i % 3);
        }
        QStringList read;
        for (const QWidget *widget : FormTabOrder::fields(&form))
            read.append(static_cast<const QCheckBox *>(widget)->text());
        QCOMPARE(read, expected);
    }

    // A scroll area and a pane of help text take no focus; a text field of
    // many lines passes Tab on; the field Tab reaches is scrolled into view.
    void containersAndHelpTakeNoFocus()
    {
        ScrolledForm scrolled;
        QWidget &window = scrolled.window;
        QVBoxLayout *outer = qobject_cast<QVBoxLayout *>(window.layout());
        QScrollArea *area = scrolled.area;
        QWidget *form = scrolled.form;
        QVBoxLayout *rows = scrolled.rows;
        auto *help = new QTextBrowser(form);
        help->setObjectName(QStringLiteral("help"));
        help->setHtml(QStringLiteral("<p>Jak wypełnić</p>"));
        rows->addWidget(help);
        rows->addWidget(field(QStringLiteral("top"), form));
        auto *notes = new QPlainTextEdit(form);
        notes->setObjectName(QStringLiteral("notes"));
        rows->addWidget(notes);
        rows->addSpacing(2000);
        rows->addWidget(field(QStringLiteral("bottom"), form));
        area->setWidget(form);
        auto *after = new QPushButton(QStringLiteral("Zapisz zmiany"), &window);
        after->setObjectName(QStringLiteral("save"));
        outer->addWidget(after);
        FormTabOrder::prepare(&window);
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);
        QCOMPARE(help->focusPolicy(), Qt::NoFocus);
        QVERIFY(notes->tabChangesFocus());
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const FormTabOrder order(&window, {});
        QCOMPARE(names(order.stops()), (QStringList{ "top", "notes", "bottom", "save" }));
        order.first()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(order.move(true));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bottom"));
        QVERIFY(area->verticalScrollBar()->value() > 0);
        QVERIFY(!QApplication::focusWidget()->visibleRegion().isEmpty());
        QVERIFY(order.move(true));
        QVERIFY(order.move(true));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("top"));
        QVERIFY(!QApplication::focusWidget()->visibleRegion().isEmpty());
    }

    // The button inside a field (the search box's options, a picker's list,
    // a date's calendar) is part of the field: its keys press it, Tab never
    // stops on it, and a screen reader hears what it does.
    void aFieldsButtonIsPartOfIt_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "search", "picker", "date" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void aFieldsButtonIsPartOfIt()
    {
        QFETCH(QString, kind);
        QWidget window;
        auto *rows = new QVBoxLayout(&window);
        rows->addWidget(field(QStringLiteral("before"), &window));
        QWidget *tested = nullptr;
        if (kind == QLatin1String("search"))
            tested = new Filter(&window);
        else if (kind == QLatin1String("picker"))
            tested = new PlaceField(&window);
        else
            tested = new DateEdit(&window);
        tested->setObjectName(kind);
        rows->addWidget(tested);
        rows->addWidget(field(QStringLiteral("after"), &window));
        const QList<QToolButton *> buttons = tested->findChildren<QToolButton *>();
        QVERIFY(!buttons.isEmpty());
        for (const QToolButton *button : buttons) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->accessibleName().isEmpty());
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The toolkit's own chain, as a window without an order of its own has it.
        window.findChild<QLineEdit *>(QStringLiteral("before"))->setFocus();
        QStringList stops;
        for (int step = 0; step < 2; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            while (focused && focused->parentWidget() != &window)
                focused = focused->parentWidget();
            stops.append(focused ? focused->objectName() : QString());
        }
        QCOMPARE(stops, (QStringList{ kind, QStringLiteral("after") }));
    }

    // The field Tab reaches shows whole where the view can hold it: a text
    // of many lines or a list below the view, Tab from above and Shift+Tab
    // from below (the toolkit would scroll to the line of its cursor, or
    // the list's current cell, alone).
    void aTallFieldShowsWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("next");
        for (const char *kind : { "lines", "list" }) {
            QTest::addRow("%s, Tab", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, Shift+Tab", kind) << QString::fromLatin1(kind) << false;
        }
    }

    void aTallFieldShowsWhole()
    {
        QFETCH(QString, kind);
        QFETCH(bool, next);
        ScrolledForm scrolled;
        QWidget *tall = nullptr;
        if (kind == QLatin1String("lines")) {
            tall = new QPlainTextEdit(scrolled.form);
        } else {
            auto *list = new QTableWidget(8, 2, scrolled.form);
            list->setCurrentCell(0, 0);
            tall = list;
        }
        tall->setObjectName(QStringLiteral("tall"));
        tall->setFixedHeight(180);
        for (QWidget *row : { static_cast<QWidget *>(field(QStringLiteral("top"), scrolled.form)), tall,
                              static_cast<QWidget *>(field(QStringLiteral("bottom"), scrolled.form)) }) {
            scrolled.rows->addWidget(row);
            scrolled.rows->addSpacing(600);
        }
        scrolled.area->setWidget(scrolled.form);
        FormTabOrder::prepare(&scrolled.window);
        scrolled.window.resize(300, 320);
        scrolled.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&scrolled.window));
        const FormTabOrder order(&scrolled.window, {});
        const QList<QWidget *> stops = order.stops();
        QCOMPARE(names(stops), (QStringList{ "top", "tall", "bottom" }));
        FormTabOrder::focus(next ? stops.first() : stops.last(), Qt::TabFocusReason);
        QVERIFY(order.move(next));
        QCOMPARE(QApplication::focusWidget(), tall);
        const QWidget *viewport = scrolled.area->viewport();
        QVERIFY(tall->height() < viewport->height());
        const QRect shown(tall->mapTo(viewport, QPoint()), tall->size());
        QVERIFY2(viewport->rect().contains(shown),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width())
                                .arg(shown.height())));
    }

    // Tab into a page far down the form scrolls the page's field into
    // view with its tab above it, where the view is high enough: a bar
    // above the pages, and a bar at their side taller than the view.
    void tabBarShowsAboveTheFieldTabReaches_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("above");
        QTest::addRow("above") << int(QTabWidget::North)
                               << QStringList{ QStringLiteral("Rodzaj odpadów"), QStringLiteral("Pochodzenie odpadów") }
                               << 220;
        QStringList letters;
        for (char letter = 'A'; letter <= 'L'; ++letter)
            letters.append(QString(QLatin1Char(letter)));
        QTest::addRow("at the side") << int(QTabWidget::East) << letters << 260;
    }

    void tabBarShowsAboveTheFieldTabReaches()
    {
        QFETCH(int, position);
        QFETCH(QStringList, pages);
        QFETCH(int, above);
        ScrolledForm scrolled;
        QWidget &window = scrolled.window;
        QScrollArea *area = scrolled.area;
        QWidget *form = scrolled.form;
        QVBoxLayout *rows = scrolled.rows;
        rows->addWidget(field(QStringLiteral("top"), form));
        rows->addSpacing(900);
        auto *tabs = new QTabWidget(form);
        tabs->setTabPosition(QTabWidget::TabPosition(position));
        for (const QString &page : pages) {
            auto *content = new QWidget;
            auto *inside = new QVBoxLayout(content);
            inside->addSpacing(above);
            inside->addWidget(field(page, content));
            tabs->addTab(content, page);
        }
        rows->addWidget(tabs);
        area->setWidget(form);
        FormTabOrder::prepare(&window);
        window.resize(300, 320);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const FormTabOrder order(&window, {});
        order.first()->setFocus();
        for (const QString &name : pages) {
            QVERIFY(order.move(true));
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            // Down the side, the tabs further down than the field stand
            // beside it or below it.
            if (position != QTabWidget::North && name != pages.first())
                continue;
            const QRect tab = tabs->tabBar()->tabRect(tabs->currentIndex());
            const QRect shown(tabs->tabBar()->mapTo(area->viewport(), tab.topLeft()), tab.size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(name));
        }
        // Back to the field above: the form scrolls up to it.
        QVERIFY(order.move(true));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("top"));
        QVERIFY(!QApplication::focusWidget()->visibleRegion().isEmpty());
    }

    // A field at the head of its page taller than the view holds beside the
    // page's tab (a long list, a text of many lines) shows with the tab at
    // the view's head and as much of itself as the rest of the view holds,
    // from Tab above it and Shift+Tab below it; where the list's current
    // cell lies further down than that, the cell shows. A tall field further
    // down its page shows from its own head.
    void aFieldTallerThanTheViewShowsWithItsTab_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("above");
        QTest::addColumn<bool>("next");
        for (const bool next : { true, false }) {
            const char *key = next ? "Tab" : "Shift+Tab";
            QTest::addRow("lines, %s", key) << QStringLiteral("lines") << -1 << 0 << next;
            QTest::addRow("list on its first row, %s", key) << QStringLiteral("list") << 0 << 0 << next;
            QTest::addRow("list on a row far down, %s", key) << QStringLiteral("list") << 28 << 0 << next;
            QTest::addRow("list far down its page, %s", key) << QStringLiteral("list") << 0 << 600 << next;
        }
    }

    void aFieldTallerThanTheViewShowsWithItsTab()
    {
        QFETCH(QString, kind);
        QFETCH(int, current);
        QFETCH(int, above);
        QFETCH(bool, next);
        ScrolledForm scrolled;
        QWidget *form = scrolled.form;
        scrolled.rows->addWidget(field(QStringLiteral("top"), form));
        scrolled.rows->addSpacing(700);
        auto *tabs = new QTabWidget(form);
        auto *page = new QWidget;
        auto *inside = new QVBoxLayout(page);
        QWidget *tall = nullptr;
        if (kind == QLatin1String("lines")) {
            tall = new QPlainTextEdit(page);
        } else {
            auto *list = new QTableWidget(30, 2, page);
            list->setCurrentCell(current, 0);
            tall = list;
        }
        tall->setObjectName(QStringLiteral("tall"));
        tall->setFixedHeight(30 * 30);
        inside->addSpacing(above);
        inside->addWidget(tall);
        tabs->addTab(new QWidget, QStringLiteral("Odpad"));
        tabs->addTab(page, QStringLiteral("Zagospodarowanie odpadów"));
        scrolled.rows->addWidget(tabs);
        scrolled.rows->addSpacing(700);
        scrolled.rows->addWidget(field(QStringLiteral("bottom"), form));
        scrolled.area->setWidget(form);
        FormTabOrder::prepare(&scrolled.window);
        scrolled.window.resize(300, 320);
        scrolled.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&scrolled.window));
        const FormTabOrder order(&scrolled.window, {});
        QCOMPARE(names(order.stops()), (QStringList{ "top", "tall", "bottom" }));
        FormTabOrder::focus(order.stops().at(next ? 0 : 2), Qt::TabFocusReason);
        QVERIFY(order.move(next));
        QCOMPARE(QApplication::focusWidget(), tall);
        QCOMPARE(tabs->currentWidget(), page);
        const QWidget *viewport = scrolled.area->viewport();
        const auto inView = [viewport](const QWidget *widget, const QRect &rect) {
            return QRect(widget->mapTo(viewport, rect.topLeft()), rect.size());
        };
        const QRect shown = inView(tall, tall->rect());
        const QRect tab = inView(tabs->tabBar(), tabs->tabBar()->tabRect(tabs->currentIndex()));
        const QString where = QStringLiteral("field %1,%2 %3x%4, tab at %5, view %6 high")
                                      .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                      .arg(tab.y()).arg(viewport->height());
        // The field runs to the view's foot.
        QVERIFY2(shown.bottom() >= viewport->rect().bottom(), qPrintable(where));
        if (above > 0) {
            QVERIFY2(shown.y() >= 0 && shown.y() <= 1, qPrintable(where));
            return;
        }
        if (auto *list = qobject_cast<QTableWidget *>(tall)) {
            const QRect cell = inView(list->viewport(), list->visualRect(list->currentIndex()));
            QVERIFY2(viewport->rect().contains(cell), qPrintable(where));
            if (current > 0)
                return;
        }
        // With its tab at the view's head, nothing above it.
        QVERIFY2(viewport->rect().contains(tab), qPrintable(where));
        QVERIFY2(tab.y() <= 1, qPrintable(where));
    }

    // A bar too narrow even for the first words of its labels cuts no word:
    // each label shows its first word whole, the bar scrolls them by its
    // arrows, and the whole label is the tab's tool tip until the bar is
    // wide enough again.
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
        QVERIFY(bar->usesScrollButtons());
        QCOMPARE(bar->elideMode(), Qt::ElideNone);
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QString title = TabBarFit::title(&tabs, tab);
            QVERIFY2(title == bar->tabText(tab) || title.startsWith(bar->tabText(tab) + QLatin1Char(' ')),
                     qPrintable(bar->tabText(tab)));
            if (title != bar->tabText(tab))
                QCOMPARE(bar->tabToolTip(tab), title);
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

    // A page Tab or Shift+Tab leaves, or a click on another tab, goes to
    // the background while the focus is on it: one page shows after every
    // step, the one its tab stands on.
    void onePageShowsAfterEveryStep_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
    }

    void onePageShowsAfterEveryStep()
    {
        QFETCH(bool, forward);
        PagedDialog paged;
        paged.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&paged.dialog));
        paged.dialog.findChild<QLineEdit *>(QStringLiteral("firstA"))->setFocus();
        QStringList visited;
        for (int step = 0; step < 14; ++step) {
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            visited.append(focused->objectName());
            QCOMPARE(shownPages(&paged.dialog), QStringList{ paged.tabs->tabText(paged.tabs->currentIndex()) });
            QVERIFY2(focused->isVisible(), qPrintable(visited.join(QLatin1Char(' '))));
        }
        const QStringList round = forward
                ? QStringList{ "firstB", "secondA", "secondB", "thirdA", "thirdB", "after", "firstA" }
                : QStringList{ "after", "thirdB", "thirdA", "secondB", "secondA", "firstB", "firstA" };
        QCOMPARE(visited.mid(0, round.size()), round);
        // A click on each tab with the focus in a field of the page shown.
        for (int tab : { 2, 0, 1, 2, 1 }) {
            QTabBar *bar = paged.tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            QCOMPARE(paged.tabs->currentIndex(), tab);
            QCOMPARE(shownPages(&paged.dialog), QStringList{ paged.tabs->tabText(tab) });
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused && focused->isVisible());
            paged.tabs->currentWidget()->findChild<QLineEdit *>()->setFocus();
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
