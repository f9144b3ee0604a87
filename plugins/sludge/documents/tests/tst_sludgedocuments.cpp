/*
 * Checks the reporting period form of the document page both ways: editor() builds the form, and
 * data() reads its two dates back into a hash keyed by field name. The page is used against a
 * fresh database, which init() creates before the test and cleanup() drops after it.
 */
#include "DocumentEditor.h"
#include "Documents.h"
#include "PeriodForm.h"

#include "DateEdit.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QGroupBox>

class tst_SludgeDocuments : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup() { m_database.reset(); }

    void periodForm()
    {
        Documents page;
        QVERIFY(!page.editor({}));
        // The page is the editor's parent, yet the scoped pointer deletes it too. This works
        // because the pointer is declared after the page and so goes first, which takes the editor
        // off the page's list of children.
        QScopedPointer<QWidget> editor(page.editor(PeriodForm::Period));
        QVERIFY(qobject_cast<DocumentEditor *>(editor.data()));
        QCOMPARE(editor->parentWidget(), &page);
        QCOMPARE(editor->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
                 QStringLiteral("Okres raportowania"));

        // Null while empty, then the dates as given.
        QHash<QString, QVariant> values = page.data(editor.data());
        QCOMPARE(values.keys().size(), 2);
        QVERIFY(values.value(QStringLiteral("dateFrom")).toDate().isNull());
        QVERIFY(values.value(QStringLiteral("dateTo")).toDate().isNull());
        editor->findChild<DateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2024, 1, 1));
        editor->findChild<DateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2024, 12, 31));
        values = page.data(editor.data());
        QCOMPARE(values.value(QStringLiteral("dateFrom")).toDate(), QDate(2024, 1, 1));
        QCOMPARE(values.value(QStringLiteral("dateTo")).toDate(), QDate(2024, 12, 31));

        // A form without the date fields gives null dates.
        QWidget other;
        values = page.data(&other);
        QVERIFY(values.value(QStringLiteral("dateFrom")).toDate().isNull());
        // A missing key would also read as a null date, so only contains() shows that the key is
        // there.
        QVERIFY(values.contains(QStringLiteral("dateTo")));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_SludgeDocuments)
#include "tst_sludgedocuments.moc"
