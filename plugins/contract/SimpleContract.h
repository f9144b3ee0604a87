#pragma once

#include "Document.h"

class PageContent;

// The printed contract "Umowa": the title with the contract number, the two
// parties with their addresses, register numbers and representatives, the
// paragraphs switched on for the contract, numbered from "§ 1" without gaps,
// and the signature block. One page, or none when the contract is missing.
class SimpleContract : public Document
{
public:
    SimpleContract();

    // "Umowa".
    QString name() const override;
    // The one page "Umowa" of the contract whose id the values hold under
    // "id", typed content (PageContent); no page without such a contract.
    PageEntries entries(const Values &values) override;

private:
    static void title(PageContent &page, const QSqlRecord &contract);
    static void parties(PageContent &page, const QSqlRecord &contract);
    static QString party(const QSqlRecord &owner, const QString &pattern);
    static QVariant registerSuffix(const QSqlRecord &owner);
    static void representatives(PageContent &page, const QVariant &first, const QVariant &second);
    static void paragraphs(PageContent &page, const QSqlRecord &contract);
    // The texts of the paragraph a switch turns on, one printed paragraph each.
    static QStringList paragraph(const int &switchNumber, const QSqlRecord &contract);
    static void wasteLines(PageContent &page, const QSqlRecord &contract);
    static void signatures(PageContent &page);
};
