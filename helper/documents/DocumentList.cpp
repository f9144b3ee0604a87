#include "DocumentList.h"

#include "BusyWait.h"
#include "DatabaseErrors.h"
#include "DocumentWork.h"
#include "Filter.h"
#include "FilterProxyModel.h"
#include "FormCheck.h"
#include "FormScrollArea.h"
#include "Logging.h"
#include "Message.h"
#include "PageListModel.h"
#include "PrinterFactory.h"
#include "KestrionOdtWriter.h"
#include "KestrionReport.h"
#include "ReportOutput.h"
#include "SheetPreview.h"
#include "Singleton.h"
#include "WorkProgress.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QListView>
#include <QMenu>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSet>
#include <QStandardItemModel>
#include <QTimer>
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
    // The preview paints on the preview printer: it goes first.
    delete m_resultScreen;
    m_resultScreen = nullptr;
    const QList<Document *> documents = m_templates.values();
    const QSet<Document *> owned(documents.cbegin(), documents.cend());
    qDeleteAll(owned);
}

QHash<QString, QList<Document *>> DocumentList::templates() const
{
    return QHash<QString, QList<Document *>>();
}

int DocumentList::orientation(const int &id) const
{
    Q_UNUSED(id)
    const Document *document = currentDocument();
    return document ? document->orientation() : 0;
}

QWidget *DocumentList::editor(const int &mask)
{
    Q_UNUSED(mask)
    return nullptr;
}

QHash<QString, QVariant> DocumentList::data(QWidget *form) const
{
    Q_UNUSED(form)
    return QHash<QString, QVariant>();
}

void DocumentList::init()
{
    m_report = new Kestrion::Report(this);
    m_step = 0;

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
    connect(m_previous, &QPushButton::clicked, this, &DocumentList::firstPage);

    m_next = new QPushButton(tr("Dalej"), buttonBar);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setShortcut(QKeySequence(Qt::Key_Return));
    m_next->setToolTip(tr("Przejdź dalej. Klawisz ENTER."));
    connect(m_next, &QPushButton::clicked, this, &DocumentList::nextPage);

    buttons->addWidget(m_print);
    buttons->addWidget(m_settings);
    buttons->addWidget(m_filter);
    buttons->addStretch();
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);

    prepareList();
    showScreen(m_templateScreen);
}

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
            if (!document)
                continue;
            auto *item = new QStandardItem(QIcon(QLatin1String(DocumentIcon)), document->name());
            item->setEditable(false);
            item->setData(id, TemplateIdRole);
            m_templates.insert(id, document);
            ++id;
            heading->appendRow(item);
        }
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

    if (m_treeFilter->rowCount() > 0) {
        const QModelIndex first = m_treeFilter->index(0, 0);
        m_tree->setCurrentIndex(first);
        templateChanged(first, QModelIndex());
    } else {
        m_next->setEnabled(false);
    }
}

void DocumentList::prepareEditor()
{
    delete m_form;
    m_form = nullptr;
    const Document *document = currentDocument();
    if (document)
        m_form = editor(document->editor());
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

PageEntries DocumentList::generate(Document *document, const Document::Values &values, int orientation)
{
    // The document is made, and its first page laid out for the preview,
    // beside the window: the window goes on, and the progress with "Anuluj"
    // shows once the work takes more than a moment. Every entry the document
    // makes is a step of it.
    dropLayout();
    previewPrinter()->setPageOrientation(QPageLayout::Orientation(orientation));
    m_prepared = Prepared();
    m_generationFailed = false;
    DocumentWork::Request request;
    request.document = document;
    request.values = values;
    request.row = 0;
    request.envelope = &DocumentList::envelope;
    request.sheet = ReportOutput::sheetArea(m_previewPrinter.get(), true).size();
    // The first sheet of a long page is painted as the preview will show
    // it; before the first generation the preview is yet to be made, at 100 %.
    std::unique_ptr<SheetPreview> unmade;
    if (!m_preview)
        unmade = std::make_unique<SheetPreview>(m_previewPrinter.get());
    request.paintSheet = (m_preview ? m_preview : unmade.get())->sheetPainter();
    unmade.reset();
    // A document that makes a head of its first page shows that page's first
    // sheet while the rest is made.
    request.showHead = [this](const QImage &sheet) { showHead(sheet); };
    DocumentWork::Result result = work().run(this, tr("Przygotowywanie dokumentów…"), request);
    m_cancelled = result.cancelled;
    // A document that lost a statement is not the document: none of its
    // pages is listed, shown, printed nor exported.
    m_generationFailed = !m_cancelled && result.failed;
    if (m_cancelled || m_generationFailed || result.pages.isEmpty()) {
        leaveHead();
    } else if (m_headShown) {
        // Shown again at once, with its pages listed, by the caller.
        hideScreen(m_resultScreen);
        m_headShown = false;
    }
    if (m_cancelled)
        return PageEntries();
    if (m_generationFailed) {
        documentFailure(document->name(), result.failureCode, result.failure);
        return PageEntries();
    }
    if (result.layingOut || result.report)
        keepPrepared(result.pages, 0, request.sheet, result);
    return result.pages;
}

QPrinter *DocumentList::previewPrinter()
{
    if (!m_previewPrinter) {
        m_previewPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        setUpPage(m_previewPrinter.get());
    }
    return m_previewPrinter.get();
}

DocumentWork &DocumentList::work()
{
    if (!m_work)
        m_work = std::make_unique<DocumentWork>();
    return *m_work;
}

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
    m_pageList->setModel(m_pageModel);
    // At least as wide as the icon and a caption of the usual length (the
    // page's number and its waste code) need; the list starts at that width.
    const int listLeast = m_pageList->fontMetrics().horizontalAdvance(QStringLiteral("Dokument 00: 000000"))
            + m_pageList->iconSize().width() + 40;
    m_pageList->setMinimumWidth(listLeast);

    m_preview = new SheetPreview(previewPrinter(), m_resultScreen);
    m_preview->setReport(m_report);
    m_preview->setZoomFactor(1.0);

    splitter->addWidget(m_pageList);
    splitter->addWidget(m_preview);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Shared by weight: the list gets its least width, the preview the rest.
    splitter->setSizes({ listLeast, QWIDGETSIZE_MAX / 2 });
    layout->addWidget(splitter);

    connect(m_pageList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { documentChanged(current.isValid() ? current.row() : -1); });
}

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
    // The report's content no longer names a row of the list.
    m_reportRow = -1;
}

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

void DocumentList::lastPage(Document *document, const QHash<QString, QVariant> &values)
{
    setDocuments(document ? generate(document, values, document->orientation()) : PageEntries());

    hideScreen(m_templateScreen);
    prepareFinish();
    showScreen(m_resultScreen);

    m_filter->hide();
    Document *earlier = m_templates.value(DirectTemplate, nullptr);
    if (earlier && earlier != document) {
        m_templates.remove(DirectTemplate);
        if (!m_templates.values().contains(earlier))
            delete earlier;
    }
    if (document)
        m_templates.insert(DirectTemplate, document);
    m_currentTemplate = DirectTemplate;
    m_previous->show();
    m_next->hide();
    m_print->show();
    m_settings->show();

    m_previewPrinter->setPageOrientation(
            QPageLayout::Orientation(document ? document->orientation() : 0));
    showPages();
}

QString DocumentList::content(const int &row) const
{
    if (row < 0 || row >= m_pages.size())
        return QString();
    return envelope(m_pages.markup(row));
}

QString DocumentList::envelope(const QString &page)
{
    static const QLatin1String opening("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
                                       "<report>"
                                       "<style>"
                                       "<h1 spacing-bottom=\"7\" font-size=\"11\" bold=\"1\"/>"
                                       "<h2 spacing-bottom=\"4\" spacing-top=\"4\" font-size=\"8\" bold=\"1\"/>"
                                       "<h3 spacing-bottom=\"4\" spacing-top=\"4\" font-size=\"8\" bold=\"1\"/>"
                                       "<p font-size=\"8\"/>"
                                       "<text font-size=\"8\"/>"
                                       "</style>"
                                       "<content>");
    static const QLatin1String closing("</content>"
                                       "<footer>"
                                       "<text align=\"right\">Strona $currentPage</text>"
                                       "</footer>"
                                       "</report>");
    // A page of a long register is some hundred megabytes: copied once.
    QString report;
    report.reserve(opening.size() + page.size() + closing.size());
    report += opening;
    report += page;
    report += closing;
    return report;
}

bool DocumentList::exportTo(const QString &fileName, const QString &selectedFilter)
{
    QString target = fileName;
    bool pdf = target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const bool odt = target.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive);
    if (!pdf && !odt) {
        // A name without one of our endings takes the chosen filter's.
        const bool odtChosen = selectedFilter.contains(QLatin1String("*.odt"));
        target += odtChosen ? QStringLiteral(".odt") : QStringLiteral(".pdf");
        pdf = !odtChosen;
    }

    // The page still laid out behind its first sheet is awaited.
    m_cancelled = false;
    if (!settleLayout()) {
        m_cancelled = true;
        return false;
    }
    setCursor(Qt::WaitCursor);
    if (!loadReport(currentPage())) {
        // Told; no file is written.
        setCursor(Qt::ArrowCursor);
        return false;
    }
    m_incomplete = false;
    const bool written = pdf ? writePdf(target) : writeOdt(target);
    restorePreview();
    setCursor(Qt::ArrowCursor);
    if (m_incomplete)
        warnIncomplete();
    else if (!written && !m_cancelled)
        Message::warning(this, tr("Nie udało się zapisać pliku \"%1\".")
                                       .arg(QDir::toNativeSeparators(target)));
    return written;
}

void DocumentList::selectItem(const QModelIndex &index)
{
    if (index.parent().isValid())
        nextPage();
}

void DocumentList::filterChanged()
{
    m_treeFilter->setFilterRegularExpression(
            QRegularExpression(m_filter->text(), QRegularExpression::CaseInsensitiveOption));
}

void DocumentList::nextPage()
{
    setCursor(Qt::WaitCursor);
    m_previous->hide();
    m_next->hide();
    m_print->hide();
    m_settings->hide();
    m_filter->hide();

    if (m_step == 0) {
        prepareEditor();
        if (m_form) {
            m_previous->show();
            m_next->show();
            showScreen(formScreen());
        }
        hideScreen(m_templateScreen);
        m_step = 1;
        if (m_form) {
            setCursor(Qt::ArrowCursor);
            return;
        }
    }

    if (m_step == 1) {
        // A parameter that cannot be true is refused, naming its field; the
        // form stays as typed.
        if (m_form && !FormCheck::fieldsAcceptable(m_form, this, tr("Nie przygotowano dokumentu."))) {
            m_previous->show();
            m_next->show();
            setCursor(Qt::ArrowCursor);
            return;
        }
        setDocuments(PageEntries());
        m_pageFailureTold = false;
        setDocuments(prepareDocuments(m_form));
        if (!m_pages.isEmpty()) {
            m_previous->show();
            m_print->show();
            m_settings->show();
            prepareFinish();
            m_previewPrinter->setPageOrientation(
                    QPageLayout::Orientation(orientation(m_currentTemplate)));
            hideScreen(formScreen());
            showScreen(m_resultScreen);
            showPages();
            m_step = 2;
        } else {
            if (m_form) {
                m_previous->show();
                m_next->show();
            } else {
                m_step = 0;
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
    } else if (m_step == 2) {
        dropLayout();
        prepareList();
        m_next->show();
        m_filter->show();
        hideScreen(formScreen());
        hideScreen(m_resultScreen);
        showScreen(m_templateScreen);
        m_step = 0;
    }

    setCursor(Qt::ArrowCursor);
}

namespace {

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

void DocumentList::firstPage()
{
    m_step = 2;
    nextPage();
}

void DocumentList::documentChanged(const int &row)
{
    // The page laid out behind the first sheet shown is no longer wanted.
    if (m_layingOutRow >= 0)
        dropLayout();
    setCursor(Qt::WaitCursor);
    enablePrinting(row >= 0);
    QApplication::processEvents();
    preview(row);
    setCursor(Qt::ArrowCursor);
    // A page still laid out is checked once it is.
    if (m_layingOutRow < 0)
        showIfComplete();
}

void DocumentList::preview(int row)
{
    if (showLayingOut(row))
        return;
    const int prepared = takePrepared(row);
    if (prepared >= 0) {
        m_preview->showLaidOut(prepared);
        return;
    }
    m_reportRow = -1;
    if (row < 0 || row >= m_pages.size()) {
        loadReport(row);
        m_preview->updatePreview();
        return;
    }
    // The page's markup is made, and laid out, beside the window.
    DocumentWork::Request request;
    request.pages = m_pages;
    request.row = row;
    request.envelope = &DocumentList::envelope;
    request.sheet = ReportOutput::sheetArea(m_previewPrinter.get(), true).size();
    request.paintSheet = m_preview->sheetPainter();
    DocumentWork::Result result = work().run(this, tr("Przygotowywanie dokumentów…"), request);
    if (!result.cancelled && result.failed) {
        m_report->setContent(QString());
        m_preview->clearPreview(tr("Tej strony nie udało się przygotować."));
        pageFailure(row, result.failureCode, result.failure);
        return;
    }
    if (result.layingOut) {
        keepPrepared(m_pages, row, request.sheet, result);
        showLayingOut(row);
        return;
    }
    if (result.cancelled || !result.report) {
        // The preview shows nothing until the page is chosen again.
        m_report->setContent(QString());
        m_preview->clearPreview();
        return;
    }
    keepPrepared(m_pages, row, request.sheet, result);
    m_preview->showLaidOut(takePrepared(row));
}

void DocumentList::keepPrepared(const PageEntries &pages, int row, QSize sheet, DocumentWork::Result &result)
{
    m_prepared = Prepared();
    m_prepared.pages = pages;
    m_prepared.row = row;
    m_prepared.sheet = sheet;
    if (result.layingOut) {
        m_prepared.layingOut = true;
        m_prepared.firstSheet = result.firstSheet;
    } else {
        m_prepared.sheets = result.sheets;
        m_prepared.report = std::move(result.report);
    }
}

bool DocumentList::showLayingOut(int row)
{
    if (!m_prepared.layingOut)
        return false;
    Prepared prepared = std::move(m_prepared);
    m_prepared = Prepared();
    if (prepared.row != row || !prepared.pages.isCopyOf(m_pages)
        || prepared.sheet != ReportOutput::sheetArea(m_previewPrinter.get(), true).size()) {
        work().dropLayout();
        return false;
    }
    // The report shown before is no page of the list meanwhile.
    m_reportRow = -1;
    m_layingOutRow = row;
    m_layingOutPages = prepared.pages;
    m_preview->showFirstSheet(prepared.firstSheet, layingOutNote());
    if (!m_layoutFollow) {
        m_layoutFollow = new QTimer(this);
        m_layoutFollow->setInterval(50);
        connect(m_layoutFollow, &QTimer::timeout, this, &DocumentList::followLayout);
    }
    m_layoutFollow->start();
    return true;
}

void DocumentList::showHead(const QImage &sheet)
{
    // The pages are listed once they are made; meanwhile the progress stays
    // over the page.
    prepareFinish();
    hideScreen(formScreen());
    hideScreen(m_templateScreen);
    showScreen(m_resultScreen);
    m_headShown = true;
    m_preview->showFirstSheet(sheet, layingOutNote());
}

void DocumentList::leaveHead()
{
    if (!m_headShown)
        return;
    m_headShown = false;
    m_preview->clearPreview();
    hideScreen(m_resultScreen);
    showScreen(formScreen());
}

QString DocumentList::layingOutNote() const
{
    // The sheet shown is ready, whether or not the layout behind it has reached it yet.
    return tr("Dokument jest jeszcze przygotowywany… Gotowe strony: %1").arg(qMax(1, m_work ? m_work->sheetsLaidOut() : 0));
}

void DocumentList::followLayout()
{
    if (m_layingOutRow < 0 || !work().layoutEnded()) {
        if (m_layingOutRow >= 0)
            m_preview->setNote(layingOutNote());
        return;
    }
    takeLayout();
}

void DocumentList::takeLayout()
{
    // Taken once: the follow timer also runs while the layout is awaited.
    if (m_layingOutRow < 0)
        return;
    m_layoutFollow->stop();
    const int row = m_layingOutRow;
    m_layingOutRow = -1;
    DocumentWork::Result result = work().takeLayout();
    if (!result.report) {
        m_report->setContent(QString());
        m_reportRow = -1;
        m_preview->clearPreview();
        return;
    }
    // Laid out for the pages it was made of; other pages listed meanwhile
    // make takePrepared refuse it.
    keepPrepared(m_layingOutPages, row, ReportOutput::sheetArea(m_previewPrinter.get(), true).size(), result);
    m_layingOutPages = PageEntries();
    // The sheet shown first stays where the view was; it is the whole
    // page's first sheet, painted again from it.
    if (result.firstSheetChanged)
        qCDebug(lcHelper) << "the first sheet shown before the layout was not the laid-out page's first";
    if (!result.firstSheet.isNull())
        m_preview->showFirstSheet(result.firstSheet, QString());
    const int sheets = takePrepared(row);
    if (sheets < 0) {
        m_preview->clearPreview();
        return;
    }
    m_preview->showLaidOut(sheets);
    showIfComplete();
}

void DocumentList::showIfComplete()
{
    if (m_report->isComplete())
        return;
    // Nothing that looks like the whole page: the sheets stay away.
    m_preview->clearPreview(m_report->isUnreadable()
                                    ? tr("Dokumentu nie udało się odczytać.")
                                    : tr("Dokument jest zbyt obszerny, aby go pokazać w całości."));
    warnIncomplete();
}

bool DocumentList::settleLayout()
{
    if (m_layingOutRow < 0)
        return true;
    if (!work().awaitLayout(this, tr("Przygotowywanie dokumentów…"))) {
        // Cancelled: the page shows nothing until it is chosen again.
        m_layoutFollow->stop();
        m_layingOutRow = -1;
        m_report->setContent(QString());
        m_reportRow = -1;
        m_preview->clearPreview();
        return false;
    }
    // The follow timer may have taken it while it was awaited.
    takeLayout();
    return m_report->isComplete();
}

void DocumentList::dropLayout()
{
    if (m_layingOutRow < 0 && !m_prepared.layingOut)
        return;
    work().dropLayout();
    if (m_layoutFollow)
        m_layoutFollow->stop();
    m_layingOutRow = -1;
    m_layingOutPages = PageEntries();
    m_prepared = Prepared();
}

int DocumentList::takePrepared(int row)
{
    Prepared prepared = std::move(m_prepared);
    m_prepared = Prepared();
    if (!prepared.report || prepared.row != row || !prepared.pages.isCopyOf(m_pages)
        || prepared.sheet != ReportOutput::sheetArea(m_previewPrinter.get(), true).size())
        return -1;
    // The report laid out beside the window takes the place of the one shown.
    prepared.report->setParent(this);
    Kestrion::Report *earlier = m_report;
    m_report = prepared.report.release();
    m_preview->setReport(m_report);
    delete earlier;
    m_reportRow = row;
    return prepared.sheets;
}

void DocumentList::updatePreview(QPrinter *printer)
{
    m_report->print(printer, true);
}

void DocumentList::pageSettings()
{
    QPageSetupDialog dialog(m_previewPrinter.get(), nullptr);
    if (dialog.exec() == QDialog::Accepted)
        documentChanged(currentPage());
}

void DocumentList::previewZoomChanged()
{
    if (m_zoom->isChecked())
        m_preview->setZoomFactor(1.0);
    else
        m_preview->fitInView();
}

void DocumentList::print()
{
    printPage(currentPage(), true);
    restorePreview();
}

void DocumentList::printAll()
{
    WorkProgress progress(this, tr("Drukowanie dokumentów…"), m_pages.size());
    for (int row = 0; row < m_pages.size(); ++row) {
        if (!printPage(row, false) || !progress.step(row + 1))
            break;
    }
    restorePreview();
}

void DocumentList::exportFile()
{
    QString selectedFilter;
    const QString fileName = QFileDialog::getSaveFileName(
            this, tr("Zapisz plik"), QString(),
            tr("Przenośny format dokumentu (*.pdf);;Dokument tekstowy Open Document (*.odt);;"),
            &selectedFilter);
    if (fileName.isEmpty())
        return;
    exportTo(fileName, selectedFilter);
}

void DocumentList::templateChanged(const QModelIndex &indexA, const QModelIndex &indexB)
{
    Q_UNUSED(indexB)
    m_next->setEnabled(indexA.parent().isValid());
    m_currentTemplate = indexA.data(TemplateIdRole).toInt();
}

QWidget *DocumentList::formScreen() const
{
    return m_form ? m_formArea : nullptr;
}

void DocumentList::showPages()
{
    // One entry per page; the first is current at once, so that its preview
    // shows and it can be printed and exported without a further click.
    m_pageModel->setEntries(m_pages);
    m_printAll->setEnabled(!m_pages.isEmpty());
    if (m_pages.isEmpty())
        documentChanged(-1);
    else
        setCurrentPage(0);
}

void DocumentList::setUpPage(QPrinter *printer) const
{
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       QPageLayout::Orientation(orientation(m_currentTemplate)),
                                       QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
}

bool DocumentList::loadReport(int row)
{
    // The report keeps the content it holds when it already holds that row's.
    if (row >= 0 && row == m_reportRow)
        return true;
    // A page made when it is shown reads the user's database now.
    const DatabaseErrors::Watch failures;
    {
        const QSqlDatabase database =
                QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        const QSqlDriver *driver = database.driver();
        const BusyWait busy(driver && driver->thread() == thread() ? BusyWait::handle(driver) : nullptr);
        m_report->setContent(content(row));
    }
    m_reportRow = row;
    if (!failures.failed())
        return true;
    m_report->setContent(QString());
    m_reportRow = -1;
    pageFailure(row, failures.code(), failures.text());
    return false;
}

void DocumentList::restorePreview()
{
    // Printing and export lay the report out for their own printers, or load
    // another page: the preview lays out again what it shows, where it was.
    if (!m_preview || m_preview->sheetCount() == 0)
        return;
    const int row = currentPage();
    if (row != m_reportRow) {
        documentChanged(row);
        return;
    }
    m_preview->layOutAgain();
}

void DocumentList::warnIncomplete()
{
    const Document *document = currentDocument();
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    if (m_report->isUnreadable()) {
        request.text = tr("Dokumentu \"%1\" nie udało się odczytać: jego treść zawiera znaki, "
                          "których program nie potrafi przetworzyć. Nie zostanie on pokazany, "
                          "wydrukowany ani wyeksportowany.")
                               .arg(document ? document->name() : QString());
        Message::show(this, request);
        return;
    }
    request.text = tr("Dokument \"%1\" jest zbyt obszerny, aby program mógł go pokazać i wydrukować "
                      "w całości. Nie zostanie on pokazany, wydrukowany ani wyeksportowany, aby nie "
                      "powstał wydruk z brakującą treścią. Zawęź kryteria (na przykład okres) i "
                      "przygotuj dokument ponownie.")
                           .arg(document ? document->name() : QString());
    request.textFormat = Qt::PlainText;
    Message::show(this, request);
}

bool DocumentList::printPage(const int &row, const bool &showProgress)
{
    std::unique_ptr<QPrinter> printer = PrinterFactory::create(Singleton::instance()->currentPrinter());
    if (!printer) {
        Message::warning(this, tr("Nie znaleziono żadnej drukarki. Dokument można obejrzeć "
                                  "w podglądzie albo wyeksportować do pliku."));
        return false;
    }
    setUpPage(printer.get());
    if (!settleLayout() || !loadReport(row))
        return false;
    const int sheets = ReportOutput::layOut(*m_report, printer.get(), false);
    if (sheets < 0) {
        warnIncomplete();
        return false;
    }
    // A long page shows its progress when printed alone.
    std::unique_ptr<WorkProgress> progress;
    if (showProgress)
        progress = std::make_unique<WorkProgress>(this, tr("Drukowanie stron…"), sheets);
    const ReportOutput::Result result =
            ReportOutput::paint(*m_report, printer.get(), false, sheets, [&progress](int sheet, int) {
                return !progress || progress->step(sheet);
            });
    return result == ReportOutput::Printed;
}

bool DocumentList::writePdf(const QString &fileName)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    setUpPage(&printer);
    // A page that met one of the renderer's bounds leaves no file at all.
    const int sheets = ReportOutput::layOut(*m_report, &printer, true);
    if (sheets < 0) {
        m_incomplete = true;
        return false;
    }

    QFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();

    // Page by page; a long page shows its progress and can be cancelled,
    // which leaves no file behind.
    WorkProgress progress(this, tr("Zapisywanie stron…"), sheets);
    const ReportOutput::Result result = ReportOutput::paint(
            *m_report, &printer, true, sheets, [&progress](int sheet, int) { return progress.step(sheet); });
    if (result != ReportOutput::Printed) {
        m_cancelled = result == ReportOutput::Cancelled;
        QFile::remove(fileName);
        return false;
    }
    return QFileInfo(fileName).size() > 0;
}

bool DocumentList::writeOdt(const QString &fileName)
{
    // The page as the PDF has it: the same size, orientation, margins and units.
    QPrinter printer(QPrinter::ScreenResolution);
    setUpPage(&printer);
    // The text of a page that met one of the renderer's bounds is not whole either.
    if (ReportOutput::layOut(*m_report, &printer, true) < 0) {
        m_incomplete = true;
        return false;
    }
    return Kestrion::OdtWriter::write(*m_report, printer.pageLayout(), printer.resolution(), fileName);
}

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
    m_contentLayout->removeWidget(screen);
}

void DocumentList::enablePrinting(bool enabled)
{
    m_print->setEnabled(enabled);
    m_printCurrent->setEnabled(enabled);
    m_export->setEnabled(enabled);
}
