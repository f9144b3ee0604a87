/*
 * Edits the rows of dumping_ground_other_wastes that belong to the current landfill.
 * DumpingGrounds creates the editor, and ChildEditor connects it to each change of landfill. The
 * list has a single column, the waste, found in wastes by its id and shown by its helper text.
 */
#include "DumpingGroundOtherWastes.h"
#include "ui_DumpingGroundOtherWastes.h"

#include "FormCheck.h"

DumpingGroundOtherWastes::DumpingGroundOtherWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("dumping_ground_other_wastes"), QStringLiteral("dumpingGround_id"), true,
         0);
}

DumpingGroundOtherWastes::~DumpingGroundOtherWastes()
{
    delete m_ui;
}

QList<TableEditorField> DumpingGroundOtherWastes::fields() const
{
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id")),
    };
}

void DumpingGroundOtherWastes::setupUi()
{
    m_ui = new Ui::DumpingGroundOtherWastes;
    m_ui->setupUi(centralWidget());
    // The reports print the waste of every row.
    FormCheck::setRequired(m_ui->waste_id);
}
