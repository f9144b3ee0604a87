/*
 * Edits the names in table installation_types through the TableEditor base and the shared
 * NameForm, which setupUi() fills with this catalogue's texts.
 */
#include "NeutralizationInstallationsTypes.h"

#include "NameForm.h"

NeutralizationInstallationsTypes::NeutralizationInstallationsTypes(QWidget *parent)
    : TableEditor(parent)
{
    // NeutralizationInstallations::fields() looks up its installationType_id in this same table,
    // so a name changed here is the one its list shows for the installations of that kind.
    init(QStringLiteral("installation_types"), QString(), true, 0);
}

NeutralizationInstallationsTypes::~NeutralizationInstallationsTypes()
{
    delete m_ui;
}

QList<TableEditorField> NeutralizationInstallationsTypes::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Rodzaj instalacji do unieszkodliwiania/odzysku")),
    };
}

void NeutralizationInstallationsTypes::setupUi()
{
    m_ui = new NameForm;
    // The texts pass through tr() here, in this class's translation context, and NameForm receives
    // finished strings; moved into NameForm, they would need their translations under another
    // context.
    m_ui->setupUi(centralWidget(),
                  { QStringLiteral("NeutralizationInstallationsTypes"), QSize(677, 462),
                    tr("Rodzaje instalacji do unieszkodliwiania/odzysku"), tr("Rodzaj instalacji:"),
                    tr("<p><b>Pomoc</b></p>"
                       "<p>W tym katalogu można dodawać lub edytować rodzaje instalacji do "
                       "unieszkodliwiania/odzysku. <b>Dodany tu typ instalacji pojawi się w liście "
                       "rozwianej w katalogu „Instalacje do unieszkodliwiania/odzysku”</b>, gdzie "
                       "można go przypisać konkretnej instalacji. Typy instalacji, które Użytkownik "
                       "przypisze do swoich instalacji, są pobierane także do dokumentów "
                       "sprawozdawczych.</p>") });
}
