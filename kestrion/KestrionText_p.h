#pragma once

#include "KestrionBlockInterface_p.h"
#include "KestrionTextMeasures_p.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QFont;
class QTextLayout;

namespace Kestrion {

// One line of markup text ("text", "h1", "h2", "h3", "p"), wrapped to the
// available width by Qt's text layout, with font, colours, frame, spacing,
// alignment and an optional quarter turn counter-clockwise.
class KESTRION_AUTOTEST_EXPORT Text : public BlockInterface
{
public:
    Text();
    ~Text() override;

    /// Sets the text; the entities "&lt;", "&gt;", "&amp;" and "&quot;" are shown as the
    /// characters they stand for, any other "&" as it is.
    void setText(QString const &text);
    /// Sets the text as it stands: every character shown as it is, "&" too.
    void setLiteralText(QString const &text);
    /// Returns the text with its entities read as setText reads them, in one pass.
    static QString unescaped(QString const &text);
    /// Sets the font size in points.
    void setFontSize(int const &size);
    /// Sets the font family name.
    void setFontFamily(QString const &family);
    /// Switches the bold weight on or off.
    void setBold(bool const &bold);
    /// Switches the italic style on or off.
    void setItalic(bool const &italic);
    /// Sets the horizontal alignment of the lines.
    void setAlignment(Qt::Alignment const &alignment);
    /// Sets the colour of the text.
    void setFontColor(QColor const &color);
    /// Sets the fill of the block's rectangle.
    void setBackgroundColor(QColor const &color);
    /// Sets the colour of the frame line.
    void setBorderColor(QColor const &color);
    /// Sets the width of the frame line; 0 draws no frame.
    void setBorderWidth(float const &width);
    /// Sets the space above the text, inside the block.
    void setSpacingTop(int const &spacing);
    /// Sets the space below the text, inside the block.
    void setSpacingBottom(int const &spacing);
    /// Sets the offset of the text from the block's left edge.
    void setSpacingLeft(int const &spacing);
    /// Sets the space added to the text's natural width.
    void setSpacingRight(int const &spacing);
    /// Turns the text a quarter turn counter-clockwise, its lines running upwards.
    void setRotated(bool const &rotated);
    /// Gives the text its natural width as measured before with the same text and font, so that
    /// it need not be measured again: the width of its line laid out unbounded, with spacing right.
    void setNaturalWidth(int const &width);

    /// Returns the text as set, "$currentPage" tokens included.
    QString text() const { return m_text; }
    /// Returns the font size in points.
    int fontSize() const { return m_fontSize; }
    /// Returns the font family name.
    QString fontFamily() const { return m_fontFamily; }
    /// Returns whether the text is bold.
    bool isBold() const { return m_bold; }
    /// Returns whether the text is italic.
    bool isItalic() const { return m_italic; }
    /// Returns the space above the text, inside the block.
    int spacingTop() const { return m_spacingTop; }
    /// Returns the space below the text, inside the block.
    int spacingBottom() const { return m_spacingBottom; }
    /// Returns the horizontal alignment of the lines.
    Qt::Alignment alignment() const { return m_alignment; }
    /// Returns whether the text is turned a quarter turn.
    bool isRotated() const { return m_rotated; }
    /// Returns the natural width: the text on one unbounded line, with spacing right.
    int naturalWidth() const;
    /// Returns the text of every line of the layout for the last size, as the page shows it:
    /// a word divided at the end of a line with its hyphen.
    QStringList lines() const;
    /// Returns the font size the lines are laid out in: smaller than fontSize() where a code
    /// wider than its line was made smaller to stay undivided, but never below 6 points (or the
    /// text's own size where that is smaller).
    qreal laidOutFontSize() const;
    /// Returns the text as written with the break opportunities a line of that width divides
    /// it at (soft hyphens at the division points of a word wider than the line, zero-width
    /// spaces after the dividers of a code, word joiners in a unit in brackets, a zero-width
    /// space where a part too wide even in the smallest type wraps), and gives the size in
    /// points its lines are laid out in there; the text as written for a line that holds it.
    QString dividedFor(qreal const &lineWidth, qreal *pointSize = nullptr) const;

    void setCurrentPage(int const &page) override;
    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;
    QList<int> cuts() const override;
    void paintRange(QPainter *painter, int const &top, int const &height) override;
    int keepsHeightFrom() const override;
    int leastWidth() const override;
    void release() override;
    void dropShaped() override;

private:
    struct Piece;

    QString shownText() const;
    void makeLayout() const;
    QTextLayout *laidOut() const;
    void layout() const;
    TextMeasures::Key measuresKey() const;
    bool takeMeasures(TextMeasures::Key const &key) const;
    int lineAdvance() const;
    int layoutKeepsHeightFrom() const;
    void layoutLines(qreal const &lineWidth) const;
    void divideWords(QFont font, qreal const &lineWidth) const;
    int lineBottom(int line, int height) const;
    void paintLine(QPainter *painter, QSize const &s) const;
    void paintPiece(QPainter *painter, QSize const &s, Piece const &piece) const;
    void paintTurned(QPainter *painter, QSize const &s) const;
    void paintBox(QPainter *painter, QSize const &s) const;
    void updateLineWidth();
    void fontChanged();

    int m_fontSize = 10;
    float m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    QColor m_fontColor = Qt::black;
    QString m_text;
    QString m_fontFamily = QStringLiteral("Arial");
    QColor m_backgroundColor = Qt::transparent;
    int m_lineWidth = -1;
    // Made when the text is first measured or painted and let go by release(): a report of
    // thousands of texts keeps their measures, not their shaped glyphs.
    mutable QTextLayout *m_layout = nullptr;
    // The page number shown for "$currentPage"; 0 for none.
    int m_page = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_bold = false;
    bool m_italic = false;
    mutable bool m_stale = false;
    // Let go of while laid out: made again, it is laid out again.
    mutable bool m_released = false;
    int m_spacingTop = 0;
    int m_spacingLeft = 0;
    int m_spacingRight = 0;
    int m_spacingBottom = 0;
    bool m_rotated = false;

    QSize m_available{-1, -1};
    mutable int m_naturalWidth = -1;
    // The line width its widest number or code needs in the smallest type; -1 until measured.
    mutable int m_leastWidth = -1;
    // The height of the lines of the last layout.
    mutable int m_boundingHeight = 0;
    // Taken from an earlier layout of the same text, without a layout of its own: keepsHeightFrom().
    mutable int m_notedKeepsFrom = INT_MAX;
    // The layout was made from scratch for the text as it stands, and noted.
    mutable bool m_fresh = false;
    // A piece of a text taller than a whole page, or of a text in a table
    // row divided over pages: where it starts in the block, how high it is
    // and which lines it shows.
    struct Piece
    {
        int top = 0;
        int height = 0;
        int firstLine = 0;
        int lineCount = 0;
    };
    QList<Piece> m_pieces;
};

} // namespace Kestrion
