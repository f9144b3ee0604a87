/*
 * Lists the words of a PDF with their places on each sheet, and tells how two such lists differ.
 * ofPdf() reads the words from the output of pdftotext, text() turns them into lines, and write()
 * and read() keep those lines in a file. differences() works on the texts alone: placesOf() cuts
 * each into named places, which are paired by name and compared word by word through sameWord().
 * The line format is therefore shared, and a change in text() needs the same change in placesOf()
 * and sameWord().
 */
#include "SheetWords.h"

#include "ToolOutput.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Differences listed in full; the rest are counted.
const int ListedDifferences = 12;

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

// A run's text as its sheets: the place of each ("run 1, page 2, sheet 1")
// in order, with its size line and its word lines.
struct Place
{
    QString name;
    QString size;
    QStringList words;
};

// A sheet belongs to the latest run and page lines above it, so the order of the lines matters.
// Runs and pages get places of their own, with no size, so that one without any sheets is still
// compared.
QList<Place> placesOf(const QString &text)
{
    QList<Place> places;
    QString run;
    QString page;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("document "))) {
            // Left out of the places, so a changed document line is no difference.
            continue;
        } else if (line.startsWith(QLatin1String("run "))) {
            run = line;
            places.append({run, QString(), {}});
        } else if (line.startsWith(QLatin1String("page "))) {
            page = line;
            places.append({run + QStringLiteral(", ") + page, QString(), {}});
        } else if (line.startsWith(QLatin1String("sheet "))) {
            // The size follows the last space: "sheet 1 595.00x842.00" gives the name part "sheet
            // 1" and the size "595.00x842.00".
            const qsizetype size = line.lastIndexOf(QLatin1Char(' '));
            places.append({run + QStringLiteral(", ") + page + QStringLiteral(", ") + line.left(size),
                           line.mid(size + 1), {}});
        } else if (!places.isEmpty()) {
            // Any other line is a word line of the place opened last; lines before the first place
            // are dropped.
            places.last().words.append(line);
        }
    }
    return places;
}

// Whether two word lines show the same word within the tolerance.
bool sameWord(const QString &before, const QString &after)
{
    if (before == after)
        return true;
    const QStringList a = before.split(QLatin1Char(' '));
    const QStringList b = after.split(QLatin1Char(' '));
    // A word line is four edges and then the text, which may itself hold spaces, so everything
    // from the fifth part on must be equal. Lines with fewer parts match only when identical.
    if (a.size() < 5 || b.size() < 5 || a.mid(4) != b.mid(4))
        return false;
    for (int edge = 0; edge < 4; ++edge) {
        // The small addition lets through a difference of just the tolerance, which doubles can
        // put slightly above it: 1.10 - 1.00 comes out a little over 0.1.
        if (std::abs(a.at(edge).toDouble() - b.at(edge).toDouble()) > SheetWords::Tolerance + 1e-9)
            return false;
    }
    return true;
}

} // namespace

SheetWords SheetWords::ofPdf(const QString &file)
{
    SheetWords words;
    const QString html = ToolOutput::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // Without any output there is nothing to parse, and the result has no sheets.
    if (html.isNull())
        return words;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto value = [&attributes](const char *name) {
            // A missing or unreadable attribute counts as 0.
            return attributes.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("page")) {
            words.m_sheets.append({value("width"), value("height"), {}});
        } else if (xml.name() == QLatin1String("word") && !words.m_sheets.isEmpty()) {
            const double left = value("xMin");
            const double top = value("yMin");
            const double right = value("xMax");
            const double bottom = value("yMax");
            // readElementText() moves the reader to the word's end tag, and the loop goes on from
            // there. An element inside a word would be an error of the reader.
            words.m_sheets.last().words.append({left, top, right, bottom, xml.readElementText()});
        }
    }
    // Output that breaks off or is malformed makes the result invalid, though the sheets read up
    // to there stay in it.
    words.m_valid = !xml.hasError();
    return words;
}

QString SheetWords::text() const
{
    QString text;
    for (int sheet = 0; sheet < m_sheets.size(); ++sheet) {
        const Sheet &each = m_sheets.at(sheet);
        text += QStringLiteral("sheet %1 %2x%3\n").arg(sheet + 1).arg(number(each.width), number(each.height));
        for (const Word &word : each.words) {
            // The text comes last, so spaces in it do not shift the four edges.
            text += number(word.left) + QLatin1Char(' ') + number(word.top) + QLatin1Char(' ') + number(word.right)
                    + QLatin1Char(' ') + number(word.bottom) + QLatin1Char(' ') + word.text + QLatin1Char('\n');
        }
    }
    return text;
}

bool SheetWords::write(const QString &file, const QString &text)
{
    QFile out(file);
    // flush() is part of the answer because write() may only fill the buffer; a full disk can show
    // up as late as here.
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0 && out.flush();
}

bool SheetWords::read(const QString &file, QString &text)
{
    QFile in(file);
    // On failure the caller's text is left as it was.
    if (!in.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(in.readAll());
    return true;
}

// The changed and missing places come first, in the order of the earlier text, then the new ones.
// A place that only moved is no difference.
QStringList SheetWords::differences(const QString &before, const QString &after)
{
    const QList<Place> was = placesOf(before);
    const QList<Place> is = placesOf(after);
    QHash<QString, int> afterPlaces;
    for (int at = 0; at < is.size(); ++at)
        afterPlaces.insert(is.at(at).name, at);
    QStringList found;
    int count = 0;
    const auto note = [&](const QString &difference) {
        // Counts past the limit too: 15 differences give 12 lines and "and 3 more".
        if (++count <= ListedDifferences)
            found.append(difference);
    };
    QHash<QString, int> beforePlaces;
    for (const Place &place : was) {
        // Only the key is used, to find the new places below.
        beforePlaces.insert(place.name, 0);
        const auto other = afterPlaces.constFind(place.name);
        if (other == afterPlaces.cend()) {
            // A page that is gone is noted once for itself and once for each of its sheets, as
            // they are all places.
            note(QStringLiteral("%1: gone").arg(place.name));
            continue;
        }
        const Place &now = is.at(*other);
        if (place.size != now.size)
            note(QStringLiteral("%1: sheet %2, was %3").arg(place.name, now.size, place.size));
        const qsizetype common = qMin(place.words.size(), now.words.size());
        for (qsizetype word = 0; word < common; ++word) {
            if (!sameWord(place.words.at(word), now.words.at(word))) {
                // Both words go into one arg() call, so a word such as "%4" is not taken for a
                // placeholder.
                note(QStringLiteral("%1, word %2: \"%3\", was \"%4\"")
                             .arg(place.name)
                             .arg(word + 1)
                             .arg(now.words.at(word), place.words.at(word)));
                // Only the first differing word is told: one word added or lost shifts all those
                // after it, and each would be noted.
                break;
            }
        }
        // Needed besides the comparison above, which stops at the shorter list and does not see
        // words added or lost at the end.
        if (place.words.size() != now.words.size())
            note(QStringLiteral("%1: %2 words, was %3").arg(place.name).arg(now.words.size()).arg(place.words.size()));
    }
    for (const Place &place : is) {
        if (!beforePlaces.contains(place.name))
            note(QStringLiteral("%1: new").arg(place.name));
    }
    if (count > ListedDifferences)
        found.append(QStringLiteral("and %1 more").arg(count - ListedDifferences));
    return found;
}
