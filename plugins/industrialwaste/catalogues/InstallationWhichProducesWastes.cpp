/*
 * Edits a table with a single shown column through the TableEditor base. The constructor names the
 * table, fields() names the column, and setupUi() fills the shared NameForm with this catalogue's
 * title, label and help text, so the class needs no form of its own.
 */
#include "InstallationWhichProducesWastes.h"

#include "NameForm.h"

InstallationWhichProducesWastes::InstallationWhichProducesWastes(QWidget *parent)
    : TableEditor(parent)
{
    // Called from this body because a virtual call made while TableEditor itself is being
    // constructed would not reach the overrides of this class.
    init(QStringLiteral("installation_which_produces_wastes"), QString(), true, 0);
}

InstallationWhichProducesWastes::~InstallationWhichProducesWastes()
{
    // The header only declares NameForm, so the delete has to stand where the full type is
    // included.
    delete m_ui;
}

QList<TableEditorField> InstallationWhichProducesWastes::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa instalacji")),
    };
}

void InstallationWhichProducesWastes::setupUi()
{
    m_ui = new NameForm;
    m_ui->setupUi(centralWidget(),
                  { QStringLiteral("InstallationWhichProducesWastes"), QSize(677, 462),
                    tr("Instalacje wytwarzające odpady"), tr("Nazwa instalacji:"),
                    tr("<p><b>Pomoc</b></p>"
                       "<p><b>Pierwsza pozycja powinna być zawsze „Poza instalacją”.</b> Nie należy "
                       "usuwać lub modyfikować tej pozycji. </p>"
                       "<p>W celu dodania nowej instalacji należy wybrać opcję „Dodaj”, "
                       "wprowadzić po prawej stronie nazwę instalacji, a następnie zapisać zmiany.</p>"
                       "<p>Dodanie instalacji jest konieczne, ponieważ w Karcie ewidencji odpadów "
                       "<b>należy oddzielnie wykazać odpady wytworzone poza instalacją</b>. Po "
                       "wprowadzeniu nowych sprawozdań również w rocznym zestawieniu danych odpady "
                       "te będą raportowane oddzielnie. </p>") });
}
