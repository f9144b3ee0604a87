#pragma once

#include "helper_global.h"

#include "Base.h"
#include "ButtonGroup.h"
#include "DataMapper.h"
#include "DateButton.h"
#include "DateEdit.h"
#include "Delegate.h"
#include "Filter.h"
#include "NumberEdit.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

// The framework classes under the names the edit-only editors' forms use.
using aTableModel = TableModel;
using aTableView = TableView;
using aDataMapper = DataMapper;
using aFilter = Filter;
using aDelegate = Delegate;
using aBase = Base;
using aDateEdit = DateEdit;
using aDateButton = DateButton;
using aNumberEdit = NumberEdit;
using aButtonGroup = ButtonGroup;
using aSpecialField = SpecialField;

// The record editor for tables whose rows the user may change but neither add
// nor delete: a TableEditor without New and Remove. Its form panel is at most
// 590 pixels wide and its Save button never shows an icon. A derived editor
// describes its columns in Afields() instead of fields().
class HELPER_EXPORT aTableEditor : public TableEditor
{
    Q_OBJECT

public:
    // An edit-only editor still to be built: the derived constructor calls init().
    explicit aTableEditor(QWidget *parent = nullptr);

    // The form binding.
    DataMapper *adataMapper() const { return dataMapper(); }

    // The columns, as Afields() describes them.
    QList<TableEditorField> fields() const final;

protected:
    // The columns of the edited table the editor shows, searches and relates.
    virtual QList<TableEditorField> Afields() const;
};
