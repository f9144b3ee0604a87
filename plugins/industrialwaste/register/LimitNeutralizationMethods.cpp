/*
 * Links a limit to methods shown by name; the Ui object can be a temporary because the form owns
 * the widgets it creates.
 */
#include "LimitNeutralizationMethods.h"
#include "ui_LimitNeutralizationMethods.h"

LimitNeutralizationMethods::LimitNeutralizationMethods(QWidget *parent)
    : LimitLinks({ QStringLiteral("limit_neutralization_methods"), QStringLiteral("neutralizationMethod_id"),
                   tr("Metoda"), QStringLiteral("neutralization_methods"), QStringLiteral("name") },
                 [](QWidget *form) { Ui::LimitNeutralizationMethods().setupUi(form); }, -1, parent)
{
}
