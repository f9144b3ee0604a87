/*
 * Tests the document page from the outside: its template tree, the parameter form for each choice
 * of groups, the values read back from that form, and the way from a chosen template to its form
 * or its pages. Fields are found by object name, just as Documents::data() finds them, so renaming
 * one in the form affects both. Where the year matters, FixedToday sets the current day.
 */
#include "documents/DocumentEditor.h"
#include "documents/Documents.h"
#include "documents/PackagingForm.h"

#include "DateEdit.h"
#include "FixedToday.h"
#include "ListedPages.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

namespace {

// The titles under one folder of the template tree, in the order shown.
QStringList titles(const QAbstractItemModel *model, const QModelIndex &folder)
{
    QStringList found;
    for (int row = 0; row < model->rowCount(folder); ++row)
        found.append(model->index(row, 0, folder).data().toString());
    return found;
}

// Reads the group's own hidden state, which holds even while the form is not on screen, where
// isVisible() would be false. The name must belong to a group box of the form, as the result is
// used directly.
bool groupShown(QWidget *form, const char *name)
{
    return !form->findChild<QGroupBox *>(QLatin1String(name))->isHidden();
}

} // namespace

// The packaging module's document page and its parameter form.
class tst_PackagingDocuments : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void tree()
    {
        Documents page;
        const QAbstractItemModel *model = page.findChild<QTreeView *>()->model();
        // The tree lists the titles alphabetically and not in the order in which
        // Documents::templates() adds them. goingOn() relies on these rows: 2 is the mass of
        // packaging made, 3 the recycling report and 4 the product fee.
        const QStringList reports{"Masa opakowań przywiezionych z zagranicy", "Masa opakowań wywiezionych za granicę",
                                  "Masa wytworzonych opakowań", "Osiągnięta wielkość odzysku i recyklingu",
                                  "Wysokość należnej opłaty produktowej"};
        // templates() returns a hash, which has no order of its own, so the order of the two
        // folders is checked here.
        QCOMPARE(titles(model, QModelIndex()), (QStringList{"Raporty", "Szablony"}));
        QCOMPARE(titles(model, model->index(0, 0)), reports);
        QCOMPARE(titles(model, model->index(1, 0)), reports);
    }

    void formGroups_data()
    {
        QTest::addColumn<Document::FormGroups>("groups");
        QTest::addColumn<bool>("year");
        QTest::addColumn<bool>("dates");
        QTest::newRow("year") << Document::FormGroups(PackagingForm::Year) << true << false;
        QTest::newRow("period") << Document::FormGroups(PackagingForm::Dates) << false << true;
        // The two flags combine as 0x1 | 0x2 = 0x3, and each group tests its own bit.
        QTest::newRow("both") << (PackagingForm::Year | PackagingForm::Dates) << true << true;
    }

    void formGroups()
    {
        QFETCH(Document::FormGroups, groups);
        QFETCH(bool, year);
        QFETCH(bool, dates);
        // Must stand before the form is made, because the DocumentEditor constructor reads the
        // current year.
        FixedToday today(QDate(2031, 6, 15));
        Documents page;
        // A document without groups gets no form at all, not an empty one.
        QCOMPARE(page.editor({}), nullptr);
        QWidget *form = page.editor(groups);
        QVERIFY(qobject_cast<DocumentEditor *>(form));
        // The page is the parent, so it deletes the form and the test need not.
        QCOMPARE(form->parent(), &page);
        QCOMPARE(groupShown(form, "groupYear"), year);
        QCOMPARE(groupShown(form, "groupDates"), dates);
        QCOMPARE(form->findChild<QGroupBox *>(QStringLiteral("groupDates"))->title(),
                 QStringLiteral("Data operacji:"));
        QCOMPARE(form->findChild<QGroupBox *>(QStringLiteral("groupYear"))->title(), QStringLiteral("Rok"));
        auto *spin = form->findChild<QSpinBox *>(QStringLiteral("dateYear"));
        QCOMPARE(spin->value(), 2031);
        QCOMPARE(spin->minimum(), 2000);
        QCOMPARE(spin->maximum(), 2100);
        // Follows the tab order from dateFrom past any widgets in between until it meets one of
        // the other two fields. The focus chain is a ring, so the loop ends as long as either
        // field is in it.
        QWidget *after = form->findChild<QWidget *>(QStringLiteral("dateFrom"))->nextInFocusChain();
        while (after->objectName() != QLatin1String("dateTo") && after->objectName() != QLatin1String("dateYear"))
            after = after->nextInFocusChain();
        // Reaching dateYear first would mean that Tab leaves the period before its end date.
        QCOMPARE(after->objectName(), QStringLiteral("dateTo"));
    }

    void data_data()
    {
        QTest::addColumn<Document::FormGroups>("groups");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Only the period is shown in this row, yet the year is expected from its hidden group.
        QTest::newRow("period, the year read too")
                << Document::FormGroups(PackagingForm::Dates) << QDate(2024, 3, 1) << QDate(2024, 3, 31);
        QTest::newRow("year, empty dates") << Document::FormGroups(PackagingForm::Year) << QDate() << QDate();
    }

    void data()
    {
        QFETCH(Document::FormGroups, groups);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        FixedToday today(QDate(2031, 6, 15));
        Documents page;
        QWidget *form = page.editor(groups);
        // A null date stands for a field left untouched, so the form's own empty state is what
        // gets read.
        if (from.isValid())
            form->findChild<DateEdit *>(QStringLiteral("dateFrom"))->setDate(from);
        if (to.isValid())
            form->findChild<DateEdit *>(QStringLiteral("dateTo"))->setDate(to);
        const QHash<QString, QVariant> values = page.data(form);
        // Exactly three keys, whichever groups are shown.
        QCOMPARE(values.size(), 3);
        // The type is checked apart from the value: an empty date must still arrive as a QDate and
        // not as an invalid QVariant, whose toDate() would be null as well.
        QCOMPARE(values.value(QStringLiteral("dateFrom")).userType(), QMetaType::QDate);
        QCOMPARE(values.value(QStringLiteral("dateFrom")).toDate(), from);
        QCOMPARE(values.value(QStringLiteral("dateTo")).toDate(), to);
        QCOMPARE(values.value(QStringLiteral("dateYear")).userType(), QMetaType::Int);
        QCOMPARE(values.value(QStringLiteral("dateYear")).toInt(), 2031);
    }

    void dataWithoutForm()
    {
        Documents page;
        // Without a form no field is found, so each key gets its fallback: two null dates and the
        // year 0.
        const QHash<QString, QVariant> values = page.data(nullptr);
        QCOMPARE(values.size(), 3);
        QVERIFY(values.value(QStringLiteral("dateFrom")).toDate().isNull());
        QCOMPARE(values.value(QStringLiteral("dateTo")).userType(), QMetaType::QDate);
        QVERIFY(values.value(QStringLiteral("dateTo")).toDate().isNull());
        QCOMPARE(values.value(QStringLiteral("dateYear")), QVariant(0));
    }

    // A blank form goes from the tree straight to its page; a report asks for its period first.
    void goingOn()
    {
        Documents page;
        auto *tree = page.findChild<QTreeView *>();
        auto *next = page.findChild<QPushButton *>(QStringLiteral("next"));
        const QAbstractItemModel *model = tree->model();

        // Row 2 in folder 1 is the blank form for the mass of packaging made.
        tree->setCurrentIndex(model->index(2, 0, model->index(1, 0)));
        next->click();
        ListedPages pages(&page);
        QVERIFY(pages);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.text(0), QStringLiteral("Dokument"));
        // This mark is the one MassCreated passes among its texts, so it shows that the right
        // report was printed.
        QVERIFY(page.content(0).contains(QLatin1String("OPAK - 1")));

        page.findChild<QPushButton *>(QStringLiteral("previous"))->click();
        // The same row in folder 0 is the report itself, which stops at its form first.
        tree->setCurrentIndex(model->index(2, 0, model->index(0, 0)));
        next->click();
        auto *form = page.findChild<DocumentEditor *>();
        QVERIFY(form);
        QVERIFY(groupShown(form, "groupDates"));
        QVERIFY(!groupShown(form, "groupYear"));

        // The recycling report asks for its period too; its blank form for nothing.
        page.findChild<QPushButton *>(QStringLiteral("previous"))->click();
        tree->setCurrentIndex(model->index(3, 0, model->index(0, 0)));
        next->click();
        // Looked up again, since Documents::editor() makes a new form on each call and the earlier
        // pointer may no longer be the one in use.
        form = page.findChild<DocumentEditor *>();
        QVERIFY(form);
        QVERIFY(groupShown(form, "groupDates"));
        QVERIFY(!groupShown(form, "groupYear"));
        page.findChild<QPushButton *>(QStringLiteral("previous"))->click();
        tree->setCurrentIndex(model->index(3, 0, model->index(1, 0)));
        next->click();
        // The blank recycling form goes straight to its single page, as the mass report's blank
        // form did.
        QCOMPARE(pages.count(), 1);
        QVERIFY(page.content(0).contains(QStringLiteral("Sprawozdanie OŚ-OP2")));

        // The product fee report asks for its year alone.
        page.findChild<QPushButton *>(QStringLiteral("previous"))->click();
        tree->setCurrentIndex(model->index(4, 0, model->index(0, 0)));
        next->click();
        form = page.findChild<DocumentEditor *>();
        QVERIFY(form);
        QVERIFY(!groupShown(form, "groupDates"));
        QVERIFY(groupShown(form, "groupYear"));
    }
};

VESTRANO_TEST_MAIN(tst_PackagingDocuments)
#include "tst_packagingdocuments.moc"
