/*
 * Edits the waste rows of one register entry for several kinds of processing. The table, the
 * managements' parent column and the form title come from the derived page, so one form and one
 * set of rules serve them all. The same column links the child list to its row and finds the
 * managements to delete with that row.
 */
#include "ProcessingWastes.h"
#include "ui_ProcessingWastes.h"

#include "FormCheck.h"

#include "IndustrialWasteManagements.h"
#include "catalogues/ChildEditor.h"

#include "Sql.h"

#include <QSqlQuery>

ProcessingWastes::ProcessingWastes(const QString &table, const QString &managementsColumn,
                                   const QString &title, QWidget *parent)
    : TableEditor(parent)
    , m_managementsColumn(managementsColumn)
    , m_title(title)
{
    // The column and title are stored before init because setupUi and prepareTables read them.
    init(table, QStringLiteral("industrialWaste_id"), true, 0);
}

ProcessingWastes::~ProcessingWastes()
{
    delete m_ui;
}

QList<TableEditorField> ProcessingWastes::fields() const
{
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id")),
        TableEditorField(QStringLiteral("weight"), tr("Masa")),
        TableEditorField(QStringLiteral("date"), tr("Data")),
    };
}

void ProcessingWastes::setupUi()
{
    m_ui = new Ui::ProcessingWastes;
    m_ui->setupUi(centralWidget());
    FormCheck::setRequired(m_ui->date);
    // The form is shared by the derived pages, so its title cannot be fixed in the form itself.
    centralWidget()->setWindowTitle(m_title);
    m_ui->weight->setSuffix(QStringLiteral("Mg"));
}

void ProcessingWastes::prepareTables()
{
    auto *managements = new IndustrialWasteManagements(m_managementsColumn, this);
    ChildEditor::attach(this, managements, m_ui->managements);
    // The list takes the row's own date field, which exists only once setupUi has run.
    managements->orderAfter(m_ui->date);
}

bool ProcessingWastes::removeDependents(const int &id)
{
    // The schema's trigger removes the managements' own side rows.
    QSqlQuery query;
    // For column industrialWasteCar_id and row 5 this deletes the managements whose
    // industrialWasteCar_id is 5; false tells the caller that the delete failed.
    return Sql::exec(query, QStringLiteral("DELETE FROM industrial_waste_managements WHERE `%1`=%2")
                                    .arg(m_managementsColumn)
                                    .arg(id));
}
