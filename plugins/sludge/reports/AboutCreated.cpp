#include "AboutCreated.h"

#include "Markup.h"

namespace {

// A box ticked by a truth value: 1 or 0.
int tick(const QVariant &flag)
{
    return flag.toBool() ? 1 : 0;
}

// A row of a label and a spanning cell holding a borderless table of boxes.
QString boxesRow(const QString &label, const QString &boxes)
{
    return QStringLiteral("<tr>")
            + Document::l(QStringLiteral("<td><p>%1</p></td>"), label)
            + QStringLiteral("<td colspan=\"3\">")
            + QStringLiteral("<table border=\"0\" padding=\"0\">")
            + QStringLiteral("<tr>") + boxes + QStringLiteral("</tr>")
            + QStringLiteral("</table>")
            + QStringLiteral("</td>")
            + QStringLiteral("</tr>");
}

// One labelled box of a boxes row.
QString box(const char *width, const char *label, int ticked)
{
    return Document::l(QStringLiteral("<td align=\"center\" width=\"%1%\"><p>%2</p>"
                                      "<check checked=\"%3\"/></td>"),
                       QString::fromLatin1(width), QString::fromUtf8(label), ticked);
}

} // namespace

AboutCreated::AboutCreated(const bool &blank)
    : m_blank(blank)
{
}

QString AboutCreated::name() const
{
    return QStringLiteral("Zbiorcze zestawienie o komunalnych osadach ściekowych");
}

int AboutCreated::editor() const
{
    return m_blank ? 0 : 1;
}

const QList<AboutCreated::CompositionLine> &AboutCreated::compositionLines()
{
    static const QList<CompositionLine> lines{
        { CompositionLine::Values, { QStringLiteral("Odczyn pH") }, { QStringLiteral("valueI") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość suchej masy [%]") },
          { QStringLiteral("valueA") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość substancji organicznych [% s.m.]") },
          { QStringLiteral("valueB") } },
        { CompositionLine::ValuePair,
          { QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
            QStringLiteral("w tym: azotu amonowego [% s.m.]") },
          { QStringLiteral("valueC"), QStringLiteral("valueD") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość fosforu ogólnego [% s.m.]") },
          { QStringLiteral("valueE") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość wapnia [% s.m.]") },
          { QStringLiteral("valueF") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość magnezu [% s.m.]") },
          { QStringLiteral("valueG") } },
        { CompositionLine::Values, { QStringLiteral("Kadm [mg/kg s.m.]") }, { QStringLiteral("metalB") } },
        { CompositionLine::Values, { QStringLiteral("Miedź [mg/kg s.m.]") }, { QStringLiteral("metalD") } },
        { CompositionLine::Values, { QStringLiteral("Nikiel [mg/kg s.m.]") }, { QStringLiteral("metalE") } },
        { CompositionLine::Values, { QStringLiteral("Ołów [mg/kg s.m.]") }, { QStringLiteral("metalA") } },
        { CompositionLine::Values, { QStringLiteral("Cynk [mg/kg s.m.]") }, { QStringLiteral("metalG") } },
        { CompositionLine::Values, { QStringLiteral("Rtęć [mg/kg s.m.]") }, { QStringLiteral("metalF") } },
        { CompositionLine::Values, { QStringLiteral("Chrom [mg/kg s.m.]") }, { QStringLiteral("metalC") } },
        { CompositionLine::Values,
          { QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/kg s. m. osadu]") },
          { QStringLiteral("valueH") } },
        { CompositionLine::Salmonella, {}, { QStringLiteral("isolationA"), QStringLiteral("isolationB") } },
        { CompositionLine::SludgeForm, {},
          { QStringLiteral("formC"), QStringLiteral("formA"), QStringLiteral("formB") } },
        { CompositionLine::MassTotal,
          { QStringLiteral("Masa wytworzonych komunalnych osadów ściekowych [Mg]") },
          { QStringLiteral("weightA") } },
        { CompositionLine::MassTotal,
          { QStringLiteral("Sucha masa wytworzonych komunalnych osadów ściekowych [Mg]") },
          { QStringLiteral("weightB") } },
    };
    return lines;
}

QString AboutCreated::summaryTitleTable(const QVariant &plantName, const QVariant &year)
{
    return QStringLiteral("<table>")
            + QStringLiteral("<tr>")
            + QStringLiteral("<td width=\"70%\"><p align=\"center\" bold=\"1\">Zbiorcze zestawienie "
                             "danych o wytworzonych komunalnych osadach ściekowych</p></td>")
            + QStringLiteral("<td align=\"left\" width=\"15%\"><p>Nr karty</p></td>")
            + l(QStringLiteral("<td align=\"left\" width=\"15%\"><p>Rok kalendarzowy</p><p>%1</p></td>"),
                year)
            + QStringLiteral("</tr>")
            + QStringLiteral("<tr>")
            + l(QStringLiteral("<td colspan=\"3\"><p>Nazwa oczyszczalni ścieków</p><p>%1</p></td>"),
                Markup::escape(plantName))
            + QStringLiteral("</tr>")
            + QStringLiteral("</table>");
}

QString AboutCreated::decisionTableHead()
{
    return QStringLiteral("<table>")
            + QStringLiteral("<tr><td colspan=\"5\"><p>Decyzje</p></td></tr>")
            + QStringLiteral("<tr>")
            + QStringLiteral("<td width=\"20%\"><p>Decyzja w zakresie gospodarki odpadami</p></td>")
            + QStringLiteral("<td width=\"20%\"><p>Znak decyzji</p></td>")
            + QStringLiteral("<td width=\"20%\"><p>Data wydania decyzji</p></td>")
            + QStringLiteral("<td width=\"20%\"><p>Termin obowiązywania decyzji</p></td>")
            + QStringLiteral("<td width=\"20%\"><p>Organ wydający decyzję</p></td>")
            + QStringLiteral("</tr>");
}

QString AboutCreated::compositionTableHead()
{
    return QStringLiteral("<table>")
            + QStringLiteral("<tr><td colspan=\"4\"><p>Rodzaj obróbki komunalnych osadów ściekowych "
                             "przeprowadzonej przez ich wytwórcę</p></td></tr>")
            + QStringLiteral("<tr>")
            + QStringLiteral("<td width=\"25%\"><p>Skład i właściwości komunalnych osadów "
                             "ściekowych</p></td>")
            + QStringLiteral("<td width=\"25%\"><p>Oznaczona najniższa wartość</p></td>")
            + QStringLiteral("<td width=\"25%\"><p>Oznaczona najwyższa wartość</p></td>")
            + QStringLiteral("<td width=\"25%\"><p>Średnia wartość z wszystkich oznaczeń w ciągu "
                             "roku</p></td>")
            + QStringLiteral("</tr>");
}

QString AboutCreated::compositionRow(const QVariant &label, const QVariant &lowest,
                                     const QVariant &highest, const QVariant &average)
{
    const QString value = QStringLiteral("<td><p align=\"right\">%1</p></td>");
    return QStringLiteral("<tr>")
            + l(QStringLiteral("<td><p>%1</p></td>"), Markup::escape(label))
            + l(value, lowest) + l(value, highest) + l(value, average)
            + QStringLiteral("</tr>");
}

QString AboutCreated::compositionPairRow(const QVariant &label1, const QVariant &label2,
                                         const QVariant &lowest1, const QVariant &lowest2,
                                         const QVariant &highest1, const QVariant &highest2,
                                         const QVariant &average1, const QVariant &average2)
{
    // Each value on its own, so that no value's text is read as a marker.
    const auto pair = [](const QString &cell, const QVariant &first, const QVariant &second) {
        return cell.arg(v(first), v(second));
    };
    const QString values = QStringLiteral("<td><p align=\"right\">%1</p><p align=\"right\">%2</p></td>");
    return QStringLiteral("<tr>")
            + pair(QStringLiteral("<td><p>%1</p><p>%2</p></td>"), Markup::escape(label1),
                   Markup::escape(label2))
            + pair(values, lowest1, lowest2) + pair(values, highest1, highest2)
            + pair(values, average1, average2)
            + QStringLiteral("</tr>");
}

QString AboutCreated::salmonellaRow(const QVariant &isolated, const QVariant &notIsolated)
{
    return boxesRow(QStringLiteral("Bakterie z rodzaju Salmonella w 100 g osadów przeznaczonych do "
                                   "badań"),
                    box("50", "wyizolowano", tick(isolated)) + box("50", "niewyizolowano", tick(notIsolated)));
}

QString AboutCreated::sludgeFormRow(int liquid, int earthy, int pasty)
{
    return boxesRow(QStringLiteral("Postać komunalnych osadów ściekowych"),
                    box("34", "płynna", liquid) + box("33", "ziemista", earthy)
                            + box("33", "mazista", pasty));
}

QString AboutCreated::massTotalRow(const QVariant &label, const QVariant &value)
{
    return QStringLiteral("<tr>")
            + l(QStringLiteral("<td><p>%1</p></td>"), Markup::escape(label))
            + l(QStringLiteral("<td colspan=\"3\"><p>%1</p></td>"), value)
            + QStringLiteral("</tr>");
}

QString AboutCreated::applicationTableHead()
{
    return QStringLiteral("<table>")
            + QStringLiteral("<tr>")
            + QStringLiteral("<td width=\"7%\" rowspan=\"2\"><p>Lp.</p></td>")
            + QStringLiteral("<td colspan=\"2\"><p>Masa zastosowanych komunalnych osadów "
                             "ściekowych</p></td>")
            + QStringLiteral("<td width=\"13%\" rowspan=\"2\"><p>Podmiot władający nieruchomością "
                             "gruntową</p></td>")
            + QStringLiteral("<td width=\"26%\" rowspan=\"2\"><p>Adres</p></td>")
            + QStringLiteral("<td width=\"15%\" rowspan=\"2\"><p>Powierzchnia stosowania komunalnych "
                             "osadów ściekowych [ha]</p></td>")
            + QStringLiteral("<td width=\"10%\" rowspan=\"2\"><p>Typ gleby</p></td>")
            + QStringLiteral("<td width=\"15%\" rowspan=\"2\"><p>Cel stosowania komunalnych osadów "
                             "ściekowych</p></td>")
            + QStringLiteral("</tr>")
            + QStringLiteral("<tr>")
            + QStringLiteral("<td width=\"7%\"><p>[Mg]</p></td>")
            + QStringLiteral("<td width=\"7%\"><p>[Mg] s.m.</p></td>")
            + QStringLiteral("</tr>");
}

QString AboutCreated::preparerTable(const QVariant &firstName, const QVariant &surname,
                                    const QVariant &phone, const QVariant &fax,
                                    const QVariant &email)
{
    return QStringLiteral("<table>")
            + QStringLiteral("<tr><td background-color=\"#e5e5e5\" colspan=\"3\"><p align=\"center\" "
                             "bold=\"1\">Dane sporządzającego</p></td></tr>")
            + QStringLiteral("<tr>")
            + l(QStringLiteral("<td><p>Imię</p><p>%1</p></td>"), Markup::escape(firstName))
            + l(QStringLiteral("<td colspan=\"2\"><p>Nazwisko</p><p>%1</p></td>"), Markup::escape(surname))
            + QStringLiteral("</tr>")
            + QStringLiteral("<tr>")
            + l(QStringLiteral("<td width=\"34%\"><p>Telefon służbowy</p><p>%1</p></td>"),
                Markup::escape(phone))
            + l(QStringLiteral("<td width=\"33%\"><p>Faks służbowy</p><p>%1</p></td>"), Markup::escape(fax))
            + l(QStringLiteral("<td width=\"33%\"><p>E-mail służbowy</p><p>%1</p></td>"),
                Markup::escape(email))
            + QStringLiteral("</tr>")
            + QStringLiteral("<tr>")
            + QStringLiteral("<td><p spacing-bottom=\"40\">Data</p></td>")
            + QStringLiteral("<td><p spacing-bottom=\"40\">Podpis sporządzającego</p></td>")
            + QStringLiteral("<td><p spacing-bottom=\"40\">Podpis i pieczątka posiadacza odpadów</p></td>")
            + QStringLiteral("</tr>")
            + QStringLiteral("</table>");
}
