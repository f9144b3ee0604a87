#pragma once

#include "TableEditor.h"

#include <functional>

// The rows of one link table of a limit (wastes, owners, regions, methods,
// places, landfills): one catalogue row per link, listed under the current
// limit and edited in a one-row form. A typed link list (owners, regions)
// keeps the rows of its type only and gives new rows that type.
class LimitLinks : public TableEditor
{
    Q_OBJECT

public:
    // What a link table is: its table, its link column and how the list shows it.
    struct Link
    {
        QString table;
        QString column;
        QString caption;
        QString relatedTable;
        QString displayColumn;
    };
    // Builds the form of a link list into the widget.
    using FormBuilder = std::function<void(QWidget *)>;

    // The one list column: the linked catalogue row.
    QList<TableEditorField> fields() const override;

protected:
    // The link list under the current limit; a type of -1 is none.
    LimitLinks(const Link &link, const FormBuilder &form, int type, QWidget *parent);

    // The type of a typed list.
    QHash<QString, QVariant> defaultValues() const override;
    // Builds the form.
    void setupUi() override;
    // The rows of the current limit, of the list's type.
    QString baseFilter() const override;

private:
    Link m_link;
    FormBuilder m_form;
    int m_type = -1;
};
