/*
 * Builds the form for the packaging register and decides which of its fields are shown. setupUi()
 * creates the widgets, gives the masses their units, registers the checks between fields and
 * connects the signals. From then on packagingOperationChanged() hides or shows the two
 * restriction fields with their labels. It goes by the position in the operation combo box, not by
 * the stored operation id, so it depends on the order in which the operations are loaded.
 */
#include "Packagings.h"
#include "ui_Packagings.h"

#include "FormCheck.h"
#include "NumberEdit.h"

namespace {

// The position of "Wywóz za granicę" among the operations in id order.
constexpr int ExportIndex = 2;

} // namespace

Packagings::Packagings(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("packagings"), QString(), true, 0);
}

Packagings::~Packagings()
{
    // Frees only the struct of widget pointers, as the widgets belong to their Qt parents.
    delete m_ui;
}

QList<TableEditorField> Packagings::fields() const
{
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    return {
        TableEditorField(QStringLiteral("packagingType_id"), tr("Rodzaj opakowań"),
                         QStringLiteral("packaging_types"), name, id),
        TableEditorField(QStringLiteral("packagingMaterial_id"), tr("Rodzaj materiału"),
                         QStringLiteral("packaging_materials"), name, id),
        TableEditorField(QStringLiteral("packagingOperation_id"), tr("Rodzaj operacji"),
                         QStringLiteral("packaging_operations"), name, id),
        TableEditorField(QStringLiteral("weightA"), tr("Masa opakowań")),
        TableEditorField(QStringLiteral("date"), tr("Data operacji")),
    };
}

void Packagings::setupUi()
{
    m_ui = new Ui::Packagings;
    m_ui->setupUi(centralWidget());
    m_ui->weightA->setSuffix(QStringLiteral("kg"));
    m_ui->weightB->setSuffix(QStringLiteral("kg"));
    m_ui->weightC->setSuffix(QStringLiteral("mg/kg"));
    // Without them a mass counts in no report.
    for (QWidget *field : { static_cast<QWidget *>(m_ui->packagingType_id),
                            static_cast<QWidget *>(m_ui->date),
                            static_cast<QWidget *>(m_ui->packagingOperation_id) })
        FormCheck::setRequired(field);
    // Equality passes: 5 of 5 kg is accepted, 6 of 5 kg is refused.
    FormCheck::notAbove({ m_ui->weightB }, m_ui->weightA);
    // A change of record and a choice in the combo box lead to the same slot. It reads the index
    // afresh, so running twice for one move does no harm.
    connect(this, &TableEditor::currentIdChanged, this, &Packagings::packagingOperationChanged);
    connect(m_ui->packagingOperation_id, &QComboBox::currentIndexChanged, this,
            &Packagings::packagingOperationChanged);
}

void Packagings::packagingOperationChanged()
{
    const int index = m_ui->packagingOperation_id->currentIndex();
    // Index -1 means that no operation is chosen, as in a new record.
    const bool shown = index != ExportIndex && index != -1;
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->weightBLabel), static_cast<QWidget *>(m_ui->weightCLabel),
                            static_cast<QWidget *>(m_ui->weightB), static_cast<QWidget *>(m_ui->weightC)})
        widget->setVisible(shown);
}
