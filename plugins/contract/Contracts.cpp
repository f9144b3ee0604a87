#include "Contracts.h"
#include "ui_Contracts.h"

#include "ContractWastes.h"
#include "Documents.h"

#include "DataMapper.h"
#include "FormCheck.h"
#include "PageRelease.h"

#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

Contracts::Contracts(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("contracts"), QString(), true, 0);
}

Contracts::~Contracts()
{
    delete m_ui;
}

QList<TableEditorField> Contracts::fields() const
{
    return {
        TableEditorField(QStringLiteral("ownerA_id"), tr("Zleceniodawca"), QStringLiteral("owners"),
                         QStringLiteral("name"), QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("ownerB_id"), tr("Zleceniobiorca"), QStringLiteral("owners"),
                         QStringLiteral("name"), QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("name"), tr("Numer")),
        TableEditorField(QStringLiteral("date"), tr("Zawarta w dniu")),
        TableEditorField(QStringLiteral("targetDate"), tr("Wchodzi w życie dnia")),
        // Not a list column: it gives the payment-type combo box its items
        // and is searched by the payment type's name.
        TableEditorField(QStringLiteral("contractPaymentType_id"), tr("Typ płatności"),
                         QStringLiteral("contract_payment_types"), QStringLiteral("name"),
                         QStringLiteral("id"), false),
    };
}

void Contracts::setupUi()
{
    m_ui = new Ui::Contracts;
    m_ui->setupUi(centralWidget());
    m_ui->paymentDays->setSuffix(QStringLiteral("dni"));
    // A period ends on or after its first day.
    FormCheck::orderDates(m_ui->periodFrom, m_ui->periodTo);
    // A contract is known by its number, date and parties.
    for (QWidget *field : { static_cast<QWidget *>(m_ui->name), static_cast<QWidget *>(m_ui->date),
                            static_cast<QWidget *>(m_ui->ownerA_id), static_cast<QWidget *>(m_ui->ownerB_id) })
        FormCheck::setRequired(field);

    m_documentButton = new QPushButton(QStringLiteral("Pokaż dokument"), this);
    leftToolbarWidget()->layout()->addWidget(m_documentButton);
    connect(m_documentButton, &QPushButton::clicked, this, &Contracts::printPage);
}

void Contracts::prepareTables()
{
    auto *wastes = new ContractWastes(this);
    connect(this, &TableEditor::currentIdChanged, wastes, &TableEditor::updateParentId);
    auto *layout = new QVBoxLayout(m_ui->wastes);
    layout->addWidget(wastes);
}

void Contracts::printPage()
{
    const int id = dataMapper()->record().value(QStringLiteral("id")).toInt();
    if (id == 0)
        return;

    setCursor(Qt::WaitCursor);
    hide();
    auto *page = new Documents(this);
    page->showContract(id);

    // The page's back button leads back here, not to its template tree.
    if (auto *back = page->findChild<QPushButton *>(QStringLiteral("previous"))) {
        back->setText(QStringLiteral("Wróć"));
        back->disconnect();
        connect(back, &QPushButton::clicked, this, &Contracts::backToDefaultPage);
        connect(back, &QPushButton::clicked, page, [page] { PageRelease::release(page); });
    }
    // The page takes the hidden editor's place in the content area.
    if (QWidget *area = parentWidget(); area && area->layout())
        area->layout()->addWidget(page);
    setCursor(Qt::ArrowCursor);
}

void Contracts::backToDefaultPage()
{
    show();
}
