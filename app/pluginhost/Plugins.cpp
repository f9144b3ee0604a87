/*
 * Fills a table once, in the constructor, from the root objects held by the parent main window, in
 * load order. Name and version come from the plug-in's Interface, the type from a property of its
 * root object.
 */
#include "Plugins.h"
#include "ui_Plugins.h"

#include "mainwindow/MainWindow.h"

#include "Interface.h"

#include <QTreeWidgetItem>

Plugins::Plugins(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Plugins)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);

    const auto *window = qobject_cast<const MainWindow *>(parent);
    // The form is already set up, so without a main window the dialog simply shows an empty table.
    if (!window)
        return;

    QList<QTreeWidgetItem *> rows;
    const QList<QObject *> roots = window->plugins();
    for (QObject *root : roots) {
        // Interface is not a QObject, so this casts across to another base of the same object.
        const auto *plugin = dynamic_cast<const Interface *>(root);
        if (!plugin)
            continue;
        rows.append(new QTreeWidgetItem({ plugin->name(),
                                          typeText(root->property("type").toInt()),
                                          plugin->version() }));
    }
    m_ui->treeWidget->insertTopLevelItems(0, rows);
    for (int column = 0; column < m_ui->treeWidget->columnCount(); ++column)
        m_ui->treeWidget->resizeColumnToContents(column);
}

Plugins::~Plugins()
{
    delete m_ui;
}

QString Plugins::typeText(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("Moduł");
    case 1:
        return QStringLiteral("Narzędzia");
    case 2:
        return QStringLiteral("Import");
    default:
        return QStringLiteral("Nieznany");
    }
}
