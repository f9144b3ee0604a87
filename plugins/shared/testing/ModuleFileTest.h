#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class MainWindow;
class QAction;
class QListWidget;
class QSize;
class QWidget;

// The base of the test of a built module plug-in file, loaded as the main
// program loads it: installs the file with one program user before the
// tests, checks the module object and helps the derived test check the
// pages and the main window's menu of modules.
class ModuleFileTest : public QObject
{
    Q_OBJECT

public:
    // The main window's entry of the module and its list of the module's items.
    static QAction *moduleEntry(const MainWindow &window);
    static QListWidget *itemList(const MainWindow &window);
    // Shows the window at the size and lets its first page load; false when
    // it was never exposed.
    static bool showWindow(MainWindow &window, const QSize &size);
    // The one page the window's content area holds, or null.
    static QWidget *shownPage(const MainWindow &window);
    // Shows the item's page afresh and visits it: once, or on a page of
    // catalogues once per catalogue shown, with its name. False when the
    // item showed no page.
    static bool visitPage(MainWindow &window, int row,
                          const std::function<void(QWidget *page, const QString &catalogue)> &visit);

protected:
    // The plug-in file and what its module object answers: the class name,
    // the module name and the version.
    ModuleFileTest(const QString &file, const char *className, const QString &name,
                   const QString &version);

    const QString &file() const { return m_file; }

    // Further checks of the module object, after the common ones.
    virtual void verifyRoot(QObject *root);

    // The page asked for the row of the test data ("row", "className") is a
    // fresh page of the class, or none for a null class name.
    void verifyPage() const;

    // The main window lists the module alone in its menu of modules.
    void verifyOnlyEntry(const MainWindow &window) const;

private slots:
    void initTestCase();
    void cleanup();
    void moduleObject();
    // Every page of the module, each catalogue of a page of catalogues, each
    // tab, the record dialog of every detail list and the parameter form of
    // every document, over a database with a row in every table, in the main
    // window at its first size (790 x 511) and maximised (1280 x 900): every
    // control shows whole within the visible width of its page, so that
    // nothing is reached by scrolling across, and at 1280 x 900 nothing
    // scrolls across at all (WidgetFit); number fields show their values;
    // the record list beside a form keeps a readable width; the item list
    // shows its titles whole, on one line or broken between words onto
    // the lines its rows hold. With VESTRANO_PAGE_SHOTS naming a folder, a
    // picture of each view checked is saved there, for a person to look at.
    void pagesFitTheFirstWindow_data();
    void pagesFitTheFirstWindow();
    // Every list of every page and of every catalogue of a page of
    // catalogues, and the picker of every field on them, over a database
    // whose tables they list hold a few batches of rows: each list reads one
    // batch at opening and none of a related table whole, and its search box
    // and selection reach its last row. A picker that is no record editor
    // reads a fixed catalogue whole, and only such a one.
    void listsReadOnDemand();
    // Every page of the module, each catalogue of a page of catalogues: every
    // field of every form stores what was typed or refuses it, naming the
    // field; a cancelled or discarded "Dodaj" leaves no row; a failed save
    // keeps the form (FormWalk).
    void everyFieldStoresOrRefuses_data();
    void everyFieldStoresOrRefuses();
    // Every page of the module, each catalogue of a page of catalogues, over
    // a database with rows of every kind (flags 0, 1 and NULL): showing any
    // row of any list, and of every detail list in its record dialog, marks
    // no unsaved changes; one edit does; "Anuluj" of a record dialog
    // returns the flag to what it was (StateWalk).
    void onlyEditsMarkChanges_data();
    void onlyEditsMarkChanges();
    // Every record editor beside its form on every page and catalogue of
    // the module: from every one-line field Enter saves the form (or tries
    // to and says why it cannot); Esc
    // undoes the form's edits; Insert adds a record from the list and from
    // a field; in the picker of every picker field Enter chooses the row.
    void keysWork_data();
    void keysWork();
    // Every record editor and record dialog of every page and catalogue,
    // on its first row as the fixture filled it and with NULL in every
    // column that may hold it: one edit saved writes that column alone,
    // every other column and every other row of the database, the record's
    // side rows included, reads as before, byte for byte; one field of a
    // side row edited writes that column of it alone; "Anuluj" in the
    // picker of every picker field leaves the field, the row and the
    // unsaved state as they were (SaveWalk).
    void savesWriteOnlyTheEdit_data();
    void savesWriteOnlyTheEdit();
    // Every record editor and record dialog of every page and catalogue,
    // on its first row with a line feed stored in every plain text column:
    // any field typed into and put back marks no edit and asks nothing, and
    // a save writes nothing, the line feeds kept (TakeBackWalk).
    void editsTakenBackAreNone_data();
    void editsTakenBackAreNone();
    // Every record editor with detail lists of every page and catalogue,
    // each in a program of its own (editorkiller) over the same database:
    // "Dodaj", a row saved in each detail list through its record dialog,
    // SIGKILL; the next start of the program (a main window opening the
    // database) leaves no row of any of them, every table as it was before.
    void aKillLeavesNoHalfRecord_data();
    void aKillLeavesNoHalfRecord();
    // Every record editor of every page and catalogue whose records have
    // side rows (SideRow), each in a program of its own (editorkiller) over
    // the same database: a record with every side row shown, one field of
    // each edited, the save stopped by SIGKILL right after its first
    // side-row statement; the next start of the program finds every row of
    // the database as it was before the save, byte for byte.
    void aKillMidSaveLeavesTheRowsWhole_data();
    void aKillMidSaveLeavesTheRowsWhole();
    // Every list of every page and catalogue of the module and of the
    // picker of every field on them, over the page walk's database with the
    // longest value of its kind in every number, date and identifier column
    // (LongestValues: 14-digit REGONs, 26-digit account numbers, masses of
    // 999 999 999,9999) and whole masses beside them, in the window at its
    // first size, maximised and as large as a maximised window is at 150 %,
    // at a precision of 3 and of 4 decimals: every number, date and
    // identifier shows whole within the list's visible width, every mass
    // and amount with the user's decimals, the first two columns in view,
    // every column head whole or in its tool tip (ListWidths).
    void listsShowWholeValues_data();
    void listsShowWholeValues();
    // Every record editor beside its form and every detail list's record
    // dialog, on every page and catalogue of the module: Tab goes round
    // from the first field through the fields, the record buttons, the list
    // and its search box back to the first, every stop in view and showing
    // the focus; the same round from the list and backwards (TabWalk). Each
    // round is printed ("Tab: ...").
    void tabGoesRoundEveryForm_data();
    void tabGoesRoundEveryForm();
    // Every record editor beside its form and its detail lists: after
    // "Dodaj", Insert and "Dodaj z szablonu" the new record is current and
    // in view, the form at its top, the focus in its first field; Esc after
    // a typed value asks first; leaving an edit asks with "Nie" as default
    // (TabWalk).
    void newRecordsTakeTheFocus_data();
    void newRecordsTakeTheFocus();
    // Every record editor beside its form: the delete question of each
    // listed row names it apart from every other row, with its date where
    // the list shows one (TabWalk).
    void deleteQuestionsTellRecordsApart_data();
    void deleteQuestionsTellRecordsApart();
    // What a screen reader hears of every page and catalogue: every control
    // of every record editor, its detail lists' dialogs and the page named,
    // by plain text, no two of one screen alike unless their groups say
    // which (NameWalk).
    void everyControlHasItsOwnName_data();
    void everyControlHasItsOwnName();
    // What a screen reader reads of every list of every page, catalogue and
    // picker: the columns shown, under their captions, and no hidden one;
    // the current row told by its cells shown (ListReaderCheck).
    void listsReadAsTheyShow_data();
    void listsReadAsTheyShow();
    // Every page and catalogue of the module: F6 from the item list goes
    // round the panes, the choice of catalogue and each record editor (at a
    // stop of its Tab round) among them; Shift+F6 backwards; Tab from the item
    // list goes into the page (TabWalk). Each round is printed.
    void f6GoesFromPaneToPane_data();
    void f6GoesFromPaneToPane();
    // Every record editor of every page and catalogue of the module: each
    // field a record is placed in time by, and each other field the law
    // asks of a record, is refused empty naming it; every other date field
    // may stay empty by design; every NIP, REGON, PESEL, postal code and
    // account number field questions a value of the wrong form, "Nie"
    // first, and saves a valid one without a word (FieldRulesWalk).
    void recordsStateWhatTheLawAsks_data();
    void recordsStateWhatTheLawAsks();
    // Every field that defines a record of the module (DefiningFields): a
    // record added with it left empty, or with a value no record may hold,
    // is refused at save with one message naming the field.
    void recordsNeedWhatDefinesThem_data();
    void recordsNeedWhatDefinesThem();

private:
    // The rows of the test data: one for each item of the module, or one for
    // each item at each window size.
    void itemRows(bool withSizes) const;

    QString m_file;
    QByteArray m_className;
    QString m_name;
    QString m_version;
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};
