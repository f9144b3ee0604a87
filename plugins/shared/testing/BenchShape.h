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
class BenchShape
{
public:
    quint32 seed = 0;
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

    // The shape of the seed (not 0).
    static BenchShape fromSeed(quint32 seed);
    // "seed 7: 12345 owners (800 named), 3 parties, ..." for a report.
    QString text() const;
    // Reshapes the register of `records` rows that BenchDatabase wrote on
    // the default connection; false with the failed statement in `error`.
    bool apply(int records, QString *error) const;
};
