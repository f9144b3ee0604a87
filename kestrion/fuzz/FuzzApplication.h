#pragma once

#include <QGuiApplication>
#include <QLoggingCategory>

// The one application object that every input of a fuzz target shares:
// offscreen, with the renderer's debug lines off.
inline void ensureFuzzApplication()
{
    static int argc = 1;
    static char name[] = "kestrion_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules(QStringLiteral("vestrano.kestrion.debug=false"));
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(application);
}
