/*
 * Keeps a document's pages as a list whose entries store wrapped markup, a wrapped typed report,
 * or just the packed bytes a maker turns into a page on request. The append calls end in added,
 * which reports progress and notes a cancel that the filling loop then sees through carryOn.
 * Readers first ask isTyped and madeLater, to choose between what is stored and the maker. The
 * first page may be offered early, while later entries are still being added.
 */
#include "PageEntries.h"

#include "EntryStart.h"
#include "ReportEnvelope.h"
#include "Sql.h"
#include "ValuePack.h"
#include "WorkProgress.h"

#include "KestrionReport.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include <utility>

const QByteArray &PageEntries::Entry::bytes() const
{
    // Static, so that a reference can be returned for a typed entry too. Otherwise the reference
    // points into the entry and lasts no longer than it.
    static const QByteArray none;
    if (const QByteArray *markup = std::get_if<QByteArray>(&page))
        return *markup;
    if (const Kept *kept = std::get_if<Kept>(&page))
        return kept->bytes;
    return none;
}

const PageEntries::Held &PageEntries::Entry::held() const
{
    static const Held none;
    const Held *typed = std::get_if<Held>(&page);
    return typed ? *typed : none;
}

PageEntries::PageEntries() = default;

PageEntries::PageEntries(const Document::PageList &pages)
{
    m_entries.reserve(pages.size());
    for (const Document::Page &page : pages)
        m_entries.append(Entry{page.first, ReportEnvelope::wrapUtf8(page.second)});
}

PageEntries::PageEntries(Document::PageList &&pages)
{
    m_entries.reserve(pages.size());
    for (Document::Page &page : pages) {
        m_entries.append(Entry{page.first, ReportEnvelope::wrapUtf8(page.second)});
        // Lets go of this page's text at once; left to clear(), every page would be held in both
        // forms until the loop ended.
        page.second = QString();
    }
    pages.clear();
}

PageEntries::PageEntries(const Maker &maker)
    : m_maker(maker)
{
}

PageEntries PageEntries::typed(const ContentMaker &maker)
{
    PageEntries entries;
    entries.m_contentMaker = maker;
    return entries;
}

PageEntries PageEntries::typedOfRows(QSqlQuery &rows, const RowCaption &caption, const RowContentMaker &make)
{
    // The maker outlives the query, so it owns the column layout it needs to read packed rows
    // back. One record serves all the entries and copies of the list.
    const auto shape = std::make_shared<QSqlRecord>(rows.record());
    PageEntries entries = typed([shape, make](const QByteArray &kept) {
        ValuePack row(kept);
        return make(row.takeRecord(*shape));
    });
    entries.keepRows(rows, shape->count(), caption);
    return entries;
}

void PageEntries::keepRows(QSqlQuery &rows, int columns, const RowCaption &caption)
{
    // The statement steps before the cancel is looked at, so after a cancel one more row may be
    // read, but it is not added.
    while (Sql::next(rows) && carryOn()) {
        ValuePack kept;
        kept.add(rows, columns);
        appendKept(caption(rows, size() + 1), kept.data());
    }
}

void PageEntries::append(const QString &caption, const QString &markup)
{
    m_entries.append(Entry{caption, ReportEnvelope::wrapUtf8(markup)});
    added();
}

void PageEntries::append(const QString &caption, Kestrion::ReportContent &&body)
{
    // An empty body is stored without the envelope: isTyped then answers false and the report of
    // the page is empty, yet the entry still counts and keeps its caption.
    if (body.isEmpty()) {
        m_entries.append(Entry{caption, Held()});
        added();
        return;
    }
    // Read before the body is moved away. It marks where the body ends inside the wrapped report,
    // so that markup can write the body without what the envelope puts after it.
    const qsizetype end = body.size();
    Kestrion::ReportContent report = ReportEnvelope::wrap(std::move(body));
    // Held beside many others, the page takes no more room than its elements.
    report.squeeze();
    // The first page of a list of more pages, written whole, is offered as it
    // is held once the second is added, where it is waited for: the first
    // sheet shows while the rest of the list is written. A list of one page
    // (a blank form) is shown whole at once; its page is not offered.
    if (m_entries.size() == 1 && !m_entries.first().held().content.isEmpty())
        EntryStart::offerWrapped(m_entries.first().held().content);
    m_entries.append(Entry{caption, Held{std::move(report), end}});
    added();
}

void PageEntries::appendKept(const QString &caption, const QByteArray &kept)
{
    m_entries.append(Entry{caption, Kept{kept}});
    // The first page of a typed list is made at once where it is waited
    // for, while the rest of the list is read.
    if (m_entries.size() == 1 && m_contentMaker && EntryStart::wanted()) {
        // Shared by pointer because a mutex cannot be copied while the list can; the copies then
        // draw on the same body.
        m_madeFirst = std::make_shared<MadeFirst>();
        m_madeFirst->body = EntryStart::offer([this, &kept] { return m_contentMaker(kept); });
    }
    added();
}

void PageEntries::added()
{
    // The entry just added stays in the list; only the loops that ask carryOn stop.
    if (!WorkProgress::entryAdded(size()))
        m_cancelled = true;
}

QString PageEntries::caption(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).caption : QString();
}

QString PageEntries::markup(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return QString();
    const Entry &entry = m_entries.at(row);
    // A kept page goes through body, so asking for the markup of row 0 can use up the page made
    // early.
    if (isTyped(row))
        return entry.madeLater() ? body(row).contentMarkup()
                                 : entry.held().content.contentMarkup(entry.held().bodyEnd);
    if (!entry.madeLater())
        return ReportEnvelope::body(entry.bytes());
    // A list without a maker gives empty text here; calling an empty std::function would throw.
    return m_maker ? m_maker(entry.bytes()) : QString();
}

QByteArray PageEntries::report(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return QByteArray();
    if (isTyped(row))
        return ReportEnvelope::wrapUtf8(markup(row));
    const Entry &entry = m_entries.at(row);
    if (!entry.madeLater())
        return entry.bytes();
    return ReportEnvelope::wrapUtf8(m_maker ? m_maker(entry.bytes()) : QString());
}

bool PageEntries::isTyped(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return false;
    const Entry &entry = m_entries.at(row);
    // A kept entry is typed by the list's maker, a held one by its own content. Kept entries in
    // one list are therefore all typed or all markup.
    return entry.madeLater() ? bool(m_contentMaker) : !entry.held().content.isEmpty();
}

Kestrion::ReportContent PageEntries::body(int row) const
{
    if (!isTyped(row) || !m_entries.at(row).madeLater())
        return Kestrion::ReportContent();
    const Entry &entry = m_entries.at(row);
    if (row == 0 && m_madeFirst) {
        // Two copies of the list may ask at once, and only one may take the body. The exchange
        // leaves it empty, so the next request falls through to the maker, which runs after the
        // lock is released.
        const std::lock_guard<std::mutex> lock(m_madeFirst->mutex);
        if (!m_madeFirst->body.isEmpty())
            return std::exchange(m_madeFirst->body, Kestrion::ReportContent());
    }
    return m_contentMaker(entry.bytes());
}

Kestrion::ReportContent PageEntries::content(int row) const
{
    if (!isTyped(row))
        return Kestrion::ReportContent();
    // A held page is shared as it is held; a kept one's body, made now, is
    // wrapped in place.
    const Entry &entry = m_entries.at(row);
    return entry.madeLater() ? ReportEnvelope::wrap(body(row)) : entry.held().content;
}

void PageEntries::setOn(Kestrion::Report &report, int row) const
{
    if (isTyped(row))
        report.setContent(content(row));
    else
        report.setContent(this->report(row));
}

bool PageEntries::isKept(int row) const
{
    return row >= 0 && row < m_entries.size() && m_entries.at(row).madeLater();
}

Document::PageList PageEntries::toList() const
{
    Document::PageList pages;
    pages.reserve(m_entries.size());
    // Runs the maker for every kept entry, so the markup of the whole list is in memory together.
    for (int row = 0; row < m_entries.size(); ++row)
        pages.append({m_entries.at(row).caption, markup(row)});
    return pages;
}
