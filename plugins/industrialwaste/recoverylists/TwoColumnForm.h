#pragma once

#include "TableCell.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Rows of the two-column forms: the personal-data report and the metal
// acceptance form.
class PageContent;

class TwoColumnForm
{
public:
    // A row of two half-width cells: the label, then the value, escaped;
    // a null value leaves an empty paragraph.
    static QString labelValueRow(const QVariant &label, const QVariant &value);
    // A section's band, bold across both columns, kept with the section's
    // first row; its one paragraph holds the text as it is: markup by
    // design, which callers build from fixed text.
    static QString sectionRow(const QString &text);
    // The same, its text aligned as given.
    static QString sectionRow(const QString &text, TableCell::Align alignment);
    // The row of the enterprise that hands the waste over: its name and its
    // address, escaped, in two paragraphs.
    static QString companyRow(const QVariant &companyName, const QVariant &companyAddress);
    // The form's first row: its title, bold and centred, beside the caption
    // (markup) over the value, escaped.
    static QString titleRow(const QString &title, const QString &caption, const QVariant &value);
    // A row of the label (markup), bold if asked, beside a cell of its own
    // markup.
    static QString holdingRow(const QString &label, const QString &markup, bool boldLabel = false);

    // The same rows written into a typed page (PageContent), their texts
    // as they print, not markup: a holding row's cell holds the paragraphs
    // given.
    static void labelValueRow(PageContent &page, const QVariant &label, const QVariant &value);
    static void sectionRow(PageContent &page, const QString &text, TableCell::Align alignment);
    static void companyRow(PageContent &page, const QVariant &companyName, const QVariant &companyAddress);
    static void titleRow(PageContent &page, const QString &title, const QString &caption, const QVariant &value);
    static void holdingRow(PageContent &page, const QString &label, const QStringList &paragraphs,
                           bool boldLabel = false);
};
