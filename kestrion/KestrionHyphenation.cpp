#include "KestrionHyphenation.h"

#include "KestrionLogging.h"

#include <QFile>
#include <QFontMetricsF>

#include <hyphen.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Kestrion {

namespace {

constexpr QChar softHyphen(0x00AD);
constexpr QChar zeroWidthSpace(0x200B);
constexpr QChar wordJoiner(0x2060);
// Parts of a word shorter than this stay with it: no "a-" or "-y".
constexpr int shortestPart = 2;
// Longer runs of letters are no word of the language; Qt divides them anywhere.
constexpr int longestWord = 100;

// The Polish patterns, read once from the resource the build embeds.
HyphenDict *polishPatterns()
{
    static const std::unique_ptr<HyphenDict, void (*)(HyphenDict *)> patterns(
            [] {
                QFile file(QStringLiteral(":/kestrion/hyph_pl_PL.dic"));
                if (!file.open(QIODevice::ReadOnly)) {
                    qCDebug(lcKestrion) << "brak wzorców podziału wyrazów";
                    return static_cast<HyphenDict *>(nullptr);
                }
                QByteArray data = file.readAll();
                FILE *stream = fmemopen(data.data(), size_t(data.size()), "r");
                if (!stream)
                    return static_cast<HyphenDict *>(nullptr);
                HyphenDict *loaded = hnj_hyphen_load_file(stream);
                std::fclose(stream);
                return loaded;
            }(),
            [](HyphenDict *dictionary) {
                if (dictionary)
                    hnj_hyphen_free(dictionary);
            });
    return patterns.get();
}

// The word in the single-byte encoding of the patterns, lower case; empty
// when a character has no place in it.
QByteArray latin2(QStringView word)
{
    static const QString lower = QStringLiteral("ąćęłńóśźż");
    static const char bytes[] = "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF";
    QByteArray encoded;
    encoded.reserve(word.size());
    for (QChar character : word) {
        const QChar small = character.toLower();
        if (small.unicode() >= 'a' && small.unicode() <= 'z') {
            encoded.append(char(small.unicode()));
            continue;
        }
        const qsizetype index = lower.indexOf(small);
        if (index < 0)
            return QByteArray();
        encoded.append(bytes[index]);
    }
    return encoded;
}

// The characters after which a word of letters made of two divides.
bool isCompoundDivider(QChar character)
{
    return character == QLatin1Char('-') || character == QLatin1Char('/');
}

bool isDivider(QChar character)
{
    return character == QLatin1Char('.') || character == QLatin1Char('/') || character == QLatin1Char('-');
}

// A token with a digit in it is a code or a number.
bool isCode(QStringView token)
{
    for (QChar character : token) {
        if (character.isDigit())
            return true;
    }
    return false;
}

// Appends a code, with a break opportunity after every divider where the
// code is too wide, and returns the width of its widest undivided group.
qreal appendCode(QString &out, QStringView code, QFontMetricsF const &metrics, qreal width)
{
    const qreal whole = metrics.horizontalAdvance(code.toString());
    if (whole <= width || std::none_of(code.cbegin(), code.cend(), isDivider)) {
        out += code;
        return whole;
    }
    qreal widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= code.size(); ++i) {
        if (i < code.size() && !isDivider(code.at(i)))
            continue;
        const qsizetype end = qMin(i + 1, code.size());
        const QStringView group = code.mid(start, end - start);
        widest = qMax(widest, metrics.horizontalAdvance(group.toString()));
        out += group;
        if (end < code.size())
            out += zeroWidthSpace;
        start = end;
    }
    return widest;
}

// Appends a word, with soft hyphens at its division points where it is too
// wide, and returns the width of its widest part that none may divide, with
// the hyphen that ends it on its line.
qreal appendWord(QString &out, QStringView word, QFontMetricsF const &metrics, qreal width)
{
    // Leading and trailing punctuation stays outside the word.
    qsizetype first = 0;
    qsizetype last = word.size();
    while (first < last && !word.at(first).isLetter())
        ++first;
    while (last > first && !word.at(last - 1).isLetter())
        --last;
    const qreal whole = metrics.horizontalAdvance(word.toString());
    if (whole <= width) {
        out += word;
        return whole;
    }
    if (last - first < 2 * shortestPart) {
        out += word;
        return whole;
    }
    const qsizetype begin = out.size();
    out += word.left(first);
    // A compound with its own dashes or slashes ("odzysku/unieszkodliwiania",
    // "łódzkie/kutnowski/Kutno") divides after them first; each part on its own.
    const QStringView core = word.mid(first, last - first);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= core.size(); ++i) {
        if (i < core.size() && !isCompoundDivider(core.at(i)))
            continue;
        const QStringView part = core.mid(start, i - start);
        const QList<int> at = Hyphenation::points(part);
        qsizetype from = 0;
        for (int point : at) {
            out += part.mid(from, point - from);
            out += softHyphen;
            from = point;
        }
        out += part.mid(from);
        if (i < core.size()) {
            out += core.at(i);
            if (i + 1 < core.size())
                out += zeroWidthSpace;
        }
        start = i + 1;
    }
    out += word.mid(last);
    // The parts between the division points, each as its line shows it: a
    // part divided at a soft hyphen with the hyphen, one after a dash or a
    // slash with that.
    qreal widest = 0;
    const QString divided = QStringView(out).mid(begin).toString();
    qsizetype from = 0;
    for (qsizetype i = 0; i <= divided.size(); ++i) {
        if (i < divided.size() && divided.at(i) != softHyphen && divided.at(i) != zeroWidthSpace)
            continue;
        QString part = divided.mid(from, i - from);
        if (i < divided.size() && divided.at(i) == softHyphen)
            part += QLatin1Char('-');
        widest = qMax(widest, metrics.horizontalAdvance(part));
        from = i + 1;
    }
    return widest;
}

// True for a token that a line must not divide where it fits on one: a unit
// or an answer in brackets with a slash ("[zł/Mg]", "[tak/nie]"), a code with
// a leading dot (".10").
bool keptWhole(QStringView token)
{
    if (token.size() < 2)
        return false;
    const QChar first = token.front();
    if (first == QLatin1Char('[') || first == QLatin1Char('('))
        return token.contains(QLatin1Char('/'));
    return first == QLatin1Char('.') && token.at(1).isDigit();
}

// Appends a token that fits on its line and must stay whole there, with
// word joiners after its slashes and its leading dot, where a line could
// otherwise break.
void appendJoined(QString &out, QStringView token)
{
    for (qsizetype i = 0; i < token.size(); ++i) {
        out += token.at(i);
        if (i + 1 < token.size() && (token.at(i) == QLatin1Char('/') || (i == 0 && token.at(i) == QLatin1Char('.'))))
            out += wordJoiner;
    }
}

} // namespace

QList<int> Hyphenation::points(QStringView word)
{
    QList<int> found;
    if (word.size() < 2 * shortestPart || word.size() > longestWord)
        return found;
    HyphenDict *patterns = polishPatterns();
    const QByteArray encoded = latin2(word);
    if (!patterns || encoded.size() != word.size())
        return found;
    QByteArray hyphens(encoded.size() + 5, '\0');
    char **replacements = nullptr;
    int *positions = nullptr;
    int *cuts = nullptr;
    if (hnj_hyphen_hyphenate3(patterns, encoded.constData(), int(encoded.size()), hyphens.data(), nullptr,
                              &replacements, &positions, &cuts, shortestPart, shortestPart, shortestPart,
                              shortestPart)
        != 0)
        return found;
    // Replacements belong to languages that change letters at a division;
    // Polish has none, and a division that would need one is not taken.
    for (int i = shortestPart - 1; i < encoded.size() - shortestPart; ++i) {
        if ((hyphens.at(i) & 1) && !(replacements && replacements[i]))
            found.append(i + 1);
    }
    if (replacements) {
        for (int i = 0; i < encoded.size(); ++i)
            std::free(replacements[i]);
        std::free(replacements);
    }
    std::free(positions);
    std::free(cuts);
    return found;
}

Hyphenation::Breakable Hyphenation::breakable(QString const &text, QFontMetricsF const &metrics, qreal const &width)
{
    Breakable result;
    result.text.reserve(text.size() + 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QStringView token = QStringView(text).mid(start, i - start);
        if (keptWhole(token) && metrics.horizontalAdvance(token.toString()) <= width) {
            appendJoined(result.text, token);
            result.widestPart = qMax(result.widestPart, metrics.horizontalAdvance(token.toString()));
        } else if (isCode(token))
            result.widestPart = qMax(result.widestPart, appendCode(result.text, token, metrics, width));
        else
            result.widestPart = qMax(result.widestPart, appendWord(result.text, token, metrics, width));
        if (i < text.size())
            result.text += text.at(i);
        start = i + 1;
    }
    return result;
}

} // namespace Kestrion
