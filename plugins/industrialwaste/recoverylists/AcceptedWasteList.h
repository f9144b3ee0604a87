#pragma once

#include "Document.h"

class PageContent;

// The list of waste the holder accepted under one operation type in a
// period, summed per waste, under a header with the holder's data. The
// lists of waste accepted at a collection point, for recovery and for
// recycling differ only in what a derived document passes in.
class AcceptedWasteList : public Document
{
public:
    // What one list prints and selects.
    struct Kind
    {
        // The title in the document tree, also the page's heading.
        const char *title;
        // The parameter form's groups.
        Document::FormGroups editor;
        // The operation type of the records counted.
        int operationType;
        // Whether the period comes from the form's period buttons, else it
        // is the dates entered, ordered and completed up to today.
        bool periodButtons;
        // The grey of the shaded cells.
        const char *grey;
        // The text of the header's caption cell.
        const char *caption;
        // The label before the holder's BDO number.
        const char *bdoLabel;
        // Whether the list ends with the "Razem:" row of the total mass.
        bool totalRow;
    };

    explicit AcceptedWasteList(const Kind &kind);

    QString name() const override;
    FormGroups formGroups() const override;
    // The one page, typed (PageContent).
    PageEntries entries(const Values &values) override;

    // The header table: caption and period, the holder's name and address,
    // its BDO number and telephone.
    void acceptedWasteHeaderTable(PageContent &page, const QVariant &holderName, const QVariant &address,
                                  const QVariant &bdoNumber, const QVariant &phone, const QDate &from,
                                  const QDate &to) const;
    // Opens the list table with its head row (number, code, kind, mass),
    // repeated on every page; the table stays open for the rows.
    void wasteWeightTableHead(PageContent &page) const;

private:
    const Kind m_kind;
};
