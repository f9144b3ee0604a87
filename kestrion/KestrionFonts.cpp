#include "KestrionFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace Kestrion {

void installFontSubstitutes()
{
    static bool installed = false;
    if (installed || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    installed = true;

    // Reports name the fonts of the system they were designed on; where those
    // are missing, the same fonts on every Linux machine keep the pagination equal.
    const QStringList families = QFontDatabase::families();
    const auto substitute = [&families](const QString &name, const QString &twin) {
        if (!families.contains(name, Qt::CaseInsensitive) && families.contains(twin, Qt::CaseInsensitive))
            QFont::insertSubstitution(name, twin);
    };
    substitute(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    substitute(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace Kestrion
