/*
 * Offers a report on a period of dates and opens single invoices. editor() builds the form and
 * data() later reads it back, with the object names as their only link. showInvoice() goes past
 * the form and hands an id straight to showDocument().
 */
#include "Documents.h"

#include "Record.h"
#include "SimpleInvoice.h"

#include "DateEdit.h"
#include "FormCheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

Documents::Documents(QWidget *parent)
    : DocumentList(parent)
{
    init();
}

QHash<QString, QList<Document *>> Documents::templates() const
{
    // Each call creates a new Record.
    return { { tr("Dokumenty"), { new Record } } };
}

QWidget *Documents::editor(const Document::FormGroups &groups)
{
    Q_UNUSED(groups)
    auto *form = new QWidget(this);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *period = new QGroupBox(tr("Okres raportowania"), form);
    auto *grid = new QGridLayout(period);
    grid->addWidget(new QLabel(tr("Od:"), period), 0, 0);
    grid->addWidget(new QLabel(tr("Do:"), period), 1, 0);
    auto *dateFrom = new DateEdit(period);
    // data() finds the field by this name; if only one side is renamed, the date silently comes
    // back null.
    dateFrom->setObjectName(QStringLiteral("dateFrom"));
    grid->addWidget(dateFrom, 0, 1);
    auto *dateTo = new DateEdit(period);
    dateTo->setObjectName(QStringLiteral("dateTo"));
    grid->addWidget(dateTo, 1, 1);
    FormCheck::orderDates(dateFrom, dateTo);
    // The empty third column takes the spare width, so the date fields stay beside their labels.
    grid->setColumnStretch(2, 1);
    layout->addWidget(period);

    auto *sum = new QCheckBox(tr("Suma mas odpadów"), form);
    sum->setObjectName(QStringLiteral("sum"));
    layout->addWidget(sum);
    layout->addStretch();
    return form;
}

QHash<QString, QVariant> Documents::data(QWidget *form) const
{
    auto date = [form](const char *name) {
        QWidget *field = form ? form->findChild<QWidget *>(QLatin1String(name)) : nullptr;
        // The date is read as a property, so any widget with a "date" property will do. A missing
        // form or field gives a null date, and a missing check box counts as unchecked.
        return field ? field->property("date").toDate() : QDate();
    };
    auto *sum = form ? form->findChild<QCheckBox *>(QStringLiteral("sum")) : nullptr;
    return {
        { QStringLiteral("dateFrom"), date("dateFrom") },
        { QStringLiteral("dateTo"), date("dateTo") },
        { QStringLiteral("sum"), sum && sum->isChecked() },
    };
}

void Documents::showInvoice(const int &id)
{
    showDocument(new SimpleInvoice, { { QStringLiteral("id"), id } });
}
