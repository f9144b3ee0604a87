#pragma once

#include "TableEditor.h"

namespace Ui {
class Corrections;
}

// The page "Korekta magazynu": the record editor of the stock corrections,
// each adding or taking a mass (and a dry mass) of one waste on a date.
class Corrections : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table "corrections", newest first.
    explicit Corrections(QWidget *parent = nullptr);
    ~Corrections() override;

    // The waste, the reason, the date and the storage purpose.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the correction form.
    void setupUi() override;

private:
    Ui::Corrections *m_ui = nullptr;
};
