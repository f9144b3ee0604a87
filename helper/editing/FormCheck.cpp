#include "FormCheck.h"

#include "DateEdit.h"
#include "Message.h"
#include "NumberEdit.h"
#include "TableEditor.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolBox>

namespace {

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
// a form layout, a label whose buddy it is, or the label left of it in a
// grid.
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

// The field as a message names it: its caption in quotes, with the titled
// group that holds it inside its editor.
QString quotedName(QWidget *field, const QString &fallback = QString())
{
    const QString name = FormCheck::fieldName(field, fallback);
    for (QWidget *parent = field->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<TableEditor *>(parent))
            break;
        const auto *group = qobject_cast<const QGroupBox *>(parent);
        if (group && !group->title().trimmed().isEmpty())
            return QObject::tr("„%1” w grupie „%2”").arg(name, group->title().trimmed());
    }
    return QObject::tr("„%1”").arg(name);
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

bool FormCheck::fieldsAcceptable(QWidget *form, QWidget *parent)
{
    // The fields of the form's own editor (or of no editor): a record
    // editor inside the form checks its fields itself.
    const TableEditor *owner = qobject_cast<const TableEditor *>(form);
    if (!owner)
        owner = ownerEditor(form);
    QList<QWidget *> refused;
    for (QWidget *field : form->findChildren<QWidget *>()) {
        if (field->isEnabled() && ownerEditor(field) == owner && !problem(field).isEmpty())
            refused.append(field);
    }
    if (refused.isEmpty())
        return true;
    refused = inTabOrder(refused);
    QStringList problems;
    for (QWidget *field : refused) {
        const QString caption = owner ? columnCaption(owner, field) : QString();
        problems.append(QObject::tr("Pole %1: %2").arg(quotedName(field, caption), problem(field)));
    }
    refuse(parent, QObject::tr("Nie zapisano zmian.\n%1").arg(problems.join(QLatin1Char('\n'))));
    showField(refused.first());
    return false;
}

bool FormCheck::datesInOrder(QWidget *parent, DateEdit *earlier, DateEdit *later)
{
    const QDate from = earlier->date();
    const QDate to = later->date();
    if (!from.isValid() || !to.isValid() || to >= from)
        return true;
    refuse(parent, QObject::tr("Nie zapisano zmian.\nPole %1 (%2) nie może zawierać daty "
                             "wcześniejszej niż pole %3 (%4).")
                         .arg(quotedName(later), to.toString(later->dateFormat()),
                              quotedName(earlier), from.toString(earlier->dateFormat())));
    showField(later);
    return false;
}

QString FormCheck::problem(QWidget *field)
{
    if (const auto *number = qobject_cast<const NumberEdit *>(field))
        return number->problem();
    if (const auto *date = qobject_cast<const DateEdit *>(field))
        return date->problem();
    return QString();
}

QString FormCheck::fieldName(QWidget *field, const QString &fallback)
{
    QString name;
    if (const QLabel *label = labelOf(field))
        name = captionText(label);
    if (name.isEmpty())
        name = fallback.isEmpty() ? field->objectName() : fallback;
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
