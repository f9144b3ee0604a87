#pragma once

#include "ModuleDatabase.h"

#include <QObject>
#include <QScopedPointer>
#include <QStringList>

// The base of a module's tests whose every test function runs on a fresh
// upgraded user database holding the rows of fixture(); edits a test leaves
// unsaved are dropped after it.
class ModuleTestCase : public QObject
{
    Q_OBJECT

protected:
    // The statements that fill the database before each test function.
    virtual QStringList fixture() const;

private slots:
    void init();
    void cleanup();

private:
    QScopedPointer<ModuleDatabase> m_database;
};
