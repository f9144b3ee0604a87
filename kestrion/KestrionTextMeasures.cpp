/*
 * Looks up and stores text measurements in two hash tables per thread, so no locking is needed. A
 * lookup tries the recent table first, then the older one, copying a hit there forward. That copy
 * and plain inserts both go through note(), the one place where the tables turn over.
 */
#include "KestrionTextMeasures_p.h"

namespace Kestrion {

namespace {
// Recent texts of one generation: some thousand distinct texts in a few
// fonts and widths, each a few hundred bytes.
constexpr int maxMeasures = 16384;
}

bool TextMeasures::Key::operator==(Key const &other) const
{
    return fontSize == other.fontSize && lineWidth == other.lineWidth && alignment == other.alignment
           && bold == other.bold && italic == other.italic && text == other.text && family == other.family;
}

size_t qHash(TextMeasures::Key const &key, size_t seed)
{
    return qHashMulti(seed, key.text, key.family, key.fontSize, key.lineWidth, key.alignment, key.bold, key.italic);
}

TextMeasures &TextMeasures::local()
{
    static thread_local TextMeasures measures;
    return measures;
}

TextMeasures::Measures const *TextMeasures::find(Key const &key)
{
    const auto recent = m_recent.constFind(key);
    if (recent != m_recent.cend())
        return &*recent;
    const auto older = m_older.constFind(key);
    if (older == m_older.cend())
        return nullptr;
    // Still in use: recent again.
    const Key kept = key;
    // Copied because note() may replace m_older, destroying the entry this iterator points to.
    const Measures measures = *older;
    return note(kept, measures);
}

void TextMeasures::insert(Key const &key, Measures const &measures)
{
    note(key, measures);
}

void TextMeasures::setNaturalWidth(Key const &key, int naturalWidth)
{
    // Same order as find(): a key can be in both tables, and the recent entry is the one returned.
    auto it = m_recent.find(key);
    if (it == m_recent.end()) {
        it = m_older.find(key);
        if (it == m_older.end())
            return;
    }
    it->naturalWidth = naturalWidth;
}

void TextMeasures::clear()
{
    m_recent.clear();
    m_older.clear();
}

TextMeasures::Measures *TextMeasures::note(Key const &key, Measures const &measures)
{
    // Checked before inserting, so the returned pointer is into the new table; the two together
    // hold at most 32768 entries.
    if (m_recent.size() >= maxMeasures) {
        m_older = std::move(m_recent);
        m_recent = QHash<Key, Measures>();
    }
    return &*m_recent.insert(key, measures);
}

} // namespace Kestrion
