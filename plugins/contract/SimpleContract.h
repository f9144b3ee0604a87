#pragma once

#include "Document.h"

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
    // "id"; no page without such a contract.
    PageList prepare(const Values &values) override;

private:
    static QString title(const QSqlRecord &contract);
    static QString parties(const QSqlRecord &contract);
    static QString party(const QSqlRecord &owner, const QString &pattern);
    static QVariant registerSuffix(const QSqlRecord &owner);
    static QString representatives(const QVariant &first, const QVariant &second);
    static QString paragraphs(const QSqlRecord &contract);
    static QString paragraph(const int &switchNumber, const QSqlRecord &contract);
    static QString wasteLines(const QSqlRecord &contract);
    static QString signatures();
};
