#pragma once

#include <QWidget>

namespace Ui {
class DocumentEditor;
}

// The period form of the document page: "Od:" dateFrom and "Do:" dateTo,
// both empty when the form is made. Each module that compiles the page
// gives the form of its own, which differs only in the group's title.
class DocumentEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DocumentEditor(QWidget *parent = nullptr);
    ~DocumentEditor() override;

private:
    Q_DISABLE_COPY(DocumentEditor)

    Ui::DocumentEditor *m_ui;
};
