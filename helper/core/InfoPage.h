#pragma once

#include "helper_global.h"

#include <QDialog>
#include <QSize>
#include <QString>

namespace Ui {
class InfoPage;
}

// A page of fixed help text (rich text) with an OK button, window modal, in
// the size its contents ask for: the main program's and the backup
// program's information pages.
class HELPER_EXPORT InfoPage : public QDialog
{
    Q_OBJECT

public:
    // What a page shows.
    struct Contents
    {
        QString title;
        QString html;
        QSize size;
    };

    // Builds the dialog with its contents.
    explicit InfoPage(const Contents &contents, QWidget *parent = nullptr);
    // Deletes the form.
    ~InfoPage() override;

private:
    Ui::InfoPage *m_ui;
};
