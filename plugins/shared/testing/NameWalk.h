#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TableEditor;

// Walks what a screen reader hears of a module page, as the accessibility
// tree gives it (QAccessible, the names the toolkit hands to AT-SPI): every
// control of every record editor (its form's fields, the buttons under and
// beside it, its list and search box, its detail lists' record dialogs)
// and every other control of the page, and notes
// - a control without a name;
// - a name with markup in it ("<sup>");
// - two controls of one editor's screen with the same name, unless the
//   group boxes or tab pages they are on say which (their titles differ).
class NameWalk
{
public:
    // Walks the controls of the page shown.
    void walkPage(QWidget *page, const QString &place);

    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The controls named, over every walk.
    int controls() const { return m_controls; }

private:
    // The controls of one screen: no name, markup, names alike.
    void walkControls(const QList<QWidget *> &controls, const QString &place);
    void problem(const QString &place, const QString &text);

    QStringList m_problems;
    int m_controls = 0;
};
