#include "NumberEdit.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QStyle>

NumberEdit::NumberEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_suffix(new QLabel(this))
{
    setPlaceholderText(tr("nie podano"));
    m_suffix->hide();
    setValidator(new QDoubleValidator(this));
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::tChanged);
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdited = true; });
}

void NumberEdit::setType(const NumberType &type)
{
    delete validator();
    m_type = type;
    if (type == IntegerNumber)
        setValidator(new QIntValidator(this));
    else
        setValidator(new QDoubleValidator(this));
}

void NumberEdit::setSuffix(const QString &suffix)
{
    m_suffix->setText(suffix.isEmpty() ? QString() : suffix + QLatin1Char(' '));
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px;}")
                          .arg(suffix.isEmpty() ? 0 : m_suffix->sizeHint().width()));
    resize(size());
    placeSuffix();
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
    m_userEdited = false;
}

QString NumberEdit::format(double value)
{
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

double NumberEdit::read(const QString &text, NumberType type)
{
    const QLocale locale;
    bool ok = false;
    if (type == IntegerNumber) {
        const qlonglong number = locale.toLongLong(text, &ok);
        if (ok)
            return double(number);
        const qlonglong plain = text.toLongLong(&ok);
        return ok ? double(plain) : 0;
    }
    double number = locale.toDouble(text, &ok);
    if (ok)
        return number;
    number = text.toDouble(&ok);
    if (ok)
        return number;
    number = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok ? number : 0;
}

void NumberEdit::tChanged(const QString &text)
{
    QString current = text;
    if (m_type == IntegerNumber && current.contains(QLatin1Char(','))) {
        current.remove(QLatin1Char(','));
        const QSignalBlocker blocker(this);
        const int position = cursorPosition();
        setText(current);
        setCursorPosition(qMin(position, current.size()));
    }
    m_empty = current.isEmpty();
    m_value = read(current, m_type);
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    m_suffix->setVisible(!m_suffix->text().isEmpty());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    const bool edited = m_userEdited;
    setEmpty(text().isEmpty());
    // Only what the user typed is normalised; an untouched number keeps its
    // exact value behind the rounded text.
    if (edited && !m_empty)
        setValue(read(format(m_value), m_type));
    QLineEdit::focusOutEvent(event);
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
