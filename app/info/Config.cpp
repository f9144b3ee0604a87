/*
 * Shows the form built by setupUi(), without the title bar's help button.
 */
#include "Config.h"
#include "ui_Config.h"

Config::Config(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Config)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Config::~Config()
{
    delete m_ui;
}
