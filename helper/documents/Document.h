#pragma once

#include "helper_global.h"

#include <QDate>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

class Decimal;
class PageEntries;

// A printable document: its title, page orientation, the parameter form it
// asks for and the pages it builds from the parameter values. Derived
// documents build their SQL and markup with the shared operations below;
// none of them keeps or reads state of the document object.
class HELPER_EXPORT Document
{
public:
    // One generated page: the caption listed on the document page and the
    // markup body that goes into the report's content frame.
    using Page = QPair<QString, QString>;
    // The pages of one run of prepare, in print order.
    using PageList = QList<Page>;
    // The parameter values a document page reads from its parameter form.
    using Values = QHash<QString, QVariant>;
    // One group of a parameter form. Each module's form names its own
    // groups, one bit each, as constants of this type (WasteForm,
    // PackagingForm, PeriodForm); a document asks for a set of them.
    enum class FormGroup : int {};
    Q_DECLARE_FLAGS(FormGroups, FormGroup)

    Document();
    virtual ~Document();

    // The title listed in the template tree; "Dokument" unless overridden.
    virtual QString name() const;
    // Printer orientation of the pages: 0 portrait (the default), 1 landscape.
    virtual int orientation() const;
    // The parameter form's groups; none asks for no form.
    virtual FormGroups formGroups() const;
    // Builds the pages for the parameter values; an empty list when nothing
    // matches. By default the pages of entries, made.
    virtual PageList prepare(const Values &values);
    // The pages as the document page lists them: by default those of prepare.
    // A document of many pages, or of typed pages, overrides it to return
    // entries that keep only what their pages are made from (PageEntries);
    // prepare then gives these entries made, so that both give the same
    // pages. A document overrides one of the two at least.
    virtual PageEntries entries(const Values &values);
    // The first page of entries(values) as far as its first sheet needs it,
    // made without reading the whole period: the start of that page's
    // markup body, whole blocks of it, that runs past its first sheet; its
    // last table may hold only its first `rows` rows where it has more.
    // Empty (the default) for a document that makes no such head: the
    // document page then shows a sheet once the whole first page is made,
    // or, for typed kept entries, once the list gives its first entry
    // (EntryStart), from the maker of that page.
    virtual QString headPage(const Values &values, int rows);

    // The rows of a table dated by one of its columns, from one day to
    // another.
    struct DatedRows
    {
        QString table;
        QString date;
        QDate from;
        QDate to;
    };
    // The dated rows that every page of the document comes from, for the
    // values (the period as the document reads it): where none of them
    // falls in its period, the document has no page. None (the default)
    // for a document that does not tell, or whose pages may come from
    // other rows too (a stock of earlier periods, a form printed blank).
    virtual QList<DatedRows> pageSources(const Values &values) const;
    // Whether the document tells its pages' sources and none of them holds
    // a row of its period, each looked up along the index of its date, a
    // row at most: the document page then tells that it found nothing at
    // once, without the document's own statements, which may read the
    // register through for what they look for. False where a statement
    // failed (logged and counted: the document is then not made).
    bool holdsNothing(const Values &values) const;
    // The period of the form's two dates ("dateFrom", "dateTo"), in order,
    // where both are given; false otherwise (a document then completes the
    // period its own way).
    static bool givenPeriod(const Values &values, QDate &from, QDate &to);

    // --- Value texts and template filling ---

    // The text of a value: nothing for null, integers in decimal, reals and
    // Decimals with two decimals and a decimal comma (Decimal::text: the
    // decimal the user typed, rounded half away from zero), dates as
    // dd-MM-yyyy, else its text.
    static QString valueText(const QVariant &value);
    // A number with the current user's decimals and a decimal comma, the
    // decimal the user typed rounded half away from zero (Decimal::text);
    // with the flag, nothing for a null value.
    static QString quantityText(const QVariant &value, const bool &emptyWhenNull);
    // A figure reckoned exactly (a sum, a difference) with the current
    // user's decimals, as quantityText prints a stored number.
    static QString quantityText(const Decimal &value);
    // A factor of an amount (the mass a fee is reckoned from, an invoice
    // item's quantity) as it prints: with every decimal it has, at least
    // the given number (the user's decimals where none is given) and at
    // most nine, so that the amount printed beside it is the product of the
    // factors printed whatever decimals the user prints masses with.
    static Decimal factor(const Decimal &value, int leastDecimals = -1);
    // The factor's text, as factor() reckons with it.
    static QString factorText(const Decimal &value, int leastDecimals = -1);
    // A date as documents print it, dd-MM-yyyy: a date, or a text stored as
    // "yyyy-MM-dd" (a time after the day is left out); nothing for a null
    // value or a blank text; any other text as it stands.
    static QString dateText(const QVariant &value);
    // Fills the markers %1, %2 ... of the template in ascending order with the
    // texts of the values (valueText); a template without "%1" comes back
    // unchanged.
    static QString filledIn(const QString &text,
                            const QVariant &a1 = QVariant(), const QVariant &a2 = QVariant(),
                            const QVariant &a3 = QVariant(), const QVariant &a4 = QVariant(),
                            const QVariant &a5 = QVariant(), const QVariant &a6 = QVariant(),
                            const QVariant &a7 = QVariant(), const QVariant &a8 = QVariant(),
                            const QVariant &a9 = QVariant(), const QVariant &a10 = QVariant(),
                            const QVariant &a11 = QVariant(), const QVariant &a12 = QVariant(),
                            const QVariant &a13 = QVariant(), const QVariant &a14 = QVariant(),
                            const QVariant &a15 = QVariant(), const QVariant &a16 = QVariant());
    // The waste's name for the year: "oldName" up to 2014, "name" after it.
    static QString oldWasteNameHelper(const int &year, const QSqlRecord &record);

    // --- Reporting periods; each completes or replaces the two dates ---

    // The previous calendar year, unless both dates are given.
    static void dateLastYear(QDate &from, QDate &to);
    // The previous calendar month, whatever the dates held.
    static void dateLastMonth(QDate &from, QDate &to);
    // Today to today.
    static void dateToday(QDate &from, QDate &to);
    // The given range, ordered, or completed from 1 January and today.
    static void dateYear(QDate &from, QDate &to);
    // Like dateYear, but with no date at all the current month to today.
    static void dateMonth(QDate &from, QDate &to);

    // --- Record look-ups by key; an empty record when there is no row ---

    static QSqlRecord waste(const int &id);
    static QSqlRecord sewageDecision(const int &id);
    static QSqlRecord electronicProduct(const int &id);
    static QSqlRecord packagingProduct(const int &id);
    // The first row of required levels of the packaging product (any year).
    static QSqlRecord packagingNeededLevel(const int &productId);
    static QSqlRecord user(const int &id);
    // The firm the records are kept for: the users row of the greatest id.
    static QSqlRecord company();
    static QSqlRecord permission(const int &id);
    static QSqlRecord owner(const int &id);
    static QSqlRecord installationWhichProducesWastes(const int &id);
    static QSqlRecord storagePurposeTypes(const int &id);
    static QSqlRecord soil(const int &id);
    static QSqlRecord sewagePlace(const int &id);
    static QSqlRecord sewageType(const int &id);
    static QSqlRecord treatment(const int &id);
    static QSqlRecord sewageTreatmentPlant(const int &id);
    static QSqlRecord place(const int &id);
    static QSqlRecord region(const int &id);
    static QSqlRecord neutralizationInstallation(const int &id);
    static QSqlRecord neutralizationMethod(const int &id);

    // The text of one column of the row with the id; "" without a row.
    static QVariant simpleValue(const QString &table, const QString &column, const int &id);
    // The text of an SQL expression ("MAX(id)") over the table; "" without a row.
    static QVariant simpleValue(const QString &table, const QString &expression);

    // --- Amounts in words and small helpers ---

    // The amount in Polish words, "… zł. i … gr.": of a stored real by the
    // decimal typed, of a figure reckoned exactly (an invoice's gross in
    // grosze) as it is.
    QString money(const double &amount) const;
    QString money(const Decimal &amount) const;
    // The Polish name of month 1 to 12; empty for any other number.
    QString monthName(const int &month) const;
    // The year when the period is exactly one calendar year; 0 otherwise.
    static int onlyYear(const QDate &from, const QDate &to);
    // Runs a statement that returns no rows; false (and "execute error" in
    // the debug log) when it fails. An empty statement runs nothing.
    static bool execute(const QString &statement);
    // Makes a working table anew under its name with the given CREATE
    // statement, whatever another document or an earlier run left there.
    // SQLite drops no table while a statement still reads on the connection
    // (a list that reads its rows as it is scrolled): the old table is then
    // renamed aside, and dropped at a later renewal when nothing reads.
    static bool renewTable(const QString &name, const QString &create);

private:
    Q_DISABLE_COPY(Document)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Document::FormGroups)
