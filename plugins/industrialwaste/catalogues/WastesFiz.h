#pragma once

#include "EditOnlyTableEditor.h"

namespace Ui {
class WastesFiz;
}

// The kinds of waste that natural persons may recover for their own needs,
// with the recovery process; the form beside the list shows the permitted
// methods, the storage conditions and the yearly quantities, read only.
class WastesFiz : public EditOnlyTableEditor
{
    Q_OBJECT

public:
    // The list of the kinds in ascending order.
    explicit WastesFiz(QWidget *parent = nullptr);
    ~WastesFiz() override;

protected:
    // Kind of waste and recovery process.
    QList<TableEditorField> fields() const override;
    // Builds the form of the three read-only texts.
    void setupUi() override;

private:
    Ui::WastesFiz *m_ui = nullptr;
};
