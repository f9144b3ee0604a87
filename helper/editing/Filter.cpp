/*
 * Runs a search box whose menu picks the column, the match type and an advanced filter, and turns
 * a match type and a text into an SQL condition with its bound values. Typing and menu choices
 * update the state and end in filterChanged(), after which a listener reads the state back.
 * condition() and values() must be called with the same type and text, since both branch on them
 * to agree on the number and order of placeholders. m_byUser is raised just for the duration of a
 * user's action, so changedByUser() has to be asked while the signal is being delivered.
 */
#include "Filter.h"

#include "InlineButton.h"
#include "SearchFold.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QToolButton>

Filter::Filter(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("filtr"));
    // What a screen reader hears of it (an editor names it with its list).
    setAccessibleName(tr("Szukaj"));
    m_button = InlineButton::attach(this, QStringLiteral(":/actions/search.png"), tr("Opcje wyszukiwania"));

    m_menu = new QMenu(this);
    m_menu->addSeparator();

    m_columnsMenu = m_menu->addMenu(tr("Kolumny"));
    m_columnGroup = new QActionGroup(this);
    m_columnGroup->setExclusive(true);
    // The entry's object name is the search expression it stands for, so an empty name means no
    // single column. addColumnAction() needs the columns menu and the group to exist already.
    m_allAction = addColumnAction(tr("Wszystkie"), QString());
    m_allAction->setChecked(true);
    m_columnsMenu->addSeparator();

    m_filterMenu = m_menu->addMenu(tr("Filtr"));
    auto *types = new QActionGroup(m_filterMenu);
    types->setExclusive(true);
    const auto addType = [&](const QString &text, const QString &name) {
        QAction *action = m_filterMenu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        types->addAction(action);
        return action;
    };
    m_beginAction = addType(tr("Początek"), QStringLiteral("begin"));
    m_beginAction->setChecked(true);
    m_likeAction = addType(tr("Zawiera"), QStringLiteral("like"));
    m_exactAction = addType(tr("Dokładny"), QStringLiteral("exactly"));
    connect(types, &QActionGroup::triggered, this, [this](QAction *action) {
        const QScopedValueRollback<bool> user(m_byUser, true);
        filterTypeChanged(action);
    });

    m_menu->addSeparator();
    m_clearAction = m_menu->addAction(tr("Wyczyść"));
    m_clearAction->setVisible(false);
    connect(m_clearAction, &QAction::triggered, this, [this] {
        // clear() emits textChanged synchronously, so filterChanged() goes out while the flag is
        // still raised; the rollback then restores the earlier value, on an early return too.
        const QScopedValueRollback<bool> user(m_byUser, true);
        clear();
    });
    m_button->setMenu(m_menu);

    connect(this, &QLineEdit::textChanged, this, &Filter::filterTextChanged);
}

QAction *Filter::addColumnAction(const QString &text, const QString &name)
{
    QAction *action = m_columnsMenu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    m_columnGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, action] {
        const QScopedValueRollback<bool> user(m_byUser, true);
        filterColumnChanged(action);
    });
    return action;
}

// Works once: the submenu is gone afterwards and a later call returns at the guard. The match type
// in force stays as it was.
void Filter::setFilters(const FilterTypes &flags)
{
    if (!m_filterMenu)
        return;
    m_beginAction->setVisible(flags.testFlag(Begin));
    m_likeAction->setVisible(flags.testFlag(Like));
    m_exactAction->setVisible(flags.testFlag(Exactly));
    delete m_filterMenu;
    m_filterMenu = nullptr;
    // The three entries and their action group belong to the submenu and are deleted with it, so
    // the pointers must not outlive it.
    m_beginAction = m_likeAction = m_exactAction = nullptr;
}

void Filter::setColumns(const QList<QPair<QString, QString>> &columns)
{
    // The columns of an earlier call are replaced, so that a record editor
    // loading again does not list its columns twice.
    const bool chosenStays = std::any_of(columns.cbegin(), columns.cend(),
                                         [this](const auto &pair) { return pair.first == m_column; });
    // Deleting an action also takes it out of the menu and out of the exclusive group, so no stale
    // entry can be chosen. The entry for all columns is not in this list and stays.
    qDeleteAll(m_columnActions);
    m_columnActions.clear();
    m_columns = columns;
    for (const auto &pair : columns) {
        // Searched with all the others, not offered alone.
        if (pair.second.isEmpty())
            continue;
        QAction *action = addColumnAction(pair.second, pair.first);
        if (chosenStays && pair.first == m_column && !m_column.isEmpty())
            action->setChecked(true);
        m_columnActions.append(action);
    }
    // The column searched so far is no longer offered, so the box goes back to all columns. This
    // sends no signal: the caller has to refresh its list itself.
    if (!chosenStays) {
        m_column.clear();
        m_allAction->setChecked(true);
    }
}

void Filter::setAdvancedFilter(QDialog *dialog)
{
    // A later call swaps the dialog but keeps the one menu entry, whose handler reads m_dialog
    // when it runs.
    m_dialog = dialog;
    if (m_advancedAction)
        return;
    m_advancedAction = new QAction(tr("Zaawansowany filtr"), m_menu);
    m_menu->insertAction(m_menu->actions().value(0), m_advancedAction);
    connect(m_advancedAction, &QAction::triggered, this, [this] {
        const QScopedValueRollback<bool> user(m_byUser, true);
        advancedFilterExecute();
    });
}

namespace {

// Exactly compares with "=", where these characters have no special meaning, so just the LIKE
// types need escaping.
bool holdsWildcard(int type, const QString &text)
{
    return type != Filter::Exactly
            && (text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('_')));
}

// A fraction as a list shows it ("1500,250"), read as the number it stands for.
bool shownFraction(const QString &text, double *value)
{
    static const QRegularExpression fraction(QStringLiteral("^-?\\d+,\\d+$"));
    if (!fraction.match(text).hasMatch())
        return false;
    bool number = false;
    *value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    return number;
}

} // namespace

QString Filter::condition(const QString &expression, int type, const QString &text)
{
    // The column is folded exactly when pattern() and values() fold the text; folding one side
    // alone would miss matches.
    const QString folded = SearchFold::needed(type, text)
            ? QStringLiteral("fold(%1)").arg(expression)
            : expression;
    switch (type) {
    case Begin:
    case Like:
        return holdsWildcard(type, text) ? folded + QStringLiteral(" LIKE ? ESCAPE '\\'")
                                         : folded + QStringLiteral(" LIKE ?");
    case Exactly:
        // The stored value as it is (a number compared as a number) or
        // folded as the text is.
        if (double number = 0; shownFraction(text, &number))
            return QStringLiteral("(%1 = ? OR %1 = ?)").arg(expression);
        return SearchFold::needed(type, text)
                ? QStringLiteral("(%1 = ? OR %2 = ?)").arg(expression, folded)
                : expression + QStringLiteral(" = ?");
    default:
        return QString();
    }
}

QVariantList Filter::values(int type, const QString &text)
{
    // The cases stand in the order condition() tests them, the fraction before the folding.
    // "1500,250" binds the text and 1500.25 to two placeholders; a plain text gives a single
    // value.
    if (double number = 0; type == Exactly && shownFraction(text, &number))
        return {text, number};
    if (type == Exactly && SearchFold::needed(type, text))
        return {text, SearchFold::fold(text)};
    return {pattern(type, text)};
}

QString Filter::pattern(int type, const QString &text)
{
    QString escaped = SearchFold::needed(type, text) ? SearchFold::fold(text) : text;
    if (holdsWildcard(type, text)) {
        // The backslash goes first, or it would double those added for the wildcards. Begin with
        // "5%" becomes "5\%%": an escaped percent sign, then the open end. Without a wildcard in
        // the text, condition() writes no ESCAPE clause, so backslashes stay single here.
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
        escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    }
    switch (type) {
    case Begin:
        return escaped + QLatin1Char('%');
    case Like:
        return QLatin1Char('%') + escaped + QLatin1Char('%');
    default:
        return escaped;
    }
}

bool Filter::goesOnWhileRead(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The cast holds because just key events reach this case.
        switch (static_cast<const QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            return true;
        }
    default:
        return false;
    }
}

void Filter::keyPressEvent(QKeyEvent *event)
{
    // Handled before the line edit sees the key, so opening the menu does not touch the text.
    if (InlineButton::pressedByKey(event)) {
        m_button->showMenu();
        return;
    }
    const QScopedValueRollback<bool> user(m_byUser, true);
    QLineEdit::keyPressEvent(event);
}

void Filter::inputMethodEvent(QInputMethodEvent *event)
{
    const QScopedValueRollback<bool> user(m_byUser, true);
    QLineEdit::inputMethodEvent(event);
}

void Filter::resizeEvent(QResizeEvent *event)
{
    InlineButton::place(this, m_button);
    QLineEdit::resizeEvent(event);
}

void Filter::filterTextChanged(const QString &text)
{
    m_clearAction->setVisible(!text.isEmpty());
    emit filterChanged();
}

void Filter::filterColumnChanged(QAction *action)
{
    m_column = action->objectName();
    emit filterColumnChanged(m_column);
    emit filterChanged();
}

void Filter::filterTypeChanged(QAction *action)
{
    const QString name = action->objectName();
    if (name == QLatin1String("begin"))
        m_type = Begin;
    else if (name == QLatin1String("like"))
        m_type = Like;
    else if (name == QLatin1String("exactly"))
        m_type = Exactly;
    emit filterTypeChanged(name);
    emit filterChanged();
}

void Filter::advancedFilterExecute()
{
    // When the filter is on, the entry switches it off without showing the dialog. When it is off,
    // a rejected dialog leaves it off, yet filterChanged() is still sent.
    if (m_advanced)
        m_advanced = false;
    else if (m_dialog)
        m_advanced = m_dialog->exec() != 0;
    if (m_advancedAction)
        m_advancedAction->setText(m_advanced ? tr("Wyłącz zaawansowany filtr") : tr("Zaawansowany filtr"));
    emit filterChanged();
}
