/*
 * Shows a fixed HTML text in a modest dialog whose form supplies the text browser and the button
 * box. The constructor does all the work.
 */
#include "Info.h"
#include "ui_Info.h"

namespace {

const char *const BackupInformation =
        "<html><body style=\"font-size:8pt;\">"
        "<p>Wybranie opcji <b>„Importuj/Eksportuj bazę danych”</b> spowoduje uruchomienie programu "
        " <b>„Vestrano – Kopie zapasowe”</b>. Program służy do eksportowania i importowania baz danych "
        "użytkowników programu „Vestrano”. Dane eksportowane są do jednego "
        "<b>pliku z kopią bezpieczeństwa</b> o rozszerzeniu  „.backup”. Plik z kopią bezpieczeństwa "
        "zawiera kopię bazy danych programu „Vestrano”. Jeden plik obejmuje bazy danych wszystkich "
        "użytkowników programu.</p>"
        "<p><b>Ogólne zasady bezpieczeństwa baz danych: </b></p>"
        "<p>·&nbsp;&nbsp;&nbsp;Kopie bezpieczeństwa powinny być tworzone regularnie </p>"
        "<p>·&nbsp;&nbsp;&nbsp;Plik z kopią bezpieczeństwa (.backup) powinien być przechowywany na "
        "innym dysku niż dane programu </p>"
        "</body></html>";

} // namespace

Info::Info(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Info)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The box emits clicked for whichever button is pressed, so each of them closes the dialog
    // with the result Accepted.
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);
    m_ui->textBrowser->setHtml(QString::fromUtf8(BackupInformation));
}

Info::~Info()
{
    // Frees only the object that holds the widget pointers; the widgets are children of the dialog
    // and are deleted with it.
    delete m_ui;
}
