#pragma once

#include "helper_global.h"

#include "Document.h"

#include "KestrionReportContent.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <variant>

class QSqlQuery;
class QSqlRecord;

namespace Kestrion {
class Report;
}

// The page list of one run of a document as the document page holds it: one
// entry per page, each a caption and a markup body. An entry either holds
// its markup, made when the list was built (every page of prepare), or keeps
// only what its markup is made from (the ids and values of its rows, packed
// small), and the list's maker makes the markup each time it is asked for:
// when the page is previewed, printed or exported. A list of a hundred
// thousand cards so holds their captions and rows, not their markup.
//
// An entry that holds its markup holds it once, as the whole report markup
// in UTF-8 (ReportEnvelope), the form the renderer keeps: the report of the
// page (report) shares it, so that a page of a long register is held once
// while it is shown, printed or exported, not as text, a wrapped copy and
// the renderer's copy besides.
//
// A document may write its pages as typed content (PageContent) instead of
// markup: an entry then holds, or its maker makes, the page's typed body,
// which the report takes as it stands (setOn), without markup written or
// read. Its markup (markup, report) is still given, written from the typed
// body, for whatever reads a page as text.
//
// The first kept entry of a typed list is made as soon as it is added where
// the first page is waited for (EntryStart): the document page shows its
// first sheet while the rest of the list is read. The page so made is held
// until it is first asked for (the report of the page shown), so that it is
// made once; asked again, the maker makes it anew. A first held entry is
// offered as it is held as soon as a second is added.
//
// What a kept entry holds must be enough on its own: the maker reads the
// base tables, never a working table that another document refills
// meanwhile. The first kept entry of a typed list may be made while the
// statement that lists the entries is still read (the first page shown
// early): a maker writes no table that statement reads. Copies share their
// entries.
class HELPER_EXPORT PageEntries
{
public:
    // Makes the markup of an entry from what the entry keeps.
    using Maker = std::function<QString(const QByteArray &kept)>;
    // Makes the typed body of an entry (PageContent::takeBody) from what it keeps.
    using ContentMaker = std::function<Kestrion::ReportContent(const QByteArray &kept)>;

    // An empty list.
    PageEntries();
    // The pages of prepare, each entry holding its markup; pages given to
    // be moved go as they are converted.
    PageEntries(const Document::PageList &pages);
    PageEntries(Document::PageList &&pages);
    // An empty list whose kept entries the maker makes.
    explicit PageEntries(const Maker &maker);
    // An empty list whose kept entries the maker makes as typed bodies.
    static PageEntries typed(const ContentMaker &maker);

    // The entries of the rows a statement gives (executed, before its first
    // row), one kept entry per row: each keeps its row packed (ValuePack),
    // is captioned by `caption` from the query on the row and the entry's
    // number from 1, and is made as a typed body (PageContent::takeBody) by
    // `make` from the row read back, with the columns of the statement.
    // Stops adding when the user cancels.
    using RowCaption = std::function<QString(const QSqlQuery &row, int number)>;
    using RowContentMaker = std::function<Kestrion::ReportContent(const QSqlRecord &row)>;
    static PageEntries typedOfRows(QSqlQuery &rows, const RowCaption &caption, const RowContentMaker &make);

    // Adds an entry that holds its markup.
    void append(const QString &caption, const QString &markup);
    // Adds an entry that holds its typed body (PageContent::takeBody), in
    // the envelope it is shown in (ReportEnvelope::wrap): the report of the
    // page shares it, so that the page is held once while it is shown. The
    // body is taken over, not copied, where nothing else shares it: a page
    // is handed over (PageContent::takeBody, std::move), never appended
    // while its writer or a copy of it goes on holding it. The first entry
    // is offered as it is held, where the first page is waited for, once a
    // second is added.
    void append(const QString &caption, Kestrion::ReportContent &&body);
    // Adds an entry whose markup the maker makes from the kept bytes.
    void appendKept(const QString &caption, const QByteArray &kept);

    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The caption of entry row; empty outside the list.
    QString caption(int row) const;
    // The markup of entry row, made now for a kept entry; empty outside the list.
    QString markup(int row) const;
    // The whole report markup of entry row (ReportEnvelope) as UTF-8 text:
    // the entry's own, shared, where it holds its markup; made now for a kept
    // entry. Empty outside the list.
    QByteArray report(int row) const;
    // True when entry row is typed content: held, or made by a typed maker.
    bool isTyped(int row) const;
    // The whole typed report of entry row (its body in ReportEnvelope's
    // frames), made now for a kept entry; empty for an entry of markup.
    Kestrion::ReportContent content(int row) const;
    // Gives the report entry row: its typed report, or its report markup.
    void setOn(Kestrion::Report &report, int row) const;
    // True when entry row keeps what its markup is made from, not the markup.
    bool isKept(int row) const;
    // True when both are copies of one list, holding the same entries.
    bool isCopyOf(const PageEntries &other) const
    {
        return size() == other.size() && m_entries.constData() == other.m_entries.constData();
    }
    // Every entry with its markup, in order: what prepare returns.
    Document::PageList toList() const;

    // False once the user cancelled the generation that builds the list
    // (GenerationProgress); a document's loop stops adding then.
    bool carryOn() const { return !m_cancelled; }

private:
    // Appends a kept entry per row of the statement, each its row packed.
    void keepRows(QSqlQuery &rows, int columns, const RowCaption &caption);
    // What an entry keeps for a maker to make its page from.
    struct Kept
    {
        QByteArray bytes;
    };
    // The typed report an entry holds (its body in ReportEnvelope's frames)
    // and the end of its body there.
    struct Held
    {
        Kestrion::ReportContent content;
        qsizetype bodyEnd = 0;
    };
    // An entry holds one of: the report markup (ReportEnvelope::wrapUtf8),
    // what the maker makes it from, the typed report; a list of a hundred
    // thousand entries holds no room for the other two.
    struct Entry
    {
        QString caption;
        std::variant<QByteArray, Kept, Held> page;

        bool madeLater() const { return std::holds_alternative<Kept>(page); }
        // The markup held or the bytes kept; empty for a typed report.
        const QByteArray &bytes() const;
        // The typed report held; empty for markup or a kept entry.
        const Held &held() const;
    };

    // The typed body of entry row, made now for a kept entry; empty for a
    // held one or markup.
    Kestrion::ReportContent body(int row) const;

    void added();

    // The first entry's typed body made while the list was read, held
    // until it is first asked for; shared by the copies.
    struct MadeFirst
    {
        std::mutex mutex;
        Kestrion::ReportContent body;
    };
    std::shared_ptr<MadeFirst> m_madeFirst;

    QList<Entry> m_entries;
    Maker m_maker;
    ContentMaker m_contentMaker;
    bool m_cancelled = false;
};
