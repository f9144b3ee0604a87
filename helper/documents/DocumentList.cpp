/*
 * Leads the user from a tree of document templates, through an optional parameter form, to a list
 * of generated pages with a preview that can be printed or exported. nextPage is the state machine
 * behind this: m_screen says where the user is, and each screen is moved in and out of one content
 * area. Pages come from generate, which runs the current document through the shared work object,
 * and are held in m_pages for the list, the preview and the output. init has to run before any
 * screen is used, since it creates the work object, the preview, the output and the buttons. An
 * export runs while the window stays alive, borrowing the preview's report until it is taken back.
 */
#include "DocumentList.h"

#include "DatabaseErrors.h"
#include "DocumentWork.h"
#include "Filter.h"
#include "FilterProxyModel.h"
#include "FormCheck.h"
#include "FormScrollArea.h"
#include "Logging.h"
#include "Message.h"
#include "PageListModel.h"
#include "PagePreview.h"
#include "ReportEnvelope.h"
#include "SheetPreview.h"
#include "WindowEvents.h"
#include "WorkProgress.h"

#include "KestrionReport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSet>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Tree items keep their template id under this role.
constexpr int TemplateIdRole = Qt::UserRole + 1;

const char *const DocumentIcon = ":/images/document.png";
const char *const FolderIcon = ":/images/folder.png";

} // namespace

DocumentList::DocumentList(QWidget *parent)
    : QWidget(parent)
{
}

DocumentList::~DocumentList()
{
    // Work that goes on unseen ends before its page.
    m_work.reset();
    // The view paints on the preview's printer: it goes first.
    delete m_resultScreen;
    m_resultScreen = nullptr;
    m_preview.reset();
    // A document given to showDocument may also stand in the tree and so be in the map under two
    // ids. The set reduces it to one entry, so that it is deleted once.
    const QList<Document *> documents = m_templates.values();
    const QSet<Document *> owned(documents.cbegin(), documents.cend());
    qDeleteAll(owned);
}

// No groups here, which leaves the tree empty and the next button disabled. Documents returned
// from this call pass to m_templates, and the destructor deletes them.
QHash<QString, QList<Document *>> DocumentList::templates() const
{
    return QHash<QString, QList<Document *>>();
}

// The answer is that of the current document, whatever id is passed; without a current document it
// is 0, portrait.
int DocumentList::orientation(const int &id) const
{
    Q_UNUSED(id)
    const Document *document = currentDocument();
    return document ? document->orientation() : 0;
}

// A null result means that the document asks for no form: nextPage then goes from the tree
// straight to generating.
QWidget *DocumentList::editor(const Document::FormGroups &groups)
{
    Q_UNUSED(groups)
    return nullptr;
}

// The form is null for a document that has none, because prepareDocuments passes m_form on as it
// is.
QHash<QString, QVariant> DocumentList::data(QWidget *form) const
{
    Q_UNUSED(form)
    return QHash<QString, QVariant>();
}

void DocumentList::init()
{
    m_work = std::make_unique<DocumentWork>();
    // The layout is passed as a function, not as a value, because it depends on the template
    // chosen later: each call reads the orientation of the document current at that moment.
    m_preview = std::make_unique<PagePreview>(this, *m_work, [this] { return pageLayout(); });
    // One signal stands for two causes; the report tells whether its content was unreadable or too
    // long, and the warning's text follows from that.
    connect(m_preview.get(), &PagePreview::incomplete, this,
            [this] { warnIncomplete(m_preview->report()->isUnreadable()); });
    connect(m_preview.get(), &PagePreview::pageFailed, this, &DocumentList::pageFailure);
    m_output = std::make_unique<DocumentOutput>(this, *m_work);
    m_screen = Screen::Templates;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(this);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *buttonBar = new QWidget(this);
    auto *buttons = new QHBoxLayout(buttonBar);
    buttons->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    layout->addWidget(buttonBar);

    m_print = new QPushButton(tr("Drukuj"), buttonBar);
    m_print->setObjectName(QStringLiteral("print"));
    auto *printMenu = new QMenu(m_print);
    m_printCurrent = printMenu->addAction(tr("Wybrany dokument"));
    m_printAll = printMenu->addAction(tr("Wszystkie dokumenty"));
    printMenu->addSeparator();
    m_export = printMenu->addAction(tr("Eksportuj"));
    m_print->setMenu(printMenu);
    connect(m_printCurrent, &QAction::triggered, this, &DocumentList::print);
    connect(m_printAll, &QAction::triggered, this, &DocumentList::printAll);
    connect(m_export, &QAction::triggered, this, &DocumentList::exportFile);
    m_print->hide();
    // Printing stays disabled until documentChanged reports a current row.
    enablePrinting(false);

    m_settings = new QPushButton(tr("Ustawienia"), buttonBar);
    m_settings->setObjectName(QStringLiteral("settings"));
    auto *settingsMenu = new QMenu(m_settings);
    m_zoom = settingsMenu->addAction(tr("Powiększenie"));
    m_zoom->setCheckable(true);
    m_zoom->setChecked(true);
    settingsMenu->addSeparator();
    m_settings->setMenu(settingsMenu);
    connect(m_zoom, &QAction::triggered, this, &DocumentList::previewZoomChanged);
    m_settings->hide();

    m_filter = new Filter(buttonBar);
    m_filter->setFilters(QFlags<Filter::FilterType>());
    m_filter->setMaximumWidth(240);
    connect(m_filter, &Filter::filterChanged, this, &DocumentList::filterChanged);

    m_previous = new QPushButton(tr("Anuluj"), buttonBar);
    m_previous->setObjectName(QStringLiteral("previous"));
    m_previous->setShortcut(QKeySequence(Qt::Key_Escape));
    m_previous->setToolTip(tr("Cofnij do poprzedniego ekranu. Klawisz ESC."));
    m_previous->hide();
    // Goes to firstPage, so that from the form as well as from the result the user lands on the
    // template tree, not one screen back.
    connect(m_previous, &QPushButton::clicked, this, &DocumentList::firstPage);

    m_next = new QPushButton(tr("Dalej"), buttonBar);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setShortcut(QKeySequence(Qt::Key_Return));
    m_next->setToolTip(tr("Przejdź dalej. Klawisz ENTER."));
    connect(m_next, &QPushButton::clicked, this, &DocumentList::nextPage);

    // An export's progress and "Anuluj", in the bar of the page it writes.
    m_exportBar = new QWidget(buttonBar);
    m_exportBar->setObjectName(QStringLiteral("exportBar"));
    auto *exportLayout = new QHBoxLayout(m_exportBar);
    exportLayout->setContentsMargins(0, 0, 0, 0);
    m_exportLabel = new QLabel(tr("Zapisywanie stron…"), m_exportBar);
    m_exportProgress = new QProgressBar(m_exportBar);
    m_exportProgress->setObjectName(QStringLiteral("exportProgress"));
    // A range from 0 to 0 makes the bar show a busy movement, until exportProgress learns how many
    // steps there are.
    m_exportProgress->setRange(0, 0);
    m_exportCancel = new QPushButton(tr("Anuluj"), m_exportBar);
    m_exportCancel->setObjectName(QStringLiteral("exportCancel"));
    m_exportCancel->setToolTip(tr("Przerwij zapisywanie pliku. Plik zapisany wcześniej pod tą nazwą "
                                  "pozostanie bez zmian."));
    connect(m_exportCancel, &QPushButton::clicked, this, &DocumentList::stopExport);
    exportLayout->addWidget(m_exportLabel);
    exportLayout->addWidget(m_exportProgress, 1);
    exportLayout->addWidget(m_exportCancel);
    m_exportBar->hide();

    buttons->addWidget(m_exportBar, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_settings);
    buttons->addWidget(m_filter);
    buttons->addStretch();
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);

    prepareList();
    showScreen(m_templateScreen);
}

// Builds the template tree once; later calls return at once and keep the tree with its selection.
// Ids count up from 0 in the order of the hash, which is not fixed between runs, so an id has a
// meaning only within this object. Two groups of two documents and one document get the ids 0, 1
// and 2.
void DocumentList::prepareList()
{
    if (m_templateScreen)
        return;

    const QHash<QString, QList<Document *>> groups = templates();
    auto *model = new QStandardItemModel(this);
    int id = 0;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        auto *heading = new QStandardItem(QIcon(QLatin1String(FolderIcon)), group.key());
        heading->setEditable(false);
        for (Document *document : group.value()) {
            // A null entry is passed over before the id is used, so the ids stay without gaps.
            if (!document)
                continue;
            auto *item = new QStandardItem(QIcon(QLatin1String(DocumentIcon)), document->name());
            item->setEditable(false);
            // The id travels with the item, so sorting the model and filtering it through the
            // proxy leave the link to m_templates intact.
            item->setData(id, TemplateIdRole);
            m_templates.insert(id, document);
            ++id;
            heading->appendRow(item);
        }
        // The model takes ownership of a heading appended to it; one without documents is never
        // appended and has to be deleted here.
        if (heading->rowCount() > 0)
            model->appendRow(heading);
        else
            delete heading;
    }
    // Captions and titles in plain character order.
    model->sort(0, Qt::AscendingOrder);

    m_treeFilter = new FilterProxyModel(this);
    m_treeFilter->setSourceModel(model);
    m_treeFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_templateScreen = new QWidget(this);
    auto *layout = new QVBoxLayout(m_templateScreen);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeView(m_templateScreen);
    m_tree->setHeaderHidden(true);
    m_tree->setModel(m_treeFilter);
    m_tree->setIconSize(QSize(32, 32));
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->expandAll();
    layout->addWidget(m_tree);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, &DocumentList::templateChanged);
    connect(m_tree, &QTreeView::doubleClicked, this, &DocumentList::selectItem);

    // The first row is a group heading, so the next button starts disabled until a document is
    // chosen. The slot is also called directly, so that this holds even if setting the index
    // signals no change.
    if (m_treeFilter->rowCount() > 0) {
        const QModelIndex first = m_treeFilter->index(0, 0);
        m_tree->setCurrentIndex(first);
        templateChanged(first, QModelIndex());
    } else {
        m_next->setEnabled(false);
    }
}

// Makes the form anew each time a template is opened, so values typed on an earlier visit are
// gone. m_form is cleared before the new one is asked for, because without a current document
// nothing else would replace the deleted pointer.
void DocumentList::prepareEditor()
{
    delete m_form;
    m_form = nullptr;
    const Document *document = currentDocument();
    if (document)
        m_form = editor(document->formGroups());
    if (!m_form)
        return;
    // The form scrolls where the page is smaller than the form.
    if (!m_formArea)
        m_formArea = new FormScrollArea(m_form, this);
    else
        m_formArea->setForm(m_form);
}

PageEntries DocumentList::prepareDocuments(QWidget *form)
{
    Document *document = currentDocument();
    if (!document)
        return PageEntries();
    return generate(document, data(form), orientation(m_currentTemplate));
}

// An empty result has three causes: the user cancelled, a statement failed, or nothing matched.
// m_cancelled and m_generationFailed tell the caller which, and a failure has then already been
// reported. The orientation comes as an argument because showDocument generates before it makes
// its document the current one.
PageEntries DocumentList::generate(Document *document, const Document::Values &values, int orientation)
{
    // The document is made, and its first page laid out for the preview,
    // beside the window: the window goes on, and the progress with "Anuluj"
    // shows once the work takes more than a moment. Every entry the document
    // makes is a step of it.
    m_preview->drop();
    m_preview->printer()->setPageOrientation(QPageLayout::Orientation(orientation));
    m_generationFailed = false;
    DocumentWork::Request request;
    request.document = document;
    request.values = values;
    request.row = 0;
    request.sheet = m_preview->sheet();
    // The first sheet of a long page is painted as the preview will show it.
    request.paintSheet = m_preview->sheetPainter();
    // A document that makes a head of its first page shows that page's first
    // sheet while the rest is made.
    request.showHead = [this](const QImage &sheet) { showHead(sheet); };
    DocumentWork::Result result = m_work->run(this, tr("Przygotowywanie dokumentów…"), request);
    // Cancelling outranks failing: a run that was cancelled and also failed counts only as
    // cancelled, and no failure is reported to the user.
    m_cancelled = result.cancelled;
    // A document that lost a statement is not the document: none of its
    // pages is listed, shown, printed nor exported.
    m_generationFailed = !m_cancelled && result.failed;
    // The head shown gives way to the pages, shown again at once, with
    // their list, by the caller.
    leaveHead(m_cancelled || m_generationFailed || result.pages.isEmpty());
    if (m_cancelled)
        return PageEntries();
    if (m_generationFailed) {
        documentFailure(document->name(), result.failureCode, result.failure);
        return PageEntries();
    }
    // Row 0 is the row the request asked for. The preview gets its result here, before showPages
    // makes that row current.
    m_preview->keep(0, result);
    return result.pages;
}

// Builds the result screen at first need and keeps it for later runs. showHead may need it in the
// middle of a generation, before nextPage or showDocument gets to it, so each of them calls this.
void DocumentList::prepareFinish()
{
    if (m_resultScreen)
        return;

    m_resultScreen = new QWidget(this);
    auto *layout = new QHBoxLayout(m_resultScreen);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page list beside the preview, the handle between them for the
    // user to move; the preview takes what a larger window adds.
    auto *splitter = new QSplitter(Qt::Horizontal, m_resultScreen);
    splitter->setObjectName(QStringLiteral("resultSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A view over the compact entries: a hundred thousand of them cost their
    // captions, not a widget item each.
    m_pageModel = new PageListModel(this);
    m_pageList = new QListView(m_resultScreen);
    m_pageList->setObjectName(QStringLiteral("pages"));
    m_pageList->setIconSize(QSize(32, 32));
    m_pageList->setUniformItemSizes(true);
    m_pageList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to come before the connection to the selection model below: setModel gives the view a
    // new selection model, and a connection to an earlier one would no longer hear the list.
    m_pageList->setModel(m_pageModel);
    // At least as wide as the icon and a caption of the usual length (the
    // page's number and its waste code) need; the list starts at that width.
    const int listLeast = m_pageList->fontMetrics().horizontalAdvance(QStringLiteral("Dokument 00: 000000"))
            + m_pageList->iconSize().width() + 40;
    m_pageList->setMinimumWidth(listLeast);

    SheetPreview *preview = m_preview->makeView(m_resultScreen);

    splitter->addWidget(m_pageList);
    splitter->addWidget(preview);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Shared by weight: the list gets its least width, the preview the rest.
    splitter->setSizes({ listLeast, QWIDGETSIZE_MAX / 2 });
    layout->addWidget(splitter);

    // Having no current row is passed on as -1, which disables printing in documentChanged.
    connect(m_pageList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { documentChanged(current.isValid() ? current.row() : -1); });
}

// Null when no document is kept under the current id; callers check for it.
Document *DocumentList::currentDocument() const
{
    return m_templates.value(m_currentTemplate, nullptr);
}

int DocumentList::currentTemplateId() const
{
    return m_currentTemplate;
}

void DocumentList::setDocuments(const QList<QPair<QString, QString>> &pages)
{
    setDocuments(PageEntries(pages));
}

void DocumentList::setDocuments(const PageEntries &pages)
{
    m_pages = pages;
    // A page made without init() lists pages for tests and fixtures alone.
    if (m_preview)
        m_preview->setPages(pages);
}

// Does nothing before the result screen exists. Otherwise a change of row reaches documentChanged
// through the selection model, which is what shows the page.
void DocumentList::setCurrentPage(int row)
{
    if (!m_pageList)
        return;
    m_pageList->setCurrentIndex(m_pageModel->index(row, 0));
}

int DocumentList::currentPage() const
{
    return m_pageList && m_pageList->currentIndex().isValid() ? m_pageList->currentIndex().row() : -1;
}

// Shows a document without going through the tree and takes ownership of it, under the reserved id
// UnlistedTemplate. A null document gives an empty result screen.
void DocumentList::showDocument(Document *document, const QHash<QString, QVariant> &values)
{
    setDocuments(document ? generate(document, values, document->orientation()) : PageEntries());

    hideScreen(m_templateScreen);
    prepareFinish();
    showScreen(m_resultScreen);

    m_filter->hide();
    Document *earlier = m_templates.value(UnlistedTemplate, nullptr);
    // The document shown before this way is deleted only when it is another one and the tree does
    // not list it too; its own entry is removed first, so that the search finds only other uses.
    // Showing the same document twice therefore keeps it alive. Its pages have already been
    // replaced in m_pages by then.
    if (earlier && earlier != document) {
        m_templates.remove(UnlistedTemplate);
        if (!m_templates.values().contains(earlier))
            delete earlier;
    }
    if (document)
        m_templates.insert(UnlistedTemplate, document);
    m_currentTemplate = UnlistedTemplate;
    m_screen = Screen::Result;
    m_previous->show();
    m_next->hide();
    m_print->show();
    m_settings->show();

    // Set here too because a null document skips generate, which would leave the printer with the
    // previous document's orientation.
    m_preview->printer()->setPageOrientation(QPageLayout::Orientation(document ? document->orientation() : 0));
    showPages();
}

// With three pages, rows 0 to 2 give the wrapped markup; -1, which currentPage returns without a
// selection, and 3 give an empty string.
QString DocumentList::content(const int &row) const
{
    if (row < 0 || row >= m_pages.size())
        return QString();
    return ReportEnvelope::wrap(m_pages.markup(row));
}


// The waiting form of startExport: it runs the window's events until exportDone clears
// m_exporting, then returns the outcome stored there. It also returns false when no export could
// be started, for example because one is already running.
bool DocumentList::exportTo(const QString &fileName, const QString &selectedFilter)
{
    if (!startExport(fileName, selectedFilter))
        return false;
    WindowEvents::runUntil([this] { return !m_exporting; });
    return m_exported;
}

// True means only that the export has begun; how it ended comes later with exportEnded. One export
// runs at a time, since it holds the preview's report and the controls of this page.
bool DocumentList::startExport(const QString &fileName, const QString &selectedFilter)
{
    if (m_exporting)
        return false;
    bool pdf = true;
    const QString target = DocumentOutput::target(fileName, selectedFilter, &pdf);
    // The page still laid out behind its first sheet is awaited.
    m_cancelled = false;
    m_exported = false;
    // Without a settled page nothing is lent or written, and the attempt counts as cancelled, not
    // as failed.
    if (!m_preview->settle()) {
        m_cancelled = true;
        return false;
    }
    const int row = currentPage();
    const DocumentOutput::Source source = outputSource(row);
    // The export may outlive this widget. The callbacks hold a guarded pointer, which turns null
    // when the widget is destroyed, and then do nothing.
    const QPointer<DocumentList> page(this);
    const bool started = m_output->startExport(
            source, target, pdf, [page](int done, int total) {
                if (page)
                    page->exportProgress(done, total);
            },
            [page, row](const DocumentOutput::Result &result) {
                if (page)
                    page->exportDone(result, row);
            });
    if (!started) {
        // outputSource has already borrowed the report from the preview. exportDone will not run
        // for an export that never started, so the report is given back here.
        m_preview->takeBack();
        return false;
    }
    m_exporting = true;
    m_exportTarget = target;
    showExporting(true);
    return true;
}

// Only asks the work to end. m_exporting and the disabled controls stay as they are until
// exportDone arrives.
void DocumentList::stopExport()
{
    if (m_exporting && m_work)
        m_work->stopStarted();
}

// Asks before leaving a page that is exporting. A refusal keeps the user here only while the
// export still runs; if it has ended behind the question, the page is left whatever the answer.
void DocumentList::leave()
{
    if (m_exporting) {
        const QString text = tr("Trwa zapisywanie dokumentu do pliku „%1”. Przerwać zapisywanie? "
                                "Plik zapisany wcześniej pod tą nazwą pozostanie wtedy bez zmian.")
                                     .arg(QDir::toNativeSeparators(m_exportTarget));
        // The export may end while the user reads the question.
        if (Message::question(this, text) != QMessageBox::Yes && m_exporting)
            return;
    }
    stop();
}

// Returns whether the window may close. All running exports below the window are named in a single
// question; on refusal none is stopped. After consent they are only asked to stop, so they may
// still be winding down when this returns true.
bool DocumentList::stopExportsToClose(QWidget *window)
{
    QList<DocumentList *> exporting;
    QStringList targets;
    for (DocumentList *page : window->findChildren<DocumentList *>()) {
        if (page->isExporting()) {
            exporting.append(page);
            targets.append(QStringLiteral("„%1”").arg(QDir::toNativeSeparators(page->exportTarget())));
        }
    }
    if (exporting.isEmpty())
        return true;
    const QString text = tr("Trwa zapisywanie dokumentu do pliku %1. Przerwać zapisywanie i zamknąć okno programu? "
                            "Plik zapisany wcześniej pod tą nazwą pozostanie bez zmian.")
                                 .arg(targets.join(QStringLiteral(", ")));
    if (Message::question(window, text) != QMessageBox::Yes)
        return false;
    for (DocumentList *page : std::as_const(exporting))
        page->stopExport();
    return true;
}

// A total of 0 or less leaves the busy movement on. Once the total is known the value is capped at
// it: 41 done of 40 shows 40.
void DocumentList::exportProgress(int done, int total)
{
    if (total > 0 && m_exportProgress->maximum() != total)
        m_exportProgress->setRange(0, total);
    if (total > 0)
        m_exportProgress->setValue(qMin(done, total));
}

// The report goes back and the controls are released before outputDone, which may open a message,
// so the page is usable again by then. The signal comes last, when m_exported holds the final
// outcome.
void DocumentList::exportDone(const DocumentOutput::Result &result, int row)
{
    m_preview->takeBack();
    m_exporting = false;
    showExporting(false);
    m_exported = outputDone(result, row);
    emit exportEnded(m_exported);
}

void DocumentList::showExporting(bool exporting)
{
    if (exporting) {
        m_exportProgress->setRange(0, 0);
        m_exportProgress->setValue(0);
        m_heldWidgets.clear();
        for (QWidget *widget : {m_content, static_cast<QWidget *>(m_print), static_cast<QWidget *>(m_settings),
                                static_cast<QWidget *>(m_filter), static_cast<QWidget *>(m_previous),
                                static_cast<QWidget *>(m_next)}) {
            // The earlier state is kept with each widget, because not all of them need be enabled:
            // a print button that was disabled before the export comes back disabled.
            m_heldWidgets.append({widget, widget->isEnabled()});
            widget->setEnabled(false);
        }
        m_exportBar->show();
        return;
    }
    m_exportBar->hide();
    for (const auto &held : std::as_const(m_heldWidgets))
        held.first->setEnabled(held.second);
    m_heldWidgets.clear();
}

// Only documents have a parent in the tree; a double click on a group heading is left to the view,
// which opens or closes the group.
void DocumentList::selectItem(const QModelIndex &index)
{
    if (index.parent().isValid())
        nextPage();
}

void DocumentList::filterChanged()
{
    // The typed text is a regular expression, so a dot in it stands for any character.
    m_treeFilter->setFilterRegularExpression(
            QRegularExpression(m_filter->text(), QRegularExpression::CaseInsensitiveOption));
}

// Moves one step on from m_screen: the tree leads to the form, the form to the result, the result
// back to the tree. All buttons are hidden first, so each branch has to show those its screen
// needs. When no pages come out, a document with a form stays on the form and one without returns
// to the tree.
void DocumentList::nextPage()
{
    setCursor(Qt::WaitCursor);
    m_previous->hide();
    m_next->hide();
    m_print->hide();
    m_settings->hide();
    m_filter->hide();

    if (m_screen == Screen::Templates) {
        prepareEditor();
        if (m_form) {
            m_previous->show();
            m_next->show();
            showScreen(formScreen());
        }
        hideScreen(m_templateScreen);
        // Set even when there is no form. The next block is a separate test, not an else, so such
        // a document is generated within the same call.
        m_screen = Screen::Parameters;
        if (m_form) {
            setCursor(Qt::ArrowCursor);
            return;
        }
    }

    if (m_screen == Screen::Parameters) {
        // A parameter that cannot be true is refused, naming its field; the
        // form stays as typed.
        if (m_form && !FormCheck::fieldsAcceptable(m_form, this, tr("Nie przygotowano dokumentu."))) {
            m_previous->show();
            m_next->show();
            setCursor(Qt::ArrowCursor);
            return;
        }
        // The earlier run's pages are emptied before the new run, so that neither content nor the
        // preview offers them while the generation goes on.
        setDocuments(PageEntries());
        // Each new run may report a failing page once again.
        m_pageFailureTold = false;
        setDocuments(prepareDocuments(m_form));
        if (!m_pages.isEmpty()) {
            m_previous->show();
            m_print->show();
            m_settings->show();
            prepareFinish();
            m_preview->printer()->setPageOrientation(QPageLayout::Orientation(orientation(m_currentTemplate)));
            hideScreen(formScreen());
            showScreen(m_resultScreen);
            showPages();
            m_screen = Screen::Result;
        } else {
            // m_screen is still Parameters here, so the next press generates again from the same
            // form, with the values as the user left or changed them.
            if (m_form) {
                m_previous->show();
                m_next->show();
            } else {
                m_screen = Screen::Templates;
                showScreen(m_templateScreen);
                m_filter->show();
                m_next->show();
            }
            setCursor(Qt::ArrowCursor);
            // Nothing found is not the same as nothing read (told by the
            // generation); a generation that the user cancelled has nothing
            // to tell.
            if (!m_cancelled && !m_generationFailed)
                Message::information(this, tr("Brak dokumentów spełniających kryteria filtrowania."));
        }
    } else if (m_screen == Screen::Result) {
        m_preview->drop();
        prepareList();
        m_next->show();
        m_filter->show();
        hideScreen(formScreen());
        hideScreen(m_resultScreen);
        showScreen(m_templateScreen);
        m_screen = Screen::Templates;
    }

    setCursor(Qt::ArrowCursor);
}

namespace {

// The file of the default connection as an absolute path, so that a message names the place even
// when the database was opened by a relative name.
QString databaseFile()
{
    return QDir::toNativeSeparators(QFileInfo(QSqlDatabase::database().databaseName()).absoluteFilePath());
}

} // namespace

void DocumentList::documentFailure(const QString &name, int code, const QString &failure)
{
    qCDebug(lcHelper).noquote() << "document" << name << "not made:" << failure;
    Message::Request request;
    request.icon = QMessageBox::Warning;
    // Plain text keeps a document name or path with an angle bracket from being read as markup.
    // The three texts are filled in by one call, so a percent marker inside one of them is not
    // replaced by the next.
    request.textFormat = Qt::PlainText;
    request.text = tr("Nie udało się przygotować dokumentu „%1” z bazy danych „%2”. %3")
                           .arg(name, databaseFile(), DatabaseErrors::sentence(code, failure));
    Message::show(this, request);
}

void DocumentList::pageFailure(int row, int code, const QString &failure)
{
    qCDebug(lcHelper).noquote() << "page" << row << "not made:" << failure;
    // Told once for the pages listed.
    if (m_pageFailureTold)
        return;
    // Set before the message is shown: should another page fail while the message is open, it is
    // logged but opens no second message.
    m_pageFailureTold = true;
    const Document *document = currentDocument();
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    request.text = tr("Nie udało się przygotować strony „%1” dokumentu „%2” z bazy danych „%3”. %4 "
                      "Strona nie zostanie pokazana, wydrukowana ani wyeksportowana.")
                           .arg(m_pages.caption(row), document ? document->name() : QString(),
                                databaseFile(), DatabaseErrors::sentence(code, failure));
    Message::show(this, request);
}

// Pretends that the result is on screen, so that nextPage takes its branch back to the tree. That
// branch hides the form as well as the result, and so serves a cancel from either screen.
void DocumentList::firstPage()
{
    m_screen = Screen::Result;
    nextPage();
}

void DocumentList::documentChanged(const int &row)
{
    // The page laid out behind the first sheet shown is no longer wanted.
    if (m_preview->state() == PagePreview::State::LayingOut)
        m_preview->drop();
    setCursor(Qt::WaitCursor);
    enablePrinting(row >= 0);
    // A page made now runs the window's events while it is made, which
    // shows the cursor; the user's input waits for the main loop.
    m_preview->show(row);
    setCursor(Qt::ArrowCursor);
    // A page still laid out is checked once it is.
    m_preview->showIfComplete();
}

// Called from within generate while the work is still running, so m_pages is empty and the result
// screen may not have been built yet.
void DocumentList::showHead(const QImage &sheet)
{
    // The pages are listed once they are made; meanwhile the progress stays
    // over the page.
    prepareFinish();
    hideScreen(formScreen());
    hideScreen(m_templateScreen);
    showScreen(m_resultScreen);
    m_preview->showHead(sheet);
}

// Does nothing when no head was on screen. When the run made nothing, the form comes back; a
// document without a form has no screen to show here, and nextPage then brings back the tree.
void DocumentList::leaveHead(bool madeNothing)
{
    if (!m_preview->endHead(madeNothing))
        return;
    hideScreen(m_resultScreen);
    if (madeNothing)
        showScreen(formScreen());
}

// May be called on a page that never ran init, where there is no work to cancel.
void DocumentList::stop()
{
    if (m_work)
        m_work->cancel();
}

Kestrion::Report *DocumentList::report() const
{
    return m_preview->report();
}

void DocumentList::pageSettings()
{
    QPageSetupDialog dialog(m_preview->printer(), nullptr);
    // Takes the same path as a change of row, so that the current page is shown again with the
    // accepted settings.
    if (dialog.exec() == QDialog::Accepted)
        documentChanged(currentPage());
}

void DocumentList::previewZoomChanged()
{
    if (m_zoom->isChecked())
        m_preview->view()->setZoomFactor(1.0);
    else
        m_preview->view()->fitInView();
}

void DocumentList::print()
{
    printPage(currentPage());
}

// Stops at the first page that is not printed, whether it failed or was cancelled, and leaves the
// rest out. Rows count from 0 but progress counts pages finished, so three pages report 1, 2 and
// 3.
void DocumentList::printAll()
{
    WorkProgress progress(this, tr("Drukowanie dokumentów…"), m_pages.size());
    for (int row = 0; row < m_pages.size(); ++row) {
        if (!printPage(row) || !progress.step(row + 1))
            break;
    }
}

void DocumentList::exportFile()
{
    QString selectedFilter;
    const QString fileName = QFileDialog::getSaveFileName(
            this, tr("Zapisz plik"), QString(),
            tr("Przenośny format dokumentu (*.pdf);;Dokument tekstowy Open Document (*.odt);;"),
            &selectedFilter);
    // The name is empty when the user closes the dialog without choosing a file.
    if (fileName.isEmpty())
        return;
    // Written beside the window, which goes on meanwhile.
    startExport(fileName, selectedFilter);
}

void DocumentList::templateChanged(const QModelIndex &indexA, const QModelIndex &indexB)
{
    Q_UNUSED(indexB)
    m_next->setEnabled(indexA.parent().isValid());
    // A heading carries no id and reads as 0, which is also the id of the first document. The
    // disabled next button and the check in selectItem keep a heading from being opened as that
    // document.
    m_currentTemplate = indexA.data(TemplateIdRole).toInt();
}

QWidget *DocumentList::formScreen() const
{
    // The scroll area is reused and outlives the forms put in it, so m_form, not the area, tells
    // whether the current document has a form.
    return m_form ? m_formArea : nullptr;
}

void DocumentList::showPages()
{
    // One entry per page; the first is current at once, so that its preview
    // shows and it can be printed and exported without a further click.
    m_pageModel->setEntries(m_pages);
    m_printAll->setEnabled(!m_pages.isEmpty());
    // An empty list has no row to make current, so no selection signal would come; the call clears
    // the preview and disables printing directly.
    if (m_pages.isEmpty())
        documentChanged(-1);
    else
        setCurrentPage(0);
}

// The preview, through the function given in init, and outputSource both read the layout here, so
// a change of paper or margins reaches the screen and the output together.
QPageLayout DocumentList::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Orientation(orientation(m_currentTemplate)),
                       QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
}

DocumentOutput::Source DocumentList::outputSource(int row)
{
    DocumentOutput::Source source;
    source.pages = m_pages;
    source.row = row;
    source.pageLayout = pageLayout();
    // Lends the preview's report to the output instead of having a second one made here. Whoever
    // calls outputSource must call takeBack on every way out, as printPage, exportDone and the
    // failed start in startExport do.
    source.report = m_preview->lend(row, &source.sheets, &source.sheet);
    return source;
}

// True only for output that was completed. Incomplete, unreadable and failed pages are each told
// to the user, while a cancelled output is merely noted in m_cancelled, since the user caused it.
bool DocumentList::outputDone(const DocumentOutput::Result &result, int row)
{
    m_cancelled = result.outcome == DocumentOutput::Outcome::Cancelled;
    switch (result.outcome) {
    case DocumentOutput::Outcome::Incomplete:
    case DocumentOutput::Outcome::Unreadable:
        warnIncomplete(result.outcome == DocumentOutput::Outcome::Unreadable);
        break;
    case DocumentOutput::Outcome::PageFailed:
        pageFailure(row, result.failureCode, result.failure);
        break;
    default:
        break;
    }
    return result.outcome == DocumentOutput::Outcome::Done;
}

void DocumentList::warnIncomplete(bool unreadable)
{
    const Document *document = currentDocument();
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    if (unreadable) {
        request.text = tr("Dokumentu „%1” nie udało się odczytać: jego treść zawiera znaki, "
                          "których program nie potrafi przetworzyć. Nie zostanie on pokazany, "
                          "wydrukowany ani wyeksportowany.")
                               .arg(document ? document->name() : QString());
        Message::show(this, request);
        return;
    }
    request.text = tr("Dokument „%1” jest zbyt obszerny, aby program mógł go pokazać i wydrukować "
                      "w całości. Nie zostanie on pokazany, wydrukowany ani wyeksportowany, aby nie "
                      "powstał wydruk z brakującą treścią. Zawęź kryteria (na przykład okres) i "
                      "przygotuj dokument ponownie.")
                           .arg(document ? document->name() : QString());
    Message::show(this, request);
}

bool DocumentList::printPage(int row)
{
    // The page still laid out behind its first sheet is awaited.
    if (!m_preview->settle())
        return false;
    const DocumentOutput::Result result = m_output->print(outputSource(row));
    // Given back before outputDone, so that the preview has its report again while a warning is
    // open.
    m_preview->takeBack();
    return outputDone(result, row);
}

// A null screen is accepted, so callers can pass formScreen() without asking first whether the
// document has a form.
void DocumentList::showScreen(QWidget *screen)
{
    if (!screen)
        return;
    // Added first: joining the content area gives the screen a new parent,
    // which hides it.
    m_contentLayout->addWidget(screen);
    screen->show();
}

void DocumentList::hideScreen(QWidget *screen)
{
    if (!screen)
        return;
    screen->hide();
    // Removing the screen from the layout does not delete it: it remains a hidden child of the
    // content area, ready for the next showScreen.
    m_contentLayout->removeWidget(screen);
}

// Governs what needs a current page. Printing all pages depends on the list instead, so showPages
// enables that action.
void DocumentList::enablePrinting(bool enabled)
{
    m_print->setEnabled(enabled);
    m_printCurrent->setEnabled(enabled);
    m_export->setEnabled(enabled);
}
