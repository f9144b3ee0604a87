#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

#include <QHash>
#include <QList>

class PageContent;
class QSqlQuery;
class QSqlRecord;

// The archive record card of used electrical and electronic equipment, as
// kept by a plant that processes it: the card head, the holder's address and
// place of business, the activities, the collection table and the table of
// the waste produced by processing the equipment. Printed as a blank
// template; the data mode makes one card per waste, kind of equipment and
// program user from the register records of the period.
class ElectricWasteCard : public Document
{
public:
    // The columns of the collection table "Zbieranie": the month, the
    // equipment taken in from another collector and from a user, handed on
    // to another processing plant and processed by the plant itself.
    enum CollectionColumn {
        CollectionMonth,
        FromCollectorCard,
        FromCollectorMass,
        FromUserCard,
        FromUserMass,
        HandedOnCard,
        HandedOnMass,
        OwnProcessingMass,
        CollectionColumnCount
    };
    // The columns of the processing table: the month, the waste produced,
    // its management in the holder's own scope and its transfer to another
    // holder, and who wrote the row.
    enum ProcessingColumn {
        ProcessingMonth,
        WasteCode,
        WasteKind,
        ProducedMass,
        OwnMass,
        RecoveryMethod,
        DisposalMethod,
        ReusedEquipmentMass,
        ReusedPartsMass,
        TransferDate,
        TransferredMass,
        TransferCardNumber,
        Author,
        ProcessingColumnCount
    };

    // With the flag, the empty form "Szablon"; without it, the cards of the register.
    explicit ElectricWasteCard(const bool &blank);

    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // The card head: title, card number label, period, waste code and kind,
    // equipment group and kind, the processor and its registry number.
    void equipmentCardHeader(PageContent &page, const QVariant &processorName, const QVariant &registryNumber,
                             const QVariant &wasteCode, const QVariant &wasteKind, const QVariant &equipmentKind,
                             const QVariant &equipmentGroup, const QDate &dateFrom, const QDate &dateTo) const;
    // Opens the collection table "Zbieranie" (eight columns) and writes its
    // head; the caller adds the rows and ends the table.
    void equipmentCollectionTableHead(PageContent &page) const;
    // One row of the collection table: the month and the values of columns 2 to 8.
    void equipmentCollectionRow(PageContent &page, const QVariant &month, const QVariant &otherCollectorCard,
                                const QVariant &otherCollectorMass, const QVariant &userCard,
                                const QVariant &userMass, const QVariant &transferCard,
                                const QVariant &transferMass, const QVariant &ownProcessingMass) const;
    // Opens the processing table (thirteen columns, three header rows); the
    // caller adds the rows and ends the table.
    void equipmentProcessingTableHead(PageContent &page) const;

private:
    // One card of the register: the waste, kind of equipment and user of a record.
    struct CardKey
    {
        QVariant waste;
        QVariant kind;
        QVariant user;
    };

    // The key's text, NULL apart from every id.
    static QString keyText(const CardKey &key);
    // The entries of produced waste (id, waste_id and weight) of every
    // card's records of the period, by keyText: each card's in the order of
    // its records' dates and numbers, each record's by date and number.
    // One statement for all the cards.
    static QHash<QString, QList<QSqlRecord>> producedEntries(const Values &values, const QDate &from,
                                                             const QDate &to);

    Kestrion::ReportContent blankCard() const;
    Kestrion::ReportContent card(const CardKey &key, const QDate &from, const QDate &to,
                                 const QList<QSqlRecord> &entries) const;
    // The processing rows of the card's entries of produced waste.
    void processingRows(PageContent &page, const QList<QSqlRecord> &entries, const QString &person) const;
    // The rows of one produced waste, one per group of its managements, from
    // the prepared statement of the groups.
    void managementRows(PageContent &page, QSqlQuery &groups, const QSqlRecord &entry,
                        const QString &person) const;

    bool m_blank;
};
