#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// A page's markup read in order as a reader meets what stands outside its
// tables: the text of each paragraph, and "<break>" for each page break.
// The markup leaves an ampersand of a text as it stands, as its reader
// takes it; read here as XML, it is escaped first.
inline QStringList pageReading(const QString &markup)
{
    static const QRegularExpression bareAmpersand(QStringLiteral("&(?!(?:[a-z]+|#[0-9]+|#x[0-9a-fA-F]+);)"));
    QString page = markup;
    page.replace(bareAmpersand, QStringLiteral("&amp;"));
    QStringList texts;
    QXmlStreamReader xml(QStringLiteral("<page>") + page + QStringLiteral("</page>"));
    int tables = 0;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("table"))
            ++tables;
        else if (xml.isEndElement() && xml.name() == QLatin1String("table"))
            --tables;
        else if (xml.isStartElement() && xml.name() == QLatin1String("break"))
            texts.append(QStringLiteral("<break>"));
        else if (xml.isStartElement() && xml.name() == QLatin1String("p") && tables == 0)
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}
