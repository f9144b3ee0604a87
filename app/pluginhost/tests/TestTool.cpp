/*
 * Counts its runs in a property, which tests can read without knowing the class.
 */
#include "TestTool.h"

#include <QVariant>

QString TestTool::name() const
{
    return QStringLiteral("Testowe narzędzie");
}

QString TestTool::version() const
{
    return QStringLiteral("0.9");
}

void TestTool::execute()
{
    setProperty("runs", property("runs").toInt() + 1);
}
