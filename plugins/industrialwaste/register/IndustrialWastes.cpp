/*
 * Runs the waste register: a filtered list of industrial_wastes with a card whose rows depend on
 * the chosen waste and operation type. init() builds the form and toolbar through setupUi(), and
 * load() restores the session's filters. When another entry becomes current, rowChanged() shows
 * its stored type and rearranges the card through wasteChanged() and operationTypeChanged();
 * validation() settles the mass to be stored. The same table also holds templates, and
 * m_templateMode decides which of the two baseFilter() lets through and defaultValues() creates.
 * Vehicles, equipment and managements are edited by child pages attached in prepareTables().
 */
#include "IndustrialWastes.h"
#include "ui_IndustrialWastes.h"

#include "IndustrialWasteCars.h"
#include "IndustrialWasteElectronics.h"
#include "IndustrialWasteManagements.h"
#include "Limit.h"
#include "Templates.h"
#include "TransferCardNumbers.h"
#include "catalogues/ChildEditor.h"
#include "frame/AdvancedFilter.h"

#include "ButtonGroup.h"
#include "Clock.h"
#include "DataMapper.h"
#include "DateEdit.h"
#include "Decimal.h"
#include "Filter.h"
#include "FormCheck.h"
#include "FormRows.h"
#include "PlainLabels.h"
#include "Session.h"
#include "Sql.h"
#include "TableModel.h"
#include "TableView.h"
#include "UserSettings.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>
#include <QToolButton>

namespace {

const char *const RegisterSwitchTip = "Zaznacz by edytować lub dodać szablon odpadu";
const char *const TemplateSwitchTip = "Odznacz by powrócić do odpadów. ";
const char *const OwnerTitle = "Posiadacz odpadu, który przekazuje odpad";
const int ToolbarButtonWidth = 125;

// What the three help panes of the card say.
const char *const HelpText =
        "<p><b>Jak wypełnić kartę odpadu</b></p>"
        "<p>Na zakładce „Rodzaj odpadów” wybierz kod odpadu; pola uwodnienia, postaci "
        "odpadu i zbierania nieselektywnego pojawiają się wtedy, gdy wymaga ich wybrany odpad.</p>"
        "<p>Na zakładce „Pochodzenie odpadów” wybierz rodzaj operacji i podaj jej datę; "
        "karta pokaże tylko pola potrzebne dla tej operacji. Masy podaje się w megagramach (Mg), "
        "a masa podana w kilogramach jest przeliczana na megagramy przy zapisie. Przycisk "
        "„...” przy numerze karty przekazania odpadu nadaje kolejny numer serii.</p>"
        "<p>Na zakładce „Zagospodarowanie odpadów” zapisuje się przekazanie, odzysk, "
        "unieszkodliwienie lub magazynowanie odpadu z tego wpisu.</p>"
        "<p>Zmiany zapisuje przycisk „Zapisz zmiany” (klawisz ENTER).</p>";

// The user's switch, read afresh at every call.
bool userFlag(const char *key)
{
    return UserSettings::current().flag(key);
}

} // namespace

IndustrialWastes::IndustrialWastes(QWidget *parent)
    : TableEditor(parent)
{
    // init() comes first because it leads to setupUi(), which creates m_ui and the toolbar
    // widgets; everything below relies on them. No parent column is given, as the register is not
    // the detail of another record.
    init(QStringLiteral("industrial_wastes"), QString(), true, 4);
    createValueGroups();
    connect(this, &TableEditor::currentRowChanged, this, &IndustrialWastes::rowChanged);
    connect(m_ui->generate, &QToolButton::clicked, this, &IndustrialWastes::generateNumber);
    table()->setColumnHidden(model()->record().indexOf(QStringLiteral("templateName")), true);
    m_advancedFilterDialog = new AdvancedFilter(this);
    m_ui->templateName->hide();
    m_ui->label->hide();
}

IndustrialWastes::~IndustrialWastes()
{
    // Kept for the session under the keys load() reads, so a reopened register shows the same
    // filters. m_yearEdit is still alive here: child widgets are destroyed after this body has
    // run.
    Session::instance().setTemp(QStringLiteral("filter_year"), m_yearEdit->text());
    Session::instance().setTemp(QStringLiteral("filter_line"), filter()->text());
    delete m_ui;
}

QList<TableEditorField> IndustrialWastes::fields() const
{
    // The list names every stored type; the card offers the short list
    // unless the user asked for all (prepareFields()).
    const QString operationTypes = QStringLiteral("industrial_waste_operation_types");
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    const QString owners = QStringLiteral("owners");
    // Built apart from the list because its numeric flag is set after construction. The numbers of
    // the column switches do not follow the list's order: 1 is the comment, 2 ownerB_id, 3 the
    // installation and 4 ownerA_id.
    TableEditorField installation(QStringLiteral("installationWhichProducesWastes_id"), tr("Instalacja"),
                                  QStringLiteral("installation_which_produces_wastes"), name, id,
                                  userFlag(UserSettings::Column3Alternative));
    installation.numeric = true;
    return {
        TableEditorField(QStringLiteral("templateName"), tr("Nazwa szablonu")),
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), id, true),
        TableEditorField(QStringLiteral("originDate"), tr("Data")),
        TableEditorField(QStringLiteral("originWeight"), tr("Masa")),
        TableEditorField(QStringLiteral("industrialWasteOperationType_id"), tr("Rodzaj operacji"),
                         operationTypes, name, id, true),
        TableEditorField(QStringLiteral("comment"), tr("Komentarz"), QString(), QString(), id,
                         userFlag(UserSettings::Column1Alternative)),
        TableEditorField(QStringLiteral("ownerB_id"), tr("Przekazujący"), owners, name, id,
                         userFlag(UserSettings::Column2Alternative)),
        TableEditorField(QStringLiteral("ownerA_id"), tr("Transportujący"), owners, name, id,
                         userFlag(UserSettings::Column4Alternative)),
        TableEditorField(QStringLiteral("numberA"), QString(), QString(), QString(), id, false),
        TableEditorField(QStringLiteral("numberB"), QString(), QString(), QString(), id, false),
        installation,
    };
}

// ---------------------------------------------------------------------------
// Set-up

void IndustrialWastes::setupUi()
{
    m_ui = new Ui::IndustrialWastes;
    m_ui->setupUi(centralWidget());
    showUserName();
    setupHelpTexts();
    setupToolbar();
    setupNumberFields();
    // The detail editors do not exist yet at this point, so only the register's own two fields are
    // affected; prepareTables() calls again once they do.
    requireWasteAndDate(true);
    setupRules();

    m_ui->scrollArea->setBackgroundRole(QPalette::Base);
    m_ui->Pochodzenieo->layout()->setContentsMargins(0, 0, 0, 0);

    connect(m_ui->industrialWasteOperationType_id, &QComboBox::currentIndexChanged, this,
            &IndustrialWastes::operationTypeChanged);
    connect(m_ui->electronics, &QGroupBox::clicked, this, &IndustrialWastes::groupChecked);
    connect(m_ui->cars, &QGroupBox::clicked, this, &IndustrialWastes::groupChecked);
    connect(m_ui->waste_id, &SpecialField::valueChanged, this, &IndustrialWastes::wasteChanged);
}

void IndustrialWastes::setupRules()
{
    // The rows move between layouts with the operation: a refusal names the
    // masses by their labels wherever they stand.
    m_ui->originWeightLabel->setBuddy(m_ui->originWeight);
    m_ui->dryWeightALabel->setBuddy(m_ui->dryWeightA);
    m_ui->originWasteWeightLabel->setBuddy(m_ui->originWasteWeight);
    m_ui->dryWeightBLabel->setBuddy(m_ui->dryWeightB);
    m_ui->ownerCommuneALabel->setBuddy(m_ui->ownerCommuneA);
    m_ui->ownerCommuneBLabel->setBuddy(m_ui->ownerCommuneB);
    // Each dry mass is held against the mass it belongs to: dryWeightA against originWeight,
    // dryWeightB against originWasteWeight, which operationRows() shows only for municipal waste.
    FormCheck::notAbove({ m_ui->dryWeightA }, m_ui->originWeight);
    FormCheck::notAbove({ m_ui->dryWeightB }, m_ui->originWasteWeight);
    FormCheck::notAbove({ m_ui->ownerCommuneB }, m_ui->ownerCommuneA);
}

void IndustrialWastes::requireWasteAndDate(bool required)
{
    // An entry without them prints with an empty code and drops out of
    // every document of a period; a template may leave them to its entries.
    FormCheck::setRequired(m_ui->waste_id, required);
    FormCheck::setRequired(m_ui->originDate, required);
    // So do the dates of what is written under it.
    for (TableEditor *detail : { m_carsEditor, m_electronicsEditor, m_managementsEditor }) {
        // A detail editor may still be null, as during setupUi(), and is then passed over. The
        // field is found by its object name, so renaming date in one of the forms would silently
        // end the rule there.
        if (auto *date = detail ? detail->findChild<DateEdit *>(QStringLiteral("date")) : nullptr)
            FormCheck::setRequired(date, required);
    }
}

void IndustrialWastes::showUserName()
{
    const QString name = UserSettings::current().name() + QLatin1Char(' ');
    for (QLabel *label : { m_ui->label99, m_ui->label999, m_ui->label9999 }) {
        PlainLabels::show(label, name);
        label->show();
    }
}

void IndustrialWastes::setupHelpTexts()
{
    for (QTextBrowser *browser : { m_ui->webView, m_ui->webView11, m_ui->webView1 })
        browser->setHtml(tr(HelpText));
}

void IndustrialWastes::setupToolbar()
{
    QLayout *bar = leftToolbarWidget()->layout();

    m_yearEdit = new QLineEdit(leftToolbarWidget());
    m_yearEdit->setObjectName(QStringLiteral("yearEdit"));
    m_yearEdit->setMaximumWidth(130);
    m_yearEdit->setPlaceholderText(tr("podaj rok redukcji"));
    bar->addWidget(m_yearEdit);
    // Fires at every change of the text, also when code sets it, on which load() relies to bring
    // the year filter back.
    connect(m_yearEdit, &QLineEdit::textChanged, this, &IndustrialWastes::updateYear);

    m_advancedFilterButton = new QPushButton(tr("Filtr zaawansowany"), leftToolbarWidget());
    m_advancedFilterButton->setObjectName(QStringLiteral("advancedFilterButton"));
    bar->addWidget(m_advancedFilterButton);
    connect(m_advancedFilterButton, &QPushButton::clicked, this, &IndustrialWastes::advancedFilterExecute);

    m_templateSwitch = new QCheckBox(tr("Edycja szablonów odpadów"), leftToolbarWidget());
    m_templateSwitch->setObjectName(QStringLiteral("templateSwitch"));
    m_templateSwitch->setToolTip(tr(RegisterSwitchTip));
    bar->addWidget(m_templateSwitch);
    // clicked ignores changes made by code. Slots run in the order they were connected, so the
    // list is filtered for the new mode before actionResize() runs.
    connect(m_templateSwitch, &QCheckBox::clicked, this, &IndustrialWastes::updateTemplate);
    connect(m_templateSwitch, &QCheckBox::clicked, this, &IndustrialWastes::actionResize);

    // The framework gives both buttons their keys (Insert, Delete); keys set
    // on the buttons as well would make both shortcuts ambiguous.
    auto *add = findChild<QToolButton *>(QStringLiteral("newRecord"));
    m_templateMenu = new QMenu(add);
    QAction *fromTemplate = m_templateMenu->addAction(tr("Dodaj z szablonu"));
    fromTemplate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    fromTemplate->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut works where the action has been added. With the page as its widget and a
    // context that includes children, Ctrl+Insert works from the fields inside it.
    addAction(fromTemplate);
    connect(fromTemplate, &QAction::triggered, this, &IndustrialWastes::useTemplate);
    add->setPopupMode(QToolButton::MenuButtonPopup);
    add->setMenu(m_templateMenu);
    add->setText(tr("Dodaj odpad"));
    add->setFixedWidth(ToolbarButtonWidth);

    auto *remove = findChild<QPushButton *>(QStringLiteral("remRecord"));
    remove->setText(tr("Usuń odpad"));
    remove->setFixedWidth(ToolbarButtonWidth);
}

void IndustrialWastes::setupNumberFields()
{
    const QString percent = QStringLiteral("%");
    const QString megagrams = QStringLiteral("Mg");
    m_ui->pcb->setSuffix(percent);
    m_ui->water->setSuffix(percent);
    m_ui->originWeight->setSuffix(megagrams);
    m_ui->originWasteWeight->setSuffix(megagrams);
    // The dry masses are real numbers as the masses are, in megagrams.
    m_ui->dryWeightA->setSuffix(megagrams);
    m_ui->dryWeightB->setSuffix(megagrams);
    m_ui->originCount->setSuffix(QStringLiteral("szt."));
    for (NumberEdit *whole : { m_ui->originCount, m_ui->ownerCommuneA, m_ui->ownerCommuneB })
        whole->setType(NumberEdit::IntegerNumber);
}

void IndustrialWastes::createValueGroups()
{
    struct Choice
    {
        QAbstractButton *button;
        int value;
    };
    const auto group = [this](const QString &column, const QList<Choice> &choices) {
        // The group is a hidden helper widget that turns a set of buttons into one value. The
        // column name reaches the mapper only as the group's object name, so it has to be set
        // before addMapping().
        auto *values = new ButtonGroup(this);
        values->setObjectName(column);
        values->hide();
        for (const Choice &choice : choices)
            values->addButton(choice.button, choice.value);
        dataMapper()->addMapping(values, QString());
    };
    // The numbers are what the table stores, so changing one would reinterpret existing rows.
    // originUnit 0 stands for pieces and 1 for kilograms, as validation() treats them.
    group(QStringLiteral("state"), { { m_ui->stateA, 1 }, { m_ui->stateB, 2 } });
    group(QStringLiteral("originUnit"), { { m_ui->originUnitA, 0 }, { m_ui->originUnitB, 1 } });
    group(QStringLiteral("agglomeration"), { { m_ui->agglomerationA, 0 }, { m_ui->agglomerationB, 1 } });
}

// ---------------------------------------------------------------------------
// Filters

QString IndustrialWastes::baseFilter() const
{
    // A NULL template counts as 0, so such rows belong to the register and not to the templates.
    // With the year 2023 the condition also demands strftime('%Y', originDate)='2023'; a row
    // without a date yields NULL there and drops out.
    QString condition = m_templateMode ? QStringLiteral("ifnull(template, 0) = 1")
                                       : QStringLiteral("ifnull(template, 0) = 0");
    // The year is a number of four digits, compared with the year of the date as text.
    if (m_filterYear > 0)
        condition += QStringLiteral(" AND strftime('%Y', originDate)='") + QString::number(m_filterYear)
                + QLatin1Char('\'');
    return condition;
}

bool IndustrialWastes::advancedFilter() const
{
    return m_advancedFilterActive;
}

void IndustrialWastes::load()
{
    // The base loads first. The year text then goes back through textChanged and updateYear(), so
    // it is checked again like typed input; an empty or missing value leaves the page as the base
    // loaded it.
    TableEditor::load();
    const QString year = Session::instance().temp(QStringLiteral("filter_year")).toString();
    if (!year.isEmpty())
        m_yearEdit->setText(year);
    const QString line = Session::instance().temp(QStringLiteral("filter_line")).toString();
    if (!line.isEmpty())
        filter()->setText(line);
}

// Turns the year box into m_filterYear, where 0 means no year filter. While 2023 is typed, 2, 20
// and 202 lie outside 1900 to 2100 and all give 0, so the list is filtered once, at the fourth
// digit; deleting a digit takes the filter off again.
void IndustrialWastes::updateYear()
{
    const QString text = m_yearEdit->text();
    int year = 0;
    if (!text.isEmpty()) {
        bool ok = false;
        const int typed = text.toInt(&ok, 10);
        if (ok && typed >= 1900 && typed <= 2100) {
            year = typed;
            const QString plain = QString::number(year);
            if (plain != text) {
                // 02023 is read as 2023 and the box is rewritten. The blocker keeps that setText()
                // from calling updateYear() again before m_filterYear is set.
                const QSignalBlocker blocker(m_yearEdit);
                m_yearEdit->setText(plain);
            }
        }
    }
    if (year == m_filterYear)
        return;
    m_filterYear = year;
    applyFilter();
}

void IndustrialWastes::advancedFilterExecute()
{
    // The button is a toggle. Pressed while the filter is on, it only takes it off, without
    // asking; otherwise the dialog decides, and Cancel leaves the filter off.
    if (m_advancedFilterActive)
        m_advancedFilterActive = false;
    else
        m_advancedFilterActive = m_advancedFilterDialog->exec() == QDialog::Accepted;
    applyFilter();
    if (m_advancedFilterActive) {
        m_advancedFilterButton->setText(tr("Usuń filtr zaawansowany"));
        m_advancedFilterButton->setIcon(QIcon(QStringLiteral(":/images/attention.png")));
    } else {
        m_advancedFilterButton->setText(tr("Filtr zaawansowany"));
        m_advancedFilterButton->setIcon(QIcon());
    }
}

// ---------------------------------------------------------------------------
// Template mode

void IndustrialWastes::updateTemplate()
{
    const bool templates = m_templateSwitch->isChecked();
    table()->setColumnHidden(model()->record().indexOf(QStringLiteral("templateName")), !templates);
    requireWasteAndDate(!templates);

    auto *add = findChild<QToolButton *>(QStringLiteral("newRecord"));
    auto *remove = findChild<QPushButton *>(QStringLiteral("remRecord"));
    if (templates) {
        add->setMenu(nullptr);
        add->setPopupMode(QToolButton::DelayedPopup);
        add->setText(tr("Dodaj szablon"));
        remove->setText(tr("Usuń szablon"));
        m_templateSwitch->setToolTip(tr(TemplateSwitchTip));
        m_templateSwitch->setStyleSheet(QStringLiteral("font-weight: bold; color: red"));
    } else {
        add->setPopupMode(QToolButton::MenuButtonPopup);
        add->setMenu(m_templateMenu);
        add->setText(tr("Dodaj odpad"));
        remove->setText(tr("Usuń odpad"));
        m_templateSwitch->setToolTip(tr(RegisterSwitchTip));
        m_templateSwitch->setStyleSheet(QStringLiteral("font-weight: normal; color: black"));
    }
    add->setFixedWidth(ToolbarButtonWidth);
    remove->setFixedWidth(ToolbarButtonWidth);
    m_ui->templateName->setVisible(templates);
    m_ui->label->setVisible(templates);

    // Set before applyFilter(), since baseFilter() reads it to choose between templates and
    // entries; defaultValues() reads it too when a row is added.
    m_templateMode = templates;
    applyFilter();
    table()->resizeColumnsToContents();
}

void IndustrialWastes::useTemplate()
{
    // Edits of the entry shown go first, with the user's consent, as
    // before "Dodaj".
    if (!mayDropEdits())
        return;
    Templates dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.insertedId() == 0)
        return;
    // The new entry is current, as an entry "Dodaj" added is.
    showAddedRecord(dialog.insertedId());
}

// ---------------------------------------------------------------------------
// New entries, saving

QHash<QString, QVariant> IndustrialWastes::defaultValues() const
{
    // More than a lookup: in template mode this method opens a dialog, so every extra call would
    // ask the user again.
    QHash<QString, QVariant> values;
    QSqlQuery query;
    // MAX(id) over an empty table still returns one row, holding NULL, and user_id is then
    // inserted as NULL. If the query fails the key is left out.
    if (Sql::exec(query, QStringLiteral("SELECT MAX(id) as `max` FROM users")) && Sql::next(query))
        values.insert(QStringLiteral("user_id"), query.value(0));
    values.insert(QStringLiteral("template"), m_templateMode ? 1 : 0);
    values.insert(QStringLiteral("originDate"), Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
    if (m_templateMode) {
        // Cancel gives a template with an empty name.
        QString name = QInputDialog::getText(nullptr, tr("Nowy"), tr("Podaj nazwę dla nowego szablonu:"));
        if (name.isNull())
            name = QStringLiteral("");
        values.insert(QStringLiteral("templateName"), name);
    }
    return values;
}

double IndustrialWastes::megagrams(double kilograms)
{
    // Moves the decimal point three places instead of multiplying by 0.001, which has no exact
    // binary form: 1250 kg become 1.25 Mg.
    return Decimal::fromDouble(kilograms).timesTenTo(-3).toDouble();
}

// Settles originWeight from the mass-or-count field and refuses nothing itself. For 750 in
// kilograms the mass becomes 0.75 Mg; for 750 pieces it is emptied; an operation type without that
// field leaves the typed mass alone.
bool IndustrialWastes::validation()
{
    // Only a "Masa/ilość" that the operation type shows decides the mass,
    // whichever tab is current.
    const bool countShown = !m_ui->originWeightOrCount->isHidden();
    if (countShown && m_ui->originUnitB->isChecked()) {
        if (m_ui->originWeightOrCount->empty()) {
            // An empty field must give an empty mass, not a mass of 0.
            m_ui->originWeight->setEmpty(true);
        } else {
            m_ui->originWeight->setEmpty(false);
            m_ui->originWeight->setValue(megagrams(m_ui->originWeightOrCount->value()));
        }
    } else if (countShown && m_ui->originUnitA->isChecked()) {
        // A count of pieces has no mass.
        m_ui->originWeight->setValue(0);
        m_ui->originWeight->setEmpty(true);
    }
    return true;
}

// A non-zero m_unlistedOperationType comes from showStoredOperationType(). Once the user picks an
// offered type the index is 0 or more, and nothing is written back here.
bool IndustrialWastes::save()
{
    // An operation type the card cannot offer stays stored until the user
    // chooses one of those it offers.
    if (m_unlistedOperationType != 0 && m_ui->industrialWasteOperationType_id->currentIndex() < 0) {
        // The box stands at no item here, so the stored type is written by its id straight to the
        // current row. A failed update makes the method return false.
        QSqlQuery query;
        return Sql::exec(query, QStringLiteral("UPDATE industrial_wastes SET "
                                               "industrialWasteOperationType_id=%1 WHERE id=%2")
                                        .arg(m_unlistedOperationType)
                                        .arg(currentId()));
    }
    return true;
}

void IndustrialWastes::saved()
{
    if (Session::instance().notifications())
        Limit().check(true);
}

// ---------------------------------------------------------------------------
// Child pages and the current entry

void IndustrialWastes::prepareFields()
{
    TableEditor::prepareFields();
    if (userFlag(UserSettings::OperationAlternative))
        return;
    // The card offers the three basic types of the short list.
    // A list that could not be read leaves every type offered (logged).
    QSet<int> offered;
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT id FROM industrial_waste_operation_types1")))
        return;
    while (Sql::next(query))
        offered.insert(query.value(0).toInt());
    // A read that broke off would leave the set incomplete and strip types wrongly, so the box is
    // then left whole.
    if (!Sql::readToEnd(query))
        return;
    QComboBox *box = m_ui->industrialWasteOperationType_id;
    // Removing the current item moves the index; blocked, it does not set off
    // operationTypeChanged().
    const QSignalBlocker blocker(box);
    // Goes from the end down, because removing item i shifts only the items behind it. The layouts
    // go by position in this box, so the types kept have to be the first ones of the full list for
    // positions 0 to 2 to keep their meaning.
    for (int i = box->count() - 1; i >= 0; --i) {
        if (!offered.contains(box->itemData(i).toInt()))
            box->removeItem(i);
    }
}

void IndustrialWastes::prepareTables()
{
    m_carsEditor = new IndustrialWasteCars(this);
    m_electronicsEditor = new IndustrialWasteElectronics(this);
    auto *managements = new IndustrialWasteManagements(this);
    m_managementsEditor = managements;
    ChildEditor::attach(this, m_carsEditor, m_ui->wasteCars);
    ChildEditor::attach(this, m_electronicsEditor, m_ui->wasteElectronics);
    ChildEditor::attach(this, m_managementsEditor, m_ui->managements);
    managements->orderAfter(m_ui->originDate);
    // Repeats the call made in setupUi(), now that the three detail editors exist, and follows the
    // switch in case template mode is on.
    requireWasteAndDate(!m_templateSwitch || !m_templateSwitch->isChecked());
    // The vehicle and equipment pages fill their groups, shown while ticked.
    for (QWidget *container : { m_ui->wasteCars, m_ui->wasteElectronics }) {
        container->layout()->setContentsMargins(0, 0, 0, 0);
        container->hide();
    }
}

bool IndustrialWastes::removeDependents(const int &id)
{
    // The schema's trigger removes the entry's vehicle, equipment and
    // management rows, and the side rows of every management; the
    // managements of its vehicle and equipment rows go here. The wastes a
    // management produced stay in the register.
    QSqlQuery query;
    // The subselects find the managements by way of the vehicle and equipment rows, so this has to
    // run while those rows still exist. arg() puts the id into both places marked %1.
    return Sql::exec(query, QStringLiteral("DELETE FROM industrial_waste_managements "
                                           "WHERE industrialWasteCar_id IN "
                                           "(SELECT id FROM industrial_waste_cars WHERE industrialWaste_id=%1) "
                                           "OR industrialWasteElectronic_id IN "
                                           "(SELECT id FROM industrial_waste_electronics WHERE industrialWaste_id=%1)")
                                    .arg(id));
}

QString IndustrialWastes::recordName() const
{
    const QSqlRecord entry = dataMapper()->record();
    QString code;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT code FROM wastes WHERE id=?"));
    query.addBindValue(entry.value(QStringLiteral("waste_id")).toInt());
    if (Sql::exec(query) && Sql::next(query))
        code = query.value(0).toString();
    QStringList parts{entry.value(QStringLiteral("originDate")).toString(), code};
    // A missing date or code is dropped so that no stray comma remains: 2024-03-01 and 150110 give
    // "z 2024-03-01, 150110", a lone code gives "z 150110", and with neither the base class names
    // the record.
    parts.removeAll(QString());
    if (parts.isEmpty())
        return TableEditor::recordName();
    return tr("z %1").arg(parts.join(QStringLiteral(", ")));
}

void IndustrialWastes::rowChanged(int row)
{
    if (row == -1) {
        m_ui->electronics->setChecked(false);
        m_ui->cars->setChecked(false);
    }
    // The ticks follow the child lists: one vehicle row is enough to tick its group. setChecked()
    // does not emit clicked, so groupChecked() stays silent and the pages are shown or hidden by
    // hand here.
    m_ui->electronics->setChecked(m_electronicsEditor && m_electronicsEditor->rowCount() > 0);
    m_ui->cars->setChecked(m_carsEditor && m_carsEditor->rowCount() > 0);
    m_ui->wasteElectronics->setVisible(m_ui->electronics->isChecked());
    m_ui->wasteCars->setVisible(m_ui->cars->isChecked());
    // Goes before operationTypeChanged(), which lays the card out by the index that this call may
    // reset to -1.
    showStoredOperationType();
    wasteChanged();
    operationTypeChanged();
}

void IndustrialWastes::showStoredOperationType()
{
    // The card's list may lack the entry's type (the three basic types of the
    // short list): it then shows no type rather than the previous entry's,
    // and names the stored one in its placeholder.
    QComboBox *box = m_ui->industrialWasteOperationType_id;
    const QVariant stored = dataMapper()->record().value(QStringLiteral("industrialWasteOperationType_id"));
    // Cleared first, so that save() cannot write the type of an entry shown earlier into this one.
    m_unlistedOperationType = 0;
    box->setPlaceholderText(QString());
    if (stored.isNull() || box->findData(stored.toInt()) >= 0)
        return;
    m_unlistedOperationType = stored.toInt();
    QString name;
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT name FROM industrial_waste_operation_types WHERE id=%1")
                                 .arg(m_unlistedOperationType))
        && Sql::next(query))
        name = query.value(0).toString();
    box->setPlaceholderText(name);
    // No signal is wanted here, as rowChanged() calls operationTypeChanged() itself afterwards.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(-1);
}

void IndustrialWastes::groupChecked()
{
    // Only the clicked box changed; the other one's list already follows it.
    m_ui->wasteElectronics->setVisible(m_ui->electronics->isChecked());
    m_ui->wasteCars->setVisible(m_ui->cars->isChecked());
}

// ---------------------------------------------------------------------------
// Transfer-card numbers

void IndustrialWastes::generateNumber()
{
    // Numbers here are counted over the register's own table and dated by originDate; the cards of
    // managements are counted apart, in their own table.
    const TransferCardNumbers numbers(QStringLiteral("industrial_wastes"), QStringLiteral("numberA"),
                                      QStringLiteral("numberB"), QStringLiteral("originDate"));
    numbers.propose(this, m_ui->numberA, m_ui->numberB);
}

// ---------------------------------------------------------------------------
// The card by waste and operation type

namespace {

// The catalogue flags of a waste; a waste that is not found has none.
struct WasteFlags
{
    bool water = false;
    bool dangerous = false;
    bool nonselective = false;
    // Chooses the extra row in wasteChanged(): 1 asks for hydration, 3 for the my_state row, 0
    // leaves it to the water flag, and other values add nothing.
    int index = 0;
};

WasteFlags wasteFlags(int wasteId)
{
    WasteFlags flags;
    QSqlQuery query;
    // Waste 0 means none chosen and costs no query. In that case, as after a failed or empty one,
    // the defaults are returned. The column index is quoted because it is an SQL keyword.
    if (wasteId == 0
        || !Sql::exec(query, QStringLiteral("SELECT water, dangerous, nonselective, `index` FROM wastes "
                                            "WHERE id=%1")
                                     .arg(wasteId))
        || !Sql::next(query))
        return flags;
    flags.water = query.value(0).toBool();
    flags.dangerous = query.value(1).toBool();
    flags.nonselective = query.value(2).toBool();
    flags.index = query.value(3).toInt();
    return flags;
}

} // namespace

void IndustrialWastes::wasteChanged()
{
    // The child page is told even when no waste is chosen, so that it can hide its packaging
    // group. While the page does not exist the cast gives null and the call is passed over.
    if (auto *managements = qobject_cast<IndustrialWasteManagements *>(m_managementsEditor))
        managements->setWaste(m_ui->waste_id->value());
    QFormLayout *layout = m_ui->formLayout_2;
    // The hydration row goes with its label.
    const QList<QWidget *> flagRows = { m_ui->water, m_ui->nonselective, m_ui->my_state };
    // The rows of the waste shown before go first, so that rowCount() below counts only the fixed
    // part of the layout.
    for (QWidget *widget : flagRows)
        FormRows::remove(layout, widget);

    const int wasteId = m_ui->waste_id->value();
    if (wasteId == 0)
        return;
    const WasteFlags waste = wasteFlags(wasteId);
    m_ui->my_state1->setTitle(waste.dangerous ? tr("Odpad niebezpieczny") : tr("Odpad"));

    // Above the spacer, the help text and the user label; each row inserted
    // there pushes the earlier ones down.
    const int row = layout->rowCount() - 3;
    // With 8 rows the position is 5: the nonselective row goes to 5, and a hydration row inserted
    // at 5 afterwards stands above it.
    if (waste.nonselective)
        FormRows::insert(layout, row, { nullptr, m_ui->nonselective });
    if (waste.index == 1 || (waste.index == 0 && waste.water))
        FormRows::insert(layout, row, { m_ui->labelWater, m_ui->water });
    else if (waste.index == 3)
        FormRows::insert(layout, row, { nullptr, m_ui->my_state });
}

void IndustrialWastes::operationTypeChanged()
{
    // Visibility and captions are set first, then operationRows() describes the rows as plain
    // data, and each list is laid into its own layout. The position in the box is used throughout,
    // not the id of the type.
    const int position = m_ui->industrialWasteOperationType_id->currentIndex();
    showOperationParts(position);
    const OperationRows rows = operationRows(position, wasteFlags(m_ui->waste_id->value()).water);
    FormRows::arrange(m_ui->formLayout_3, rows.origin);
    m_ui->owner->setVisible(!rows.owner.isEmpty());
    FormRows::arrange(m_ui->formLayout, rows.owner);
    m_ui->other->setVisible(!rows.other.isEmpty());
    FormRows::arrange(m_ui->formLayout_4, rows.other);
}

void IndustrialWastes::showOperationParts(int position)
{
    Ui::IndustrialWastes &ui = *m_ui;
    // A metal's card has no card number and names the owner apart.
    const bool metals = position == 3; // Przyjęcie odpadów metali
    ui.numberA->setVisible(!metals);
    ui.cardNumberSlash->setVisible(!metals);
    ui.generate->setVisible(!metals);
    ui.extra->setVisible(position == 0); // Przyjęcie odpadów
    // The first label serves two fields: ownerA_id under the caption of the carrier, and for
    // metals ownerB_id, the only owner row operationRows() then gives.
    ui.firstOwnerLabel->setText(metals ? tr("Posiadacz") : tr("Transportujący"));
    ui.owner->setTitle(metals ? tr("Posiadacz odpadu, który przekazuje odpad metali") : tr(OwnerTitle));
}

IndustrialWastes::OperationRows IndustrialWastes::operationRows(int position, bool water) const
{
    // The case numbers are positions in the type box and depend on the order of its items.
    // Position and id differ: waste production is 1 here, while its id is 5. The method only
    // describes rows; nothing moves until operationTypeChanged() arranges them.
    Ui::IndustrialWastes &ui = *m_ui;
    const FormRow massRow{ ui.originWeightLabel, ui.originWeight };
    const FormRow numberRow{ ui.cardNumberLabel, ui.cardNumberBox };
    const QList<FormRow> ownerRows = { { ui.firstOwnerLabel, ui.ownerA_id },
                                       { ui.ownerBLabel, ui.ownerB_id },
                                       { nullptr, ui.ownerHardwareA },
                                       { nullptr, ui.ownerHardwareB } };
    const QList<FormRow> cardRows = { numberRow,
                                      { ui.carNumberLabel, ui.carNumber },
                                      { ui.regionLabel, ui.region_id },
                                      { ui.placeLabel, ui.place_id },
                                      { nullptr, ui.confirm } };
    const QList<FormRow> recoveryRows = { numberRow,
                                          { ui.otherRecyklingNumberLabel, ui.otherRecyklingNumber },
                                          { ui.permissionLabel, ui.permission_id } };

    OperationRows rows;
    rows.origin = { { ui.operationTypeLabel, ui.industrialWasteOperationType_id }, { ui.originDateLabel, ui.originDate } };
    // The dry mass row follows the first mass row of every arrangement, and
    // stands under the two fixed rows when no arrangement applies.
    const auto massRows = [&](const FormRow &mass) {
        // For a waste with the water flag the list becomes type, date, mass, dry mass; further
        // rows of a case are appended behind.
        rows.origin << mass;
        if (water)
            rows.origin << FormRow{ ui.dryWeightALabel, ui.dryWeightA };
    };

    switch (position) {
    case 0: // Przyjęcie odpadów
        massRows(massRow);
        rows.owner = ownerRows;
        rows.other = { numberRow,
                       { ui.carNumberLabel, ui.carNumber },
                       { ui.commentkkLabel, ui.commentkk },
                       { ui.regionLabel, ui.region_id },
                       { ui.placeLabel, ui.place_id },
                       { nullptr, ui.confirm } };
        break;
    case 1: // Wytworzenie odpadów
        massRows(massRow);
        rows.origin << FormRow{ nullptr, ui.originDumping }
                    << FormRow{ ui.installationWhichProducesWastesLabel, ui.installationWhichProducesWastes_id }
                    << FormRow{ nullptr, ui.installationWhichProducesWastesComentLabel };
        break;
    case 2: // Odpady z magazynu
        massRows(massRow);
        break;
    case 3: // Przyjęcie odpadów metali
        massRows(massRow);
        rows.owner = { { ui.firstOwnerLabel, ui.ownerB_id } };
        // The same box as in numberRow, under another label. For metals showOperationParts() hides
        // numberA, the slash and the generate button, so only the rest of the box is left.
        rows.other = { { ui.metalsFormNumberLabel, ui.cardNumberBox },
                       { ui.otherSourceLabel, ui.otherSource },
                       { ui.otherTypeLabel, ui.otherType },
                       { ui.otherValueLabel, ui.otherValue } };
        break;
    case 4: // Przyjęcie odpadów do odzysku
    case 5: // Przyjęcie odpadów do recyklingu
        // Mass or count is typed in one field, with the unit chosen in the row below; validation()
        // turns it into originWeight, which is not shown for these two types.
        massRows({ ui.originWeightOrCountLabel, ui.originWeightOrCount });
        rows.origin << FormRow{ nullptr, ui.unitBox };
        rows.owner = ownerRows;
        rows.other = recoveryRows;
        break;
    case 6: // Odbieranie odpadów komunalnych
        massRows(massRow);
        rows.origin << FormRow{ nullptr, ui.householdsHeading } << FormRow{ ui.originWasteWeightLabel, ui.originWasteWeight };
        // The second mass has its own dry mass, again only for a waste with the water flag;
        // massRows() has already added the first.
        if (water)
            rows.origin << FormRow{ ui.dryWeightBLabel, ui.dryWeightB };
        rows.origin << FormRow{ ui.originCommuneLabel, ui.originCommune } << FormRow{ nullptr, ui.agglomerations };
        rows.owner = { { nullptr, ui.propertyOwnersHeading },
                       { ui.ownerCommuneALabel, ui.ownerCommuneA },
                       { ui.ownerCommuneBLabel, ui.ownerCommuneB } };
        rows.other = cardRows;
        break;
    case 7: // Zbieranie zużytego sprzętu
        massRows(massRow);
        rows.owner = ownerRows;
        rows.other = cardRows;
        break;
    case 8: // Przyjęcie odpadów do stacji demontażu
        massRows(massRow);
        rows.origin << FormRow{ ui.originCountLabel, ui.originCount } << FormRow{ nullptr, ui.originFieldTo }
                    << FormRow{ nullptr, ui.originFieldFrom };
        rows.owner = ownerRows;
        rows.other = cardRows;
        break;
    case 9: // Przyjęcie odpadów do punktu zbierania
        massRows(massRow);
        rows.origin << FormRow{ ui.originCountLabel, ui.originCount };
        rows.owner = ownerRows;
        rows.other = cardRows;
        break;
    default:
        // Reached with position -1, when no type is chosen or the stored one is missing from the
        // short list. No mass is shown, and the owner and other lists stay empty, so
        // operationTypeChanged() hides both groups.
        if (water)
            rows.origin << FormRow{ ui.dryWeightALabel, ui.dryWeightA };
        break;
    }

    return rows;
}
