#include "catalogues/NeutralizationObjectDecisions.h"
#include "catalogues/NeutralizationObjectWastes.h"
#include "catalogues/NeutralizationObjects.h"
#include "testing/ModuleDatabase.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "Singleton.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"

#include "TestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>

namespace {

enum Editor { Objects, ObjectDecisions, ObjectWastes };

TableEditor *newEditor(int editor)
{
    switch (editor) {
    case Objects:
        return new NeutralizationObjects;
    case ObjectDecisions:
        return new NeutralizationObjectDecisions;
    default:
        return new NeutralizationObjectWastes;
    }
}

// The shown columns of a list in their visual order: the captions, or the
// texts of one row.
QStringList shownColumns(TableEditor &editor, int row = -1)
{
    QStringList texts;
    const QHeaderView *header = editor.table()->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        texts.append(row < 0 ? editor.model()->headerData(logical, Qt::Horizontal).toString()
                             : editor.model()->index(row, logical).data().toString());
    }
    return texts;
}

// The data columns of a table: every column but its id and the parent column.
QStringList dataColumns(const QString &table, const QString &parentColumn = QString())
{
    QStringList columns;
    const QSqlRecord record = QSqlDatabase::database().record(table);
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i) != QLatin1String("id") && record.fieldName(i) != parentColumn)
            columns.append(record.fieldName(i));
    }
    return columns;
}

int count(const QString &table)
{
    return TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// The ids of a child list's rows.
QList<int> childIds(TableEditor &child)
{
    QList<int> ids;
    for (int row = 0; row < child.model()->rowCount(); ++row)
        ids.append(child.model()->index(row, 0).data().toInt());
    return ids;
}

} // namespace

class tst_ObjectsAndApplications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Singleton::instance()->setUser(QStringLiteral("user_1")); }
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup()
    {
        Singleton::instance()->setUnsavedChanges(false);
        m_database.reset();
    }

    void lists_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("firstRow");

        QTest::newRow("objects")
                << int(Objects)
                << QStringList{"INSERT INTO neutralization_objects (objectName, objectCity) "
                               "VALUES ('Stary', 'Bytom')",
                               "INSERT INTO neutralization_objects (objectName, objectProvince, "
                               "objectCommune, objectCity, objectStreet, ownerName) VALUES "
                               "('Hałda', 'śląskie', 'Ruda', 'Ruda Śląska', 'Górnicza', 'Kopalnia')"}
                << QStringList{"Nazwa", "Województwo", "Gmina", "Miasto", "Ulica"}
                << QStringList{"Hałda", "śląskie", "Ruda", "Ruda Śląska", "Górnicza"};
        QTest::newRow("object decisions")
                << int(ObjectDecisions)
                << QStringList{"INSERT INTO neutralization_object_decisions (neutralizationObject_id, "
                               "neutralizationObjectDecisionType_id, publisher) VALUES (1, 1, 'Wojewoda')",
                               "INSERT INTO neutralization_object_decisions (neutralizationObject_id, "
                               "neutralizationObjectDecisionType_id, publisher, dateFrom, dateTo, "
                               "description) VALUES (1, 3, 'Starosta', '2020-05-04', '2030-05-04', 'AB.1')"}
                << QStringList{"Rodzaj decyzji", "Organ wydający", "Data", "Termin ważności"}
                << QStringList{"Pozwolenie na budowę", "Starosta", "2020-05-04", "2030-05-04"};
        QTest::newRow("object wastes")
                << int(ObjectWastes)
                << QStringList{"INSERT INTO neutralization_object_wastes (neutralizationObject_id, "
                               "waste_id, weightA) VALUES (1, 2, 1)",
                               "INSERT INTO neutralization_object_wastes (neutralizationObject_id, "
                               "waste_id, weightA, weightB, date) SELECT 1, id, 12.5, 3, '2021-01-02' "
                               "FROM wastes WHERE code='010102'"}
                << QStringList{"Odpad", "Masa", "Data"}
                << QStringList{"@010102", "12.5", "2021-01-02"};
    }

    void lists()
    {
        QFETCH(int, editor);
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, firstRow);
        QVERIFY(TestDatabase::run(fixture));
        // A waste shows its label.
        for (QString &text : firstRow) {
            if (text.startsWith(QLatin1Char('@')))
                text = TestDatabase::scalar(QStringLiteral("SELECT helper FROM wastes WHERE code='%1'")
                                                    .arg(text.mid(1))).toString();
        }

        QScopedPointer<TableEditor> list(newEditor(editor));
        list->updateParentId(1);
        settle();
        QCOMPARE(shownColumns(*list), captions);
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(shownColumns(*list, 0), firstRow);
    }

    void objectFormBindsEveryColumn()
    {
        NeutralizationObjects objects;
        settle();
        QStringList bound = objects.dataMapper()->columns();
        QStringList columns = dataColumns(QStringLiteral("neutralization_objects"));
        bound.sort();
        columns.sort();
        QCOMPARE(columns.size(), 38);
        QCOMPARE(bound, columns);
        // The containers hold the detail editors and are bound to nothing.
        auto *decisions = objects.centralWidget()->findChild<QGroupBox *>(QStringLiteral("decisions"));
        auto *wastes = objects.centralWidget()->findChild<QGroupBox *>(QStringLiteral("wastes"));
        QVERIFY(decisions->findChild<NeutralizationObjectDecisions *>());
        QVERIFY(wastes->findChild<NeutralizationObjectWastes *>());

        const QString cubicMetres = QStringLiteral("m<sup>3</sup>");
        for (const char *name : {"capacityA", "capacityB", "capacityC"})
            QCOMPARE(objects.centralWidget()->findChild<NumberEdit *>(name)->suffix().trimmed(), cubicMetres);
        QCOMPARE(objects.centralWidget()->findChild<NumberEdit *>("surface")->suffix().trimmed(),
                 QStringLiteral("m<sup>2</sup>"));
        for (const char *name : {"weightA", "weightB", "weightC"})
            QVERIFY(wastes->findChild<NumberEdit *>(name)->suffix().trimmed().isEmpty());
        QStringList labels;
        for (const QLabel *label : objects.centralWidget()->findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("Vestrano:")));
    }

    void objectFocusOrder()
    {
        NeutralizationObjects objects;
        settle();
        const QStringList columns = dataColumns(QStringLiteral("neutralization_objects"));
        QStringList order;
        QWidget *first = objects.centralWidget()->findChild<QWidget *>(QStringLiteral("objectName"));
        QWidget *widget = first;
        do {
            if (columns.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != first);

        const QStringList expected{
                "objectName", "objectProvince", "objectCommune", "objectCity", "objectStreet",
                "objectHouse", "objectPlace", "objectCode", "objectA", "objectOther",
                "objectCoordinates", "ownerProvince", "ownerName", "ownerCommune", "ownerCity",
                "ownerStreet", "ownerHouse", "ownerPlace", "ownerCode", "ownerNIP", "ownerREGON",
                "registry", "exploitationA", "exploitationB", "exploitationC", "exploitationD",
                "exploitationE", "exploitationF", "postExploitationA", "postExploitationB",
                "postExploitationC", "postExploitationD", "postExploitationE", "postExploitationF",
                "capacityA", "capacityB", "capacityC", "surface"};
        QCOMPARE(order, expected);
    }

    void objectRoundTrip_data()
    {
        QTest::addColumn<bool>("categoryA");
        QTest::addColumn<bool>("other");
        QTest::newRow("neither") << false << false;
        QTest::newRow("A") << true << false;
        QTest::newRow("Pozostałe") << false << true;
        QTest::newRow("both") << true << true;
    }

    void objectRoundTrip()
    {
        QFETCH(bool, categoryA);
        QFETCH(bool, other);
        QVERIFY(TestDatabase::run({"INSERT INTO neutralization_objects (objectName) VALUES ('x')"}));
        NeutralizationObjects objects;
        settle();
        objects.table()->selectRow(0);
        settle();
        QVERIFY(objects.currentId() != 0);

        // Every column gets a value of its own: texts their column's name,
        // numbers their position, the monitoring boxes every other one.
        const QStringList columns = dataColumns(QStringLiteral("neutralization_objects"));
        QHash<QString, QVariant> expected;
        for (int i = 0; i < columns.size(); ++i) {
            const QString &column = columns.at(i);
            QWidget *widget = objects.dataMapper()->widget(column);
            if (auto *number = qobject_cast<NumberEdit *>(widget)) {
                number->setText(QString::number(i) + QStringLiteral(",5"));
                expected.insert(column, i + 0.5);
            } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
                bool on = i % 2 == 0;
                if (column == QLatin1String("objectA"))
                    on = categoryA;
                else if (column == QLatin1String("objectOther"))
                    on = other;
                box->setChecked(on);
                expected.insert(column, on ? 1 : 0);
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                edit->setText(column + QStringLiteral(" ąę"));
                expected.insert(column, column + QStringLiteral(" ąę"));
            } else {
                QFAIL(qPrintable(column));
            }
        }
        QVERIFY(objects.saveButton()->isEnabled());
        objects.saveButton()->click();
        QVERIFY(!Singleton::instance()->unsavedChanges());

        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT * FROM neutralization_objects WHERE id=%1")
                                   .arg(objects.currentId())));
        QVERIFY(query.next());
        for (const QString &column : columns) {
            const QVariant stored = query.value(column);
            if (expected.value(column).typeId() == QMetaType::Double)
                QVERIFY2(qFuzzyCompare(stored.toDouble(), expected.value(column).toDouble()),
                         qPrintable(column));
            else
                QVERIFY2(stored.toString() == expected.value(column).toString(), qPrintable(column));
        }

        // Shown again as saved.
        NeutralizationObjects again;
        settle();
        again.table()->selectRow(0);
        settle();
        QCOMPARE(again.centralWidget()->findChild<QCheckBox *>("objectA")->isChecked(), categoryA);
        QCOMPARE(again.centralWidget()->findChild<QCheckBox *>("objectOther")->isChecked(), other);
        QCOMPARE(again.centralWidget()->findChild<QLineEdit *>("ownerREGON")->text(),
                 QStringLiteral("ownerREGON ąę"));
    }

    void objectChildrenFollowTheObject()
    {
        QVERIFY(TestDatabase::run(
                {"INSERT INTO neutralization_objects (id, objectName) VALUES (1, 'Pierwszy')",
                 "INSERT INTO neutralization_objects (id, objectName) VALUES (2, 'Drugi')",
                 "INSERT INTO neutralization_object_decisions (id, neutralizationObject_id) VALUES (11, 1)",
                 "INSERT INTO neutralization_object_decisions (id, neutralizationObject_id) VALUES (12, 2)",
                 "INSERT INTO neutralization_object_wastes (id, neutralizationObject_id, waste_id) "
                 "VALUES (21, 1, 1)",
                 "INSERT INTO neutralization_object_wastes (id, neutralizationObject_id, waste_id) "
                 "VALUES (22, 2, 2)",
                 "INSERT INTO neutralization_object_wastes (id, neutralizationObject_id, waste_id) "
                 "VALUES (23, 2, 3)"}));
        NeutralizationObjects objects;
        settle();
        auto *decisions = objects.findChild<NeutralizationObjectDecisions *>();
        auto *wastes = objects.findChild<NeutralizationObjectWastes *>();
        QVERIFY(decisions && wastes);

        // Newest first: row 0 is object 2.
        objects.table()->selectRow(0);
        settle();
        QCOMPARE(objects.currentId(), 2);
        QCOMPARE(childIds(*decisions), QList<int>{12});
        QCOMPARE(childIds(*wastes), (QList<int>{23, 22}));
        objects.table()->selectRow(1);
        settle();
        QCOMPARE(childIds(*decisions), QList<int>{11});
        QCOMPARE(childIds(*wastes), QList<int>{21});

        // A new decision and a new waste belong to the current object.
        decisions->newButton()->click();
        wastes->newButton()->click();
        settle();
        decisions->dialog()->hide();
        wastes->dialog()->hide();
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM neutralization_object_decisions "
                         "WHERE neutralizationObject_id=1")).toInt(), 2);
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM neutralization_object_wastes "
                         "WHERE neutralizationObject_id=1")).toInt(), 2);

        // Removing the object removes its decisions and wastes.
        MessageAnswers answers(QMessageBox::Yes);
        objects.removeButton()->click();
        settle();
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM neutralization_object_decisions "
                         "WHERE neutralizationObject_id=1")).toInt(), 0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM neutralization_object_wastes "
                         "WHERE neutralizationObject_id=1")).toInt(), 0);
        QCOMPARE(count(QStringLiteral("neutralization_object_wastes")), 2);
    }

    void noObjectNoChildRows()
    {
        NeutralizationObjects objects;
        settle();
        QCOMPARE(objects.rowCount(), 0);
        auto *decisions = objects.findChild<NeutralizationObjectDecisions *>();
        auto *wastes = objects.findChild<NeutralizationObjectWastes *>();
        QCOMPARE(decisions->rowCount(), 0);
        decisions->newButton()->click();
        wastes->newButton()->click();
        settle();
        QCOMPARE(count(QStringLiteral("neutralization_object_decisions")), 0);
        QCOMPARE(count(QStringLiteral("neutralization_object_wastes")), 0);
    }

    void decisionKindsInIdOrder()
    {
        QVERIFY(TestDatabase::run({"INSERT INTO neutralization_object_decision_types (id, name) "
                                   "VALUES (10, 'Aaa nowy rodzaj')"}));
        NeutralizationObjectDecisions decisions;
        settle();
        auto *kinds = decisions.centralWidget()->findChild<QComboBox *>(
                QStringLiteral("neutralizationObjectDecisionType_id"));
        QStringList texts;
        QList<int> ids;
        for (int i = 0; i < kinds->count(); ++i) {
            texts.append(kinds->itemText(i));
            ids.append(kinds->itemData(i).toInt());
        }
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(texts.at(2), QStringLiteral("Pozwolenie na budowę"));
        QCOMPARE(texts.last(), QStringLiteral("Aaa nowy rodzaj"));
        QCOMPARE(decisions.dialog()->windowTitle(), QStringLiteral("Decyzje"));
        QCOMPARE(NeutralizationObjectWastes().dialog()->windowTitle(),
                 QStringLiteral("Odpady pozyskane z obiektu"));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ObjectsAndApplications)
#include "tst_objectsandapplications.moc"
