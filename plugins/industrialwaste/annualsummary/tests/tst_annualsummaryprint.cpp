#include "annualsummary/AboutUser.h"
#include "annualsummary/CreatedWaste.h"
#include "annualsummary/Incinerator.h"
#include "documents/Documents.h"
#include "testing/ModuleDatabase.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "PdfFiles.h"

#include "TestMain.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The sections as the module's document page prints them to PDF.
class tst_AnnualSummaryPrint : public QObject
{
    Q_OBJECT

private:
    // Shows the document's pages on the module's page; the number of pages listed.
    int show(Document *document, const Document::Values &values)
    {
        m_page.reset(new Documents);
        m_page->lastPage(document, values);
        return m_page->findChild<QListWidget *>()->count();
    }

    // Exports page row of the shown document to a PDF; its path.
    QString exportPage(int row)
    {
        m_page->findChild<QListWidget *>()->setCurrentRow(row);
        MessageAnswers answers;
        const QString file = m_folder.filePath(QStringLiteral("dział %1.pdf").arg(row));
        if (!m_page->exportTo(file, QString()) || !answers.asked().isEmpty())
            return QString();
        return file;
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO users (id, baseName, baseCity, baseLocaleNumberA, placeCity, personFirstName, "
                     "baseProduction, baseDateFrom) VALUES (7000, 'A<B>&C', 'Gliwice', '12', 'Zabrze', 'Anna', 1, "
                     "'2010-05-01')"),
                text("INSERT INTO permissions (aboutDecision, dateFrom, dateTo, publisherName, ownerPermission, "
                     "production) VALUES ('OS.1', '2020-01-01', '2026-12-31', 'Starosta <G>', 1, 1)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Odpady <ćwiczebne>')"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                     "originWeight, dryWeightA) VALUES (1, 9001, 5, '2024-05-05', 1.25, 0.5)"),
                QStringLiteral("DELETE FROM neutralization_installations"),
                text("INSERT INTO neutralization_installations (id, city, energyRecovery) VALUES "
                     "(1, 'Katowice', 12.5), (2, 'Bytom', NULL)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, neutralizationInstallation, "
                     "neutralizationMethod_id, date, weight) VALUES (1, 1, 2, 24, '2024-06-01', 0.75)"),
        }));
    }

    void cleanup()
    {
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    void holderOnTwoPages()
    {
        QCOMPARE(show(new AboutUser, {{QStringLiteral("year"), 2024}, {QStringLiteral("count"), QStringLiteral("3")}}),
                 1);
        const QString file = exportPage(0);
        QVERIFY(!file.isEmpty());
        QCOMPARE(PdfFiles::pageCount(file), 2);
        const QString pages = PdfFiles::text(file);
        QVERIFY2(PdfFiles::inOrder(pages, {text("Dział 1. Dane o posiadaczu odpadów"), text("Tabela A."),
                                           text("Rok sprawozdawczy 2024"), text("A<B>&C"), text("Gliwice"),
                                           text("Wypełniono i"), text("Tabela C"), text("Łączna liczba"), text("3"),
                                           text("Anna"), text("\f"), text("Tabela B."), text("Zabrze"),
                                           text("Wytwarzanie odpadów"), text("OS.1"), text("Starosta <G>"),
                                           text("Odbieranie odpadów komunalnych"), text("2010-05-01")}),
                 qPrintable(pages));
    }

    void producedWastes()
    {
        QCOMPARE(show(new CreatedWaste, {{QStringLiteral("sum"), true}}), 1);
        const QString file = exportPage(0);
        QVERIFY(!file.isEmpty());
        QCOMPARE(PdfFiles::pageCount(file), 1);
        const QString page = PdfFiles::text(file);
        QVERIFY2(PdfFiles::inOrder(page, {text("Zbiorcze zestawienie danych o rodzajach i ilościach wytworzonych"),
                                          text("Informacja za rok: 2024"), text("Kod odpadów"), text("sucha masa"),
                                          text("01 01 01"), text("Odpady <ćwiczebne>"), text("1,250"),
                                          text("0,500"), text("SUMA:"), text("1,250"), text("0,500")}),
                 qPrintable(page));
    }

    void onePagePerIncinerator()
    {
        QCOMPARE(show(new Incinerator, {}), 2);
        const QString first = PdfFiles::text(exportPage(0));
        QVERIFY2(PdfFiles::inOrder(first, {text("Zbiorcze zestawienie danych o spalarniach"), text("Typ instalacji"),
                                           text("Adres instalacji"), text("Katowice"), text("Pozwolenie na budowę"),
                                           text("Dane techniczne instalacji"), text("Ilość: 12,50"),
                                           text("Monitoring gazów lub pyłów"), text("Dane o odpadach")}),
                 qPrintable(first));
        QVERIFY(!first.contains(QStringLiteral("01 01 01")));
        const QString second = PdfFiles::text(exportPage(1));
        QVERIFY2(PdfFiles::inOrder(second, {text("Bytom"), text("Dane o odpadach"), text("01 01 01"), text("0,750"),
                                            text("<ćwiczebne>")}),
                 qPrintable(second));
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<Documents> m_page;
};

VESTRANO_TEST_MAIN(tst_AnnualSummaryPrint)
#include "tst_annualsummaryprint.moc"
