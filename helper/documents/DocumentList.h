#pragma once

#include "helper_global.h"

#include "Document.h"
#include "DocumentOutput.h"
#include "DocumentWork.h"
#include "PageEntries.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class Filter;
class FilterProxyModel;
class FormScrollArea;
class PagePreview;
class PageListModel;
class QAction;
class QListView;
class QLabel;
class QPageLayout;
class QProgressBar;
class QPushButton;
class QTreeView;
class QVBoxLayout;

namespace Kestrion {
class Report;
}

// The document page of a module, a wizard of three screens in one widget:
// the tree of templates, the parameter form of the chosen template (skipped
// when it has none) and the generated pages beside a print preview, from
// which they are printed or exported to PDF or OpenDocument text.
//
// The page leads the wizard and the messages; the preview of a page and
// what was made on the way for it are a PagePreview's, printing and export
// a DocumentOutput's, the long work of both a DocumentWork's beside the
// window.
//
// A module derives its page from this class, supplies its templates, its
// parameter form and the reading of that form, and calls init() at the end
// of its own constructor. The page owns the documents of its templates and
// deletes them with itself.
class HELPER_EXPORT DocumentList : public QWidget
{
    Q_OBJECT

public:
    // The screens of the wizard, in their order.
    enum class Screen { Templates, Parameters, Result };

    // Template id of a document shown without the tree (showDocument).
    static constexpr int UnlistedTemplate = 1000;

    // An empty page; the derived page calls init() once it is constructed.
    explicit DocumentList(QWidget *parent);
    ~DocumentList() override;

    // The templates: documents grouped under their captions.
    virtual QHash<QString, QList<Document *>> templates() const;
    // Printer orientation for a template: that of the current template's document.
    virtual int orientation(const int &id) const;
    // A new parameter form (a child of the page) for a document's form groups, or null for none.
    virtual QWidget *editor(const Document::FormGroups &groups);
    // The parameter values read from the form, which may be null.
    virtual QHash<QString, QVariant> data(QWidget *form) const;

    // Builds the page, its buttons and its template tree.
    void init();
    // Builds the template screen once.
    void prepareList();
    // Replaces the parameter form with a new one for the current template.
    void prepareEditor();
    // The pages of the current template's document for the form's values;
    // empty when the user cancelled the generation.
    PageEntries prepareDocuments(QWidget *form);
    // Builds the result screen with its page list and preview once.
    void prepareFinish();
    // The document of the current template, or null.
    Document *currentDocument() const;
    // The id of the template chosen in the tree, or UnlistedTemplate after showDocument.
    int currentTemplateId() const;
    // The screen shown.
    Screen screen() const { return m_screen; }
    // Replaces the generated pages; the page list view is not touched.
    void setDocuments(const QList<QPair<QString, QString>> &pages);
    void setDocuments(const PageEntries &pages);
    // The generated pages.
    const PageEntries &pages() const { return m_pages; }
    // Makes generated page row current in the page list, which previews it.
    void setCurrentPage(int row);
    // The row of the current generated page, or -1.
    int currentPage() const;
    // Shows the pages of one document for the values at once, on the result
    // screen without the tree; the page takes the document over under
    // template id UnlistedTemplate.
    void showDocument(Document *document, const QHash<QString, QVariant> &values);
    // The whole report markup of generated page row; empty for -1.
    QString content(const int &row) const;
    // Writes the current page to a file: PDF or OpenDocument text by the
    // file's ending, or by the filter's when the name has neither. Tells the
    // user and returns false when the file cannot be written or the page
    // is too large to print whole; returns false, writing nothing, when the
    // user cancels a long export. The export runs beside the window as
    // startExport starts it; this waits for its end, the user's input held
    // for the main loop meanwhile (for callers that need the result at once).
    bool exportTo(const QString &fileName, const QString &selectedFilter);
    // Starts writing the current page to a file, as exportTo names it, and
    // returns at once: the window goes on while it is written, the page
    // shows its progress with "Anuluj" and takes no other work until it
    // ends (exportEnded). False where nothing was started (the user
    // cancelled the layout awaited before it).
    bool startExport(const QString &fileName, const QString &selectedFilter);
    // An export started goes on.
    bool isExporting() const { return m_exporting; }
    // The file an export started writes.
    QString exportTarget() const { return m_exportTarget; }
    // Stops the export started: no file is written (an earlier file of its
    // name stays as it was) unless it was whole already.
    void stopExport();
    // The page is left while the window goes on: a running export goes on
    // or is stopped as the user answers; whatever else the page runs stops.
    void leave();
    // Asks, where a page under window exports, whether to stop the exports
    // to close the window; true (after stopping them) where it may close.
    static bool stopExportsToClose(QWidget *window);
    // The page goes: what is made for it beside the window stops (a
    // document or page being made ends as cancelled, a layout behind a
    // first sheet is dropped, an export is stopped).
    void stop();

signals:
    // The export started has ended; done where its file is written whole.
    void exportEnded(bool done);

protected slots:
    // A double click on a document goes on as "Dalej" does.
    void selectItem(const QModelIndex &index);
    // Filters the tree by the filter field's text.
    void filterChanged();
    // Goes on to the next screen of the wizard.
    void nextPage();
    // Goes back to the template tree.
    void firstPage();
    // Shows generated page row in the preview.
    void documentChanged(const int &row);
    // Page set-up of the preview printer.
    void pageSettings();
    // Switches the preview between 100 % and fitting the page into view.
    void previewZoomChanged();
    // Prints the current page on the user's printer.
    void print();
    // Prints every generated page, each as a job of its own.
    void printAll();
    // Asks for a file name and exports the current page to it.
    void exportFile();
    // Follows the current row of the template tree.
    void templateChanged(const QModelIndex &indexA, const QModelIndex &indexB);

protected:
    // The renderer that holds the page last previewed.
    Kestrion::Report *report() const;

private:
    Q_DISABLE_COPY(DocumentList)

    QWidget *formScreen() const;
    // The document's pages for the values, made beside the window; the first
    // page's report is laid out for the preview in orientation on the way.
    PageEntries generate(Document *document, const Document::Values &values, int orientation);
    void showPages();
    // Shows the first sheet of the document's head on the result screen
    // while the document is still made; leaveHead ends it, going back to the
    // screen of before "Dalej" where the generation made nothing.
    void showHead(const QImage &sheet);
    void leaveHead(bool madeNothing);
    // Tells that a statement of the document failed, so that it was not
    // made: the document's name and why (SQLite's result code and words).
    void documentFailure(const QString &name, int code, const QString &failure);
    // Tells, once for the pages listed, that a statement of the page row
    // failed, so that it is not shown, printed nor exported.
    void pageFailure(int row, int code, const QString &failure);
    // The page set-up of every printer: A4, the template's orientation, 4 mm margins.
    QPageLayout pageLayout() const;
    // Page row as the output takes it: the preview's report where it holds it.
    DocumentOutput::Source outputSource(int row);
    // Tells what came of an output, where the page has to; true when it was done.
    bool outputDone(const DocumentOutput::Result &result, int row);
    bool printPage(int row);
    void warnIncomplete(bool unreadable);
    void showScreen(QWidget *screen);
    void hideScreen(QWidget *screen);
    void enablePrinting(bool enabled);
    // The page while an export runs: its progress and "Anuluj" shown, the
    // rest of the page taking no input; as before once it has ended.
    void showExporting(bool exporting);
    void exportProgress(int done, int total);
    void exportDone(const DocumentOutput::Result &result, int row);

    QWidget *m_templateScreen = nullptr;
    QWidget *m_form = nullptr;
    FormScrollArea *m_formArea = nullptr;
    QWidget *m_resultScreen = nullptr;
    QHash<int, Document *> m_templates;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    Screen m_screen = Screen::Templates;
    QPushButton *m_print = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_settings = nullptr;
    QAction *m_printCurrent = nullptr;
    QAction *m_printAll = nullptr;
    QAction *m_export = nullptr;
    QAction *m_zoom = nullptr;
    Filter *m_filter = nullptr;
    PageEntries m_pages;
    // The last generation or export was cancelled by the user.
    bool m_cancelled = false;
    // The user was told that a page of these could not be made.
    bool m_pageFailureTold = false;
    // A statement of the last generation failed (it was told).
    bool m_generationFailed = false;
    // The long work, beside the window; the preview and the output it does.
    std::unique_ptr<DocumentWork> m_work;
    std::unique_ptr<PagePreview> m_preview;
    std::unique_ptr<DocumentOutput> m_output;
    PageListModel *m_pageModel = nullptr;
    QListView *m_pageList = nullptr;
    QTreeView *m_tree = nullptr;
    int m_currentTemplate = 0;
    FilterProxyModel *m_treeFilter = nullptr;
    // The export beside the window: its progress and "Anuluj", the widgets
    // it made take no input and whether each took it before.
    QWidget *m_exportBar = nullptr;
    QLabel *m_exportLabel = nullptr;
    QProgressBar *m_exportProgress = nullptr;
    QPushButton *m_exportCancel = nullptr;
    QList<QPair<QWidget *, bool>> m_heldWidgets;
    bool m_exporting = false;
    bool m_exported = false;
    QString m_exportTarget;
};
