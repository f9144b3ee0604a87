#include "KestrionHyphenation_p.h"

#include "KestrionLogging_p.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>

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

// The token without the brackets, quotes and punctuation around it.
QStringView coreOf(QStringView token)
{
    static const QString leading = QStringLiteral("([\"„");
    static const QString trailing = QStringLiteral(")]\"”,;:.");
    qsizetype first = 0;
    qsizetype last = token.size();
    while (first < last && leading.contains(token.at(first)))
        ++first;
    while (last > first && trailing.contains(token.at(last - 1)))
        --last;
    return token.mid(first, last - first);
}

// Figures and the signs between them alone, with a figure: a number, an
// amount, a date, an identifier, a code ("999999999,9999", "123-456-78-90",
// "2026-05-10", "38.11.21", "16 01 04*" group by group).
bool isFigureToken(QStringView core)
{
    static const QString signs = QStringLiteral(",.-/:*%+\u2212");
    bool figure = false;
    for (QChar character : core) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
            figure = true;
        else if (!signs.contains(character))
            return false;
    }
    return figure;
}

// The written form of a date or a time a form asks for: "dd-mm-rrrr",
// "rrrr-mm-dd", "mm.rrrr", "gg:mm".
bool isDateForm(QStringView core)
{
    static const QRegularExpression form(
            QStringLiteral("^(dd|mm|rr|rrrr|gg)([-./:](dd|mm|rr|rrrr|gg))+$"),
            QRegularExpression::CaseInsensitiveOption);
    if (core.size() < 5 || !QStringLiteral("dmrgDMRG").contains(core.front()))
        return false;
    return form.match(core).hasMatch();
}

// The first group of a code whose groups stand a space apart ("20" of
// "20 03 01", "1" of "1 234,56") and each group after it.
bool startsGroups(QStringView token)
{
    if (token.isEmpty() || token.size() > 4)
        return false;
    return std::all_of(token.cbegin(), token.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool continuesGroups(QStringView core)
{
    static const QRegularExpression group(QStringLiteral("^[0-9]{2,4}(\\*|[,.][0-9]+)?$"));
    return group.match(core).hasMatch();
}

// Groups a space apart longer than this are no code but a list of numbers.
constexpr qsizetype longestGroups = 40;

// A token between white space, or tokens a space apart that form one code,
// as [begin, end) of the text; whole when a line must never divide it.
struct Unit
{
    qsizetype begin = 0;
    qsizetype end = 0;
    bool whole = false;
    // Groups a space apart ("20 03 01"), and whether a further group may follow.
    bool groups = false;
    bool open = false;
};

QList<Unit> unitsOf(QStringView text)
{
    QList<Unit> units;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        if (i > start) {
            const QStringView token = text.mid(start, i - start);
            const QStringView core = coreOf(token);
            Unit *last = units.isEmpty() ? nullptr : &units.last();
            if (last && last->open && last->end + 1 == start && text.at(last->end) == QLatin1Char(' ')
                && core.data() == token.data() && continuesGroups(core) && i - last->begin <= longestGroups) {
                last->end = i;
                last->groups = true;
                last->open = core.size() == token.size() && startsGroups(token);
            } else {
                units.append(Unit{start, i, isFigureToken(core) || isDateForm(core), false, startsGroups(token)});
            }
        }
        start = i + 1;
    }
    return units;
}

// Appends a part that no line may divide: its spaces no-break spaces (a line
// breaks after a space whatever follows it), word joiners after its dashes,
// slashes and a leading dot, where a line could otherwise break.
void appendWhole(QString &out, QStringView part)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar character = part.at(i);
        if (character == QLatin1Char(' ')) {
            out += QChar(QChar::Nbsp);
            continue;
        }
        out += character;
        const bool leadingDot = character == QLatin1Char('.') && (i == 0 || !part.at(i - 1).isDigit());
        if (i + 1 < part.size() && (character == QLatin1Char('-') || character == QLatin1Char('/') || leadingDot))
            out += wordJoiner;
    }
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
        // A part that fits its line with the dash or slash after it is not
        // hyphenated: the line breaks after that dash or slash instead.
        const qreal partWidth = metrics.horizontalAdvance(core.mid(start, qMin(i + 1, core.size()) - start).toString());
        const QList<int> at = partWidth <= width ? QList<int>() : Hyphenation::points(part);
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

Hyphenation::Breakable Hyphenation::breakable(QString const &text, QFontMetricsF const &metrics, qreal const &width,
                                              qreal const &smallest)
{
    Breakable result;
    result.text.reserve(text.size() + 16);
    const auto appendToken = [&](QStringView token, bool whole) {
        const qreal advance = metrics.horizontalAdvance(token.toString());
        if (whole) {
            appendWhole(result.text, token);
            result.widestPart = qMax(result.widestPart, advance);
        } else if (keptWhole(token) && advance <= width) {
            appendJoined(result.text, token);
            result.widestPart = qMax(result.widestPart, advance);
        } else if (isCode(token)) {
            result.widestPart = qMax(result.widestPart, appendCode(result.text, token, metrics, width));
        } else {
            result.widestPart = qMax(result.widestPart, appendWord(result.text, token, metrics, width));
        }
    };
    qsizetype done = 0;
    for (const Unit &unit : unitsOf(text)) {
        result.text += QStringView(text).mid(done, unit.begin - done);
        const QStringView part = QStringView(text).mid(unit.begin, unit.end - unit.begin);
        // Groups a space apart stay on one line where they fit it in the
        // smallest type; else each group stays whole on its own.
        if (unit.groups && metrics.horizontalAdvance(part.toString()) * smallest > width) {
            qsizetype from = 0;
            for (qsizetype i = 0; i <= part.size(); ++i) {
                if (i < part.size() && part.at(i) != QLatin1Char(' '))
                    continue;
                appendToken(part.mid(from, i - from), true);
                if (i < part.size())
                    result.text += part.at(i);
                from = i + 1;
            }
        } else {
            appendToken(part, unit.whole);
        }
        done = unit.end;
    }
    result.text += QStringView(text).mid(done);
    return result;
}

qreal Hyphenation::widestWhole(QStringView text, QFontMetricsF const &metrics)
{
    qreal widest = 0;
    for (const Unit &unit : unitsOf(text)) {
        if (unit.whole)
            widest = qMax(widest, metrics.horizontalAdvance(text.mid(unit.begin, unit.end - unit.begin).toString()));
    }
    return widest;
}

} // namespace Kestrion
