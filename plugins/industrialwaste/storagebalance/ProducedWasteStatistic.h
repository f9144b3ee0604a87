#pragma once

#include "summarytables/WasteSumsDocument.h"

// The statistic of waste produced in a period on one side of the holder's
// installations: one row per waste with its mass and dry mass and a total
// row. The two sides differ only in their texts and the installation
// condition, which a derived document passes in.
class ProducedWasteStatistic : public WasteSumsDocument
{
public:
    // What one side's statistic prints and selects.
    struct Side
    {
        // The title in the document tree.
        const char *title;
        // The heading over the period line.
        const char *heading;
        // The text of the shaded caption over the table.
        const char *caption;
        // The condition on the record's installation.
        const char *installation;
    };

    explicit ProducedWasteStatistic(const Side &side);

    QString name() const override;
    FormGroups formGroups() const override;

    // The heading and the line of the period: a whole calendar year by its
    // number, any other period by its two dates.
    void producedWasteHeading(PageContent &page, const QDate &from, const QDate &to) const;
    // The caption table, then the main table begun with its two head rows.
    void producedWasteTableHead(PageContent &page) const;

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;

    const Side m_side;
};
