#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

class PageContent;
class QSqlQuery;

// The waste the holder transferred in a period: one page per waste and PCB
// content, with the holder's data and the mass transferred to each
// receiver.
class SendWaste : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One page per waste and PCB content transferred in the period, each
    // made from that waste's transfers when it is shown.
    PageEntries entries(const Values &values) override;
    // The first page with its first `rows` receivers, made from the transfers
    // of its own waste to those receivers (and to no known owner) alone.
    // Empty where that page has no more than `rows` receivers (it is short,
    // made whole at once). Where those receivers have many transfers each,
    // their masses being sums over the period, the head reads every transfer
    // of that page's waste and content, and no other page's.
    QString headPage(const Values &values, int rows) override;

    // The heading and header table of a page: the period, the waste, its PCB
    // content as stored (no per-cent sign), the holder's name, address, BDO
    // number and telephone.
    static void transferHeader(PageContent &page, const QVariant &code, const QVariant &kind, const QDate &from,
                               const QDate &to, const QVariant &pcb, const QVariant &holderName,
                               const QVariant &address, const QVariant &bdoNumber, const QVariant &phone);
    // Begins the receivers table with its head row; the table stays open.
    static void receiverTableHead(PageContent &page);

private:
    // The transfers of the period, of the chosen wastes when there are any:
    // a condition on the record p and its management g.
    static QString transferCondition(const QDate &from, const QDate &to, const QList<int> &wastes);
    // Makes t__send_waste anew, empty.
    static void clearTransfers();
    // Fills t__send_waste with the transfers of the period.
    static void fillTransfers(const QDate &from, const QDate &to, const QList<int> &wastes);
    // Fills t__send_waste with the transfers of the first page's waste and
    // PCB content to its first rows + 1 receivers and to no known owner,
    // found through the receivers' index, or, where those receivers have
    // many transfers each, with every transfer of that page; false where
    // the page has no more than `rows` receivers.
    static bool fillHeadTransfers(const QDate &from, const QDate &to, const QList<int> &wastes, int rows);
    // Fills t__send_waste with every transfer of one page's waste and PCB
    // content, the two bound values of `fromPage` (its FROM and WHERE).
    static bool fillPageTransfers(const QString &fromPage, const QVariant &waste, const QVariant &pcb);
    // The first page of the transfers in t__send_waste with at most `rows`
    // receivers; `cut` tells whether it had more. Empty for none.
    static Kestrion::ReportContent firstPage(const QDate &from, const QDate &to, int rows, bool *cut);
    // A page: the header table of the waste and PCB content, the receivers
    // table with the rows of a prepared statement of receivers and their
    // masses, at most `rows` of them (0: all); `cut` is set where there were
    // more. The pages and the head alike are written by it.
    static Kestrion::ReportContent page(const QSqlRecord &waste, const QVariant &pcb, const QDate &from,
                                        const QDate &to, const QSqlRecord &holder, const QString &address,
                                        QSqlQuery &receivers, int rows, bool *cut);
    // Writes the receivers table's rows, as page takes them.
    static void receiverRows(PageContent &page, QSqlQuery &receivers, int rows, bool *cut);
    // The name and address of a receiver, "..." when none is known.
    static QString receiverText(const QSqlRecord &receiver);
};
