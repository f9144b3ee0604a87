#include "InvoiceProducts.h"
#include "ui_InvoiceProducts.h"

#include "PickerDialog.h"

#include "documents/InvoiceAmounts.h"
#include "documents/TaxRate.h"

#include "CatalogueRecord.h"
#include "FieldRule.h"
#include "FormCheck.h"
#include "Message.h"
#include "NumberEdit.h"
#include "Sql.h"
#include "Wastes.h"

#include <QScopedPointer>
#include <QSqlQuery>

InvoiceProducts::InvoiceProducts(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("invoice_products"), QStringLiteral("invoice_id"), true, 0);
}

InvoiceProducts::~InvoiceProducts()
{
    delete m_ui;
}

QList<TableEditorField> InvoiceProducts::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa towaru")),
        TableEditorField(QStringLiteral("count"), tr("Ilość")),
        TableEditorField(QStringLiteral("price"), tr("Cena")),
        TableEditorField(QStringLiteral("tax"), tr("Podatek")),
    };
}

void InvoiceProducts::setupUi()
{
    m_ui = new Ui::InvoiceProducts;
    m_ui->setupUi(centralWidget());
    // The rate is a free text; only what TaxRate reads as a rate, or a text
    // that means no tax, can be saved, and it is stored as the rate's own text.
    FieldRule::attach(m_ui->tax, TaxRate::problem, TaxRate::stored);
    // A price in złoty takes at most the grosze the invoice prints.
    m_ui->price->setSuffix(QStringLiteral("zł"));
    // The price is refused while the item's value, or the invoice's with
    // it, is past the amounts an invoice computes exactly; the quantity and
    // the rate take part, so their edits check the price again.
    FieldRule::attach(m_ui->price, [this](const QString &) { return amountProblem(); });
    const auto checkPrice = [this] { FieldRule::mark(m_ui->price, amountProblem()); };
    connect(m_ui->count, &QLineEdit::textChanged, this, checkPrice);
    connect(m_ui->tax, &QLineEdit::textChanged, this, checkPrice);
    // An item prints its name, quantity and price.
    for (QWidget *field : { static_cast<QWidget *>(m_ui->name), static_cast<QWidget *>(m_ui->count),
                            static_cast<QWidget *>(m_ui->price) })
        FormCheck::setRequired(field);
    connect(m_ui->selectProduct, &QToolButton::clicked, this, &InvoiceProducts::selectProduct);
}

QString InvoiceProducts::amountProblem() const
{
    if (!m_ui->price->problem().isEmpty())
        return m_ui->price->problem();
    const QVariant count = m_ui->count->empty() ? QVariant() : QVariant(m_ui->count->value());
    const QVariant price = m_ui->price->empty() ? QVariant() : QVariant(m_ui->price->value());
    const QVariant tax = m_ui->tax->text();
    if (!InvoiceAmounts::item(count, price, tax).exact)
        return tr("wartość pozycji (ilość razy cena, z podatkiem) przekracza %1, "
                  "a program nie wyliczy jej dokładnie.")
                .arg(InvoiceAmounts::largestText());
    // The invoice with this item in place of its stored self.
    InvoiceAmounts amounts;
    amounts.add(count, price, tax);
    QSqlQuery items;
    items.prepare(QStringLiteral("SELECT count, price, tax FROM invoice_products "
                                 "WHERE invoice_id=? AND id<>?"));
    items.addBindValue(parentId());
    items.addBindValue(currentId());
    const bool ran = Sql::exec(items);
    while (ran && Sql::next(items))
        amounts.add(items.value(0), items.value(1), items.value(2));
    // A sum of part of the items says nothing of the invoice's.
    if (!Sql::readToEnd(items))
        return tr("nie udało się odczytać pozostałych pozycji faktury, by sprawdzić jej sumę. %1")
                .arg(Sql::lastError());
    if (!amounts.exact())
        return tr("suma faktury z tą pozycją przekracza %1, a program nie wyliczy jej dokładnie.")
                .arg(InvoiceAmounts::largestText());
    return QString();
}

void InvoiceProducts::selectProduct()
{
    QScopedPointer<PickerDialog, QScopedPointerDeleteLater> dialog(new PickerDialog(this));
    Wastes *picker = dialog->place(new Wastes(dialog.data()));
    dialog->resize(picker->size());
    if (dialog->exec() != QDialog::Accepted)
        return;

    bool read = true;
    const QSqlRecord waste = CatalogueRecord::byId(QStringLiteral("wastes"), picker->currentId(), &read);
    if (!read)
        Message::warning(this, tr("Nie udało się odczytać wybranego odpadu.\n%1").arg(Sql::lastError()));
    if (waste.isEmpty())
        return;
    // Set like typed text, so the item counts as edited.
    m_ui->unit->setText(QStringLiteral("Mg"));
    m_ui->name->setText(waste.value(QStringLiteral("code")).toString() + QStringLiteral(" - ")
                        + waste.value(QStringLiteral("name")).toString());
}
