#include "ModuleFileTest.h"

#include "mainwindow/MainWindow.h"

#include "FormWalk.h"
#include "ListReading.h"
#include "SwitcherPage.h"

#include "DocumentList.h"
#include "EditorActions.h"
#include "MessageAnswers.h"
#include "ModulePlugin.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "UserSettings.h"
#include "WidgetFit.h"

#include <QFile>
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

bool ModuleFileTest::showWindow(MainWindow &window, const QSize &size)
{
    window.resize(size);
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    EditorActions::settle();
    return exposed;
}

QWidget *ModuleFileTest::shownPage(const MainWindow &window)
{
    auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages.size() == 1 ? pages.first() : nullptr;
}

bool ModuleFileTest::visitPage(MainWindow &window, int row,
                               const std::function<void(QWidget *, const QString &)> &visit)
{
    // A fresh page, also for the item already chosen.
    QListWidget *list = itemList(window);
    list->setCurrentRow(-1);
    list->setCurrentRow(row);
    EditorActions::settle();
    QWidget *page = shownPage(window);
    if (!page)
        return false;
    QComboBox *catalogues = SwitcherPage::combo(*page);
    if (!catalogues) {
        visit(page, QString());
        return true;
    }
    for (int index = 0; index < catalogues->count(); ++index) {
        catalogues->setCurrentIndex(index);
        EditorActions::settle();
        visit(page, catalogues->itemText(index));
    }
    return true;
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
    QVERIFY(showWindow(window, QSize(790, 510)));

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

    const bool shown = visitPage(window, row, [&](QWidget *, const QString &catalogue) {
        const QString prefix = catalogue.isEmpty() ? QString() : catalogue + QStringLiteral(": ");
        for (const QString &line : WidgetFit::problemsOnEveryTab(&window))
            found.append(prefix + line);
    });
    QVERIFY(shown);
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
    QVERIFY(showWindow(window, QSize(1100, 760)));
    QListWidget *list = itemList(window);
    QVERIFY(row < list->count());
    list->setCurrentRow(row);
    EditorActions::settle();
    QWidget *page = shownPage(window);
    QVERIFY(page);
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

void ModuleFileTest::listsReadOnDemand()
{
    // The rows added here stay out of the other tests: the file is put back.
    const QString file = QStringLiteral("databases/user_1.db");
    const QString kept = file + QStringLiteral(".kept");
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));
    struct PutBack
    {
        QString file;
        QString kept;
        ~PutBack()
        {
            QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
            QFile::remove(file);
            QFile::rename(kept, file);
        }
    } putBack{file, kept};

    // Pickers that read their catalogue whole: fixed catalogues of the
    // regulations, shown as trees.
    const QSet<QString> wholeCatalogues{QStringLiteral("Wastes"), QStringLiteral("PackagingProducts"),
                                        QStringLiteral("ElectronicProducts"), QStringLiteral("WastePrices")};

    UserSettings(QStringLiteral("user_1")).setModule(m_name);
    const MessageAnswers answers(QMessageBox::Yes);
    MainWindow window;
    QVERIFY(showWindow(window, QSize(1200, 800)));
    QListWidget *list = itemList(window);

    // The first pass learns the tables the lists show, the second checks them
    // once the tables have grown; each class of list is checked once.
    QHash<QString, QSet<QString>> shown;
    QSet<QString> wholeReaders;
    QStringList found;
    for (int pass = 0; pass < 2; ++pass) {
        QSet<QString> checked;
        QSet<QByteArray> opened;
        const auto check = [&](TableEditor *editor, SpecialField *field, const QString &where) {
            if (pass == 0) {
                QSet<QString> &columns = shown[editor->tableName()];
                for (const QString &column : ListReading::shownColumns(editor))
                    columns.insert(column);
                return;
            }
            // A class is checked once as a list and once as a picker.
            const QString key = QString::fromLatin1(editor->metaObject()->className())
                    + (field ? QStringLiteral(" picker") : QString());
            if (checked.contains(key))
                return;
            checked.insert(key);
            for (const QString &line : ListReading::problems(editor, field))
                found.append(where + line);
        };
        for (int row = 0; row < list->count(); ++row) {
            const bool pageShown = visitPage(window, row, [&](QWidget *page, const QString &catalogue) {
                QString where = list->item(row)->text() + QStringLiteral(": ");
                if (!catalogue.isEmpty()) {
                    where += catalogue + QStringLiteral(": ");
                    QWidget *catalogueEditor = SwitcherPage::shownEditor(*page);
                    if (catalogueEditor && !qobject_cast<TableEditor *>(catalogueEditor))
                        wholeReaders.insert(QString::fromLatin1(catalogueEditor->metaObject()->className()));
                }
                for (TableEditor *editor : ListReading::lists(page))
                    check(editor, nullptr, where);
                for (SpecialField *field : ListReading::fields(page)) {
                    // Fields of one class open pickers of one class.
                    if (opened.contains(field->metaObject()->className()))
                        continue;
                    opened.insert(field->metaObject()->className());
                    QWidget *picker = ListReading::openPicker(field);
                    if (auto *editor = qobject_cast<TableEditor *>(picker))
                        check(editor, field, where + field->objectName() + QStringLiteral(": "));
                    else if (picker)
                        wholeReaders.insert(QString::fromLatin1(picker->metaObject()->className()));
                    if (field->dialog())
                        field->dialog()->hide();
                }
            });
            QVERIFY(pageShown);
        }
        if (pass == 0) {
            QVERIFY(ListReading::grow(shown));
        } else {
            QStringList names(checked.cbegin(), checked.cend());
            names.sort();
            QStringList whole(wholeReaders.cbegin(), wholeReaders.cend());
            whole.sort();
            qInfo().noquote() << "checked:" << names.join(QStringLiteral(", "))
                              << "; read whole:" << whole.join(QStringLiteral(", "));
        }
    }
    for (const QString &reader : std::as_const(wholeReaders)) {
        if (!wholeCatalogues.contains(reader))
            found.append(QStringLiteral("%1 reads its catalogue whole").arg(reader));
    }
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 lists read more than they show").arg(found.size())));
}
