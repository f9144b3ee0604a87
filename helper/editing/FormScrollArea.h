#pragma once

#include "helper_global.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

// The frameless scroll area a form sits in. The form keeps its layout and
// asks for its own size; where the area is narrower than that, the form
// gives way (FormFit: fields down to the width they can be read at, long
// labels wrapping) and grows downwards, and the area scrolls down. Only a
// form that cannot become narrower than the area would scroll across. Its
// one-line fields show the start of their texts while not edited (TextStart).
class HELPER_EXPORT FormScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Wraps the form (which the area takes over) in a new area.
    FormScrollArea(QWidget *form, QWidget *parent);
    // An area whose form is set later: by setForm(), or by a Designer form
    // (QScrollArea::setWidget()), which the area prepares as it is polished.
    explicit FormScrollArea(QWidget *parent = nullptr);

    // Puts another form in the area (the one before is deleted) and prepares
    // it for the widths it may be given (FormFit::fit).
    void setForm(QWidget *form);

    // The form's own size hint, however large, with room for a scroll bar.
    QSize sizeHint() const override;
    // Keeps the form at least as high as its size hint and as wide as its
    // least width whenever its layout changes, so that a low area scrolls
    // down rather than squeeze its fields.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The form's minimum width with room for a vertical scroll bar, up to
    // the area's maximum width; the height of a few text lines.
    QSize minimumSizeHint() const override;

protected:
    // Prepares a form set through QScrollArea::setWidget() before the area
    // first shows, as setForm() would.
    bool event(QEvent *event) override;
    // Tab bars down the form's side move to its top in a view too low for
    // them (SideTabBars).
    void resizeEvent(QResizeEvent *event) override;

private:
    // Readies the form in the area as setForm() describes.
    void prepare(QWidget *form);
    void holdLeastSize();

    // The form prepared last.
    QPointer<QWidget> m_prepared;

    // The contents of the scroll areas inside the form, watched for changes
    // of their layouts.
    QList<QPointer<QObject>> m_innerContents;
    // The size hint and least size hint the layout around was last told of.
    QSize m_hints[2];
};
