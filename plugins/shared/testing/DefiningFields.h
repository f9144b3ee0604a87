#pragma once

#include <QList>
#include <QString>

// The fields that define a record of each kind, beyond the date it is
// placed in time by: what a decision is and when it was issued, what a
// release is of and how it was released, what became of a waste, what a
// mass is of; and the value of a field no record may hold. A record without
// one (or with the value) is refused at save, naming the field.
class DefiningFields
{
public:
    struct Field
    {
        // The module's class ("IndustrialWaste"), the edited table and the
        // column.
        const char *module;
        const char *table;
        const char *column;
        // What is typed into the field (empty: the field left empty) and
        // the field's caption the refusal names.
        const char *typed;
        const char *caption;
    };

    static const QList<Field> &all();
    // "table.column" of each field left empty.
    static QList<QString> required();
};
