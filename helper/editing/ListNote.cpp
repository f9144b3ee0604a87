/*
 * One frame serves three states: showReading(), showFailure() and showUnanswered() each pass their
 * text and kind to showText(), which decides which of the bar and buttons are seen. The buttons
 * only emit cancelled() and readAgain(); the note stays as it is until its owner shows another
 * state or hides it.
 */
#include "ListNote.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

ListNote::ListNote(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_cancel(new QToolButton(this))
    , m_readAgain(new QToolButton(this))
{
    setObjectName(QStringLiteral("listNote"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // A bar that runs: how long the reading takes is not known.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    m_bar->setMaximumWidth(120);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_cancel->setText(tr("Anuluj"));
    m_cancel->setObjectName(QStringLiteral("cancelReading"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    m_readAgain->setText(tr("Wczytaj"));
    m_readAgain->setObjectName(QStringLiteral("readAgain"));
    m_readAgain->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel);
    layout->addWidget(m_readAgain);
    connect(m_cancel, &QToolButton::clicked, this, &ListNote::cancelled);
    connect(m_readAgain, &QToolButton::clicked, this, &ListNote::readAgain);
    // Hidden explicitly, or the note would appear together with its parent before there is
    // anything to tell.
    hide();
}

void ListNote::showReading()
{
    showText(tr("Wczytywanie listy…"), Reading);
}

void ListNote::showFailure(const QString &text)
{
    showText(text, Failure);
}

void ListNote::showUnanswered(const QString &text)
{
    showText(text, Unanswered);
}

// The failure kind leaves just the label. raise() puts the note above its sibling widgets, whose
// area it covers.
void ListNote::showText(const QString &text, Kind kind)
{
    m_label->setText(text);
    m_bar->setVisible(kind == Reading);
    m_cancel->setVisible(kind == Reading);
    m_readAgain->setVisible(kind == Unanswered);
    show();
    raise();
}

// The height depends on the text and buttons shown at the call, so a changed text needs placing
// again. It is capped at the area's height. QRect::bottom() is the last row inside, hence the + 1:
// an area from 0 to 199 and a note 30 high give a top of 170.
void ListNote::place(const QRect &area)
{
    const int height = qMin(area.height(), heightForWidth(area.width()) > 0 ? heightForWidth(area.width())
                                                                           : sizeHint().height());
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

QString ListNote::text() const
{
    return m_label->text();
}
