/*
 * Drives the industrial waste register page as a user would, by clicks, typed text and row
 * selection, and then checks the widgets, the list and the stored SQL rows. Qt Test runs init()
 * before and cleanup() after each data row, so most tests get a fresh database, seed it, set the
 * switches and only then build the page. The arrangement and wasteRows tables instead keep one
 * page and one database, which sharedCard() makes at the table's first row. Session and
 * UserSettings are reached through global accessors and can carry state from test to test, so what
 * a test changes there has to be set back. A page must be destroyed before the database it works
 * over.
 */
#include "register/IndustrialWasteManagements.h"
#include "register/IndustrialWastes.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "Filter.h"
#include "FixedToday.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableModel.h"
#include "TableView.h"
#include "UserSettings.h"

#include "DatabaseHold.h"
#include "DecimalTexts.h"
#include "EditorActions.h"
#include "EditorList.h"
#include "FormWalk.h"
#include "MessageAnswers.h"
#include "QueuedSteps.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

// setSwitches() walks this list, so a switch left out of it would keep the value of an earlier
// test. The four column keys each add a column to the list, and the operation key lengthens the
// list of operation types offered.
const char *const AllSwitches[] = { UserSettings::Column1Alternative, UserSettings::Column2Alternative,
                                    UserSettings::Column3Alternative, UserSettings::Column4Alternative,
                                    UserSettings::OperationAlternative };

using EditorActions::settle;

// Writes each switch, on or off, instead of just turning on those named, so setSwitches({}) is a
// full reset. The tests call it before they build the editor, because the page is expected to take
// its columns and operation types from the switches.
void setSwitches(const QStringList &on)
{
    for (const char *key : AllSwitches)
        UserSettings::current().setFlag(key, on.contains(QLatin1String(key)));
}

// The editor's own widget of the name; the forms of its child pages reuse
// some names and are passed over.
template<typename T = QWidget>
T *child(const QWidget &editor, const QString &name)
{
    // findChildren() searches the whole tree below the editor, so several widgets may answer to
    // one name.
    const QList<T *> found = editor.findChildren<T *>(name);
    for (T *widget : found) {
        QObject *owner = widget->parent();
        // Climbs until it meets this editor or another TableEditor. A widget inside a nested page
        // stops at that page, which is not the editor asked about, and the search goes on with the
        // next one.
        while (owner && owner != &editor && !qobject_cast<TableEditor *>(owner))
            owner = owner->parent();
        if (owner == &editor)
            return widget;
    }
    // The name is logged because a null pointer alone would not tell which widget was looked for.
    qWarning("no widget %s", qPrintable(name));
    return nullptr;
}

// The ids of the listed rows, top to bottom.
QList<int> listedIds(const IndustrialWastes &editor)
{
    // Column 0 of the model holds the record's id, whatever columns the table shows.
    QList<int> ids;
    for (int row = 0; row < editor.model()->rowCount(); ++row)
        ids.append(editor.model()->data(editor.model()->index(row, 0)).toInt());
    return ids;
}

// Takes the list by value, so the caller's order stays as it was. It serves the comparisons that
// are about which entries are listed; the order itself is the subject of newestFirst().
QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// What a row of a form shows: its label's text, or the text of the one
// widget across the row.
QString caption(QWidget *widget)
{
    // Labels come first because a labelled row is named by its label, not by its field.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    // A long button text goes on over two lines.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A group box is not a QAbstractButton, so its title has to be read separately.
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    // Widgets without a caption of their own, such as a text browser, are known by object name.
    // That is why the expected rows contain entries like "webView" and "agglomerations".
    return widget->objectName();
}

// The captions of the rows of a form layout whose widgets are not hidden, top to bottom.
QStringList visibleRows(QFormLayout *layout, int from = 0, int to = -1)
{
    // The range is half open: from is included and to is not, and a negative to means up to the
    // last row. wasteRows() passes just a start to look at the lower part of a layout.
    QStringList rows;
    if (to < 0)
        to = layout->rowCount();
    for (int row = from; row < to; ++row) {
        QLayoutItem *label = layout->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem *field = layout->itemAt(row, QFormLayout::FieldRole);
        QLayoutItem *span = layout->itemAt(row, QFormLayout::SpanningRole);
        // A widget across the row names it. Otherwise the label does, and a row without a label
        // widget falls back to its field.
        QWidget *shown = span ? span->widget() : (label ? label->widget() : nullptr);
        if (!shown && field)
            shown = field->widget();
        // isHidden() is used rather than !isVisible(), because the shared card is never shown on
        // screen and isVisible() would then be false for each of its rows. isHidden() reports the
        // widget's own state, whatever its window does.
        if (!shown || shown->isHidden())
            continue;
        // A row also counts as hidden when its label is still there but its field is not.
        if (field && field->widget() && field->widget()->isHidden())
            continue;
        rows.append(caption(shown));
    }
    return rows;
}

// Answers the next text question with the text, or cancels it when the text is null.
void answerTextWith(const QString &text, QString *title, QString *prompt)
{
    // Must be called before the action that opens the dialog. The dialog runs its own event loop
    // and blocks the caller, and the zero timer fires inside that loop. The two pointers must stay
    // valid until then. When no text question is open at that moment, the strings stay as they
    // were.
    QTimer::singleShot(0, [text, title, prompt] {
        auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!input)
            return;
        *title = input->windowTitle();
        *prompt = input->labelText();
        // Null and empty differ here: a null text cancels the question, while an empty but
        // non-null one would be confirmed as an empty name.
        if (text.isNull()) {
            input->reject();
        } else {
            input->setTextValue(text);
            input->accept();
        }
    });
}

// The start of an INSERT that a test completes with one or more bracketed tuples in this column
// order. A template value of 0 or NULL makes an ordinary entry and 1 makes a template, as
// templateMode() checks.
const QString Register = QStringLiteral(
        "INSERT INTO industrial_wastes(id, originDate, industrialWasteOperationType_id, template, comment, "
        "templateName) VALUES");

} // namespace

// Each private slot is a test function, and a slot with the same name plus "_data" supplies its
// rows. The helpers at the end are private methods and not slots, so Qt Test does not run them as
// tests.
class tst_IndustrialWastes : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. init() does not set the user again, so this one stays for
    // the whole run.
    void initTestCase()
    {
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    // Runs before each row of each test. For the shared tables it returns at once and leaves both
    // the setup and the seeding to sharedCard(), so a change to the seed rows below has to be made
    // there too.
    void init()
    {
        // The card tables share one page over one database for all their rows.
        if (sharesCard())
            return;
        // A card left over from a shared table still works over the old database, so it goes
        // before that database is replaced.
        m_card.reset();
        QVERIFY(ModuleDatabase::renew(m_database));
        setSwitches({});
        // The page takes its year and its search text from these two session values when it opens,
        // as nextPage() shows. Left set, they would filter the list of the next test.
        Session::instance().setTemp(QStringLiteral("filter_year"), QString());
        Session::instance().setTemp(QStringLiteral("filter_line"), QString());
        Session::instance().setUnsavedChanges(false);
        // Starts from an empty register and adds two wastes that differ in the water flag: 9100
        // has no flag set and 9101 has water set. Tests choose 9101 when they need the dry mass
        // row, which the card shows for a waste with that flag.
        QVERIFY(ModuleDatabase::run({
                "DELETE FROM industrial_wastes",
                "INSERT INTO wastes(id, code, name, `index`, water, dangerous, nonselective) "
                "VALUES(9100, '990100', 'Bez flag', 0, 0, 0, 0)",
                "INSERT INTO wastes(id, code, name, `index`, water, dangerous, nonselective) "
                "VALUES(9101, '990101', 'Uwodniony', 0, 1, 0, 0)",
        }));
    }

    // The other tests hold their page in a local variable, which is gone by the time this runs, so
    // the database can be dropped. For a shared table it has to survive until the next row.
    void cleanup()
    {
        if (!sharesCard())
            m_database.reset();
    }

    // Frees what a shared table would leave behind if it were the last one run, the card before
    // its database.
    void cleanupTestCase()
    {
        m_card.reset();
        m_database.reset();
    }

    void listColumns_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("captions");
        // The four columns that are listed whatever the switches say.
        const QStringList basic = { "Odpad", "Data", "Masa", "Rodzaj operacji" };
        QTest::newRow("all off") << QStringList() << basic;
        QTest::newRow("comment") << QStringList{ UserSettings::Column1Alternative }
                                 << basic + QStringList{ "Komentarz" };
        QTest::newRow("handing over") << QStringList{ UserSettings::Column2Alternative }
                                      << basic + QStringList{ "Przekazujący" };
        QTest::newRow("installation") << QStringList{ UserSettings::Column3Alternative }
                                      << basic + QStringList{ "Instalacja" };
        QTest::newRow("transporter") << QStringList{ UserSettings::Column4Alternative }
                                     << basic + QStringList{ "Transportujący" };
        // The operation type switch adds no column. It changes which types the card offers, and
        // listColumns() checks that separately.
        QTest::newRow("all operation types") << QStringList{ UserSettings::OperationAlternative } << basic;
        // The order of columns is fixed by the page and not by the switch numbers: the transporter
        // of switch 4 stands before the installation of switch 3. The operation type switch is
        // left out, so this row still expects the short list of types.
        QTest::newRow("all on") << QStringList{ UserSettings::Column1Alternative, UserSettings::Column2Alternative,
                                                UserSettings::Column3Alternative, UserSettings::Column4Alternative }
                                << basic + QStringList{ "Komentarz", "Przekazujący", "Transportujący",
                                                        "Instalacja" };
    }

    void listColumns()
    {
        QFETCH(QStringList, switches);
        QFETCH(QStringList, captions);
        setSwitches(switches);
        IndustrialWastes editor;
        settle();
        QCOMPARE(EditorList::shownCaptions(editor), captions);

        // The card offers the operation types of the same relation.
        auto *types = child<QComboBox>(editor, "industrialWasteOperationType_id");
        // Each item carries the id of its type as user data, and the ids are compared in the order
        // in which they are offered.
        QList<int> ids;
        for (int i = 0; i < types->count(); ++i)
            ids.append(types->itemData(i).toInt());
        // The short list is the first three ids of the long one. The tests that pick a type by
        // position rely on this order: index 2 is type 6 in both lists, and index 3 is type 8 in
        // the long list.
        if (switches.contains(UserSettings::OperationAlternative))
            QCOMPARE(ids, (QList<int>{ 2, 5, 6, 8, 9, 10, 11, 12, 14, 15 }));
        else
            QCOMPARE(ids, (QList<int>{ 2, 5, 6 }));
    }

    void newestFirst()
    {
        // The dates are neither in insertion order nor in id order, so 2, 3, 1 can come only from
        // sorting by date downwards. Entry 2 has a type outside the short list and entry 3 has a
        // NULL template, and both must still be listed.
        QVERIFY(ModuleDatabase::run({ Register + "(1, '2019-03-01', 2, 0, NULL, NULL), "
                                                 "(2, '2021-01-15', 9, 0, NULL, NULL), "
                                                 "(3, '2020-07-30', 5, NULL, NULL, NULL)" }));
        IndustrialWastes editor;
        settle();
        QCOMPARE(listedIds(editor), (QList<int>{ 2, 3, 1 }));
    }

    void operationTypeCell_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("all");
        // The same ten types as in the long list of listColumns(). Each one is tried with both
        // lists, which makes twenty rows.
        const QList<QPair<int, const char *>> types{
            { 2, "Przyjęcie odpadów" },
            { 5, "Wytworzenie odpadów" },
            { 6, "Odpady z magazynu" },
            { 8, "Przyjęcie odpadów metali" },
            { 9, "Przyjęcie odpadów do odzysku" },
            { 10, "Przyjęcie odpadów do recyklingu" },
            { 11, "Odbieranie odpadów komunalnych" },
            { 12, "Zbieranie zużytego sprzętu" },
            { 14, "Przyjęcie odpadów do stacji demontażu" },
            { 15, "Przyjęcie odpadów do punktu zbierania" },
        };
        for (const auto &[type, name] : types) {
            for (bool all : { false, true })
                QTest::addRow("%d %s", type, all ? "all types offered" : "short list offered")
                        << type << QString::fromUtf8(name) << all;
        }
    }

    // The "Rodzaj operacji" cell of an entry of every operation type names
    // the type as the card shows it, whichever list of types the card offers.
    void operationTypeCell()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, all);
        // With the short list, types such as 8 or 9 are stored in the entry but are not among the
        // items of the box. Those rows check that the name still appears.
        setSwitches(all ? QStringList{ UserSettings::OperationAlternative } : QStringList());
        QVERIFY(ModuleDatabase::run({ Register + QStringLiteral("(1, '2021-01-15', %1, 0, NULL, NULL)").arg(type) }));
        IndustrialWastes editor;
        editor.show();
        settle();
        QCOMPARE(listedIds(editor), QList<int>{ 1 });
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(editor.currentId(), 1);
        // Takes the model column from the page's own field description at position 4, the
        // operation type, so that the test does not depend on a fixed column number in the query.
        const int typeColumn = editor.fieldList().at(4).modelColumn;
        QCOMPARE(editor.model()->data(editor.model()->index(0, typeColumn)).toString(), name);
        auto *box = child<QComboBox>(editor, "industrialWasteOperationType_id");
        QVERIFY(box);
        // A type that is not offered leaves the box without a current item and puts its name in
        // the placeholder. Type 9 with the short list is read that way, and type 5 is read as the
        // current text.
        QCOMPARE(box->currentIndex() >= 0 ? box->currentText() : box->placeholderText(), name);
    }

    void newEntry_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<bool>("templateMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<int>("templateMark");
        QTest::addColumn<QVariant>("templateName");
        // Two users are inserted to show which one a new entry gets: 7, the one with the higher
        // id, which is also the later one.
        QTest::newRow("entry") << QStringList{ "INSERT INTO users(id) VALUES(3)", "INSERT INTO users(id) VALUES(7)" }
                               << false << QString() << QVariant(7) << 0 << QVariant();
        // Without users the entry is still added, and its user_id stays NULL.
        QTest::newRow("entry without users") << QStringList{ "DELETE FROM users" } << false << QString()
                                             << QVariant() << 0 << QVariant();
        QTest::newRow("template") << QStringList{ "INSERT INTO users(id) VALUES(4)" } << true
                                  << QStringLiteral("Olej przepracowany") << QVariant(4) << 1
                                  << QVariant(QStringLiteral("Olej przepracowany"));
        // Cancelling the name does not cancel the template. The row is added with an empty name,
        // which is not NULL, and that is why the expected value is QString("") and not an invalid
        // QVariant.
        QTest::newRow("template, name cancelled") << QStringList{ "INSERT INTO users(id) VALUES(4)" } << true
                                                  << QString() << QVariant(4) << 1 << QVariant(QString(""));
    }

    void newEntry()
    {
        QFETCH(QStringList, users);
        QFETCH(bool, templateMode);
        QFETCH(QString, typed);
        QFETCH(QVariant, userId);
        QFETCH(int, templateMark);
        QFETCH(QVariant, templateName);
        // The table is emptied first, so the users of the data row are the only candidates.
        QVERIFY(ModuleDatabase::run(QStringList{ "DELETE FROM users" } + users));
        // Pins the current date while the object lives, so the stored originDate can be compared
        // with a constant. The day chosen is a leap day.
        const FixedToday today(QDate(2024, 2, 29));
        IndustrialWastes editor;
        editor.show();
        settle();
        // The switch has to be clicked before the new button, since it decides whether an entry or
        // a template is added.
        if (templateMode)
            child<QCheckBox>(editor, "templateSwitch")->click();
        QString title;
        QString prompt;
        // Armed before the click, because the name question blocks inside it. For a plain entry no
        // question is expected, and the timer then finds no dialog and does nothing.
        answerTextWith(typed, &title, &prompt);
        editor.newButton()->click();
        settle();
        if (templateMode) {
            QCOMPARE(title, QStringLiteral("Nowy"));
            QCOMPARE(prompt, QStringLiteral("Podaj nazwę dla nowego szablonu:"));
        }

        QSqlQuery query;
        QVERIFY(query.exec("SELECT user_id, template, originDate, templateName FROM industrial_wastes"));
        QVERIFY(query.next());
        // NULL is compared on its own, because toInt() turns a NULL into 0 and the next comparison
        // could not tell the two apart.
        QCOMPARE(query.value(0).isNull(), userId.isNull());
        QCOMPARE(query.value(0).toInt(), userId.toInt());
        QCOMPARE(query.value(1).toInt(), templateMark);
        QCOMPARE(query.value(2).toString(), QStringLiteral("2024-02-29"));
        QCOMPARE(query.value(3).isNull(), templateName.isNull());
        QCOMPARE(query.value(3).toString(), templateName.toString());
        // Exactly one row was added, so a click must not insert twice.
        QVERIFY(!query.next());
        // The new row is listed and current.
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(editor.currentId(), ModuleDatabase::scalar("SELECT id FROM industrial_wastes").toInt());
    }

    void massConversion_data()
    {
        QTest::addColumn<int>("operationType");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QVariant>("stored");
        // The count field holds kilograms here: 2500 kg become 2.5 Mg and replace the 7 typed as
        // the mass.
        QTest::newRow("kilograms") << 9 << "originUnitB" << "2500" << "7" << 1 << QVariant(2.5);
        QTest::newRow("kilograms from the first tab") << 9 << "originUnitB" << "2500" << "7" << 0 << QVariant(2.5);
        // An empty count clears the mass. The 7 typed in the mass field must not survive as the
        // stored value.
        QTest::newRow("kilograms, none given") << 9 << "originUnitB" << "" << "7" << 1 << QVariant();
        // 2,05 kg: 0.00205 Mg, not the real of 2.05 / 1000, 0.0020499999999999997.
        QTest::newRow("kilograms with decimals") << 9 << "originUnitB" << "2,05" << "7" << 1 << QVariant(0.00205);
        // The largest value tried, typed with a space between the thousands and a decimal comma:
        // 999 999,999 kg become 999.999999 Mg.
        QTest::newRow("the most kilograms") << 9 << "originUnitB" << "999 999,999" << "7" << 1
                                            << QVariant(999.999999);
        // Pieces cannot be turned into a mass, so neither 12 nor 7 is stored and the column stays
        // NULL.
        QTest::newRow("pieces") << 10 << "originUnitA" << "12" << "7" << 1 << QVariant();
        // Type 2 has no count row on its card. The mass typed directly, 3,2, is stored, and the
        // 2500 in the unused count field is ignored.
        QTest::newRow("no count row") << 2 << "originUnitB" << "2500" << "3,2" << 1 << QVariant(3.2);
    }

    void massConversion()
    {
        QFETCH(int, operationType);
        QFETCH(QString, unit);
        QFETCH(QString, count);
        QFETCH(QString, weight);
        QFETCH(int, tab);
        QFETCH(QVariant, stored);
        // Types 9 and 10 are offered only with the long list.
        setSwitches({ UserSettings::OperationAlternative });
        QVERIFY(ModuleDatabase::run({ Register + QStringLiteral("(1, '2024-01-01', %1, 0, NULL, NULL)")
                                                         .arg(operationType),
                                      "UPDATE industrial_wastes SET waste_id=9100" }));
        IndustrialWastes editor;
        editor.show();
        settle();
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(editor.currentId(), 1);

        // The unit is chosen first and the count is typed last. The tab is set just before saving,
        // so a conversion tied to leaving a page or a field would show up as a different result
        // between the two tab rows.
        child<QRadioButton>(editor, unit)->click();
        child<NumberEdit>(editor, "originWeight")->setText(weight);
        child<NumberEdit>(editor, "originWeightOrCount")->setText(count);
        child<QTabWidget>(editor, "tabWidget")->setCurrentIndex(tab);
        editor.saveButton()->click();
        settle();

        const QVariant saved = ModuleDatabase::scalar("SELECT originWeight FROM industrial_wastes WHERE id=1");
        QCOMPARE(saved.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(saved.toDouble(), stored.toDouble());
        // The unit is stored as 1 for originUnitB, the kilograms, and 0 for originUnitA, the
        // pieces.
        QCOMPARE(ModuleDatabase::scalar("SELECT originUnit FROM industrial_wastes WHERE id=1").toInt(),
                 unit == QLatin1String("originUnitB") ? 1 : 0);
    }

    // A mass typed in kilograms with up to three decimals is stored in
    // megagrams as the text shifted by three places, as the documents read
    // it back: every text from 0,001 to 999,999 kg, and a seeded 100,000
    // up to 999 999,999 kg, half of them ties (the last decimal a 5).
    void kilogramsStoredExactly()
    {
        // Counts the texts that were really read and compared, so that the test cannot pass by
        // skipping some.
        int compared = 0;
        QStringList wrong;
        // Reads the text into a double, converts it and writes the result with the fewest digits.
        // This must match the typed digits with the decimal point moved three places, which is
        // worked out on the text alone and so has no rounding of its own. For example 2,05 has to
        // give 0.00205.
        const auto compare = [&](const QString &typed) {
            double kilograms = 0;
            if (!NumberEdit::readPlain(typed, NumberEdit::RealNumber, kilograms)) {
                wrong.append(typed + QStringLiteral(" not read"));
                return;
            }
            const QString stored = DecimalTexts::shortest(IndustrialWastes::megagrams(kilograms));
            ++compared;
            // At most ten mismatches are gathered, to keep the failure message readable over a
            // million cases.
            if (stored != DecimalTexts::shifted(typed, -3) && wrong.size() < 10)
                wrong.append(QStringLiteral("%1 kg stored as %2 Mg").arg(typed, stored));
        };
        // Builds the text from whole numbers to avoid rounding in the test itself. For 2050 the
        // parts are 2050 / 1000 = 2 and 2050 % 1000 = 50, padded to three digits, which gives
        // "2,050".
        for (int thousandths = 1; thousandths < 1000000; ++thousandths)
            compare(QStringLiteral("%1,%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QLatin1Char('0')));
        for (const QString &typed : DecimalTexts::seeded(123, 100000, 6, 3))
            compare(typed);
        // 999,999 small texts and 100,000 seeded ones make 1,099,999 comparisons.
        QCOMPARE(compared, 999999 + 100000);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // What cannot be true of an entry is refused at save, naming the field,
    // and nothing is stored: no waste (it would print with an empty code),
    // no date (it would drop out of every document of a period), a negative
    // mass, a share over a hundred per cent. A template may leave the waste
    // and the date to its entries.
    void impossibleEntryIsRefused_data()
    {
        // An empty reason means that the save must go through. A waste of 0 leaves the entry
        // without one. Where the waste is what is tested, the comment is edited so that there is a
        // change to save.
        QTest::addColumn<bool>("templateMode");
        QTest::addColumn<int>("waste");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no waste") << false << 0 << "comment" << "uwaga"
                                  << "Pole „Odpad” w grupie „Odpad”: nie może pozostać puste.";
        QTest::newRow("no date") << false << 9100 << "originDate" << ""
                                 << "Pole „Data operacji” w grupie „Pochodzenie”: nie może pozostać puste.";
        QTest::newRow("a negative mass") << false << 9100 << "originWeight" << "-5"
                                         << "„-5” jest liczbą ujemną";
        // Uses waste 9101 because its water flag brings up the dry mass row. For waste 9100 that
        // row is hidden.
        QTest::newRow("a negative dry mass") << false << 9101 << "dryWeightA" << "-0,5"
                                             << "„-0,5” jest liczbą ujemną";
        QTest::newRow("PCB over a hundred per cent") << false << 9100 << "pcb" << "120"
                                                     << "liczba 120 jest większa niż 100";
        QTest::newRow("a template without a waste") << true << 0 << "comment" << "uwaga" << "";
        QTest::newRow("a template without a date") << true << 0 << "originDate" << "" << "";
        QTest::newRow("a dry mass is a number") << false << 9101 << "dryWeightA" << "0,75" << "";
    }
    void impossibleEntryIsRefused()
    {
        QFETCH(bool, templateMode);
        QFETCH(int, waste);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        // QString::arg() replaces both places of %1 in the UPDATE. With waste 0 the condition
        // becomes 0<>0, no row matches, and waste_id stays NULL.
        QVERIFY(ModuleDatabase::run({ Register + QStringLiteral("(1, '2024-01-01', 2, %1, NULL, 'T')")
                                                         .arg(templateMode ? 1 : 0),
                                      QStringLiteral("UPDATE industrial_wastes SET waste_id=%1 WHERE %1<>0")
                                              .arg(waste) }));
        // Has to exist before the save, because it collects the messages the page shows, and the
        // checks below read them from it.
        MessageAnswers answers;
        IndustrialWastes editor;
        editor.show();
        settle();
        // Templates and entries are listed apart, so the switch must be set before row 0 can be
        // the seeded record.
        if (templateMode)
            child<QCheckBox>(editor, "templateSwitch")->click();
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(editor.currentId(), 1);
        QWidget *edit = child(editor, field);
        // The named widget may be a line edit itself or a composite field with a line edit inside.
        // The keys go to the widget as a user's would, while the text is selected and read back
        // through the line edit.
        QLineEdit *line = qobject_cast<QLineEdit *>(edit) ? qobject_cast<QLineEdit *>(edit)
                                                           : edit->findChild<QLineEdit *>();
        line->selectAll();
        // Typing an empty text would send no key at all, so a field is emptied by deleting its
        // selected content.
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, typed);
        // Taken after the typing and right before the save, so any difference later can come only
        // from the save.
        const QString before = ModuleDatabase::tableText(QStringLiteral("industrial_wastes"));
        editor.saveButton()->click();
        settle();
        if (reason.isEmpty()) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            // typeof() shows that the value reached SQLite as a number. The text "0,75" stored as
            // it was typed would give a different type and a comma.
            if (field == QLatin1String("dryWeightA")) {
                QCOMPARE(ModuleDatabase::scalar("SELECT typeof(dryWeightA) || '|' || dryWeightA "
                                                "FROM industrial_wastes").toString(),
                         QStringLiteral("real|0.75"));
            }
            return;
        }
        // One message for the whole save, which says first that nothing was stored and then gives
        // the reason with the field or the value.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie zapisano zmian.\n")),
                 qPrintable(answers.texts().first()));
        QVERIFY2(answers.texts().first().contains(reason), qPrintable(answers.texts().first()));
        QCOMPARE(ModuleDatabase::tableText(QStringLiteral("industrial_wastes")), before);
        // A refused value stays in the field so that the user can correct it. The emptied field is
        // left out of this check.
        if (!typed.isEmpty())
            QCOMPARE(line->text(), typed);
    }

    void arrangement_data()
    {
        // The position is the index in the long list of types, with -1 for no choice. The next
        // columns are the rows expected in three of the groups, the names of the groups shown, and
        // the label and title of the owner group.
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("water");
        QTest::addColumn<QStringList>("origin");
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("ownerLabel");
        QTest::addColumn<QString>("ownerTitle");

        // These two rows head the origin group whatever the type is, even when none is chosen.
        const QStringList fixed = { "Rodzaj operacji:", "Data operacji:" };
        const QString mass = "Masa odpadów ogółem:";
        const QString dry = "Sucha masa odpadów:";
        const QStringList owners = { "Transportujący", "Przekazujący:", "Zbierający zużyty sprzęt",
                                     "Użytkownik zużytego sprzętu" };
        const QStringList cards = { "Nr karty przekazania odpadu:", "Nr rej. pojazdu/przyczepy:",
                                    "Obszar działalności:", "Miejsca przeznaczenia odpadów:",
                                    "Wydanie dokumentu potwierdzającego odzysk/recykling" };
        const QStringList recovery = { "Nr karty przekazania odpadu:",
                                       "Nr dokumentu potwierdzającego odzysk/recykling:",
                                       "Nr decyzji zezwalającej na odzysk/recykling:" };
        const QString title = "Posiadacz odpadu, który przekazuje odpad";

        for (const bool water : { false, true }) {
            const QStringList dryRow = water ? QStringList{ dry } : QStringList();
            const QStringList massRows = QStringList{ mass } + dryRow;
            // Starts a row named like "3, water" and fills in the first two columns. The caller
            // streams the remaining six, from origin to ownerTitle.
            const auto row = [water](int position) -> QTestData & {
                return QTest::addRow("%d%s", position, water ? ", water" : "") << position << water;
            };
            // Without a type there is no total mass row, yet the dry mass still follows the water
            // flag, and only the origin group is shown.
            row(-1) << fixed + dryRow << QStringList() << QStringList() << "origin" << "Transportujący" << title;
            // Of all the positions, only the first shows the "extra" group and the comment on the
            // transfer card.
            row(0) << fixed + massRows << owners
                   << QStringList{ "Nr karty przekazania odpadu:", "Nr rej. pojazdu/przyczepy:",
                                   "Komentarz na karcie przekazania:", "Obszar działalności:",
                                   "Miejsca przeznaczenia odpadów:",
                                   "Wydanie dokumentu potwierdzającego odzysk/recykling" }
                   << "origin owner other extra" << "Transportujący" << title;
            row(1) << fixed + massRows
                            + QStringList{ "odpady wydobyte ze składowiska", "Instalacja wytwarzająca*:",
                                           "*Katalog Instalacje wytwarzające odpady. Należy zawsze dokonać "
                                           "wyboru." }
                   << QStringList() << QStringList() << "origin" << "Transportujący" << title;
            row(2) << fixed + massRows << QStringList() << QStringList() << "origin" << "Transportujący" << title;
            // The metal type, id 8, has its own label, title and document rows. The other
            // positions share the common label and title.
            row(3) << fixed + massRows << QStringList{ "Posiadacz" }
                   << QStringList{ "Nr formularza przyjęcia odpadów metali:", "Źródło pochodzenia:",
                                   "Rodzaj produktu:", "Wartość odpadów:" }
                   << "origin owner other" << "Posiadacz" << "Posiadacz odpadu, który przekazuje odpad metali";
            // Ids 9 and 10 replace the total mass with a combined mass or count row and a choice
            // of unit. These are the types whose conversion massConversion() checks.
            for (int position : { 4, 5 })
                row(position) << fixed + QStringList{ "Masa/ilość:" } + dryRow + QStringList{ "Jednostka" }
                              << owners << recovery << "origin owner other" << "Transportujący" << title;
            // For id 11 the dry mass row appears twice with a watery waste, once for the total and
            // once for the households.
            row(6) << fixed + massRows
                            + QStringList{ "<b>W tym z gospodarstw domowych</b>", "Masa odpadów:" } + dryRow
                            + QStringList{ "Gmina, z której pochodzą odpady:", "agglomerations" }
                   << QStringList{ "Właściciele nieruchomości", "ogółem:", "w tym gospodarstwa domowe:" } << cards
                   << "origin owner other" << "Transportujący" << title;
            row(7) << fixed + massRows << owners << cards << "origin owner other" << "Transportujący" << title;
            row(8) << fixed + massRows
                            + QStringList{ "Ilość:", "Odpady przyjęte do punktu zbierania",
                                           "Odpady przyjęte od właściciela pojazdu" }
                   << owners << cards << "origin owner other" << "Transportujący" << title;
            row(9) << fixed + massRows + QStringList{ "Ilość:" } << owners << cards << "origin owner other"
                   << "Transportujący" << title;
        }
    }

    void arrangement()
    {
        QFETCH(int, position);
        QFETCH(bool, water);
        QFETCH(QStringList, origin);
        QFETCH(QStringList, owner);
        QFETCH(QStringList, other);
        QFETCH(QString, groups);
        QFETCH(QString, ownerLabel);
        QFETCH(QString, ownerTitle);
        IndustrialWastes &editor = sharedCard();
        // The waste is set before the type, since its water flag decides whether the dry mass rows
        // belong to the arrangement.
        child<SpecialField>(editor, "waste_id")->setValue(water ? 9101 : 9100);
        // From the metal arrangement, which changes the most, to the one asked for.
        auto *types = child<QComboBox>(editor, "industrialWasteOperationType_id");
        types->setCurrentIndex(3);
        types->setCurrentIndex(position);
        // Called by name to arrange the card even when the index did not change: for position 3
        // the second setCurrentIndex() does nothing. The page lives in the test's thread, so the
        // call has finished when it returns.
        QMetaObject::invokeMethod(&editor, "operationTypeChanged");

        QCOMPARE(visibleRows(child<QGroupBox>(editor, "origin")->findChild<QFormLayout *>()), origin);
        QCOMPARE(visibleRows(child<QGroupBox>(editor, "owner")->findChild<QFormLayout *>()), owner);
        QCOMPARE(visibleRows(child<QGroupBox>(editor, "other")->findChild<QFormLayout *>()), other);
        QStringList shown;
        // Reads each group's own hidden state, in a fixed order, so the joined names can be
        // compared with one string.
        for (const char *name : { "origin", "owner", "other", "extra" }) {
            if (!child(editor, name)->isHidden())
                shown.append(QLatin1String(name));
        }
        QCOMPARE(shown.join(' '), groups);
        QCOMPARE(child<QLabel>(editor, "firstOwnerLabel")->text(), ownerLabel);
        QCOMPARE(child<QGroupBox>(editor, "owner")->title(), ownerTitle);
        // The number row loses its running number only for metal.
        QCOMPARE(child(editor, "numberA")->isHidden(), position == 3);
        QCOMPARE(child(editor, "generate")->isHidden(), position == 3);
        QVERIFY(!child(editor, "numberB")->isHidden());
    }

    void wasteRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("water");
        QTest::addColumn<bool>("nonselective");
        QTest::addColumn<bool>("dangerous");
        QTest::addColumn<QStringList>("rows");
        // Four index values with three flags each on or off give 32 rows.
        for (int index = 0; index <= 3; ++index) {
            for (const bool water : { false, true }) {
                for (const bool nonselective : { false, true }) {
                    for (const bool dangerous : { false, true }) {
                        QStringList rows;
                        // Index 1 brings the hydration row whatever the flag says, while index 0
                        // needs the water flag. With index 2 or 3 the flag has no effect on the
                        // rows.
                        if (index == 1 || (index == 0 && water))
                            rows << "Uwodnienie:";
                        if (index == 3)
                            rows << "Postać odpadów";
                        if (nonselective)
                            rows << "Nieselektywnie";
                        // The dangerous flag adds no row. It is tested because it changes the
                        // title of the group.
                        QTest::addRow("index %d%s%s%s", index, water ? ", water" : "",
                                      nonselective ? ", non-selective" : "", dangerous ? ", dangerous" : "")
                                << index << water << nonselective << dangerous << rows;
                    }
                }
            }
        }
    }

    void wasteRows()
    {
        QFETCH(int, index);
        QFETCH(bool, water);
        QFETCH(bool, nonselective);
        QFETCH(bool, dangerous);
        QFETCH(QStringList, rows);
        IndustrialWastes &editor = sharedCard();
        // The rows of this table share one database, so waste 9200 is replaced each time with the
        // flags of the current row instead of being inserted again.
        QVERIFY(ModuleDatabase::run({ QStringLiteral("INSERT OR REPLACE INTO wastes(id, code, name, `index`, water, "
                                                     "nonselective, dangerous) VALUES(9200, '990200', 'Próba', "
                                                     "%1, %2, %3, %4)")
                                              .arg(index)
                                              .arg(int(water))
                                              .arg(int(nonselective))
                                              .arg(int(dangerous)) }));
        auto *waste = child<SpecialField>(editor, "waste_id");
        auto *layout = child<QWidget>(editor, "tab")->findChild<QFormLayout *>("formLayout_2");
        // Shown twice: the rows never pile up.
        for (int time = 0; time < 2; ++time) {
            waste->setValue(9200);
            // Called by name because the second setValue() repeats the value, and the slot has to
            // run again for a repeat to be tested.
            QMetaObject::invokeMethod(&editor, "wasteChanged");
        }
        // The comparison begins below the row that holds "cars". The two last rows, "webView" and
        // the blank caption, remain whatever the waste is, so they end both expected lists.
        int carsRow = -1;
        QFormLayout::ItemRole role;
        layout->getWidgetPosition(child(editor, "cars"), &carsRow, &role);
        QCOMPARE(visibleRows(layout, carsRow + 1), (rows + QStringList{ "webView", " " }));
        QCOMPARE(child<QGroupBox>(editor, "my_state1")->title(),
                 dangerous ? QStringLiteral("Odpad niebezpieczny") : QStringLiteral("Odpad"));

        // Clearing the waste hides the rows and keeps the title.
        waste->setValue(0);
        QMetaObject::invokeMethod(&editor, "wasteChanged");
        QCOMPARE(visibleRows(layout, carsRow + 1), (QStringList{ "webView", " " }));
        QCOMPARE(child<QGroupBox>(editor, "my_state1")->title(),
                 dangerous ? QStringLiteral("Odpad niebezpieczny") : QStringLiteral("Odpad"));
    }

    void layoutsKeepTheirSize()
    {
        // Positions 3 and 6 exist only in the long list of types.
        setSwitches({ UserSettings::OperationAlternative });
        QVERIFY(ModuleDatabase::run({ "INSERT INTO wastes(id, code, name, `index`, water, nonselective) "
                                      "VALUES(9201, '990201', 'Wszystko', 3, 1, 1)" }));
        IndustrialWastes editor;
        settle();
        auto *waste = child<SpecialField>(editor, "waste_id");
        auto *types = child<QComboBox>(editor, "industrialWasteOperationType_id");
        const QList<QFormLayout *> layouts = child(editor, "tabWidget")->findChildren<QFormLayout *>();
        // rowCount() includes hidden rows, so a row that is added at each change and later merely
        // hidden would still be noticed here.
        const auto counts = [&layouts] {
            QList<int> rows;
            for (QFormLayout *layout : layouts)
                rows.append(layout->rowCount());
            return rows;
        };
        // Alternates between two states that differ a lot: even calls take waste 9101 with the
        // metal type, and odd calls take waste 9201, which has the water and nonselective flags
        // and index 3, with the type at position 6.
        const auto call = [&](int i) {
            waste->setValue(i % 2 ? 9201 : 9101);
            types->setCurrentIndex(i % 2 ? 6 : 3);
            QMetaObject::invokeMethod(&editor, "wasteChanged");
            QMetaObject::invokeMethod(&editor, "operationTypeChanged");
        };
        // The two states may have different row counts, so one reference is taken for each before
        // the loop.
        call(0);
        const QList<int> even = counts();
        call(1);
        const QList<int> odd = counts();
        // Together with the two calls above this makes 500 changes, and each must come back to the
        // count of its own state.
        for (int i = 2; i < 500; ++i) {
            call(i);
            QCOMPARE(counts(), i % 2 ? odd : even);
        }
    }

    // Moving through entries whose wastes show the "Nieselektywnie" box and
    // those that hide it, with every operation type, marks nothing; the
    // search box and the form agree.
    void movingThroughEntriesMarksNothing()
    {
        // The entries mix NULL, 0 and 1 in nonselective, and NULL, 1 and 2 in state. Types 1, 3
        // and 4 are on neither list of the card, so filling the form from such an entry must not
        // count as an edit either.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_wastes(id, originDate, industrialWasteOperationType_id, "
                "template, waste_id, nonselective, state) VALUES "
                "(1, '2025-04-20', 1, 0, 41, NULL, NULL), (2, '2025-04-21', 2, 0, 421, 1, 1), "
                "(3, '2025-04-22', 3, 0, 9100, 0, 2), (4, '2025-04-23', 4, 0, 41, 1, NULL), "
                "(5, '2025-04-24', 5, 0, 9101, NULL, 1), (6, '2025-04-25', 6, 0, 421, 0, NULL)" }));
        IndustrialWastes editor;
        editor.resize(1200, 800);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        // The second pass also covers the jump from the last row back to the first, and cards that
        // have been filled before.
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 0; row < editor.rowCount(); ++row) {
                editor.table()->selectRow(row);
                settle();
                QVERIFY2(!Session::instance().unsavedChanges(), qPrintable(QString::number(row)));
                QVERIFY(!editor.saveButton()->isEnabled());
            }
        }
        // The search: the card shows a listed entry or none.
        editor.filter()->setText(QStringLiteral("1007"));
        settle();
        QCOMPARE(editor.rowCount(), 0);
        QCOMPARE(editor.currentId(), 0);
        editor.filter()->setText(QStringLiteral("0201"));
        settle();
        QVERIFY(editor.rowCount() > 0);
        // The selected row of the table and the entry on the card are found by separate ways and
        // must name the same id.
        QCOMPARE(editor.model()->data(editor.model()->index(editor.table()->currentIndex().row(), 0)).toInt(),
                 editor.currentId());
        QVERIFY(!Session::instance().unsavedChanges());
    }

    // Entries typed one after the other while an export holds the database
    // for 3 s are each stored in a row of their own, with their own waste
    // and comment: what was typed while a write waited reaches the entry it
    // was typed for.
    void entriesTypedWhileTheDatabaseIsHeld()
    {
        // A question would be answered with Yes, so the test cannot hang on one. None is expected,
        // which is checked at the end.
        MessageAnswers answers(QMessageBox::Yes);
        IndustrialWastes editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        // The wait allowed for a locked database, 20 s, is much longer than the hold of 3 s, so
        // the writes wait for the lock instead of failing.
        QVERIFY(ModuleDatabase::run({ "PRAGMA busy_timeout=20000" }));
        DatabaseHold hold(m_database->path(), 3000);
        QVERIFY(hold.held());

        // Every step is queued at once: the user's hands are faster than the
        // writes.
        const QStringList comments{ QStringLiteral("pierwszy"), QStringLiteral("drugi"),
                                    QStringLiteral("3") };
        const QList<int> wastes{ 9100, 9101, 9100 };
        QueuedSteps steps;
        for (int entry = 0; entry < comments.size(); ++entry) {
            // The steps run after this loop has moved on, so they capture their own copies of the
            // values. The editor is captured by reference and outlives them.
            const QString comment = comments.at(entry);
            const int waste = wastes.at(entry);
            steps.add([&editor] { editor.newButton()->click(); });
            steps.add([&editor, waste] { child<SpecialField>(editor, "waste_id")->setProperty("value", waste); });
            // Focus and selection are a step of their own before the typing, so the typed text
            // replaces whatever the field holds at that moment.
            steps.add([&editor] {
                auto *field = child<QLineEdit>(editor, "comment");
                field->setFocus();
                field->selectAll();
            });
            steps.add([&editor, comment] { QTest::keyClicks(child<QLineEdit>(editor, "comment"), comment); });
            steps.add([&editor] { editor.saveButton()->click(); });
        }
        // Waiting here runs the event loop in which the steps are carried out: five for each of
        // three entries, 15 in all. The limit of 30 s leaves ample time beyond the hold.
        QTRY_COMPARE_WITH_TIMEOUT(steps.done(), 5 * int(comments.size()), 30000);
        hold.wait();
        settle();

        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM industrial_wastes").toInt(), 3);
        // Each pair of comment and waste must occur exactly once. The first and the third entry
        // share waste 9100, so there the comment tells them apart.
        for (int entry = 0; entry < comments.size(); ++entry) {
            QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM industrial_wastes "
                                                           "WHERE comment='%1' AND waste_id=%2")
                                                    .arg(comments.at(entry))
                                                    .arg(wastes.at(entry)))
                             .toInt(),
                     1);
        }
        // Neither the session nor the data mapper may still hold a change, or something typed
        // would be waiting although it looks saved.
        QVERIFY(!Session::instance().unsavedChanges());
        QVERIFY(!editor.dataMapper()->unsavedData());
    }

    // The register's search finds Polish letters whatever their case.
    void searchFindsPolishLettersInAnyCase_data()
    {
        EditorList::addPolishCaseRows();
    }
    void searchFindsPolishLettersInAnyCase()
    {
        QFETCH(QString, typed);
        // Entry 1 can be found by the name of its owner, entry 2 by its comment, and entry 3 by
        // neither, so a search that matches too much would list it.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO owners (id, name) VALUES (9001, 'Łódź Recykling'), (9002, 'Skup złomu')",
                "INSERT INTO industrial_wastes(id, originDate, industrialWasteOperationType_id, "
                "template, ownerB_id, comment) VALUES (1, '2025-04-20', 2, 0, 9001, NULL), "
                "(2, '2025-04-21', 2, 0, 9002, 'dostawa z ŁODZI'), (3, '2025-04-22', 2, 0, 9002, NULL)" }));
        // Switches on the comment and the handing over columns, where the two texts searched for
        // are shown.
        setSwitches({ UserSettings::Column1Alternative, UserSettings::Column2Alternative });
        IndustrialWastes editor;
        settle();
        QVERIFY(EditorActions::chooseMenuEntry(editor.filter()->menu(), QStringLiteral("like")));
        editor.filter()->setText(typed);
        settle();
        QCOMPARE(sorted(listedIds(editor)), QList<int>{ 1 });
        // Matches "ŁODZI" in the comment of entry 2. The owner "Łódź" of entry 1 must stay out:
        // case is ignored, but ó and ź are still different letters from o and z.
        editor.filter()->setText(QStringLiteral("łodzi"));
        settle();
        QCOMPARE(sorted(listedIds(editor)), QList<int>{ 2 });
    }

    void yearFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("ids");
        // The five ordinary entries. Entry 6 is a template and stays out even when no year
        // applies.
        const QList<int> all = { 1, 2, 3, 4, 5 };
        QTest::newRow("2019") << "2019" << "2019" << QList<int>{ 2, 3 };
        // Years from 1900 to 2100 filter the list. A year just outside either end, a text that is
        // no number and an empty field all list everything.
        QTest::newRow("1899") << "1899" << "1899" << all;
        QTest::newRow("2101") << "2101" << "2101" << all;
        QTest::newRow("letters") << "abc" << "abc" << all;
        // A leading zero is dropped in the field itself, and the year then filters as usual.
        QTest::newRow("leading zero") << "02019" << "2019" << QList<int>{ 2, 3 };
        QTest::newRow("1900") << "1900" << "1900" << QList<int>{ 1 };
        QTest::newRow("2100") << "2100" << "2100" << QList<int>{ 5 };
        QTest::newRow("empty") << "" << "" << all;
    }

    void yearFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QList<int>, ids);
        // Entries 2 and 3 lie on the first and the last day of 2019 to test both ends of the year.
        // Entry 6 is a template of the same year and must not appear.
        QVERIFY(ModuleDatabase::run({ Register + "(1, '1900-06-01', 2, 0, NULL, NULL), "
                                                 "(2, '2019-01-01', 2, 0, NULL, NULL), "
                                                 "(3, '2019-12-31', 2, NULL, NULL, NULL), "
                                                 "(4, '2020-01-01', 2, 0, NULL, NULL), "
                                                 "(5, '2100-01-01', 2, 0, NULL, NULL), "
                                                 "(6, '2019-05-05', 2, 1, NULL, 'szablon')" }));
        IndustrialWastes editor;
        settle();
        auto *year = child<QLineEdit>(editor, "yearEdit");
        // A valid year comes first, so that a year out of range has to lift a filter in force.
        // Starting from an empty field, a filter left in place would go unnoticed.
        year->setText(QStringLiteral("2020"));
        QCOMPARE(listedIds(editor), QList<int>{ 4 });
        year->setText(typed);
        QCOMPARE(year->text(), shown);
        QCOMPARE(sorted(listedIds(editor)), ids);
    }

    void nextPage()
    {
        QVERIFY(ModuleDatabase::run({ Register + "(1, '2019-06-01', 2, 0, 'beczka', NULL), "
                                                 "(2, '2019-07-01', 2, 0, 'worek', NULL), "
                                                 "(3, '2020-07-01', 2, 0, 'beczka', NULL)" }));
        {
            // The first page lives in its own block, so it is closed before the second one opens
            // and can pass things on only through the session and the database.
            IndustrialWastes editor;
            settle();
            child<QLineEdit>(editor, "yearEdit")->setText(QStringLiteral("2019"));
            // The two filters work together: the year keeps entries 1 and 2, and the text keeps
            // the one with "beczka". Entry 3 has the text but the wrong year.
            editor.filter()->setText(QStringLiteral("becz"));
            settle();
            QCOMPARE(listedIds(editor), QList<int>{ 1 });
            editor.table()->selectRow(0);
            settle();
            QCOMPARE(editor.currentId(), 1);
            // No template: the card shows no entry rather than the last one.
            child<QCheckBox>(editor, "templateSwitch")->click();
            settle();
            QCOMPARE(editor.currentId(), 0);
            // The advanced filter dialog is confirmed with no criteria.
            QTimer::singleShot(0, [] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->accept();
            });
            child<QPushButton>(editor, "advancedFilterButton")->click();
            QCOMPARE(child<QPushButton>(editor, "advancedFilterButton")->text(),
                     QStringLiteral("Usuń filtr zaawansowany"));
        }
        // Entry 1 is not among the ids of the last advanced filter.
        QVERIFY(ModuleDatabase::run({ "DELETE FROM t__advanced_filter WHERE id<>3" }));
        // The second page takes over the year and the search text, but neither the template mode
        // nor the advanced filter. Had the old advanced filter still applied, entry 1 would be
        // missing from the list.
        IndustrialWastes editor;
        settle();
        QCOMPARE(child<QLineEdit>(editor, "yearEdit")->text(), QStringLiteral("2019"));
        QCOMPARE(editor.filter()->text(), QStringLiteral("becz"));
        settle();
        QCOMPARE(listedIds(editor), QList<int>{ 1 });
        QVERIFY(!child<QCheckBox>(editor, "templateSwitch")->isChecked());
        QCOMPARE(child<QPushButton>(editor, "advancedFilterButton")->text(), QStringLiteral("Filtr zaawansowany"));
    }

    void templateMode()
    {
        QVERIFY(ModuleDatabase::run({ Register + "(1, '2019-06-01', 2, 0, NULL, NULL), "
                                                 "(2, '2019-07-01', 2, NULL, NULL, NULL), "
                                                 "(3, '2019-07-02', 2, 1, NULL, 'Szablon olejów')" }));
        IndustrialWastes editor;
        editor.show();
        settle();
        auto *templates = child<QCheckBox>(editor, "templateSwitch");
        auto *add = child<QToolButton>(editor, "newRecord");
        auto *remove = child<QPushButton>(editor, "remRecord");
        // Looked up by name in the record, since the position of the column depends on the query.
        const int nameColumn = editor.model()->record().indexOf(QStringLiteral("templateName"));
        // Gathers what the switch is meant to change into one list, so a single comparison covers
        // it: texts, tooltip, style, button menu, widths, and whether the name column and the name
        // field are hidden ("1") or shown ("0").
        const auto state = [&] {
            return QStringList{ add->text(), remove->text(), templates->toolTip(), templates->styleSheet(),
                                QString::number(add->popupMode()), add->menu() ? add->menu()->actions().first()->text()
                                                                              : QString(),
                                QString::number(add->width()), QString::number(remove->width()),
                                QString::number(editor.table()->isColumnHidden(nameColumn)),
                                QString::number(child(editor, "templateName")->isHidden()) };
        };
        // The style sheet is empty until the first click. After switching there and back it is an
        // explicit normal style, so the third comparison differs from this one in that entry.
        QCOMPARE(state(), (QStringList{ "Dodaj odpad", "Usuń odpad", "Zaznacz by edytować lub dodać szablon odpadu",
                                        "", QString::number(QToolButton::MenuButtonPopup), "Dodaj z szablonu", "125",
                                        "125", "1", "1" }));
        QCOMPARE(add->menu()->actions().first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
        QCOMPARE(sorted(listedIds(editor)), (QList<int>{ 1, 2 }));

        templates->click();
        settle();
        QCOMPARE(listedIds(editor), QList<int>{ 3 });
        // Switching makes the first template current without a selection by the user.
        QCOMPARE(editor.currentId(), 3);
        QCOMPARE(state(), (QStringList{ "Dodaj szablon", "Usuń szablon", "Odznacz by powrócić do odpadów. ",
                                        "font-weight: bold; color: red", QString::number(QToolButton::DelayedPopup),
                                        QString(), "125", "125", "0", "0" }));
        QVERIFY(EditorList::shownCaptions(editor).contains(QStringLiteral("Nazwa szablonu")));

        templates->click();
        QCOMPARE(sorted(listedIds(editor)), (QList<int>{ 1, 2 }));
        QCOMPARE(state(), (QStringList{ "Dodaj odpad", "Usuń odpad", "Zaznacz by edytować lub dodać szablon odpadu",
                                        "font-weight: normal; color: black",
                                        QString::number(QToolButton::MenuButtonPopup), "Dodaj z szablonu", "125",
                                        "125", "1", "1" }));
    }

    void numbering_data()
    {
        // Each row text gives id, numberA and numberB. The number expected is one more than the
        // highest in the chosen series, and the chosen series is that of the last complete row.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("numberA");
        QTest::addColumn<QString>("numberB");
        // With no rows the count starts at 1, and the series is the year of the date pinned in
        // numbering().
        QTest::newRow("empty table") << QStringList() << "1" << "2024";
        QTest::newRow("continues the series") << QStringList{ "(10, 5, '2019')", "(11, 7, '2019')" } << "8" << "2019";
        // Row 13 has the highest id and belongs to series A, whose highest number is 3, so 4
        // follows. The larger 41 belongs to the other series and does not count.
        QTest::newRow("series of the row added last")
                << QStringList{ "(10, 40, '2019')", "(11, 2, 'A')", "(12, 41, '2019')", "(13, 3, 'A')" } << "4"
                << "A";
        // Rows 11 to 14 each lack one part, as NULL or as an empty text, so row 10 is the last
        // complete one: 5 + 1 = 6 in series 2019.
        QTest::newRow("rows with one part ignored")
                << QStringList{ "(10, 5, '2019')", "(11, NULL, 'B')", "(12, 9, NULL)", "(13, '', 'C')",
                                "(14, 4, '')" }
                << "6" << "2019";
        // The quote must be compared as part of the text. The similar series 'ab' with its 9 must
        // not be mixed in: 4 + 1 = 5.
        QTest::newRow("series with a double quote") << QStringList{ "(10, 3, 'a\"b')", "(11, 9, 'ab')",
                                                                    "(12, 4, 'a\"b')" }
                                                    << "5" << "a\"b";
        // The series has to be taken as a value and not as the column of that name. Its highest
        // number is 2, although the last row has 1, so 3 is expected and the 9 of series 2019
        // stays out.
        QTest::newRow("series spelled like a column")
                << QStringList{ "(10, 9, '2019')", "(11, 2, 'numberA')", "(12, 1, 'numberA')" } << "3" << "numberA";
    }

    void numbering()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, numberA);
        QFETCH(QString, numberB);
        for (const QString &row : std::as_const(rows))
            QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_wastes(id, numberA, numberB) VALUES" + row }));
        // Pinned before the page is built. Only the empty table takes its series from this year.
        const FixedToday today(QDate(2024, 5, 1));
        IndustrialWastes editor;
        settle();
        child<QToolButton>(editor, "generate")->click();
        QCOMPARE(child<QLineEdit>(editor, "numberA")->text(), numberA);
        QCOMPARE(child<QLineEdit>(editor, "numberB")->text(), numberB);
    }

    void unlistedOperationType()
    {
        // init() turned the switches off, so the short list 2, 5, 6 is offered and type 9 of entry
        // 2 is not on it. The dates put entry 1 in the first row and entry 2 in the second.
        QVERIFY(ModuleDatabase::run({ Register + "(1, '2019-07-01', 2, 0, NULL, NULL), "
                                                 "(2, '2019-06-01', 9, 0, NULL, NULL)",
                                      "UPDATE industrial_wastes SET waste_id=9100" }));
        IndustrialWastes editor;
        editor.show();
        settle();
        auto *types = child<QComboBox>(editor, "industrialWasteOperationType_id");
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(types->currentText(), QStringLiteral("Przyjęcie odpadów"));
        editor.table()->selectRow(1);
        settle();
        QCOMPARE(editor.currentId(), 2);
        QCOMPARE(types->currentIndex(), -1);
        QCOMPARE(types->placeholderText(), QStringLiteral("Przyjęcie odpadów do odzysku"));

        // Saving without a choice keeps the stored type.
        child<QLineEdit>(editor, "comment")->setText(QStringLiteral("uwaga"));
        // The box has no current item now. The save must leave the type column alone instead of
        // writing an empty choice over the 9.
        editor.saveButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::scalar("SELECT industrialWasteOperationType_id || '|' || comment "
                                        "FROM industrial_wastes WHERE id=2").toString(),
                 QStringLiteral("9|uwaga"));

        // A type chosen on the card is stored.
        types->setCurrentIndex(2);
        // Index 2 is the third of the types 2, 5 and 6, so 6 is stored in place of 9.
        editor.saveButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::scalar("SELECT industrialWasteOperationType_id FROM industrial_wastes WHERE id=2")
                         .toInt(),
                 6);
        // Back on an entry of a listed type, the placeholder is gone.
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(types->placeholderText(), QString());
        QCOMPARE(types->currentText(), QStringLiteral("Przyjęcie odpadów"));
    }

    // The user's name is stored text: markup in it is shown as typed.
    void userNameShownAsTyped()
    {
        // The name contains tags, an ampersand and a %1, so treating it as markup or as a pattern
        // for QString::arg() would be noticed.
        UserSettings::current().setName(QStringLiteral("<b>x</b> & %1"));
        IndustrialWastes editor;
        settle();
        for (const char *name : { "label99", "label999", "label9999" }) {
            const QLabel *label = child<QLabel>(editor, name);
            QCOMPARE(label->text(), QStringLiteral("<b>x</b> & %1 "));
            // text() returns what was set even when a label would draw it as rich text, so the
            // format is checked as well.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // init() itself sets back just the switches, so a test that sets the name clears it again.
        UserSettings::current().setName(QString());
    }

    void card()
    {
        UserSettings::current().setName(QStringLiteral("Jan Kowalski"));
        IndustrialWastes editor;
        settle();
        for (const char *name : { "label99", "label999", "label9999" })
            QCOMPARE(child<QLabel>(editor, name)->text(), QStringLiteral("Jan Kowalski "));
        for (const char *name : { "webView", "webView11", "webView1" })
            QVERIFY(child<QTextBrowser>(editor, name)->toPlainText().contains(QStringLiteral("Jak wypełnić")));
        QCOMPARE(child<NumberEdit>(editor, "originWeight")->suffix(), QStringLiteral("Mg "));
        QCOMPARE(child<NumberEdit>(editor, "pcb")->suffix(), QStringLiteral("% "));
        QCOMPARE(child<NumberEdit>(editor, "originCount")->type(), NumberEdit::IntegerNumber);
        QCOMPARE(child<NumberEdit>(editor, "ownerCommuneB")->type(), NumberEdit::IntegerNumber);
        QCOMPARE(child<QLineEdit>(editor, "yearEdit")->placeholderText(), QStringLiteral("podaj rok redukcji"));
        QCOMPARE(child<QCheckBox>(editor, "templateSwitch")->text(), QStringLiteral("Edycja szablonów odpadów"));
        // Read as a property because child() is used here with its default type, QWidget.
        QCOMPARE(child(editor, "tabWidget")->property("tabPosition").toInt(), int(QTabWidget::East));
        const QList<QPair<const char *, const char *>> pickers = {
            { "waste_id", "WasteField" }, { "ownerA_id", "OwnerField" }, { "ownerB_id", "OwnerField" },
            { "electronicProduct_id", "ElectronicProductField" }, { "region_id", "RegionField" },
            { "place_id", "PlaceField" }, { "permission_id", "PermissionField" } };
        // Compares class names through the meta object, so the test needs no headers for the
        // picker classes.
        for (const auto &picker : pickers)
            QCOMPARE(child(editor, picker.first)->metaObject()->className(), picker.second);
        UserSettings::current().setName(QString());
    }

    // The rules across the fields of an entry and of its managements: each
    // refused with the fields named, each legal neighbour saved.
    void crossFieldRules_data()
    {
        // The typed column holds field=value pairs separated by semicolons. The refused column
        // holds the texts that the refusal must name, and an empty list means that the save has to
        // succeed.
        QTest::addColumn<bool>("management");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        const QStringList dry{ "Sucha masa odpadów", "Masa odpadów ogółem" };
        QTest::newRow("dry mass above the mass") << false << "originWeight=3;dryWeightA=5" << dry;
        // Equal values are allowed: a dry mass of 3 within a mass of 3 is saved, while 5 within 3
        // is refused.
        QTest::newRow("dry mass of the whole mass") << false << "originWeight=3;dryWeightA=3"
                                                     << QStringList();
        // With no mass given there is nothing to compare with, so the dry mass alone is accepted.
        QTest::newRow("dry mass without a mass") << false << "dryWeightA=5" << QStringList();
        QTest::newRow("households above all owners")
                << false << "ownerCommuneA=3;ownerCommuneB=5" << QStringList{ "w tym gospodarstwa domowe", "ogółem" };
        QTest::newRow("households of all owners") << false << "ownerCommuneA=3;ownerCommuneB=3"
                                                  << QStringList();
        // The entry seeded in crossFieldRules() dates from 2026-03-15. An earlier management is
        // refused, with the field of the parent record named too, and one on the same day is
        // accepted.
        QTest::newRow("managed before it came about")
                << true << "date=2022-03-15" << QStringList{ "Data operacji", "„Data operacji” w grupie „Pochodzenie” rekordu nadrzędnego" };
        QTest::newRow("managed the day it came about") << true << "date=2026-03-15" << QStringList();
        QTest::newRow("managed dry mass above the mass")
                << true << "weight=1;dryWeight=2" << dry;
        QTest::newRow("managed dry mass within the mass")
                << true << "weight=2;dryWeight=1,5" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(bool, management);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_wastes(id, originDate, waste_id) "
                                      "VALUES(1, '2026-03-15', 9100)" }));
        IndustrialWastes editor;
        settle();
        TableEditor *target = &editor;
        // The managements belong to the selected entry, so entry 1 is selected before their page
        // is looked up and used as the target.
        if (management) {
            QVERIFY(EditorActions::selectId(&editor, 1));
            target = editor.findChild<IndustrialWasteManagements *>();
            QVERIFY(target);
        }
        // Returns an empty text when the outcome is the expected one, and otherwise a description
        // that becomes the failure message.
        const QString mismatch = FormWalk::ruleMismatch(target, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // True in the test functions whose rows all look at one card.
    static bool sharesCard()
    {
        // A new test that uses sharedCard() over several rows has to be named here. Otherwise
        // cleanup() drops the database under a card that is still alive, and init() throws the
        // card away before each row.
        const QByteArray function = QTest::currentTestFunction();
        return function == "arrangement" || function == "wasteRows";
    }

    // The page of the current card table, made with its database at the table's first row.
    IndustrialWastes &sharedCard()
    {
        const QByteArray function = QTest::currentTestFunction();
        // Rebuilds when there is no card or when the card was made for the other table, so the two
        // tables do not see each other's state. The old card is released before its database is
        // renewed.
        if (!m_card || m_cardFunction != function) {
            m_card.reset();
            ModuleDatabase::renew(m_database);
            // The long list is needed because the positions in arrangement_data() run up to 9. The
            // two wastes are the ones that init() would have added.
            setSwitches({ UserSettings::OperationAlternative });
            ModuleDatabase::run({ "INSERT INTO wastes(id, code, name, `index`, water, dangerous, nonselective) "
                                  "VALUES(9100, '990100', 'Bez flag', 0, 0, 0, 0)",
                                  "INSERT INTO wastes(id, code, name, `index`, water, dangerous, nonselective) "
                                  "VALUES(9101, '990101', 'Uwodniony', 0, 1, 0, 0)" });
            m_card.reset(new IndustrialWastes);
            m_cardFunction = function;
            settle();
        }
        // The page stays owned by m_card, so callers must not keep the reference beyond the
        // current table.
        return *m_card;
    }

    // Members are destroyed in reverse order of declaration, so with m_card declared after
    // m_database the page still goes before its database.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<IndustrialWastes> m_card;
    // The test function the card was built for; sharedCard() compares it with the running one to
    // tell a new table from a further row.
    QByteArray m_cardFunction;
};

// The class with Q_OBJECT is defined in a source file, so the output of moc is included here at
// the end, where the whole class is known.
VESTRANO_TEST_MAIN(tst_IndustrialWastes)
#include "tst_industrialwastes.moc"
