#pragma once

#include "catalogues/SewageDecisions.h"
#include "catalogues/SewagePlaces.h"
#include "catalogues/SewageTreatmentPlants.h"
#include "catalogues/SewageTypes.h"
#include "catalogues/Soils.h"
#include "catalogues/Treatments.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SpecialField.h"
#include "UserSettings.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "FieldPicker.h"
#include "ModuleDatabase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>
#include <QToolButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// What the sludge module's tests do with its editors, as a user would.
namespace SludgeTest {

using EditorActions::selectId;
using EditorActions::settle;
using FieldPicker::pick;
using FieldPicker::picker;
using FieldPicker::press;

// Makes the precision the current user's decimals on documents.
inline void setPrecision(int precision)
{
    UserSettings(QStringLiteral("user_1")).setPrecision(precision);
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
}

// A new editor of one of the six sludge catalogues, by class name; null for
// another name.
inline TableEditor *newCatalogue(const QString &className)
{
    if (className == QLatin1String("SewageTypes"))
        return new SewageTypes;
    if (className == QLatin1String("SewagePlaces"))
        return new SewagePlaces;
    if (className == QLatin1String("Soils"))
        return new Soils;
    if (className == QLatin1String("SewageDecisions"))
        return new SewageDecisions;
    if (className == QLatin1String("Treatments"))
        return new Treatments;
    if (className == QLatin1String("SewageTreatmentPlants"))
        return new SewageTreatmentPlants;
    return nullptr;
}

// One row in each sludge catalogue besides the template's treatments and
// two owners: the ids 1 (treatment 3 is "C").
inline QStringList catalogueFixture()
{
    return {
        "INSERT INTO owners(id, name) VALUES(1, 'Wodociągi Miejskie'), (2, 'Rolnik Nowak')",
        "INSERT INTO sewage_types(id, name, formA, formB, formC, isolationA, isolationB, valueA, "
        "valueI, metalA) VALUES(1, 'Osad A', 1, 0, 1, 0, 1, 20.5, 7, 1.25)",
        "INSERT INTO sewage_places(id, province, district, commune, numberA, numberB) "
        "VALUES(1, 'mazowieckie', 'warszawski', 'Wola', '12/3', '0007')",
        "INSERT INTO soils(id, name) VALUES(1, 'Gliniasta')",
        "INSERT INTO sewage_decisions(id, name, about, publisher, owner, dateFrom, dateTo) "
        "VALUES(1, 'Zezwolenie', 'OŚ.1.2024', 'Starosta', 1, '2024-01-02', '2029-01-01')",
        "INSERT INTO treatments(id, name) VALUES(3, 'C')",
        "INSERT INTO sewage_treatment_plants(id, name, city, province, commune, phone, fax, "
        "street, streetHouse, streetLocale, postalCode) VALUES(1, 'Czajka', 'Warszawa', "
        "'mazowieckie', 'Białołęka', '22 1', '22 2', 'Płochocińska', '2', '1', '03-044')",
    };
}

// The documents' fixture: two owners, a plant, a sludge type, a treatment
// (the template's 1 "A"), two places, a soil, two decisions and the
// preparer's company data; no sludge record yet.
inline QStringList documentFixture()
{
    return {
        "INSERT INTO owners(id, name, street, postalCode, city, phone, fax) VALUES"
        "(1, 'Wodociągi', 'Wodna 1', '00-001', 'Warszawa', '22 1', '22 2'),"
        "(2, 'Rolnik Nowak', 'Polna 2', '05-100', 'Nowa Wieś', NULL, NULL)",
        "INSERT INTO sewage_treatment_plants(id, name, city) VALUES(1, 'Czajka', 'Warszawa')",
        "INSERT INTO sewage_types(id, name, formA, formB, formC, isolationA, isolationB, valueA, valueB, "
        "valueC, valueD, valueE, valueF, valueG, valueH, valueI, metalA, metalB, metalC, metalD, metalE, "
        "metalF, metalG) VALUES(1, 'Osad A', 1, 0, 0, 1, 0, 20.5, 60, 4.5, 1.25, 2, 3, 0.5, 12.5, 7, 10, "
        "1.5, 20, 30, 5, 0.25, 100)",
        "INSERT INTO sewage_places(id, province, district, commune, numberA, numberB) VALUES"
        "(1, 'mazowieckie', 'warszawski', 'Wola', '12/3', '0007'),"
        "(2, 'łódzkie', 'łódzki', 'Zgierz', '44', '0012')",
        "INSERT INTO soils(id, name) VALUES(1, 'Gliniasta')",
        "INSERT INTO sewage_decisions(id, name, about, publisher, owner, dateFrom, dateTo) VALUES"
        "(1, 'Zezwolenie', 'OŚ.1.2024', 'Starosta', 1, '2024-01-02', '2029-01-01'),"
        "(2, 'Decyzja', 'RŚ.2.2024', 'Wójt', 0, '2024-02-03', '2027-02-03')",
        "UPDATE users SET personFirstName='Anna', personSecondName='Kowalska', personPhone='600', "
        "personFax='601', personEmail='a@b.pl'",
    };
}

// Adds a sludge record of the fixture's type 1, producer 1, treatment 1 and
// plant 1 on the day; the columns given replace those defaults.
inline bool addRecord(int id, const QString &date, const QHash<QString, QVariant> &columns = {})
{
    QHash<QString, QVariant> values{
        { "id", id }, { "date", date }, { "sewageType_id", 1 }, { "ownerA_id", 1 },
        { "treatment_id", 1 }, { "sewageTreatmentPlant_id", 1 }, { "ownerB_id", 2 },
        { "sewagePlace_id", 1 }, { "soil_id", 1 }, { "weightA", 10.0 }, { "weightB", 2.5 },
        { "weightC", 8.0 }, { "weightD", 2.0 }, { "target", "1" }, { "surface", 1.5 },
        { "cardNumber", "K1" }, { "sewageDecisionA_id", 1 }, { "sewageDecisionB_id", 2 },
    };
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        values.insert(it.key(), it.value());
    QSqlQuery query;
    const QStringList names = values.keys();
    QStringList marks;
    for (const QString &name : names)
        marks.append(QLatin1Char(':') + name);
    if (!query.prepare(QStringLiteral("INSERT INTO sewages(%1) VALUES(%2)")
                               .arg(names.join(','), marks.join(','))))
        return false;
    for (const QString &name : names)
        query.bindValue(QLatin1Char(':') + name, values.value(name));
    return query.exec();
}

// The rows of a test of the column "Cel zastosowania osadów", which both
// sludge documents print as the name of the purpose from its catalogue: no
// purpose (0) leaves the cell empty, an id the catalogue lacks prints as
// stored.
inline void purposeRows()
{
    QTest::addColumn<QVariant>("target");
    QTest::addColumn<QString>("printed");
    QTest::newRow("in agriculture") << QVariant("1") << "1. W rolnictwie";
    QTest::newRow("land reclamation") << QVariant("2")
                                      << "2. Do rekultywacji terenów, w tym gruntów na cele rolne";
    QTest::newRow("stored as a number") << QVariant(5)
                                        << "5. Do uprawy roślin nieprzeznaczonych do spożycia i do "
                                           "produkcji pasz";
    QTest::newRow("none") << QVariant("0") << "";
    QTest::newRow("not in the catalogue") << QVariant("7") << "7";
}

// For a row of purposeRows(): adds a record of the row's purpose and gives
// the text the documents must print for it; a null text when it failed.
inline QString addPurposeRecord()
{
    QFETCH(QVariant, target);
    QFETCH(QString, printed);
    if (!addRecord(1, "2024-03-05", { { "target", target } }))
        return QString();
    return printed.isNull() ? QStringLiteral("") : printed;
}

// The pieces of a markup text that the expression matches, in order.
inline QStringList pieces(const QString &markup, const QString &expression)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(expression).globalMatch(markup);
    while (it.hasNext())
        found.append(it.next().captured(0));
    return found;
}

// The rows of the markup's tables, head rows too, each from "<tr>" to "</tr>".
inline QStringList rows(const QString &markup)
{
    return pieces(markup, QStringLiteral("<tr( header=\"1\")?>(?:(?!<tr[ >]).)*?</tr>"));
}

// Types the text into a number field as a user does; an empty text clears it.
inline void type(NumberEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Fills every bound input of the editor's form as a user would, each with a
// value of its own, and returns what the database should then hold, column
// by column, as text. Picker fields take the id 1 and the second of two
// pickers of one catalogue the id 2; a combo box its last entry.
inline QHash<QString, QString> fillForm(TableEditor *editor)
{
    QHash<QString, QString> expected;
    QHash<QByteArray, int> pickers;
    const QStringList columns = editor->dataMapper()->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const QString &column = columns.at(i);
        QWidget *widget = editor->dataMapper()->widget(column);
        if (auto *field = qobject_cast<SpecialField *>(widget)) {
            const int id = ++pickers[field->metaObject()->className()];
            field->setValue(id);
            emit field->valueChanged(id);
            expected.insert(column, QString::number(id));
        } else if (auto *number = qobject_cast<NumberEdit *>(widget)) {
            // Falling, so that a mass is above the dry mass bound after it.
            type(number, QStringLiteral("%1,5").arg(columns.size() - i));
            expected.insert(column, QStringLiteral("%1.5").arg(columns.size() - i));
        } else if (auto *date = qobject_cast<DateEdit *>(widget)) {
            date->setDate(QDate(2024, 3, i + 1));
            expected.insert(column, QDate(2024, 3, i + 1).toString(Qt::ISODate));
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            box->setChecked(true);
            expected.insert(column, QStringLiteral("1"));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            combo->setCurrentIndex(combo->count() - 1);
            expected.insert(column, combo->currentData().toString());
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            line->setText(QStringLiteral("%1 <%2> & \"x\"").arg(column).arg(i));
            expected.insert(column, line->text());
        }
    }
    return expected;
}

// The stored columns of one row as text (NULL for null).
inline QHash<QString, QString> storedRow(const QString &table, int id, const QStringList &columns)
{
    QHash<QString, QString> values;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE id=%2").arg(table).arg(id)) || !query.next())
        return values;
    for (const QString &column : columns) {
        const QVariant value = query.value(column);
        values.insert(column, value.isNull() ? QStringLiteral("NULL") : value.toString());
    }
    return values;
}

} // namespace SludgeTest
