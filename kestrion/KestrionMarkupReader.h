#pragma once

#include "kestrion_global.h"

#include <QColor>
#include <QDomDocument>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>

namespace Kestrion {

class BlockInterface;
class Styled;
class Table;

// Defaults per element name: element name to (attribute, value), newest first.
using StyleTable = QMultiHash<QString, QPair<QString, QString>>;

// Reads report markup into blocks and writes the HTML mirror of the content
// as it goes. Layout and painting are the blocks' business; the reader only
// interprets elements and attributes.
class KESTRION_EXPORT MarkupReader
{
public:
    /// Parses markup with every "&" taken literally; nesting beyond reason gives a null document.
    static QDomDocument parse(QString const &markup);
    /// Registers the defaults carried by the children of a style element.
    static void addStyles(QDomElement const &style, StyleTable &styles);
    /// Writes the registered defaults into an element that lacks those attributes.
    static void applyStyles(QDomElement &element, StyleTable const &styles);

    /// Reads first and its following siblings as block elements into blocks, in markup order.
    QList<BlockInterface *> readBlocks(QDomNode const &first, StyleTable const &styles);
    /// Says whether the blocks being read belong to a content frame (only those mirror their text).
    void setInContent(bool inContent);
    /// Returns the HTML mirror written so far: the body of the HTML page.
    QString const &html() const { return m_html; }
    /// Returns the number of table cells open while reading; 0 outside tables.
    int cellDepth() const { return m_cellDepth; }
    /// Forgets the mirror and the reading state.
    void clear();

    /// Reads a decimal integer; anything else counts as 0.
    static int toInt(QString const &value);
    /// Reads a decimal number with a point; anything else counts as 0.
    static double toReal(QString const &value);
    /// Reads a length in device units, bounded to 0 and a size no page reaches.
    static int toLength(QString const &value);
    /// Reads a decimal integer bounded to lower and upper.
    static int toBoundedInt(QString const &value, int lower, int upper);
    /// Reads a decimal number bounded to lower and upper; a value that is no number counts as 0.
    static double toBoundedReal(QString const &value, double lower, double upper);
    /// Reads a switch: on for exactly "yes", "1" or "true".
    static bool isOn(QString const &value);
    /// Reads a colour name; an unknown name gives an invalid colour.
    static QColor toColor(QString const &value);
    /// Turns the words of a cell's align attribute into alignment flags.
    static Qt::Alignment cellAlignment(QString const &words);

private:
    void readText(Styled const &attribute, QString const &text, QList<BlockInterface *> &blocks);
    Table *readTable(QDomElement const &element, Styled const &attribute, StyleTable const &styles);
    bool roomForBlocks(int count);

    QString m_html;
    int m_cellDepth = 0;
    bool m_inContent = false;
    int m_tableDepth = 0;
    int m_blockCount = 0;
};

} // namespace Kestrion
