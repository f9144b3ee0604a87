/*
 * Shows the caller's title and HTML in a generated form that OK closes.
 */
#include "InfoPage.h"
#include "ui_InfoPage.h"

InfoPage::InfoPage(const Contents &contents, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::InfoPage)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(contents.title);
    resize(contents.size);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_ui->textBrowser->setHtml(contents.html);
}

InfoPage::~InfoPage()
{
    // The form is no QObject, so no parent deletes it.
    delete m_ui;
}
