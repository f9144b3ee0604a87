#pragma once

#include "helper_global.h"

#include <QSqlRelationalDelegate>

// An item delegate that moves values between a model and the system's own
// input widgets (picker field, date and number inputs, button group) through
// their value properties, and behaves as Qt's relational delegate for every
// other widget. Empty inputs write NULL.
class HELPER_EXPORT Delegate : public QSqlRelationalDelegate
{
    Q_OBJECT

public:
    // A delegate with the given parent.
    explicit Delegate(QObject *parent = nullptr);

    // Puts the index's value into the editor; NULL gives the editor's empty state.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Writes the editor's value to the model; an empty input writes NULL.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
