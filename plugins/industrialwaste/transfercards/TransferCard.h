#pragma once

#include "Document.h"
#include "Consignments.h"
#include "TransferCardHeaderTexts.h"

#include "KestrionReportContent.h"

#include <QSqlRecord>
#include <QString>

class PageContent;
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
    // One typed page per consignment, captioned "Dokument N: code", or the
    // one page "Szablon" of the blank form. Each card is made from its
    // consignment when it is shown; the cards of the first group of the card
    // order are listed first, so that the first card is shown before the rest
    // of the period is read (Consignments::typedCards).
    PageEntries entries(const Values &values) override;

    // True when the card prints only the empty form.
    bool blank() const { return m_blank; }

    // The header of a consignment of the working table as it prints: a
    // transfer (type 1) puts the company first and the partner last, a
    // receipt the other way round; the carrier always stands in the middle.
    static TransferCardHeaderTexts headerTexts(const QSqlRecord &row, const QSqlRecord &user,
                                               const QSqlRecord &carrier, const QSqlRecord &partner);
    // "A/B", "A", "B" or "" from the two parts of a card number.
    static QString cardNumber(const QString &a, const QString &b);

    // --- Pieces of the header that the layouts and the collective cards
    // print alike, on a typed page of the texts ---

    // How a holder's caption stands before the holder's name.
    enum class HolderCaption {
        // In a paragraph of its own over the name, a blank line between them.
        WithName,
        // In a paragraph of its own in small print.
        Small,
    };
    // The title table with the card number and the year.
    static void titleTable(PageContent &page, const TransferCardHeaderTexts &texts);
    // The first row of the holder table: the three holders, each a caption,
    // the name and the address; the blank form's room where the texts are
    // blank.
    static void holderRow(PageContent &page, const TransferCardHeaderTexts &texts, HolderCaption caption);
    // The places of business and the register numbers, rows 2 and 3 of the
    // holder table.
    static void placeAndNumberRows(PageContent &page, const TransferCardHeaderTexts &texts);
    // The NIP row of the holder table in the 2019 layout: a label and a value
    // for each holder, two grid columns each.
    static void nipRow(PageContent &page, const TransferCardHeaderTexts &texts);
    // The cell beside "Posiadacz odpadów, któremu należy przekazać odpad":
    // the holder's name and place; the blank form's room where the texts are
    // blank.
    static void receivingCell(PageContent &page, const TransferCardHeaderTexts &texts);

protected:
    // The parameter form of the layout.
    virtual FormGroups mask() const = 0;
    // The header of one card.
    virtual void header(PageContent &page, const TransferCardHeaderTexts &texts) const = 0;
    // The signature boxes; they close the mass table.
    virtual void signatureRow(PageContent &page) const = 0;
    // The statements that make the working table with the layout's columns
    // and copy the receipts and the transfers of the period into it.
    virtual Consignments::Statements statements() const = 0;
    // What follows a card's signature row; nothing unless a layout adds it.
    virtual void cardEnd(PageContent &page, const QSqlRecord &row, const Values &values) const;

    // The holder to whom the waste goes and the empty processing cell.
    static void targetTables(PageContent &page, const TransferCardHeaderTexts &texts);

private:
    // The cell of a holder and of a place of business, four grid columns wide.
    static TableCell holderCell();
    Kestrion::ReportContent templatePage() const;
    Kestrion::ReportContent card(const QSqlRecord &row, CardRecords &records, const Values &values) const;

    const bool m_blank;
};
