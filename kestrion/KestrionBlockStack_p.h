#pragma once

#include "KestrionFrameInterface_p.h"

namespace Kestrion {

// Blocks stacked from the top, each painted whole on every page: what the
// header and the footer have in common.
class KESTRION_AUTOTEST_EXPORT BlockStack : public FrameInterface
{
public:
    ~BlockStack() override;

    void setSize(QSize const &size) override;
    QSize size() const override;
    int pageCount() const override;
    void paint(QPainter *painter, int const &page) override;
    void setBlocks(QList<BlockInterface *> const &blocks) override;
    /// Returns the blocks, in markup order.
    QList<BlockInterface *> blocks() const { return m_blocks; }
    bool isComplete() const override;
    void dropShaped() override;

private:
    QSize m_size{0, 0};
    QList<BlockInterface *> m_blocks;
};

// Blocks stacked at the top of every page.
class KESTRION_AUTOTEST_EXPORT Header : public BlockStack
{
public:
    int type() const override;
};

// Blocks stacked at the bottom of every page.
class KESTRION_AUTOTEST_EXPORT Footer : public BlockStack
{
public:
    int type() const override;
    void paint(QPainter *painter, int const &page) override;
};

} // namespace Kestrion
