#include "TabBarFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The tool tips the fit gave the tabs, so that it can take them back.
const char *const GivenTipsProperty = "tabBarFitTips";
// The whole labels of tabs the fit shortened, so that it can give them back.
const char *const TitlesProperty = "tabBarFitTitles";

// Words a shortened label never ends with.
bool joiningWord(const QString &word)
{
    static const QStringList words{ QStringLiteral("i"),  QStringLiteral("oraz"), QStringLiteral("a"),
                                    QStringLiteral("do"), QStringLiteral("z"),    QStringLiteral("ze"),
                                    QStringLiteral("w"),  QStringLiteral("we"),   QStringLiteral("na"),
                                    QStringLiteral("dla"), QStringLiteral("o"),   QStringLiteral("od"),
                                    QStringLiteral("po"), QStringLiteral("-") };
    return words.contains(word.toLower());
}

// The label without its last word (and the joining words before it); the
// label itself when it is one word.
QString shorter(const QString &label)
{
    QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return label;
    words.removeLast();
    while (words.size() > 1 && joiningWord(words.constLast()))
        words.removeLast();
    return words.join(QLatin1Char(' '));
}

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

QString TabBarFit::title(const QTabWidget *tabs, int index)
{
    // Kept for the tabs as they were when fitted.
    const QStringList titles = tabs->property(TitlesProperty).toStringList();
    return titles.size() == tabs->count() && index >= 0 && index < titles.size() && !titles.at(index).isEmpty()
            ? titles.at(index)
            : tabs->tabText(index);
}

void TabBarFit::fit(QTabWidget *tabs)
{
    const auto position = tabs->tabPosition();
    if (position != QTabWidget::North && position != QTabWidget::South)
        return;
    QTabBar *bar = tabs->tabBar();
    // The whole labels, as the form gave them.
    QStringList titles;
    for (int tab = 0; tab < bar->count(); ++tab)
        titles.append(title(tabs, tab));
    int room = tabs->width();
    for (const Qt::Corner corner : { Qt::TopLeftCorner, Qt::TopRightCorner }) {
        if (const QWidget *widget = tabs->cornerWidget(corner); widget && widget->isVisible())
            room -= widget->width();
    }
    // The width of the labels: the tabs' frames (the bar's size hint, the
    // labels it shows now whole, less their text) beside the labels' text.
    const QFontMetrics metrics = bar->fontMetrics();
    const auto textWidth = [&](const QStringList &labels) {
        int width = 0;
        for (const QString &label : labels)
            width += metrics.horizontalAdvance(label);
        return width;
    };
    QStringList shown;
    for (int tab = 0; tab < bar->count(); ++tab)
        shown.append(bar->tabText(tab));
    const int frames = bar->sizeHint().width() - textWidth(shown);
    const auto needed = [&](const QStringList &labels) { return frames + textWidth(labels); };
    // The longest label gives up its last word first, until the labels fit
    // or each is down to its first word.
    QStringList labels = titles;
    while (needed(labels) > room) {
        int longest = -1;
        for (int tab = 0; tab < labels.size(); ++tab) {
            if (shorter(labels.at(tab)) != labels.at(tab)
                && (longest < 0
                    || metrics.horizontalAdvance(labels.at(tab)) > metrics.horizontalAdvance(labels.at(longest))))
                longest = tab;
        }
        if (longest < 0)
            break;
        labels[longest] = shorter(labels.at(longest));
    }
    // Too wide still at their first words, they stay words: the bar
    // scrolls them by its arrows rather than cut a word.
    const bool scrolled = needed(labels) > room;
    bar->setUsesScrollButtons(scrolled);
    bar->setElideMode(Qt::ElideNone);
    QStringList changed;
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->tabText(tab) != labels.at(tab))
            bar->setTabText(tab, labels.at(tab));
        changed.append(labels.at(tab) != titles.at(tab) ? titles.at(tab) : QString());
    }
    tabs->setProperty(TitlesProperty, changed);
    // A label shown shorter than its whole gives it as its tool tip.
    QList<QVariant> given = tabs->property(GivenTipsProperty).toList();
    for (int tab = 0; tab < bar->count(); ++tab) {
        const bool shortened = labels.at(tab) != titles.at(tab);
        const bool ours = given.contains(tab);
        if (shortened && (bar->tabToolTip(tab).isEmpty() || ours)) {
            bar->setTabToolTip(tab, QString(titles.at(tab)).remove(QLatin1Char('&')));
            if (!ours)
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
