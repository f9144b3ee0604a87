#pragma once

#include "helper_global.h"

#include <QHeaderView>

// The column captions of a record list. A caption wider than its column
// wraps onto a second line between its words, and the head grows to show
// it; what still does not fit (a word wider than the column, a third line)
// is left out after the last whole word that fits, left-aligned, an
// ellipsis after it (the ellipsis alone where the column is narrower than
// its first word), and the caption's tool tip gives it whole: a word is
// never cut. A caption that fits keeps the header's alignment.
// A sort the user asks for by a click on a caption is read beside the
// window (TableModel::Beside).
class HELPER_EXPORT ListHeader : public QHeaderView
{
    Q_OBJECT

public:
    // The most lines a caption takes.
    static constexpr int MostLines = 2;

    explicit ListHeader(QWidget *parent = nullptr);

    // The room a caption has in its column: the section less the style's
    // margins and the sort mark where the column shows one.
    int captionRoom(int logicalIndex) const;
    // The caption as the head shows it: its lines joined by "\n".
    QString shownCaption(int logicalIndex) const;
    // Whether the head shows less than the whole caption.
    bool captionShortened(int logicalIndex) const;
    // The caption as shown in the room given: whole words on up to
    // MostLines lines, an ellipsis after the last where words are left out.
    static QString shownCaption(const QString &caption, int room, const QFontMetrics &metrics);

    // As high as the caption of the most lines needs.
    QSize sizeHint() const override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A shortened caption shows whole as the tool tip of its section.
    bool viewportEvent(QEvent *event) override;

private:
    QString caption(int logicalIndex) const;
    // Whether the caption shown is less than the whole caption.
    static bool shortened(QString shown, const QString &caption);
};
