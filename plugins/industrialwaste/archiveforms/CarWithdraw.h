#pragma once

#include "Document.h"

class PageContent;

// The archive record card of end-of-life vehicles: the header with the
// operator's kind, the operator's address and place of business, the row of
// activities, and the monthly tables of vehicles collected and of the waste
// from their dismantling. Printed as a blank template; the data mode fills
// the company data of the program user and the period.
class CarWithdraw : public Document
{
public:
    // The columns of the header table.
    static const int HeaderColumnCount = 3;
    // The columns of the collection table "Zbieranie": the month, the
    // vehicles taken in by a collection point, and those a dismantling
    // station took in from a collection point and from an owner.
    enum CollectionColumn {
        CollectionMonth,
        PointMass,
        PointCount,
        PointTransferCard,
        FromPointTransferCard,
        FromPointMass,
        FromPointCount,
        FromOwnerMass,
        FromOwnerCount,
        CollectionColumnCount
    };
    // The columns of the processing table "Przetwarzanie": the month, the
    // waste produced, its management in the operator's own scope and its
    // transfer to another holder, and who wrote the row.
    enum ProcessingColumn {
        ProcessingMonth,
        WasteCode,
        WasteKind,
        ProducedMass,
        OwnMass,
        RecoveryMethod,
        DisposalMethod,
        ReusedMass,
        TransferDate,
        TransferredMass,
        TransferCardNumber,
        Author,
        ProcessingColumnCount
    };

    // With the flag, the empty form "Szablon"; without it, "Dokument".
    explicit CarWithdraw(const bool &blank);

    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // The heading and the header table: card number, period, the kind of
    // operator as two check boxes, the waste labels and the operator.
    void vehicleCardHeader(PageContent &page, const QString &cardNumber, const QDate &dateFrom,
                           const QDate &dateTo, const QString &operatorText, const bool &dismantlingStation,
                           const bool &collectionPoint) const;
    // Opens the collection table "Zbieranie" (nine columns) and writes its
    // head; the caller adds the rows and ends the table.
    void vehicleCollectionTableHead(PageContent &page) const;
    // Opens the processing table "Przetwarzanie" (twelve columns) and writes
    // its head; the caller adds the rows and ends the table.
    void vehicleProcessingTableHead(PageContent &page) const;

private:
    bool m_blank;
};
