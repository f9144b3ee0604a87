#include "FormCheck.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "TabBarFit.h"
#include "FieldRule.h"
#include "Message.h"
#include "NumberEdit.h"
#include "NumberSpinBox.h"
#include "SpecialField.h"
#include "TableEditor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolBox>

#include <functional>

namespace {

const char *const EarlierDate = "formCheckEarlierDate";
const char *const Required = "formCheckRequired";
// The kind of identifier a field holds, plus one (0: none).
const char *const Identifier = "formCheckIdentifier";
// Set once the user typed into an identifier's field.
const char *const Typed = "formCheckTyped";
// On the first of parts bounded together: the whole and the other parts.
const char *const Whole = "formCheckWhole";
const char *const OtherParts = "formCheckOtherParts";

// The text of a label as the user reads it: no markup, no mnemonic, no
// trailing colon or asterisk.
QString captionText(const QLabel *label)
{
    QString text = label->text();
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('*')))
        text.chop(1);
    return text.trimmed();
}

// The label that stands for the field in its form: the label of its row in
// a form layout, a label whose buddy it is, the label left of it in a grid,
// or the label just before it in a row of widgets ("Od:" [date] "Do:" [date]).
const QLabel *labelOf(QWidget *field)
{
    QWidget *parent = field->parentWidget();
    if (!parent)
        return nullptr;
    for (const QFormLayout *form : parent->findChildren<QFormLayout *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(form->labelForField(field)))
            return label;
    }
    for (const QLabel *label : field->window()->findChildren<QLabel *>()) {
        if (label->buddy() == field)
            return label;
    }
    for (const QGridLayout *grid : parent->findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(field);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (column == 0)
            continue;
        if (QLayoutItem *item = grid->itemAtPosition(row, column - 1)) {
            if (const auto *label = qobject_cast<const QLabel *>(item->widget()))
                return label;
        }
    }
    for (const QBoxLayout *row : parent->findChildren<QBoxLayout *>()) {
        const int index = row->indexOf(field);
        if (index <= 0)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(row->itemAt(index - 1)->widget()))
            return label;
    }
    return nullptr;
}

// The caption the editor's list gives the field's column, if any.
QString columnCaption(const TableEditor *editor, const QWidget *field)
{
    for (const TableEditorField &column : editor->fieldList()) {
        if (column.column == field->objectName())
            return column.caption;
    }
    return QString();
}

// The editor a widget belongs to: the nearest record editor above it.
const TableEditor *ownerEditor(const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto *editor = qobject_cast<const TableEditor *>(parent))
            return editor;
    }
    return nullptr;
}

// A field the user types or picks into (no part of another field).
bool inputField(const QWidget *field)
{
    if (qobject_cast<const QAbstractSpinBox *>(field->parentWidget()))
        return false;
    return qobject_cast<const QLineEdit *>(field) || qobject_cast<const QAbstractSpinBox *>(field)
            || qobject_cast<const QComboBox *>(field) || qobject_cast<const QPlainTextEdit *>(field);
}

// The page of a tab widget that holds the field, with its title; null when
// none does.
QWidget *tabPage(QWidget *field, QString *title)
{
    for (QWidget *page = field; page && page->parentWidget(); page = page->parentWidget()) {
        if (qobject_cast<TableEditor *>(page))
            break;
        // A tab widget's pages sit in its stack.
        auto *tabs = page->parentWidget()->parentWidget()
                ? qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget())
                : nullptr;
        if (tabs && tabs->indexOf(page) >= 0) {
            *title = TabBarFit::title(tabs, tabs->indexOf(page)).remove(QLatin1Char('&')).trimmed();
            return page;
        }
    }
    return nullptr;
}

// Where a message places the field beside its caption: the titled group
// that holds it inside its editor, or, where another field of the form has
// the same caption (a seller's and a buyer's name), the tab that holds it.
QString placeOf(QWidget *field, const QString &name)
{
    for (QWidget *parent = field->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<TableEditor *>(parent))
            break;
        const auto *group = qobject_cast<const QGroupBox *>(parent);
        if (group && !group->title().trimmed().isEmpty())
            return QObject::tr(" w grupie „%1”").arg(group->title().trimmed());
    }
    QString title;
    QWidget *page = tabPage(field, &title);
    if (!page || title.isEmpty())
        return QString();
    const TableEditor *owner = ownerEditor(field);
    QWidget *form = owner ? owner->centralWidget() : field->window();
    for (QWidget *other : form->findChildren<QWidget *>()) {
        if (other != field && !page->isAncestorOf(other) && ownerEditor(other) == owner
            && inputField(other) && FormCheck::fieldName(other) == name)
            return QObject::tr(" w zakładce „%1”").arg(title);
    }
    return QString();
}

// The field as a message names it: its caption in quotes, with its place
// where the caption alone does not tell it.
QString quotedName(QWidget *field, const QString &fallback = QString())
{
    const QString name = FormCheck::fieldName(field, fallback);
    return QObject::tr("„%1”").arg(name) + placeOf(field, name);
}

// The widgets in the order the user meets them: the order of the focus
// chain (the form's tab order), any not in it last.
QList<QWidget *> inTabOrder(QList<QWidget *> widgets)
{
    if (widgets.isEmpty())
        return widgets;
    QList<QWidget *> ordered;
    QWidget *start = widgets.first()->window();
    int steps = start->findChildren<QWidget *>().size() + 1;
    for (QWidget *widget = start->nextInFocusChain(); widget != start && steps-- > 0;
         widget = widget->nextInFocusChain()) {
        if (widgets.removeOne(widget))
            ordered.append(widget);
    }
    return ordered + widgets;
}

// Why a spin box's text cannot be taken: a text it would put back to its
// last number when the field is left.
QString spinBoxProblem(const QAbstractSpinBox *box)
{
    if (box->hasAcceptableInput())
        return QString();
    QString low;
    QString high;
    if (const auto *spin = qobject_cast<const QSpinBox *>(box)) {
        low = QString::number(spin->minimum());
        high = QString::number(spin->maximum());
    } else if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(box)) {
        low = NumberEdit::format(spin->minimum());
        high = NumberEdit::format(spin->maximum());
    } else {
        return QString();
    }
    return QObject::tr("„%1” nie jest liczbą od %2 do %3.").arg(box->text().trimmed(), low, high);
}

// The earlier date field a later one may not precede, or null.
DateEdit *earlierOf(const QWidget *later)
{
    return qobject_cast<DateEdit *>(later->property(EarlierDate).value<QObject *>());
}

// Why the parts of which the field is the first add up to more than their
// whole; empty when they do not or the field is no first part.
QString partsProblem(QWidget *field, const std::function<QString(QWidget *)> &caption)
{
    auto *whole = qobject_cast<NumberEdit *>(field->property(Whole).value<QObject *>());
    auto *first = qobject_cast<NumberEdit *>(field);
    if (!whole || !first || !whole->isEnabled() || whole->empty() || !whole->problem().isEmpty())
        return QString();
    QList<NumberEdit *> parts{ first };
    for (QObject *other : field->property(OtherParts).value<QObjectList>())
        parts.append(qobject_cast<NumberEdit *>(other));
    double sum = 0;
    bool any = false;
    QStringList names;
    QStringList values;
    for (NumberEdit *part : std::as_const(parts)) {
        if (!part || !part->isEnabled() || !part->problem().isEmpty())
            return QString();
        names.append(quotedName(part, caption(part)));
        values.append(part->text().trimmed().isEmpty() ? QStringLiteral("0") : part->text().trimmed());
        if (part->empty())
            continue;
        any = true;
        sum += part->value();
    }
    // A margin far below the precision anything is typed in.
    if (!any || sum <= whole->value() + 1e-9)
        return QString();
    if (parts.size() == 1)
        return QObject::tr("Pole %1 (%2) nie może być większe niż pole %3 (%4).")
                .arg(names.first(), values.first(), quotedName(whole, caption(whole)),
                     whole->text().trimmed());
    return QObject::tr("Pola %1 (razem %2) nie mogą razem przekraczać pola %3 (%4).")
            .arg(names.join(QStringLiteral(" i ")), values.join(QStringLiteral(" + ")),
                 quotedName(whole, caption(whole)), whole->text().trimmed());
}

// The field holds what was stored before: the value its row held when the
// record editor showed it, or, in a form of no editor, a text the user has
// not typed into. A value the user did not give now is no mistake of this
// save.
bool asShown(const TableEditor *owner, QWidget *field)
{
    const auto *edit = qobject_cast<const QLineEdit *>(field);
    if (!edit)
        return true;
    if (!owner || !owner->dataMapper() || owner->dataMapper()->widget(field->objectName()) != field)
        return !field->property(Typed).toBool();
    const QSqlRecord shown = owner->dataMapper()->record();
    const int column = shown.indexOf(field->objectName());
    return column >= 0 && shown.value(column).toString().trimmed() == edit->text().trimmed();
}

// Asks whether identifiers of the wrong form are saved as they are; true
// when there are none or the user says so ("Nie" is the default).
bool doubtsAccepted(QWidget *form, QWidget *parent, const TableEditor *owner,
                    const std::function<QString(QWidget *)> &caption)
{
    QList<QWidget *> doubtful;
    QHash<QWidget *, QString> doubts;
    for (QWidget *field : form->findChildren<QWidget *>()) {
        if (!field->isEnabled() || ownerEditor(field) != owner || asShown(owner, field))
            continue;
        const QString doubt = FormCheck::doubt(field, caption(field));
        if (doubt.isEmpty())
            continue;
        doubtful.append(field);
        doubts.insert(field, doubt);
    }
    if (doubtful.isEmpty())
        return true;
    doubtful = inTabOrder(doubtful);
    QStringList lines;
    for (QWidget *field : std::as_const(doubtful))
        lines.append(doubts.value(field));
    Message::Request request;
    request.icon = QMessageBox::Question;
    request.text = lines.join(QLatin1Char('\n')) + (lines.size() == 1 ? QLatin1Char(' ') : QLatin1Char('\n'))
            + QObject::tr("Zapisać mimo to?");
    request.textFormat = Qt::PlainText;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    if (Message::show(parent, request) == QMessageBox::Yes)
        return true;
    FormCheck::showField(doubtful.first());
    return false;
}

void refuse(QWidget *parent, const QString &text)
{
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.text = text;
    request.textFormat = Qt::PlainText;
    Message::show(parent, request);
}

} // namespace

bool FormCheck::fieldsAcceptable(TableEditor *editor)
{
    return fieldsAcceptable(editor->centralWidget(), editor);
}

bool FormCheck::fieldsAcceptable(QWidget *form, QWidget *parent, const QString &refusal)
{
    // The fields of the form's own editor (or of no editor): a record
    // editor inside the form checks its fields itself.
    const TableEditor *owner = qobject_cast<const TableEditor *>(form);
    if (!owner)
        owner = ownerEditor(form);
    const auto caption = [owner](QWidget *field) {
        return owner ? columnCaption(owner, field) : QString();
    };
    QList<QWidget *> refused;
    QHash<QWidget *, QString> reasons;
    for (QWidget *field : form->findChildren<QWidget *>()) {
        if (!field->isEnabled() || ownerEditor(field) != owner)
            continue;
        QString reason = problem(field);
        if (reason.isEmpty() && field->property(Required).toBool() && isEmpty(field))
            reason = QObject::tr("nie może pozostać puste.");
        if (reason.isEmpty()) {
            const QString parts = partsProblem(field, caption);
            if (!parts.isEmpty()) {
                reasons.insert(field, parts);
                refused.append(field);
                continue;
            }
            DateEdit *earlier = earlierOf(field);
            const auto *later = qobject_cast<const DateEdit *>(field);
            if (earlier && later && earlier->isEnabled() && earlier->date().isValid()
                && later->date().isValid() && later->date() < earlier->date()) {
                // The date of the record a detail belongs to is named as such.
                QString earlierName = quotedName(earlier, caption(earlier));
                if (ownerEditor(earlier) != ownerEditor(field))
                    earlierName += QObject::tr(" rekordu nadrzędnego");
                reasons.insert(field, QObject::tr("Pole %1 (%2) nie może zawierać daty wcześniejszej "
                                                  "niż pole %3 (%4).")
                                              .arg(quotedName(field, caption(field)),
                                                   later->date().toString(later->dateFormat()),
                                                   earlierName,
                                                   earlier->date().toString(earlier->dateFormat())));
                refused.append(field);
            }
            continue;
        }
        reasons.insert(field, QObject::tr("Pole %1: %2").arg(quotedName(field, caption(field)), reason));
        refused.append(field);
    }
    if (refused.isEmpty())
        return doubtsAccepted(form, parent, owner, caption);
    refused = inTabOrder(refused);
    QStringList problems;
    for (QWidget *field : refused)
        problems.append(reasons.value(field));
    refuse(parent, QStringLiteral("%1\n%2").arg(refusal.isEmpty() ? QObject::tr("Nie zapisano zmian.")
                                                                   : refusal,
                                                problems.join(QLatin1Char('\n'))));
    showField(refused.first());
    return false;
}

void FormCheck::orderDates(DateEdit *earlier, DateEdit *later)
{
    later->setProperty(EarlierDate, QVariant::fromValue(static_cast<QObject *>(earlier)));
}

void FormCheck::notAbove(const QList<NumberEdit *> &parts, NumberEdit *whole)
{
    if (parts.isEmpty())
        return;
    QObjectList others;
    for (qsizetype i = 1; i < parts.size(); ++i)
        others.append(parts.at(i));
    parts.first()->setProperty(Whole, QVariant::fromValue(static_cast<QObject *>(whole)));
    parts.first()->setProperty(OtherParts, QVariant::fromValue(others));
}

void FormCheck::setRequired(QWidget *field, bool required)
{
    field->setProperty(Required, required);
}

void FormCheck::setIdentifier(QWidget *field, Identifiers::Kind kind)
{
    const bool declared = field->property(Identifier).isValid();
    field->setProperty(Identifier, int(kind) + 1);
    auto *edit = qobject_cast<QLineEdit *>(field);
    if (edit && !declared)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setProperty(Typed, true); });
}

QString FormCheck::doubt(QWidget *field, const QString &fallback)
{
    const int kind = field->property(Identifier).toInt() - 1;
    const auto *edit = qobject_cast<const QLineEdit *>(field);
    if (kind < 0 || !edit)
        return QString();
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || Identifiers::valid(Identifiers::Kind(kind), text))
        return QString();
    const QString name = fieldName(field, fallback);
    return QObject::tr("%1 „%2”%3 nie ma postaci %4.")
            .arg(name, text, placeOf(field, name), Identifiers::form(Identifiers::Kind(kind)));
}

bool FormCheck::isEmpty(QWidget *field)
{
    if (const auto *number = qobject_cast<const NumberEdit *>(field))
        return number->empty();
    if (const auto *date = qobject_cast<const DateEdit *>(field))
        return !date->date().isValid();
    if (qobject_cast<const SpecialField *>(field))
        return field->property("value").toInt() == 0;
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text().trimmed().isEmpty();
    if (const auto *box = qobject_cast<const QComboBox *>(field))
        return box->currentIndex() < 0;
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(field))
        return text->toPlainText().trimmed().isEmpty();
    return false;
}

QString FormCheck::problem(QWidget *field)
{
    if (const auto *number = qobject_cast<const NumberEdit *>(field))
        return number->problem().isEmpty() ? FieldRule::problem(field) : number->problem();
    if (const auto *date = qobject_cast<const DateEdit *>(field))
        return date->problem();
    if (const auto *spin = qobject_cast<const NumberSpinBox *>(field))
        return spin->problem();
    if (const auto *box = qobject_cast<const QAbstractSpinBox *>(field))
        return spinBoxProblem(box);
    // The line edit inside a spin box or a date field is its field's.
    if (qobject_cast<const QAbstractSpinBox *>(field->parentWidget()))
        return QString();
    return FieldRule::problem(field);
}

QString FormCheck::fieldName(QWidget *field, const QString &fallback)
{
    QString name;
    if (const QLabel *label = labelOf(field))
        name = captionText(label);
    if (name.isEmpty())
        name = fallback;
    // A text field without a label of its own says what it holds inside.
    const auto *edit = field->metaObject() == &QLineEdit::staticMetaObject
            ? static_cast<const QLineEdit *>(field)
            : nullptr;
    if (name.isEmpty() && edit && !edit->placeholderText().trimmed().isEmpty()) {
        name = edit->placeholderText().trimmed();
        name[0] = name.at(0).toUpper();
    }
    if (name.isEmpty())
        name = field->objectName();
    return name;
}

void FormCheck::showField(QWidget *field)
{
    for (QWidget *parent = field->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(field))
                    tabs->setCurrentIndex(i);
            }
        } else if (auto *box = qobject_cast<QToolBox *>(parent)) {
            for (int i = 0; i < box->count(); ++i) {
                if (box->widget(i)->isAncestorOf(field))
                    box->setCurrentIndex(i);
            }
        }
    }
    field->setFocus(Qt::OtherFocusReason);
}
