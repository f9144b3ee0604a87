#include "ModuleFileTest.h"

#include "mainwindow/MainWindow.h"

#include "FormWalk.h"
#include "SwitcherPage.h"

#include "DocumentList.h"
#include "EditorActions.h"
#include "MessageAnswers.h"
#include "ModulePlugin.h"
#include "UserSettings.h"
#include "WidgetFit.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QTest>
#include <QToolTip>

ModuleFileTest::ModuleFileTest(const QString &file, const char *className, const QString &name,
                               const QString &version)
    : m_file(file)
    , m_className(className)
    , m_name(name)
    , m_version(version)
{
}

void ModuleFileTest::verifyRoot(QObject *)
{
}

void ModuleFileTest::verifyPage() const
{
    QFETCH(int, row);
    QFETCH(QString, className);
    ModulePlugin::verifyPages(m_file, row, className);
}

void ModuleFileTest::verifyOnlyEntry(const MainWindow &window) const
{
    QCOMPARE(window.plugins().size(), 1);
    const QList<QAction *> entries =
            window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), m_name);
}

QAction *ModuleFileTest::moduleEntry(const MainWindow &window)
{
    return window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions().value(0);
}

QListWidget *ModuleFileTest::itemList(const MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("modules"));
}

void ModuleFileTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_program.isValid());
    QVERIFY(ModulePlugin::install(m_file, m_program.path(), m_data.path()));
}

void ModuleFileTest::cleanup()
{
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

void ModuleFileTest::moduleObject()
{
    ModulePlugin::verifyModuleObject(m_file, m_className.constData());
    if (QTest::currentTestFailed())
        return;
    ModuleInterface *module = ModulePlugin::module(m_file);
    QCOMPARE(module->name(), m_name);
    QCOMPARE(module->version(), m_version);
    verifyRoot(QPluginLoader(m_file).instance());
}

void ModuleFileTest::pagesFitTheFirstWindow_data()
{
    QTest::addColumn<int>("row");
    ModuleInterface *module = ModulePlugin::module(m_file);
    QVERIFY(module);
    const QList<ModuleItem> items = module->items();
    for (int row = 0; row < items.size(); ++row)
        QTest::newRow(items.at(row).title.toUtf8().constData()) << row;
}

void ModuleFileTest::pagesFitTheFirstWindow()
{
    QFETCH(int, row);
    UserSettings(QStringLiteral("user_1")).setModule(m_name);
    const MessageAnswers answers;
    MainWindow window;
    window.resize(790, 510);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EditorActions::settle();

    QListWidget *list = itemList(window);
    QVERIFY(row < list->count());
    QStringList found;
    for (int item = 0; item < list->count(); ++item) {
        // A title the list shortens shows whole in the entry's tool tip.
        const QModelIndex index = list->model()->index(item, 0);
        const int needed = list->sizeHintForIndex(index).width();
        if (needed <= list->viewport()->width())
            continue;
        const QPoint middle = list->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, middle, list->viewport()->mapToGlobal(middle));
        QCoreApplication::sendEvent(list->viewport(), &help);
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        const QString title = list->item(item)->text();
        if (tip != title && !tip.startsWith(title + QLatin1Char('\n')))
            found.append(QStringLiteral("item list: \"%1\" needs %2 of %3, tool tip \"%4\"")
                                 .arg(list->item(item)->text())
                                 .arg(needed)
                                 .arg(list->viewport()->width())
                                 .arg(tip));
    }

    list->setCurrentRow(row);
    EditorActions::settle();
    QWidget *area = window.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(pages.size(), 1);

    QComboBox *catalogues = SwitcherPage::combo(*pages.first());
    for (int index = 0; index < (catalogues ? catalogues->count() : 1); ++index) {
        QString prefix;
        if (catalogues) {
            catalogues->setCurrentIndex(index);
            EditorActions::settle();
            prefix = catalogues->itemText(index) + QStringLiteral(": ");
        }
        for (const QString &line : WidgetFit::problemsOnEveryTab(&window))
            found.append(prefix + line);
    }
    // Each on a line of its own: a failure message of the test library is short.
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 shown widgets do not fit").arg(found.size())));
}

void ModuleFileTest::everyFieldStoresOrRefuses_data()
{
    pagesFitTheFirstWindow_data();
}

void ModuleFileTest::everyFieldStoresOrRefuses()
{
    QFETCH(int, row);
    UserSettings(QStringLiteral("user_1")).setModule(m_name);
    // Questions are answered Yes: unsaved edits are dropped where a page
    // or catalogue is left.
    MessageAnswers answers(QMessageBox::Yes);
    MainWindow window;
    window.resize(1100, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EditorActions::settle();
    QListWidget *list = itemList(window);
    QVERIFY(row < list->count());
    list->setCurrentRow(row);
    EditorActions::settle();
    QWidget *area = window.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(pages.size(), 1);
    QWidget *page = pages.first();
    const QString title = list->item(row)->text();

    FormWalk walk(answers);
    if (QComboBox *catalogues = SwitcherPage::combo(*page)) {
        for (int index = 0; index < catalogues->count(); ++index) {
            const QString place = title + QStringLiteral(" > ") + catalogues->itemText(index);
            catalogues->setCurrentIndex(index);
            EditorActions::settle();
            walk.checkLeft(place);
            if (QWidget *editor = SwitcherPage::shownEditor(*page))
                walk.walkEditors(editor, place);
        }
    } else if (auto *documents = qobject_cast<DocumentList *>(page)) {
        walk.walkDocumentForms(documents, title);
    } else {
        walk.walkEditors(page, title);
    }
    // Leaving the page, as choosing another item does once the user agreed.
    delete page;
    EditorActions::settle();
    walk.checkLeft(title);

    qInfo().noquote() << walk.walked().size() << "fields walked on" << title;
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    QVERIFY2(walk.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 problems on %2").arg(walk.problems().size()).arg(title)));
}
