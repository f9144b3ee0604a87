#include "TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The modules build their documents of typed pieces (PageContent with the
// looks TableCell and Paragraph, ColumnTable): no source of a module writes the tag of a
// paragraph, a heading, a cell, a row, a table, a line or sheet break, a
// check box, an image or a text block by hand. Rich text of the windows (help
// panes, tool tips) is not a printed page and is named here.
class tst_HandwrittenMarkup : public QObject
{
    Q_OBJECT

private slots:
    void noTagsWrittenByHand()
    {
        const QSet<QString> windowRichText{
                QStringLiteral("plugins/industrialwaste/register/IndustrialWastes.cpp"),
                QStringLiteral("plugins/industrialwaste/catalogues/InstallationWhichProducesWastes.cpp"),
                QStringLiteral("plugins/industrialwaste/catalogues/NeutralizationInstallationsTypes.cpp"),
                QStringLiteral("plugins/industrialwaste/catalogues/ElectronicProductField.cpp"),
                QStringLiteral("plugins/industrialwaste/catalogues/Catalogues.cpp"),
                QStringLiteral("plugins/shared/WasteField.cpp")};
        // A tag inside a string literal: what a line of code writes into a page.
        const QRegularExpression tag(
                QStringLiteral("\"[^\"]*</?(p|td|tr|table|h[1-6]|br|break|check|image|text)[ >/]"));
        QStringList found;
        int files = 0;
        QDirIterator it(QStringLiteral(VESTRANO_SOURCE_DIR "/plugins"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(int(qstrlen(VESTRANO_SOURCE_DIR)) + 1);
            // Tests and their support read the markup back.
            if (relative.contains(QLatin1String("/tests/")) || relative.contains(QLatin1String("/testing/"))
                || windowRichText.contains(relative))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int line = 0; line < lines.size(); ++line) {
                const QString code = lines.at(line).trimmed();
                if (!code.startsWith(QLatin1String("//")) && tag.match(code).hasMatch())
                    found.append(QStringLiteral("%1:%2: %3").arg(relative).arg(line + 1).arg(code));
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

VESTRANO_TEST_MAIN(tst_HandwrittenMarkup)
#include "tst_handwrittenmarkup.moc"
