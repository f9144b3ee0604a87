/*
 * Copies the main window's geometry between a plain value object and one group of the settings
 * store, with the same four keys both ways.
 */
#include "WindowSettings.h"

#include "Settings.h"

WindowSettings WindowSettings::load()
{
    Settings settings;
    settings.beginGroup(QLatin1String(Group));
    WindowSettings result;
    result.maximized = settings.value(QLatin1String(Maximized), false).toBool();
    result.geometry = settings.value(QLatin1String(Geometry)).toByteArray();
    result.state = settings.value(QLatin1String(State)).toByteArray();
    result.splitter = settings.value(QLatin1String(Splitter)).toStringList();
    return result;
}

void WindowSettings::save() const
{
    // Each key is overwritten, so saving an object not filled by load() replaces the stored
    // geometry with false and empty values.
    Settings settings;
    settings.beginGroup(QLatin1String(Group));
    settings.setValue(QLatin1String(Maximized), maximized);
    settings.setValue(QLatin1String(Geometry), geometry);
    settings.setValue(QLatin1String(State), state);
    settings.setValue(QLatin1String(Splitter), splitter);
}
