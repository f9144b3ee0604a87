/*
 * Switches the C locale of the whole process, keeping its own copy of the former name for the
 * destructor, since a later setlocale may overwrite the returned text.
 */
#include "SystemLocale.h"

#include <clocale>

SystemLocale::SystemLocale(const QByteArray &name)
{
    if (const char *previous = std::setlocale(LC_ALL, nullptr))
        m_previous = previous;
    m_set = std::setlocale(LC_ALL, name.constData()) != nullptr;
}

SystemLocale::~SystemLocale()
{
    if (!m_previous.isEmpty())
        std::setlocale(LC_ALL, m_previous.constData());
}
