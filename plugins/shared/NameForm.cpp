/*
 * Builds the form in code, with no .ui file: a vertical layout on the given widget holds a tab
 * widget, whose single page carries a form layout with the label and line edit in row 0 and the
 * help text, if there is one, across row 1. The parts stay reachable through the public members,
 * while Qt's parent-child tree owns them and deletes them with the form.
 */
#include "NameForm.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

void NameForm::setupUi(QWidget *form, const Description &description)
{
    // A name the widget already carries wins over the one in the description.
    if (form->objectName().isEmpty())
        form->setObjectName(description.objectName);
    form->resize(description.size);
    form->setWindowTitle(description.title);

    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    if (!description.margins)
        verticalLayout->setContentsMargins(0, 0, 0, 0);

    tabWidget = new QTabWidget(form);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setTabPosition(QTabWidget::East);

    // The page starts without a parent; addTab() below hands it to the tab widget, which then owns
    // it.
    tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    formLayout = new QFormLayout(tab);
    formLayout->setObjectName(QStringLiteral("formLayout_2"));

    label = new QLabel(description.label, tab);
    label->setObjectName(QStringLiteral("label"));
    formLayout->setWidget(0, QFormLayout::LabelRole, label);

    name = new QLineEdit(tab);
    name->setObjectName(QStringLiteral("name"));
    formLayout->setWidget(0, QFormLayout::FieldRole, name);
    label->setBuddy(name);

    if (!description.help.isEmpty()) {
        textBrowser = new QTextBrowser(tab);
        textBrowser->setObjectName(QStringLiteral("textBrowser"));
        textBrowser->setHtml(description.help);
        formLayout->setWidget(1, QFormLayout::SpanningRole, textBrowser);
    }

    tabWidget->addTab(tab, QCoreApplication::translate("NameForm", "Dane"));
    verticalLayout->addWidget(tabWidget);
    tabWidget->setCurrentIndex(0);
}
