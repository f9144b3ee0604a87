#include "TransferCardPieces.h"

#include "Document.h"
#include "HouseNumber.h"
#include "Markup.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

namespace {

// A column of the record as text safe for markup; null and missing give "".
QString value(const QSqlRecord &record, const char *name)
{
    return Markup::escape(record.value(QLatin1String(name)).toString());
}

// "<td><p align='center'>value</p></td>"
QString centredCell(const QVariant &value)
{
    return QStringLiteral("<td><p align='center'>") + Document::valueText(value) + QStringLiteral("</p></td>");
}

} // namespace

QString TransferCardPieces::placeAddressOrCommunal(const QSqlRecord &user)
{
    const QString communal = value(user, "iscommunal");
    return communal.isEmpty() ? placeAddress(user) : communal;
}

QString TransferCardPieces::placeAddress(const QSqlRecord &user)
{
    // The place of business keeps its house number in B and its flat in A.
    return address(user, "placeStreet", "placeLocaleNumberB", "placeLocaleNumberA", "placeCode",
                   "placeCity");
}

QString TransferCardPieces::baseAddress(const QSqlRecord &user)
{
    return QStringLiteral("<p>") + baseAddressLines(user) + QStringLiteral("</p>");
}

QString TransferCardPieces::baseAddressLines(const QSqlRecord &user)
{
    return address(user, "baseStreet", "baseLocaleNumberA", "baseLocaleNumberB", "baseCode",
                   "baseCity");
}

QString TransferCardPieces::ownerAddressLines(const QSqlRecord &owner)
{
    return value(owner, "street") + QLatin1Char('\n') + value(owner, "postalCode") + QLatin1Char(' ')
            + value(owner, "city");
}

QString TransferCardPieces::ownerPlace(const QSqlRecord &owner)
{
    return value(owner, "placeStreet") + QLatin1Char('\n') + value(owner, "placeCode")
            + QLatin1Char(' ') + value(owner, "placeCity");
}

QString TransferCardPieces::address(const QSqlRecord &user, const char *street, const char *house,
                                    const char *flat, const char *code, const char *city)
{
    const QString flatNumber = value(user, flat);
    const QString number = flatNumber.isEmpty() ? value(user, house)
                                                : HouseNumber::join(value(user, house), flatNumber);
    return value(user, street) + QLatin1Char(' ') + number + QLatin1Char('\n') + value(user, code)
            + QLatin1Char(' ') + value(user, city);
}

QString TransferCardPieces::wasteCodeKindTable(const QString &code, const QString &kind)
{
    return QStringLiteral("<table><tr><td background-color='#e5e5e5' width='10%'><p>Kod odpadu</p></td>"
                          "<td width='23%'><p>")
            + code
            + QStringLiteral("</p></td><td background-color='#e5e5e5' width='10%'><p>Rodzaj odpadu</p></td>"
                             "<td width='58%'><p>")
            + kind + QStringLiteral("</p></td></tr></table>");
}

QString TransferCardPieces::transferMassTableHead()
{
    const auto head = [](int width, const char *caption) {
        return TableCell::label().width(width).boldText().alignText(TableCell::Align::Center).text(text(caption));
    };
    // The column heads head every sheet of a long list of consignments.
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    head(33, "Data/miesiąc") + head(33, "Masa przekazanych odpadów [Mg]")
                    + head(17, "Numer rejestracyjny pojazdu, przyczepy lub naczepy")
                    + head(17, "Numer certyfikatu oraz numery pojemników")));
}

QString TransferCardPieces::transferMassRow(const QVariant &first, const QVariant &second,
                                            const QVariant &third)
{
    return QStringLiteral("<tr>") + centredCell(first) + centredCell(second) + centredCell(third)
            + QStringLiteral("<td></td></tr>");
}

QString TransferCardPieces::requestTable(const QString &request, const QStringList &answers,
                                         const QList<int> &values, const QString &paragraph)
{
    if (answers.size() != values.size())
        return paragraph + QStringLiteral("!!!</p>");
    const auto answer = [&values](int index) { return QString::number(values.value(index, 0)); };
    return QStringLiteral("<table border=\"1\"><tr border=\"1\">"
                          "<td border=\"1\" background-color='#e5e5e5' width=\"32%\">")
            + paragraph + request
            + QStringLiteral("</p></td>"
                             "<td border=\"0\" width='33%' align=\"center\">")
            + paragraph + QStringLiteral("TAK</p><check checked=\"") + answer(0)
            + QStringLiteral("\"/></td>"
                             "<td border=\"0\" width='34%' align=\"center\">")
            + paragraph + QStringLiteral("NIE</p><check checked=\"") + answer(1)
            + QStringLiteral("\"/></td>"
                             "<td border=\"0\" width='1%' align=\"center\"></td>"
                             "<td border=\"1\" width='0%' align=\"center\"></td>"
                             "</tr></table>");
}
