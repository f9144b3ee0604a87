#include "ListFilter.h"

#include "Filter.h"

#include <QRegularExpression>
#include <QStringList>

QString ListFilter::where(const Search &search, QVariantList *values)
{
    values->clear();
    QString where;
    if (search.text.isEmpty()) {
        where = search.base;
    } else {
        QStringList expressions;
        if (search.column.isEmpty()) {
            // A number never reads as text with letters in it: searching all
            // columns for such a text skips the numeric ones, whose text form
            // the database would otherwise build for every row.
            static const QRegularExpression numberText(QStringLiteral("^[0-9.,+\\- eE]*$"));
            const bool mayBeNumber = numberText.match(search.text).hasMatch();
            for (const auto &pair : search.columns) {
                if (mayBeNumber || !search.numeric.contains(pair.first))
                    expressions.append(pair.first);
            }
            if (expressions.isEmpty()) {
                for (const auto &pair : search.columns)
                    expressions.append(pair.first);
            }
        } else {
            expressions.append(search.column);
        }
        // The typed text reaches the database as a bound value only.
        const QVariantList bound = Filter::values(search.type, search.text);
        QStringList terms;
        for (QString expression : std::as_const(expressions)) {
            if (search.joined && !expression.contains(QLatin1String("relTblA")))
                expression = search.table + QLatin1Char('.') + expression;
            if (expression == QLatin1String("order"))
                expression = QStringLiteral("`order`");
            terms.append(Filter::condition(expression, search.type, search.text));
            values->append(bound);
        }
        where = QLatin1Char('(') + terms.join(QLatin1String(" OR ")) + QLatin1Char(')');
        if (!search.base.isEmpty())
            where += QLatin1String(" AND ") + search.base;
    }
    if (search.advanced) {
        const QString advanced = QStringLiteral("%1.id in (%2)")
                                         .arg(search.table, QStringLiteral("SELECT id FROM t__advanced_filter"));
        where = where.isEmpty() ? advanced : where + QLatin1String(" AND ") + advanced;
    }
    return where;
}
