#include "TabBarFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The tool tips the fit gave the tabs, so that it can take them back.
const char *const GivenTipsProperty = "tabBarFitTips";

QPointer<TabBarFit> &installed()
{
    static QPointer<TabBarFit> instance;
    return instance;
}

} // namespace

void TabBarFit::installEverywhere()
{
    if (installed() || !qApp)
        return;
    installed() = new TabBarFit(qApp);
    qApp->installEventFilter(installed());
}

void TabBarFit::fit(QTabWidget *tabs)
{
    const auto position = tabs->tabPosition();
    if (position != QTabWidget::North && position != QTabWidget::South)
        return;
    QTabBar *bar = tabs->tabBar();
    // The width every label needs whole (the bar's size hint, whatever it
    // shows now), beside what stands at the bar's corners.
    const int needed = bar->sizeHint().width();
    int room = tabs->width();
    for (const Qt::Corner corner : { Qt::TopLeftCorner, Qt::TopRightCorner }) {
        if (const QWidget *widget = tabs->cornerWidget(corner); widget && widget->isVisible())
            room -= widget->width();
    }
    const bool shortened = needed > room;
    // No arrows: the tabs share the width, the labels elided where they must.
    bar->setUsesScrollButtons(false);
    bar->setElideMode(shortened ? Qt::ElideRight : Qt::ElideNone);
    QList<QVariant> given = tabs->property(GivenTipsProperty).toList();
    for (int tab = 0; tab < bar->count(); ++tab) {
        const bool ours = given.contains(tab);
        if (shortened && bar->tabToolTip(tab).isEmpty()) {
            bar->setTabToolTip(tab, bar->tabText(tab).remove(QLatin1Char('&')));
            given.append(tab);
        } else if (!shortened && ours) {
            bar->setTabToolTip(tab, QString());
            given.removeAll(tab);
        }
    }
    tabs->setProperty(GivenTipsProperty, given);
}

bool TabBarFit::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched->isWidgetType()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(watched))
            fit(tabs);
    }
    return false;
}
