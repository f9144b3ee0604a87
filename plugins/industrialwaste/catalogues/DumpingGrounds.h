#pragma once

#include "TableEditor.h"

namespace Ui {
class DumpingGrounds;
}

// The catalogue of landfills with, on the tabs of the form, each landfill's
// decisions, the waste put to recovery on it and the other waste used on it.
class DumpingGrounds : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table dumping_grounds, newest landfills first.
    explicit DumpingGrounds(QWidget *parent = nullptr);
    ~DumpingGrounds() override;

    // The list's columns: name, town and type.
    QList<TableEditorField> fields() const override;

protected:
    // Puts the decisions, recovery wastes and other wastes into their tabs.
    void prepareTables() override;
    // Builds the form: integer quarter counts, units in the size fields.
    void setupUi() override;

private:
    Ui::DumpingGrounds *m_ui = nullptr;
};
