#pragma once

#include "helper_global.h"

#include <QHeaderView>

// The column captions of a record list. A caption wider than its column
// shows its start, left-aligned, and elides the rest, as the values below
// it do; one that fits keeps the header's alignment.
class HELPER_EXPORT ListHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit ListHeader(QWidget *parent = nullptr);

    // The room a caption has in its column: the section less the style's
    // margins and the sort mark where the column shows one.
    int captionRoom(int logicalIndex) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
};
