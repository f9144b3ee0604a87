/*
 * Fixtures shared by the editor tests: a seeded database of owners and three editors derived from
 * TableEditor. Each constructor hands init() its table and, for the detail editor, the column that
 * links it to its master; the overrides then supply the columns, the form and the filters. The
 * tables the editors name exist once createOwners() has run, so openOwners() belongs ahead of
 * them. It also resets the shared session, which outlives a single test.
 */
#pragma once

#include "DateEdit.h"
#include "EditorActions.h"
#include "NumberEdit.h"
#include "Session.h"
#include "TableEditor.h"
#include "TableView.h"
#include "TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QScopedPointer>
#include <QLineEdit>
#include <QPlainTextEdit>

// The owners and regions of the editor tests, with a few places per owner.
inline bool createOwners()
{
    // Owner 3 has NULL for region and mass and no places, which gives the tests a row without
    // relation, number or details. Owner 1 has two places, owner 2 one. The statements run in
    // order and stop at the first failure, so each table is created before its rows. The doubled
    // quote in O''Brien is SQL's way of writing one quote.
    return TestDatabase::run({
            "CREATE TABLE regions (id INTEGER PRIMARY KEY, name TEXT)",
            "INSERT INTO regions VALUES (1, 'Mazowsze'), (2, 'Śląsk')",
            "CREATE TABLE owners (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', nip TEXT, "
            "region_id INTEGER, mass REAL, note TEXT, extra TEXT)",
            "INSERT INTO owners VALUES (1, 'Kowalski', '111', 1, 12345.678, 'a', 'x'), "
            "(2, 'Nowak', '222', 2, 2.5, 'b', 'y'), (3, 'O''Brien', '333', NULL, NULL, 'c', 'z')",
            "CREATE TABLE places (id INTEGER PRIMARY KEY, owner_id INTEGER, name TEXT)",
            "INSERT INTO places VALUES (1, 1, 'Magazyn'), (2, 1, 'Biuro'), (3, 2, 'Hala')",
    });
}

// A fresh database of owners for the session of a user with nothing unsaved.
inline bool openOwners(QScopedPointer<TestDatabase> &db)
{
    // The caller's pointer owns the database: the file and the default connection last as long as
    // it does.
    db.reset(new TestDatabase);
    if (!db->isOpen() || !createOwners())
        return false;
    // The session is one object for the whole process, so both values are set again here and
    // nothing is carried over from an earlier test.
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().setUnsavedChanges(false);
    return true;
}

using EditorActions::settle;

// A stand-alone owners editor with a form: name, nip, mass and note bound by
// name, the region through a relation.
class OwnersEditor : public TableEditor
{
    Q_OBJECT

public:
    explicit OwnersEditor(QWidget *parent = nullptr, bool sorting = true)
        : TableEditor(parent)
    {
        // Called from this body and not from the base constructor, because the overrides below can
        // be reached only once the base part is built.
        init(QStringLiteral("owners"), QString(), sorting, 0);
        // region is null until setupUi() has run, so this call cannot move above init().
        relation(region, QStringLiteral("region_id"), QStringLiteral("regions"),
                 QStringLiteral("name"), QStringLiteral("id"));
    }

    QList<TableEditorField> fields() const override
    {
        // The locals region, mass and note hide the widgets of the same names; they describe
        // columns of the list.
        TableEditorField region(QStringLiteral("region_id"), QStringLiteral("Region"),
                                QStringLiteral("regions"), QStringLiteral("name"), QStringLiteral("id"));
        TableEditorField mass(QStringLiteral("mass"), QStringLiteral("Masa"));
        mass.numeric = true;
        mass.searchable = false;
        TableEditorField note(QStringLiteral("note"), QString(), QString(), QString(), QString(), false);
        return {TableEditorField(QStringLiteral("nip"), QStringLiteral("NIP")),
                TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa")), region, mass, note};
    }

    QHash<QString, QVariant> defaultValues() const override
    {
        // "extra" is no column of the list's model: it is added to the new row.
        return {{QStringLiteral("name"), QStringLiteral("Nowy")}, {QStringLiteral("mass"), 1.5},
                {QStringLiteral("extra"), QStringLiteral("domyślny")}};
    }

    bool validation() override
    {
        // The count lets a test see whether and how often it was asked; the answer is whatever the
        // test has put in valid.
        ++validations;
        return valid;
    }

    // Null until setupUi() creates them. The layout then makes them children of the central
    // widget, which deletes them.
    QLineEdit *name = nullptr;
    QLineEdit *nip = nullptr;
    NumberEdit *mass = nullptr;
    QPlainTextEdit *note = nullptr;
    QComboBox *region = nullptr;
    bool valid = true;
    int validations = 0;

protected:
    void setupUi() override
    {
        auto *layout = new QFormLayout(centralWidget());
        name = new QLineEdit;
        name->setObjectName(QStringLiteral("name"));
        nip = new QLineEdit;
        nip->setObjectName(QStringLiteral("nip"));
        mass = new NumberEdit;
        mass->setObjectName(QStringLiteral("mass"));
        note = new QPlainTextEdit;
        note->setObjectName(QStringLiteral("note"));
        region = new QComboBox;
        // The column is region_id, so this name matches none; the constructor binds the box
        // through relation() instead.
        region->setObjectName(QStringLiteral("region"));
        layout->addRow(QStringLiteral("Nazwa"), name);
        layout->addRow(QStringLiteral("NIP"), nip);
        layout->addRow(QStringLiteral("Masa"), mass);
        layout->addRow(QStringLiteral("Uwagi"), note);
        layout->addRow(QStringLiteral("Region"), region);
        centralWidget()->setWindowTitle(QStringLiteral("Właściciele"));
    }
};

// The places of an owner: a detail editor following its master.
class PlacesEditor : public TableEditor
{
    Q_OBJECT

public:
    explicit PlacesEditor(QWidget *parent = nullptr)
        : TableEditor(parent)
    {
        // owner_id ties a place to its owner: with the rows above, owner 1 has places 1 and 2,
        // owner 2 has place 3.
        init(QStringLiteral("places"), QStringLiteral("owner_id"), true, 0);
    }

    QList<TableEditorField> fields() const override
    {
        return {TableEditorField(QStringLiteral("name"), QStringLiteral("Miejsce"))};
    }

    QLineEdit *name = nullptr;

protected:
    void setupUi() override
    {
        auto *layout = new QFormLayout(centralWidget());
        name = new QLineEdit;
        name->setObjectName(QStringLiteral("name"));
        layout->addRow(QStringLiteral("Nazwa"), name);
    }
};

// Owners without relations or form: the list alone.
class PlainOwnersEditor : public TableEditor
{
    Q_OBJECT

public:
    explicit PlainOwnersEditor(QList<TableEditorField> columns, QWidget *parent = nullptr)
        : TableEditor(parent)
        , m_columns(std::move(columns))
    {
        // m_columns is initialised before this body runs, so fields() already returns the caller's
        // columns if init() asks for them.
        init(QStringLiteral("owners"), QString(), false, 0);
    }

    QList<TableEditorField> fields() const override { return m_columns; }
    // Public and read at each call of baseFilter() and advancedFilter(), so a test can change them
    // after the editor is built.
    QString base;
    bool advanced = false;

protected:
    QString baseFilter() const override { return base; }
    bool advancedFilter() const override { return advanced; }

private:
    QList<TableEditorField> m_columns;
};
