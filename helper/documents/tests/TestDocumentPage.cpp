/*
 * A document and a document page with fixed answers, which record how they are called so that a
 * test can compare the calls afterwards. The public fields of TestDocument choose what entries
 * gives: typed cards come first, then one typed register, then kept markup pages, and otherwise
 * the base class decides. The page hands out its fixed templates and a line edit as the form,
 * whose text data returns.
 */
#include "TestDocumentPage.h"

#include "ColumnTable.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "TableCell.h"

TestDocument::TestDocument(const QString &name, FormGroups groups, const PageList &pages, int orientation,
                           bool *destroyed)
    : m_name(name), m_groups(groups), m_pages(pages), m_orientation(orientation), m_destroyed(destroyed)
{
}

TestDocument::~TestDocument()
{
    // The flag belongs to the caller and must outlive the document; it shows when the document was
    // deleted.
    if (m_destroyed)
        *m_destroyed = true;
}

Document::PageList TestDocument::prepare(const Values &values)
{
    ++m_prepared;
    m_values = values;
    return m_pages;
}

QString TestDocument::headPage(const Values &values, int rows)
{
    Q_UNUSED(values)
    m_headRows = rows;
    return m_head;
}

Kestrion::ReportContent TestDocument::typedRegister(int rows, std::atomic<int> *written)
{
    const ColumnTable table({{{{QStringLiteral("Data")}}, 25, TableCell::Align::Center},
                             {{{QStringLiteral("Opis")}}, 75, TableCell::Align::Left}});
    PageContent page;
    page.paragraph(Paragraph(), QStringLiteral("Ewidencja"));
    table.writeHead(page.writer());
    ColumnTable::Rows lines = table.rows(page.writer());
    for (int row = 1; row <= rows; ++row) {
        // The day stays within 1 to 28: row 1 prints 2024-01-02, row 27 the 28th and row 28 the
        // 1st again.
        lines.write(QVariantList{QStringLiteral("2024-01-%1").arg(row % 28 + 1, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("wiersz %1").arg(row)});
        // Set before the start is offered, so that the count already includes this row when
        // offerStart runs.
        if (written)
            *written = row;
        page.offerStart();
    }
    page.writer().endTable();
    return page.takeBody();
}

PageEntries TestDocument::entries(const Values &values)
{
    if (m_typedCards > 0) {
        ++m_prepared;
        m_values = values;
        m_listed = 0;
        // The maker ignores the kept bytes, so the cards share one content and differ in title
        // only. It captures this, so the document must be alive whenever it runs.
        PageEntries entries = PageEntries::typed([this](const QByteArray &) {
            ++m_typedMade;
            return typedRegister(m_cardRows, &m_typedWritten);
        });
        for (int card = 1; card <= m_typedCards && entries.carryOn(); ++card) {
            entries.appendKept(QStringLiteral("Dokument %1").arg(card), QByteArray::number(card));
            // Set after the append: when carryOn ends the loop early, m_listed tells how many
            // cards got in.
            m_listed = card;
        }
        return entries;
    }
    if (m_typedRows > 0) {
        ++m_prepared;
        m_values = values;
        PageEntries entries = PageEntries::typed([this](const QByteArray &) {
            ++m_typedMade;
            return typedRegister(m_typedRows, &m_typedWritten);
        });
        entries.appendKept(QStringLiteral("Dokument 1"), QByteArray("0"));
        return entries;
    }
    if (!m_kept)
        return Document::entries(values);
    // This branch does not go through prepare, so it counts the call and stores the values itself.
    ++m_prepared;
    m_values = values;
    PageEntries entries([this](const QByteArray &kept) {
        // Reads back the page index written as decimal text below. A page made twice is in m_made
        // twice, and an index outside m_pages gives an empty page.
        const int row = kept.toInt();
        m_made.append(row);
        return m_pages.value(row).second;
    });
    for (int row = 0; row < m_pages.size() && entries.carryOn(); ++row)
        entries.appendKept(m_pages.at(row).first, QByteArray::number(row));
    return entries;
}

TestDocumentPage::TestDocumentPage(const QHash<QString, QList<Document *>> &groups)
    : DocumentList(nullptr), m_groups(groups)
{
    // Called here, after m_groups is set: virtual calls made during this body reach the overrides
    // of this class, which they would not from the base constructor.
    init();
}

QHash<QString, QList<Document *>> TestDocumentPage::templates() const
{
    ++m_templateCalls;
    return m_groups;
}

QWidget *TestDocumentPage::editor(const Document::FormGroups &groups)
{
    // Recorded before the check, so a request without groups, which gets no form, is listed as
    // well.
    m_asked.append(groups);
    if (!groups)
        return nullptr;
    auto *form = new QLineEdit(this);
    form->setObjectName(QStringLiteral("form"));
    m_forms.append(form);
    return form;
}

QHash<QString, QVariant> TestDocumentPage::data(QWidget *form) const
{
    // A null form or one of another type gives an invalid value under the same key.
    auto *edit = qobject_cast<QLineEdit *>(form);
    return {{QStringLiteral("text"), edit ? QVariant(edit->text()) : QVariant()}};
}

QString TestDocumentPage::registerMarkup(int rows)
{
    QString markup = QStringLiteral("<table><tr header='1'><td width='30%'><p>Lp.</p></td>"
                                    "<td width='70%'><p>Opis</p></td></tr>");
    for (int row = 1; row <= rows; ++row)
        markup += QStringLiteral("<tr><td><p>%1</p></td><td><p>pozycja numer %1 rejestru</p></td></tr>").arg(row);
    return markup + QStringLiteral("</table>");
}
