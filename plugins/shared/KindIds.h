#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <type_traits>

// A kind of the catalogues the template database fills (an operation, a
// management) as a statement writes it: its id. The kinds are enums whose
// values are those ids (RegisterKinds.h, the equipment module's own).
template<typename Kind, typename = std::enable_if_t<std::is_enum_v<Kind>>>
QString sqlId(Kind kind)
{
    return QString::number(static_cast<int>(kind));
}

// Kinds as the list of an IN (...) of a statement.
template<typename Kind, typename = std::enable_if_t<std::is_enum_v<Kind>>>
QString sqlIds(std::initializer_list<Kind> kinds)
{
    QStringList ids;
    for (Kind kind : kinds)
        ids.append(sqlId(kind));
    return ids.join(QLatin1Char(','));
}
