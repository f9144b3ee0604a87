/*
 * Checks the entry rules of a page's editors in two ways: by comparing what each field declares
 * with its caption and with the lists of dates below, and by saving new records with sample texts
 * and looking at the messages told and the values stored. walkEditors takes the enabled editors of
 * the page; walkEditor sorts the fields of one, tries them and then calls itself for the detail
 * lists. A trial saves, compares and only then calls leaveRecord, so that the next one does not
 * start in a record left open. Findings gather in m_problems, the trials made in m_walked.
 */
#include "FieldRulesWalk.h"

#include "DefiningFields.h"
#include "FormWalk.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "EditorActions.h"
#include "FormCheck.h"
#include "Identifiers.h"
#include "FieldRule.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "SideRow.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

using EditorActions::settle;

namespace {

// The fields a record is placed in time by, and the other fields the law
// asks of every record of its table: none may stay empty.
const QSet<QString> &required()
{
    // Names are table.column, as walkEditor builds them from the editor's table and the mapper's
    // column. After a rename the old entry matches nothing: a date field is then reported, but a
    // field of another kind just stops being tried, unless DefiningFields names it.
    static const QSet<QString> Fields{
        // The register: an entry, a management, the vehicles and equipment
        // taken apart, and what a management makes.
        QStringLiteral("industrial_wastes.originDate"),
        QStringLiteral("industrial_waste_managements.date"),
        QStringLiteral("industrial_waste_cars.date"),
        QStringLiteral("industrial_waste_electronics.date"),
        QStringLiteral("corrections.date"),
        QStringLiteral("prtrs.dateFrom"),
        QStringLiteral("prtrs.dateTo"),
        // What the documents of a period select by.
        QStringLiteral("applications.date"),
        QStringLiteral("permissions.dateFrom"),
        QStringLiteral("packagings.date"),
        QStringLiteral("packaging_wastes.date"),
        QStringLiteral("electronics.date"),
        QStringLiteral("electronic_managements.date"),
        QStringLiteral("electronic_waste_operations.date"),
        QStringLiteral("sewages.date"),
        // An invoice and a contract.
        QStringLiteral("invoices.date"),
        QStringLiteral("invoices.dealerName"),
        QStringLiteral("invoices.buyerName"),
        QStringLiteral("contracts.name"),
        QStringLiteral("contracts.date"),
        QStringLiteral("contracts.ownerA_id"),
        QStringLiteral("contracts.ownerB_id"),
    };
    // And what defines a record of each kind.
    static const QSet<QString> Defined = [] {
        // Joined once, on the first call; a field named in both places counts once, as this is a
        // set.
        QSet<QString> fields = Fields;
        for (const QString &field : DefiningFields::required())
            fields.insert(field);
        return fields;
    }();
    return Defined;
}

// The date fields that may stay empty: a date the record may not have
// (a transport, an end of validity, a term, a collection of used
// equipment), one of the catalogues no document selects by, or a bound of
// a filter.
const QSet<QString> &freeDates()
{
    // Consulted only for date fields that required() does not hold, so a field in both lists
    // counts as required. A new date column has to go into one of the two, or walkEditor reports
    // it.
    static const QSet<QString> Fields{
        QStringLiteral("industrial_waste_managements.dateT"),
        QStringLiteral("industrial_waste_managements.dateTP"),
        QStringLiteral("industrial_waste_managements.recoveryDate"),
        QStringLiteral("limits.industrialWasteDateFrom"),
        QStringLiteral("limits.industrialWasteDateTo"),
        QStringLiteral("limits.industrialWasteManagementDateFrom"),
        QStringLiteral("limits.industrialWasteManagementDateTo"),
        QStringLiteral("permissions.dateTo"),
        QStringLiteral("neutralization_installation_decisions.dateTo"),
        QStringLiteral("neutralization_object_decisions.dateTo"),
        QStringLiteral("neutralization_object_wastes.date"),
        QStringLiteral("dumping_ground_decisions.dateA"),
        QStringLiteral("dumping_ground_decisions.dateB"),
        QStringLiteral("dumping_ground_decisions.dateD"),
        QStringLiteral("sewage_decisions.dateTo"),
        QStringLiteral("electronics.operationDate"),
        QStringLiteral("invoices.saleDate"),
        QStringLiteral("invoices.fixedDate"),
        QStringLiteral("contracts.periodFrom"),
        QStringLiteral("contracts.periodTo"),
        QStringLiteral("contracts.targetDate"),
        QStringLiteral("contracts.otherDate"),
    };
    return Fields;
}

// Each text is both typed into the field and compared with the stored value afterwards.
struct Sample
{
    const char *malformed;
    const char *valid;
};

// A value of each kind mistyped and one typed right.
Sample sampleOf(int kind)
{
    // The malformed PESEL differs from the valid one in its last digit alone, so it tries the
    // check digit and not the length. The valid NIP and account number carry hyphens and spaces,
    // which walkIdentifier expects to find again in the stored value.
    switch (Identifiers::Kind(kind)) {
    case Identifiers::Nip:
        return { "ABC1234567", "526-104-08-28" };
    case Identifiers::Regon:
        return { "12345", "123456785" };
    case Identifiers::Pesel:
        return { "44051401358", "44051401359" };
    case Identifiers::PostalCode:
        return { "AB-CDE", "43-300" };
    case Identifiers::BankAccount:
        return { "6110901014", "PL61 1090 1014 0000 0712 1981 2874" };
    }
    return { "", "" };
}

// What a text field whose rule keeps a form of its own stores of texts typed
// around it, by its table and column.
const QHash<QString, QList<QPair<QString, QVariant>>> &storedForms()
{
    // A null QVariant marks a text the field must refuse; any other value is what the database
    // must hold after the save. So "8,0" must come back as "8", while "abc" must not be saved at
    // all.
    static const QHash<QString, QList<QPair<QString, QVariant>>> Forms{
        { QStringLiteral("invoice_products.tax"),
          { { QStringLiteral(" 23 %"), QStringLiteral("23") },
            { QStringLiteral("23%"), QStringLiteral("23") },
            { QStringLiteral("8,0"), QStringLiteral("8") },
            { QStringLiteral("ZW"), QStringLiteral("zw") },
            { QStringLiteral("abc"), QVariant() } } },
    };
    return Forms;
}

// The caption says the field holds per cent (its unit at its end or in
// brackets, not a share named in its text), or an amount of złoty.
bool captionOfPercent(const QString &caption)
{
    // The sign counts in brackets or at the very end, with or without a colon: "Ulga [%]" and
    // "Ulga %:" match, "Stawka 23% VAT" does not. The word procent counts anywhere. Trimming keeps
    // a trailing space from hiding the end.
    static const QRegularExpression Percent(QStringLiteral("\\[%\\]|\\(%\\)|%:?$|procent"),
                                            QRegularExpression::CaseInsensitiveOption);
    return Percent.match(caption.trimmed()).hasMatch();
}

bool captionOfMoney(const QString &caption)
{
    static const QRegularExpression Money(QStringLiteral("\bzł\b|^(cena|kwota|stawka)"),
                                          QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::UseUnicodePropertiesOption);
    return Money.match(caption).hasMatch();
}

// The field stands in an address: beside it a street, a house or a town.
bool inAddress(const QWidget *field)
{
    // Matches the start of a label, so "Ulica i numer" counts as well. Only direct children of the
    // field's own parent are looked at; a label in a nested or an enclosing box does not count.
    static const QRegularExpression Address(QStringLiteral("^(Ulica|Miasto|Miejscowość|Poczta|Nr domu)"));
    for (const QLabel *label : field->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Address.match(label->text()).hasMatch())
            return true;
    }
    return false;
}

// The kind of identifier a field's caption says it holds; -1 for none.
int captionKind(const QWidget *field, const QString &caption)
{
    // Captions are compared whole, so one with further words gives -1 and walkEditor then demands
    // no declaration of the field. Only REGON is compared without regard to case.
    if (caption == QLatin1String("NIP"))
        return Identifiers::Nip;
    if (caption.compare(QLatin1String("REGON"), Qt::CaseInsensitive) == 0)
        return Identifiers::Regon;
    if (caption == QLatin1String("PESEL"))
        return Identifiers::Pesel;
    // "Kod" alone could be the code of many things, so it needs an address label beside it to
    // count.
    if (caption == QLatin1String("Kod pocztowy") || (caption == QLatin1String("Kod") && inAddress(field)))
        return Identifiers::PostalCode;
    if (caption == QLatin1String("Numer rachunku") || caption == QLatin1String("Numer konta"))
        return Identifiers::BankAccount;
    return -1;
}

} // namespace

FieldRulesWalk::FieldRulesWalk(MessageAnswers &answers)
    : m_answers(answers)
{
}

void FieldRulesWalk::walkEditors(QWidget *page, const QString &place)
{
    settle();
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        // A disabled editor is passed over without a note in m_walked.
        if (editor->isEnabled())
            walkEditor(editor, place);
    }
}

// Works in two passes. The first sorts the mapped fields by their rules and reports missing
// declarations, which needs no record, so it runs even where nothing can be added. The second
// saves new records to try each group. The detail lists come last.
void FieldRulesWalk::walkEditor(TableEditor *editor, const QString &place)
{
    settle();
    const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
    // isVisibleTo asks whether the button would show once the editor does, so a page hidden for
    // the moment does not count against it. A form panel that is hidden rules out adding; having
    // no panel does not.
    const bool adds = editor->newButton() && editor->newButton()->isVisibleTo(editor)
            && (editor->formPanel() == nullptr || !editor->formPanel()->isHidden());
    const QString table = editor->tableName();
    QList<QPair<QWidget *, int>> identifiers;
    QList<QWidget *> requiredFields;
    // Fields of per cent, of złoty, and those whose rule stores a form of its own.
    QList<QWidget *> percents;
    QList<QWidget *> amounts;
    QList<QWidget *> storedForm;
    for (const QString &column : editor->dataMapper()->columns()) {
        QWidget *field = editor->dataMapper()->widget(column);
        // A column without a widget, or whose widget editorOf gives to another editor, is no part
        // of this form.
        if (!field || FormWalk::editorOf(field) != editor)
            continue;
        const QString name = table + QLatin1Char('.') + column;
        if (required().contains(name)) {
            requiredFields.append(field);
        } else if (qobject_cast<DateEdit *>(field) && !freeDates().contains(name)) {
            m_problems.append(where + QStringLiteral(": pole daty %1 („%2”) nie jest ani wymagane, ani "
                                                     "uznane za dowolne")
                                              .arg(name, FormWalk::fieldCaption(editor, field)));
        }
        if (const auto *number = qobject_cast<const NumberEdit *>(field)) {
            const QString caption = FormWalk::fieldCaption(editor, field);
            // The caption is consulted only when the declaration is missing, so a declared unit
            // the caption does not show is accepted. An undeclared field is reported but not tried
            // below. Per cent and money are asked separately, so one field can fall under both.
            if (number->isPercent())
                percents.append(field);
            else if (captionOfPercent(caption))
                m_problems.append(where + QStringLiteral(": pole „%1” (%2) procentów nie ma jednostki %")
                                                  .arg(caption, name));
            if (number->isMoney())
                amounts.append(field);
            else if (captionOfMoney(caption))
                m_problems.append(where + QStringLiteral(": pole „%1” (%2) kwoty nie ma jednostki zł")
                                                  .arg(caption, name));
        } else if (FieldRule::storesOwnForm(field)) {
            // Added even when no samples are known: walkTyped then gets an empty list, notes the
            // field as walked and saves nothing, which leaves the problem below as the only sign.
            storedForm.append(field);
            if (!storedForms().contains(name))
                m_problems.append(where + QStringLiteral(": pole „%1” (%2) zapisuje wpis w swojej postaci, a "
                                                         "przejście nie zna jego przykładów")
                                                  .arg(FormWalk::fieldCaption(editor, field), name));
        }
        // The line edit inside a spin box is a child of that box and is passed over here.
        if (!qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            continue;
        // The property holds the kind plus one. Unset it reads as 0 and becomes -1, none, so a
        // kind numbered 0 stays distinct from no kind.
        const int declared = field->property("formCheckIdentifier").toInt() - 1;
        const int expected = captionKind(field, FormWalk::fieldCaption(editor, field));
        // Only a caption that names an identifier binds the declaration. A kind declared under
        // some other caption is no problem, and the field is tried below by the kind it declares,
        // even when that differs from the caption's.
        if (expected >= 0 && declared != expected) {
            m_problems.append(where + QStringLiteral(": pole „%1” (%2) nie sprawdza postaci numeru")
                                              .arg(FormWalk::fieldCaption(editor, field), name));
        }
        if (declared >= 0)
            identifiers.append({ field, declared });
    }
    // Records are tried only where one can be added and, on a screen other than ComplexScreen,
    // only with a parentId() that is not 0. Required fields go first, then identifiers and the
    // typed samples.
    if (adds && (editor->screenKind() == TableEditor::ComplexScreen || editor->parentId() != 0)) {
        for (QWidget *field : std::as_const(requiredFields))
            walkRequired(editor, field, where);
        for (const auto &[field, kind] : std::as_const(identifiers))
            walkIdentifier(editor, field, kind, where);
        // Refused are a whole number and a fraction above 100 and a number below 0; the bound
        // itself, 100, must be stored.
        for (QWidget *field : std::as_const(percents))
            walkTyped(editor, field, QStringLiteral("procent"),
                      { { QStringLiteral("150"), QVariant() },
                        { QStringLiteral("100,5"), QVariant() },
                        { QStringLiteral("-1"), QVariant() },
                        { QStringLiteral("100"), 100.0 } },
                      where);
        // A third decimal must be refused, two must be stored as they are.
        for (QWidget *field : std::as_const(amounts))
            walkTyped(editor, field, QStringLiteral("kwota"),
                      { { QStringLiteral("12,345"), QVariant() }, { QStringLiteral("12,34"), 12.34 } }, where);
        // The samples are looked up by the widget's object name, while the sorting above used the
        // mapper's column; the two have to agree, as they do for the column handed to saveNew.
        for (QWidget *field : std::as_const(storedForm))
            walkTyped(editor, field, QStringLiteral("zapis"),
                      storedForms().value(table + QLatin1Char('.') + field->objectName()), where);
    } else if (!requiredFields.isEmpty() || !identifiers.isEmpty() || !percents.isEmpty() || !amounts.isEmpty()
               || !storedForm.isEmpty()) {
        // Noted only when there was something to try, which sets a form with untried rules apart
        // from one without any.
        m_walked.append(where + QStringLiteral(": bez dodawania"));
    }
    // The details follow a row of their master.
    if (editor->currentId() == 0 && editor->rowCount() > 0) {
        // Has to come before isEnabled() is asked of the details, which depend on the chosen row.
        // An empty list leaves them as they are.
        editor->table()->selectRow(0);
        settle();
    }
    for (TableEditor *detail : FormWalk::details(editor)) {
        // Details get the place as it came in, not where, so their path does not contain this
        // editor's title.
        if (detail->isEnabled())
            walkEditor(detail, place);
    }
}

// Saves a new record with the one text given and returns the messages told; an empty list means
// the save raised none. FormWalk is made afresh each time, so its problems() belong to this save
// alone and enter m_problems once.
QStringList FieldRulesWalk::saveNew(TableEditor *editor, const QString &column, const QString &text,
                                    const QString &place)
{
    FormWalk walk(m_answers);
    const QStringList told = walk.saveNew(editor, { { column, text } });
    for (const QString &problem : walk.problems())
        m_problems.append(place + QStringLiteral(": ") + problem);
    return told;
}

// Brings the editor back to where another new record can begin. A dialog still open, as after a
// refusal, is cancelled; once a save has closed it there is nothing to cancel.
void FieldRulesWalk::leaveRecord(TableEditor *editor)
{
    if (QDialog *dialog = editor->dialog(); dialog && dialog->isVisible()) {
        FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        settle();
        return;
    }
    if (editor->screenKind() != TableEditor::ComplexScreen)
        return;
    // Another row of the list, as a user leaving a refused record does: a
    // new one nobody saved goes.
    const int shown = editor->currentId();
    // Column 0 of the model holds the id. The first row with an id other than the shown one is
    // taken, since selecting the shown row again would not leave it. If there is no other row, the
    // loop ends and the record stays.
    for (int row = 0; row < editor->rowCount(); ++row) {
        const QModelIndex index = editor->model()->index(row, 0);
        if (editor->model()->data(index).toInt() != shown) {
            editor->table()->selectRow(row);
            settle();
            return;
        }
    }
}

void FieldRulesWalk::walkRequired(TableEditor *editor, QWidget *field, const QString &place)
{
    const QString name = FormWalk::fieldCaption(editor, field);
    m_walked.append(place + QStringLiteral(": ") + name + QStringLiteral(" (wymagane)"));
    // The field is left empty, and the save must be refused with this caption named.
    // refusalMismatch gives an empty string when the messages are as expected, otherwise the text
    // reported below.
    const QString mismatch = FormWalk::refusalMismatch(saveNew(editor, field->objectName(), QString(), place),
                                                       { name });
    if (!mismatch.isEmpty())
        m_problems.append(place + QStringLiteral(": puste pole „%1”: %2").arg(name, mismatch));
    leaveRecord(editor);
}

// Saves two records. The malformed text must raise a question and, once that is answered, be
// stored unchanged; the valid one must be stored unchanged without a message. The checks are
// chained, so the first that fails is the only one reported for its record.
void FieldRulesWalk::walkIdentifier(TableEditor *editor, QWidget *field, int kind, const QString &place)
{
    const QString name = FormWalk::fieldCaption(editor, field);
    const QString column = field->objectName();
    const Sample sample = sampleOf(kind);
    m_walked.append(place + QStringLiteral(": ") + name + QStringLiteral(" (postać)"));

    // Taken before the save, because the list of questions grows through the whole walk. With 7
    // asked before and one told now, the index used below is 7 + 1 - 1 = 7, the question this save
    // raised.
    const int asked = m_answers.asked().size();
    const QStringList told = saveNew(editor, column, QString::fromUtf8(sample.malformed), place);
    const QString quoted = QStringLiteral("„%1”").arg(QString::fromUtf8(sample.malformed));
    // One message exactly, naming both the text and the field: a second one would mean that some
    // other rule spoke up as well, and the index into asked() relies on the count.
    if (told.size() != 1 || !told.first().contains(quoted) || !told.first().contains(name)
        || !told.first().contains(QStringLiteral(" nie ma postaci "))
        || !told.first().endsWith(QStringLiteral("Zapisać mimo to?"))) {
        m_problems.append(place + QStringLiteral(": %1 w polu „%2”: oczekiwano pytania, były: [%3]")
                                          .arg(quoted, name, told.join(QStringLiteral(" | "))));
    } else if (m_answers.asked().at(asked + told.size() - 1).defaultButton != QMessageBox::No) {
        m_problems.append(place + QStringLiteral(": pytanie o pole „%1” nie ma „Nie” domyślnie").arg(name));
    } else if (FormWalk::storedValue(editor, column).toString() != QString::fromUtf8(sample.malformed)) {
        // Answered "Tak": stored as typed.
        m_problems.append(place + QStringLiteral(": po „Tak” w polu „%1” zapisano „%2”")
                                          .arg(name, FormWalk::storedValue(editor, column).toString()));
    }
    leaveRecord(editor);

    // A separate record, so nothing of the malformed trial is left in the field.
    const QStringList valid = saveNew(editor, column, QString::fromUtf8(sample.valid), place);
    if (!valid.isEmpty())
        m_problems.append(place + QStringLiteral(": poprawne „%1” w polu „%2”: [%3]")
                                          .arg(QString::fromUtf8(sample.valid), name,
                                               valid.join(QStringLiteral(" | "))));
    else if (FormWalk::storedValue(editor, column).toString() != QString::fromUtf8(sample.valid))
        m_problems.append(place + QStringLiteral(": poprawne „%1” w polu „%2”: zapisano „%3”")
                                          .arg(QString::fromUtf8(sample.valid), name,
                                               FormWalk::storedValue(editor, column).toString()));
    leaveRecord(editor);
}

// Tries each text in a new record of its own. A null value expects a refusal that names the field;
// any other expects no message and exactly that value in the database.
void FieldRulesWalk::walkTyped(TableEditor *editor, QWidget *field, const QString &kind,
                               const QList<QPair<QString, QVariant>> &typed, const QString &place)
{
    const QString name = FormWalk::fieldCaption(editor, field);
    const QString column = field->objectName();
    m_walked.append(place + QStringLiteral(": ") + name + QStringLiteral(" (") + kind + QLatin1Char(')'));
    // The boxes the field stands in, ticked first (a side row's among them).
    QList<QPair<QString, QString>> boxes;
    // Climbs from the field to the editor and prepends, so the outermost box comes first. An
    // unticked group box disables what it contains, so an inner box or the field itself can take
    // input only after the boxes around it are ticked.
    for (QWidget *parent = field->parentWidget(); parent && parent != editor; parent = parent->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(parent); box && box->isCheckable())
            boxes.prepend({ box->objectName(), QStringLiteral("1") });
    }
    const SideRow *side = nullptr;
    for (const SideRow *row : editor->dataMapper()->sideRows()) {
        // Side rows may share a column name, so the widget is compared too. side stays null for a
        // field of the editor's own table.
        if (row->columns().contains(column) && row->widget(column) == field)
            side = row;
    }
    // Looks in the side row's table when the field belongs to one, by the id of the current
    // record, so it must run before leaveRecord moves on to another. The text returned for a
    // missing row or a failed query equals none of the expected values and so shows up as a wrong
    // value.
    const auto storedValue = [editor, side, &column]() -> QVariant {
        if (!side)
            return FormWalk::storedValue(editor, column);
        QSqlQuery query;
        if (!query.exec(QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3`=%4")
                                .arg(column, side->table(), side->keyColumn())
                                .arg(editor->currentId()))
            || !query.next())
            return QStringLiteral("(brak wiersza)");
        return query.value(0);
    };
    for (const auto &[text, stored] : typed) {
        FormWalk walk(m_answers);
        const QStringList told = walk.saveNew(editor, boxes + QList<QPair<QString, QString>>{ { column, text } });
        for (const QString &problem : walk.problems())
            m_problems.append(place + QStringLiteral(": ") + problem);
        if (stored.isNull()) {
            const QString mismatch = FormWalk::refusalMismatch(told, { name });
            if (!mismatch.isEmpty())
                m_problems.append(place + QStringLiteral(": „%1” w polu „%2”: %3").arg(text, name, mismatch));
        } else if (!told.isEmpty()) {
            m_problems.append(place + QStringLiteral(": „%1” w polu „%2”: [%3]")
                                              .arg(text, name, told.join(QStringLiteral(" | "))));
        } else if (storedValue() != stored) {
            m_problems.append(place + QStringLiteral(": „%1” w polu „%2”: zapisano „%3”, nie „%4”")
                                              .arg(text, name, storedValue().toString(), stored.toString()));
        }
        // Runs after a refused text as well as a saved one; the refused record would otherwise
        // still be open when the next sample starts.
        leaveRecord(editor);
    }
}
