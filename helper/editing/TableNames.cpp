/*
 * Derives table names by looking only at how a word ends, with no dictionary; tableName()
 * pluralizes the finished snake-case name, so only its end changes.
 */
#include "TableNames.h"

QString TableNames::singular(const QString &word)
{
    if (word.endsWith(QLatin1String("xes")) || word.endsWith(QLatin1String("oes"))
        || word.endsWith(QLatin1String("aes")) || word.endsWith(QLatin1String("ches")))
        return word.left(word.size() - 2);
    if (word.endsWith(QLatin1String("dies")) || word.endsWith(QLatin1String("ties")))
        return word.left(word.size() - 3) + QLatin1Char('y');
    // Nothing checks for a final "s" here, so the word must already be plural: "box" would give
    // "bo".
    return word.left(word.size() - 1);
}

QString TableNames::plural(const QString &word)
{
    if (word.endsWith(QLatin1Char('x')) || word.endsWith(QLatin1Char('o'))
        || word.endsWith(QLatin1Char('a')) || word.endsWith(QLatin1String("ch")))
        return word + QLatin1String("es");
    if (word.endsWith(QLatin1String("ty")) || word.endsWith(QLatin1String("dy")))
        return word.left(word.size() - 1) + QLatin1String("ies");
    return word + QLatin1Char('s');
}

QString TableNames::snakeName(const QString &name)
{
    QString result = name.left(1);
    // Starting at 1 keeps a leading capital from getting a "_": "WasteCode" gives "waste_code".
    for (int i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            result += QLatin1Char('_');
        result += c;
    }
    // Lowered last, since the loop finds word starts by their capitals.
    return result.toLower();
}

QString TableNames::tableName(const QString &name)
{
    return plural(snakeName(name));
}
