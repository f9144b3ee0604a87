/*
 * Runs the places editor by itself, without the settings dialog, over a SQLite file. init() builds
 * a new database and opens it as the default connection before each test, and cleanup() closes and
 * removes that connection. The tests compare what the list shows with the rows of
 * `hardware_places`, and call settle() before they look at the result of a step.
 */
#include "TestUser.h"

#include "userconfig/HardwarePlaces.h"

#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "TestMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>

namespace {

using EditorActions::settle;

// The captions of the list's visible columns, left to right.
QStringList visibleCaptions(const HardwarePlaces &editor)
{
    QHeaderView *header = editor.table()->horizontalHeader();
    QStringList captions;
    // Walks the columns by their position on screen and maps each to its model index, so the
    // captions come out in the order the user sees even if sections were moved.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            captions << editor.model()->headerData(logical, Qt::Horizontal).toString();
    }
    return captions;
}

// The cities the list shows, top to bottom.
QStringList listedCities(const HardwarePlaces &editor)
{
    const int column = editor.model()->record().indexOf(QStringLiteral("city"));
    QStringList cities;
    for (int row = 0; row < editor.model()->rowCount(); ++row)
        cities << editor.model()->index(row, column).data().toString();
    return cities;
}

} // namespace

class tst_HardwarePlaces : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("places.db"));
        // There is no file before the first test, so the result is not checked; from then on this
        // drops the rows of the previous test.
        QFile::remove(path);
        QVERIFY(makeDatabase(path));
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
    }

    void cleanup()
    {
        QSqlDatabase::database().close();
        // The handle used to close the database was a temporary and is gone by now. Qt warns when
        // a connection is removed while a handle to it is still alive.
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void listsThePlacesOfUserOne()
    {
        QSqlQuery query;
        // The rows are added in the order Kraków, Gdańsk, Radom. Master id 1 leaves the first and
        // the third, and newest first turns them into Radom, Kraków.
        QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO hardware_places (city, code, street, localeNumberA, localeNumberB, user_id) "
                "VALUES ('Kraków', '30-001', 'Długa', '1', '2', 1), ('Gdańsk', '80-001', 'Krótka', '3', "
                "NULL, 2), ('Radom', '26-600', 'Żeromskiego', '5', NULL, 1)")));

        HardwarePlaces editor;
        editor.updateParentId(1);
        settle();
        QCOMPARE(editor.screenKind(), TableEditor::SimpleScreen);
        QCOMPARE(editor.parentField(), QStringLiteral("user_id"));
        // Newest first; the place of another version of the user data is not listed.
        QCOMPARE(listedCities(editor), QStringList({"Radom", "Kraków"}));
        QCOMPARE(visibleCaptions(editor), QStringList({"Miejscowość", "Kod", "Ulica", "Nr domu", "Nr lokalu"}));
        QCOMPARE(editor.dialog()->windowTitle(), QStringLiteral("Miejsca, w których jest zbierany zużyty sprzęt"));
        // The form's size, widened where the title needs more room.
        const QString title = editor.dialog()->windowTitle();
        QCOMPARE(editor.dialog()->height(), 233);
        QVERIFY(editor.dialog()->width() >= 365);
        QVERIFY(editor.dialog()->width() > editor.dialog()->fontMetrics().horizontalAdvance(title));
    }

    void newPlaceBelongsToUserOne()
    {
        HardwarePlaces editor;
        editor.updateParentId(1);
        settle();
        editor.newButton()->click();
        settle();
        QVERIFY(editor.dialog()->isVisible());

        // Only the city is typed: user_id has to come from the editor, and the other four columns
        // have to stay empty.
        QTest::keyClicks(editor.centralWidget()->findChild<QLineEdit *>(QStringLiteral("city")),
                         QStringLiteral("Kielce"));
        editor.dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        settle();

        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral(
                "SELECT city, user_id, code, street, localeNumberA, localeNumberB FROM hardware_places")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Kielce"));
        QCOMPARE(query.value(1).toInt(), 1);
        for (int column = 2; column < 6; ++column)
            QVERIFY(query.value(column).toString().isEmpty());
        QVERIFY(!query.next());
        QCOMPARE(listedCities(editor), QStringList({"Kielce"}));
    }

private:
    QTemporaryDir m_dir;
};

VESTRANO_TEST_MAIN(tst_HardwarePlaces)
#include "tst_hardwareplaces.moc"
