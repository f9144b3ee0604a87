#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// The keys of the values the industrial-waste parameter form hands to a
// document (Documents::data), named for what they hold. The texts are the
// keys documents and their tests have always read.
namespace ParameterKeys {

// The period of the form's two dates.
inline const QString DateFrom = QStringLiteral("dateFrom");
inline const QString DateTo = QStringLiteral("dateTo");
// The one day of the form's date.
inline const QString Date = QStringLiteral("date");
// The quick choices of a period; each true when chosen.
inline const QString PreviousYear = QStringLiteral("dsel1");
inline const QString YearToDate = QStringLiteral("dsel2");
inline const QString MonthToDate = QStringLiteral("dsel3");
inline const QString PreviousMonth = QStringLiteral("dsel4");
inline const QString Today = QStringLiteral("dsel5");
// "Pokaż sumę mas odpadów": the sum rows printed.
inline const QString Sum = QStringLiteral("sum");
// "Pokaż dodatkowy komentarz na karcie KPO".
inline const QString CardComment = QStringLiteral("comment9");
// "Dwie karty na jednej stronie".
inline const QString TwoCardsPerSheet = QStringLiteral("two");
// "Pokaż filtry na wydruku".
inline const QString ShowFilters = QStringLiteral("filters");
// "Pokaż przedział dat".
inline const QString ShowDates = QStringLiteral("showDates");
// "Grupuj według": 0 holders, 1 date, 2 waste codes, 3 operation type.
inline const QString Grouping = QStringLiteral("selection");
// The ids chosen in the form's lists (QList<int>).
inline const QString Wastes = QStringLiteral("wastes");
inline const QString Owners = QStringLiteral("owners");
inline const QString Places = QStringLiteral("places");
inline const QString Regions = QStringLiteral("regions");
inline const QString Installations = QStringLiteral("installations");
// The annual report's form: the year of its first chapter and "Łączna
// liczba załączników" (a text); each chapter's box under its own name
// (chapter1A … chapter10B).
inline const QString ReportYear = QStringLiteral("year");
inline const QString AttachmentCount = QStringLiteral("count");
// "Rok oraz kwartał": the year and the quarter, 1 to 4.
inline const QString QuarterYear = QStringLiteral("dateYear");
inline const QString Quarter = QStringLiteral("dateQuarter");
// "Pokaż numer karty ewidencji odpadów" and "Numer karty".
inline const QString ShowCardNumber = QStringLiteral("quarterTypeA");
inline const QString CardNumber = QStringLiteral("quarterValueA");

// The ids of a list parameter (a list the form's pickers fill); empty for a
// missing key or a value of another type.
inline QList<int> idsOf(const QHash<QString, QVariant> &values, const QString &key)
{
    const QVariant value = values.value(key);
    if (value.metaType() != QMetaType::fromType<QList<int>>())
        return {};
    return value.value<QList<int>>();
}

} // namespace ParameterKeys
