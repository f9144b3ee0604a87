#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class Catalogues;
}

// The page "Katalogi" of a module: a combo box of the module's catalogues and,
// below it, the editor of the chosen one. Each switch builds a fresh editor;
// switching away from unsaved edits asks first. A module's page derives from
// this, gives its entries to setCatalogues() and builds its editors in
// createEditor().
class CatalogueSwitcher : public QWidget
{
    Q_OBJECT

public:
    ~CatalogueSwitcher() override;

protected:
    explicit CatalogueSwitcher(QWidget *parent = nullptr);

    // Fills the combo box with the entries and shows the first catalogue;
    // called once by the derived constructor.
    void setCatalogues(const QStringList &entries);

    // A new editor, without a parent, for the catalogue of the index; null
    // for an index without an editor.
    virtual QWidget *createEditor(int index) const = 0;

protected slots:
    // Shows the catalogue of the index in place of the shown one.
    void changeTab(int index);

private:
    void deleteEditor();

    Ui::Catalogues *m_ui;
    int m_currentIndex = -1;
};
