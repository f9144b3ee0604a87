/*
 * Drives the packaging register through its real form and checks both what is shown and what
 * reaches the database. Before each test init() makes a fresh database with two records and opens
 * a visible editor on it, and cleanup() takes both down again. The tests share the editor and its
 * operation combo box, and most of them turn on restrictionsShown(), which reads the visibility of
 * the four restriction widgets. The window has to be exposed first, because a child of a hidden
 * window never counts as visible.
 */
#include "register/Packagings.h"
#include "RegisterForm.h"

#include "EditorList.h"
#include "NumberEdit.h"
#include "Session.h"
#include "TableModel.h"
#include "TableView.h"

#include "FormWalk.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

using RegisterForm::selectId;
using RegisterForm::settle;
using RegisterForm::type;

// A production record with both restriction values and an export record.
const QStringList Fixture{
    "INSERT INTO packagings(id, date, weightA, weightB, weightC, packagingType_id, "
    "packagingMaterial_id, packagingOperation_id) VALUES"
    "(1, '2024-01-10', 1250, 5, 80, 1, 20, 1), (2, '2024-02-20', 300, NULL, NULL, 2, 130, 3)",
};

} // namespace

class tst_Packagings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // edits of another.
    void init()
    {
        // The session is shared by the whole process, so a flag left by an earlier test would
        // carry over.
        Session::instance().setUnsavedChanges(false);
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(Fixture));
        m_editor.reset(new Packagings);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.data()));
        settle();
        m_operation = m_editor->findChild<QComboBox *>(QStringLiteral("packagingOperation_id"));
        QVERIFY(m_operation);
    }

    void cleanup()
    {
        // The editor goes before the database it works on.
        m_editor.reset();
        m_database.reset();
        Session::instance().setUnsavedChanges(false);
    }

    void listAndForm()
    {
        QCOMPARE(EditorList::shownCaptions(*m_editor), (QStringList{"Rodzaj opakowań", "Rodzaj materiału", "Rodzaj operacji",
                                     "Masa opakowań", "Data operacji"}));
        // Newest first, kinds by name.
        QCOMPARE(m_editor->model()->index(0, 0).data().toInt(), 2);
        // Field 2 is the operation, the third entry of fields(), so that list's order matters
        // here.
        const int operationColumn = m_editor->fieldList().at(2).modelColumn;
        // The stored value is the id 3; the list has to show the operation's name for it.
        QCOMPARE(m_editor->model()->index(0, operationColumn).data().toString(),
                 QStringLiteral("Wywóz za granicę"));

        // trimmed() accepts a unit set apart from the number by a space.
        QCOMPARE(m_editor->findChild<NumberEdit *>("weightA")->suffix().trimmed(), QStringLiteral("kg"));
        QCOMPARE(m_editor->findChild<NumberEdit *>("weightB")->suffix().trimmed(), QStringLiteral("kg"));
        QCOMPARE(m_editor->findChild<NumberEdit *>("weightC")->suffix().trimmed(), QStringLiteral("mg/kg"));
        auto *contentLabel = m_editor->findChild<QLabel *>("weightCLabel");
        QCOMPARE(contentLabel->textFormat(), Qt::RichText);
        // The document strips the markup, so the wording can be compared without its tags.
        QTextDocument text;
        text.setHtml(contentLabel->text());
        QCOMPARE(text.toPlainText(), QStringLiteral("Zawartość Pb + Cd + Hg + Cr6+:"));
        // Plain text loses the raised characters, so the markup itself is searched for them.
        QVERIFY(contentLabel->text().contains(QLatin1String("super")));
        // Positions 0 to 3, the same ones that restrictionFields_data() goes through.
        QCOMPARE(m_operation->count(), 4);
    }

    void restrictionFields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none chosen") << -1 << false;
        QTest::newRow("production") << 0 << true;
        QTest::newRow("import") << 1 << true;
        QTest::newRow("export") << 2 << false;
        QTest::newRow("export as packaging of products") << 3 << true;
    }

    void restrictionFields()
    {
        QFETCH(int, index);
        QFETCH(bool, shown);
        // From the opposite state, so each row proves a change.
        m_operation->setCurrentIndex(shown ? 2 : 0);
        QCOMPARE(restrictionsShown(), !shown);
        // The row "import" goes from index 2, hidden, to 1, shown; "none chosen" goes from 0,
        // shown, to -1, hidden.
        m_operation->setCurrentIndex(index);
        QCOMPARE(restrictionsShown(), shown);
    }

    void followsTheCurrentRecord()
    {
        // Record 1 has operation 1 at index 0, record 2 has operation 3 at index 2. Visiting them
        // twice covers the change in both directions.
        for (int id : {1, 2, 1, 2}) {
            QVERIFY(selectId(*m_editor, id));
            QCOMPARE(restrictionsShown(), id == 1);
        }
        // A new record has no operation yet.
        m_editor->newButton()->click();
        settle();
        QCOMPARE(m_operation->currentIndex(), -1);
        QCOMPARE(restrictionsShown(), false);
    }

    void hiddenValuesAreSaved()
    {
        QVERIFY(selectId(*m_editor, 1));
        // Typed with a decimal comma, stored as 7.5.
        type(m_editor->findChild<NumberEdit *>("weightB"), QStringLiteral("7,5"));
        m_operation->setCurrentIndex(2);
        QVERIFY(!restrictionsShown());
        m_editor->saveButton()->click();
        settle();
        // In SQL a NULL joined with || makes the whole text NULL, so this also proves that neither
        // hidden value was dropped. Index 2 is stored as operation id 3.
        QCOMPARE(ModuleDatabase::column("SELECT weightB || '|' || weightC || '|' || packagingOperation_id "
                                        "FROM packagings WHERE id=1"),
                 QVariantList{QStringLiteral("7.5|80.0|3")});
    }

    // A mass is reported by its kind, date and operation; the part that
    // does not meet the restrictions is part of the mass.
    void crossFieldRules_data()
    {
        // "typed" lists name=value pairs parted by semicolons, and "refused" the captions of the
        // fields expected to be refused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("a mass alone")
                << "packagingType_id=;date=;packagingOperation_id=;weightA=5"
                << QStringList{ "Rodzaj opakowań", "Data operacji", "Rodzaj operacji" };
        // 6 is above 5, and both sides of the comparison are refused, not just the part.
        QTest::newRow("a part above the mass")
                << "weightA=5;weightB=6" << QStringList{ "Masa opakowań", "w tym nie spełniająca ograniczeń" };
        QTest::newRow("a part within the mass") << "weightA=5;weightB=5" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        // The helper returns a description of the difference, empty when the form refused just the
        // expected fields.
        const QString mismatch = FormWalk::ruleMismatch(m_editor.data(), typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    bool restrictionsShown() const
    {
        // A count other than 0 or 4 is recorded through QTest::qVerify, because the QVERIFY macro
        // returns without a value and cannot stand in a function returning bool.
        const QStringList names{"weightB", "weightC", "weightBLabel", "weightCLabel"};
        int visible = 0;
        for (const QString &name : names)
            visible += m_editor->findChild<QWidget *>(name)->isVisible() ? 1 : 0;
        // All four move together.
        if (visible != 0 && visible != names.size())
            return !QTest::qVerify(false, "the four widgets together", "", __FILE__, __LINE__);
        return visible == names.size();
    }


    // Declared before the editor, so that it is destroyed after it: members go in reverse order.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<Packagings> m_editor;
    // A child of the editor, looked up again in each init() because the earlier one went with its
    // editor.
    QComboBox *m_operation = nullptr;
};

VESTRANO_TEST_MAIN(tst_Packagings)
#include "tst_packagings.moc"
