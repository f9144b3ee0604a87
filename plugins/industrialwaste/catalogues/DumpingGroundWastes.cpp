/*
 * Edits the rows of dumping_ground_wastes that belong to the current landfill, each a waste with
 * its weight and intended use. DumpingGrounds creates the editor, and ChildEditor keeps it on the
 * current landfill.
 */
#include "DumpingGroundWastes.h"
#include "ui_DumpingGroundWastes.h"

#include "FormCheck.h"

DumpingGroundWastes::DumpingGroundWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("dumping_ground_wastes"), QStringLiteral("dumpingGround_id"), true, 0);
}

DumpingGroundWastes::~DumpingGroundWastes()
{
    delete m_ui;
}

QList<TableEditorField> DumpingGroundWastes::fields() const
{
    // waste_id holds an id; the list shows the helper column of the matching row in wastes.
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id")),
        TableEditorField(QStringLiteral("weight"), tr("Masa")),
        TableEditorField(QStringLiteral("aboutTarget"), tr("Cel wykorzystania odpadu")),
    };
}

void DumpingGroundWastes::setupUi()
{
    m_ui = new Ui::DumpingGroundWastes;
    m_ui->setupUi(centralWidget());
    m_ui->weight->setSuffix(QStringLiteral("Mg"));
    // The reports print the waste of every row.
    FormCheck::setRequired(m_ui->waste_id);
}
