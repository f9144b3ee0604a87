#pragma once

#include "helper_global.h"

#include <QByteArray>
#include <QStringList>

// The main window's geometry: the group "window" of the settings store, one
// set for the whole installation.
class HELPER_EXPORT WindowSettings
{
public:
    static constexpr const char *Group = "window";
    static constexpr const char *Maximized = "maximized";
    static constexpr const char *Geometry = "geometry";
    static constexpr const char *State = "state";
    static constexpr const char *Splitter = "splitter";

    // Reads the group; absent keys give false and empty values.
    static WindowSettings load();
    // Writes all four keys.
    void save() const;

    bool maximized = false;
    QByteArray geometry;
    QByteArray state;
    // Pane sizes in pixels, each as a decimal integer.
    QStringList splitter;
};
