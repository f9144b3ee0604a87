/*
 * Edits the applications table, a top-level catalogue without a parent column. setupUi builds the
 * form and prepareTables hangs an ApplicationWastes editor on it, so the form has to exist first.
 * From then on the wastes follow the application that is current here.
 */
#include "Applications.h"
#include "ui_Applications.h"

#include "FormCheck.h"

#include "ApplicationWastes.h"
#include "ChildEditor.h"

Applications::Applications(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("applications"), QString(), true, 0);
}

Applications::~Applications()
{
    // The deletion sits in this file because it needs the complete Ui type, which the header only
    // declares.
    delete m_ui;
}

QList<TableEditorField> Applications::fields() const
{
    return {
            TableEditorField(QStringLiteral("name"), tr("Nazwa")),
            TableEditorField(QStringLiteral("publisher"), tr("Organ wydający")),
            TableEditorField(QStringLiteral("owner_id"), tr("Podmiot"), QStringLiteral("owners"),
                             QStringLiteral("name"), QStringLiteral("id")),
            TableEditorField(QStringLiteral("date"), tr("Data złożenia wniosku")),
            // Without a caption: the search menu names it by its column.
            TableEditorField(QStringLiteral("neutralizationInstallation_id"), tr("Instalacja"),
                             QStringLiteral("neutralization_installations"), QStringLiteral("id"),
                             QStringLiteral("id"), false),
    };
}

void Applications::setupUi()
{
    m_ui = new Ui::Applications;
    m_ui->setupUi(centralWidget());
    // The report of a period lists the applications filed in it.
    FormCheck::setRequired(m_ui->date);
}

void Applications::prepareTables()
{
    // The new editor is a child of this one until the container's layout takes it over, so Qt
    // frees it.
    ChildEditor::attach(this, new ApplicationWastes(this), m_ui->wastes);
}
