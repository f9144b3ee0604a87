#pragma once

#include "helper_global.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

// The frameless scroll area a form sits in. The form keeps its layout: it
// asks for its own size, it is never made narrower than its minimum width
// while the window has room for that, and when the window is lower or
// narrower than the form's size hint, the form scrolls instead of being cut
// or squeezed: its fields keep the width they ask for.
class HELPER_EXPORT FormScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Wraps the form (which the area takes over) in a new area.
    explicit FormScrollArea(QWidget *form, QWidget *parent = nullptr);

    // Puts another form in the area (the one before is deleted).
    void setForm(QWidget *form);

    // The form's own size hint, however large, with room for a scroll bar.
    QSize sizeHint() const override;
    // Keeps the form at least as large as its size hint whenever its layout
    // changes, so that a narrow area scrolls rather than squeeze its fields.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The form's minimum width with room for a vertical scroll bar, up to
    // the area's maximum width; the height of a few text lines.
    QSize minimumSizeHint() const override;

    // Keeps the word-wrapped labels of the form's form layouts from widening
    // the label column beyond its widest plain label. A form layout sizes
    // that column by its labels' size hints, and a wrapped label hints at a
    // width of its own guessing, which would squeeze the fields below their
    // minimum at widths the layout claims to manage.
    static void fitWrappedLabels(QWidget *form);

private:
    void holdSizeHint();

    // The contents of the scroll areas inside the form, watched for changes
    // of their layouts.
    QList<QPointer<QObject>> m_innerContents;
};
