#pragma once

#include <QSqlRecord>

// Where the values of a register record that a card's line works on stand
// in a row of the statement that reads its records (IdRows), found by their
// names once per statement: every line is then read by position. A name the
// statement does not select stands at -1 and reads null.
struct RecordFields
{
    explicit RecordFields(const QSqlRecord &shape);

    int type;
    int weight;
    int fromLandfill;
    int installation;
    int numberA;
    int numberB;
    int note;
    int imported;
    int fromPerson;
};
