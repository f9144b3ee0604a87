#pragma once

#include "kestrion_global.h"

#include "KestrionBlockLook_p.h"
#include "KestrionReadBounds_p.h"

#include <QColor>
#include <QDomDocument>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>
#include <QXmlStreamAttributes>

#include <functional>
#include <memory>
#include <vector>

class QXmlStreamReader;

namespace Kestrion {

class BlockCell;
class BlockInterface;
class MarkupScanner;
class MarkupSource;
class SegmentPlanner;
class Styled;
class Table;
class TableCell;
struct TableRow;
class Text;

// Defaults per element name: element name to (attribute, value), newest first.
using StyleTable = QMultiHash<QString, QPair<QString, QString>>;

// A frame element of a report as read: its name ("content", "header",
// "footer" or "watermark"), its attributes, whether it holds any node at all
// and its blocks in markup order, which the caller then owns.
struct KESTRION_AUTOTEST_EXPORT FrameMarkup
{
    QString name;
    QXmlStreamAttributes attributes;
    bool hasChildNodes = false;
    QList<BlockInterface *> blocks;

    /// Returns the value of the named attribute, or fallback where the element lacks it.
    QString attribute(QString const &name, QString const &fallback) const;
};

// Reads report markup into blocks in one pass over the text, without a
// document tree. Layout and painting are the blocks' business; the reader
// only interprets elements and attributes. It reads the markup as a document
// tree would hold it: text of white space alone is no node, every other
// text, comment or processing instruction is. It keeps the markup: the
// tables of the content keep their rows as markup and read them again when
// they are needed.
class KESTRION_AUTOTEST_EXPORT MarkupReader
{
public:
    MarkupReader();
    ~MarkupReader();
    MarkupReader(MarkupReader const &) = delete;
    MarkupReader &operator=(MarkupReader const &) = delete;

    /// Parses markup with every "&" taken literally; nesting beyond reason gives a null document.
    static QDomDocument parse(QString const &markup);
    /// Writes the registered defaults into an element that lacks those attributes.
    static void applyStyles(QDomElement &element, StyleTable const &styles);

    /// Reads a whole report: its frame elements in markup order, each with its blocks read under the
    /// style defaults registered before it. Markup that is not well-formed, nested beyond reason or
    /// not a report gives no frames.
    QList<FrameMarkup> read(QString const &markup);
    /// The same for markup given as UTF-8 text, which is kept as given, not copied, where it
    /// holds neither a "&" nor a byte order mark.
    QList<FrameMarkup> read(QByteArray const &utf8);
    /// Makes the following reads read of every table of the content only its first segments, at
    /// least rows rows of it, and skip the rest of its rows unread (isCut); -1 reads every row.
    void setHeadRows(int rows) { m_headRows = rows; }
    /// Makes the following reads ask carryOn after every segment of a table of the content whether
    /// to go on; where it says no, the read stops and gives nothing, incomplete. Empty for none.
    void setCarryOn(std::function<bool()> const &carryOn) { m_carryOn = carryOn; }
    /// Returns true when the last read left rows of a table out (setHeadRows).
    bool isCut() const { return m_cut; }
    /// Returns true when every table the last read cut had each of its columns' widths asked for
    /// as a percentage by the rows read, so that its column widths do not depend on the rest.
    bool cutColumnsFixed() const { return m_cutColumnsFixed; }
    /// Returns the tables the last read cut, owned by the frames' blocks.
    QList<Table *> cutTables() const { return m_cutTables; }
    /// Returns the markup of the last read as kept; null when nothing could be read.
    std::shared_ptr<MarkupSource> source() const { return m_source; }
    /// Reads again the rows (UTF-8 markup of the row nodes) of a table kept as markup, as the
    /// first reading read them: under the same style defaults, border and padding, the table's
    /// element at the same depth, with the block budget as it was before the rows.
    static QList<TableRow> readRows(QByteArray const &rows, StyleTable const &styles, double border, int padding,
                                    int depth, BlockBudget const &budget);
    /// Reads again one cell of a table kept as markup (the UTF-8 markup of the cell node), as the
    /// first reading read it when no bound was met; null when there is no cell.
    static TableCell *readCell(QByteArray const &cell, StyleTable const &styles, double border, int padding,
                               int depth);
    /// Returns false when the last read met one of the reader's bounds and left content out, or
    /// when non-empty markup could not be read at all.
    bool isComplete() const { return m_complete; }
    /// Returns true when the markup of the last read was not well-formed, so that nothing of it
    /// could be read (as opposed to a bound met).
    bool isUnreadable() const { return m_unreadable; }
    /// Forgets the kept markup and the reading state.
    void clear();

private:
    // Whether the UTF-8 text is white space alone, as QString::trimmed tells it.
    static bool isBlank(QByteArray const &utf8);
    QList<FrameMarkup> readReport(QByteArray const &prepared);
    void startPart(QXmlStreamReader &xml, QByteArray const &nodes, int depth, BlockBudget const &budget);
    void feedFrom(QByteArray const &text, qint64 from);
    bool feed();
    bool next();
    bool atNode() const;
    qint64 nodeEnd() const;
    void skipElement();
    QString elementText();
    void readStyles(StyleTable &styles);
    QList<BlockInterface *> readBlocks(StyleTable const &styles, bool *hasChildNodes = nullptr);
    void readText(QString const &name, QXmlStreamAttributes const &attributes, StyleTable const &styles,
                  QString const &text, QList<BlockInterface *> &blocks);
    // A text element's look: kept from an earlier text of the same element,
    // attributes and styles, or read from them in place of the oldest kept.
    struct KeptTextLook;
    TextLook const &textLook(QString const &name, QXmlStreamAttributes const &attributes, StyleTable const &styles);
    bool readTable(Styled const &attribute, StyleTable const &styles, Table **made);
    void readRowNode(TableRow &row, int &span, double border, int padding, StyleTable const &styles,
                     bool marked = false);
    void readRow(QList<TableCell *> &cells, int &span, double border, int padding, StyleTable const &styles,
                 QVector<qint64> *ends = nullptr);
    bool readRowsQuickly(Table *table, StyleTable const &styles, double border, int padding, QList<TableRow> &rows,
                         SegmentPlanner &planner, qint64 begin, qint64 &end, std::function<bool()> const &endSegment);
    bool readRowQuickly(MarkupScanner &scan, TableRow &row, int &span, double border, int padding,
                        StyleTable const &styles);
    bool readPlainRows(QByteArray const &rows, StyleTable const &styles, double border, int padding,
                       BlockBudget const &budget, QList<TableRow> &read);
    // A cell, its start tag just taken, read directly with its texts; plain
    // is false (and the cell incomplete) where it holds anything else.
    BlockCell *readCellQuickly(MarkupScanner &scan, QXmlStreamAttributes const &attributes, bool empty, double border,
                               int padding, StyleTable const &styles, int &span, bool &plain);
    bool readTextsQuickly(MarkupScanner &scan, QList<BlockInterface *> &blocks, StyleTable const &styles);
    struct KeptCellLook;
    CellLook const &cellLook(QXmlStreamAttributes const &cellAttributes, double border, int padding);
    BlockCell *makeCell(QXmlStreamAttributes const &cellAttributes, double border, int padding, int &span);
    QString readRichText(StyleTable const &styles);
    void readTree(QDomDocument &document, QDomNode &parent);
    bool roomForBlocks(int count);
    void giveBack(int count);

    QXmlStreamReader *m_xml = nullptr;
    // The stream reader of the reading: after a table whose rows were read directly, a new one
    // going on from its end; what it counts less than the markup.
    std::unique_ptr<QXmlStreamReader> m_reader;
    qint64 m_unitShift = 0;
    // The markup that reader has yet to be given, from m_fed on: it is handed over a piece at a
    // time, as the reader asks for more, instead of being decoded whole at the start.
    QByteArray m_feed;
    qint64 m_fed = 0;
    int m_depth = 0;
    bool m_failed = false;
    bool m_malformed = false;

    // Whether the tables of the content keep their rows as markup (not for
    // markup with a document type, whose declarations a segment read alone
    // would lack).
    bool m_keepTables = true;
    std::shared_ptr<MarkupSource> m_source;
    bool m_inContent = false;
    int m_tableDepth = 0;
    BlockBudget m_budget;
    bool m_complete = true;
    bool m_unreadable = false;
    // Rows of a table of the content read before the rest is skipped (-1: all), and what was cut.
    int m_headRows = -1;
    bool m_cut = false;
    bool m_cutColumnsFixed = true;
    QList<Table *> m_cutTables;
    std::function<bool()> m_carryOn;

    // What the attributes of the last few texts and the last cell read make
    // of them: the elements of a long table mostly repeat the same
    // attributes, its texts a few looks in turn (a centred number, a plain
    // name, an amount on the right).
    static constexpr int KeptTextLooks = 8;
    std::vector<std::unique_ptr<KeptTextLook>> m_textLooks;
    int m_nextTextLook = 0;
    std::unique_ptr<KeptCellLook> m_lastCell;
    int m_stylesVersion = 0;
};

} // namespace Kestrion
