#include "documents/Documents.h"
#include "documents/Record.h"
#include "documents/SimpleInvoice.h"
#include "invoices/Invoices.h"
#include "testing/InvoiceTesting.h"

#include "DateEdit.h"
#include "DocumentWork.h"
#include "KestrionReportProbe_p.h"
#include "SheetPreview.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "PaintedTypeSizes.h"
#include "ToolOutput.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The PDF's text with white space folded: in reading order, or laid out as
// on the page.
QString pdfText(const QString &file, bool layout = false)
{
    return ToolOutput::pdfText(file, layout).simplified();
}

QPushButton *button(QWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QLatin1String(name));
}

// Chooses the register in the tree and goes on to the period form.
QWidget *periodForm(Documents &page)
{
    auto *tree = page.findChild<QTreeView *>();
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    button(&page, "next")->click();
    return page.findChild<QCheckBox *>(QStringLiteral("sum"))
            ? page.findChild<QCheckBox *>(QStringLiteral("sum"))->parentWidget()
            : nullptr;
}

// True when every text stands in the whole text, in this order.
bool inOrder(const QString &whole, const QStringList &texts)
{
    int at = 0;
    for (const QString &text : texts) {
        at = whole.indexOf(text, at);
        if (at < 0)
            return false;
        at += text.size();
    }
    return true;
}

// The sheet of a stored invoice as the document page prints it, and its PDF
// written into the file.
PaintedTypeSizes::Sheet printedSheet(int id, const QString &file)
{
    Documents page;
    page.showInvoice(id);
    ListedPages(&page).setCurrentRow(0);
    if (!page.exportTo(file, QString()))
        return {};
    const QList<PaintedTypeSizes::Sheet> sheets =
            PaintedTypeSizes::ofPrinted(page.content(0), SimpleInvoice().orientation());
    return sheets.size() == 1 ? sheets.first() : PaintedTypeSizes::Sheet();
}

// The size of the type of a text drawn on the sheet, 0 when none is.
double pointsOf(const PaintedTypeSizes::Sheet &sheet, const QString &text)
{
    for (const PaintedTypeSizes::Item &item : sheet.items) {
        if (item.text.trimmed() == text)
            return item.points;
    }
    return 0;
}

// The renderer stops its layout at `sheets` sheets while it lives, as it
// does at its usual bound.
class SheetBound
{
public:
    explicit SheetBound(int sheets) { Kestrion::ReportProbe::setSheetBound(sheets); }
    ~SheetBound() { Kestrion::ReportProbe::setSheetBound(0); }
    Q_DISABLE_COPY(SheetBound)
};

} // namespace

class tst_InvoiceDocuments : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return {
            "INSERT INTO invoices (id, numberA, numberB, city, date, saleDate, fixedDate, buyerName, "
            "comment) VALUES (1, 3, '2024', 'Kraków', '2024-03-15', '2024-03-14', '2024-03-29', "
            "'A<B & C', 'Zapłata <do> końca miesiąca')",
            "INSERT INTO invoice_products (invoice_id, name, pkwiu, count, price, tax) "
            "VALUES (1, 'Papier', '38.11.21', 2, 10, '23')",
        };
    }

private slots:
    void tree()
    {
        Documents page;
        auto *model = page.findChild<QTreeView *>()->model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Dokumenty"));
        QCOMPARE(model->rowCount(model->index(0, 0)), 1);
        QCOMPARE(model->index(0, 0, model->index(0, 0)).data().toString(),
                 QStringLiteral("Ewidencja faktur"));
    }

    void periodForm()
    {
        Documents page;
        QPointer<QWidget> form = ::periodForm(page);
        QVERIFY(form);
        QCOMPARE(form->findChild<QGroupBox *>()->title(), QStringLiteral("Okres raportowania"));
        QCOMPARE(form->findChild<QCheckBox *>()->text(), QStringLiteral("Suma mas odpadów"));
        QHash<QString, QVariant> values = page.data(form);
        QVERIFY(values.value(QStringLiteral("dateFrom")).toDate().isNull());
        QVERIFY(values.value(QStringLiteral("dateTo")).toDate().isNull());
        QCOMPARE(values.value(QStringLiteral("sum")), QVariant(false));

        form->findChild<DateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2024, 3, 1));
        form->findChild<QCheckBox *>()->setChecked(true);
        values = page.data(form);
        QCOMPARE(values.value(QStringLiteral("dateFrom")).toDate(), QDate(2024, 3, 1));
        QCOMPARE(values.value(QStringLiteral("sum")), QVariant(true));

        // Back and on again: a fresh, empty form.
        button(&page, "previous")->click();
        QWidget *again = ::periodForm(page);
        QVERIFY(!form);
        QVERIFY(again);
        QVERIFY(again->findChild<DateEdit *>(QStringLiteral("dateFrom"))->date().isNull());
        QVERIFY(!again->findChild<QCheckBox *>()->isChecked());
        QCOMPARE(page.data(nullptr).value(QStringLiteral("sum")), QVariant(false));
    }

    // "Dalej" goes on only with dates that exist and "Od" not after "Do":
    // a refusal names the field, the form stays as typed, and no register
    // is made of a period nobody asked for.
    void periodIsCheckedAtNext_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no such day") << "2026-02-30" << "2026-03-31"
                                     << "Pole „Od” w grupie „Okres raportowania”: data 2026-02-30 nie "
                                        "istnieje.";
        QTest::newRow("no such month") << "2024-03-01" << "2024-13-01"
                                       << "Pole „Do” w grupie „Okres raportowania”: data 2024-13-01 nie "
                                          "istnieje.";
        QTest::newRow("start after end") << "2024-04-01" << "2024-03-01"
                                         << "Pole „Do” w grupie „Okres raportowania” (2024-03-01) nie "
                                            "może zawierać daty wcześniejszej niż pole „Od” w grupie "
                                            "„Okres raportowania” (2024-04-01).";
        QTest::newRow("a month") << "2024-03-01" << "2024-03-31" << "";
    }
    void periodIsCheckedAtNext()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, refusal);
        MessageAnswers answers;
        Documents page;
        page.show();
        QVERIFY(::periodForm(page));
        auto *dateFrom = page.findChild<DateEdit *>(QStringLiteral("dateFrom"));
        auto *dateTo = page.findChild<DateEdit *>(QStringLiteral("dateTo"));
        QTest::keyClicks(dateFrom, from);
        QTest::keyClicks(dateTo, to);
        button(&page, "next")->click();
        if (refusal.isEmpty()) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QVERIFY(ListedPages(&page).isVisible());
            return;
        }
        QCOMPARE(answers.texts(), QStringList{ QStringLiteral("Nie przygotowano dokumentu.\n") + refusal });
        QVERIFY(dateFrom->isVisible() && button(&page, "next")->isVisible());
        QCOMPARE(dateFrom->findChild<QLineEdit *>()->text(), from);
        QCOMPARE(dateTo->findChild<QLineEdit *>()->text(), to);
        QVERIFY(!ListedPages(&page).isVisible());
    }

    void printPageShowsTheStoredInvoice()
    {
        MessageAnswers answers;
        QWidget area;
        auto *layout = new QVBoxLayout(&area);
        auto *editor = new Invoices;
        layout->addWidget(editor);
        area.show();
        settle();
        QVERIFY(selectId(editor, 1));
        auto *city = editor->centralWidget()->findChild<QLineEdit *>(QStringLiteral("city"));
        city->setText(QStringLiteral("Gdańsk"));

        editor->documentButton()->click();
        QVERIFY(editor->isHidden());
        QPointer<Documents> page = area.findChild<Documents *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(page);
        settle();
        QVERIFY(page->isVisible());
        QCOMPARE(button(page, "previous")->text(), QStringLiteral("Wróć"));
        QVERIFY(page->content(0).contains(QStringLiteral("Kraków, dn. 15-03-2024")));
        QVERIFY(!page->content(0).contains(QLatin1String("Gdańsk")));

        button(page, "previous")->click();
        QVERIFY(!editor->isHidden());
        QCOMPARE(city->text(), QStringLiteral("Gdańsk"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
        QVERIFY(answers.asked().isEmpty());
    }

    void printPageWithoutAStoredInvoice()
    {
        QVERIFY(ModuleDatabase::run({ "DELETE FROM invoices" }));
        QWidget area;
        auto *layout = new QVBoxLayout(&area);
        auto *editor = new Invoices;
        layout->addWidget(editor);
        settle();
        editor->documentButton()->click();
        QVERIFY(!editor->isHidden());
        QVERIFY(!area.findChild<Documents *>());
    }

    void printedInvoice()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("faktura.pdf"));
        Documents page;
        page.showInvoice(1);
        // The user picks the page in the list, as for every export.
        ListedPages(&page).setCurrentRow(0);
        QVERIFY(page.exportTo(file, QString()));
        QVERIFY(!ToolOutput::landscape(file));
        // Texts with markup characters print as written.
        const QString text = pdfText(file);
        QVERIFY2(text.contains(QLatin1String("A<B & C"))
                         && text.contains(QStringLiteral("Zapłata <do> końca miesiąca"))
                         && text.contains(QStringLiteral(
                                 "Słownie: dwadzieścia cztery zł. i sześćdziesiąt gr.")),
                 qPrintable(text));
        const QString laidOut = pdfText(file, true);
        // Every date in one form, dd-MM-yyyy.
        QVERIFY2(inOrder(laidOut, { "FAKTURA VAT NR 3/2024", "Kraków, dn. 15-03-2024",
                                 "Data sprzed. 14-03-2024", "Termin płatności 29-03-2024", "A<B & C",
                                 "1 Papier 38.11.21 2,000 10 00 20 00 23 4 60 24 60", "Słownie:",
                                 "RAZEM 20 00 4 60 24 60", "W TYM 20 00 23 4 60 24 60",
                                 "DO ZAPŁATY 4 60 24 60", "Uwagi:" }),
                 qPrintable(laidOut));
    }

    // The largest amounts an invoice accepts (a gross of up to
    // 999 999 999 999,99 zł, a correction as large) print whole, each on one
    // line of its cell, in the type the ordinary invoice prints its amounts
    // in; nothing on the sheet is smaller than on the ordinary invoice. The
    // register prints the invoice's net and gross whole in its own type.
    void largestAmountsPrintWhole_data()
    {
        QTest::addColumn<QString>("item");
        // Each złoty amount with the number of times it is printed.
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QList<int>>("times");
        // The invoice's net and gross in the register.
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("1000 x 813 008 130,08") << "1000, 813008130.08, '23'"
                                               << QStringList{ "813008130", "813008130080",
                                                               "186991869918", "999999999998" }
                                               << QList<int>{ 1, 3, 4, 4 }
                                               << QStringList{ "813008130080,00", "999999999998,40" };
        QTest::newRow("1 x 813 008 130 081,29") << "1, 813008130081.29, '23'"
                                                << QStringList{ "813008130081", "186991869918",
                                                                "999999999999" }
                                                << QList<int>{ 4, 4, 4 }
                                                << QStringList{ "813008130081,29", "999999999999,99" };
        QTest::newRow("largest correction") << "-1, 999999999999.99, 'zw'"
                                            << QStringList{ "999999999999", "-999999999999" }
                                            << QList<int>{ 1, 7 }
                                            << QStringList{ "-999999999999,99" };
    }

    void largestAmountsPrintWhole()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, amounts);
        QFETCH(QList<int>, times);
        QFETCH(QStringList, registered);
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB, city, date, saleDate, fixedDate) "
                "VALUES (2, 4, '2024', 'Kutno', '2024-03-15', '2024-03-15', '2024-03-29')",
                "INSERT INTO invoice_products (invoice_id, name, pkwiu, unit, count, price, tax) "
                "VALUES (2, 'Odbiór odpadów', '38.11.21', 'Mg', " + item + ")" }));
        QTemporaryDir dir;
        const PaintedTypeSizes::Sheet ordinary = printedSheet(1, dir.filePath(QStringLiteral("1.pdf")));
        const QString file = dir.filePath(QStringLiteral("2.pdf"));
        const PaintedTypeSizes::Sheet largest = printedSheet(2, file);
        QVERIFY(!ordinary.items.isEmpty() && !largest.items.isEmpty());

        // Whole on one line, never a digit beside it that a wrap left.
        const QString text = ToolOutput::pdfText(file);
        for (int i = 0; i < amounts.size(); ++i) {
            const QRegularExpression whole(QStringLiteral("(?<![-\\d])%1(?!\\d)")
                                                   .arg(QRegularExpression::escape(amounts.at(i))));
            QVERIFY2(text.count(whole) == times.at(i),
                     qPrintable(QStringLiteral("%1 printed whole %2 times of %3:\n%4")
                                        .arg(amounts.at(i))
                                        .arg(text.count(whole))
                                        .arg(times.at(i))
                                        .arg(text)));
        }

        // The amounts in the type of the ordinary invoice's ("24" of 24,60 zł).
        const double body = pointsOf(ordinary, QStringLiteral("24"));
        QVERIFY(body > 0);
        for (const QString &amount : amounts) {
            const double points = pointsOf(largest, amount);
            qInfo().noquote() << amount << points << "pt; the ordinary invoice's amounts" << body << "pt";
            QVERIFY2(points >= body - 0.01, qPrintable(QStringLiteral("%1 at %2 pt").arg(amount).arg(points)));
        }
        QVERIFY2(largest.smallest().points >= ordinary.smallest().points - 0.01,
                 qPrintable(QStringLiteral("\"%1\" at %2 pt, the ordinary invoice's smallest %3 pt")
                                    .arg(largest.smallest().text)
                                    .arg(largest.smallest().points)
                                    .arg(ordinary.smallest().points)));

        const FixedToday today(QDate(2024, 6, 20));
        Documents page;
        QVERIFY(::periodForm(page));
        button(&page, "next")->click();
        const QList<PaintedTypeSizes::Sheet> sheets =
                PaintedTypeSizes::ofPrinted(page.content(0), Record().orientation());
        QCOMPARE(sheets.size(), 1);
        // The type of the register's cells ("nie" of an invoice not paid).
        const double cells = pointsOf(sheets.first(), QStringLiteral("nie"));
        QVERIFY(cells > 0);
        for (const QString &amount : registered) {
            const double points = pointsOf(sheets.first(), amount);
            QVERIFY2(points >= cells - 0.01,
                     qPrintable(QStringLiteral("%1 at %2 pt in the register, its cells at %3 pt")
                                        .arg(amount).arg(points).arg(cells)));
        }
        QVERIFY2(sheets.first().smallest().points >= cells - 0.01,
                 qPrintable(sheets.first().smallest().text));
    }

    // An invoice of forty items runs over several sheets: the head of the
    // item table stands on each of them, above its items, and the totals
    // follow the last item.
    void itemHeadOnEverySheet()
    {
        QStringList items;
        for (int item = 1; item <= 40; ++item)
            items.append(QStringLiteral("(2, 'Odbiór i transport odpadów opakowaniowych z papieru i "
                                        "tektury z punktu selektywnej zbiórki nr %1', '38.11.21', 'Mg', "
                                        "%2, 0.333, '%3')")
                                 .arg(item).arg(item % 7 + 1).arg(item % 3 ? "23" : "8"));
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, numberA, numberB, city, date) "
                "VALUES (2, 4, '2024', 'Kutno', '2024-03-15')",
                "INSERT INTO invoice_products (invoice_id, name, pkwiu, unit, count, price, tax) VALUES "
                        + items.join(QLatin1String(", ")) }));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("2.pdf"));
        printedSheet(2, file);
        const int sheets = ToolOutput::pdfPageCount(file);
        QVERIFY2(sheets >= 3, qPrintable(QString::number(sheets)));
        const QStringList texts = ToolOutput::pdfText(file, false).split(QLatin1Char('\f'));
        QVERIFY(texts.size() >= sheets);
        int lastItem = 0;
        for (int sheet = 0; sheet < sheets; ++sheet) {
            const QString text = texts.at(sheet).simplified();
            const QString where = QStringLiteral("sheet %1: %2").arg(sheet + 1).arg(text);
            const int head = text.indexOf(QStringLiteral("PKWiU"));
            QVERIFY2(head >= 0, qPrintable(where));
            for (const char *caption : { "Lp", "Nazwa towaru", "Jednostka", "Ilość", "Cena jednostkowa bez podatku",
                                         "usługi bez podatku", "Podatek", "Wartość towaru / usługi wraz z podatkiem" })
                QVERIFY2(text.contains(QString::fromUtf8(caption)), qPrintable(caption + QLatin1Char(' ') + where));
            // The items of the sheet come below the head, in order.
            const QRegularExpression item(QStringLiteral("punktu selektywnej zbiórki nr (\\d+)"));
            for (QRegularExpressionMatchIterator found = item.globalMatch(text); found.hasNext();) {
                const QRegularExpressionMatch match = found.next();
                QVERIFY2(match.capturedStart() > head, qPrintable(where));
                QCOMPARE(match.captured(1).toInt(), lastItem + 1);
                lastItem = match.captured(1).toInt();
            }
        }
        QCOMPARE(lastItem, 40);
        QVERIFY(texts.at(sheets - 1).contains(QStringLiteral("DO ZAPŁATY")));
    }

    // A register whose layout passes the renderer's bound of sheets says so
    // once the page knows it, by the document's name, while its first sheet
    // is shown and the rest laid out behind it, before the user asks for an
    // export that could not be made; nothing of it is shown then, and an
    // export asked for writes nothing and tells it again. The bound is made
    // small, so that two thousand invoices pass it.
    void aRegisterPastTheRenderersBoundIsToldBeforeAnyExport()
    {
        const FixedToday today(QDate(2024, 6, 20));
        QVERIFY(ModuleDatabase::run({ "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                      "INSERT INTO invoices (id, numberA, numberB, date, buyerName, dealerName) "
                                      "SELECT i, i, 'FV', date('2024-01-01', '+' || (i % 150) || ' days'), "
                                      "'Nabywca ' || i, 'Sprzedawca' FROM n",
                                      "INSERT INTO invoice_products (invoice_id, name, count, price, tax) "
                                      "SELECT id, 'Usługa', 1, 10, '23' FROM invoices WHERE id > 1" }));
        const SheetBound bound(60);
        MessageAnswers answers;
        Documents page;
        page.show();
        QVERIFY(::periodForm(page));
        // The layout waits behind the register's first sheet, as that of a
        // long register goes on after its pages are listed.
        QSemaphore held;
        DocumentWork::setStageHook([&held](DocumentWork::Stage stage, int) {
            if (stage == DocumentWork::Stage::FirstSheet)
                held.acquire();
        });
        const auto unhooked = qScopeGuard([&held] {
            held.release(1000);
            DocumentWork::setStageHook({});
        });
        button(&page, "next")->click();
        QVERIFY(ListedPages(&page).isVisible());
        QVERIFY(page.findChild<SheetPreview *>()->showsFirstSheetAlone());
        QVERIFY(answers.asked().isEmpty());
        held.release();
        QTRY_COMPARE_WITH_TIMEOUT(answers.asked().size(), 1, 60000);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Dokument „Ewidencja faktur” jest zbyt obszerny")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(page.findChild<SheetPreview *>()->sheetCount(), 0);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ewidencja.pdf"));
        QVERIFY(!page.exportTo(file, QString()));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY(answers.texts().last().contains(QStringLiteral("zbyt obszerny")));
    }

    void printedRegister()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ewidencja.pdf"));
        const FixedToday today(QDate(2024, 6, 20));
        Documents page;
        QVERIFY(::periodForm(page));
        page.findChild<QCheckBox *>(QStringLiteral("sum"))->setChecked(true);
        button(&page, "next")->click();
        ListedPages(&page).setCurrentRow(0);
        QVERIFY(page.exportTo(file, QString()));
        QVERIFY(ToolOutput::landscape(file));
        const QString text = pdfText(file, true);
        QVERIFY2(inOrder(text, { "Ewidencja faktur za okres od 01-01-2024 do 20-06-2024",
                                 "Faktura", "A<B & C",
                                 "3/2024 14-03-2024 29-03-2024 1) Papier 20,00 24,60 nie", "SUMA:",
                                 "20,00 24,60" }),
                 qPrintable(text));
    }
};

VESTRANO_TEST_MAIN(tst_InvoiceDocuments)
#include "tst_invoicedocuments.moc"
