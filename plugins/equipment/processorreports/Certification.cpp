#include "Certification.h"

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

int Certification::formGroups() const
{
    return 0;
}

Document::PageList Certification::prepare(const Values &)
{
    const Wording texts = wording(m_recycling);
    const QString pageBreak = QStringLiteral("<break/>");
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
    // The heading heads every sheet the certificate runs over.
    QString html = TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    filledIn(QStringLiteral("<td background-color=\"#e5e5e5\" colspan=\"3\">"
                                            "<p font-size=\"13\" bold=\"1\" align=\"center\">%1</p></td>"),
                             heading)));
    html += QStringLiteral("<tr>");
    html += filledIn(QStringLiteral("<td width=\"34%\"><p font-size=\"20\" align=\"center\" bold=\"1\">"
                                    "%1</p><p>%2</p></td>"),
                     letter, addressee);
    html += QStringLiteral("<td align=\"left\" width=\"33%\"><p>Data wystawienia</p></td>"
                           "<td align=\"left\" width=\"33%\"><p>Numer kolejny zaświadczenia</p>"
                           "</td>");
    return html + QStringLiteral("</tr></table>");
}

QString Certification::certificateParties(const QString &issuer, const QString &plant)
{
    // Each label cell spans the six rows of its block; the room under each
    // field's label is left for handwriting.
    const QString label = QStringLiteral(
            "<td background-color=\"#e5e5e5\" align=\"bottom center\" width=\"10%\" "
            "rowspan=\"6\"><p font-size=\"11\" bold=\"1\" rotate=\"1\">%1</p></td>");
    const QString firm = QStringLiteral("<td width=\"40%\"><p spacing-bottom=\"30\">"
                                        "Firma oraz oznaczenie siedziby</p></td>");
    QString html = QStringLiteral("<table><tr>");
    html += filledIn(label, issuer) + firm + filledIn(label, plant) + firm + QStringLiteral("</tr>");
    const char *const fields[][2] = { { "60", "Adres" },
                                      { "20", "Telefon / Faks / E-mail" },
                                      { "30", "Numer rejestrowy" },
                                      { "30", "NIP" },
                                      { "30", "REGON" } };
    for (const auto &field : fields) {
        const QString cell = QStringLiteral("<td><p spacing-bottom=\"%1\">%2</p></td>")
                                     .arg(QLatin1String(field[0]), QString::fromUtf8(field[1]));
        html += QStringLiteral("<tr>") + cell + cell + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString Certification::certificateWasteTable(const QString &received, const QString &processed,
                                             const QString &process, const QString &statement,
                                             const QString &preparer, const QString &signature)
{
    const QString field30 = QStringLiteral("<td><p spacing-bottom=\"30\">%1</p></td>");
    const QString field60 = QStringLiteral("<td><p spacing-bottom=\"60\">%1</p></td>");
    QString html = QStringLiteral("<table>");
    html += QStringLiteral("<tr><td width=\"50%\"><p spacing-bottom=\"60\">Nazwa rodzaju odpadu"
                           "</p></td><td width=\"50%\"><p spacing-bottom=\"60\">Kod odpadu</p>"
                           "</td></tr>");
    html += QStringLiteral("<tr>") + filledIn(field30, received) + filledIn(field30, processed)
            + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>")
            + filledIn(QStringLiteral("<td colspan=\"2\"><p spacing-bottom=\"30\">%1</p></td>"), process)
            + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>")
            + filledIn(QStringLiteral("<td colspan=\"2\"><p font-size=\"11\">%1</p></td>"), statement)
            + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + filledIn(field60, preparer) + filledIn(field60, signature)
            + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}
