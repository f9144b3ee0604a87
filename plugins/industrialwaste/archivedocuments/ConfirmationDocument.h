#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class CardRecords;
class PageContent;
class QSqlQuery;
class QSqlRecord;

// The documents confirming recovery and recycling of the rules in force until
// the end of 2014: for a period, one document per transferring owner,
// confirmation number, user and permission of the register records accepting
// waste, each printed in its copies A, B and C on one typed page; built with
// the blank flag, the one page "Szablon" with the three copies of the empty
// form.
//
// Both confirmations are this one form; they differ only in their words, their
// temporary table, the operation types they read and the number of mass
// columns of section 2, all given by the Wording of the derived class.
class ConfirmationDocument : public Document
{
public:
    // The columns of section 1.
    enum Section1Column { Number, WasteCode, WasteName, Unit, Mass, Process, Section1ColumnCount };
    // The columns of section 2: the kind of packaging, the accepted mass and
    // the masses recycled and recovered, of which the recycling form prints
    // the first three (to TotalRecycling).
    enum Section2Column {
        Packaging,
        Accepted,
        MaterialRecycling,
        OtherRecycling,
        TotalRecycling,
        CoIncineration,
        Incineration,
        OtherRecovery,
        TotalRecovery,
        Section2ColumnCount
    };

    QString name() const override;
    // The period's two dates; nothing for the blank form.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One typed page "Dokument N" per confirmation of the period, or the one
    // page "Szablon" of the blank form. Each page is made from its
    // confirmation's rows when it is shown. The period's first confirmation
    // is read and listed by itself before the others, so that the list gives
    // its first page before the rest of the period is read.
    PageEntries entries(const Values &values) override;

    // True when the document prints only the empty form.
    bool blank() const { return m_blank; }
    // The name of the document's temporary table.
    QString tableName() const;

    // --- Pieces of the form, written into a typed page ---

    // The header table: the title (with the year of the period's start when
    // it is a valid date), the copy caption (its paragraphs), the number, the
    // permission, and the transferring owner beside the operator.
    void confirmHeader(PageContent &page, const QStringList &copy, const QVariant &number,
                       const QVariant &permission, const QVariant &ownerName, const QVariant &ownerAddress,
                       const QVariant &ownerPhone, const QVariant &ownerNip, const QVariant &operatorName,
                       const QVariant &operatorAddress, const QVariant &operatorPhone, const QVariant &operatorNip,
                       const QVariant &periodStart) const;
    // The acceptance sentence over the place for date, stamp and signature.
    void confirmSignature(PageContent &page) const;
    // The heading of section 1 and its column heads; the table is left open.
    void confirmSection1Head(PageContent &page) const;
    // One row of section 1.
    void confirmSection1Row(PageContent &page, const QVariant &number, const QVariant &code,
                            const QVariant &wasteName, const QVariant &unit, const QVariant &mass,
                            const QVariant &process) const;
    // The heading of section 2 and its three head rows; the table is left open.
    void confirmSection2Head(PageContent &page) const;
    // One row of section 2: the kind of packaging, the accepted mass, material,
    // other and total recycling, co-incineration, incineration, other and
    // total recovery; the recycling form prints the first five.
    void confirmSection2Row(PageContent &page, const QVariant &packaging, const QVariant &accepted,
                            const QVariant &materialRecycling, const QVariant &otherRecycling,
                            const QVariant &totalRecycling, const QVariant &coIncineration,
                            const QVariant &incineration, const QVariant &otherRecovery,
                            const QVariant &totalRecovery) const;

protected:
    // What sets one confirmation apart from the other.
    struct Wording
    {
        const char *name;
        const char *table;
        // The register's operation types read, as an SQL list ("9,10").
        const char *operationTypes;
        const char *title;
        // "Prowadzący …" in the header.
        const char *operatorCaption;
        const char *signature;
        const char *section1Heading;
        const char *section2Heading;
        // The caption over the mass columns of section 2.
        const char *section2Result;
        // The width of section 2's first column in percent and the number
        // of its mass columns.
        int packagingWidth;
        int massColumns;
        // Whom copies A and B are meant for, below their letters.
        const char *copyA;
        const char *copyB;
    };

    ConfirmationDocument(const bool &blank, const Wording &wording);

private:
    // The captions of copies A, B and C, in order: each its paragraphs.
    QList<QStringList> copies() const;
    Kestrion::ReportContent templatePage() const;
    // The keys of one confirmation, as SelectConfirmations gives them.
    struct Keys
    {
        QVariant owner;
        QVariant number;
        QVariant user;
        QVariant permission;
    };
    // Which records of the period the document's table is filled with:
    // those of one confirmation, or all but those.
    enum class Part { Only, AllBut };

    // The two sections and the signature of one confirmation, from the rows
    // of the sections' statements.
    void body(PageContent &page, const QList<QSqlRecord> &section1, const QList<QSqlRecord> &section2) const;
    // The copies A, B and C of one confirmation over its sections, its
    // owner, user and permission read through the run's look-ups.
    Kestrion::ReportContent confirmation(const QDate &from, const Keys &keys, const QList<QSqlRecord> &section1,
                                         const QList<QSqlRecord> &section2, CardRecords &records) const;
    // The keys of the period's first confirmation, in the order of the
    // confirmations' statement; false when there is none or the statement
    // failed.
    bool firstKeys(const QDate &from, const QDate &to, Keys &keys) const;
    // Makes the temporary table if needed, with its index, and empties it;
    // false when a statement failed.
    bool emptyTable() const;
    // Fills the emptied table with the part of the period's records, their
    // recovery process and their recycled and recovered masses; false when
    // a statement failed.
    bool fillTable(const QDate &from, const QDate &to, const Keys &keys, Part part) const;
    // Runs a section's statement for the records of one confirmation.
    static bool selectRecords(QSqlQuery &query, const Keys &keys);

    const bool m_blank;
    const Wording m_wording;
};
