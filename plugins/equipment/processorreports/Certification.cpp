#include "Certification.h"
#include "Paragraph.h"

#include "TableCell.h"
#include "TableMarkup.h"

Certification::Certification(const bool &recycling)
    : m_recycling(recycling)
{
}

QString Certification::name() const
{
    return m_recycling ? QStringLiteral("Zaświadczenie potwierdzające recykling")
                       : QStringLiteral("Zaświadczenie potwierdzające inne niż recykling procesy "
                                        "odzysku");
}

Document::FormGroups Certification::formGroups() const
{
    return {};
}

Document::PageList Certification::prepare(const Values &)
{
    const Wording texts = wording(m_recycling);
    const QString pageBreak = Paragraph::pageBreak();
    const QString body =
            copy(texts, QStringLiteral("A"),
                 QStringLiteral("Przeznaczony dla prowadzącego zakład przetwarzania"))
            + pageBreak
            + copy(texts, QStringLiteral("B"),
                   QStringLiteral("Przeznaczony dla Głównego Inspektora Ochrony Środowiska"))
            + pageBreak + copy(texts, QStringLiteral("C"), texts.addresseeC);
    return { { QStringLiteral("Dokument"), body } };
}

Certification::Wording Certification::wording(const bool &recycling)
{
    if (recycling) {
        return { QStringLiteral("ZAŚWIADCZENIE POTWIERDZAJĄCE RECYKLING"),
                 QStringLiteral("Dane prowadzącego działalność w zakresie recyklingu"),
                 QStringLiteral("Przeznaczony dla prowadzącego działalność w zakresie recyklingu"),
                 QStringLiteral("Masa odpadów przyjmowanych do recyklingu (w kg)"),
                 QStringLiteral("Masa odpadów poddanych recyklingowi (w kg)"),
                 QStringLiteral("Oznaczenie procesu recyklingu"),
                 QStringLiteral("Zaświadczenie niniejsze stanowi potwierdzenie wykonania "
                                "recyklingu na podstawie przepisów ustawy z dnia 29 lipca 2005 r. "
                                "o zużytym sprzęcie elektrycznym i elektronicznym (Dz. U. Nr 180, "
                                "poz. 1495)."),
                 QStringLiteral("Data, podpis i pieczęć prowadzącego działalność w zakresie "
                                "recyklingu") };
    }
    return { QStringLiteral("ZAŚWIADCZENIE POTWIERDZAJĄCE INNE NIŻ RECYKLING PROCESY ODZYSKU"),
             QStringLiteral("Dane prowadzącego działalność w zakresie innych niż recykling "
                            "procesów odzysku"),
             QStringLiteral("Przeznaczony dla prowadzącego działalność w zakresie innych niż "
                            "recykling procesów odzysku"),
             QStringLiteral("Masa odpadów przyjmowanych do innych niż recykling procesów odzysku "
                            "(w kg)"),
             QStringLiteral("Masa odpadów poddanych innym niż recykling procesom odzysku (w kg)"),
             QStringLiteral("Oznaczenie innego niż recykling procesu odzysku"),
             QStringLiteral("Zaświadczenie niniejsze stanowi potwierdzenie wykonania innym niż "
                            "recykling procesów odzysku na podstawie przepisów ustawy z dnia 29 "
                            "lipca 2005 r. o zużytym sprzęcie elektrycznym i elektronicznym "
                            "(Dz. U. Nr 180, poz. 1495)."),
             QStringLiteral("Data, podpis i pieczęć prowadzącego działalność w zakresie innych "
                            "niż recykling procesów odzysku") };
}

QString Certification::copy(const Wording &texts, const QString &letter,
                            const QString &addressee)
{
    return certificateHead(texts.heading, letter, addressee)
            + certificateParties(texts.issuer,
                                 QStringLiteral("Dane prowadzącego zakład przetwarzania"))
            + certificateWasteTable(texts.received, texts.processed, texts.process,
                                    texts.statement,
                                    QStringLiteral("Imię i nazwisko osoby sporządzającej "
                                                   "zaświadczenie, telefon, faks, e-mail"),
                                    texts.signature);
}

QString Certification::certificateHead(const QString &heading, const QString &letter,
                                       const QString &addressee)
{
    const TableCell letterCell = TableCell().width(34);
    const TableCell field = TableCell().align(TableCell::Align::Left).width(33);
    // The heading heads every sheet the certificate runs over.
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(TableCell::label().colSpan(3).fontSize(13).boldText()
                                                             .alignText(TableCell::Align::Center).text(heading)))
            + TableMarkup::row(
                    letterCell.holding(TableCell().fontSize(20).alignText(TableCell::Align::Center)
                                               .boldText().paragraph(letter)
                                       + letterCell.paragraph(addressee))
                    + field.text(QStringLiteral("Data wystawienia"))
                    + field.text(QStringLiteral("Numer kolejny zaświadczenia")))
            + TableMarkup::tableClose();
}

QString Certification::certificateParties(const QString &issuer, const QString &plant)
{
    // Each label cell spans the six rows of its block; the room under each
    // field's label is left for handwriting.
    const TableCell label = TableCell::label()
                                    .align(TableCell::Vertical::Bottom, TableCell::Align::Center)
                                    .width(10).rowSpan(6).fontSize(11).boldText().rotated();
    const QString firm = TableCell().width(40).spacingBelow(30).text(
            QStringLiteral("Firma oraz oznaczenie siedziby"));
    QString html = TableMarkup::tableOpen() + TableMarkup::row(label.text(issuer) + firm + label.text(plant) + firm);
    const struct
    {
        int room;
        const char *caption;
    } fields[] = { { 60, "Adres" },
                   { 20, "Telefon / Faks / E-mail" },
                   { 30, "Numer rejestrowy" },
                   { 30, "NIP" },
                   { 30, "REGON" } };
    for (const auto &field : fields) {
        const QString cell = TableCell().spacingBelow(field.room).text(QString::fromUtf8(field.caption));
        html += TableMarkup::row(cell + cell);
    }
    return html + TableMarkup::tableClose();
}

QString Certification::certificateWasteTable(const QString &received, const QString &processed,
                                             const QString &process, const QString &statement,
                                             const QString &preparer, const QString &signature)
{
    const TableCell field30 = TableCell().spacingBelow(30);
    const TableCell field60 = TableCell().spacingBelow(60);
    QString html = TableMarkup::tableOpen();
    html += TableMarkup::row(TableCell().width(50).spacingBelow(60).text(QStringLiteral("Nazwa rodzaju odpadu"))
                             + TableCell().width(50).spacingBelow(60).text(QStringLiteral("Kod odpadu")));
    html += TableMarkup::row(field30.text(received) + field30.text(processed));
    html += TableMarkup::row(TableCell().colSpan(2).spacingBelow(30).text(process));
    html += TableMarkup::row(TableCell().colSpan(2).fontSize(11).text(statement));
    html += TableMarkup::row(field60.text(preparer) + field60.text(signature));
    return html + TableMarkup::tableClose();
}
