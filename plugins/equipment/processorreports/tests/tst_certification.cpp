/*
 * Checks the blank certificates by rebuilding the expected tables from the wording of one kind and
 * comparing them with the tables read back from the generated markup. The two kinds share one
 * layout and differ in their texts, so a single builder, fed with a Kind, makes copies A, B and C
 * for both. Further checks cover the split into sheets, the independence from parameters and
 * records, and the addressees of the copies.
 */
#include "ReportTest.h"

#include "processorreports/Certification.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

// The wording of one kind, in the order the copies use it.
struct Kind
{
    // The functions below fill this struct by position, so a field added or moved here must be
    // added or moved in both of them, or texts land in the wrong cells.
    QString heading;
    QString issuer;
    // The one addressee that depends on the kind; those of copies A and B are fixed in body().
    QString addresseeC;
    QString received;
    QString processed;
    QString process;
    QString statement;
    QString signature;
};

Kind recycling()
{
    return { "ZAŚWIADCZENIE POTWIERDZAJĄCE RECYKLING",
             "Dane prowadzącego działalność w zakresie recyklingu",
             "Przeznaczony dla prowadzącego działalność w zakresie recyklingu",
             "Masa odpadów przyjmowanych do recyklingu (w kg)",
             "Masa odpadów poddanych recyklingowi (w kg)", "Oznaczenie procesu recyklingu",
             "Zaświadczenie niniejsze stanowi potwierdzenie wykonania recyklingu na podstawie "
             "przepisów ustawy z dnia 29 lipca 2005 r. o zużytym sprzęcie elektrycznym i "
             "elektronicznym (Dz. U. Nr 180, poz. 1495).",
             "Data, podpis i pieczęć prowadzącego działalność w zakresie recyklingu" };
}

Kind otherRecovery()
{
    return { "ZAŚWIADCZENIE POTWIERDZAJĄCE INNE NIŻ RECYKLING PROCESY ODZYSKU",
             "Dane prowadzącego działalność w zakresie innych niż recykling procesów odzysku",
             "Przeznaczony dla prowadzącego działalność w zakresie innych niż recykling procesów "
             "odzysku",
             "Masa odpadów przyjmowanych do innych niż recykling procesów odzysku (w kg)",
             "Masa odpadów poddanych innym niż recykling procesom odzysku (w kg)",
             "Oznaczenie innego niż recykling procesu odzysku",
             "Zaświadczenie niniejsze stanowi potwierdzenie wykonania innym niż recykling "
             "procesów odzysku na podstawie przepisów ustawy z dnia 29 lipca 2005 r. o zużytym "
             "sprzęcie elektrycznym i elektronicznym (Dz. U. Nr 180, poz. 1495).",
             "Data, podpis i pieczęć prowadzącego działalność w zakresie innych niż recykling "
             "procesów odzysku" };
}

// One copy as the printed form has it, read back: the head, the parties
// and the waste table.
QList<Rows> copy(const Kind &kind, const QString &letter, const QString &addressee)
{
    // The first table of a copy. Its first row is marked as a head row, which addressees() relies
    // on to find where a copy begins; the second row starts with the letter and the addressee in
    // one cell, parted by a line break.
    const Rows head{
        { "head", kind.heading + "|shade bold span 3 center font-size=13" },
        { letter + "\n" + addressee + "|bold 34% center font-size=20 / -", "Data wystawienia|33% left",
          "Numer kolejny zaświadczenia|33% left" },
    };
    // The rotated label beside a party's data. It covers six rows: the one that holds the firm and
    // the five made from the fields below.
    const auto label = [](const QString &text) {
        return text + "|shade bold rows 6 10% center bottom font-size=11 rotate=1";
    };
    const QString firm = QStringLiteral("Firma oraz oznaczenie siedziby|40% spacing-bottom=30");
    // Issuer and processing plant stand side by side, each as a label of 10% and a data column of
    // 40%, which together fill the width.
    Rows parties{ { label(kind.issuer), firm, label(QStringLiteral("Dane prowadzącego zakład przetwarzania")), firm } };
    const QList<QPair<QString, int>> fields{ { "Adres", 60 },
                                             { "Telefon / Faks / E-mail", 20 },
                                             { "Numer rejestrowy", 30 },
                                             { "NIP", 30 },
                                             { "REGON", 30 } };
    // The labels reach down over these rows, so a row here has two cells, the same field for
    // either party. Another field in the list would also need a larger row span in the label.
    for (const auto &[caption, room] : fields) {
        // Both values go into one arg() call, which replaces the markers in a single pass, so a
        // percent sign inside a caption would not be taken for a marker.
        const QString field = QStringLiteral("%1|spacing-bottom=%2").arg(caption, QString::number(room));
        parties.append(QStringList{ field, field });
    }
    // The same notation as for the parties, with the room below the text chosen per cell; it
    // serves the waste table, whose captions partly come from the kind.
    const auto field = [](const QString &text, int room) {
        return QStringLiteral("%1|spacing-bottom=%2").arg(text, QString::number(room));
    };
    const Rows waste{
        { "Nazwa rodzaju odpadu|50% spacing-bottom=60", "Kod odpadu|50% spacing-bottom=60" },
        { field(kind.received, 30), field(kind.processed, 30) },
        { kind.process + "|span 2 spacing-bottom=30" },
        { kind.statement + "|span 2 font-size=11" },
        { field(QStringLiteral("Imię i nazwisko osoby sporządzającej zaświadczenie, telefon, faks, e-mail"), 60),
          field(kind.signature, 60) },
    };
    return { head, parties, waste };
}

// The whole body read back: copies A, B and C.
QList<Rows> body(const Kind &kind)
{
    // The order counts: the comparison in kinds() is made on the whole list, three tables per
    // copy, nine in all.
    return copy(kind, "A", "Przeznaczony dla prowadzącego zakład przetwarzania")
            + copy(kind, "B", "Przeznaczony dla Głównego Inspektora Ochrony Środowiska")
            + copy(kind, "C", kind.addresseeC);
}

// The addressee of every copy, in order: the line under the copy's letter.
QStringList addressees(const QString &html)
{
    QStringList result;
    for (const MarkupCells::Table &table : MarkupCells::tables(html)) {
        // Read with value(), so a table without a second row gives an empty text instead of an
        // assertion.
        const QString letterCell = table.value(1).cells.value(0).text;
        // Tables without a head row, such as the parties and the waste table, are passed over. For
        // "A\nPrzeznaczony dla X" the section from index 1 drops the letter and keeps
        // "Przeznaczony dla X".
        if (table.value(0).head)
            result.append(letterCell.section(QLatin1Char('\n'), 1));
    }
    return result;
}

} // namespace

// The blank certificates of recycling and of other recovery.
class tst_Certification : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before every test function and data row, so the records that kinds()
        // deletes do not carry over into the next run.
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void kinds_data()
    {
        QTest::addColumn<bool>("recycling");
        QTest::addColumn<QString>("name");
        QTest::newRow("recycling") << true << "Zaświadczenie potwierdzające recykling";
        QTest::newRow("other recovery")
                << false << "Zaświadczenie potwierdzające inne niż recykling procesy odzysku";
    }

    // Each kind: its name, no form, portrait, the printed form's three copies on one page.
    void kinds()
    {
        QFETCH(bool, recycling);
        QFETCH(QString, name);
        Certification certificate(recycling);
        QCOMPARE(certificate.name(), name);
        QVERIFY(!certificate.formGroups());
        QCOMPARE(certificate.orientation(), 0);

        const Document::PageList pages = certificate.entries({}).toList();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString html = pages.first().second;
        // The scope operator is needed because the fetched bool named recycling hides the function
        // of that name.
        QCOMPARE(tables(html), body(recycling ? ::recycling() : otherRecovery()));
        // Each copy on a sheet of its own: three tables, then a break.
        const QStringList sheets = html.split(QLatin1String("<break/>"));
        // Splitting at the breaks gives three pieces only when a break stands between copies; one
        // after copy C would add a fourth, empty piece.
        QCOMPARE(sheets.size(), 3);
        for (const QString &sheet : sheets) {
            QCOMPARE(tables(sheet).size(), 3);
            // The sheet has to begin and end with a table, so nothing stray may stand between a
            // copy and its break.
            QVERIFY2(sheet.startsWith(QLatin1String("<table>")) && sheet.endsWith(QLatin1String("</table>")),
                     qPrintable(sheet));
        }

        // Neither the parameters nor the records change it.
        const Document::Values values{ { QStringLiteral("dateFrom"), QDate(2015, 1, 1) },
                                       { QStringLiteral("dateTo"), QDate(2015, 12, 31) },
                                       { QStringLiteral("other"), QStringLiteral("<x>") } };
        // The earlier result is the yardstick: a period and an unknown key with markup in its
        // value must leave the page exactly as it was without values.
        QCOMPARE(certificate.entries(values).toList(), pages);
        QVERIFY(ModuleDatabase::run({ "DELETE FROM users", "DELETE FROM wastes",
                                      "DELETE FROM hardware_places" }));
        // Asked again of the same object once the tables are emptied, so a certificate that
        // printed company, waste or place data would show up here.
        QCOMPARE(certificate.entries(values).toList(), pages);
    }

    // Copies A and B go to the same parties in both kinds; copy C to the issuer.
    void addresseesOfTheCopies()
    {
        const QStringList ofRecycling = addressees(Certification(true).entries({}).toList().first().second);
        const QStringList ofOther = addressees(Certification(false).entries({}).toList().first().second);
        // The sizes are checked first, because two empty lists would pass the comparison of the
        // first two entries and at(2) needs a third one.
        QCOMPARE(ofRecycling.size(), 3);
        QCOMPARE(ofOther.size(), 3);
        QCOMPARE(ofRecycling.mid(0, 2), ofOther.mid(0, 2));
        QVERIFY(ofRecycling.at(2) != ofOther.at(2));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Certification)
#include "tst_certification.moc"
