#pragma once

#include <QWidget>

namespace Ui {
class Catalogues;
}

// The page "Katalogi": one catalogue editor at a time, chosen from a combo box
// of eighteen catalogues. Switching away from unsaved edits asks first.
class Catalogues : public QWidget
{
    Q_OBJECT

public:
    // Builds the switcher and shows the first catalogue.
    explicit Catalogues(QWidget *parent = nullptr);
    ~Catalogues() override;

    // The number of catalogues in the combo box.
    static constexpr int CatalogueCount = 18;

protected slots:
    // Shows the catalogue of the index in place of the shown one.
    void changeTab(int index);

private:
    // A new editor, without a parent, for the catalogue of the index; null
    // for an index without an editor.
    static QWidget *createEditor(int index);
    void deleteEditor();

    Ui::Catalogues *m_ui;
    int m_currentIndex = -1;
};
