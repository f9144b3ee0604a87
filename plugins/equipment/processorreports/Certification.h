#pragma once

#include "Document.h"

class PageContent;

// The blank certificate a recycler ("Zaświadczenie potwierdzające
// recykling") or an operator of other recovery ("Zaświadczenie potwierdzające
// inne niż recykling procesy odzysku") fills in by hand: three copies, A for
// the processing plant, B for the Chief Inspector of Environmental
// Protection, C for the issuer, each on a page of its own. It reads neither
// parameters nor records.
class Certification : public Document
{
public:
    // The certificate of recycling with the flag, of other recovery without.
    explicit Certification(const bool &recycling);

    QString name() const override;
    // No parameter form.
    FormGroups formGroups() const override;
    // The one page "Dokument" with the three copies.
    PageEntries entries(const Values &values) override;

    // The head of one copy: the heading over the copy's letter and
    // addressee, the date of issue and the certificate's number.
    static void certificateHead(PageContent &page, const QString &heading, const QString &letter,
                                const QString &addressee);
    // The blocks of the issuer and of the processing plant under their
    // rotated labels, with room for the firm, address, contacts and numbers.
    static void certificateParties(PageContent &page, const QString &issuer, const QString &plant);
    // The waste, its masses and process, the statement and the fields of the
    // preparer and of the signature.
    static void certificateWasteTable(PageContent &page, const QString &received, const QString &processed,
                                      const QString &process, const QString &statement,
                                      const QString &preparer, const QString &signature);

private:
    // The texts in which the two kinds differ.
    struct Wording
    {
        QString heading;
        QString issuer;
        QString addresseeC;
        QString received;
        QString processed;
        QString process;
        QString statement;
        QString signature;
    };

    // The texts of the certificate of recycling, or of other recovery.
    static Wording wording(const bool &recycling);
    // One copy of the three tables for its letter and addressee.
    static void copy(PageContent &page, const Wording &texts, const QString &letter, const QString &addressee);

    bool m_recycling;
};
