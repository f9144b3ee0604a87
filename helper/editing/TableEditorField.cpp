/*
 * Stores the arguments given for a column; the other members keep their in-class defaults.
 */
#include "TableEditorField.h"

// The caption fallback reads the parameter column, not the member, which is initialised only after
// caption.
TableEditorField::TableEditorField(const QString &column, const QString &caption,
                                   const QString &relationTable, const QString &relationDisplay,
                                   const QString &relationKey, const bool &visible)
    : caption(caption.isEmpty() ? column : caption)
    , column(column)
    , relationTable(relationTable)
    , relationDisplay(relationDisplay)
    , relationKey(relationKey)
    , visible(visible)
{
}
