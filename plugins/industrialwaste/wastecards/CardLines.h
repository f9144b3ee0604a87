#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

// The lines of every record card in the working table t__waste_card (one
// card per waste and PCB content), read with one statement for all the
// cards: a card's lines cost their own reading, not a reading of the whole
// table per card.
class CardLines
{
public:
    // The lines of one card: how many, and the date, the register record id
    // and the management id of each, packed in the card's order.
    struct Card
    {
        int count = 0;
        QByteArray keys;
    };

    // Every card's lines, found by key(waste, pcb). By date, a record's own
    // line comes before its managements; by month, each record's line stands
    // beside its managements of that month.
    static QHash<QString, Card> read(bool byMonth);
    // The key of the card of a waste and a PCB content; a null content is a
    // key of its own. A card of no waste finds the lines of waste 0.
    static QString key(const QVariant &waste, const QVariant &pcb);
};
