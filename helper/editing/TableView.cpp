#include "TableView.h"

#include "ColumnSharing.h"
#include "ListAccessible.h"
#include "ListHeader.h"
#include "ListNote.h"
#include "ListWork.h"
#include "TableModel.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <limits>
#include <optional>

static_assert(TableView::MinimumColumnWidth == ColumnSharing::LeastTextWidth);

namespace {

// How long the handle of the scroll bar rests while dragged before the rows
// where it rests are read, in milliseconds.
constexpr int DragRest = 150;

} // namespace

TableView::TableView(QWidget *parent)
    : QTableView(parent)
    , m_bar(new QScrollBar(Qt::Vertical, this))
    , m_note(new ListNote(this))
{
    ListAccessible::install();
    // A long text shows its start and elides the rest on its one line.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // Tab leaves the list for the next control; the arrows move within it.
    setTabKeyNavigation(false);
    // So does the caption of a column narrower than it.
    setHorizontalHeader(new ListHeader(this));
    // A list's end or middle scrolled to its top by the user reads on
    // upwards, once the scroll bar has taken the move.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        if (verticalScrollBar()->sliderPosition() == verticalScrollBar()->minimum())
            QMetaObject::invokeMethod(this, [this] { readEarlier(0); }, Qt::QueuedConnection);
    });

    // The whole list's scroll bar lies over the view's own, which the view
    // keeps for the rows held (the wheel and the keys move it).
    m_bar->setObjectName(QStringLiteral("listScrollBar"));
    m_bar->hide();
    verticalScrollBar()->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TableView::followRows);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TableView::followRows);
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int position) {
        if (!m_followingRows)
            barMoved(position);
    });
    // The user reaching for the bar has the list counted, so that it spans
    // the whole list.
    m_bar->installEventFilter(this);
    connect(m_bar, &QScrollBar::sliderPressed, this, &TableView::countRows);
    connect(m_bar, &QScrollBar::sliderReleased, this, [this] {
        m_dragPause.stop();
        if (m_barTarget >= 0)
            readAtBar(m_barTarget);
        followRows();
    });
    m_dragPause.setSingleShot(true);
    m_dragPause.setInterval(DragRest);
    connect(&m_dragPause, &QTimer::timeout, this, [this] {
        if (m_barTarget >= 0)
            readAtBar(m_barTarget);
    });

    m_noteDelay.setSingleShot(true);
    m_noteDelay.setInterval(ListWork::Delay);
    connect(&m_noteDelay, &QTimer::timeout, this, &TableView::showNote);
    connect(m_note, &ListNote::cancelled, this, [this] {
        if (auto *table = qobject_cast<TableModel *>(model()))
            table->cancelReading();
    });
    connect(m_note, &ListNote::readAgain, this, &TableView::readAgainAsked);
}

void TableView::setUnanswered(const QString &text)
{
    if (text == m_unanswered)
        return;
    m_unanswered = text;
    showNote();
}

void TableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The table view would name the cell by its place among all the
    // model's columns, hidden ones too.
    QAbstractItemView::currentChanged(current, previous);
    if (!QAccessible::isActive() || !hasFocus())
        return;
    const int child = ListAccessible::childIndex(this, current);
    if (child < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void TableView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    const auto tell = [this](const QItemSelection &selection, QAccessible::Event type) {
        const int child = ListAccessible::childIndex(this, selection.indexes().value(0));
        if (child < 0)
            return;
        QAccessibleEvent event(this, type);
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    };
    tell(selected, QAccessible::SelectionAdd);
    tell(deselected, QAccessible::SelectionRemove);
}

void TableView::countRows()
{
    auto *table = qobject_cast<TableModel *>(model());
    if (table && isVisible())
        table->countRows();
}

void TableView::setModel(QAbstractItemModel *model)
{
    // The view's own connections stay with the model it keeps.
    if (model == this->model())
        return;
    if (QAbstractItemModel *previous = this->model())
        disconnect(previous, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(model, signal, this, &TableView::shareLater);
    connect(model, &QAbstractItemModel::modelReset, this, &TableView::shareLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &TableView::shareLater);
    auto *table = qobject_cast<TableModel *>(model);
    if (!table)
        return;
    connect(table, &TableModel::readingChanged, this, &TableView::followReading);
    connect(table, &TableModel::failureChanged, this, &TableView::showNote);
    connect(table, &TableModel::listedRowsChanged, this, &TableView::followRows);
    connect(table, &QAbstractItemModel::rowsInserted, this, &TableView::followRows);
    connect(table, &QAbstractItemModel::modelReset, this, &TableView::followRows);
    // A list read anew is counted, so that its scroll bar spans it before
    // the user reaches for it.
    connect(table, &QAbstractItemModel::modelReset, this, &TableView::countRows, Qt::QueuedConnection);
}

void TableView::setColumnWidths(const QList<int> &widths)
{
    m_widths = widths;
    ColumnSharing::share(this, m_widths);
}

void TableView::fitColumns()
{
    if (!model())
        return;
    resizeColumnsToContents();
    m_widths.clear();
    for (int i = 0; i < model()->columnCount(); ++i)
        m_widths.append(columnWidth(i));
    m_firstResize = false;
    ColumnSharing::share(this, m_widths);
    // The page weighs the list's room anew once the resize that measured
    // them is over.
    shareLater();
}

int TableView::columnsWidth(int (*width)(const QTableView *, int, int)) const
{
    int sum = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!model())
        return sum;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column))
            sum += width(this, column, m_widths.value(column, columnWidth(column)));
    }
    return sum;
}

int TableView::leastColumnsWidth() const
{
    return columnsWidth(&ColumnSharing::leastWidth);
}

void TableView::shareLater()
{
    if (m_sharing)
        return;
    m_sharing = true;
    QMetaObject::invokeMethod(this, [this] {
        m_sharing = false;
        if (model() && !m_firstResize) {
            ColumnSharing::share(this, m_widths);
            emit valuesChanged();
        }
    }, Qt::QueuedConnection);
}

bool TableView::goesOnWhileRead(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        switch (static_cast<const QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

void TableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const auto *list = qobject_cast<const TableModel *>(model());
    // A list with rows tells it in its note.
    if (!list || list->failure().isEmpty() || list->rowCount() > 0)
        return;
    QPainter painter(viewport());
    const int margin = fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, list->failure());
}

void TableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeOwnWidgets();
    followRows();
    if (!model())
        return;
    if (m_firstResize)
        fitColumns();
    else
        ColumnSharing::share(this, m_widths);
}

void TableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    placeOwnWidgets();
    // A list shown is counted beside the window.
    QMetaObject::invokeMethod(this, &TableView::countRows, Qt::QueuedConnection);
}

bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && event->type() == QEvent::Enter)
        countRows();
    if (watched == verticalScrollBar()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            placeOwnWidgets();
            break;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void TableView::placeOwnWidgets()
{
    QScrollBar *own = verticalScrollBar();
    const bool shown = own->isVisibleTo(this);
    if (shown)
        m_bar->setGeometry(QRect(own->mapTo(this, QPoint(0, 0)), own->size()));
    m_bar->setVisible(shown);
    m_bar->raise();
    m_note->place(viewport()->geometry());
}

int TableView::rowStep() const
{
    if (verticalScrollMode() == ScrollPerItem)
        return 1;
    return verticalHeader()->defaultSectionSize();
}

int TableView::shownRows() const
{
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? qMax(1, viewport()->height() / height) : 1;
}

void TableView::followRows()
{
    // The bar the user holds keeps its range and place under the pointer
    // (rows read or counted meanwhile would move the handle away from it);
    // it follows the list once let go.
    if (m_bar->isSliderDown())
        return;
    const QScopedValueRollback<bool> following(m_followingRows, true);
    QScrollBar *own = verticalScrollBar();
    const auto *table = qobject_cast<const TableModel *>(model());
    const int count = table ? table->listedRows() : -1;
    const int first = table ? table->firstPosition() : -1;
    const int step = rowStep();
    m_barCountsRows = count >= 0 && first >= 0 && step > 0;
    if (!m_barCountsRows) {
        m_bar->setRange(own->minimum(), own->maximum());
        m_bar->setPageStep(own->pageStep());
        m_bar->setSingleStep(own->singleStep());
        m_bar->setValue(own->value());
        return;
    }
    const int shown = shownRows();
    m_bar->setRange(0, qMax(0, count - shown));
    m_bar->setPageStep(shown);
    m_bar->setSingleStep(1);
    // Moved by the user, the handle stays where it was put.
    if (m_barTarget >= 0 && table->isReading())
        return;
    const int offset = step > 1 ? (own->value() + step / 2) / step : own->value();
    m_bar->setValue(first + offset);
}

void TableView::barMoved(int position)
{
    QScrollBar *own = verticalScrollBar();
    auto *table = qobject_cast<TableModel *>(model());
    if (!m_barCountsRows || !table) {
        own->setValue(position);
        // Not counted yet: the end of the bar is the list's end all the same.
        if (table && position >= m_bar->maximum() && table->canFetchMore()) {
            if (m_bar->isSliderDown()) {
                m_barTarget = std::numeric_limits<int>::max();
                m_dragPause.start();
            } else {
                readAtBar(std::numeric_limits<int>::max());
            }
        }
        return;
    }
    const int first = table->firstPosition();
    const int shown = shownRows();
    const int held = table->rowCount();
    if (!table->isReading() && position >= first
        && (position + shown <= first + held || !table->canFetchMore())) {
        m_barTarget = -1;
        m_dragPause.stop();
        own->setValue((position - first) * rowStep());
        return;
    }
    // Beyond the rows held: they are read where the handle rests.
    m_barTarget = position;
    if (m_bar->isSliderDown())
        m_dragPause.start();
    else
        readAtBar(position);
}

void TableView::readAtBar(int position)
{
    auto *table = qobject_cast<TableModel *>(model());
    if (!table)
        return;
    if (position == std::numeric_limits<int>::max()) {
        // The end, however many rows the list has.
        const TableModel::Beside beside(table, [this] {
            m_barTarget = -1;
            executeDelayedItemsLayout();
            updateGeometries();
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
            followRows();
        });
        table->readEnd();
        return;
    }
    const TableModel::Beside beside(table, [this, position] { showPlace(position); });
    table->readAt(position, shownRows());
}

void TableView::showPlace(int position)
{
    const auto *table = qobject_cast<const TableModel *>(model());
    if (m_barTarget == position)
        m_barTarget = -1;
    const int first = table ? table->firstPosition() : -1;
    if (first < 0)
        return;
    // The rows read anew are laid out before they are scrolled to.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue((position - first) * rowStep());
    followRows();
}

QModelIndex TableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const bool toEnd = action == MoveEnd && modifiers.testFlag(Qt::ControlModifier);
    const bool toStart = action == MoveHome && modifiers.testFlag(Qt::ControlModifier);
    auto *table = qobject_cast<TableModel *>(model());
    if (table && (action == MoveUp || action == MovePageUp) && currentIndex().isValid()) {
        const int page = action == MoveUp ? 1 : qMax(1, viewport()->height() / qMax(1, rowHeight(0)));
        // The move follows once the rows before are read.
        if (currentIndex().row() < page && readEarlier(page))
            return currentIndex();
    }
    if (!model() || (!toEnd && !toStart)) {
        std::optional<TableModel::Beside> beside;
        if (table)
            beside.emplace(table);
        return QTableView::moveCursor(action, modifiers);
    }
    const int column = currentIndex().isValid() ? currentIndex().column()
                                                : horizontalHeader()->logicalIndexAt(0);
    const auto target = [this, toEnd, column] {
        const int rows = model()->rowCount(rootIndex());
        if (rows == 0 || column < 0)
            return QModelIndex();
        return model()->index(toEnd ? rows - 1 : 0, column, rootIndex());
    };
    if (table) {
        bool held = false;
        {
            const TableModel::Beside beside(table);
            held = toEnd ? table->readEnd() : table->readStart();
        }
        if (!held) {
            // The row is chosen once the rows are read; the list stays
            // where it is meanwhile.
            table->afterRead([this, target] {
                const QModelIndex index = target();
                if (!index.isValid())
                    return;
                setCurrentIndex(index);
                scrollTo(index);
            });
            return currentIndex();
        }
    }
    return target();
}

void TableView::verticalScrollbarValueChanged(int value)
{
    auto *table = qobject_cast<TableModel *>(model());
    std::optional<TableModel::Beside> beside;
    if (table)
        beside.emplace(table);
    QTableView::verticalScrollbarValueChanged(value);
}

bool TableView::readEarlier(int moveUp)
{
    auto *table = qobject_cast<TableModel *>(model());
    if (!table || !table->canFetchEarlier() || m_readingEarlier || table->isReading())
        return false;
    const QScopedValueRollback<bool> reading(m_readingEarlier, true);
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int column = current.isValid() ? current.column() : 0;
    const int offset = verticalScrollBar()->value();
    const int before = table->rowCount();
    const int firstBefore = table->holdsEnd() ? -1 : table->firstPosition();
    {
        const TableModel::Beside beside(table);
        table->fetchEarlier();
    }
    if (!table->isReading())
        return false;
    table->afterRead([this, table, row, column, offset, before, firstBefore, moveUp] {
        // The rows added before the first held: from its place in the
        // order where the list holds a part of its middle.
        const int added = firstBefore >= 0 && !table->holdsEnd() ? firstBefore - table->firstPosition()
                                                                   : qMax(0, model()->rowCount() - before);
        // The rows read anew are laid out before the view is put back.
        executeDelayedItemsLayout();
        updateGeometries();
        const int step = verticalScrollMode() == ScrollPerPixel ? rowHeight(0) : 1;
        verticalScrollBar()->setValue(offset + added * step);
        if (row >= 0) {
            // The same row, now further down, is current again without being
            // chosen anew; the move asked for goes on from there.
            const QModelIndex same = model()->index(row + added, column);
            {
                const QSignalBlocker blocker(selectionModel());
                selectionModel()->setCurrentIndex(same, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
            if (moveUp > 0) {
                const QModelIndex moved = model()->index(qMax(0, row + added - moveUp), column);
                setCurrentIndex(moved);
                scrollTo(moved);
            }
        }
        viewport()->update();
    });
    return true;
}

void TableView::followReading(bool reading)
{
    if (reading) {
        m_noteDelay.start();
        return;
    }
    m_noteDelay.stop();
    showNote();
    followRows();
    // A list the user works is counted, so that its scroll bar spans it.
    countRows();
}

void TableView::showNote()
{
    const auto *table = qobject_cast<const TableModel *>(model());
    if (table && table->isReading() && !m_noteDelay.isActive()) {
        m_note->showReading();
    } else if (table && !table->isReading() && !table->failure().isEmpty() && table->rowCount() > 0) {
        m_note->showFailure(table->failure());
    } else if (table && !table->isReading() && table->failure().isEmpty() && !m_unanswered.isEmpty()) {
        m_note->showUnanswered(m_unanswered);
    } else {
        m_note->hide();
        return;
    }
    m_note->place(viewport()->geometry());
}
