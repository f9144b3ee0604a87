#pragma once

#include "AllDocuments.h"
#include "DocumentList.h"
#include "FixedToday.h"
#include "ModuleDatabase.h"

#include <QScopedPointer>
#include <QString>

#include <functional>

// Every document of every module (AllDocuments) on a fresh database holding
// the full fixture (FullFixture), as "user_1" who sees the archived
// documents too: what the tests share that try each document on the
// fixture's year.
class FixtureDocuments
{
public:
    // The document of the running test row, as AllDocuments::addEntryRows()
    // names it ("index"), made of the fixture's year: today() fixed while it
    // lives, the pages the document makes with every check box of its form
    // ticked, and the document page's list framing them as it prints them
    // (empty when the document made no page). A test binds its parts:
    //     const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
    class Row
    {
    public:
        explicit Row(const FixtureDocuments &fixture);
        Q_DISABLE_COPY(Row)

        const FixedToday fixedToday;
        const int index;
        const AllDocuments::Entry entry;
        const Document::PageList pages;
        DocumentList list;
    };

    // The date the documents are made on: early in the year after the fixture's.
    static QDate today();

    // Opens the fresh database, fills it with the full fixture, lets change
    // (when given) alter the rows, and finds the documents of the module
    // plug-ins of the folder; false (with a warning) when a step failed.
    bool open(const QString &pluginFolder, const std::function<bool()> &change = {});
    // Drops the documents, then the database.
    void close();

    AllDocuments &documents() const { return *m_documents; }

private:
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<AllDocuments> m_documents;
};
