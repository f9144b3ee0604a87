#pragma once

#include "kestrion_global.h"

#include <QList>
#include <QSize>

#include <functional>

class QPainter;

namespace Kestrion {

/// Receives the pieces of a block one by one, in order, each when it is final; returns false to stop the split.
using PieceSink = std::function<bool(QSize const &piece)>;

// A unit of report content that measures itself for an area, divides itself
// into pieces when it does not fit into what is left of a page, and paints one
// piece at the painter's origin. Lengths are in the paint device's units.
class KESTRION_AUTOTEST_EXPORT BlockInterface
{
public:
    /// Tells the block the number (from 1) of the page about to be painted.
    virtual void setCurrentPage(int const &page);
    /// Returns the sizes of the pieces the block divides into, given the height free on the page.
    virtual QList<QSize> split(int const &spaceLeft) = 0;
    /// Returns the block's whole extent for the last area given.
    virtual QSize size() const = 0;
    /// Gives the block the area it may use.
    virtual void setSize(QSize const &available) = 0;
    /// Paints piece part (0 for an undivided block) with its top-left corner at the origin.
    virtual void paint(QPainter *painter, int const &part) = 0;

    virtual ~BlockInterface();

    /// Returns the heights, from the block's top, at which it may be cut when it continues
    /// on another page, in ascending order, each above 0 and below its height; none when it
    /// is never cut (the default).
    virtual QList<int> cuts() const;
    /// Paints the band of the block from top (0 or one of its cuts), height high (up to a
    /// later cut or to its end), with the band's top at the origin.
    virtual void paintRange(QPainter *painter, int const &top, int const &height);

    /// Hands sink the sizes of the pieces the block divides into, in order, each as soon as it is
    /// final, until sink returns false. The default splits first and then hands them over.
    virtual void splitInto(int const &spaceLeft, PieceSink const &sink);
    /// Returns true for a block that the content places by its pieces without measuring it whole
    /// first: split into a space that holds it whole, it is one piece as high as all of it.
    virtual bool placedByPieces() const;
    /// Measured last with an unbounded width, returns the least width from which the block keeps
    /// the height it had there; INT_MAX when its height may depend on the width otherwise (the default).
    virtual int keepsHeightFrom() const;
    /// Returns the least width the block's lines need: its widest number, date or code, which no
    /// line divides, in the smallest type it may be made; 0 when it needs none (the default).
    virtual int leastWidth() const;
    /// Returns false when one of the renderer's bounds left part of the block out.
    virtual bool isComplete() const;
    /// Lets go of what the block makes again when it is measured or painted next (shaped text);
    /// its measures stay.
    virtual void release();
    /// Lets go of everything the block shaped (text layouts and the fonts' engines they hold,
    /// those of the blocks it holds included), whatever its state: called on the thread that
    /// shaped it before the block is measured or painted on another. Its measures stay.
    virtual void dropShaped();
};

} // namespace Kestrion
