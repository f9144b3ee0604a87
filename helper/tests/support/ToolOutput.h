#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What the command-line tools say of the files a test wrote: any program's
// output, and a PDF's text and page shape through poppler's tools.
class ToolOutput
{
public:
    // The standard output of a program's run, or a null text when it could
    // not run or failed.
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The text of a PDF laid out as on the page (or in reading order without
    // the flag); a null text when the file could not be read.
    static QString pdfText(const QString &file, bool layout = true)
    {
        QStringList arguments{ file, QStringLiteral("-") };
        if (layout)
            arguments.prepend(QStringLiteral("-layout"));
        return run(QStringLiteral("pdftotext"), arguments);
    }

    // The number of pages of a PDF; 0 when the file could not be read.
    static int pdfPageCount(const QString &file)
    {
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(run(QStringLiteral("pdfinfo"), { file }));
        return pages.captured(1).toInt();
    }

    // True when the texts stand in the text one after another, each searched
    // from the end of the one before; warns of the first one missing.
    static bool inOrder(const QString &text, const QStringList &parts)
    {
        qsizetype from = 0;
        for (const QString &part : parts) {
            from = text.indexOf(part, from);
            if (from < 0) {
                qWarning("missing or out of order: %s", qPrintable(part));
                return false;
            }
            from += part.size();
        }
        return true;
    }

    // True when the first page of the PDF is wider than high.
    static bool landscape(const QString &file)
    {
        const QRegularExpressionMatch size = QRegularExpression(
                QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"))
                .match(run(QStringLiteral("pdfinfo"), { file }));
        return size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble();
    }
};
