/*
 * Tests the owners window against a real database: its columns and search, the saving of each
 * field, and the address its register button opens. init() gives each test a fresh TemplateCopy
 * and a handler that collects opened addresses in m_opened; cleanup() takes both away. A test
 * inserts its rows before it creates the Owners window, then calls settle() so that the scheduled
 * loading is done before anything is read or clicked.
 */
#include "Owners.h"

#include "DataMapper.h"
#include "EditorActions.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"
#include "UrlOpener.h"

#include "EditorList.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>

using namespace EditorActions;

namespace {

// Compared as a whole list, so the order of the captions matters as well as their wording.
const QStringList Captions{"Firma", "Osoba", "Miejsce", "Miasto", "Ulica",
                           "Telefon", "REGON", "NIP", "BDO"};

// Fully decoded, so that the result can be compared with the plain text of the owner's number,
// whatever had to be escaped in the address.
QString searched(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("queryString"), QUrl::FullyDecoded);
}

} // namespace

class tst_Owners : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database.reset(new TemplateCopy);
        QVERIFY(m_database->isReady());
        m_opened.clear();
        // Recording the address lets the tests examine what the button would open.
        UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }

    void cleanup()
    {
        // The handler captures this test object, so it is replaced by an empty one before the test
        // ends.
        UrlOpener::setHandler(UrlOpener::Handler());
        m_database.reset();
    }

    void listShowsTheNineColumnsAndSearchesThem()
    {
        QVERIFY(TemplateCopy::run({"INSERT INTO owners (id, name) VALUES (1, 'Alfa'), (2, 'Beta')"}));
        Owners owners;
        settle();
        QCOMPARE(owners.windowTitle(), QStringLiteral("Podmioty biorące udział w obrocie odpadami"));
        QCOMPARE(EditorList::shownCaptions(owners), Captions);

        QStringList searchCaptions;
        // The second part of each pair is the caption.
        for (const auto &column : owners.filter()->columns())
            searchCaptions.append(column.second);
        QCOMPARE(searchCaptions, Captions);

        // Newest first.
        QCOMPARE(owners.rowCount(), 2);
        // Column 0 holds the id: of the rows 1 and 2, the later one is expected at the top.
        QCOMPARE(owners.model()->data(owners.model()->index(0, 0)).toInt(), 2);

        QPushButton *button = owners.registerButton();
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral(" Sprawdź w BDO "));
        QVERIFY(owners.leftToolbarWidget()->isAncestorOf(button));
    }

    // The owner catalogue's search finds Polish letters whatever their case.
    void searchFindsPolishLettersInAnyCase_data()
    {
        EditorList::addPolishCaseRows();
    }
    void searchFindsPolishLettersInAnyCase()
    {
        QFETCH(QString, typed);
        // Row 1 matches by its name and row 2 by its city, in another case. Row 3 is spelt without
        // Polish letters and must stay out, and row 4 matches in neither column. The NULL city of
        // row 1 must not keep it from being found.
        QVERIFY(TemplateCopy::run({"INSERT INTO owners (id, name, city) VALUES (1, 'Łódź Recykling', NULL), "
                                   "(2, 'Skup', 'łódź'), (3, 'Lodz', 'Lodz'), (4, 'Żużel', 'Zgierz')"}));
        Owners owners;
        settle();
        owners.filter()->setText(typed);
        settle();
        QList<int> ids;
        for (int row = 0; row < owners.rowCount(); ++row)
            ids.append(owners.model()->index(row, 0).data().toInt());
        // The order of the list is not under test here, so the ids are sorted before they are
        // compared.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<int>({1, 2}));
    }

    void everyColumnIsSavedAndReadBack()
    {
        QVERIFY(TemplateCopy::run({"INSERT INTO owners (id, name) VALUES (1, 'Alfa')"}));
        // The texts are no tax numbers or postal codes: asked once, saved as typed.
        MessageAnswers answers(QMessageBox::Yes);
        Owners owners;
        settle();
        owners.table()->selectRow(0);
        settle();
        QCOMPARE(owners.currentId(), 1);

        QSqlRecord columns = QSqlDatabase::database().record(QStringLiteral("owners"));
        // Were the table not found, the record would be empty and the loop below would pass
        // without testing a single column.
        QVERIFY(columns.count() > 20);
        QHash<QString, QVariant> expected;
        for (int i = 0; i < columns.count(); ++i) {
            const QString column = columns.fieldName(i);
            if (column == QLatin1String("id"))
                continue;
            // The form's widgets carry their column's name as object name. A column added to the
            // table without such a widget, or with one the mapper does not use, fails here.
            QWidget *widget = owners.centralWidget()->findChild<QWidget *>(column);
            QVERIFY2(widget, qPrintable(column));
            QVERIFY2(owners.dataMapper()->widget(column) == widget, qPrintable(column));
            if (auto *check = qobject_cast<QCheckBox *>(widget)) {
                check->setChecked(true);
                // Stored as an int on purpose: the final comparison tells check boxes from texts
                // by this type.
                expected.insert(column, 1);
            } else if (column == QLatin1String("ownerNumber")) {
                // Kept as text with its leading zeros; a detour through a number would store
                // 12345.
                qobject_cast<QLineEdit *>(widget)->setText(QStringLiteral("000012345"));
                expected.insert(column, QStringLiteral("000012345"));
            } else if (column == QLatin1String("postalCode")) {
                qobject_cast<QLineEdit *>(widget)->setText(QStringLiteral("00-001 dłuższy"));
                // The field takes seven characters.
                expected.insert(column, QStringLiteral("00-001 "));
            } else {
                // The Polish letters test the encoding, and the apostrophe would end an SQL string
                // if it were not escaped or bound.
                const QString text = column + QStringLiteral(" ąż'");
                qobject_cast<QLineEdit *>(widget)->setText(text);
                expected.insert(column, text);
            }
        }
        owners.saveButton()->click();
        // Several fields break a rule at once, yet a single question is expected for the whole
        // save.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().endsWith(QStringLiteral("Zapisać mimo to?")),
                 qPrintable(answers.texts().first()));

        // Read with a query of its own, so the values come from the table and not from the form.
        QSqlQuery row;
        QVERIFY(row.exec(QStringLiteral("SELECT * FROM owners WHERE id=1")) && row.next());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (it.value().typeId() == QMetaType::Int)
                QCOMPARE(row.value(it.key()).toInt(), 1);
            else
                QCOMPARE(row.value(it.key()).toString(), it.value().toString());
        }
    }

    // The expected query is the owner number read as a number, without its leading zeros:
    // "000012345" gives "12345". Where it is zero, empty or no number, the tax number is used
    // exactly as stored, dashes included. With neither, the query is empty.
    void registerAddress_data()
    {
        QTest::addColumn<QVariant>("ownerNumber");
        QTest::addColumn<QVariant>("taxpayerNumber");
        QTest::addColumn<QString>("query");

        QTest::newRow("leading zeros dropped") << QVariant("000012345") << QVariant("111-22-33-444")
                                               << "12345";
        QTest::newRow("nine zeros give the NIP") << QVariant("000000000") << QVariant("111-22-33-444")
                                                 << "111-22-33-444";
        QTest::newRow("empty gives the NIP") << QVariant("") << QVariant("5250001009") << "5250001009";
        QTest::newRow("not a number gives the NIP") << QVariant("12A") << QVariant("5250001009")
                                                    << "5250001009";
        QTest::newRow("both empty") << QVariant() << QVariant() << "";
        // The owner number "0" counts as none, so the tax number is sent. Its '&', '#', space and
        // '%41' all mean something in an address and must arrive as plain characters.
        QTest::newRow("delimiters stay in the query") << QVariant("0") << QVariant("12&page=2#x %41")
                                                      << "12&page=2#x %41";
    }

    void registerAddress()
    {
        QFETCH(QVariant, ownerNumber);
        QFETCH(QVariant, taxpayerNumber);
        QFETCH(QString, query);

        QSqlQuery insert;
        insert.prepare(QStringLiteral(
                "INSERT INTO owners (id, name, ownerNumber, taxpayerNumber) VALUES (1, 'A', ?, ?)"));
        // Bound as variants, so that a null one is stored as NULL and "" as an empty text, two
        // cases the data rows keep apart.
        insert.addBindValue(ownerNumber);
        insert.addBindValue(taxpayerNumber);
        QVERIFY(insert.exec());

        Owners owners;
        settle();
        owners.table()->selectRow(0);
        settle();
        owners.registerButton()->click();

        QCOMPARE(m_opened.size(), 1);
        const QUrl url = m_opened.first();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/Registry/Index"));
        const QUrlQuery items(url);
        // An unescaped '&' in the tax number would show up here as a fourth item.
        QCOMPARE(items.queryItems().size(), 3);
        QCOMPARE(items.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        QCOMPARE(items.queryItemValue(QStringLiteral("placeType")),
                 QStringLiteral("residenceOrBusinessAddress"));
        QCOMPARE(searched(url), query);
        // An unescaped '#' would move the rest of the query into the fragment.
        QVERIFY(url.fragment().isEmpty());
        // The parameter stays in the address even when it has no value.
        if (query.isEmpty())
            QVERIFY(url.toString().endsWith(QLatin1String("queryString=")));
        if (query == QLatin1String("12345"))
            QCOMPARE(url.toString(QUrl::FullyEncoded),
                     QStringLiteral("https://rejestr-bdo.mos.gov.pl/Registry/Index?pageNumber=1"
                                    "&placeType=residenceOrBusinessAddress&queryString=12345"));
    }

    // The stored number is all zeros and gives the tax number 777; had the typed 000000555 been
    // used, the query would be 555.
    void registerUsesTheStoredNumberNotTheTypedOne()
    {
        QVERIFY(TemplateCopy::run({"INSERT INTO owners (id, name, ownerNumber, taxpayerNumber) "
                                   "VALUES (1, 'A', '000000000', '777')"}));
        // Discard answers a question about the edit that is typed below and not saved.
        MessageAnswers answers(QMessageBox::Discard);
        Owners owners;
        settle();
        owners.table()->selectRow(0);
        settle();
        owners.centralWidget()->findChild<QLineEdit *>(QStringLiteral("ownerNumber"))
                ->setText(QStringLiteral("000000555"));
        owners.registerButton()->click();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(searched(m_opened.first()), QStringLiteral("777"));

        // With no owner current the page opens with an empty query.
        QVERIFY(TemplateCopy::run({"DELETE FROM owners"}));
        // A second window, created after the delete, so it starts with an empty list.
        Owners empty;
        settle();
        empty.registerButton()->click();
        // The handler goes on appending within one test, so the second address makes two.
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(searched(m_opened.last()), QString());
    }

private:
    // The Owners windows are locals of the test functions, so they are destroyed before cleanup()
    // drops the database they read.
    QScopedPointer<TemplateCopy> m_database;
    QList<QUrl> m_opened;
};

VESTRANO_TEST_MAIN(tst_Owners)
#include "tst_owners.moc"
