/*
 * Keeps a validation rule on a line edit and shows the field in red while its text breaks that
 * rule or its input mask. attach() stores the rule in a child object and hooks the text changes;
 * problem() looks the rule up and its answer goes to mark(), which recolours the field. Meanwhile
 * the field's own tool tip and text colour wait in dynamic properties, and the presence of the
 * tool tip's property is what says that the field is marked.
 */
#include "FieldRule.h"

#include "InputFilter.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

const char *const RuleName = "fieldRule";
const char *const OwnToolTip = "fieldRuleOwnToolTip";
const char *const OwnTextColour = "fieldRuleOwnTextColour";

// The rule of a field, kept as a child of the field so that it goes with it.
class RuleHolder : public QObject
{
public:
    RuleHolder(QLineEdit *field, const FieldRule::Check &check, const FieldRule::Stored &stored)
        : QObject(field)
        , check(check)
        , stored(stored)
    {
        setObjectName(QLatin1String(RuleName));
    }

    FieldRule::Check check;
    FieldRule::Stored stored;
};

RuleHolder *ruleOf(const QWidget *field)
{
    // RuleHolder has no Q_OBJECT, so findChild cannot tell it by type: it is sought by name and
    // the dynamic_cast confirms what was found.
    return dynamic_cast<RuleHolder *>(
            field->findChild<QObject *>(QLatin1String(RuleName), Qt::FindDirectChildrenOnly));
}

} // namespace

void FieldRule::attach(QLineEdit *field, const Check &check, const Stored &stored)
{
    if (RuleHolder *rule = ruleOf(field)) {
        rule->check = check;
        rule->stored = stored;
    } else {
        new RuleHolder(field, check, stored);
        // Connected once, with the first rule: the lambda has problem() look the rule up anew, so
        // a rule replaced later needs no second connection.
        QObject::connect(field, &QLineEdit::textChanged, field,
                         [field] { mark(field, problem(field)); });
    }
    mark(field, problem(field));
}

QString FieldRule::stored(const QWidget *field, const QString &text)
{
    const RuleHolder *rule = ruleOf(field);
    return rule && rule->stored ? rule->stored(text) : text;
}

bool FieldRule::storesOwnForm(const QWidget *field)
{
    const RuleHolder *rule = ruleOf(field);
    return rule && rule->stored;
}

QString FieldRule::problem(const QWidget *field)
{
    const auto *edit = qobject_cast<const QLineEdit *>(field);
    if (!edit)
        return QString();
    if (const RuleHolder *rule = ruleOf(edit)) {
        const QString reason = rule->check(edit->text());
        if (!reason.isEmpty())
            return reason;
    }
    if (!edit->inputMask().isEmpty() && !InputFilter::emptyMaskedField(edit)
        && !edit->hasAcceptableInput())
        return QObject::tr("wpis „%1” jest niepełny.").arg(edit->text().trimmed());
    return QString();
}

void FieldRule::mark(QWidget *field, const QString &problem)
{
    const bool marked = field->property(OwnToolTip).isValid();
    if (problem.isEmpty()) {
        if (!marked)
            return;
        field->setToolTip(field->property(OwnToolTip).toString());
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, field->property(OwnTextColour).value<QColor>());
        field->setPalette(palette);
        // An invalid QVariant removes a dynamic property, so the field counts as unmarked again.
        field->setProperty(OwnToolTip, QVariant());
        field->setProperty(OwnTextColour, QVariant());
        return;
    }
    if (!marked) {
        // Saved on the first mark alone: saving again while marked would take the red and the
        // reason for the field's own look.
        field->setProperty(OwnToolTip, field->toolTip());
        field->setProperty(OwnTextColour, field->palette().color(QPalette::Text));
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, Qt::red);
        field->setPalette(palette);
    }
    field->setToolTip(problem);
}

QString FieldRule::timeOfDay(const QString &text)
{
    const QString typed = text.trimmed();
    if (!typed.contains(QRegularExpression(QStringLiteral("\\d"))))
        return QString();
    static const QRegularExpression Time(QStringLiteral("^(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = Time.match(typed);
    // "23-59" passes; "24-00" fails on the hour, and "7-30" on the two digits the pattern wants.
    if (match.hasMatch() && match.captured(1).toInt() < 24 && match.captured(2).toInt() < 60)
        return QString();
    return QObject::tr("„%1” nie jest godziną w postaci gg-mm (od 00-00 do 23-59).").arg(typed);
}
