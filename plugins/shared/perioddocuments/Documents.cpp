/*
 * Makes the period form for a document that asks for one and reads it back into a hash of
 * "dateFrom" and "dateTo". Fields are found by object name and read through their "date" property,
 * so no field class is needed here.
 */
#include "Documents.h"

#include "DocumentEditor.h"

#include <QDate>

Documents::Documents(QWidget *parent)
    : DocumentList(parent)
{
    // Last, so that the base builds its tree through this class's templates().
    init();
}

QWidget *Documents::editor(const Document::FormGroups &groups)
{
    if (!groups)
        return nullptr;
    return new DocumentEditor(this);
}

QHash<QString, QVariant> Documents::data(QWidget *editor) const
{
    QHash<QString, QVariant> values;
    for (const char *name : { "dateFrom", "dateTo" }) {
        const QWidget *field =
                editor ? editor->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
        values.insert(QString::fromLatin1(name),
                      field ? field->property("date").toDate() : QDate());
    }
    return values;
}
