#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Outside programs that tests read their results with: the Poppler tools
// for printed PDF files, unzip for OpenDocument files.
class TestPrograms
{
public:
    // The output of a program's run, or a null text when it could not run.
    static QString output(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The text of a PDF's pages; "-layout" keeps the printed columns, "-raw"
    // the order in which the text was written.
    static QString pdfText(const QString &file, const QString &mode = QStringLiteral("-layout"))
    {
        return output(QStringLiteral("pdftotext"), { mode, file, QStringLiteral("-") });
    }

    // True when the first page of the PDF is wider than high.
    static bool pdfLandscape(const QString &file)
    {
        const QString info = output(QStringLiteral("pdfinfo"), { file });
        const QRegularExpressionMatch size =
                QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
        return size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble();
    }
};
