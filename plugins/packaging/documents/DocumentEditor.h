#pragma once

#include <QWidget>

namespace Ui {
class DocumentEditor;
}

// The parameter form of the packaging documents: the period "Od:" dateFrom
// and "Do:" dateTo, both empty, and the year dateYear (2000 to 2100), set to
// the current year. The mask chooses the groups shown.
class DocumentEditor : public QWidget
{
    Q_OBJECT

public:
    // The year group with the mask's bit 1, the period group with its bit 2.
    DocumentEditor(const int &mask, QWidget *parent);
    ~DocumentEditor() override;

    // Bits of the mask.
    enum Group { YearGroup = 1, DatesGroup = 2 };

private:
    Q_DISABLE_COPY(DocumentEditor)

    Ui::DocumentEditor *m_ui;
};
