#include "MarkupFaults.h"

#include "TestMain.h"

// The check of the document walk for markup that prints other than the form
// means: the faults found in the documents before, and what it leaves alone.
class tst_MarkupFaults : public QObject {
    Q_OBJECT

private slots:
    void found_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("faults");

        QTest::newRow("room for writing inside a caption")
                << QStringLiteral("<table><tr><td><p>Nr regon <p></p><p></p></p></td></tr></table>")
                << QStringList{ QStringLiteral("a paragraph inside the paragraph \"Nr regon\""),
                                QStringLiteral("a paragraph inside the paragraph \"Nr regon\"") };
        QTest::newRow("a holder's name inside its caption")
                << QStringLiteral("<td><p>Nazwa i adres posiadacza\n\n<p>Firma</p></p><p>Adres</p></td>")
                << QStringList{ QStringLiteral("a paragraph inside the paragraph \"Nazwa i adres posiadacza Firma Adres\"") };
        QTest::newRow("a section title inside a bold paragraph")
                << QStringLiteral("<td colspan=\"2\"><p bold=\"1\"><p align=\"center\" bold=\"1\">Dane</p></p></td>")
                << QStringList{ QStringLiteral("a paragraph inside the paragraph \"Dane\"") };
        QTest::newRow("an unfilled check box")
                << QStringLiteral("<td><p>TAK</p><check checked=\"%1\"/></td><td><p>NIE</p><check checked=\"%2\"/></td>")
                << QStringList{ QStringLiteral("the marker %1 unfilled after \"TAK\""),
                                QStringLiteral("the marker %2 unfilled after \"TAK NIE\"") };

        // Paragraphs one after another, empty ones, widths in percent, a
        // paragraph of the rich text's "<pre>", a heading.
        QTest::newRow("sound markup")
                << QStringLiteral("<h2 align=\"center\">Tabela</h2><table><tr><td width=\"100%\"><p>Nr regon </p><p></p>"
                                  "<p/><p align='center'>50%</p></td></tr></table><pre>x</pre><p>1</p>")
                << QStringList();
    }

    void found()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, faults);
        QCOMPARE(MarkupFaults::found(markup), faults);
    }
};

VESTRANO_TEST_MAIN(tst_MarkupFaults)
#include "tst_markupfaults.moc"
