#include "InstalledProgram.h"
#include "ModuleFileTest.h"

#include "mainwindow/MainWindow.h"

#include "DocumentList.h"

#include "EditorActions.h"
#include "MessageAnswers.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QXmlStreamReader>

namespace {

// A module's page of documents as the main window lists it.
struct DocumentsPage
{
    QString module;
    int row = 0;
};

// Where the user goes from the page.
enum class Away {
    // Another item of the module's item list, clicked.
    OtherPage,
    // Another module, through the menu "Moduły".
    OtherModule
};

QString describe(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *up = widget; up; up = up->parentWidget())
        names.prepend(QString::fromLatin1(up->metaObject()->className()) + QLatin1Char(' ') + up->objectName());
    return names.join(QLatin1String(" / "));
}

// Where the window's focus chain, a ring through every widget of the
// window that Tab and every reparenting or deletion of a widget walk, is
// not one: the widget whose next one does not lead back to it; empty while
// it is whole.
QString chainBreak(QWidget *window)
{
    QWidget *widget = window;
    for (int steps = 0; steps < 200000; ++steps) {
        QWidget *next = widget->nextInFocusChain();
        if (next->previousInFocusChain() != widget)
            return describe(widget) + QLatin1String(" -> ") + describe(next);
        widget = next;
        if (widget == window)
            return QString();
    }
    return QStringLiteral("no way back to the window");
}

using InstalledProgram::moduleAction;
using InstalledProgram::showModule;

// Pages let go of are deleted once the main loop is back.
void settleDeletes()
{
    EditorActions::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EditorActions::settle();
}

// The Designer forms of the program, by their path in the source tree.
QStringList formFiles()
{
    QStringList found;
    for (const char *folder : { "app", "helper", "plugins", "backup" }) {
        QDirIterator it(QStringLiteral(VESTRANO_SOURCE_DIR "/") + QLatin1String(folder), { QStringLiteral("*.ui") },
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next().mid(int(qstrlen(VESTRANO_SOURCE_DIR)) + 1));
    }
    found.sort();
    return found;
}

// A form's widgets with the widgets around each, its classes and its tab stops in their order.
struct Form
{
    QHash<QString, QStringList> around;
    QHash<QString, QString> classes;
    QStringList stops;
};

Form readForm(const QString &path)
{
    Form form;
    QFile file(QStringLiteral(VESTRANO_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return form;
    QXmlStreamReader xml(&file);
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            form.around.insert(name, open);
            form.classes.insert(name, xml.attributes().value(QLatin1String("class")).toString());
            open.append(name);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            open.removeLast();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("tabstop")) {
            form.stops.append(xml.readElementText());
        }
    }
    return form;
}

} // namespace

Q_DECLARE_METATYPE(Away)

// The focus chain of the main window stays a ring as the user goes from
// page to page and from module to module: a page shown joins it whole and a
// page that goes leaves it whole, wherever the focus was on it. A chain
// broken on the way is walked, sooner or later, by the deletion of another
// page, or by the next widget given a parent, into a widget deleted long
// before: the program ends. A page of documents goes as the user leaves it,
// on whichever screen of its wizard. The forms' own tab orders, which the
// toolkit links into the chain as each form is built, name fields alone:
// never a tab widget or scroll area around fields, which the toolkit cannot
// place among the fields it holds without breaking the ring.
class tst_FocusChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(InstalledProgram::install(m_program.path(), m_data.path(), QStringLiteral(VESTRANO_PLUGIN_FOLDER)));

        // Every module's pages, found as the user finds them; a chain
        // broken on the way is told where it broke, before it ends the run.
        MessageAnswers answers(QMessageBox::Yes);
        MainWindow window;
        QVERIFY(window.databaseOpened());
        QVERIFY(ModuleFileTest::showWindow(window, QSize(1100, 760)));
        const auto *menu = window.findChild<QMenu *>(QStringLiteral("menuModules"));
        const QList<QAction *> modules = menu->actions();
        for (const QAction *action : modules) {
            const QString module = action->text();
            QVERIFY(showModule(window, module, 0));
            const int items = ModuleFileTest::itemList(window)->count();
            m_modules.append({ module, items });
            for (int row = 0; row < items; ++row) {
                QVERIFY(showModule(window, module, row));
                const QString broken = chainBreak(&window);
                QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1, item %2: %3").arg(module).arg(row).arg(broken)));
                if (qobject_cast<DocumentList *>(ModuleFileTest::shownPage(window)))
                    m_pages.append(DocumentsPage{ module, row });
            }
        }
        QVERIFY(!m_pages.isEmpty());
    }

    // Each module's pages in turn and back to the first, in a window of
    // their own: the chain is whole after every page shown and gone.
    void pagesComeAndGoWhole_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("items");
        for (const QPair<QString, int> &module : std::as_const(m_modules))
            QTest::newRow(qPrintable(module.first)) << module.first << module.second;
    }

    void pagesComeAndGoWhole()
    {
        QFETCH(QString, module);
        QFETCH(int, items);
        MessageAnswers answers(QMessageBox::Yes);
        MainWindow window;
        QVERIFY(window.databaseOpened());
        QVERIFY(ModuleFileTest::showWindow(window, QSize(1100, 760)));
        for (int step = 0; step <= items; ++step) {
            const int row = step % items;
            QVERIFY(showModule(window, module, row));
            settleDeletes();
            const QString broken = chainBreak(&window);
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("item %1: %2").arg(row).arg(broken)));
        }
    }

    void leavingAPageOfDocuments_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("made");
        QTest::addColumn<Away>("away");
        for (int page = 0; page < m_pages.size(); ++page) {
            const DocumentsPage &at = m_pages.at(page);
            for (const bool made : { false, true }) {
                for (const Away away : { Away::OtherPage, Away::OtherModule }) {
                    QTest::addRow("%s/%d, %s, to %s", qPrintable(at.module), at.row,
                                  made ? "pages made" : "templates",
                                  away == Away::OtherPage ? "another page" : "another module")
                            << page << made << away;
                }
            }
        }
    }

    // The page is left with the focus where the user's Tab round over it
    // ends: on the templates, or on the pages made for the first document.
    void leavingAPageOfDocuments()
    {
        QFETCH(int, page);
        QFETCH(bool, made);
        QFETCH(Away, away);
        const DocumentsPage &at = m_pages.at(page);
        MessageAnswers answers(QMessageBox::Yes);
        MainWindow window;
        QVERIFY(window.databaseOpened());
        QVERIFY(ModuleFileTest::showWindow(window, QSize(1100, 760)));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(showModule(window, at.module, at.row));
        QPointer<DocumentList> documents = qobject_cast<DocumentList *>(ModuleFileTest::shownPage(window));
        QVERIFY(documents);
        auto *tree = documents->findChild<QTreeView *>();
        QVERIFY(tree);
        tree->setFocus(Qt::MouseFocusReason);
        if (made) {
            // The first document, for its form as it opens.
            auto *next = documents->findChild<QPushButton *>(QStringLiteral("next"));
            for (int step = 0; step < 2 && documents->screen() != DocumentList::Screen::Result; ++step) {
                if (!next->isVisible() || !next->isEnabled())
                    break;
                QTest::mouseClick(next, Qt::LeftButton);
                EditorActions::settle();
            }
        }
        for (int step = 0; step < 12; ++step) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
            EditorActions::settle();
        }
        QCOMPARE(chainBreak(&window), QString());

        if (away == Away::OtherPage) {
            QListWidget *list = ModuleFileTest::itemList(window);
            const int other = at.row == 0 ? 1 : 0;
            QVERIFY(other < list->count());
            const QRect place = list->visualItemRect(list->item(other));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        } else {
            const QString module = m_modules.constFirst().first == at.module ? m_modules.constLast().first
                                                                               : m_modules.constFirst().first;
            QVERIFY(module != at.module);
            moduleAction(window, module)->setChecked(true);
        }
        settleDeletes();
        QVERIFY2(!documents, "the page of documents left stays");
        QVERIFY(ModuleFileTest::shownPage(window));
        QCOMPARE(chainBreak(&window), QString());
    }

    void formsTabStopsAreFields_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : formFiles()) {
            if (!readForm(path).stops.isEmpty())
                QTest::newRow(qPrintable(path)) << path;
        }
    }

    // A stop that holds other stops is a box the user ticks, before what
    // it holds; never a widget that passes its focus on (a tab widget to
    // its tab bar) or a scroll area.
    void formsTabStopsAreFields()
    {
        QFETCH(QString, path);
        const Form form = readForm(path);
        QStringList wrong;
        for (int stop = 0; stop < form.stops.size(); ++stop) {
            const QString &name = form.stops.at(stop);
            for (int other = 0; other < form.stops.size(); ++other) {
                if (!form.around.value(form.stops.at(other)).contains(name))
                    continue;
                if (form.classes.value(name) != QLatin1String("QGroupBox") || other < stop)
                    wrong.append(QStringLiteral("%1 (%2) holds %3").arg(name, form.classes.value(name), form.stops.at(other)));
                break;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
    QList<DocumentsPage> m_pages;
    // Each module with the number of its items.
    QList<QPair<QString, int>> m_modules;
};

VESTRANO_TEST_MAIN(tst_FocusChain)
#include "tst_focuschain.moc"
