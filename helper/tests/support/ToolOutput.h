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

    // True when the first page of the PDF is wider than high.
    static bool landscape(const QString &file)
    {
        const QRegularExpressionMatch size = QRegularExpression(
                QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"))
                .match(run(QStringLiteral("pdfinfo"), { file }));
        return size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble();
    }
};
