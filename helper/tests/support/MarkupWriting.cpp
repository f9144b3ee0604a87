/*
 * Joins strings into the markup of cells, paragraphs and headings. A cell is written either round
 * one paragraph or round ready markup, and the value methods end in one of these two. Only the
 * methods that take a QVariant escape what they are given.
 */
#include "MarkupWriting.h"

#include "Document.h"
#include "Markup.h"

QString MarkupWriting::text(const TableCell &look, const QString &markup)
{
    // No space is put between the tag name and the look's strings, so each must be empty or bring
    // its own leading blank.
    return QLatin1String("<td") + look.m_attributes + QLatin1String("><p") + look.m_paragraph + QLatin1Char('>')
            + markup + QLatin1String("</p></td>");
}

QString MarkupWriting::paragraph(const TableCell &look, const QString &markup)
{
    return QLatin1String("<p") + look.m_paragraph + QLatin1Char('>') + markup + QLatin1String("</p>");
}

QString MarkupWriting::value(const TableCell &look, const QVariant &value)
{
    return text(look, Document::valueText(Markup::escape(value)));
}

QString MarkupWriting::captioned(const TableCell &look, const QString &caption, const QVariant &value)
{
    return holding(look, paragraph(look, caption) + paragraph(look, Document::valueText(Markup::escape(value))));
}

QString MarkupWriting::holding(const TableCell &look, const QString &markup)
{
    return QLatin1String("<td") + look.m_attributes + QLatin1Char('>') + markup + QLatin1String("</td>");
}

QString MarkupWriting::text(const Paragraph &look, const QString &markup)
{
    QString written = paragraph(look.m_look, markup);
    if (look.m_level > 0) {
        // The cell's paragraph "<p …>…</p>" named as the heading it is.
        const QString name = QLatin1Char('h') + QString::number(look.m_level);
        // At level 1 the opening p becomes h1 and the text grows by one, so the closing p is
        // counted from the end: with the text x it stands at index 7 of 9 characters.
        written.replace(1, 1, name);
        written.replace(written.size() - 2, 1, name);
    }
    return written;
}

QString MarkupWriting::blank(int lines)
{
    return text(Paragraph(), QString()).repeated(lines);
}

QString MarkupWriting::pageBreak()
{
    return QStringLiteral("<break/>");
}
