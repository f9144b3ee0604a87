/*
 * Edits invoices in a table editor whose form also holds the items of the current invoice. Data of
 * the parties and the bank account is copied from catalogues into the form's fields, while
 * collective items are written straight to the database and therefore need a stored invoice. The
 * current id ties the parts together: its change moves the item editor along and refreshes the
 * payment fields. For printing, this page hides itself and puts a document page into its parent's
 * layout until the user goes back.
 */
#include "Invoices.h"
#include "ui_Invoices.h"

#include "Collective.h"
#include "CollectiveItems.h"
#include "InvoiceBankAccounts.h"
#include "InvoiceProducts.h"
#include "PickerDialog.h"

#include "documents/Documents.h"

#include "CatalogueRecord.h"
#include "Owners.h"

#include "Clock.h"
#include "DataMapper.h"
#include "FormCheck.h"
#include "Message.h"
#include "PageRelease.h"
#include "Sql.h"

#include <QPushButton>
#include <QScopedPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// The owner's columns and the suffixes of the form fields they fill on either
// side ("dealerName", "buyerName", ...).
const QList<QPair<QString, QString>> &ownerColumns()
{
    static const QList<QPair<QString, QString>> columns = {
        { QStringLiteral("name"), QStringLiteral("Name") },
        { QStringLiteral("street"), QStringLiteral("Street") },
        { QStringLiteral("postalCode"), QStringLiteral("Code") },
        { QStringLiteral("city"), QStringLiteral("City") },
        { QStringLiteral("taxpayerNumber"), QStringLiteral("Nip") },
        { QStringLiteral("regonNumber"), QStringLiteral("Regon") },
        { QStringLiteral("ownerNumber"), QStringLiteral("Number") },
    };
    return columns;
}

} // namespace

Invoices::Invoices(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("invoices"), QString(), true, 0);
}

Invoices::~Invoices()
{
    delete m_ui;
}

QList<TableEditorField> Invoices::fields() const
{
    return {
        TableEditorField(QStringLiteral("dealerName"), tr("Sprzedawca")),
        TableEditorField(QStringLiteral("buyerName"), tr("Nabywca")),
        TableEditorField(QStringLiteral("city"), tr("Miejscowość")),
        TableEditorField(QStringLiteral("date"), tr("Data wystawienia")),
        TableEditorField(QStringLiteral("invoicePaymentType_id"), tr("Rodzaj płatności"),
                         QStringLiteral("invoice_payment_types"), QStringLiteral("name"),
                         QStringLiteral("id")),
    };
}

void Invoices::setupUi()
{
    m_ui = new Ui::Invoices;
    m_ui->setupUi(centralWidget());
    // These hidden fields hold the catalogue ids of the seller and the buyer: ownerData() writes
    // them, and collective() reads them, taking 0 as not chosen.
    m_ui->ownerA_id->hide();
    m_ui->ownerB_id->hide();
    // The invoice is printed and found by its number; the series may stay
    // empty.
    m_ui->label->setBuddy(m_ui->numberA);
    FormCheck::setRequired(m_ui->numberA);
    // What every invoice must state; the sale date may stay empty where it
    // is the date of issue, and prints as that.
    for (QWidget *field : { static_cast<QWidget *>(m_ui->date), static_cast<QWidget *>(m_ui->dealerName),
                            static_cast<QWidget *>(m_ui->buyerName) })
        FormCheck::setRequired(field);
    for (QLineEdit *code : { m_ui->dealerCode, m_ui->buyerCode })
        FormCheck::setIdentifier(code, Identifiers::PostalCode);
    for (QLineEdit *nip : { m_ui->dealerNip, m_ui->buyerNip })
        FormCheck::setIdentifier(nip, Identifiers::Nip);
    for (QLineEdit *regon : { m_ui->dealerRegon, m_ui->buyerRegon })
        FormCheck::setIdentifier(regon, Identifiers::Regon);
    FormCheck::setIdentifier(m_ui->bankAccount, Identifiers::BankAccount);
    m_ui->buyerRegonLabel->setBuddy(m_ui->buyerRegon);

    m_documentButton = new QPushButton(QStringLiteral("Pokaż dokument"), this);
    leftToolbarWidget()->layout()->addWidget(m_documentButton);

    connect(m_documentButton, &QPushButton::clicked, this, &Invoices::printPage);
    connect(m_ui->generateNumber, &QToolButton::clicked, this, &Invoices::generateNumber);
    connect(m_ui->ownerDataA, &QToolButton::clicked, this, [this] { ownerData(Dealer); });
    connect(m_ui->ownerDataB, &QToolButton::clicked, this, [this] { ownerData(Buyer); });
    connect(m_ui->collective, &QPushButton::clicked, this, &Invoices::collective);
    connect(m_ui->selectBankNumber, &QToolButton::clicked, this, &Invoices::bankData);
    // The combo box gives no signal when the next invoice has the same payment type, so a change
    // of the record refreshes the bank fields as well.
    connect(this, &TableEditor::currentIdChanged, this, &Invoices::paymentTypeChanged);
    connect(m_ui->invoicePaymentType_id, &QComboBox::currentIndexChanged, this,
            &Invoices::paymentTypeChanged);
}

// Needs the form built by setupUi(), because the item editor goes into its products widget. The
// connection hands the id of the current invoice to the item editor at each change.
void Invoices::prepareTables()
{
    m_products = new InvoiceProducts(this);
    connect(this, &TableEditor::currentIdChanged, m_products, &TableEditor::updateParentId);
    auto *layout = new QVBoxLayout(m_ui->products);
    layout->addWidget(m_products);
}

QString Invoices::recordName() const
{
    const QSqlRecord invoice = dataMapper()->record();
    QStringList number{ invoice.value(QStringLiteral("numberA")).toString().simplified(),
                        invoice.value(QStringLiteral("numberB")).toString().simplified() };
    // A part made of blanks is empty after simplified() and is dropped here, so no stray slash
    // appears. Parts "12" and "2024" give "12/2024"; without a series the result is "12".
    number.removeAll(QString());
    const QString date = invoice.value(QStringLiteral("date")).toString();
    if (number.isEmpty() || date.isEmpty())
        return TableEditor::recordName();
    return tr("nr %1 z %2").arg(number.join(QLatin1Char('/')), date);
}

// Asks only when both dates are valid and the payment is due before the issue. With an issue on 10
// May, a due date of 10 May passes silently and 9 May brings the question. No is the default
// button, so a hasty Enter does not accept the date.
bool Invoices::validation()
{
    const QDate issued = m_ui->date->date();
    const QDate due = m_ui->fixedDate->date();
    if (!issued.isValid() || !due.isValid() || due >= issued)
        return true;
    const QString format = m_ui->date->dateFormat();
    const QString question = tr("Termin płatności (%1) jest wcześniejszy niż data wystawienia "
                                "faktury (%2). Zapisać fakturę z takim terminem (przedpłata)?")
                                     .arg(due.toString(format), issued.toString(format));
    // Unless the user says it is a prepayment, the date is a slip.
    if (Message::question(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        return true;
    FormCheck::showField(m_ui->fixedDate);
    return false;
}

void Invoices::printPage()
{
    // The invoice as stored: a new one not yet saved has nothing to print.
    const int id = dataMapper()->record().value(QStringLiteral("id")).toInt();
    if (id == 0)
        return;

    setCursor(Qt::WaitCursor);
    setVisible(false);
    auto *page = new Documents(this);
    page->showInvoice(id);
    // The button is looked up by its object name, so renaming it in the document page's form would
    // leave that page without its way back here.
    if (auto *back = page->findChild<QPushButton *>(QStringLiteral("previous"))) {
        back->setText(tr("Wróć"));
        // Drops the button's earlier connections before the new ones are made; otherwise a click
        // would also run its usual action.
        back->disconnect();
        connect(back, &QPushButton::clicked, this, &Invoices::backToDefaultPage);
        // Connected second, so this editor is visible again before the page is released. With the
        // page as context, the connection ends together with it.
        connect(back, &QPushButton::clicked, page, [page] { PageRelease::release(page); });
    }
    // Adding the page to the layout makes it a child of the area; as a child of this hidden editor
    // it could not be seen.
    if (QWidget *area = parentWidget(); area && area->layout())
        area->layout()->addWidget(page);
    setCursor(Qt::ArrowCursor);
}

void Invoices::backToDefaultPage()
{
    setVisible(true);
}

// Proposes the next number in the form without saving it. The series comes from the invoice with
// the highest id that has both parts filled in, and is taken over whatever the current year is;
// the year serves as the series only when no such invoice exists.
void Invoices::generateNumber()
{
    // The series of the invoice numbered last.
    // A number read from invoices that could not be read could be one given
    // before.
    const auto unread = [this] {
        Message::warning(this, tr("Nie nadano numeru faktury: nie udało się odczytać numerów nadanych "
                                  "wcześniej.\n%1")
                                       .arg(Sql::lastError()));
    };
    QSqlQuery last;
    if (!Sql::exec(last, QStringLiteral(
                "SELECT numberB FROM invoices WHERE numberB IS NOT NULL AND numberA IS NOT NULL "
                "AND numberA!='' AND numberB!='' ORDER BY id DESC, date DESC LIMIT 1")))
        return unread();
    if (!Sql::next(last)) {
        // No row can mean an empty result or a failed read. Only a complete read may start the
        // numbering at 1.
        if (!Sql::readToEnd(last))
            return unread();
        m_ui->numberA->setText(QStringLiteral("1"));
        m_ui->numberB->setText(QString::number(Clock::today().year()));
        return;
    }

    // The highest number of that series, read as a number: "12a" counts as
    // 12, a text without a leading number as 0.
    const QVariant series = last.value(0);
    QSqlQuery next;
    // The cast makes the comparison numeric: from "9" and "12" it takes 12 and proposes 13, while
    // as texts "9" would be the highest.
    next.prepare(QStringLiteral(
            "SELECT MAX(CAST(numberA AS INTEGER))+1 AS numberA FROM invoices WHERE numberB=?"));
    next.addBindValue(series);
    // MAX gives one row even when nothing matches, so a missing row here means a failed read.
    if (!Sql::exec(next) || !Sql::next(next))
        return unread();
    m_ui->numberA->setText(QString::number(next.value(0).toLongLong()));
    m_ui->numberB->setText(series.toString());
}

// Shows the given catalogue editor in a dialog and returns the id of the chosen record, or 0 when
// the dialog is cancelled. The editor is a child of the dialog, so its id is read before the
// scoped pointer lets the dialog go.
template <class Editor>
int Invoices::pickedId()
{
    QScopedPointer<PickerDialog, QScopedPointerDeleteLater> dialog(new PickerDialog(this));
    Editor *editor = dialog->place(new Editor(dialog.data()));
    dialog->resize(editor->sizeHint());
    editor->setListMode(true);
    return dialog->exec() == QDialog::Accepted ? editor->currentId() : 0;
}

void Invoices::ownerData(Party party)
{
    bool read = true;
    const QSqlRecord owner = CatalogueRecord::byId(QStringLiteral("owners"), pickedId<Owners>(), &read);
    if (!read)
        Message::warning(this, tr("Nie udało się odczytać danych kontrahenta.\n%1").arg(Sql::lastError()));
    // Leaves before any field is touched, so the party entered so far stays when there is no
    // record to copy.
    if (owner.isEmpty())
        return;

    const QString side = party == Dealer ? QStringLiteral("dealer") : QStringLiteral("buyer");
    for (const auto &column : ownerColumns()) {
        // The field is found by its built name: "dealer" and "Nip" give dealerNip, filled from
        // taxpayerNumber. A column without such a line edit is skipped, so renaming a field in the
        // form silently ends its filling.
        if (auto *field = centralWidget()->findChild<QLineEdit *>(side + column.second))
            field->setText(owner.value(column.first).toString());
    }
    QSpinBox *id = party == Dealer ? m_ui->ownerA_id : m_ui->ownerB_id;
    id->setValue(owner.value(QStringLiteral("id")).toInt());
}

void Invoices::collective()
{
    Message::Request request;
    request.icon = QMessageBox::Information;
    request.title = tr("Faktura zbiorcza");
    const int seller = m_ui->ownerA_id->value();
    // Both parties must come from the catalogue, as a typed name sets no id. The seller's id
    // selects the register entries; the buyer's takes no part in the selection.
    if (seller == 0 || m_ui->ownerB_id->value() == 0) {
        request.text = tr("Określ najpierw Sprzedawcę oraz Nabywcę poprzez wybór z katalogu.");
        Message::show(this, request);
        return;
    }
    // Items need an invoice to belong to.
    const int invoiceId = currentId();
    if (invoiceId == 0) {
        request.text = tr("Zapisz najpierw fakturę.");
        Message::show(this, request);
        return;
    }

    QScopedPointer<Collective, QScopedPointerDeleteLater> dialog(new Collective(this));
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (dialog->exec() != QDialog::Accepted)
        return;

    // A negative result means that the transaction failed and no item was added, so the invoice is
    // left as it was.
    if (CollectiveItems::write(invoiceId, seller, CollectiveItems::period(dialog->dateFrom(), dialog->dateTo()),
                               dialog->operation())
        < 0) {
        Message::warning(this, tr("Nie dodano pozycji faktury zbiorczej. %1").arg(Sql::lastError()));
        return;
    }
    // The invoice now has items: a new one stays, saved or not.
    keepCurrentRecord();
    // The items were inserted without the item editor's part, so it gets the same invoice id again
    // to show them.
    if (m_products)
        m_products->updateParentId(invoiceId);
}

// Copies the name and number of a chosen account into the invoice's own fields. They are plain
// texts there, without a link to the account, and can still be edited.
void Invoices::bankData()
{
    bool read = true;
    const QSqlRecord account = CatalogueRecord::byId(QStringLiteral("invoice_bank_accounts"),
                                                     pickedId<InvoiceBankAccounts>(), &read);
    if (!read)
        Message::warning(this, tr("Nie udało się odczytać danych rachunku bankowego.\n%1").arg(Sql::lastError()));
    if (account.isEmpty())
        return;
    m_ui->bankName->setText(account.value(QStringLiteral("name")).toString());
    m_ui->bankAccount->setText(account.value(QStringLiteral("number")).toString());
}

void Invoices::paymentTypeChanged()
{
    // Index 0 is the payment type with the lowest id, cash.
    const bool shown = m_ui->invoicePaymentType_id->currentIndex() != 0;
    // Only the visibility changes: texts already entered stay in the hidden fields. With no type
    // selected the index is -1, which shows the fields too.
    for (QWidget *widget : { static_cast<QWidget *>(m_ui->bankAccount),
                             static_cast<QWidget *>(m_ui->bankName),
                             static_cast<QWidget *>(m_ui->bankLabel),
                             static_cast<QWidget *>(m_ui->selectBankNumber) })
        widget->setVisible(shown);
}
