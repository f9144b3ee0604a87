/*
 * Serves several link tables from one description: the Link names the table and columns, the
 * callback builds the form, and a type, if given, both filters the rows and marks new ones.
 */
#include "LimitLinks.h"

// While init runs, the derived page is not built yet and its overrides cannot be reached, so what
// differs between lists comes in as arguments.
LimitLinks::LimitLinks(const Link &link, const FormBuilder &form, int type, QWidget *parent)
    : TableEditor(parent)
    , m_link(link)
    , m_form(form)
    , m_type(type)
{
    // The type is known before init, which already asks for the base filter.
    init(link.table, QStringLiteral("limit_id"), true, 0);
}

QList<TableEditorField> LimitLinks::fields() const
{
    return { TableEditorField(m_link.column, m_link.caption, m_link.relatedTable, m_link.displayColumn,
                              QStringLiteral("id")) };
}

QHash<QString, QVariant> LimitLinks::defaultValues() const
{
    if (m_type < 0)
        return {};
    return { { QStringLiteral("type"), m_type } };
}

void LimitLinks::setupUi()
{
    m_form(centralWidget());
}

QString LimitLinks::baseFilter() const
{
    if (m_type < 0)
        return TableEditor::baseFilter();
    // Type 1 under limit 7 gives "type=1 AND limit_id=7"; new rows get the same type from
    // defaultValues and so stay in this list.
    return QStringLiteral("type=%1 AND limit_id=%2").arg(m_type).arg(parentId());
}
