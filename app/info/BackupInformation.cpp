/*
 * Supplies a page of Polish help text on backup copies as one complete value: title, HTML body and
 * size.
 */
#include "BackupInformation.h"

InfoPage::Contents backupInformation()
{
    // The braces fill InfoPage::Contents by position, so title, body and size must stay in this
    // order. The body goes through fromUtf8() because its Polish letters and quotes are UTF-8
    // bytes. Info.cpp holds the same body, so a change of wording belongs in both.
    return { QStringLiteral("Informacje o tworzeniu kopii zapasowej"),
             QString::fromUtf8(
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
                 "</body></html>"),
             QSize(838, 270) };
}
