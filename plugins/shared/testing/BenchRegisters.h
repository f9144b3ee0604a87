#pragma once

#include "BenchDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>

// The generated registers of one test, in a temporary folder of its own,
// and the default connection the test opens them on (BenchDatabase::open):
// there once a register is made, closed and removed with the registers.
class BenchRegisters
{
public:
    BenchRegisters() = default;
    ~BenchRegisters();
    BenchRegisters(const BenchRegisters &) = delete;
    BenchRegisters &operator=(const BenchRegisters &) = delete;

    // Makes register `index` of the records and shape; false with the
    // failed statement as a warning.
    bool create(int index, int records, BenchDatabase::Shape shape = BenchDatabase::Shape::Even);
    // Makes register `index` of the records in the seed's shape.
    bool create(int index, int records, const BenchShape &varied);
    // The file of register `index`.
    QString path(int index) const;

private:
    bool make(int index, int records, const std::function<bool(const QString &, QString *)> &write);

    QTemporaryDir m_dir;
    bool m_connection = false;
};
