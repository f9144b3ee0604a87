#pragma once

#include "TableCell.h"

#include <QStringList>
#include <QVariant>

// Rows of the two-column forms: the personal-data report and the metal
// acceptance form.
class PageContent;

class TwoColumnForm
{
public:
    // Rows written into a typed page (PageContent), their texts as they
    // print: a row of two half-width cells, the label, then the value (a
    // null value leaves an empty paragraph); a section's band, bold across
    // both columns, kept with the section's first row, its text aligned as
    // given; the row of the enterprise that hands the waste over, its name
    // and its address in two paragraphs; the form's first row, its title
    // bold and centred beside the caption over the value; a row of the
    // label, bold if asked, beside a cell of the paragraphs given.
    static void labelValueRow(PageContent &page, const QVariant &label, const QVariant &value);
    static void sectionRow(PageContent &page, const QString &text, TableCell::Align alignment);
    static void companyRow(PageContent &page, const QVariant &companyName, const QVariant &companyAddress);
    static void titleRow(PageContent &page, const QString &title, const QString &caption, const QVariant &value);
    static void holdingRow(PageContent &page, const QString &label, const QStringList &paragraphs,
                           bool boldLabel = false);
};
