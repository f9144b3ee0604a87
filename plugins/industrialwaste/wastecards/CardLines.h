#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class ValuePack;

// The lines of every record card in a working table, t__waste_card (one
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

    // One line of a card: its date and the register record or the
    // management it prints (0 for none).
    struct Line
    {
        QDate date;
        qint64 record = 0;
        qint64 management = 0;
    };
    // A card's lines in order, and the ids of the records and of the
    // managements they print, to be read at once.
    struct Lines
    {
        QList<Line> lines;
        QList<qint64> records;
        QList<qint64> managements;
    };

    // Every card's lines, found by key(waste, pcb). By date, a record's own
    // line comes before its managements; by month, each record's line stands
    // beside its managements of that month. With heads, also the row number
    // of each card's head line, in ascending waste and PCB content (a card of
    // no waste too): its earliest register record by date, then by number, or
    // without records its earliest management the same way. The table's rows
    // may go in in any order. The table is t__waste_card or another of its columns.
    static QHash<QString, Card> read(bool byMonth, QList<qint64> *heads = nullptr,
                                     const QString &table = QStringLiteral("t__waste_card"));
    // The key of the card of a waste and a PCB content; a null content is a
    // key of its own. A card of no waste finds the lines of waste 0.
    static QString key(const QVariant &waste, const QVariant &pcb);
    // Takes the keys of a card's count lines (as Card::keys packs them) from
    // the pack; of a card of more lines, its first count.
    static Lines unpack(ValuePack &keys, int count);
    // Takes the keys of a card's count lines from the pack in parts, in
    // order, and hands each to `part`: the first FirstPart lines, then the
    // rest. A card reads what a part's lines print as it comes to them, so
    // that its first sheet is written (and offered) before the rest of a
    // long card is read.
    static void unpackInParts(ValuePack &keys, int count, const std::function<void(const Lines &)> &part);
    // The lines of a card's first part: more than its first sheet holds.
    static constexpr int FirstPart = 256;
};
