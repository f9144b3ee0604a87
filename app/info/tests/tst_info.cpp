/*
 * Checks the four information dialogs: their form properties, their opening on the screen, their
 * texts, and the way links leave the address list. The dialogs come from factories in a data
 * table, which two tests share, so each run builds a fresh one. The address list is read back
 * through the document's table cells, not by searching the HTML. Link clicks are caught by a
 * handler put into UrlOpener, which cleanup takes out again after each test.
 */
#include "info/Config.h"
#include "info/BackupInformation.h"
#include "info/Licencja.h"
#include "info/Um.h"

#include "DialogOpening.h"
#include "UrlOpener.h"
#include "WidgetFit.h"

#include "TestMain.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<QDialog *()>;

// Finds the browser by its object name, so renaming it in a form makes this return null.
QTextBrowser *browser(QDialog &dialog)
{
    return dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
}

// The table of the address list.
QTextTable *addressTable(QTextBrowser *text)
{
    QTextCursor cursor(text->document());
    // Walks from the start one character at a time until the cursor stands inside a table. A
    // document without one ends the walk and gives null, which the caller must check.
    while (!cursor.atEnd()) {
        if (QTextTable *table = cursor.currentTable())
            return table;
        cursor.movePosition(QTextCursor::NextCharacter);
    }
    return nullptr;
}

QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects from the cell's first position to its last, keeping the anchor at the start.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // The fragment's plain text turns the line breaks within a cell into '\n', which the tests
    // split on. QTextCursor::selectedText would leave them as Unicode separators.
    return cursor.selection().toPlainText();
}

} // namespace

// Lets a Factory travel through a QTest data column and QFETCH, which store values as QVariant.
Q_DECLARE_METATYPE(Factory)

class tst_Info : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after each test function and data row, even a failed one. The handler of
        // linksOpenInTheSystemBrowser refers to a local list, so it must not outlive that test.
        UrlOpener::setHandler({});
    }

    void dialogsAsSpecified_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        // False marks a dialog that has no text browser and no buttons.
        QTest::addColumn<bool>("text");
        // The leading "::" is needed: inside this class the plain name means the test slot
        // backupInformation, not the function that gives the text.
        QTest::newRow("Info") << Factory([] { return new InfoPage(::backupInformation()); })
                              << "Informacje o tworzeniu kopii zapasowej" << QSize(838, 270) << true;
        QTest::newRow("Licencja") << Factory([] { return new Licencja; }) << "Warunki licencji"
                                  << QSize(667, 610) << true;
        QTest::newRow("Um") << Factory([] { return new Um; }) << "Baza adresowa Urzędów Marszałkowskich"
                            << QSize(1064, 615) << true;
        QTest::newRow("Config") << Factory([] { return new Config; }) << "Ustawienia" << QSize(400, 300)
                                << false;
    }

    void dialogsAsSpecified()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(bool, text);
        std::unique_ptr<QDialog> dialog(factory());
        // The row's tag doubles as the expected object name, so a tag can't be reworded freely.
        QCOMPARE(dialog->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        if (!text) {
            // Such a dialog must have no child widgets at all, and the checks below would find
            // nothing to work on.
            QVERIFY(dialog->findChildren<QWidget *>().isEmpty());
            return;
        }
        QCOMPARE(dialog->minimumSize(), QSize(300, 200));
        QTextBrowser *shown = browser(*dialog);
        QVERIFY(shown->isReadOnly());
        QVERIFY(!shown->toPlainText().trimmed().isEmpty());

        // Its one button, OK, closes it.
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->buttons().size(), 1);
        QVERIFY(!buttons->centerButtons());
        dialog->show();
        // click() runs the connected slots before it returns, so the result can be checked at
        // once.
        buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // Opened as the program opens every dialog (DialogOpening): within the
    // screen, at least at its form's size where the screen has the room,
    // with the focus in its form.
    void dialogsOpenFitted_data()
    {
        // Uses the same rows, so a dialog added there is also tested for its opening.
        dialogsAsSpecified_data();
    }

    void dialogsOpenFitted()
    {
        QFETCH(Factory, factory);
        // Installed before the dialog is made and shown, so that its opening is covered.
        DialogOpening::installEverywhere();
        std::unique_ptr<QDialog> dialog(factory());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Lets events still queued after the exposure run before the dialog is measured.
        QTest::qWait(0);
        const QStringList problems = WidgetFit::dialogOpeningProblems(dialog.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void backupInformation()
    {
        InfoPage dialog(::backupInformation());
        const QString text = browser(dialog)->toPlainText();
        const QStringList paragraphs = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A failed comparison leaves the test, so the at() calls below stay within the list.
        QCOMPARE(paragraphs.size(), 4);
        QVERIFY(paragraphs.at(0).startsWith(QStringLiteral(
                "Wybranie opcji „Importuj/Eksportuj bazę danych” spowoduje uruchomienie programu")));
        QVERIFY(paragraphs.at(0).contains(QStringLiteral("„Vestrano – Kopie zapasowe”")));
        QVERIFY(paragraphs.at(0).contains(QStringLiteral("„.backup”")));
        QCOMPARE(paragraphs.at(1).trimmed(), QStringLiteral("Ogólne zasady bezpieczeństwa baz danych:"));
        QVERIFY(paragraphs.at(2).startsWith(QStringLiteral("·")));
        QVERIFY(paragraphs.at(2).contains(QStringLiteral("Kopie bezpieczeństwa powinny być tworzone regularnie")));
        QVERIFY(paragraphs.at(3).contains(QStringLiteral(
                "Plik z kopią bezpieczeństwa (.backup) powinien być przechowywany na innym dysku niż dane programu")));
    }

    void sixteenOfficesInOrder()
    {
        Um dialog;
        QTextTable *table = addressTable(browser(dialog));
        QVERIFY(table);
        QCOMPARE(table->columns(), 5);
        // One heading row and sixteen offices. A new office changes this number, the list of names
        // and the loop's bound below.
        QCOMPARE(table->rows(), 17);
        QStringList header;
        for (int column = 0; column < 5; ++column)
            header << cellText(table, 0, column);
        QCOMPARE(header, QStringList({"Nazwa/Adres", "Wydział środowiska/gospodarki odpadami", "Numery telefonów",
                                      "E-mail", "Gospodarka odpadami"}));

        const QStringList voivodeships = {
            "Mazowieckiego", "Dolnośląskiego", "Śląskiego", "Pomorskiego", "Zachodniopomorskiego",
            "Wielkopolskiego", "Małopolskiego", "Lubelskiego", "Podkarpackiego", "Łódzkiego",
            "Podlaskiego", "Świętokrzyskiego", "Opolskiego", "Lubuskiego", "Kujawsko-Pomorskiego",
            "Warmińsko-Mazurskiego",
        };
        for (int row = 1; row <= 16; ++row) {
            const QStringList name = cellText(table, row, 0).split(QLatin1Char('\n'));
            // Table row 0 holds the headings, so row 1 belongs to name 0.
            QCOMPARE(name.first(), QStringLiteral("Urząd Marszałkowski Województwa ") + voivodeships.at(row - 1));
            QCOMPARE(cellText(table, row, 4), QStringLiteral("zobacz"));
        }
        QCOMPARE(cellText(table, 1, 0).split(QLatin1Char('\n')).at(1),
                 QStringLiteral("ul. Jagiellońska 26, 03-719 Warszawa"));
        QCOMPARE(cellText(table, 2, 1).split(QLatin1Char('\n')),
                 QStringList({"ul. Walońska 3-5", "(POK. 015, PARTER)", "50-413 Wrocław"}));
        // Row 10 is Łódzkiego, whose seven numbers are written in two adjoining literals; a lost
        // "|" at the seam would give six lines.
        QCOMPARE(cellText(table, 10, 2).split(QLatin1Char('\n')).size(), 7);
    }

    void linksOpenInTheSystemBrowser()
    {
        QList<QUrl> opened;
        // Stands in for the system's browser: it records the address and reports success, so no
        // real program starts.
        UrlOpener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        Um dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTextBrowser *text = browser(dialog);
        const QString before = text->toHtml();

        // Click into the middle of the first "zobacz".
        QTextCursor link = text->document()->find(QStringLiteral("zobacz"));
        QVERIFY(!link.isNull());
        // The word has six letters, so three past its start puts the cursor in the middle of the
        // link.
        link.setPosition(link.selectionStart() + 3);
        text->setTextCursor(link);
        text->ensureCursorVisible();
        const QPoint point = text->cursorRect(link).center();
        // cursorRect is given in the viewport's coordinates, so the click goes to the viewport and
        // not to the browser widget. It must follow ensureCursorVisible, which may scroll.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, point);

        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("https"));
        // The first "zobacz" in the document belongs to the first office, Mazowieckiego.
        QCOMPARE(opened.first().host(), QStringLiteral("www.mazovia.pl"));
        // The dialog still shows the address list.
        QVERIFY(text->source().isEmpty());
        QCOMPARE(text->toHtml(), before);
    }
};

VESTRANO_TEST_MAIN(tst_Info)
#include "tst_info.moc"
