#pragma once

#include <QSqlRecord>

// Where the values of a management that a card's line works on stand in a
// row of the statement that reads its managements (IdRows), found by their
// names once per statement; the name of its neutralization method is
// selected as "methodName". A name the statement does not select stands at
// -1 and reads null.
struct ManagementFields
{
    explicit ManagementFields(const QSqlRecord &shape);

    int numberA;
    int numberB;
    int type;
    int weight;
    int note;
    int exported;
    int toPerson;
    int recycled;
    int forReuse;
    int otherRecovery;
    int method;
};
