#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a written PDF holds, read with the poppler tools.
class PdfFiles
{
public:
    // The standard output of a program's run, or a null text when it failed.
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The text of the whole file, laid out as on the pages.
    static QString text(const QString &file)
    {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    }

    // The number of pages; 0 when the file cannot be read.
    static int pageCount(const QString &file)
    {
        static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
        return pages.match(run(QStringLiteral("pdfinfo"), {file})).captured(1).toInt();
    }

    // True when the texts stand in the page text one after another, each
    // searched from the end of the one before; warns of the first missing.
    static bool inOrder(const QString &page, const QStringList &texts)
    {
        qsizetype from = 0;
        for (const QString &part : texts) {
            from = page.indexOf(part, from);
            if (from < 0) {
                qWarning("missing or out of order: %s", qPrintable(part));
                return false;
            }
            from += part.size();
        }
        return true;
    }

    // True when the first page is wider than high.
    static bool landscape(const QString &file)
    {
        static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
        const QRegularExpressionMatch match = size.match(run(QStringLiteral("pdfinfo"), {file}));
        return match.hasMatch() && match.captured(1).toDouble() > match.captured(2).toDouble();
    }
};
