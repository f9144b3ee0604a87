/*
 * Supplies the waste documents grouped under captions, builds the parameter form a document asks
 * for, and turns the filled form into named values. editor() creates a DocumentEditor, and data()
 * takes such a widget and gathers its getters into one hash keyed mostly by ParameterKeys. These
 * methods store nothing between calls: templates() builds a fresh set of documents each time, and
 * the form itself holds what the user entered.
 */
#include "Documents.h"

#include "ParameterKeys.h"

#include "DocumentEditor.h"
#include "annualsummary/AboutUser.h"
#include "annualsummary/CreatedWaste.h"
#include "annualsummary/Incinerator.h"
#include "annualsummary/Neutralization.h"
#include "annualsummary/NeutralizedWaste.h"
#include "archivedocuments/RecoveryConfirm.h"
#include "archivedocuments/RecyclingConfirm.h"
#include "archivedocuments/TakeWasteCard.h"
#include "archivedocuments/WasteCard.h"
#include "archiveforms/CarWithdraw.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "archiveforms/ElectricWasteCard.h"
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "externalreports/Application.h"
#include "externalreports/PRTR.h"
#include "externalreports/QuarterWaste.h"
#include "landfillreports/DumpingGround.h"
#include "landfillreports/DumpingGroundWaste.h"
#include "recoverylists/RecoveryWaste.h"
#include "recoverylists/Rodo.h"
#include "recoverylists/SendWaste.h"
#include "recoverylists/TakeMetal.h"
#include "recoverylists/Warehouse.h"
#include "recoverylists/StoredWasteReport.h"
#include "recoverylists/WasteOtherRecycling.h"
#include "recoverylists/WastePszok.h"
#include "recoverylists/WasteRecycling.h"
#include "register/Limit.h"
#include "selection/SelectionAll.h"
#include "selection/SelectionDetail.h"
#include "selection/SelectionDetailC.h"
#include "selection/SelectionTra.h"
#include "selection/SendWasteAll.h"
#include "storagebalance/Balance.h"
#include "storagebalance/CreatedWasteStat.h"
#include "storagebalance/CreatedWasteOutsideStat.h"
#include "storagebalance/DisableWaste.h"
#include "summarytables/TakedWaste.h"
#include "summarytables/WasteCollect.h"
#include "summarytables/WasteFiz.h"
#include "summarytables/CollectiveTransferSummary.h"
#include "summarytables/WasteRecycled.h"
#include "summarytables/WasteRecycledStat.h"
#include "summarytables/WasteOtherRecoveryStat.h"
#include "summarytables/WasteReuseStat.h"
#include "transfercard2020/TakeWasteCard2020.h"
#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"

#include "UserSettings.h"

Documents::Documents(QWidget *parent)
    : DocumentList(parent)
{
    // In this constructor body a virtual call made by init() resolves to Documents; during the
    // constructor of DocumentList it would resolve to the base class.
    init();
}

// Each call allocates new documents and hands them out as raw pointers, so their ownership passes
// on with the result. A QHash keeps no order, so neither the order of the add() calls nor the
// numbers in the captions order the groups by themselves.
QHash<QString, QList<Document *>> Documents::templates() const
{
    const bool archive = UserSettings::current().flag(UserSettings::DocumentsAlternative);
    QHash<QString, QList<Document *>> groups;
    // A group shows when it holds documents.
    auto add = [&groups](const char *caption, const QList<Document *> &documents) {
        // The full caption is the key, so captions must differ: a second insert with the same text
        // would replace the first list and lose its documents. They hold Polish letters and are
        // therefore decoded as UTF-8.
        if (!documents.isEmpty())
            groups.insert(QString::fromUtf8(caption), documents);
    };

    // Each document joins its group here as it is written, one line each, in this order.
    add("1. Dokumenty ewidencyjne 2020", {
        new WasteCard2020(false),
        new TakeWasteCard2020(false),
    });
    add("2. Dokumenty ewidencyjne do 31 grudnia 2019", {
        new WasteCard2019(false),
        new TakeWasteCard2019(false),
        new ComplexTakeWasteCard2019,
    });
    add("3. Dokumenty ewidencyjne przed 1 maja 2019", {
        new WasteCard2015(false),
        new TakeWasteCard2015(false),
        new ComplexTakeWasteCard2105,
    });
    // Groups do not follow the source folders: SendWaste comes from recoverylists, WasteFiz from
    // summarytables and SendWasteAll from selection.
    add("4. Statystyki - Przekazanie odpadów", {
        new SendWaste,
        new WasteFiz,
        new CollectiveTransferSummary,
        new SendWasteAll,
    });
    add("5. Statystyki - Wytworzone odpady", {
        new CreatedWasteStat,
        new CreatedWasteOutsideStat,
        new SelectionDetailC,
    });
    add("6. Statystyki - Magazyn", {
        new Warehouse,
        new StoredWasteReport,
        new Balance,
    });
    add("7. Statystyki - Odzysk, recykling, unieszkodliwianie", {
        new DisableWaste,
        new RecoveryWaste,
        new WasteRecycling,
        new WasteOtherRecycling,
        new WasteRecycledStat,
        new WasteOtherRecoveryStat,
        new WasteReuseStat,
    });
    add("8. Statystyki - Pozostałe", {
        new SelectionAll,
        new SelectionDetail,
        new SelectionTra,
        new Rodo,
        new Limit,
        new WastePszok,
    });
    add("9. Zbiorcze zestawienia danych dla Marszałka Województwa", {
        new AboutUser,
        new CreatedWaste,
        new TakedWaste,
        new WasteCollect,
        new WasteRecycled,
        new NeutralizedWaste,
        new Neutralization,
        new DumpingGround,
        new Incinerator,
    });
    // With the setting off, the archive documents are not even created. The flag is read on each
    // call, so a change shows up in the next result, not in one already returned.
    if (archive) {
        add("A. Archiwalne dokumenty ewidencyjne (do 31.12.2014)", {
            new WasteCard(false),
            new TakeWasteCard(false),
            new TakeMetal,
            new ComplexTakeWasteCard,
            new RecoveryConfirm(false),
            new RecyclingConfirm(false),
            new DumpingGroundWaste,
            new PRTR,
            new QuarterWaste,
        });
        // Some classes appear in both this group and the one above; the constructor argument tells
        // them apart, as with WasteCard(false) there and WasteCard(true) here.
        add("A. Archiwalne szablony (do 31.12.2014)", {
            new WasteCard(true),
            new ElectricWasteCard(true),
            new CarWithdraw(true),
            new TakeWasteCard(true),
            new RecoveryConfirm(true),
            new RecyclingConfirm(true),
        });
        add("A. Wnioski", {
            new Application,
        });
    }
    return groups;
}

QWidget *Documents::editor(const Document::FormGroups &groups)
{
    // A document without form groups gets no form. Passing that null pointer to data() is fine:
    // qobject_cast gives null for it and the result is an empty hash.
    if (!groups)
        return nullptr;
    return new DocumentEditor(groups, this);
}

QHash<QString, QVariant> Documents::data(QWidget *form) const
{
    QHash<QString, QVariant> values;
    auto *editor = qobject_cast<DocumentEditor *>(form);
    if (!editor)
        return values;

    // Values are inserted whether or not their group was shown, so a key being present does not
    // mean the user was asked. An empty date arrives as a null QDate under its key.
    values.insert(ParameterKeys::DateFrom, editor->dateFrom());
    values.insert(ParameterKeys::DateTo, editor->dateTo());
    values.insert(ParameterKeys::Date, editor->date());
    values.insert(ParameterKeys::Sum, editor->sum());
    values.insert(ParameterKeys::PreviousYear, editor->previousYearChosen());
    values.insert(ParameterKeys::YearToDate, editor->yearToDateChosen());
    values.insert(ParameterKeys::MonthToDate, editor->monthToDateChosen());
    values.insert(ParameterKeys::PreviousMonth, editor->previousMonthChosen());
    values.insert(ParameterKeys::Today, editor->todayChosen());
    values.insert(ParameterKeys::CardComment, editor->comment());
    values.insert(ParameterKeys::TwoCardsPerSheet, editor->two());
    values.insert(ParameterKeys::ShowFilters, editor->filters());
    values.insert(ParameterKeys::ShowDates, editor->showDates());
    values.insert(ParameterKeys::Grouping, editor->selection());
    // QVariant has no direct constructor for QList<int>, hence fromValue(); a reader gets the list
    // back with value<QList<int>>(). A list without rows arrives empty, not as a missing key.
    values.insert(ParameterKeys::Wastes, QVariant::fromValue(editor->wastes()));
    values.insert(ParameterKeys::Owners, QVariant::fromValue(editor->owners()));
    values.insert(ParameterKeys::Places, QVariant::fromValue(editor->places()));
    values.insert(ParameterKeys::Regions, QVariant::fromValue(editor->regions()));
    values.insert(ParameterKeys::Installations, QVariant::fromValue(editor->installations()));
    // Merging a hash overwrites equal keys, so a check box in aboutUser() whose object name
    // matched a key above would replace that value.
    values.insert(editor->aboutUser());
    values.insert(editor->aboutQuarter());
    return values;
}
