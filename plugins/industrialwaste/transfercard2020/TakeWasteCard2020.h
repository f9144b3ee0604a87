#pragma once

#include "CardParties2020.h"
#include "CardTransport2020.h"

#include "Document.h"
#include "transfercards/Consignments.h"

#include "KestrionReportContent.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

class CardRecords;
class PageContent;

// The waste transfer card in its 2020 layout ("Karta przekazania
// odpadów"): one landscape page per consignment of the period, every waste
// the company takes over (a receipt of the register) and every waste it
// hands over (a transfer among the managements). Each card is the header
// with the three parties, the waste section and the mass and transport
// sections, optionally followed by the consignment's comment. Built with
// the blank flag the card prints only the empty form ("Szablon").
class TakeWasteCard2020 : public Document
{
public:
    explicit TakeWasteCard2020(const bool &blank);

    // "Karta przekazania odpadów".
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // Wastes, owners, the period with its five choices, the comment and the
    // notice on paper documents; none for the blank form.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One typed page per consignment, captioned "Dokument N: code", in the
    // order of waste, other party, date and direction; or the one page
    // "Szablon" of the blank form. Each card is made from its consignment
    // when it is shown; the first while the others are still read
    // (Consignments::typedCards).
    PageEntries entries(const Values &values) override;
    // The statements of that table: made with this card's columns, filled
    // from the receipts and from the transfers.
    static Consignments::Statements statements();

    // --- The parties of a card ---

    // A card the company hands over: the company sends, owner A transports,
    // owner B receives.
    static CardParties2020 handedOverParties(const QSqlRecord &user, const QSqlRecord &transporter,
                                             const QSqlRecord &receiver);
    // A card the company takes over: owner B sends, owner A transports, the
    // company receives.
    static CardParties2020 takenOverParties(const QSqlRecord &sender, const QSqlRecord &transporter,
                                            const QSqlRecord &user);

    // --- Sections of the card, written on a typed page; texts go in as
    // they print ---

    // The title, the card number and year, the parties table and the head
    // of the waste information: five tables.
    static void cardHeaderAndParties(PageContent &page, const CardParties2020 &parties,
                                     const QVariant &transferCardNumber, const QVariant &calendarYear);
    // The waste code and kind, then the empty "Kod ex" and status rows; the
    // code's cell with `codeRoom` empty lines before the code (room to write
    // in by hand on the blank form).
    static void wasteCodeTable2020(PageContent &page, const QString &wasteCode, const QString &wasteKind,
                                   int codeRoom = 0);
    // The request with its "TAK" and "NIE" boxes ticked by the first two
    // values, in type of 9 points; a paragraph "!!!" when the labels and
    // values differ in number.
    static void yesNoTable(PageContent &page, const QString &caption, const QStringList &labels,
                           const QList<int> &values);
    // The mass row, which closes the table the caller began, then the
    // transport, take-over, remarks, card and additional information tables.
    static void massAndTransportTables(PageContent &page, const CardTransport2020 &transport);

private:
    Kestrion::ReportContent card(const QSqlRecord &row, CardRecords &records, const bool &comment) const;
    static Kestrion::ReportContent templatePage();

    const bool m_blank;
};
