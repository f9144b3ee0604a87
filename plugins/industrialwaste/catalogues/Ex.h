#pragma once

#include "TableEditor.h"

namespace Ui {
class Ex;
}

// The user's own waste codes ("ex" codes): rows of the waste catalogue that
// the user adds beside the shipped codes. A shipped row keeps its old name in
// oldName; an own code has none, which is how the list tells them apart.
class Ex : public TableEditor
{
    Q_OBJECT

public:
    // The editor of the own codes, ordered by code.
    explicit Ex(QWidget *parent = nullptr);
    ~Ex() override;

    // Code, name and description.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form of the own code.
    void setupUi() override;
    // Only the rows without an old name: the own codes.
    QString baseFilter() const override;

private:
    Ui::Ex *m_ui = nullptr;
};
