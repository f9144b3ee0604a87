#pragma once

#include <QComboBox>
#include <QWidget>

// What a test sees of a module's page "Katalogi".
namespace SwitcherPage {

// The question asked before unsaved edits are dropped.
inline const char *const Question = "Dokonano zmian, które nie zostały zapisane. Zmienić katalog i "
                                    "odrzucić wprowadzone dane?";

inline QComboBox *combo(QWidget &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("catalogues"));
}

// The editor shown in the editor area, or null.
inline QWidget *shownEditor(QWidget &page)
{
    auto *area = page.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> editors = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return editors.size() == 1 ? editors.first() : nullptr;
}

} // namespace SwitcherPage
