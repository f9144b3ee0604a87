#pragma once

#include "EditOnlyTableEditor.h"

namespace Ui {
class Favorite;
}

// "Moje odpady": every waste code of the catalogue, shipped and own, in which
// the user marks the codes of the short list the waste picker can show, and
// sets the waste's own scope of activity for the record card. Rows are only
// changed, never added or removed.
class Favorite : public EditOnlyTableEditor
{
    Q_OBJECT

public:
    // The editor of the waste codes, ordered by code.
    explicit Favorite(QWidget *parent = nullptr);
    ~Favorite() override;

protected:
    // Code, name and the mark of the short list.
    QList<TableEditorField> fields() const override;
    // Builds the form of the scope flags and the mark.
    void setupUi() override;
    // The waste codes: neither the twenty chapters nor their subchapters.
    QString baseFilter() const override;

private:
    Ui::Favorite *m_ui = nullptr;
};
