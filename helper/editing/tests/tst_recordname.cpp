#include "RecordName.h"

#include "TestMain.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

class tst_RecordName : public QObject
{
    Q_OBJECT

private slots:
    // A row of a list of transports (an id hidden, carrier, town, date,
    // waste, note) named as the list shows it: its first two texts and its
    // date, then further columns while another row reads the same.
    void namesTheRowApart_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("first two texts and the date")
                << QStringList{"1|Nowak|Łódź|2024-03-01|osad|", "2|Kowalski|Łódź|2024-03-01|osad|"} << 0
                << "„Nowak, Łódź, 2024-03-01”";
        QTest::newRow("a further column tells two apart")
                << QStringList{"1|Nowak|Łódź|2024-03-01|osad|", "2|Nowak|Łódź|2024-03-01|gleba|"} << 1
                << "„Nowak, Łódź, 2024-03-01, gleba”";
        QTest::newRow("empty texts skipped")
                << QStringList{"1||Łódź||osad|uwaga"} << 0 << "„Łódź, uwaga”";
        QTest::newRow("nothing shown") << QStringList{"1|||||"} << 0 << "bez nazwy";
        QTest::newRow("no row") << QStringList{"1|Nowak|Łódź|2024-03-01|osad|"} << -1 << "bez nazwy";
        QTest::newRow("spaces and lines read as the list shows them")
                << QStringList{"1|Nowak\n  i syn|Łódź||osad|"} << 0 << "„Nowak i syn, Łódź”";
    }

    void namesTheRowApart()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(QString, name);
        QStandardItemModel model(0, 6);
        for (const QString &line : std::as_const(rows)) {
            QList<QStandardItem *> items;
            for (const QString &text : line.split(QLatin1Char('|')))
                items.append(new QStandardItem(text));
            model.appendRow(items);
        }
        QTableView list;
        list.setModel(&model);
        list.hideColumn(0);
        // Shown in another order than the model's: the name follows the list.
        list.horizontalHeader()->moveSection(4, 5);
        list.resize(800, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(RecordName::of(&list, row), name);
    }
};

VESTRANO_TEST_MAIN(tst_RecordName)
#include "tst_recordname.moc"
