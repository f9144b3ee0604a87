#include "KestrionTextMeasures.h"

namespace Kestrion {

namespace {
// Some thousand distinct texts in a few fonts and widths, each a few hundred bytes.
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

TextMeasures::Measures const *TextMeasures::find(Key const &key) const
{
    const auto it = m_measures.constFind(key);
    return it == m_measures.cend() ? nullptr : &*it;
}

void TextMeasures::insert(Key const &key, Measures const &measures)
{
    if (m_measures.size() >= maxMeasures)
        m_measures.clear();
    m_measures.insert(key, measures);
}

void TextMeasures::setNaturalWidth(Key const &key, int naturalWidth)
{
    const auto it = m_measures.find(key);
    if (it != m_measures.end())
        it->naturalWidth = naturalWidth;
}

} // namespace Kestrion
