#pragma once

#include "frame/SourceText.h"

#include "CellForms.h"

#include <QString>
#include <QStringList>

// The rows of the two-column forms (TwoColumnForm) as CellForms reads them.
namespace TwoColumnRows {

// A row of a label and its value, each half the width.
inline QStringList labelRow(const char *label, const QString &value)
{
    return {text(label) + QStringLiteral("|50%"), value + QStringLiteral("|50%")};
}

// A section's title, bold across both columns.
inline QStringList sectionRow(const char *title)
{
    return {text(title) + QStringLiteral("|bold span 2")};
}

// The same, centred.
inline QStringList centredSectionRow(const char *title)
{
    return {text(title) + QStringLiteral("|bold span 2 center")};
}

} // namespace TwoColumnRows
