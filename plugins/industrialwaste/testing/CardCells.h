#pragma once

#include "CellForms.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The cells of the transfer cards' tables as their tests name them: a cell
// of a text and its form (CellForms), the paragraph attributes MarkupCells
// leaves aside, and the signature row every card closes with.
namespace CardCells {

// A cell of the text (UTF-8) and the form, "text|form".
inline QString cell(const char *utf8, const char *form)
{
    return QString::fromUtf8(utf8) + QLatin1Char('|') + QLatin1String(form);
}

// The values of a paragraph attribute ("spacing-top", "font-size") in the
// markup, in order.
inline QList<int> paragraphValues(const QString &markup, const char *name)
{
    const QRegularExpression attribute(QStringLiteral("<p\\s[^>]*%1=['\"](\\d+)['\"]").arg(QLatin1String(name)));
    QList<int> found;
    for (auto match = attribute.globalMatch(markup); match.hasNext();)
        found.append(match.next().captured(1).toInt());
    return found;
}

// The attributes of the first tag of the name ("table", "tr") in the
// markup, which MarkupCells leaves aside; empty for none.
inline QMap<QString, QString> tagAttributes(const QString &markup, const char *name)
{
    const QRegularExpression tag(QStringLiteral("<%1(\\s[^>]*)?>").arg(QLatin1String(name)));
    return MarkupCells::attributes(tag.match(markup).captured(1));
}

// Whether the markup is a framed table: a border round the table (its cells
// name their own frames).
inline bool framedTable(const QString &markup)
{
    const QMap<QString, QString> border{{QStringLiteral("border"), QStringLiteral("1")}};
    return markup.startsWith(QStringLiteral("<table")) && tagAttributes(markup, "table") == border;
}

// The signature row of the cards: the three confirmations over their
// signatures' caption, left-aligned, the last across two columns.
inline CellForms::Rows signatureRow(const char *carrier, const char *caption)
{
    const auto signature = [caption](const char *confirmation, const char *form) {
        return QString::fromUtf8(confirmation) + QLatin1Char('\n') + QString::fromUtf8(caption) + QLatin1Char('|')
                + QLatin1String(form);
    };
    return {{signature("Potwierdzam przekazanie odpadu", "32% left"), signature(carrier, "34% left"),
             signature("Potwierdzam przyjęcie odpadu", "span 2 left")}};
}

// The card's number and year as the title row prints them, each beside its
// shaded label.
inline QStringList numberAndYear(const QString &number, const QString &year)
{
    return {QStringLiteral("Nr karty|shade bold 10%"), number + QStringLiteral("|10%"),
            QStringLiteral("Rok kalendarzowy|shade bold 10%"), year + QStringLiteral("|10%")};
}

// The number and year cells of a card's title row, the first row of its
// first table, as numberAndYear gives them.
inline QStringList numberAndYearOf(const QString &markup)
{
    return CellForms::tables(markup).value(0).value(0).mid(1);
}

// The name of a party of the card: the paragraph under the caption that
// ends with the party's role ("przekazuje odpad"); empty for none.
inline QString partyName(const QString &markup, const char *role)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells) {
                if (cell.text.section(QLatin1Char('\n'), 0, 0).endsWith(QString::fromUtf8(role)))
                    return cell.text.section(QLatin1Char('\n'), 2, 2);
            }
        }
    }
    return QString();
}

// The cells of the card's waste: its code and its kind beside their labels.
inline QStringList wasteCells(const QString &markup)
{
    for (const CellForms::Rows &table : CellForms::tables(markup)) {
        if (table.value(0).value(0) == QLatin1String("Kod odpadu|shade 10%"))
            return table.first();
    }
    return QStringList();
}

// The rows of the consignments of a card: the rows of its last table
// between the head and the signature row that closes it.
inline CellForms::Rows consignmentRows(const QString &markup)
{
    const MarkupCells::Table table = MarkupCells::tables(markup).value(MarkupCells::tables(markup).size() - 1);
    CellForms::Rows rows;
    for (qsizetype row = 0; row + 1 < table.size(); ++row) {
        if (!table.at(row).head)
            rows.append(CellForms::forms(table.at(row)));
    }
    return rows;
}

} // namespace CardCells
