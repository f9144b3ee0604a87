// Tells the user walks how wide the program paints a text, measured by the
// widgets the program paints it with, on the display, style and scale the
// walk gives the program (the same environment): for each line read
//
//   cell <text>    the width a list's cell needs to show the text whole
//   item <text>    the width an entry of the main window's item list needs,
//                  its 32-pixel icon beside the text
//   tab <text>     the width a tab of a tab bar needs for the label
//   head <text>    the width a list's column head needs for the title on
//                  one line
//
// it writes the width in the program's own (unscaled) pixels, one a line,
// and goes on until its input ends.
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The widgets' own measures, which they keep to themselves.
struct MeasuredTable : QTableView
{
    using QTableView::sizeHintForColumn;
};

struct MeasuredTabs : QTabBar
{
    using QTabBar::tabSizeHint;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MeasuredTable table;
    QStandardItemModel model(1, 1);
    table.setModel(&model);
    QListWidget list;
    list.setIconSize(QSize(32, 32));
    QPixmap square(32, 32);
    square.fill(Qt::gray);
    auto *entry = new QListWidgetItem(QIcon(square), QString(), &list);
    MeasuredTabs tabs;
    tabs.addTab(QString());
    table.ensurePolished();
    list.ensurePolished();
    tabs.ensurePolished();

    std::string line;
    while (std::getline(std::cin, line)) {
        const QString request = QString::fromStdString(line);
        const int space = request.indexOf(QLatin1Char(' '));
        const QString kind = request.left(space);
        const QString text = space < 0 ? QString() : request.mid(space + 1);
        int width = -1;
        if (kind == QLatin1String("cell")) {
            model.setData(model.index(0, 0), text);
            width = table.sizeHintForColumn(0);
        } else if (kind == QLatin1String("item")) {
            entry->setText(text);
            width = list.sizeHintForIndex(list.model()->index(0, 0)).width();
        } else if (kind == QLatin1String("head")) {
            model.setHeaderData(0, Qt::Horizontal, text);
            width = table.horizontalHeader()->sectionSizeHint(0);
        } else if (kind == QLatin1String("tab")) {
            tabs.setTabText(0, text);
            width = tabs.tabSizeHint(0).width();
        }
        std::printf("%d\n", width);
        std::fflush(stdout);
    }
    return 0;
}
