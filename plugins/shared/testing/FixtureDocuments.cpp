/*
 * Fills a fresh database with the full fixture, finds the plug-ins' documents on it and makes the
 * running test row's pages under a fixed date. open() must have succeeded before documents() or a
 * Row is used, since both dereference what it creates.
 */
#include "FixtureDocuments.h"

#include "FullFixture.h"

#include <QDebug>
#include <QTest>

namespace {

// The index of the running test row's document.
int rowIndex()
{
    QFETCH(int, index);
    return index;
}

} // namespace

// Members are initialised in the order the class declares them, so the date is already fixed when
// the pages are made.
FixtureDocuments::Row::Row(const FixtureDocuments &fixture)
    : fixedToday(FixtureDocuments::today())
    , index(rowIndex())
    , entry(fixture.documents().entries().at(index))
    , pages(AllDocuments::fixtureYearPages(entry))
    , list(nullptr)
{
    if (!pages.isEmpty())
        list.setDocuments(pages);
}

QDate FixtureDocuments::today()
{
    return QDate(FullFixture::Year + 1, 1, 15);
}

bool FixtureDocuments::open(const QString &pluginFolder, const std::function<bool()> &change)
{
    if (!ModuleDatabase::renew(m_database) || !FullFixture::fill()) {
        qWarning() << "the full fixture could not be written";
        return false;
    }
    if (change && !change()) {
        qWarning() << "the full fixture could not be changed";
        return false;
    }
    AllDocuments::asEveryDocumentsUser();
    m_documents.reset(new AllDocuments(pluginFolder));
    return true;
}

void FixtureDocuments::close()
{
    m_documents.reset();
    m_database.reset();
}
