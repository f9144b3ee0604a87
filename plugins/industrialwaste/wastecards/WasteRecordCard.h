#pragma once

#include "ColumnTable.h"
#include "Document.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class CardLineSource;
class PageContent;
class ValuePack;

// The waste record card ("Karta ewidencji odpadów"): one page per waste and
// PCB content of the period, each a header with the holder's identity, the
// holder's address and place of business, the scope of activities and a
// table of masses with one row per register record or management.
//
// The three layouts of the form derive from this class and differ only in
// the small virtual functions below: the title, the parameter form, the
// REGON in the header, the caption and contents of the first column and the
// decimals of the masses. Built with the blank flag a card prints only the
// empty form ("Szablon").
class WasteRecordCard : public Document
{
public:
    explicit WasteRecordCard(const bool &blank);

    // Landscape.
    int orientation() const override;
    // The layout's parameter form; none for the blank form.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One typed page per card of the period, captioned "Dokument N: code", or
    // the one page "Szablon" of the blank form. Each card is made from its
    // rows' ids when it is shown. The cards of the period's lowest waste are
    // listed first, from its own lines, then those of the other wastes, so
    // that the first card is made while the rest of the period is read.
    PageEntries entries(const Values &values) override;

    // True when the card prints only the empty form.
    bool blank() const { return m_blank; }

    // --- Pieces of the card ---

    // The identification table (title, card number, years, waste code, kind,
    // PCB content) and the holder table. The card number shows only when
    // cardNumber reads true ("", "0" and "false" read false).
    void wasteCardHeader(PageContent &page, const QDate &dateFrom, const QDate &dateTo, const QVariant &wasteCode,
                            const QVariant &wasteName, const QVariant &pcb,
                            const QVariant &holderName, const QVariant &registerNumber,
                            const QVariant &nip, const QVariant &regon,
                            const QVariant &cardNumber) const;
    // The table of masses of the layout, its masses printed as the layout
    // prints them.
    ColumnTable columns() const;
    // A titled table of an address: province, commune, town, business phone,
    // e-mail, then street, house number, flat number and postal code.
    static void addressTable(PageContent &page, const QString &title, const QVariant &province,
                                const QVariant &commune, const QVariant &town,
                                const QVariant &phone, const QVariant &email,
                                const QVariant &street, const QVariant &house,
                                const QVariant &flat, const QVariant &postalCode);
    // Fills the temporary table t__waste_card, made anew, with one row per
    // register record and per management of the period that pass the
    // conditions ("AND ... " or empty); without storage, managements of
    // storage and of no kind are left out.
    static void fillCardTable(const QDate &from, const QDate &to, const bool &withoutStorage,
                              const QString &wastes, const QString &places, const QString &regions);
    // The calendar years from the start to the end, one per line; empty
    // when either date is invalid or the end lies in an earlier year.
    static QString yearList(const QDate &dateFrom, const QDate &dateTo);
    // The chosen places, then the chosen regions, each a bold caption
    // over a paragraph per place or region, as printed after a card's
    // table where the filters are shown; nothing of a list that is empty.
    static void writeFilters(Kestrion::ContentWriter &writer, const QList<int> &places,
                             const QList<int> &regions);

protected:
    // The parameter form of the layout.
    virtual FormGroups mask() const;
    // The header's holder table carries the REGON.
    virtual bool printsRegon() const;
    // The caption of the table's first column.
    virtual QString dateCaption() const;
    // The text of a mass cell; empty for a null mass.
    virtual QString mass(const QVariant &value) const;
    // The first column of a row of the given date.
    virtual QVariant firstColumn(const QDate &date) const;

private:
    struct Run;
    // The statements of the lines' records and managements.
    struct Statements
    {
        QString records;
        QString managements;
    };

    // The period, the filters and the options of the values, and the
    // settings of the current user.
    Run runOf(const Values &values) const;
    // The empty list of the run's cards, whose maker makes each card.
    PageEntries cardList(const Run &run) const;
    // Adds one entry per card of the lines in the run's table, in card order.
    static void appendCards(const Run &run, PageEntries &pages);
    Kestrion::ReportContent templatePage() const;
    void cardOpening(PageContent &page, const Run &run, const QSqlRecord &card, const QSqlRecord &waste,
                     const QSqlRecord &holder) const;
    // Writes the rows of the card's count lines and the sum row into the
    // table of the columns, offering the page's start between them.
    void appendRows(PageContent &page, const Run &run, const QSqlRecord &holder, ValuePack &rows,
                    const int &count, const ColumnTable &columns, const Statements &statements,
                    ColumnTable::Rows &table) const;

    const bool m_blank;
};
