#include "SideTabBars.h"

#include "TabBarFit.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

// The side a tab widget was made with, and the height its tabs take there.
const char *const SideProperty = "sideTabPosition";
const char *const ExtentProperty = "sideTabExtent";

bool onSide(QTabWidget::TabPosition position)
{
    return position == QTabWidget::East || position == QTabWidget::West;
}

// The height the tabs take down the side: the bar's whole length.
int sideExtent(const QTabBar *bar)
{
    return bar->sizeHint().height();
}

} // namespace

void SideTabBars::fit(QWidget *form, int height)
{
    const QList<QTabWidget *> tabWidgets = form->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        QVariant side = tabs->property(SideProperty);
        if (!side.isValid()) {
            if (!onSide(tabs->tabPosition()))
                continue;
            side = int(tabs->tabPosition());
            tabs->setProperty(SideProperty, side);
        }
        if (onSide(tabs->tabPosition()))
            tabs->setProperty(ExtentProperty, sideExtent(tabs->tabBar()));
        const int extent = tabs->property(ExtentProperty).toInt();
        const auto wanted = extent > height ? QTabWidget::North : QTabWidget::TabPosition(side.toInt());
        if (tabs->tabPosition() != wanted) {
            tabs->setTabPosition(wanted);
            TabBarFit::fit(tabs);
        }
    }
}
