/*
 * Shows the program's licence terms, a fixed Polish HTML text compiled into the program, in a
 * dialog. The constructor builds the form, ties its button box to closing the dialog and loads the
 * text into the browser. The dialog only displays the terms: closing it stores nothing and reports
 * no choice between agreeing and refusing.
 */
#include "Licencja.h"
#include "ui_Licencja.h"

namespace {

// The compiler joins these literals into one string with nothing between them, so a line that
// breaks inside a sentence ends with a space to keep the words apart. The numbers 1 to 10 are
// typed into the headings, so adding or removing a point means renumbering those after it by hand.
const char *const LicenceTerms =
        "<html><body>"
        "<h3 align=\"center\">Warunki licencji programu „Vestrano”</h3>"

        "<p><b>1. Postanowienia ogólne.</b> Niniejsze warunki określają zasady korzystania z programu "
        "„Vestrano” wraz z jego modułami i programem „Vestrano – Kopie zapasowe” (dalej: Program). "
        "Prawa autorskie do Programu przysługują firmie Brovik (dalej: Producent). Instalując lub "
        "uruchamiając Program, użytkownik (dalej: Licencjobiorca) przyjmuje te warunki. Jeżeli ich nie "
        "akceptuje, nie powinien instalować ani używać Programu.</p>"

        "<p><b>2. Udzielenie licencji.</b> Producent udziela Licencjobiorcy niewyłącznej i "
        "niezbywalnej licencji na korzystanie z Programu w celu prowadzenia ewidencji odpadów i "
        "sporządzania dokumentów w ramach własnej działalności Licencjobiorcy. Licencja obejmuje "
        "liczbę stanowisk określoną przy jej nabyciu, a gdy jej nie określono – jedno stanowisko.</p>"

        "<p><b>3. Co wolno Licencjobiorcy.</b> Licencjobiorca może zainstalować Program i go "
        "uruchamiać, tworzyć kopie zapasowe Programu i baz danych oraz drukować, zapisywać i "
        "przekazywać dokumenty sporządzone w Programie. Z dokumentów tych może korzystać bez "
        "ograniczeń.</p>"

        "<p><b>4. Czego nie wolno.</b> Bez pisemnej zgody Producenta nie wolno sprzedawać, wynajmować, "
        "użyczać ani w inny sposób udostępniać Programu osobom trzecim, zmieniać go ani usuwać z niego "
        "oznaczeń praw autorskich. Dekompilacja i inne odtwarzanie kodu Programu są dozwolone tylko w "
        "zakresie, na jaki pozwala ustawa o prawie autorskim i prawach pokrewnych.</p>"

        "<p><b>5. Dane Licencjobiorcy.</b> Dane wprowadzone do Programu należą do Licencjobiorcy. "
        "Program przechowuje je w bazach danych na komputerze Licencjobiorcy i nikomu ich nie przesyła. "
        "Za regularne tworzenie kopii bezpieczeństwa tych danych odpowiada Licencjobiorca.</p>"

        "<p><b>6. Dokumenty i przepisy.</b> Program pomaga sporządzać dokumenty zgodnie z przepisami o "
        "odpadach obowiązującymi w dniu wydania danej wersji Programu. Za poprawność wprowadzonych "
        "danych, treść dokumentów i terminowe składanie sprawozdań odpowiada Licencjobiorca.</p>"

        "<p><b>7. Odpowiedzialność.</b> Producent dokłada starań, aby Program działał poprawnie, lecz "
        "nie gwarantuje, że będzie on wolny od błędów. W granicach dozwolonych przez prawo Producent nie "
        "odpowiada za utracone korzyści ani za szkody wynikłe z utraty danych, a jego odpowiedzialność "
        "za inne szkody jest ograniczona do kwoty zapłaconej za licencję.</p>"

        "<p><b>8. Aktualizacje i pomoc techniczna.</b> Aktualizacje Programu i pomoc techniczna są "
        "udzielane na zasadach podanych przez Producenta przy nabyciu licencji.</p>"

        "<p><b>9. Wygaśnięcie licencji.</b> Licencja wygasa, gdy Licencjobiorca naruszy niniejsze "
        "warunki. Licencjobiorca powinien wtedy usunąć Program ze swoich komputerów; dane i dokumenty "
        "sporządzone w Programie pozostają jego własnością.</p>"

        "<p><b>10. Postanowienia końcowe.</b> W sprawach nieuregulowanych stosuje się prawo polskie, w "
        "szczególności ustawę o prawie autorskim i prawach pokrewnych oraz Kodeks cywilny.</p>"
        "</body></html>";

} // namespace

Licencja::Licencja(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Licencja)
{
    // Has to come first: it creates buttonBox and textBrowser, which the lines below use through
    // m_ui.
    m_ui->setupUi(this);
    // Clears just the hint for the title bar's question mark button and keeps the other window
    // flags as they were.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Connected to clicked rather than accepted, so a button with any role, even a rejecting one,
    // ends the dialog as Accepted. Escape still goes through reject().
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);
    // The literal is read as UTF-8, so this source has to stay saved in that encoding or the
    // Polish letters would be garbled.
    m_ui->textBrowser->setHtml(QString::fromUtf8(LicenceTerms));
}

Licencja::~Licencja()
{
    // The form object does not own the widgets it points to; QWidget's destructor deletes them
    // afterwards as children of the dialog.
    delete m_ui;
}
