#include "documents/Documents.h"
#include "recoverylists/RecoveryWaste.h"
#include "recoverylists/SendWaste.h"
#include "recoverylists/WastePszok.h"

#include "testing/ModuleDatabase.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The lists as the module's document page prints them to PDF.
class tst_RecoveryListsPrint : public QObject
{
    Q_OBJECT

private:
    // The text of the first page of the document exported to PDF; null when
    // the export failed or nothing was listed.
    QString firstPageText(Document *document, const Document::Values &values)
    {
        Documents page;
        page.lastPage(document, values);
        if (page.findChild<QListWidget *>()->count() < 1)
            return QString();
        page.findChild<QListWidget *>()->setCurrentRow(0);
        MessageAnswers answers;
        const QString file = m_folder.filePath(QStringLiteral("strona.pdf"));
        if (!page.exportTo(file, QString()) || !answers.asked().isEmpty())
            return QString();
        return ToolOutput::pdfText(file);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_today.reset(new FixedToday(QDate(2025, 3, 15)));
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM users"),
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                     "baseLocaleNumberB, baseCode, baseCity, baseRecycling) VALUES "
                     "(1, 'Firma <Test> & Syn', 'ul. Leśna', '12', '4', '40-001', 'Katowice', 1)"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(801, 'Odbiorca <1>', 'Polna 2', '00-001', 'Gliwice', '987')"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Odpad <A>')"),
                text("INSERT INTO neutralization_methods (id, name, description) VALUES "
                     "(9901, 'R3', 'Recykling <organiczny>'), (9902, 'R5', 'Recykling mineralny')"),
                text("INSERT INTO industrial_wastes (id, waste_id, pcb, industrialWasteOperationType_id, "
                     "originDate, originWeight) VALUES (1, 9001, NULL, 15, '2025-02-01', 1.25)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, ownerB_id, date, "
                     "weight) VALUES (1, 4, 9901, NULL, '2025-02-01', 1.5), "
                     "(1, 4, 9902, NULL, '2025-02-01', 0.75), (1, 1, NULL, 801, '2025-02-01', 2), "
                     "(1, 1, NULL, NULL, '2025-02-02', 3)"),
        }));
    }

    void cleanup()
    {
        m_database.reset();
        m_today.reset();
    }

    void recoveredWaste()
    {
        const QString page = firstPageText(new RecoveryWaste, {});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Ilość odpadów odzyskanych we własnym zakresie"),
                                text("od 01-01-2025 do 15-03-2025"), text("Kod odpadu 01 01 01"),
                                text("Rodzaj odpadu Odpad <A>"), text("Posiadacz odpadów"),
                                text("ul. Leśna 12/4"), text("Firma <Test> & Syn"),
                                text("Działalność w zakresie"),
                                text("W"), text("Zb"), text("Tr"), text("Od"), text("Un"), text("Metoda"), text("Opis metody"),
                                text("R3"), text("Recykling <organiczny>"), text("1,500"),
                                text("R5"), text("Recykling mineralny"), text("0,750")}),
                 qPrintable(page));
    }

    void transferredWaste()
    {
        const QString page = firstPageText(new SendWaste, {{QStringLiteral("dsel2"), true}});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("ODPADY PRZEKAZANE"), text("od 01-01-2025 do 15-03-2025"),
                                text("Kod odpadu: 01 01 01"), text("ul. Leśna 12/4"),
                                text("Firma <Test> & Syn"), text("Nazwa i adres"), text("..."),
                                text("3,000"),
                                text("Odbiorca <1>; Polna 2; 00-001 Gliwice; Numer rejestrowy BDO:987"),
                                text("2,000")}),
                 qPrintable(page));
    }

    void collectionPoint()
    {
        const QString page = firstPageText(new WastePszok, {{QStringLiteral("dsel2"), true}});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Odpady przyjęte do punktu zbierania"),
                                text("Odpady przyjęte punktu zbierania"),
                                text("od 01-01-2025 do 15-03-2025"), text("Firma <Test> & Syn"),
                                text("Kod odpadu"), text("Masa [Mg]"), text("01 01 01"),
                                text("Odpad <A>"), text("1,250"), text("Razem:"), text("1,250")}),
                 qPrintable(page));
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_RecoveryListsPrint)
#include "tst_recoverylistsprint.moc"
