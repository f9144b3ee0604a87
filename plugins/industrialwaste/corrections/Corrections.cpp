/*
 * Sets up a table editor for stock corrections: the constructor starts the shared setup, fields()
 * gives the list columns, and setupUi() builds the form and marks its required inputs.
 */
#include "Corrections.h"
#include "ui_Corrections.h"

#include "FormCheck.h"

Corrections::Corrections(QWidget *parent)
    : TableEditor(parent)
{
    // Virtual calls made from here reach this class's fields() and setupUi(); from the base
    // constructor they would not.
    init(QStringLiteral("corrections"), QString(), true, 0);
}

Corrections::~Corrections()
{
    delete m_ui;
}

QList<TableEditorField> Corrections::fields() const
{
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("reason"), tr("Przyczyna korekty")),
        TableEditorField(QStringLiteral("date"), tr("Data")),
        TableEditorField(QStringLiteral("storagepurposeid"), tr("Cel magazynowania"),
                         QStringLiteral("storage_purpose_types"), QStringLiteral("name"),
                         QStringLiteral("id"), true),
    };
}

void Corrections::setupUi()
{
    // The widgets exist only after the generated setupUi(), so the required marks come last.
    m_ui = new Ui::Corrections;
    m_ui->setupUi(centralWidget());
    // The balance of a day counts the corrections made by then.
    FormCheck::setRequired(m_ui->date);
    // A correction is of the mass of a waste.
    FormCheck::setRequired(m_ui->waste_id);
}
