/*
 * Hands the parent to QObject, whose ownership then deletes the object.
 */
#include "KestrionGenerator.h"

namespace Kestrion {

Generator::Generator(QObject *parent)
    : QObject(parent)
{
}

Generator::~Generator() = default;

} // namespace Kestrion
