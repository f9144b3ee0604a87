#pragma once

#include "kestrion_global.h"

#include <QObject>

namespace Kestrion {

// A placeholder the library exports for callers that expect it; it does nothing.
class KESTRION_EXPORT Generator : public QObject
{
    Q_OBJECT

public:
    /// Creates the object under the given parent.
    explicit Generator(QObject *parent = nullptr);
    ~Generator() override;
};

} // namespace Kestrion
