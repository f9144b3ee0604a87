#pragma once

#include "Document.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class DocumentList;
class QWidget;

// Every document of every module plug-in of a folder, reached as a user
// reaches it in the main program: the documents of each module's page
// "Dokumenty", and the document that a record page (one with the slot
// printPage()) shows for its current record. Load it on a database that
// holds a record of id 1 in each such page's table.
class AllDocuments
{
public:
    // One document: its module, its group in the tree ("" for a record's
    // document), its title and the page it belongs to.
    struct Entry
    {
        QString module;
        QString group;
        QString title;
        Document *document = nullptr;
        DocumentList *page = nullptr;
        // Printed from a record page: prepare() takes the record's "id".
        bool forRecord = false;
    };

    // Works as "user_1", who sees the archived documents too, as every test
    // that tries all documents does: before the documents are found.
    static void asEveryDocumentsUser();

    // Loads every plug-in file of the folder that is a module and finds its
    // documents.
    explicit AllDocuments(const QString &pluginFolder);
    ~AllDocuments();
    Q_DISABLE_COPY(AllDocuments)

    // Adds to the running test's data table a column "index" and a row per
    // entry, named "module: group / title", holding the entry's index.
    void addEntryRows() const;

    // The modules' names, in the order loaded.
    QStringList modules() const { return m_modules; }
    QList<Entry> entries() const { return m_entries; }

    // The parameter values a user gives the entry's document: the page's
    // parameter form with its period fields ("dateFrom", "dateTo", "date",
    // "year", "dateYear") set to the period and, with the flag, every check
    // box ticked; {"id": record} for a record's document.
    static Document::Values values(const Entry &entry, const QDate &from, const QDate &to,
                                   bool everyCheck, int record = 1);

    // The parameter values of every layout the entry's form offers: as
    // values() gives them with every check box ticked, and again with each
    // of its radio buttons chosen in turn (a list grouped by holder, by
    // date, by waste code, ...); each set once.
    static QList<Document::Values> everyLayout(const Entry &entry, const QDate &from, const QDate &to);

    // Sets a parameter form as values() does: its period fields to the
    // period and, with the flag, every check box ticked.
    static void fillForm(QWidget *form, const QDate &from, const QDate &to, bool everyCheck);
    // Takes the entry's page, as a user does, as far as "Dalej" makes the
    // document: back to the tree, the document chosen, its form (where it
    // has one) shown and filled as values() fills it. Nothing for a
    // record's document. False when the tree does not list the document.
    static bool choose(const Entry &entry, const QDate &from, const QDate &to, bool everyCheck);
    // The same on a page of documents, the document named by its group and title.
    static bool choose(DocumentList *page, const QString &group, const QString &title, const QDate &from,
                       const QDate &to, bool everyCheck);

    // The pages the entry's document makes of the full fixture's year
    // (FullFixture::Year), every check box of its form ticked.
    static Document::PageList fixtureYearPages(const Entry &entry);
    // The same, first with the document's form as it comes, then with
    // every check box ticked.
    static Document::PageList fixtureYearPagesBothWays(const Entry &entry);

    // The text a page of markup prints, without its tags, its entities read
    // back as the report reads them.
    static QString printedText(const QString &markup);

private:
    void addModule(QObject *root);
    void addRecordDocument(const QString &module, QWidget *page);

    QStringList m_modules;
    QList<Entry> m_entries;
    QList<Document *> m_owned;
    QList<QWidget *> m_pages;
};
