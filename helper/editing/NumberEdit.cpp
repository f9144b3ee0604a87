#include "NumberEdit.h"

#include "Plural.h"

#include "FieldRule.h"
#include "NumberReading.h"
#include "NumberValidator.h"

#include <QLabel>
#include <QLocale>
#include <QStyle>

#include <cmath>

NumberEdit::NumberEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_suffix(new QLabel(this))
{
    setPlaceholderText(tr("nie podano"));
    m_suffix->hide();
    setValidator(new NumberValidator(m_type, this));
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::tChanged);
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdited = true; });
}

namespace {

// "2 cyfry", "5 cyfr", "1 cyfrę": the count of digits after "najwyżej".
QString digitCount(int count)
{
    return Plural::count(count, QObject::tr("cyfrę"), QObject::tr("cyfry"), QObject::tr("cyfr"));
}

// A bound of the field as the user reads it.
QString boundText(double bound)
{
    return NumberEdit::format(bound);
}

} // namespace

void NumberEdit::setMinimum(double minimum)
{
    m_minimum = minimum;
    markProblem();
}

void NumberEdit::setMaximum(double maximum)
{
    m_maximum = maximum;
    markProblem();
}

void NumberEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    markProblem();
}

void NumberEdit::setType(const NumberType &type)
{
    delete validator();
    m_type = type;
    setValidator(new NumberValidator(type, this));
}

void NumberEdit::setSuffix(const QString &suffix)
{
    m_suffix->setText(suffix.isEmpty() ? QString() : suffix + QLatin1Char(' '));
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px;}")
                          .arg(suffix.isEmpty() ? 0 : m_suffix->sizeHint().width()));
    resize(size());
    placeSuffix();
    if (isPercent()) {
        m_minimum = qMax(m_minimum, 0.0);
        m_maximum = qMin(m_maximum, 100.0);
    }
    if (isMoney() && (m_decimals < 0 || m_decimals > 2))
        m_decimals = 2;
    markProblem();
}

bool NumberEdit::isPercent() const
{
    return m_suffix->text().startsWith(QLatin1Char('%'));
}

bool NumberEdit::isMoney() const
{
    return m_suffix->text().startsWith(QStringLiteral("zł"));
}

QString NumberEdit::suffix() const
{
    return m_suffix->text();
}

void NumberEdit::setEmpty(const bool &empty)
{
    m_empty = empty;
    if (empty) {
        m_suffix->hide();
        showText(QString());
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        m_suffix->setVisible(!m_suffix->text().isEmpty());
        showText(format(m_value));
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void NumberEdit::setValue(const double &value)
{
    m_value = value;
    showText(m_empty ? QString() : format(value));
}

// Sets the text as the program's own: the number stays exactly what was set
// and the field counts as untouched by the user. An empty text gives 0.
void NumberEdit::showText(const QString &text)
{
    const double exact = text.isEmpty() && !this->text().isEmpty() ? 0 : m_value;
    setText(text);
    m_value = exact;
    m_shownText = text;
    m_shownValue = exact;
    m_userEdited = false;
}

QString NumberEdit::format(double value)
{
    // Fifteen significant digits are what a double holds exactly; the
    // exponent form that 'g' gives for large and small numbers is written
    // out in fixed notation with the same digits.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e')) && std::isfinite(value))
        text = QString::number(text.toDouble(), 'f', QLocale::FloatingPointShortest);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

bool NumberEdit::readPlain(const QString &text, NumberType type, double &value)
{
    const NumberReading reading(text);
    if (reading.state() != NumberReading::Number
        || (type == IntegerNumber && reading.plain().contains(QLatin1Char('.'))))
        return false;
    value = reading.value();
    return true;
}

double NumberEdit::read(const QString &text, NumberType type)
{
    double value = 0;
    return readPlain(text, type, value) ? value : 0;
}

int NumberEdit::decimalsOf(const QString &text)
{
    return NumberReading(text).decimals();
}

QString NumberEdit::problem() const
{
    const QString typed = text().trimmed();
    const QString general = problem(typed, m_type);
    if (!general.isEmpty() || typed.isEmpty())
        return general;
    const double number = read(typed, m_type);
    if (m_decimals >= 0 && decimalsOf(typed) > m_decimals) {
        return m_decimals == 0
                ? tr("„%1” nie jest liczbą całkowitą.").arg(typed)
                : tr("„%1” ma więcej cyfr po przecinku, niż przyjmuje to pole (najwyżej %2).")
                          .arg(typed, digitCount(m_decimals));
    }
    if (number < m_minimum) {
        return m_minimum == 0 ? tr("„%1” jest liczbą ujemną, a to pole przyjmuje liczby od 0.").arg(typed)
                              : tr("liczba %1 jest mniejsza niż %2, najmniejsza, jaką przyjmuje to pole.")
                                        .arg(typed, boundText(m_minimum));
    }
    if (number > m_maximum)
        return tr("liczba %1 jest większa niż %2, największa, jaką przyjmuje to pole.")
                .arg(typed, boundText(m_maximum));
    return QString();
}

QString NumberEdit::problem(const QString &text, NumberType type)
{
    const QString typed = text.trimmed();
    const NumberReading reading(typed);
    switch (reading.state()) {
    case NumberReading::Empty:
        return QString();
    case NumberReading::Ambiguous: {
        // Never read silently: the user writes the number meant.
        const QList<double> readings = reading.readings();
        if (readings.size() == 2)
            return tr("„%1” może znaczyć %2 albo %3; wpisz jedną z tych liczb (część dziesiętną "
                      "oddziela przecinek, a tysiące spacja).")
                    .arg(typed, format(readings.at(0)), format(readings.at(1)));
        return tr("„%1” to %2 tylko wtedy, gdy %3 oddziela w nim tysiące; wpisz %2 (część "
                  "dziesiętną oddziela przecinek, a tysiące spacja).")
                .arg(typed, format(readings.value(0)),
                     reading.grouping() == QLatin1Char('.') ? tr("kropka") : tr("przecinek"));
    }
    case NumberReading::NotNumber:
        break;
    case NumberReading::Number:
        if (type == IntegerNumber && reading.plain().contains(QLatin1Char('.')))
            break;
        if (qAbs(reading.value()) > Limit)
            return tr("liczba %1 wykracza poza to, co mieszczą wydruki (od -999 999 999,9999 do "
                      "999 999 999,9999).").arg(typed);
        // A double holds fifteen digits; more would be rounded when stored.
        if (reading.significantDigits() > SignificantDigits)
            return tr("„%1” ma więcej niż %2 cyfr znaczących; program zapisuje liczby z najwyżej %2 "
                      "cyframi.").arg(typed).arg(SignificantDigits);
        return QString();
    }
    return type == IntegerNumber
            ? tr("„%1” nie jest liczbą całkowitą.").arg(typed)
            : tr("„%1” nie jest liczbą (wpisz cyfry z przecinkiem dziesiętnym, bez "
                 "wykładnika, np. 1234,5678 albo 1 234,5678).").arg(typed);
}

void NumberEdit::tChanged(const QString &text)
{
    // A comma stays what it is in Polish, a decimal comma: "1,5" in a field
    // of whole numbers is refused, never read as 15 (NumberReading).
    m_empty = text.trimmed().isEmpty();
    // Typed back to the text the program showed, the field holds the exact
    // number behind it again: the edit is taken back whole.
    m_value = text == m_shownText && !m_empty ? m_shownValue : read(text, m_type);
    markProblem();
}

void NumberEdit::markProblem()
{
    FieldRule::mark(this, problem());
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    m_suffix->setVisible(!m_suffix->text().isEmpty());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    const bool edited = m_userEdited && text() != m_shownText;
    // Text that cannot be saved stays as typed, for the editor to name it.
    if (!problem().isEmpty()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    setEmpty(text().trimmed().isEmpty());
    // Only what the user typed is normalised ("0,50" shows as "0,5"); an
    // untouched number keeps its exact value behind its text.
    if (edited && !m_empty)
        setValue(read(format(m_value), m_type));
    QLineEdit::focusOutEvent(event);
}

QSize NumberEdit::minimumSizeHint() const
{
    // The line edit's least size holds its widest character and the unit's
    // padding; the margin beside the text comes on both sides.
    constexpr int besideText = 2;
    const QSize least = QLineEdit::minimumSizeHint();
    const QFontMetrics metrics = fontMetrics();
    const int width = least.width() - metrics.maxWidth()
            + metrics.horizontalAdvance(QStringLiteral("12345,678")) + 2 * besideText;
    return QSize(qMax(width, least.width()), least.height());
}

void NumberEdit::resizeEvent(QResizeEvent *event)
{
    placeSuffix();
    QLineEdit::resizeEvent(event);
}

void NumberEdit::placeSuffix()
{
    if (m_suffix->text().isEmpty())
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = m_suffix->sizeHint();
    m_suffix->resize(hint);
    m_suffix->move((width() - 1) - hint.width(), frame + (height() - 1 - hint.height()) / 2);
}
