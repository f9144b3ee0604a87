/*
 * Tests how the Documents page builds its parameter editor and reads the values back. The page
 * makes an editor for a mask of form groups and owns it; data then turns the editor's fields into
 * a hash of named values, whether untouched or filled in. Another test looks at the document
 * groups listed with the archive setting on and off. Each test starts on a database renewed by
 * init and released by cleanup.
 */
#include "documents/DocumentEditor.h"
#include "documents/Documents.h"

#include "DateEdit.h"
#include "FixedToday.h"
#include "Session.h"
#include "UserSettings.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Adds a row to a record list as the editor's pickers do: id in the last column.
void addRow(DocumentEditor *editor, const QString &list, int id)
{
    // Lists are found by object name, so the editor must have been made with the group that holds
    // this one. With the tree as its parent the item is appended to it and owned by it, so rows
    // keep the order of the calls.
    auto *tree = editor->findChild<QTreeWidget *>(list);
    auto *item = new QTreeWidgetItem(tree);
    item->setText(0, QStringLiteral("rekord"));
    item->setText(tree->columnCount() - 1, QString::number(id));
}

} // namespace

class tst_Documents : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Renewed first, since the DELETE below needs a database to run on.
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run({ "DELETE FROM trash" }));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void cleanup()
    {
        m_database.reset();
    }

    void editorForTheMask()
    {
        Documents page;
        QVERIFY(!page.editor({}));
        QWidget *form = page.editor(WasteForm::Period);
        QVERIFY(qobject_cast<DocumentEditor *>(form));
        // As the parent, the page deletes the form, so the tests do not.
        QCOMPARE(form->parentWidget(), &page);
        // The form is not shown here, so isVisible would be false for each of its widgets;
        // isVisibleTo tells whether the group would appear along with the form.
        QVERIFY(!form->findChild<QWidget *>("groupWastes")->isVisibleTo(form));
    }

    void archiveGroups_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive off") << false;
        QTest::newRow("archive on") << true;
    }

    void archiveGroups()
    {
        QFETCH(bool, archive);
        // Set before the documents are listed, and for the same user that init puts into the
        // session.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, archive);
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            QVERIFY(!it.value().isEmpty());
            if (!archive)
                QVERIFY2(!it.key().startsWith(QLatin1String("A.")), qPrintable(it.key()));
            qDeleteAll(it.value());
        }
    }

    void noEditorNoValues()
    {
        Documents page;
        QVERIFY(page.data(nullptr).isEmpty());
        QLabel other;
        QVERIFY(page.data(&other).isEmpty());
    }

    void untouchedValues()
    {
        // The expected year and dateYear of 2024 come from this date. The quarter does not: 17 May
        // lies in the second quarter, yet an untouched form gives 1.
        FixedToday today(QDate(2024, 5, 17));
        Documents page;
        QWidget *form = page.editor(WasteForm::Period);
        const QHash<QString, QVariant> values = page.data(form);
        // With 40 values here, 40 expected names and each of them found below, the form cannot
        // return a name that the table lacks.
        QCOMPARE(values.size(), 40);

        const QList<QPair<QString, QVariant>> expected = {
            { "dateFrom", QDate() }, { "dateTo", QDate() }, { "date", QDate() },
            { "sum", false }, { "dsel1", false }, { "dsel2", true }, { "dsel3", false },
            { "dsel4", false }, { "dsel5", false }, { "comment9", true }, { "two", false },
            { "filters", false }, { "showDates", false }, { "selection", 1 },
            { "wastes", QVariant::fromValue(QList<int>()) }, { "owners", QVariant::fromValue(QList<int>()) },
            { "places", QVariant::fromValue(QList<int>()) }, { "regions", QVariant::fromValue(QList<int>()) },
            { "installations", QVariant::fromValue(QList<int>()) },
            { "chapter1A", false }, { "chapter1B", false }, { "chapter2", false }, { "chapter3", false },
            { "chapter4", false }, { "chapter5A", false }, { "chapter5B", false }, { "chapter5C", false },
            { "chapter6A", false }, { "chapter6B", false }, { "chapter7", false }, { "chapter8", false },
            { "chapter9", false }, { "chapter10A", false }, { "chapter10B", false },
            { "count", QString() }, { "year", 2024 }, { "dateYear", 2024 }, { "dateQuarter", 1 },
            { "quarterTypeA", true }, { "quarterValueA", QString() },
        };
        QCOMPARE(expected.size(), 40);
        for (const auto &entry : expected) {
            const QVariant value = values.value(entry.first);
            // A missing name gives an invalid QVariant, while one holding a null QDate or an empty
            // QString is still valid, so this tells an absent value from an empty one.
            QVERIFY2(value.isValid(), qPrintable(entry.first));
            // QVariant compares numbers across types, so an int 2024 would equal a 64-bit 2024;
            // the type is therefore checked apart from the value.
            QCOMPARE(value.metaType(), entry.second.metaType());
            QVERIFY2(value == entry.second, qPrintable(entry.first));
        }
        QCOMPARE(QMetaType::fromName("QList<int>"), values.value("wastes").metaType());
    }

    void enteredValues()
    {
        Documents page;
        // The complement of an empty mask sets every group, so the fields looked up below are all
        // there.
        auto *form = static_cast<DocumentEditor *>(page.editor(~Document::FormGroups()));
        form->findChild<DateEdit *>("dateFrom")->setDate(QDate(2024, 1, 1));
        // An impossible date typed into a field reads as no date.
        auto *to = form->findChild<DateEdit *>("dateTo");
        // Typed as keys because a valid QDate cannot carry 30 February into the field.
        to->setFocus();
        QTest::keyClicks(to, QStringLiteral("2019-02-30"));
        // Index 2 is the third choice and reads back as 3, the index plus one.
        form->findChild<QComboBox *>("dateQuarter")->setCurrentIndex(2);
        form->findChild<QLineEdit *>("count")->setText(QStringLiteral(" 12 "));
        form->findChild<QCheckBox *>("chapter5B")->setChecked(true);
        addRow(form, "wastes", 7);
        addRow(form, "wastes", 3);
        addRow(form, "installations", 9);
        form->findChild<QLineEdit *>("quarterValueA")->setText(QStringLiteral("7"));

        QHash<QString, QVariant> values = page.data(form);
        QCOMPARE(values.value("dateFrom").toDate(), QDate(2024, 1, 1));
        QVERIFY(values.value("dateTo").toDate().isNull());
        QCOMPARE(values.value("dateQuarter").toInt(), 3);
        QCOMPARE(values.value("count").toString(), QStringLiteral(" 12 "));
        QCOMPARE(values.value("chapter5B").toBool(), true);
        // The ids come in the order the rows were added, 7 before 3, not sorted.
        QCOMPARE(values.value("wastes").value<QList<int>>(), (QList<int>{ 7, 3 }));
        QCOMPARE(values.value("installations").value<QList<int>>(), QList<int>{ 9 });
        QCOMPARE(values.value("quarterTypeA").toBool(), true);
        QCOMPARE(values.value("quarterValueA").toString(), QStringLiteral("7"));

        // Clearing the numbering empties its text.
        form->findChild<QCheckBox *>("quarterTypeA")->click();
        // The box starts out checked, so the one click has cleared it, and the 7 entered above
        // must no longer be returned.
        values = page.data(form);
        QCOMPARE(values.value("quarterTypeA").toBool(), false);
        QCOMPARE(values.value("quarterValueA").toString(), QString());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Documents)
#include "tst_documents.moc"
