#pragma once

#include "Document.h"

// The waste the holder transferred in a period: one page per waste and PCB
// content, with the holder's data and the mass transferred to each
// receiver.
class SendWaste : public Document
{
public:
    QString name() const override;
    int editor() const override;
    PageList prepare(const Values &values) override;

    // The heading and header table of a page: the period, the waste, its PCB
    // content as stored (no per-cent sign), the holder's name, address, BDO
    // number and telephone.
    static QString transferHeaderTable(const QVariant &code, const QVariant &kind,
                                       const QDate &from, const QDate &to, const QVariant &pcb,
                                       const QVariant &holderName, const QVariant &address,
                                       const QVariant &bdoNumber, const QVariant &phone);
    // Opens the receivers table with its head row; the table stays open.
    static QString receiverTableHead();

private:
    // Fills t__send_waste with the transfers of the period, of the chosen
    // wastes when there are any.
    static void fillTransfers(const QDate &from, const QDate &to, const QList<int> &wastes);
    // The receivers table's rows of one waste and PCB content.
    static QString receiverRows(const QVariant &wasteId, const QVariant &pcb);
    // The name and address of a receiver, "..." when none is known.
    static QString receiverText(const QSqlRecord &receiver);
};
