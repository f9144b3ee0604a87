#pragma once

#include "KestrionBlockInterface_p.h"

#include <QString>

class QTextDocument;

namespace Kestrion {

// A block of Qt rich text (the markup's "html" element), laid out by a text
// document in pages of the content frame's height.
class KESTRION_AUTOTEST_EXPORT HTML : public BlockInterface
{
public:
    HTML();
    ~HTML() override;

    /// Sets the rich text shown by the block.
    void setHtml(QString const &html);

    /// Returns the document that lays the rich text out.
    QTextDocument *document() const { return m_document; }

    void setCurrentPage(int const &page) override;
    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;

private:
    QTextDocument *m_document;
    int m_width = -1;
    int m_pageHeight = -1;
    int m_currentPage = 0;
};

} // namespace Kestrion
