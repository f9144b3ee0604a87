#pragma once

#include <atomic>

#include "Document.h"
#include "DocumentList.h"
#include "PageEntries.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>

// The test page's form groups: a document asking for any of them gets the
// page's line edit as its form.
namespace TestForm {
constexpr Document::FormGroup Text{0x1};
constexpr Document::FormGroup Other{0x2};
} // namespace TestForm

// A document that returns the pages it was given and remembers its calls.
// Made kept, its entries keep only their page's number and make the markup
// when asked, counting how often.
class TestDocument : public Document
{
public:
    TestDocument(const QString &name, FormGroups groups, const PageList &pages, int orientation = 0,
                 bool *destroyed = nullptr);
    ~TestDocument() override;

    QString name() const override { return m_name; }
    int orientation() const override { return m_orientation; }
    FormGroups formGroups() const override { return m_groups; }
    PageList prepare(const Values &values) override;
    PageEntries entries(const Values &values) override;
    QString headPage(const Values &values, int rows) override;

    int m_prepared = 0;
    Values m_values;
    // Entries that make their markup when asked, and the rows made so far.
    bool m_kept = false;
    QList<int> m_made;
    // The head of the first page it gives, and the rows asked of it.
    QString m_head;
    int m_headRows = 0;
    // Above 0: one typed page of a register's table of that many rows,
    // offering its start as it is written; the makings of the page and the
    // rows written so far by the one going on.
    int m_typedRows = 0;
    std::atomic<int> m_typedMade{0};
    std::atomic<int> m_typedWritten{0};
    // Above 0: that many typed kept entries, each a page of m_cardRows
    // rows; the entries listed so far.
    int m_typedCards = 0;
    int m_cardRows = 10;
    std::atomic<int> m_listed{0};
    // The typed page written whole, as the entry makes it.
    static Kestrion::ReportContent typedRegister(int rows, std::atomic<int> *written = nullptr);

private:
    QString m_name;
    FormGroups m_groups;
    PageList m_pages;
    int m_orientation;
    bool *m_destroyed;
};

// A module's document page over fixed templates; a document asking for form groups gets
// a line edit as the parameter form, whose text becomes the value "text".
class TestDocumentPage : public DocumentList
{
    Q_OBJECT

public:
    explicit TestDocumentPage(const QHash<QString, QList<Document *>> &groups);

    QHash<QString, QList<Document *>> templates() const override;
    QWidget *editor(const Document::FormGroups &groups) override;
    QHash<QString, QVariant> data(QWidget *form) const override;

    // The markup of a register of that many rows: a table with a header row
    // and two columns, one page long or hundreds.
    static QString registerMarkup(int rows);

    using DocumentList::documentChanged;
    using DocumentList::firstPage;
    using DocumentList::nextPage;
    using DocumentList::print;
    using DocumentList::printAll;
    using DocumentList::report;

    mutable int m_templateCalls = 0;
    QList<Document::FormGroups> m_asked;
    QList<QPointer<QLineEdit>> m_forms;

private:
    QHash<QString, QList<Document *>> m_groups;
};
