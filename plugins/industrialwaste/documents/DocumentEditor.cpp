/*
 * Runs one parameter form shared by many documents: the constructor hides the groups a document
 * does not ask for, and getters hand over what the user entered. The record lists follow one path
 * for each ListKind: a button opens a modal picker, the picker's accepted signal calls an insert
 * slot, and the chosen record is read from the database into a tree row with a hidden id. The
 * trees themselves hold the choice, and ids() reads it back from there. Three settings are
 * restored from table "trash" on construction and written back on destruction.
 */
#include "DocumentEditor.h"

#include "ui_DocumentEditor.h"

#include "WasteForm.h"
#include "ParameterKeys.h"

#include "catalogues/DumpingGrounds.h"
#include "catalogues/InstallationWhichProducesWastes.h"
#include "catalogues/Places.h"
#include "catalogues/Regions.h"

#include "Clock.h"
#include "FormCheck.h"
#include "Message.h"
#include "Owners.h"
#include "Sql.h"
#include "TableView.h"
#include "Wastes.h"

#include <QDialog>
#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// These strings are the row names in table "trash". Changing one makes storedValue() miss the row
// saved earlier and fall back to its default, and two equal strings would make two settings share
// one row.
const char *const QuarterTypeName = "document_editor_quarter_type";
const char *const QuarterValueName = "document_editor_quarter_value_a";
const char *const CommentName = "document_editor_comment";

} // namespace

// The order of steps matters: setupUi() creates the widgets that everything else uses, setupList()
// fills m_lists before a slot can read it, and the settings are restored before quarterType() fits
// the number field to the restored check box.
DocumentEditor::DocumentEditor(const Document::FormGroups &asked, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DocumentEditor)
{
    m_ui->setupUi(this);
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);

    const int year = Clock::today().year();
    m_ui->year->setValue(year);
    m_ui->dateYear->setValue(year);

    // The widget of each group of the form.
    const QList<QPair<WasteForm::Group, QWidget *>> groups = {
        { WasteForm::Wastes, m_ui->groupWastes },
        { WasteForm::Owners, m_ui->groupOwners },
        { WasteForm::DumpingGrounds, m_ui->groupDumpingGround },
        { WasteForm::Grouping, m_ui->groupSelection },
        { WasteForm::Date, m_ui->groupDate },
        { WasteForm::Period, m_ui->groupTwoDate },
        { WasteForm::CardNumber, m_ui->groupNumber },
        { WasteForm::Options, m_ui->groupOther },
        { WasteForm::SumOption, m_ui->sumOption },
        { WasteForm::TwoCardsOption, m_ui->twoCardsOption },
        { WasteForm::AboutUser, m_ui->groupAboutUser },
        { WasteForm::CardNumbering, m_ui->groupAboutQuarter },
        { WasteForm::Regions, m_ui->groupRegion },
        { WasteForm::Places, m_ui->groupPlace },
        { WasteForm::YearQuarter, m_ui->groupYearQuarter },
        { WasteForm::Installations, m_ui->groupInstallationWhichProducesWastes },
        { WasteForm::FiltersOption, m_ui->filtersOption },
        { WasteForm::PeriodOption, m_ui->periodOption },
        { WasteForm::CollectiveCardNote, m_ui->collectiveCardNote },
        { WasteForm::WholeMonthNote, m_ui->wholeMonthNote },
        { WasteForm::AnnualReportNote, m_ui->annualReportNote },
        { WasteForm::PreviousYearNote, m_ui->previousYearNote },
        { WasteForm::YearStartNote, m_ui->yearStartNote },
        { WasteForm::HoldersGrouping, m_ui->holdersGrouping },
        { WasteForm::PreviousYearChoice, m_ui->previousYearChoice },
        { WasteForm::YearToDateChoice, m_ui->yearToDateChoice },
        { WasteForm::MonthToDateChoice, m_ui->monthToDateChoice },
        { WasteForm::PreviousMonthChoice, m_ui->previousMonthChoice },
        { WasteForm::TodayChoice, m_ui->todayChoice },
        { WasteForm::CardCommentOption, m_ui->cardCommentOption },
        { WasteForm::PaperRecordsNote, m_ui->paperRecordsNote },
    };
    // Groups are hidden here, not emptied: a hidden widget keeps its value and the getters still
    // read it. A new WasteForm group needs a row in the table above, or this loop will not hide
    // its widget.
    for (const auto &group : groups) {
        if (!asked.testFlag(group.first))
            group.second->setVisible(false);
    }

    const QIcon add(QStringLiteral(":/actions/add.png"));
    const QIcon remove(QStringLiteral(":/actions/remove.png"));
    for (QToolButton *button : { m_ui->newWaste, m_ui->newOwner, m_ui->newDumpingGround, m_ui->newPlace,
                                 m_ui->newRegion, m_ui->newInstallation })
        button->setIcon(add);
    for (QToolButton *button : { m_ui->removeWaste, m_ui->removeOwner, m_ui->removeDumpingGround,
                                 m_ui->removePlace, m_ui->removeRegion, m_ui->removeInstallation })
        button->setIcon(remove);

    connect(m_ui->newWaste, &QToolButton::clicked, this, &DocumentEditor::newWaste);
    connect(m_ui->removeWaste, &QToolButton::clicked, this, &DocumentEditor::removeWaste);
    connect(m_ui->newOwner, &QToolButton::clicked, this, &DocumentEditor::newOwner);
    connect(m_ui->removeOwner, &QToolButton::clicked, this, &DocumentEditor::removeOwner);
    connect(m_ui->newDumpingGround, &QToolButton::clicked, this, &DocumentEditor::newDumpingGround);
    connect(m_ui->removeDumpingGround, &QToolButton::clicked, this, &DocumentEditor::removeDumpingGround);
    connect(m_ui->newPlace, &QToolButton::clicked, this, &DocumentEditor::newPlace);
    connect(m_ui->removePlace, &QToolButton::clicked, this, &DocumentEditor::removePlace);
    connect(m_ui->newRegion, &QToolButton::clicked, this, &DocumentEditor::newRegion);
    connect(m_ui->removeRegion, &QToolButton::clicked, this, &DocumentEditor::removeRegion);
    connect(m_ui->newInstallation, &QToolButton::clicked, this, &DocumentEditor::newInstallation);
    connect(m_ui->removeInstallation, &QToolButton::clicked, this, &DocumentEditor::removeInstallation);

    const QString nameColumn = QStringLiteral("name");
    const QStringList addressColumns = { nameColumn, QStringLiteral("city"), QStringLiteral("street"),
                                         QStringLiteral("regonNumber") };
    const QStringList addressLabels = { tr("Nazwa"), tr("Miasto"), tr("Ulica"), tr("REGON"), tr("ID") };
    // The labels name the columns in order and end with the id, so the record fields are one
    // fewer: wastes have three labels, two fields, and the id in column 2. insertPicked() puts the
    // id in place of "%1".
    setupList(WasteList, m_ui->wastes, { tr("Kod"), tr("Nazwa"), tr("ID") }, 1,
              QStringLiteral("SELECT * FROM wastes WHERE id=%1"), { QStringLiteral("code"), nameColumn });
    setupList(OwnerList, m_ui->owners, addressLabels, 1, QStringLiteral("SELECT * FROM owners WHERE id=%1"),
              addressColumns);
    setupList(DumpingGroundList, m_ui->dumpingGrounds, addressLabels, 1,
              QStringLiteral("SELECT * FROM dumping_grounds WHERE id=%1"), addressColumns);
    // A place shows as one text "address/commune/district".
    setupList(PlaceList, m_ui->places, { tr("Nazwa"), tr("ID") }, 0,
              QStringLiteral("SELECT * FROM places WHERE id=%1"),
              { QStringLiteral("address"), QStringLiteral("commune"), QStringLiteral("district") });
    setupList(RegionList, m_ui->regions, { tr("Nazwa"), tr("ID") }, 0,
              QStringLiteral("SELECT * FROM regions WHERE id=%1"), { nameColumn });
    setupList(InstallationList, m_ui->installations, { tr("Nazwa"), tr("ID") }, 0,
              QStringLiteral("SELECT * FROM installation_which_produces_wastes WHERE id=%1"), { nameColumn });

    // clicked is emitted for user actions but not for setChecked(), so the restored state needs
    // the direct quarterType() call that ends the constructor.
    connect(m_ui->quarterTypeA, &QCheckBox::clicked, this, &DocumentEditor::quarterType);

    restoreSettings();
    quarterType();
}

DocumentEditor::~DocumentEditor()
{
    // The settings are read from the widgets through m_ui, so they are saved before it is deleted.
    // Deleting m_ui frees only the struct of pointers; the widgets belong to this form and go with
    // its QWidget base.
    saveSettings();
    delete m_ui;
}

void DocumentEditor::setupList(ListKind kind, QTreeWidget *tree, const QStringList &labels,
                               int stretchColumn, const QString &query, const QStringList &columns)
{
    RecordList list;
    list.tree = tree;
    list.query = query;
    list.columns = columns;
    // The id takes the last column: the five address labels give column 4, the two labels of a
    // place give column 1.
    list.idColumn = labels.size() - 1;
    m_lists.insert(kind, list);

    tree->setIconSize(QSize(32, 32));
    tree->setColumnCount(labels.size());
    tree->setHeaderLabels(labels);
    tree->setWordWrap(true);
    // A tree header by default also stretches its last visible section, which would then share the
    // spare width with stretchColumn.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    tree->setColumnHidden(list.idColumn, true);
}

QDate DocumentEditor::dateFrom() const
{
    return m_ui->dateFrom->date();
}

QDate DocumentEditor::dateTo() const
{
    return m_ui->dateTo->date();
}

QDate DocumentEditor::date() const
{
    return m_ui->date->date();
}

bool DocumentEditor::sum() const
{
    return m_ui->sumOption->isChecked();
}

bool DocumentEditor::comment() const
{
    return m_ui->cardCommentOption->isChecked();
}

bool DocumentEditor::previousYearChosen() const
{
    return m_ui->previousYearChoice->isChecked();
}

bool DocumentEditor::yearToDateChosen() const
{
    return m_ui->yearToDateChoice->isChecked();
}

bool DocumentEditor::monthToDateChosen() const
{
    return m_ui->monthToDateChoice->isChecked();
}

bool DocumentEditor::previousMonthChosen() const
{
    return m_ui->previousMonthChoice->isChecked();
}

bool DocumentEditor::todayChosen() const
{
    return m_ui->todayChoice->isChecked();
}

bool DocumentEditor::two() const
{
    return m_ui->twoCardsOption->isChecked();
}

bool DocumentEditor::filters() const
{
    return m_ui->filtersOption->isChecked();
}

bool DocumentEditor::showDates() const
{
    return m_ui->periodOption->isChecked();
}

int DocumentEditor::selection() const
{
    // The checks run in order and the first checked control wins; with none checked the result is
    // 1, the same as for dateGrouping. Documents::data() passes the number on as
    // ParameterKeys::Grouping, so it cannot be changed here alone.
    if (m_ui->holdersGrouping->isChecked())
        return 0;
    if (m_ui->dateGrouping->isChecked())
        return 1;
    if (m_ui->wasteCodeGrouping->isChecked())
        return 2;
    if (m_ui->operationTypeGrouping->isChecked())
        return 3;
    return 1;
}

QList<int> DocumentEditor::wastes() const
{
    return ids(WasteList);
}

QList<int> DocumentEditor::owners() const
{
    return ids(OwnerList);
}

QList<int> DocumentEditor::regions() const
{
    return ids(RegionList);
}

QList<int> DocumentEditor::places() const
{
    return ids(PlaceList);
}

QList<int> DocumentEditor::installations() const
{
    return ids(InstallationList);
}

QHash<QString, QVariant> DocumentEditor::aboutUser() const
{
    QHash<QString, QVariant> values;
    // Each box is stored under its object name, so renaming one in the form also renames the key
    // that readers of the hash look up.
    for (QCheckBox *box : { m_ui->chapter1A, m_ui->chapter1B, m_ui->chapter2, m_ui->chapter3,
                            m_ui->chapter4, m_ui->chapter5A, m_ui->chapter5B, m_ui->chapter5C,
                            m_ui->chapter6A, m_ui->chapter6B, m_ui->chapter7, m_ui->chapter8,
                            m_ui->chapter9, m_ui->chapter10A, m_ui->chapter10B })
        values.insert(box->objectName(), box->isChecked());
    values.insert(ParameterKeys::AttachmentCount, m_ui->count->text());
    values.insert(ParameterKeys::ReportYear, m_ui->year->value());
    values.insert(ParameterKeys::QuarterYear, m_ui->dateYear->value());
    // The combo box counts from 0 and quarters from 1: the first entry gives 1, the fourth gives
    // 4. With no entry selected the index is -1 and the result 0.
    values.insert(ParameterKeys::Quarter, m_ui->dateQuarter->currentIndex() + 1);
    return values;
}

QHash<QString, QVariant> DocumentEditor::aboutQuarter() const
{
    // While the numbering is unchecked, quarterType() has emptied the field, so the card number is
    // an empty string.
    return { { ParameterKeys::ShowCardNumber, m_ui->quarterTypeA->isChecked() },
             { ParameterKeys::CardNumber, m_ui->quarterValueA->text() } };
}

// Reads the hidden id column on each call, so no second list has to be kept in step with the tree.
// Rows with ids 12 and 5, top to bottom, give {12, 5}; an empty tree gives an empty list.
QList<int> DocumentEditor::ids(ListKind kind) const
{
    const RecordList &list = m_lists[kind];
    const QAbstractItemModel *model = list.tree->model();
    QList<int> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, list.idColumn).data(Qt::DisplayRole).toString().toInt(nullptr, 10));
    return result;
}

// The new, remove and insert slots take no arguments, as the signals connected to them carry no
// ListKind. Each one supplies its kind and passes on to openPicker(), removeCurrent() or
// insertPicked().
void DocumentEditor::newInstallation()
{
    openPicker(InstallationList);
}

void DocumentEditor::removeInstallation()
{
    removeCurrent(InstallationList);
}

void DocumentEditor::insertInstallation()
{
    insertPicked(InstallationList);
}

void DocumentEditor::newWaste()
{
    openPicker(WasteList);
}

void DocumentEditor::removeWaste()
{
    removeCurrent(WasteList);
}

void DocumentEditor::insertWaste()
{
    insertPicked(WasteList);
}

void DocumentEditor::newOwner()
{
    openPicker(OwnerList);
}

void DocumentEditor::removeOwner()
{
    removeCurrent(OwnerList);
}

void DocumentEditor::insertOwner()
{
    insertPicked(OwnerList);
}

void DocumentEditor::newDumpingGround()
{
    openPicker(DumpingGroundList);
}

void DocumentEditor::removeDumpingGround()
{
    removeCurrent(DumpingGroundList);
}

void DocumentEditor::insertDumpingGround()
{
    insertPicked(DumpingGroundList);
}

void DocumentEditor::quarterType()
{
    if (m_ui->quarterTypeA->isChecked()) {
        m_ui->quarterValueA->setEnabled(true);
    } else {
        m_ui->quarterValueA->setEnabled(false);
        // The text is dropped, not just disabled: checking the box again shows an empty field, and
        // saveSettings() stores the empty text.
        m_ui->quarterValueA->setText(QString());
    }
}

void DocumentEditor::newPlace()
{
    openPicker(PlaceList);
}

void DocumentEditor::removePlace()
{
    removeCurrent(PlaceList);
}

void DocumentEditor::newRegion()
{
    openPicker(RegionList);
}

void DocumentEditor::removeRegion()
{
    removeCurrent(RegionList);
}

void DocumentEditor::insertPlace()
{
    insertPicked(PlaceList);
}

void DocumentEditor::insertRegion()
{
    insertPicked(RegionList);
}

// Does not wait for the user: show() returns at once, and the choice arrives later through the
// insert slot connected in createPicker().
void DocumentEditor::openPicker(ListKind kind)
{
    // This must be a reference: the dialog and picker set below have to stay in m_lists, where
    // insertPicked() and the next call find them.
    RecordList &list = m_lists[kind];
    if (!list.dialog) {
        // Built on first use and only hidden afterwards, so later openings show the same picker
        // widget. This form owns the dialog as its parent.
        list.dialog = new QDialog(this);
        list.dialog->setModal(true);
        auto *layout = new QVBoxLayout(list.dialog);
        list.picker = createPicker(kind, list.dialog);
        list.dialog->setWindowFlags(list.dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
        layout->addWidget(list.picker);
    }
    list.dialog->show();
}

// The kind fixes the class of the picker: Wastes for WasteList, a TableEditor subclass for the
// others. insertPicked() relies on the same rule in its static_casts, so the two methods must
// change together.
QWidget *DocumentEditor::createPicker(ListKind kind, QDialog *dialog)
{
    if (kind == WasteList) {
        auto *picker = new Wastes(dialog);
        dialog->setWindowTitle(picker->windowTitle());
        dialog->resize(picker->size());
        connect(picker, &Wastes::accepted, this, &DocumentEditor::insertWaste);
        // Cancel closes the dialog and adds nothing.
        connect(picker, &Wastes::rejected, dialog, &QDialog::hide);
        return picker;
    }

    TableEditor *picker = nullptr;
    void (DocumentEditor::*insert)() = nullptr;
    switch (kind) {
    case OwnerList:
        picker = new Owners(dialog);
        insert = &DocumentEditor::insertOwner;
        break;
    case DumpingGroundList:
        picker = new DumpingGrounds(dialog);
        insert = &DocumentEditor::insertDumpingGround;
        break;
    case PlaceList:
        picker = new Places(dialog);
        insert = &DocumentEditor::insertPlace;
        break;
    case RegionList:
        picker = new Regions(dialog);
        insert = &DocumentEditor::insertRegion;
        break;
    // Serves InstallationList, the one kind left at this point. A new ListKind without its own
    // case would also land here and open the installations catalogue.
    default:
        picker = new InstallationWhichProducesWastes(dialog);
        insert = &DocumentEditor::insertInstallation;
        break;
    }
    dialog->resize(picker->sizeHint());
    picker->setListMode(true);
    dialog->setWindowTitle(picker->windowTitle());
    connect(picker, &TableEditor::accepted, this, insert);
    connect(picker, &TableEditor::rejected, dialog, &QDialog::hide);
    return picker;
}

void DocumentEditor::insertPicked(ListKind kind)
{
    RecordList &list = m_lists[kind];
    // The dialog is hidden before the choice is checked, so it closes even when nothing was
    // selected, and a duplicate message appears once the picker is gone.
    if (list.dialog)
        list.dialog->hide();

    int id = -1;
    if (kind == WasteList) {
        id = static_cast<Wastes *>(list.picker)->currentId();
        if (id == -1)
            return;
    } else {
        auto *picker = static_cast<TableEditor *>(list.picker);
        if (picker->table()->currentIndex().row() == -1)
            return;
        id = picker->currentId();
    }

    const QAbstractItemModel *model = list.tree->model();
    // Ids are compared, not texts: two owners with the same name but ids 4 and 9 can both be
    // listed, while a second 4 ends here with a message.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, list.idColumn).data().toString().toInt() == id) {
            Message::Request request;
            request.icon = QMessageBox::Information;
            request.title = tr("Dodanie rekordu");
            request.text = tr("Na liście znajduje się już rekord tego typu.");
            request.buttons = QMessageBox::Ok;
            Message::show(this, request);
            return;
        }
    }

    QSqlQueryModel query;
    // The id is an int and needs no quotes: id 7 in the owner list gives "SELECT * FROM owners
    // WHERE id=7".
    query.setQuery(list.query.arg(id));
    const QSqlRecord record = query.record(0);
    QStringList texts;
    for (const QString &column : std::as_const(list.columns))
        texts.append(record.value(column).toString());
    // A place has three record fields but one visible column. Unjoined, the commune would go to
    // column 1, which holds the id, and be overwritten there. The three-argument arg() fills all
    // markers at once, so a "%2" inside an address stays as it is.
    if (kind == PlaceList)
        texts = QStringList{ QStringLiteral("%1/%2/%3").arg(texts.at(0), texts.at(1), texts.at(2)) };

    auto *item = new QTreeWidgetItem(list.tree);
    item->setIcon(0, QIcon(QStringLiteral(":/images/other.png")));
    for (int column = 0; column < texts.size(); ++column)
        item->setText(column, texts.at(column));
    item->setText(list.idColumn, QString::number(id));
}

void DocumentEditor::removeCurrent(ListKind kind)
{
    QTreeWidget *tree = m_lists[kind].tree;
    // The row is -1 when the tree has no current item, as in an empty list; nothing is removed
    // then.
    const QModelIndex current = tree->selectionModel()->currentIndex();
    if (current.row() == -1)
        return;
    tree->model()->removeRow(current.row(), current.parent());
}

void DocumentEditor::setStoredValue(const QString &name, const QVariant &value)
{
    QSqlQuery count;
    count.prepare(QStringLiteral("SELECT COUNT(*) as c FROM trash WHERE name=:name"));
    count.bindValue(QStringLiteral(":name"), name);
    // A count that could not be read could hide a row of the name: nothing
    // is written (the failure is logged and counted).
    if (!Sql::exec(count) || !Sql::next(count))
        return;
    const int rows = count.value(0).toInt();

    // Any existing row of the name is updated, so the name never gains a
    // second row.
    QSqlQuery query;
    // An UPDATE reaches all rows of the name; a count of 0 leads to the INSERT. Both statements
    // use the same two placeholders, so the bindings below serve either.
    if (rows > 0)
        query.prepare(QStringLiteral("UPDATE trash SET value=:value WHERE name=:name"));
    else
        query.prepare(QStringLiteral("INSERT INTO trash(name, value) VALUES(:name, :value)"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":value"), value);
    Sql::exec(query);
}

// The default is returned both when the query fails and when the name has no row, so a caller
// cannot tell the two apart.
QVariant DocumentEditor::storedValue(const QString &name, const QVariant &defaultValue)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT value FROM trash WHERE name=:name"));
    query.bindValue(QStringLiteral(":name"), name);
    if (!Sql::exec(query) || !Sql::next(query))
        return defaultValue;
    return query.value(0);
}

// The check boxes are stored as 0 for checked and 1 for unchecked, and restoreSettings() must read
// them the same way. The values are written when a form is destroyed, so another form built before
// that still gets the older ones.
void DocumentEditor::saveSettings()
{
    setStoredValue(QString::fromLatin1(QuarterTypeName), m_ui->quarterTypeA->isChecked() ? 0 : 1);
    setStoredValue(QString::fromLatin1(CommentName), m_ui->cardCommentOption->isChecked() ? 0 : 1);
    setStoredValue(QString::fromLatin1(QuarterValueName), m_ui->quarterValueA->text());
}

void DocumentEditor::restoreSettings()
{
    // The default 0 means checked, so both boxes start checked when nothing is stored. Stored text
    // that is not a number also becomes 0 in toInt() and reads as checked.
    const int quarter = storedValue(QString::fromLatin1(QuarterTypeName), 0).toInt();
    const int comment = storedValue(QString::fromLatin1(CommentName), 0).toInt();
    m_ui->quarterTypeA->setChecked(quarter == 0);
    m_ui->quarterValueA->setText(storedValue(QString::fromLatin1(QuarterValueName), QString()).toString());
    m_ui->cardCommentOption->setChecked(comment == 0);
}
