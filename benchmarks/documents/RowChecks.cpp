/*
 * Reads the table of row checks from a text resource and counts the printed rows of a document's
 * text with them. The text is parsed once, at the first lookup, into a hash that the lookup by key
 * and the sorted key list share. Counting needs no table: it works on the check and the text it is
 * given.
 */
#include "RowChecks.h"

#include <QFile>
#include <QStringList>

namespace {

// A row that starts with its number or its code: "12   …".
const char *const RowStart = "^\\s{0,12}\\d{1,6}\\s{2,}\\S";

} // namespace

QHash<QString, RowChecks::Check> RowChecks::parse(const QString &text)
{
    QHash<QString, Check> parsed;
    QString key;
    Check check;
    QString field;
    // Stores the block read so far, at each new header and once more after the loop, as no header
    // follows the last block. Fields before the first header are dropped because the key is still
    // empty; a repeated key replaces the earlier block.
    const auto keep = [&] {
        if (!key.isEmpty())
            parsed.insert(key, check);
    };
    const QRegularExpression fieldLine(QStringLiteral("^(mark|after|extra|rows):\\s?(.*)$"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty()) {
            field.clear();
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            keep();
            key = line.mid(1, line.size() - 2);
            check = Check();
            check.known = true;
            field.clear();
            continue;
        }
        const QRegularExpressionMatch match = fieldLine.match(line);
        if (match.hasMatch()) {
            field = match.captured(1);
            const QString value = match.captured(2);
            if (field == QLatin1String("mark")) {
                QString pattern = value;
                pattern.replace(QStringLiteral("@rows"), QLatin1String(RowStart));
                // Multiline, so that ^ matches at the start of each line of the text and not only
                // at its beginning.
                check.mark = QRegularExpression(pattern, QRegularExpression::MultilineOption);
            } else if (field == QLatin1String("after")) {
                check.after = value;
            } else if (field == QLatin1String("extra")) {
                check.extra = value.toInt();
            } else if (value.startsWith(QLatin1String("fixed "))) {
                check.fixed = value.mid(6).toInt();
            } else if (value != QLatin1String("none")) {
                check.statement = value;
            }
        } else if (field == QLatin1String("rows") && line.startsWith(QLatin1Char(' '))) {
            // An indented line continues the statement, until a comment or blank line clears the
            // field.
            check.statement += QLatin1Char(' ') + line.trimmed();
        }
    }
    keep();
    return parsed;
}

const QHash<QString, RowChecks::Check> &RowChecks::checks()
{
    static const QHash<QString, Check> table = [] {
        QFile file(QStringLiteral(":/documents/checks.txt"));
        return file.open(QIODevice::ReadOnly) ? parse(QString::fromUtf8(file.readAll()))
                                               : QHash<QString, Check>();
    }();
    return table;
}

RowChecks::Check RowChecks::check(const QString &key)
{
    // An unknown key gives a default Check, whose known is false.
    return checks().value(key);
}

QStringList RowChecks::keys()
{
    QStringList all = checks().keys();
    all.sort();
    return all;
}

int RowChecks::count(const Check &check, const QString &text)
{
    QStringView counted(text);
    // The counted part starts with the "after" text itself. Without that text nothing is left to
    // count, and an extra of 2 gives -2.
    if (!check.after.isEmpty()) {
        const qsizetype from = text.indexOf(check.after);
        counted = from < 0 ? QStringView() : counted.mid(from);
    }
    int found = 0;
    for (auto match = check.mark.globalMatch(counted); match.hasNext(); match.next())
        ++found;
    return found - check.extra;
}
