#pragma once

#include "MessageAnswers.h"
#include "WalkCopy.h"

#include "mainwindow/MainWindow.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class TableEditor;
class QWidget;

// One item of a module in the main window, as the module walks go through
// it: while it lives the program user's database is a fresh copy of the
// page walk's database under the given path (WalkCopy; with no path, the
// database the user has), every question is answered Yes and the main
// window shows at 1100 x 760.
class ItemWalk
{
public:
    explicit ItemWalk(int row, const QString &copy = QString(), const QString &module = QString());
    ~ItemWalk();
    Q_DISABLE_COPY(ItemWalk)

    // False, with the reason in the log, when the copy could not be made,
    // the window was never exposed or the module has no such item.
    bool ready() const { return m_ready; }
    MessageAnswers &answers() { return m_answers; }
    MainWindow &window() { return m_window; }
    // The item's title in the window's item list.
    const QString &title() const { return m_title; }

    // Shows the item's page afresh and visits it: once, or on a page of
    // catalogues once per catalogue, with its name
    // (ModuleFileTest::visitPage). False when the item showed no page.
    bool visit(const std::function<void(QWidget *page, const QString &catalogue)> &visit);
    // Visits the record editors of the item's page, or of each catalogue it
    // shows, with the place they stand at ("Katalogi > Miejsca"); a page of
    // documents has none. False when the item showed no page.
    bool visitEditors(const std::function<void(QWidget *editors, const QString &place)> &visit);

    // The stand-alone record editors of the shown page or catalogue editor
    // that have detail lists and a "Dodaj" the user may press, in the
    // order of the page.
    static QList<TableEditor *> editorsWithDetails(QWidget *shown);
    // The record editors of the shown page or catalogue editor whose
    // records have side rows the form shows (SideRow), each with the
    // stand-alone editor whose detail list it is (null for a stand-alone
    // one), in the order of the page.
    static QList<QPair<TableEditor *, TableEditor *>> editorsWithSideRows(QWidget *shown);

private:
    const std::unique_ptr<WalkCopy> m_copy;
    MessageAnswers m_answers;
    MainWindow m_window;
    int m_row;
    QString m_title;
    bool m_ready = false;
};
