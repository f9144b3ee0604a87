/*
 * Answers for the contract module: row 0 of its one-entry item list opens a new Contracts page
 * without a parent, which the caller must then own.
 */
#include "Contract.h"

#include "Contracts.h"

Contract::Contract(QObject *parent)
    : QObject(parent)
{
}

QString Contract::name() const
{
    return tr("Umowy cywilno-prawne");
}

QString Contract::version() const
{
    return QStringLiteral("1.2.3");
}

QWidget *Contract::widget(const int &row)
{
    return row == 0 ? new Contracts(nullptr) : nullptr;
}

QList<ModuleItem> Contract::items()
{
    return {
        { tr("Umowy"), QIcon(QStringLiteral(":/images/contracts.png")),
          QStringLiteral("Umowy cywilno-prawne") },
    };
}
