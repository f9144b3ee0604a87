#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class PageContent;

// The waste a holder treated itself in a period: one page per waste and PCB
// content, with the holder's data, the box of its kinds of activity and the
// masses per treatment method. The statistics of waste neutralised and of
// waste recovered differ only in their texts, the managements they count
// and their page captions, which a derived document passes in.
class HolderTreatmentStatistic : public Document
{
public:
    // What one statistic prints and counts.
    struct Treatment
    {
        // The title in the document tree.
        const char *title;
        // The heading of a page, also the first cell of its heading table.
        const char *quantity;
        // The conditions on a management "g" that counts, each naming its
        // kind of management: the managements of each are read apart, and
        // added together, so no management meets two of them. Each kind is
        // one the index of the counted kinds holds (OpenedDatabase): the
        // statement reads along it. The pages come in the order of their
        // first management by the first condition that holds, then by id.
        QStringList managements;
        // Whether the captions name the page number and the waste code, or
        // read "Dokument" alone.
        bool numberedCaptions;
    };

    explicit HolderTreatmentStatistic(const Treatment &treatment);

    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageEntries entries(const Values &values) override;

    // The heading table of a page: the period, the waste, its PCB content
    // ("%" with two decimals; only the label when there is none) and the
    // holder's name, address, REGON and telephone.
    void wasteHolderHeading(PageContent &page, const QVariant &holderName, const QVariant &address,
                            const QVariant &regon, const QVariant &phone, const QVariant &code,
                            const QVariant &kind, const QVariant &pcb, const QDate &from, const QDate &to) const;

private:
    // A row of a page's method table: the method's name and description
    // and the mass as it prints.
    struct MethodRow
    {
        QVariant name;
        QVariant description;
        QString mass;
    };
    // A page's waste and PCB content and its method table's rows.
    struct Pair
    {
        QVariant waste;
        QVariant pcb;
        QList<MethodRow> methodRows;
    };
    using Pairs = QList<Pair>;
    // What an entry keeps of its page: its waste's code and name, its PCB
    // content and its method rows; and the page's pair again from it.
    static QByteArray packed(const QVariant &code, const QVariant &name, const Pair &pair);
    static Pair unpacked(const QByteArray &kept, QVariant &code, QVariant &name);
    // The key of one waste and PCB content, a missing one matching only a
    // missing one.
    static QString pairKey(const QVariant &wasteId, const QVariant &pcb);
    // The page body of one waste (its code and name) and PCB content, for
    // the holder's row.
    Kestrion::ReportContent page(const QSqlRecord &holder, const QVariant &code, const QVariant &name,
                                 const Pair &pair, const QDate &from, const QDate &to) const;
    // The pages' wastes and PCB contents, each with its method table's rows
    // (the masses treated per method), read with one statement for every
    // page; in the order of their first management: by the place of its
    // kind among the treatment's conditions, then by its id.
    // `managements` are the managements "g" and their records "p" to
    // follow FROM.
    Pairs pairsOf(const QDate &from, const QDate &to, const QString &filter, const QString &managements) const;
    // The page of the period's first management (the first page), read
    // apart from the rest: its record's waste and content found in stored
    // order, its managements along the index of the records' waste. False
    // where it is not read so: a short period, a page of no waste, a file
    // without the indexes, a statement that failed.
    bool firstPair(const QDate &from, const QDate &to, const QString &filter, Pair &pair) const;
    // Whether two pages have the same waste, content and method rows.
    static bool samePage(const Pair &a, const Pair &b);
    // The condition on the records and managements of one kind
    // (`managements`) that count in the period.
    static QString counted(const QString &managements, const QDate &from, const QDate &to);

    const Treatment m_treatment;
};
