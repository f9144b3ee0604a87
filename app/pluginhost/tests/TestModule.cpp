/*
 * Supplies fixed items and pages that the host's tests compare literally, covering a missing icon,
 * a missing tool tip and a missing page.
 */
#include "TestModule.h"

#include <QLabel>
#include <QPixmap>

QString TestModule::name() const
{
    return QStringLiteral(TEST_MODULE_NAME);
}

QString TestModule::version() const
{
    return QStringLiteral("1.2.3");
}

// Row 1 of "Drugi moduł" gives "Drugi moduł 1"; the label has no parent yet.
QWidget *TestModule::widget(const int &row)
{
    // The last row has no page.
    if (row == 2)
        return nullptr;
    auto *page = new QLabel(QStringLiteral("%1 %2").arg(name()).arg(row));
    page->setObjectName(QStringLiteral("page"));
    return page;
}

QList<ModuleItem> TestModule::items()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    return {
        { QStringLiteral("Bez ikony"), QIcon(), QString() },
        { QStringLiteral("Z ikoną"), QIcon(red), QStringLiteral("Opis pozycji") },
        { QStringLiteral("Bez strony"), QIcon(red), QString() },
    };
}
