#pragma once

#include <QSize>
#include <QString>

class QFormLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

// The form of a catalogue that keeps little more than a name: one tab "Dane"
// on the right-hand side holding the labelled line edit `name` (bound to the
// column of that name) and, where the catalogue has one, a help text below.
class NameForm
{
public:
    // What makes one catalogue's form its own.
    struct Description
    {
        QString objectName;   // the form's object name
        QSize size;           // the form's size
        QString title;        // the window title, the editor's title
        QString label;        // the text before the name field
        QString help;         // rich help text below the field; empty for none
        bool margins = true;  // false: the tab widget fills the form to its edges
    };

    // Builds the form on the widget.
    void setupUi(QWidget *form, const Description &description);

    QVBoxLayout *verticalLayout = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *label = nullptr;
    QLineEdit *name = nullptr;
    QTextBrowser *textBrowser = nullptr;  // null without a help text
};
