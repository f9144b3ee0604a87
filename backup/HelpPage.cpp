/*
 * Supplies the backup program's help page as one value: a title, the Polish text as HTML and a
 * size of 885 by 429. The main window's info action hands that value to an InfoPage and runs it as
 * a dialog, so the code here touches no widget and keeps no state between calls.
 */
#include "HelpPage.h"

InfoPage::Contents helpPage()
{
    // The values are matched to the members of InfoPage::Contents by position, so their order
    // matters. The text spells out the .backup suffix that the main window's file filter also
    // uses; the two have to change together.
    return { QStringLiteral("Pomoc programu Vestrano – Kopie zapasowe"),
             QString::fromUtf8(
                 "<html><body>"
                 "<p>Program <b>„Vestrano – Kopie zapasowe”</b> służy do eksportowania i importowania baz "
                 "danych użytkowników programu <b>Vestrano</b>. Dane zapisywane są w jednym pliku kopii "
                 "zapasowej z rozszerzeniem <b>„.backup”</b>. Plik zawiera kopię bazy danych programu, a "
                 "gdy program ma kilku użytkowników, bazy danych ich wszystkich.</p>"
                 "<p>Środkowa część okna pokazuje informacje o bazach danych użytkowników. Okno ma dwie "
                 "zakładki: jedną do eksportu, drugą do importu danych. Przycisk <b>„Eksportuj”</b> "
                 "zapisuje plik kopii zapasowej we wskazanym miejscu, a przycisk <b>„Importuj”</b> "
                 "importuje dane z wybranego pliku kopii zapasowej.</p>"
                 "<p><b>Ogólne zasady bezpieczeństwa baz danych:</b></p>"
                 "<ul>"
                 "<li>kopie zapasowe należy wykonywać regularnie,</li>"
                 "<li>plik kopii zapasowej (.backup) powinien znajdować się na innym dysku niż dane "
                 "programu.</li>"
                 "</ul>"
                 "<p><b>Uwaga!</b> Import baz danych z pliku kopii zapasowej powoduje utratę danych "
                 "znajdujących się obecnie w programie: dane o odpadach zapisane w programie zostają "
                 "zastąpione danymi z pliku kopii zapasowej.</p>"
                 "<p>Program Vestrano sam wykonuje kopie zapasowe baz danych przy instalacji każdej "
                 "aktualizacji. Niezależnie od nich należy regularnie wykonywać kopie zapasowe.</p>"
                 "</body></html>"),
             QSize(885, 429) };
}
