/*
 * Closes the first-start wizard in one place: both Finish and Cancel end in save(), which branches
 * on the dialog result. Creation is decided there, from the store as it stands at that moment.
 */
#include "FirstRun.h"
#include "ui_FirstRun.h"

#include "Message.h"
#include "Session.h"
#include "Settings.h"

#include <QAbstractButton>

FirstRun::FirstRun(QWidget *parent)
    : QWizard(parent)
    , m_ui(new Ui::FirstRun)
{
    m_ui->setupUi(this);
    setOption(QWizard::DisabledBackButtonOnLastPage, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // QDialog emits finished for acceptance and rejection alike, so Cancel reaches save() too.
    connect(this, &QWizard::finished, this, &FirstRun::save);
}

FirstRun::~FirstRun()
{
    delete m_ui;
}

void FirstRun::save(int result)
{
    if (result == QDialog::Accepted) {
        Settings settings;
        settings.beginGroup(QStringLiteral("users"));
        // The backup program may have written users meanwhile; then none is made.
        if (settings.childGroups().isEmpty()) {
            const QString key = Session::instance().addUser(QStringLiteral("Administrator"));
            if (key.isEmpty())
                Message::warning(nullptr, QStringLiteral("Nie udało się utworzyć bazy danych "
                                                      "użytkownika Administrator."));
            else
                Session::instance().setUser(key);
        }
        settings.endGroup();
    }
    // Must follow setUser(), whose user it loads; a cancelled wizard or failed creation gets here
    // too.
    Session::instance().init();
}
