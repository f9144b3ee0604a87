#include "KestrionHTML_p.h"

#include "KestrionFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace Kestrion {

HTML::HTML()
    : m_document(new QTextDocument)
{
    installFontSubstitutes();
    m_document->setDocumentMargin(0);
}

HTML::~HTML()
{
    delete m_document;
}

void HTML::setHtml(QString const &html)
{
    m_document->setHtml(html);
}

void HTML::setCurrentPage(int const &page)
{
    m_currentPage = page;
}

void HTML::setSize(QSize const &available)
{
    m_width = available.width();
    m_pageHeight = available.height();
    m_document->setTextWidth(m_width);
    // A page height of 0 (a table cell measuring its natural size) would make
    // the document start a page at every line: lay it out in one long page.
    if (m_pageHeight > 0)
        m_document->setPageSize(QSizeF(m_width, m_pageHeight));
}

QSize HTML::size() const
{
    const QSizeF size = m_document->size();
    return QSize(qRound(size.width()), qRound(size.height()));
}

QList<QSize> HTML::split(int const &)
{
    if (m_pageHeight <= 0)
        return {size()};
    QList<QSize> parts;
    for (int total = int(m_document->size().height()); total > 0; total -= m_pageHeight)
        parts.append(QSize(m_width, qMin(m_pageHeight, total)));
    return parts;
}

void HTML::paint(QPainter *painter, int const &part)
{
    painter->save();
    // Rich text in a table cell or a watermark is given no page number and
    // shows the token as written, as a text line there does.
    const QTextCursor found = m_currentPage > 0 ? m_document->find(QStringLiteral("$currentPage")) : QTextCursor();
    const bool numbered = !found.isNull();
    if (numbered) {
        QTextCursor cursor(found);
        cursor.insertText(QString::number(m_currentPage));
    }
    const int pageHeight = qMax(0, m_pageHeight);
    painter->translate(0, -part * pageHeight);
    const QRect clip = m_pageHeight > 0 ? QRect(0, part * pageHeight, m_width, pageHeight)
                                        : QRect(QPoint(0, 0), size());
    m_document->drawContents(painter, clip);
    if (numbered)
        m_document->undo();
    painter->restore();
}

} // namespace Kestrion
