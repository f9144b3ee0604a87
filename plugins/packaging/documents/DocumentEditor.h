#pragma once

#include "PackagingForm.h"

#include <QWidget>

namespace Ui {
class DocumentEditor;
}

// The parameter form of the packaging documents: the period "Od:" dateFrom
// and "Do:" dateTo, both empty, and the year dateYear (2000 to 2100), set to
// the current year. The document's form groups (PackagingForm) choose the
// groups shown.
class DocumentEditor : public QWidget
{
    Q_OBJECT

public:
    // The year group for PackagingForm::Year, the period group for
    // PackagingForm::Dates.
    DocumentEditor(const Document::FormGroups &asked, QWidget *parent);
    ~DocumentEditor() override;

private:
    Q_DISABLE_COPY(DocumentEditor)

    Ui::DocumentEditor *m_ui;
};
