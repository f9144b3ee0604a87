#pragma once

#include "Document.h"
#include "Consignments.h"
#include "TransferCardHeaderValues.h"

#include <QSqlRecord>
#include <QString>

class TableCell;

// The waste transfer card ("Karta przekazania odpadów") before 2020: one
// page per consignment of the period, every waste received into the
// register and every transfer among its managements, each a header with
// the three holders, the request and waste tables, the mass table and the
// signature boxes that close it.
//
// The layouts before May 2019 and until the end of 2019 derive from this
// class and differ in their header, signature row, working table and the
// comment under the card. Built with the blank flag a card prints only the
// empty form ("Szablon").
class TransferCard : public Document
{
public:
    explicit TransferCard(const bool &blank);

    // Landscape.
    int orientation() const override;
    // The layout's parameter form; none for the blank form.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One page per consignment, captioned "Dokument N: code", or the one page
    // "Szablon" of the blank form. Each card is made from its consignment when
    // it is shown.
    PageEntries entries(const Values &values) override;
    // The first card alone, found through the lowest waste that has one
    // (Consignments::firstCard); none for the blank form.
    QString headPage(const Values &values, int rows) override;
    bool headIsWholePage() const override;

    // True when the card prints only the empty form.
    bool blank() const { return m_blank; }

    // The header values of a consignment of the working table: a transfer
    // (type 1) puts the company first and the partner last, a receipt the
    // other way round; the carrier always stands in the middle.
    static TransferCardHeaderValues headerValues(const QSqlRecord &row, const QSqlRecord &user,
                                                 const QSqlRecord &carrier,
                                                 const QSqlRecord &partner);
    // Fills the working table t__complex_take_waste_card, made anew with the
    // layout's columns, with the receipts and transfers of the period that
    // pass the filters ("AND ... " or empty).
    void fillWorkingTable(const QDate &from, const QDate &to, const QString &wasteFilter,
                          const QString &ownerFilter, bool alongIndexes = false) const;
    // "A/B", "A", "B" or "" from the two parts of a card number.
    static QString cardNumber(const QString &a, const QString &b);

    // --- Pieces of the header that the layouts and the collective cards
    // print alike ---

    // The title table with the card number and the year.
    static QString titleTable(const TransferCardHeaderValues &values);
    // How a holder's caption stands before the holder's name.
    enum class HolderCaption {
        // In a paragraph of its own over the name, a blank line between them.
        WithName,
        // In a paragraph of its own in small print.
        Small,
    };
    // The first row of the holder table: the three holders, each a caption,
    // the name and the address.
    static QString holderRow(const TransferCardHeaderValues &values, HolderCaption caption);
    // The places of business and the register numbers, rows 2 and 3 of the
    // holder table.
    static QString placeAndNumberRows(const TransferCardHeaderValues &values);
    // The NIP row of the holder table in the 2019 layout: a label and a value
    // for each holder, two grid columns each.
    static QString nipRow(const TransferCardHeaderValues &values);
    // The cell beside "Posiadacz odpadów, któremu należy przekazać odpad":
    // the holder's name and place.
    static QString receivingCell(const TransferCardHeaderValues &values);

protected:
    // The parameter form of the layout.
    virtual FormGroups mask() const = 0;
    // The header of one card.
    virtual QString header(const TransferCardHeaderValues &values) const = 0;
    // The signature boxes; they close the mass table.
    virtual QString signatureRow() const = 0;
    // The statements that make the working table with the layout's columns
    // and copy the receipts and the transfers of the period into it.
    virtual Consignments::Statements statements() const = 0;
    // What follows a card's signature row; nothing unless a layout adds it.
    virtual QString cardEnd(const QSqlRecord &row, const Values &values) const;

    // The holder to whom the waste goes and the empty processing cell.
    static QString targetTables(const TransferCardHeaderValues &values);

private:
    // The cell of a holder and of a place of business, four grid columns wide.
    static TableCell holderCell();
    QString templatePage() const;
    // The maker of a card from its row of the working table.
    Consignments::CardMaker cardMaker(const Values &values) const;
    QString card(const QSqlRecord &row, const QSqlRecord &waste, const QSqlRecord &user,
                 const QSqlRecord &carrier, const QSqlRecord &partner, const Values &values) const;

    const bool m_blank;
};
