/*
 * Sets up the general table editor as a plain list: the constructor names the table and its order,
 * fields() the columns, and setupUi() hides the form.
 */
#include "PackagingNeededLevels.h"
#include "ui_PackagingNeededLevels.h"

PackagingNeededLevels::PackagingNeededLevels(QWidget *parent)
    : TableEditor(parent)
{
    // Sorted by the hidden id, which the list shows highest first.
    init(QStringLiteral("packaking_needed_levels"), QString(), true, 0);
}

PackagingNeededLevels::~PackagingNeededLevels()
{
    // Frees only the holder of pointers; the widgets belong to their Qt parents.
    delete m_ui;
}

QList<TableEditorField> PackagingNeededLevels::fields() const
{
    return {
            TableEditorField(QStringLiteral("name"),
                             tr("Rodzaj opakowania lub produktu, z którego powstał odpad")),
            TableEditorField(QStringLiteral("pkwiu"), tr("Symbol PKWiU")),
            TableEditorField(QStringLiteral("year"), tr("Rok")),
            TableEditorField(QStringLiteral("recovery"), tr("Odzysk %")),
            TableEditorField(QStringLiteral("recycling"), tr("Recykling %")),
    };
}

void PackagingNeededLevels::setupUi()
{
    m_ui = new Ui::PackagingNeededLevels;
    // The generated form must fill the central widget before the panel is hidden.
    m_ui->setupUi(centralWidget());
    formPanel()->hide();
}
