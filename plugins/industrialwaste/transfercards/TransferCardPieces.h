#pragma once

#include "Paragraph.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

class PageContent;
class TableCell;

// The address texts and the tables of the waste transfer cards, printed
// alike by every transfer card, collective card and selection list.
//
// The address texts read the program user's or an owner's record as it
// prints. The tables are written on a typed page (PageContent).
class TransferCardPieces
{
public:
    // The addresses as they print (not escaped), for a typed page
    // (PageContent). The communal text of the user ("iscommunal") when there
    // is one, else the address of the place of business.
    static QString placeAddressOrCommunalText(const QSqlRecord &user);
    // The address of the place of business: street and house number (with
    // the flat after a slash), a line feed, postal code and town.
    static QString placeAddressText(const QSqlRecord &user);
    // The address of the registered office in the same form.
    static QString baseAddressText(const QSqlRecord &user);
    // The address of an owner (street, a line feed, postal code and town)
    // and its place of business in the same form.
    static QString ownerAddressText(const QSqlRecord &owner);
    static QString ownerPlaceText(const QSqlRecord &owner);
    // The request with its "TAK" and "NIE" boxes, ticked by the first two
    // answer values (1 ticks; a missing one leaves its box empty); a paragraph
    // "!!!" when the texts and the values differ in number. The answer texts
    // are only counted. Every paragraph takes the look given.
    static void requestTable(PageContent &page, const QString &request, const QStringList &answers,
                             const QList<int> &values, const Paragraph &paragraph = Paragraph());

    // The paragraph of a signature cell: a confirmation for room 0, else a
    // signature's caption under that room in points.
    using SignatureParagraph = TableCell (*)(int room);

    // A one-row table of the waste code and the waste kind.
    static void wasteCodeKindTable(PageContent &page, const QString &code, const QString &kind);
    // The opening and the head row of the mass table; the table stays open.
    static void transferMassTableHead(PageContent &page);
    // One row of the mass table: date, mass and vehicle as they print, and
    // an empty cell for the certificate and container numbers.
    static void transferMassRow(PageContent &page, const QVariant &first, const QVariant &second,
                                const QVariant &third);
    // A label cell of the shade and the value cell beside it, of the widths
    // in percent.
    static void labelled(PageContent &page, const char *label, int labelWidth, int valueWidth,
                         const QString &value);
    // The row of the three signatures, of the holder who transfers, who
    // carries and who receives the waste, each a confirmation over the room
    // to sign with its caption; it closes the card's table.
    static void signatureRow(PageContent &page, const QStringList &confirmations, const int (&rooms)[3],
                             const QString &caption, SignatureParagraph paragraph);

private:
    // An address of the user's columns as it prints: street and house
    // number (with the flat after a slash), a line feed, postal code and town.
    static QString addressText(const QSqlRecord &user, const char *street, const char *house, const char *flat,
                               const char *code, const char *city);
};
