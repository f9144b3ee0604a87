/*
 * Opens the main window for one item of a module and hands its page, or the record editors on it,
 * to callbacks. The constructor goes through copy, window and item in that order and stops at the
 * first that fails, leaving ready() false; check it before any visit. visitEditors narrows what
 * visit shows, and the static functions pick editors out of the widget such a visit hands over.
 */
#include "ItemWalk.h"

#include "FormWalk.h"
#include "ModuleFileTest.h"
#include "SwitcherPage.h"

#include "DataMapper.h"
#include "DocumentList.h"
#include "SideRow.h"
#include "TableEditor.h"

#include <QAbstractButton>
#include <QDebug>
#include <QListWidget>
#include <QSize>

#include <algorithm>

// m_copy is declared before m_window, so the copy is made before the window is constructed and
// goes only after the window is destroyed. Keep that order of the members.
ItemWalk::ItemWalk(int row, const QString &copy, const QString &module)
    : m_copy(copy.isEmpty() ? nullptr : std::make_unique<WalkCopy>(copy, module))
    , m_answers(QMessageBox::Yes)
    , m_row(row)
{
    if (m_copy && !m_copy->made()) {
        qWarning().noquote() << "no copy of the page walk's database at" << copy;
        return;
    }
    if (!ModuleFileTest::showWindow(m_window, QSize(1100, 760))) {
        qWarning().noquote() << "the main window was never exposed";
        return;
    }
    const QListWidget *list = ModuleFileTest::itemList(m_window);
    if (row < 0 || row >= list->count()) {
        qWarning().noquote() << "no item" << row << "of" << list->count();
        return;
    }
    m_title = list->item(row)->text();
    m_ready = true;
}

ItemWalk::~ItemWalk() = default;

bool ItemWalk::visit(const std::function<void(QWidget *, const QString &)> &visit)
{
    return ModuleFileTest::visitPage(m_window, m_row, visit);
}

QList<QPair<TableEditor *, TableEditor *>> ItemWalk::editorsWithSideRows(QWidget *shown)
{
    // Side rows without columns don't count.
    const auto sides = [](TableEditor *editor) {
        const QList<SideRow *> rows = editor->dataMapper()->sideRows();
        return std::any_of(rows.cbegin(), rows.cend(), [](SideRow *row) { return !row->columns().isEmpty(); });
    };
    QList<QPair<TableEditor *, TableEditor *>> found;
    for (TableEditor *editor : FormWalk::standAloneEditors(shown)) {
        // A disabled editor is passed over together with its detail lists.
        if (!editor->isEnabled())
            continue;
        if (sides(editor))
            found.append(qMakePair(editor, static_cast<TableEditor *>(nullptr)));
        // An editor and its two detail lists, all with side rows, give three pairs: the editor
        // with null, then each detail with the editor.
        for (TableEditor *detail : FormWalk::detailLists(editor)) {
            if (sides(detail))
                found.append(qMakePair(detail, editor));
        }
    }
    return found;
}

bool ItemWalk::visitEditors(const std::function<void(QWidget *, const QString &)> &visit)
{
    return this->visit([this, &visit](QWidget *page, const QString &catalogue) {
        if (qobject_cast<DocumentList *>(page))
            return;
        // An empty name means a page without catalogues. A catalogue that shows no editor is
        // skipped, and the result stays true.
        if (catalogue.isEmpty())
            visit(page, m_title);
        else if (QWidget *editor = SwitcherPage::shownEditor(*page))
            visit(editor, m_title + QStringLiteral(" > ") + catalogue);
    });
}

QList<TableEditor *> ItemWalk::editorsWithDetails(QWidget *shown)
{
    QList<TableEditor *> found;
    for (TableEditor *editor : FormWalk::standAloneEditors(shown)) {
        if (editor->newButton() && editor->isEnabled() && !FormWalk::detailLists(editor).isEmpty())
            found.append(editor);
    }
    return found;
}
