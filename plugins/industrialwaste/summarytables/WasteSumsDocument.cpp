#include "WasteSumsDocument.h"

Document::PageList WasteSumsDocument::prepare(const Values &values)
{
    QString markup;
    if (page(values, FirstWastes(), markup) == 0 && !pageWithoutRows())
        return PageList();
    return {Page(QStringLiteral("Dokument"), markup)};
}

QString WasteSumsDocument::headPage(const Values &values, int rows)
{
    return FirstWastes::head(
            rows, [&](const FirstWastes &wastes, QString &markup) { return page(values, wastes, markup); }, reads());
}

FirstWastes::Reads WasteSumsDocument::reads() const
{
    return FirstWastes::Reads();
}

bool WasteSumsDocument::pageWithoutRows() const
{
    return false;
}
