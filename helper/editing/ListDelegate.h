#pragma once

#include "helper_global.h"

#include <QSqlRelationalDelegate>

// The delegate of a record editor's list. A number shows with every digit it
// holds, as the form's number field shows it, where Qt's own delegate would
// cut it to six significant digits ("1234,57" for 1234,5678) or write it in
// exponent form.
class HELPER_EXPORT ListDelegate : public QSqlRelationalDelegate
{
    Q_OBJECT

public:
    explicit ListDelegate(QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
