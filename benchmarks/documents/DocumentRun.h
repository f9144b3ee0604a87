#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DocumentList;
class QAbstractItemModel;
class QModelIndex;

// One document of one module's document page, measured as a user makes it,
// in a process of its own: the template chosen in the tree, "Dalej", the
// parameter form filled with the whole year (or, asked for, the period from
// the first day of the register's first year: a form of dates takes it, a
// form of a year still the last year), "Dalej" again and the wait for
// the first generated page in the preview; then the first page of the list
// exported to a PDF, the peak memory of the process, and the rows of the
// document's check statement beside the rows found in the PDF's text.
class DocumentRun
{
public:
    // A template of a document page: the module's name, the group caption,
    // the document's title and, for titles that repeat in a group, the
    // ordinal among them (0 for the first).
    struct Template
    {
        QString module;
        QString group;
        QString title;
        int ordinal = 0;

        // "module/group/title", with "#n" for a later one of equal titles.
        QString key() const;
        // The key read back; an empty module when it is not one.
        static Template fromKey(const QString &key);
    };

    // What one run found; -1 where a figure was not reached.
    struct Result
    {
        int pagesListed = -1;
        // From "Dalej" to the pages made and listed and the first laid out
        // beside the window, before it is painted.
        double madeSeconds = -1;
        // From "Dalej" to the first page painted in the preview, on the
        // wall and of the process's processor time.
        double firstPageSeconds = -1;
        double firstPageProcessorSeconds = -1;
        // The export of the first listed page to PDF, likewise.
        double exportSeconds = -1;
        double exportProcessorSeconds = -1;
        // The peak memory of the process once the first page shows, and
        // at the end (after the export).
        qint64 firstPagePeakKiB = -1;
        qint64 peakKiB = -1;
        int pdfPages = -1;
        // Rows of the check statement for the first listed page, and the
        // time it takes alone (the plain SQL baseline).
        int rowsExpected = -1;
        double checkSeconds = -1;
        // Rows found in the text of the exported PDF.
        int rowsPrinted = -1;
        // From "Dalej" to the first page: the time with one of the
        // document's statements running, how many ran, and the one run most
        // often ("N× text").
        double sqlSeconds = -1;
        int statements = -1;
        QString mostRun;
        // The statement that took longest in all ("1.234 s 3× text").
        QString slowest;
        // From "Dalej" to the first page: the longest the window's event
        // loop went without a turn, and when the progress first showed.
        double longestGapSeconds = -1;
        // The processor time of the window's thread within that gap: about
        // the gap where the thread worked, about none where it waited (for
        // a lock, or for a processor of a loaded machine).
        double longestGapProcessorSeconds = -1;
        double progressSeconds = -1;
        // In a run that presses "Anuluj" as soon as the progress shows: from
        // the press to the page back as it was.
        double cancelSeconds = -1;
        // The sheets the preview held when the first was painted: fewer
        // than the PDF's pages when the first sheet is shown while the rest
        // is still laid out.
        int sheetsShown = -1;
        // Message boxes the document raised, in order.
        QStringList messages;
        QString failure;

        // One line of tab-separated fields, and that line read back.
        QString line() const;
        static Result fromLine(const QString &line);
    };

    // Every template of every module plug-in in the folder, in tree order.
    static QList<Template> templates(const QString &pluginFolder);

    // Measures the template on the database file, with the PDF written to
    // `pdf` (none, and no rows counted, for an empty name). The database file is opened as the program opens it. With
    // cancel, "Anuluj" is pressed as soon as the progress shows, and only
    // the times up to the page back as before are measured.
    // `firstPageShown` is given the figures up to the first page twice: as
    // soon as a sheet shows (its time, sheets and peak memory alone, the
    // pages listed and the statements' figures not yet known), then whole,
    // before the export starts.
    // With allYears, a form of dates is filled from the first day of the
    // register's first year, and the check's statement counts that period.
    // Where the environment names a file in VESTRANO_BENCH_STATEMENTS, the
    // statements that took longest up to the first page are added to it
    // whole, under the document's key.
    static Result run(const QString &pluginFolder, const QString &database, const Template &chosen,
                      const QString &pdf, bool cancel = false,
                      const std::function<void(const Result &)> &firstPageShown = {}, bool allYears = false);

private:
    static DocumentList *documentPage(const QString &pluginFolder, const QString &module);
    static QModelIndex find(const QAbstractItemModel *model, const Template &chosen);
    // Fills the form from `from` to the year's last day; true where it
    // took dates (not a year alone).
    static bool fillForm(DocumentList *page, const QDate &from);
    static bool waitForPreview(DocumentList *page, double limitSeconds, Result &result);
    static qint64 peakMemoryKiB();
    static QString pdfText(const QString &pdf, int *pages);
};
