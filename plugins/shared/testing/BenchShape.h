#pragma once

#include <QString>

// A register shaped by a seed: on top of the rows BenchDatabase writes, the
// seed picks how many owners there are and how many of them the records
// name, how many parties (0 to 3) every record and management names, over
// how many days up to the last day of the year the records fall and how
// unevenly (from one record a day to thousands), how many distinct wastes
// they hold, from how many communes, how long the owners' names and the records' notes are and how
// many items an invoice has. Every value follows from the seed and the row
// number alone, so two registers of one seed and size are equal.
//
// The records stay within the ten years up to BenchDatabase::lastDay(), so
// the year's documents print the records of their year; the marks the
// benchmark counts ("Firma <id>", "<id>/KP", ...) stay in every name.
//
// Besides the seeds' shapes there are named ones (named(), "x1" to "x6")
// at the edges no seed reaches: every record on one day of one owner and
// three wastes; 200,000 owners of 300 characters, several on every record
// and management, five managements a record; 900 wastes over ten years, a
// quarter of the records on one of them, every record a collective card of
// its own; ten years of records crowded on twelve days a year; heavy
// records: twenty years, 2,000 wastes asked (the catalogue has 923 codes,
// all taken), every record a note of 2,000 characters and 0 to 20
// managements (8 on average), each with its transfer row; every record its own owner, 30 % of the managements dated in another
// year than their record.
class BenchShape
{
public:
    // The seed the values are picked by; the name of a named shape.
    quint32 seed = 0;
    QString name;
    // Owners in the catalogue and how many of them the register names.
    int owners = 40;
    int namedOwners = 40;
    // 0: none; 1: the sender (ownerA); 2: and the receiver (ownerB); 3: and
    // the transfer's own owner of a management.
    int parties = 2;
    // The days the records fall on, up to the year's last day, and how
    // strongly they gather towards its end (1 even, up to 6: a few days of
    // thousands of records and years of single ones).
    int days = 365;
    int gathering = 1;
    // Whether the records were entered in date order (their ids follow the
    // dates) or in any order.
    bool inDateOrder = false;
    int wastes = 5;
    // The communes the collection records come from.
    int communes = 4;
    // The longest owner name and note; one record in `noteEvery` has a note.
    int nameLength = 10;
    int noteLength = 0;
    int noteEvery = 20;
    int invoiceItems = 2;

    // What no seed's shape changes:
    // the managements of every record (the first as the register has it,
    // the others of further kinds, each naming parties of its own);
    int managements = 1;
    // every owner's name nameLength long, not up to it;
    bool fullNames = false;
    // the percent of the records on waste 1 (0: as many as on any other);
    int firstWasteShare = 0;
    // the days of a year the records gather on, evenly apart (0: any);
    int crowdedDays = 0;
    // every record naming a sender of its own, which no other record names
    // (the owners as many as the records at least), so that each record is
    // a collective card of its own.
    bool ownSenders = false;
    // where above 0, every record has 0 to this many managements,
    // `managements` of them on average, in place of `managements` each;
    int mostManagements = 0;
    // every management with its transfer row, of whatever kind;
    bool everyTransfer = false;
    // every record's note noteLength long, not up to it;
    bool fullNotes = false;
    // the percent of the managements dated in another year than their
    // record: the year after it, or before it where that is past the last
    // day.
    int managementsElsewhere = 0;

    // The shape of the seed (not 0).
    static BenchShape fromSeed(quint32 seed);
    // The named shapes, and the shape of a name of them (an empty name for
    // another).
    static QStringList names();
    static BenchShape named(const QString &name);
    // The shape a command line gives: a name of names() or a seed; false
    // for neither.
    static bool fromText(const QString &text, BenchShape *shape);
    // Its name, or "seed 7" for a seed's.
    QString title() const;
    // "seed 7: 12345 owners (800 named), 3 parties, ..." for a report.
    QString text() const;
    // Reshapes the register of `records` rows that BenchDatabase wrote on
    // the default connection; false with the failed statement in `error`.
    bool apply(int records, QString *error) const;
};
