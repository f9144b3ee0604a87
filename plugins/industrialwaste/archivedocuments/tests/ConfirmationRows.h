#pragma once

#include "archivedocuments/ConfirmationDocument.h"

#include "MarkupCells.h"
#include "PageContent.h"
#include "WrittenMarkup.h"

#include <QString>
#include <QStringList>

// The data rows of a confirmation section ("Dział 1." or "Dział 2.") in a
// copy's markup, each as its cell texts joined by "|"; the head rows are
// left out.
inline QStringList confirmationRows(const QString &markup, const QString &heading)
{
    const qsizetype start = markup.indexOf(heading);
    if (start < 0)
        return {};
    QStringList rows;
    for (const MarkupCells::Row &row : MarkupCells::tables(markup.mid(start)).value(0)) {
        if (!row.head)
            rows.append(MarkupCells::texts(row).join(QLatin1Char('|')));
    }
    return rows;
}

// The markup of a piece that leaves its table open: a heading and a table's head.
inline QString openTable(const ConfirmationDocument &document,
                         void (ConfirmationDocument::*piece)(PageContent &) const)
{
    return WrittenMarkup::openTable([&](PageContent &page) { (document.*piece)(page); });
}

// The markup of the signature.
inline QString signatureOf(const ConfirmationDocument &document)
{
    return WrittenMarkup::of([&](PageContent &page) { document.confirmSignature(page); });
}

// The markup of a header of copy A of a confirmation of 2014 with the fixture's keys.
inline QString fixtureHeader(const ConfirmationDocument &document, const QString &copyA, const QDate &start)
{
    return WrittenMarkup::of([&](PageContent &page) {
        document.confirmHeader(page, {QStringLiteral("A"), copyA}, "001/2014", "Decyzja 1", "A <B> & C",
                               "Polna 1\n00-001 Miasto", "111", "123", "Odzysk <S.A.>",
                               QString::fromUtf8("Główna 12/4\n00-002 Gród"), "222", "456", start);
    });
}

// The text of a cell of the header table, the first of a copy's markup: its
// paragraphs joined by line feeds.
inline QString headerCell(const QString &markup, int row, int cell)
{
    return MarkupCells::tables(markup).value(0).value(row).cells.value(cell).text;
}
