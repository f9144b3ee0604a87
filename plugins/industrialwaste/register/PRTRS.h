#pragma once

#include "TableEditor.h"

namespace Ui {
class PRTRS;
}

// The page "PRTR": releases and transfers of pollutants for the PRTR report,
// kept apart from the waste register. Each record names the pollutant, the
// release route, how the figure was obtained (measured, calculated,
// estimated), the method, the period and the quantities in kilograms.
class PRTRS : public TableEditor
{
    Q_OBJECT

public:
    // Every record, newest first.
    explicit PRTRS(QWidget *parent = nullptr);
    ~PRTRS() override;

    // Pollutant, route, method code and period.
    QList<TableEditorField> fields() const override;

protected:
    // The program user's newest details.
    QHash<QString, QVariant> defaultValues() const override;
    // Builds the form into the central widget.
    void setupUi() override;

private:
    Ui::PRTRS *m_ui = nullptr;
};
