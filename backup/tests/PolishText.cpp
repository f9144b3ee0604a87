/*
 * Judges a message in two passes: a word from a fixed English list rejects it at once, then the
 * numbers before a form of "bajt" are parsed and the noun is compared with the form the number
 * requires. The first mismatch rejects the text; one with neither passes.
 */
#include "PolishText.h"

#include <QRegularExpression>

bool PolishText::isPolish(const QString &text)
{
    // Words of the system's, SQLite's and Qt's English error texts, whole
    // words in any case.
    static const QRegularExpression english(
            QStringLiteral("\\b(file|database|disk|error|unable|cannot|not|such|is|the|of|"
                           "space|left|device|permission|denied|unknown|statement|execute|"
                           "bytes?|read|write|open|full|malformed|corrupt)\\b"),
            QRegularExpression::CaseInsensitiveOption);
    if (english.match(text).hasMatch())
        return false;
    // Every count of bytes in its form: "1 bajt", "2-4 bajty" (not 12-14),
    // "bajtów" otherwise.
    static const QRegularExpression counted(QStringLiteral("(\\d[\\d\\x{a0} ]*) (bajt|bajty|bajtów)\\b"));
    for (auto it = counted.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString digits = match.captured(1);
        // Grouping spaces must go first: toLongLong() gives 0 for a text with spaces inside.
        digits.remove(QChar(0xa0)).remove(QLatin1Char(' '));
        const qint64 count = digits.toLongLong();
        const qint64 ones = count % 10;
        // The last two digits single out the teens: 22 and 104 take "bajty", but 112 ends in 12
        // and takes "bajtów".
        const qint64 tens = count % 100;
        const QString form = count == 1 ? QStringLiteral("bajt")
                : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? QStringLiteral("bajty")
                                                                    : QStringLiteral("bajtów");
        if (match.captured(2) != form)
            return false;
    }
    return true;
}
