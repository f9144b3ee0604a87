#include "ControlCharacterFilter.h"

#include "ForbiddenCharacters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>


class tst_ControlCharacterFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ControlCharacterFilter::install();
        ControlCharacterFilter::install();
    }

    void refusedCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("vertical tab") << QStringLiteral("Kowal\x0Bski") << QStringLiteral("Kowalski");
        QTest::newRow("every refused") << QStringLiteral("a") + forbiddenCharacters() + QStringLiteral("b")
                                       << QStringLiteral("ab");
        QTest::newRow("tab and line feed stay") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc");
        QTest::newRow("Polish letters stay") << QStringLiteral("Łódź & <Kutno>") << QStringLiteral("Łódź & <Kutno>");
    }

    void refusedCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(ControlCharacterFilter::cleaned(text), kept);
    }

    // Pasted into any kind of text field of a form, the characters do not stay.
    void pastedIntoFields()
    {
        QWidget form;
        auto *line = new QLineEdit(&form);
        auto *plain = new QPlainTextEdit(&form);
        auto *rich = new QTextEdit(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString pasted = QStringLiteral("ul. Długa") + forbiddenCharacters() + QStringLiteral(" 5");

        QApplication::clipboard()->setText(pasted);
        if (QApplication::clipboard()->text() != pasted)
            QSKIP("no clipboard on this platform");
        line->setFocus();
        line->paste();
        QCOMPARE(line->text(), QStringLiteral("ul. Długa 5"));
        QCOMPARE(line->cursorPosition(), line->text().size());
        QTest::keyClicks(line, QStringLiteral("a"));
        QCOMPARE(line->text(), QStringLiteral("ul. Długa 5a"));

        // A text edit takes a carriage return as the end of a line, as a line feed.
        plain->setFocus();
        plain->paste();
        QCOMPARE(plain->toPlainText(), QStringLiteral("ul. Długa\n 5"));
        rich->setFocus();
        rich->paste();
        QCOMPARE(rich->toPlainText(), QStringLiteral("ul. Długa\n 5"));

        // Typed: a vertical tab by its key.
        QTest::keyClick(line, Qt::Key_K, Qt::ControlModifier);
        line->insert(QStringLiteral("\x0B"));
        QVERIFY(!line->text().contains(QChar(0x0B)));
    }
};

QTEST_MAIN(tst_ControlCharacterFilter)
#include "tst_controlcharacterfilter.moc"
