#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

namespace Ui {
class CatalogueSwitcher;
}

// The base of a module's page "Katalogi": a combo box of catalogues above the
// editor of the chosen one. Every switch builds a fresh editor; switching away
// from unsaved edits asks first. A module's page names its catalogues and
// builds their editors.
class CatalogueSwitcher : public QWidget
{
    Q_OBJECT

public:
    ~CatalogueSwitcher() override;

    // The combo box of catalogues.
    QComboBox *catalogueBox() const;

protected:
    // An empty switcher; the derived page calls setCatalogues() once.
    explicit CatalogueSwitcher(QWidget *parent);

    // Fills the combo box with the names, shows the first catalogue and from
    // then on follows the combo box.
    void setCatalogues(const QStringList &names);

    // A new editor, without a parent, for the catalogue of the index; null for
    // an index without an editor.
    virtual QWidget *createEditor(int index) const = 0;

protected slots:
    // Shows the catalogue of the index in place of the shown one.
    void changeTab(int index);

private:
    void deleteEditor();

    Ui::CatalogueSwitcher *m_ui;
    int m_currentIndex = -1;
};
