/*
 * Tests the filter that turns control characters into spaces, first as a plain function on strings
 * and then through real fields with the filter installed. initTestCase() installs it once for the
 * whole run, and the widget tests rely on that. A one-line field gives up tabs and line breaks
 * too, while a field of many lines keeps them. The widget tests also check that the cursor stays
 * behind the replaced text, since further typing depends on it.
 */
#include "ControlCharacterFilter.h"

#include "ForbiddenCharacters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <algorithm>


class tst_ControlCharacterFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installing a second time has to be harmless; the tests below run with both calls made.
        ControlCharacterFilter::install();
        ControlCharacterFilter::install();
    }

    void refusedCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QString>("kept");
        // A \x escape takes in every hex digit that follows it, so the next letter must not be one
        // of 0-9 or A-F. Here the K ends it.
        QTest::newRow("vertical tab") << QStringLiteral("Jan\x0BKowalski") << true << QStringLiteral("Jan Kowalski");
        QTest::newRow("vertical tab, many lines")
                << QStringLiteral("Składowisko\x0BPółnoc") << false << QStringLiteral("Składowisko Północ");
        // One space for each refused character: a run of them is not joined into a single space.
        QTest::newRow("every refused") << QStringLiteral("a") + forbiddenCharacters() + QStringLiteral("b") << false
                                       << QStringLiteral("a") + QString(forbiddenCharacters().size(), QLatin1Char(' '))
                        + QStringLiteral("b");
        QTest::newRow("tab and line feed stay in many lines")
                << QStringLiteral("a\tb\nc") << false << QStringLiteral("a\tb\nc");
        QTest::newRow("tab and line feed in one line") << QStringLiteral("a\tb\nc") << true << QStringLiteral("a b c");
        // CR LF counts as one line break and gives one space, not two.
        QTest::newRow("CR LF in one line") << QStringLiteral("ul. Długa\r\n5") << true << QStringLiteral("ul. Długa 5");
        QTest::newRow("Polish letters stay") << QStringLiteral("Łódź & <Kutno>") << true << QStringLiteral("Łódź & <Kutno>");
    }

    void refusedCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, oneLine);
        QFETCH(QString, kept);
        QCOMPARE(ControlCharacterFilter::cleaned(text, oneLine ? ControlCharacterFilter::OneLine
                                                              : ControlCharacterFilter::MultiLine),
                 kept);
    }

    // Every control character and the line and paragraph separators become
    // spaces in a one-line field, as typed or pasted; a field of many lines
    // keeps its line feeds, and takes the separators as line feeds.
    void controlsAndSeparators_data()
    {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("oneLine");
        QTest::addColumn<QString>("manyLines");
        QTest::newRow("DEL") << QStringLiteral("Jan\x7FKowalski") << QStringLiteral("Jan Kowalski")
                             << QStringLiteral("Jan Kowalski");
        QTest::newRow("NEL") << QStringLiteral("Jan\u0085Kowalski") << QStringLiteral("Jan Kowalski")
                             << QStringLiteral("Jan Kowalski");
        QTest::newRow("C1 control") << QStringLiteral("Jan\u009BKowalski") << QStringLiteral("Jan Kowalski")
                                    << QStringLiteral("Jan Kowalski");
        QTest::newRow("first and last C1") << QStringLiteral("a\u0080b\u009Fc") << QStringLiteral("a b c")
                                           << QStringLiteral("a b c");
        // The escape ends after four digits: U+2028 followed by the house number 5.
        QTest::newRow("line separator") << QStringLiteral("ul. Długa\u20285") << QStringLiteral("ul. Długa 5")
                                        << QStringLiteral("ul. Długa\n5");
        QTest::newRow("paragraph separator") << QStringLiteral("ul. Długa\u20295")
                                             << QStringLiteral("ul. Długa 5") << QStringLiteral("ul. Długa\n5");
        QTest::newRow("line feed") << QStringLiteral("ul. Długa\n5") << QStringLiteral("ul. Długa 5")
                                   << QStringLiteral("ul. Długa\n5");
        // Letters beyond them stay.
        QTest::newRow("Polish letters and a dash")
                << QStringLiteral("Łódź \u2013 Bałuty") << QStringLiteral("Łódź \u2013 Bałuty")
                << QStringLiteral("Łódź \u2013 Bałuty");
    }
    void controlsAndSeparators()
    {
        QFETCH(QString, inserted);
        QFETCH(QString, oneLine);
        QFETCH(QString, manyLines);
        QWidget form;
        auto *line = new QLineEdit(&form);
        auto *plain = new QPlainTextEdit(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Inserted as a paste or an input method puts text in.
        line->setFocus();
        // The brackets are typed before and after the insertion. The closing one lands at the end
        // only if the cursor is left behind the inserted text.
        QTest::keyClicks(line, QStringLiteral("["));
        line->insert(inserted);
        QTest::keyClicks(line, QStringLiteral("]"));
        QCOMPARE(line->text(), QLatin1Char('[') + oneLine + QLatin1Char(']'));
        plain->setFocus();
        plain->insertPlainText(inserted);
        // What the form reads of the field, as the data mapper does.
        QCOMPARE(plain->toPlainText(), manyLines);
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
        // Where the platform does not give the text back unchanged, a paste proves nothing, so the
        // test is skipped rather than failed.
        if (QApplication::clipboard()->text() != pasted)
            QSKIP("no clipboard on this platform");
        // Each refused character is a space: the words it stood between
        // stay apart.
        const auto kept = [](const QString &text) {
            // simplified() folds each run of white space into one space, so the number of spaces
            // is not checked here, just that no refused character is left and the words stand
            // apart.
            return std::none_of(text.cbegin(), text.cend(), ControlCharacterFilter::refused)
                    && text.simplified() == QStringLiteral("ul. Długa 5");
        };
        line->setFocus();
        line->paste();
        // simplified() folds line feeds as well, so in the one-line field they are looked for
        // separately.
        QVERIFY2(kept(line->text()) && !line->text().contains(QLatin1Char('\n')), qPrintable(line->text()));
        // Replacing the text must not move the cursor: the letter typed next has to follow the 5.
        QCOMPARE(line->cursorPosition(), line->text().size());
        QTest::keyClicks(line, QStringLiteral("a"));
        QVERIFY(line->text().endsWith(QStringLiteral(" 5a")));

        plain->setFocus();
        plain->paste();
        QVERIFY2(kept(plain->toPlainText()), qPrintable(plain->toPlainText()));
        rich->setFocus();
        rich->paste();
        QVERIFY2(kept(rich->toPlainText()), qPrintable(rich->toPlainText()));

        // A line feed stays in a field of many lines.
        plain->clear();
        // The two characters are treated differently in one paste: the vertical tab becomes a
        // space, the line feed is kept.
        QApplication::clipboard()->setText(QStringLiteral("Jan\x0BKowalski\nul. Długa"));
        plain->paste();
        QCOMPARE(plain->toPlainText(), QStringLiteral("Jan Kowalski\nul. Długa"));

        // Typed: a vertical tab by its key, amid a name.
        line->clear();
        QTest::keyClicks(line, QStringLiteral("Jan"));
        // The rest of the name is typed straight after this, so it comes out in order only if the
        // cursor follows the replaced character.
        line->insert(QStringLiteral("\x0B"));
        QTest::keyClicks(line, QStringLiteral("Kowalski"));
        QCOMPARE(line->text(), QStringLiteral("Jan Kowalski"));
    }
};

// Creates the QApplication that the fields and the clipboard need before the tests run.
QTEST_MAIN(tst_ControlCharacterFilter)
#include "tst_controlcharacterfilter.moc"
