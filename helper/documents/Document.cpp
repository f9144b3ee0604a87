#include "Document.h"

#include "Clock.h"
#include "DatabaseErrors.h"
#include "Decimal.h"
#include "Logging.h"
#include "PageEntries.h"
#include "Plural.h"
#include "Session.h"
#include "Sql.h"
#include "Variants.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// The first row of a statement, or an empty record. A miss is not an error;
// a failed statement is logged and counted (DatabaseErrors), and the work
// that ran the document tells it.
QSqlRecord firstRow(const QString &statement)
{
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return QSqlRecord();
    if (!Sql::next(query))
        return QSqlRecord();
    return query.record();
}

QSqlRecord lookUp(const char *statement, const int &id)
{
    return firstRow(Document::filledIn(QLatin1String(statement), id));
}

// The first column of the first row as text, or "" without a row.
QVariant firstText(const QString &statement)
{
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return QVariant(QStringLiteral(""));
    if (!Sql::next(query))
        return QVariant(QStringLiteral(""));
    return QVariant(query.value(0).toString());
}

// A table or column name in back-quotes, which SQLite never takes for a
// string literal (as it may a double-quoted name it does not know).
QString identifier(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + escaped + QLatin1Char('`');
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// --- Amounts in words ---

const char *const Units[] = {
    "zero", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
const char *const Teens[] = {
    "dziesięć", "jedenaście", "dwanaście", "trzynaście", "czternaście", "piętnaście",
    "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
const char *const Tens[] = {
    "", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
    "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
const char *const Hundreds[] = {
    "", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset",
    "osiemset", "dziewięćset"};
// Scale words of the groups above the units, each in its forms for one, for
// two to four and for many.
const char *const Scales[][3] = {
    {"tysiąc", "tysiące", "tysięcy"},
    {"milion", "miliony", "milionów"},
    {"miliard", "miliardy", "miliardów"},
    {"bilion", "biliony", "bilionów"}};
const int ScaleCount = 4;

QString word(const char *text)
{
    return QString::fromUtf8(text) + QLatin1Char(' ');
}

// The words of 1 to 999, each followed by a space.
QString groupWords(int value)
{
    const int h = value / 100;
    const int t = value / 10 % 10;
    const int u = value % 10;
    QString words;
    if (h > 0)
        words += word(Hundreds[h]);
    if (t == 1)
        return words + word(Teens[u]);
    if (t >= 2)
        words += word(Tens[t]);
    if (u > 0)
        words += word(Units[u]);
    return words;
}

QString scaleWord(int scale, int value)
{
    return Plural::form(value, QString::fromUtf8(Scales[scale][0]), QString::fromUtf8(Scales[scale][1]),
                        QString::fromUtf8(Scales[scale][2]));
}

// A whole number of zero or more in words, ending with a space. Numbers past
// the billions, for which there are no words here, are written in digits.
QString numberInWords(qint64 number)
{
    if (number == 0)
        return word(Units[0]);
    qint64 rest = number;
    QString words;
    for (int group = 0; rest > 0; ++group, rest /= 1000) {
        const int value = int(rest % 1000);
        if (value == 0)
            continue;
        if (group == 0) {
            words = groupWords(value) + words;
        } else if (group > ScaleCount) {
            return QString::number(number) + QLatin1Char(' ');
        } else if (value == 1) {
            words = scaleWord(group - 1, value) + QLatin1Char(' ') + words;
        } else {
            words = groupWords(value) + scaleWord(group - 1, value) + QLatin1Char(' ') + words;
        }
    }
    return words;
}

const char *const Months[] = {
    "Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec", "Sierpień",
    "Wrzesień", "Październik", "Listopad", "Grudzień"};

// The value of an ASCII digit, or -1.
int markerDigit(QChar character)
{
    const char16_t unit = character.unicode();
    return unit >= u'0' && unit <= u'9' ? int(unit - u'0') : -1;
}

// A day as "dd-MM-yyyy", written digit by digit: the same text as
// QDate::toString with that format, which parses its format on every call
// and is read for every date of a register.
QString dayText(const QDate &day)
{
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (!day.isValid() || year < 1000 || year > 9999)
        return day.toString(QStringLiteral("dd-MM-yyyy"));
    const auto digit = [](int value) { return QLatin1Char(char('0' + value)); };
    const QChar text[] = {digit(dayOfMonth / 10), digit(dayOfMonth % 10), QLatin1Char('-'),
                          digit(month / 10),      digit(month % 10),      QLatin1Char('-'),
                          digit(year / 1000),     digit(year / 100 % 10), digit(year / 10 % 10),
                          digit(year % 10)};
    return QString(text, 10);
}

} // namespace

Document::Document() = default;

Document::~Document() = default;

QString Document::name() const
{
    return QStringLiteral("Dokument");
}

int Document::orientation() const
{
    return 0;
}

Document::FormGroups Document::formGroups() const
{
    return {};
}

Document::PageList Document::prepare(const Values &values)
{
    // The entries of a document that overrides neither ask prepare again:
    // that one lists nothing.
    static thread_local const Document *listing = nullptr;
    if (listing == this)
        return PageList();
    const Document *const outer = listing;
    listing = this;
    PageList pages = entries(values).toList();
    listing = outer;
    return pages;
}

PageEntries Document::entries(const Values &values)
{
    return PageEntries(prepare(values));
}

QString Document::headPage(const Values &values, int rows)
{
    Q_UNUSED(values)
    Q_UNUSED(rows)
    return QString();
}

bool Document::givenPeriod(const Values &values, QDate &from, QDate &to)
{
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    if (!from.isValid() || !to.isValid())
        return false;
    if (to < from)
        std::swap(from, to);
    return true;
}

QList<Document::DatedRows> Document::pageSources(const Values &values) const
{
    Q_UNUSED(values)
    return {};
}

bool Document::holdsNothing(const Values &values) const
{
    const QList<DatedRows> sources = pageSources(values);
    if (sources.isEmpty())
        return false;
    for (const DatedRows &rows : sources) {
        if (!rows.from.isValid() || !rows.to.isValid())
            return false;
        QSqlQuery any;
        any.setForwardOnly(true);
        any.prepare(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] BETWEEN date(?) AND date(?) LIMIT 1")
                            .arg(rows.table, rows.date));
        any.addBindValue(rows.from.toString(Qt::ISODate));
        any.addBindValue(rows.to.toString(Qt::ISODate));
        if (!Sql::exec(any) || Sql::next(any))
            return false;
    }
    return true;
}

// --- Value texts and template filling ---

QString Document::valueText(const QVariant &value)
{
    if (Variants::isNull(value))
        return QStringLiteral("");
    switch (value.typeId()) {
    case QMetaType::Int:
        return QString::number(value.toInt());
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromVariant(value).text(2);
    case QMetaType::QDate:
        return dayText(value.toDate());
    case QMetaType::QDateTime:
        // Without the milliseconds that a date-time's own text carries today.
        return value.toDateTime().toString(Qt::ISODate);
    default:
        if (value.typeId() == qMetaTypeId<Decimal>())
            return Decimal::fromVariant(value).text(2);
        return value.toString();
    }
}

QString Document::dateText(const QVariant &value)
{
    if (Variants::isNull(value))
        return QStringLiteral("");
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return valueText(value.toDate());
    const QString text = value.toString().trimmed();
    // A stored day, alone or followed by a time.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (day.isValid() && (text.size() == 10 || text.at(10) == QLatin1Char(' ')
                          || text.at(10) == QLatin1Char('T')))
        return valueText(day);
    return text;
}

QString Document::quantityText(const QVariant &value, const bool &emptyWhenNull)
{
    if (emptyWhenNull && Variants::isNull(value))
        return QStringLiteral("");
    return quantityText(Decimal::fromVariant(value));
}

QString Document::quantityText(const Decimal &value)
{
    return value.text(Session::instance().precision());
}

namespace {

// The decimals a factor prints with: its own, at least the least given (the
// user's where none is) and at most the nine a figure prints with.
int factorDecimals(const Decimal &value, int leastDecimals)
{
    const int least = leastDecimals < 0 ? Session::instance().precision() : leastDecimals;
    return qBound(least, value.decimals(), qMax(least, 9));
}

} // namespace

Decimal Document::factor(const Decimal &value, int leastDecimals)
{
    return value.rounded(factorDecimals(value, leastDecimals));
}

QString Document::factorText(const Decimal &value, int leastDecimals)
{
    return value.text(factorDecimals(value, leastDecimals));
}

QString Document::filledIn(const QString &text,
                           const QVariant &a1, const QVariant &a2, const QVariant &a3,
                           const QVariant &a4, const QVariant &a5, const QVariant &a6,
                           const QVariant &a7, const QVariant &a8, const QVariant &a9,
                           const QVariant &a10, const QVariant &a11, const QVariant &a12,
                           const QVariant &a13, const QVariant &a14, const QVariant &a15,
                           const QVariant &a16)
{
    // The highest marker from %1 to %16 the text holds, found in one pass;
    // a text without %1 is returned as it stands.
    bool hasFirst = false;
    int count = 1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        const int first = markerDigit(text.at(i + 1));
        if (first < 1)
            continue;
        hasFirst = hasFirst || first == 1;
        count = std::max(count, first);
        if (first == 1 && i + 2 < text.size()) {
            const int second = markerDigit(text.at(i + 2));
            if (second >= 0 && second <= 6)
                count = std::max(count, 10 + second);
        }
    }
    if (!hasFirst)
        return text;
    const QVariant *const values[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8,
                                      &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16};

    // The markers as QString::arg reads them: "%", an optional "L", one or
    // two digits.
    struct Marker
    {
        qsizetype at;
        qsizetype length;
        int number;
    };
    QList<Marker> markers;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        qsizetype j = i + 1;
        if (text.at(j) == QLatin1Char('L'))
            ++j;
        if (j >= text.size() || markerDigit(text.at(j)) < 0)
            continue;
        int number = markerDigit(text.at(j++));
        if (j < text.size() && markerDigit(text.at(j)) >= 0)
            number = number * 10 + markerDigit(text.at(j++));
        markers.append({i, j - i, number});
        i = j - 1;
    }
    // The k-th value fills every marker of the k-th lowest number, as many
    // values as the markers count; each is inserted once, and what a value
    // holds is never read as a marker.
    QList<int> numbers;
    for (const Marker &marker : std::as_const(markers))
        numbers.append(marker.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QString filled[16];
    const int used = std::min<int>(count, numbers.size());
    for (int k = 0; k < used; ++k)
        filled[k] = valueText(*values[k]);

    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (const Marker &marker : std::as_const(markers)) {
        const int rank = int(std::lower_bound(numbers.begin(), numbers.end(), marker.number)
                             - numbers.begin());
        if (rank >= used)
            continue;
        result += QStringView(text).mid(from, marker.at - from);
        result += filled[rank];
        from = marker.at + marker.length;
    }
    result += QStringView(text).mid(from);
    return result;
}

QString Document::oldWasteNameHelper(const int &year, const QSqlRecord &record)
{
    return record.value(year > 2014 ? QStringLiteral("name") : QStringLiteral("oldName")).toString();
}

// --- Reporting periods ---

void Document::dateLastYear(QDate &from, QDate &to)
{
    if (from.isValid() && to.isValid())
        return;
    from = QDate(Clock::today().year() - 1, 1, 1);
    to = from.addYears(1).addDays(-1);
}

void Document::dateLastMonth(QDate &from, QDate &to)
{
    const QDate today = Clock::today();
    from = QDate(today.year(), today.month(), 1).addMonths(-1);
    to = from.addMonths(1).addDays(-1);
}

void Document::dateToday(QDate &from, QDate &to)
{
    from = Clock::today();
    to = from;
}

void Document::dateYear(QDate &from, QDate &to)
{
    if (from.isValid() && to.isValid()) {
        if (from > to)
            std::swap(from, to);
        return;
    }
    const QDate today = Clock::today();
    if (!from.isValid())
        from = QDate(today.year(), 1, 1);
    if (!to.isValid())
        to = today;
}

void Document::dateMonth(QDate &from, QDate &to)
{
    if (from.isValid() && to.isValid()) {
        if (from > to)
            std::swap(from, to);
        return;
    }
    const QDate today = Clock::today();
    if (!from.isValid() && !to.isValid()) {
        from = QDate(today.year(), today.month(), 1);
        to = today;
    } else if (!from.isValid()) {
        // Only the end given: the start of the year, not of the month.
        from = QDate(today.year(), 1, 1);
    } else {
        to = today;
    }
}

// --- Record look-ups ---

QSqlRecord Document::waste(const int &id)
{
    return lookUp("SELECT * FROM wastes WHERE id=%1", id);
}

QSqlRecord Document::sewageDecision(const int &id)
{
    return lookUp("SELECT * FROM sewage_decisions WHERE id=%1", id);
}

QSqlRecord Document::electronicProduct(const int &id)
{
    return lookUp("SELECT * FROM electronic_products WHERE id=%1", id);
}

QSqlRecord Document::packagingProduct(const int &id)
{
    return lookUp("SELECT * FROM packaging_products WHERE id=%1", id);
}

QSqlRecord Document::packagingNeededLevel(const int &productId)
{
    return lookUp("SELECT * FROM packaking_needed_levels WHERE packaking_product_id=%1", productId);
}

QSqlRecord Document::user(const int &id)
{
    return lookUp("SELECT * FROM users WHERE id=%1", id);
}

QSqlRecord Document::company()
{
    return user(simpleValue(QStringLiteral("users"), QStringLiteral("MAX(id)")).toInt());
}

QSqlRecord Document::permission(const int &id)
{
    return lookUp("SELECT * FROM permissions WHERE id=%1", id);
}

QSqlRecord Document::owner(const int &id)
{
    return lookUp("SELECT * FROM owners WHERE id=%1", id);
}

QSqlRecord Document::installationWhichProducesWastes(const int &id)
{
    return lookUp("SELECT * FROM installation_which_produces_wastes WHERE id=%1", id);
}

QSqlRecord Document::storagePurposeTypes(const int &id)
{
    return lookUp("SELECT * FROM storage_purpose_types WHERE id=%1", id);
}

QSqlRecord Document::soil(const int &id)
{
    return lookUp("SELECT * FROM soils WHERE id=%1", id);
}

QSqlRecord Document::sewagePlace(const int &id)
{
    return lookUp("SELECT * FROM sewage_places WHERE id=%1", id);
}

QSqlRecord Document::sewageType(const int &id)
{
    return lookUp("SELECT * FROM sewage_types WHERE id=%1", id);
}

QSqlRecord Document::treatment(const int &id)
{
    return lookUp("SELECT * FROM treatments WHERE id=%1", id);
}

QSqlRecord Document::sewageTreatmentPlant(const int &id)
{
    return lookUp("SELECT * FROM sewage_treatment_plants WHERE id=%1", id);
}

QSqlRecord Document::place(const int &id)
{
    return lookUp("SELECT * FROM places WHERE id=%1", id);
}

QSqlRecord Document::region(const int &id)
{
    return lookUp("SELECT * FROM regions WHERE id=%1", id);
}

QSqlRecord Document::neutralizationInstallation(const int &id)
{
    return lookUp("SELECT * FROM neutralization_installations WHERE id=%1", id);
}

QSqlRecord Document::neutralizationMethod(const int &id)
{
    return lookUp("SELECT * FROM neutralization_methods WHERE id=%1", id);
}

QVariant Document::simpleValue(const QString &table, const QString &column, const int &id)
{
    return firstText(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3")
                             .arg(identifier(column),
                                  identifier(table),
                                  QString::number(id)));
}

QVariant Document::simpleValue(const QString &table, const QString &expression)
{
    // The expression is SQL by design ("MAX(id)"); callers pass fixed text.
    return firstText(QStringLiteral("SELECT %1 FROM %2")
                             .arg(expression, identifier(table)));
}

// --- Amounts in words and small helpers ---

QString Document::money(const double &amount) const
{
    return money(Decimal::fromDouble(amount));
}

QString Document::money(const Decimal &amount) const
{
    // Whole grosze, a half grosz rounded away from zero, in 64 bits:
    // amounts past the 32-bit range keep their words. A negative amount is
    // written as "minus" and the words of its size.
    const qint64 signedGrosze = amount.grosze();
    const qint64 grosze = signedGrosze < 0 ? -signedGrosze : signedGrosze;
    QString zloty = numberInWords(grosze / 100);
    if (signedGrosze < 0)
        zloty.prepend(QStringLiteral("minus "));
    QString result = QStringLiteral("%1zł. i %2gr.").arg(zloty, numberInWords(grosze % 100));
    result.replace(QLatin1String("  "), QLatin1String(" "));
    return result;
}

QString Document::monthName(const int &month) const
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(Months[month - 1]);
}

int Document::onlyYear(const QDate &from, const QDate &to)
{
    if (from.year() != to.year())
        return 0;
    const int year = from.year();
    if (from == QDate(year, 1, 1) && to == QDate(year + 1, 1, 1).addDays(-1))
        return year;
    return 0;
}

bool Document::execute(const QString &statement)
{
    if (statement.trimmed().isEmpty())
        return true;
    QSqlQuery query;
    if (Sql::refused(query.driver(), statement))
        return false;
    if (query.exec(statement))
        return true;
    DatabaseErrors::record(query.lastError());
    qCDebug(lcHelper).noquote() << "execute error" << quoted(query.lastError().text());
    qCDebug(lcHelper).noquote() << quoted(statement);
    return false;
}

bool Document::renewTable(const QString &name, const QString &create)
{
    // Tables renamed aside, to be dropped when possible (a connection opened
    // since has none of them: dropping one that is not there does nothing).
    // The work of any document page's thread renews tables, one at a time.
    static QStringList waiting;
    static std::mutex waitingMutex;
    const std::lock_guard<std::mutex> lock(waitingMutex);
    // Dropping a table a statement still reads fails, as expected here.
    const DatabaseErrors::Expected expected;
    for (auto it = waiting.begin(); it != waiting.end();) {
        QSqlQuery drop;
        if (drop.exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + *it))
            it = waiting.erase(it);
        else
            ++it;
    }

    QSqlQuery drop;
    if (!drop.exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + name)) {
        qCDebug(lcHelper).noquote() << "working table" << name << "renamed aside:" << quoted(drop.lastError().text());
        // A name no table of this connection has.
        static int renamed = 0;
        const QString other = name + QStringLiteral("__aside_") + QString::number(++renamed);
        if (!execute(QStringLiteral("ALTER TABLE temp.") + name + QStringLiteral(" RENAME TO ") + other))
            return false;
        waiting.append(other);
    }
    return execute(create);
}
