#pragma once

#include "helper_global.h"

#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QVariantList>

class QAction;
class QActionGroup;
class QDialog;
class QMenu;
class QToolButton;

// The search box of a record editor's list: a line edit with a menu behind
// its search icon (opened by its keys too, InlineButton::pressedByKey), in
// which the user chooses the column to search (or all) and the match type,
// and switches an advanced-filter dialog on or off. It
// owns no SQL: comparison() and pattern() turn the match type and the text
// into a comparison and the value bound to it, and the editor builds the
// WHERE text from the box's state.
class HELPER_EXPORT Filter : public QLineEdit
{
    Q_OBJECT

public:
    enum FilterType { Begin = 1, Exactly = 2, Like = 4 };
    Q_DECLARE_FLAGS(FilterTypes, FilterType)
    Q_FLAG(FilterTypes)

    // An empty box "filtr" searching all columns by "begins with".
    explicit Filter(QWidget *parent = nullptr);

    // The menu behind the search icon.
    QMenu *menu() const { return m_menu; }
    // Shows the match types named by the flags, then takes the "Filtr" submenu away.
    void setFilters(const FilterTypes &flags);
    // The search expression of the chosen column; empty for all columns.
    QString column() const { return m_column; }
    // The match type: Begin, Exactly or Like.
    int type() const { return m_type; }
    // Replaces the search columns: (search expression, caption) pairs.
    void setColumns(const QList<QPair<QString, QString>> &columns);
    // The search columns.
    QList<QPair<QString, QString>> columns() const { return m_columns; }
    // Adds the entry that runs the dialog as the advanced filter.
    void setAdvancedFilter(QDialog *dialog);
    // True while the advanced filter is on.
    bool advancedFilter() const { return m_advanced; }

    // The SQL condition of the match type on the expression, blind to the
    // case of every letter (SearchFold): Begin and Like "expression LIKE ?"
    // (followed by an ESCAPE clause when the text holds a LIKE wildcard;
    // "fold(expression) LIKE ?" when the text holds other than ASCII
    // characters), Exactly "(expression = ? OR fold(expression) = ?)" for a
    // text with letters, "(expression = ? OR expression = ?)" for a fraction
    // as a list shows it ("1500,250": the text and the number), "expression
    // = ?" otherwise; empty for any other type.
    static QString condition(const QString &expression, int type, const QString &text);
    // The value bound to a LIKE condition's placeholder: Begin "kow%", Like
    // "%kow%" (the text's own "%", "_" and "\" escaped, so that they match
    // themselves), Exactly the text; folded where the condition folds the
    // expression.
    static QString pattern(int type, const QString &text);
    // The values bound to condition()'s placeholders, in their order.
    static QVariantList values(int type, const QString &text);

    // Whether the user's input reaches a search box at once while a list
    // is read beside the window: what edits its text (a new search replaces
    // the reading); not Enter or Esc, which act on the editor or its dialog.
    static bool goesOnWhileRead(const QEvent *event);

    // True while the change told (filterChanged) is the user's: a key
    // typed into the box, an entry of its menu chosen; false for a text
    // the program puts in.
    bool changedByUser() const { return m_byUser; }

signals:
    // The text, column, match type or advanced state changed.
    void filterChanged();
    // The search column changed (its search expression; empty for all).
    void filterColumnChanged(const QString &column);
    // The match type changed (the entry's name: "begin", "like" or "exactly").
    void filterTypeChanged(const QString &type);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The user's keys and input method change the text as the user's;
    // F4, Alt+Down and Alt+Up open the menu behind the search icon.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

protected slots:
    // Shows "Wyczyść" while there is text and reports the change.
    void filterTextChanged(const QString &text);
    // Takes the column of the chosen entry.
    void filterColumnChanged(QAction *action);
    // Takes the match type of the chosen entry.
    void filterTypeChanged(QAction *action);
    // Switches the advanced filter off, or on when its dialog is accepted.
    void advancedFilterExecute();

private:
    QAction *addColumnAction(const QString &text, const QString &name);

    int m_type = Begin;
    bool m_byUser = false;
    QString m_column;
    bool m_advanced = false;
    QList<QPair<QString, QString>> m_columns;
    QToolButton *m_button = nullptr;
    QAction *m_clearAction = nullptr;
    QAction *m_advancedAction = nullptr;
    QAction *m_allAction = nullptr;
    QAction *m_likeAction = nullptr;
    QAction *m_beginAction = nullptr;
    QAction *m_exactAction = nullptr;
    QMenu *m_filterMenu = nullptr;
    QMenu *m_columnsMenu = nullptr;
    QMenu *m_menu = nullptr;
    QDialog *m_dialog = nullptr;
    QList<QAction *> m_columnActions;
    QActionGroup *m_columnGroup = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Filter::FilterTypes)
