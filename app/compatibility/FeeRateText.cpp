/*
 * Turns a rate text into pairs of key and rate, kept in `m_lines` until the next `read` clears
 * them. `read` cuts the text into lines and hands each to `parseLine`, which leaves the key as
 * text; `wasteId` is a separate conversion for callers that need a number.
 */
#include "FeeRateText.h"

#include "Logging.h"

#include <QFile>
#include <QStringList>

#include <cmath>

bool FeeRateText::read(const QString &path, QChar separator)
{
    m_lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    // LF and CR LF both end a line; a last line without an end is read too.
    const QStringList texts = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString text : texts) {
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        Line line;
        if (parseLine(text, separator, &line))
            m_lines.append(line);
        else if (!text.isEmpty())
            qCDebug(lcHelper).noquote() << "brak stawki" << QLatin1Char('"') + text + QLatin1Char('"');
    }
    return true;
}

bool FeeRateText::parseLine(const QString &line, QChar separator, Line *result)
{
    if (line.isEmpty())
        return false;
    const QStringList fields = line.split(separator);
    if (fields.size() < 2)
        return false;
    result->key = fields.at(0);
    result->rate = rate(fields.at(1));
    return true;
}

double FeeRateText::rate(const QString &field)
{
    QString number = field;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int FeeRateText::wasteId(const QString &key)
{
    bool ok = false;
    const int id = key.toInt(&ok, 10);
    return ok ? id : 0;
}
