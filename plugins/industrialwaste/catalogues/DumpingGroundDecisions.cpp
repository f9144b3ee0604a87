/*
 * Edits the decisions of one landfill in a form whose rows depend on the type of decision. A
 * change of the type or of the current record calls typeChanged, which asks rowsOfType for the
 * rows of the combo box's position, sets their label texts and has FormRows lay them out below the
 * type row. The types are told apart only by their position in the combo box, so their order must
 * stay as rowsOfType expects it.
 */
#include "DumpingGroundDecisions.h"
#include "ui_DumpingGroundDecisions.h"

#include "FormCheck.h"
#include "FormRows.h"

#include <QCoreApplication>

DumpingGroundDecisions::DumpingGroundDecisions(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("dumping_ground_decisions"), QStringLiteral("dumpingGround_id"), true, 0);
}

DumpingGroundDecisions::~DumpingGroundDecisions()
{
    delete m_ui;
}

QList<TableEditorField> DumpingGroundDecisions::fields() const
{
    return {
        TableEditorField(QStringLiteral("dumpingGroundDecisionType_id"), tr("Typ decyzji"),
                         QStringLiteral("dumping_ground_decision_types"), QStringLiteral("name"),
                         QStringLiteral("id")),
        TableEditorField(QStringLiteral("publisherA"), tr("Organ wydający")),
        TableEditorField(QStringLiteral("aboutA"), tr("Numer decyzji")),
        // The first day of validity, not the day of issue.
        TableEditorField(QStringLiteral("dateA"), tr("Data wydania")),
    };
}

void DumpingGroundDecisions::setupUi()
{
    m_ui = new Ui::DumpingGroundDecisions;
    m_ui->setupUi(centralWidget());

    m_ui->scrollArea->setBackgroundRole(QPalette::Window);
    m_ui->scrollAreaWidgetContents->layout()->setContentsMargins(0, 0, 0, 0);
    for (NumberEdit *year : { m_ui->yearA, m_ui->yearB, m_ui->yearC })
        year->setType(NumberEdit::IntegerNumber);
    // A decision is of a type, issued on a day (every type shows the day).
    FormCheck::setRequired(m_ui->dumpingGroundDecisionType_id);
    FormCheck::setRequired(m_ui->dateC);

    connect(m_ui->dumpingGroundDecisionType_id, &QComboBox::currentIndexChanged, this,
            &DumpingGroundDecisions::typeChanged);
    // The combo box is silent when the next record has the same type, so a change of record
    // triggers the arrangement too.
    connect(this, &TableEditor::currentIdChanged, this, &DumpingGroundDecisions::typeChanged);
}

// Starts with three common rows and adds those of the position. Position 7, for example, gets
// yearA, more and the six rows of the extension, eleven in all; position 8 goes without more and
// has ten. A label whose text varies is given one in each case that shows it, since a null text
// would leave the wording of the type shown before.
QList<DumpingGroundDecisions::Row> DumpingGroundDecisions::rowsOfType(int position) const
{
    // A combo box without a selection gives -1. It is treated like a position past the seventeen
    // known ones: no rows, so only the type row remains.
    if (position < 0 || position > 16)
        return {};
    const Ui::DumpingGroundDecisions &ui = *m_ui;
    // Every type starts with who issued the decision, when, and its reference.
    QList<Row> rows{ { ui.publisherALabel, ui.publisherA, nullptr },
                     { ui.dateCLabel, ui.dateC, nullptr },
                     { ui.aboutALabel, ui.aboutA, nullptr } };
    // The extension of an adjustment (positions 7, 8) or closure (9) decision.
    const auto extension = [&ui](const char *heading, const char *yearText) {
        return QList<Row>{ { ui.longLabel, nullptr, heading },
                           { ui.lawLabel, ui.law, nullptr },
                           { ui.publisherBLabel, ui.publisherB, nullptr },
                           { ui.dateDLabel, ui.dateD, "Data wydania:" },
                           { ui.aboutBLabel, ui.aboutB, nullptr },
                           { ui.yearBLabel, ui.yearB, yearText } };
    };
    // A Row keeps just the pointer to its text, which stays valid because string literals live as
    // long as the program. The translation happens later, in typeChanged.
    const char *const adjustment = "Wyznaczony rok dostosowania:";
    const char *const closure = "Wyznaczony rok zamknięcia:";

    switch (position) {
    case 0:
        rows += { { ui.longLabel, nullptr,
                    "Czasowa decyzja zatwierdzająca instrukcję eksploatacji składowiska:" },
                  { ui.dateALabel, ui.dateA, "Wydana na okres od:" },
                  { ui.dateBLabel, ui.dateB, "Wydana na okres do:" } };
        break;
    case 4:
        rows += { { ui.lowLabel, ui.low, nullptr } };
        break;
    case 7:
    case 8:
        rows += { { ui.yearALabel, ui.yearA, adjustment } };
        if (position == 7)
            rows += { { ui.moreLabel, ui.more, nullptr } };
        rows += extension("Przedłużenie decyzji o dostosowaniu:", adjustment);
        break;
    case 9:
        rows += { { ui.yearALabel, ui.yearA, closure } };
        rows += extension("Przedłużenie decyzji o zamknięciu:", closure);
        break;
    case 10:
        rows += { { ui.yearALabel, ui.yearA, closure },
                  { ui.dateBLabel, ui.dateB, "Data zaprzestania przyjmowania odpadów:" } };
        break;
    case 12:
    case 13:
        rows += { { ui.dateALabel, ui.dateA, "Termin obowiązywania od:" },
                  { ui.dateBLabel, ui.dateB, "Termin obowiązywania do:" } };
        if (position == 13) {
            rows += { { ui.longLabel, nullptr,
                        "Składowisko przewidziane do uzyskania pozwolenia zintegrowanego:" },
                      { ui.intentionLabel, ui.intention, nullptr } };
        }
        break;
    case 14:
        rows += { { ui.dateBLabel, ui.dateB, "Termin wstrzymania:" },
                  { ui.lawLabel, ui.law, nullptr } };
        break;
    // The remaining positions, such as 1 or 16, show the three common rows alone.
    default:
        break;
    }
    return rows;
}

void DumpingGroundDecisions::typeChanged()
{
    // The cast gives null if the layout is not a QFormLayout, and the rows then stay as they are.
    auto *form = qobject_cast<QFormLayout *>(m_ui->scrollAreaWidgetContents->layout());
    if (!form)
        return;

    // The type row first, then the rows of the type in the type's order.
    QList<FormRow> arranged{ { m_ui->label, m_ui->dumpingGroundDecisionType_id } };
    const QList<Row> rows = rowsOfType(m_ui->dumpingGroundDecisionType_id->currentIndex());
    for (const Row &row : rows) {
        if (row.text)
            row.label->setText(QCoreApplication::translate("DumpingGroundDecisions", row.text));
        // A heading has no field, so its label takes the field's place and the label's place stays
        // null.
        arranged.append(row.field ? FormRow{ row.label, row.field } : FormRow{ nullptr, row.label });
    }
    FormRows::arrange(form, arranged);
}
