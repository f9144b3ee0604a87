/*
 * Builds the address list as one HTML table and shows it in a read-only text browser. The data
 * sits in the Offices array; addressList writes the heading row, then one officeRow for each entry
 * in array order, and the constructor hands the finished text to the browser. A clicked link
 * doesn't load in the dialog: it arrives as anchorClicked and goes to UrlOpener. The strings enter
 * the HTML unescaped, so a new entry must write characters such as & or < as entities.
 */
#include "Um.h"
#include "ui_Um.h"

#include "UrlOpener.h"

namespace {

// One regional marshal's office. Lists are separated by "|".
struct Office
{
    const char *voivodeship;   // genitive, as it follows "Województwa"
    const char *address;       // the office's own address
    const char *department;    // lines of the environment or waste department's address
    const char *phones;        // the department's telephone numbers
    const char *email;         // the office's e-mail address
    const char *page;          // the office's web site
};

// In the order the list shows them.
const Office Offices[] = {
    {"Mazowieckiego", "ul. Jagiellońska 26, 03-719 Warszawa",
     "ul. ks. I. Kłopotowskiego 5|03-718 Warszawa", "(22) 597 94 81",
     "urzad_marszalkowski@mazovia.pl", "https://www.mazovia.pl"},
    {"Dolnośląskiego", "ul. Wybrzeże Słowackiego 12-14, 50-411 Wrocław",
     "ul. Walońska 3-5|(POK. 015, PARTER)|50-413 Wrocław",
     "(71) 770 43 38|(71) 770 43 42|(71) 770 43 50|(71) 770 43 41",
     "umwd@dolnyslask.pl", "https://www.umwd.dolnyslask.pl"},
    {"Śląskiego", "ul. Ligonia 46, 40-037 Katowice", "ul. Reymonta 24|40-029 Katowice",
     "(32) 77 40 766|(32) 77 40 901|(32) 77 40 766", "kancelaria@slaskie.pl", "https://www.slaskie.pl"},
    {"Pomorskiego", "ul. Okopowa 21/27, 80-810 Gdańsk", "ul. Okopowa 21/27|80-810 Gdańsk",
     "(58) 326 86 51", "umwp@pomorskie.eu", "https://www.pomorskie.eu"},
    {"Zachodniopomorskiego", "ul. Korsarzy 34, 70-540 Szczecin",
     "ul. Starzyńskiego 3-4|(II piętro)|70-506 Szczecin",
     "(91) 441 02 82|(91) 441 02 83|(91) 441 02 80|(91) 441 02 79", "kancelaria@wzp.pl",
     "https://www.wzp.pl"},
    {"Wielkopolskiego", "ul. Niepodległości 18, 61-714 Poznań",
     "al. Niepodległości 34|61-714 Poznań|(piętro X część A pokój 1048)", "(61) 626 64 00",
     "kancelaria@umww.pl", "https://www.umww.pl"},
    {"Małopolskiego", "ul. Racławicka 56, 30-017 Kraków", "ul. Racławicka 56|30-017 Kraków",
     "(12) 63 03 140", "umwm@umwm.malopolska.pl", "https://www.malopolska.pl"},
    {"Lubelskiego", "ul. Artura Grottgera 4, 20-029 Lublin",
     "ul. Marii Curie-Skłodowskiej 3|IV piętro|20-029 Lublin", "(81) 44 16 788", "info@lubelskie.pl",
     "https://www.lubelskie.pl"},
    {"Podkarpackiego", "ul. Łukasza Cieplińskiego 4, 35-010 Rzeszów",
     "ul. Łukasza Cieplińskiego 4|35-010 Rzeszów", "(17) 860 67 80|(17) 773 60 01",
     "kancelaria@podkarpackie.pl", "https://www.podkarpackie.pl"},
    {"Łódzkiego", "ul. Piłsudskiego 8, 90-051 Łódź", "ul. Piłsudskiego 8|90-051 Łódź",
     "(42) 663 35 50|(42) 663 35 51|(42) 663 35 53|(42) 663 34 97|(42) 291 97 94|(42) 663 35 46|"
     "(42) 663 35 47",
     "info@lodzkie.pl", "https://www.lodzkie.pl"},
    {"Podlaskiego", "ul. Kardynała Stefana Wyszyńskiego 1, 15-888 Białystok",
     "ul. Kardynała Stefana Wyszyńskiego 1|15-888 Białystok", "(85) 66 54 460|(85) 66 54 472",
     "kancelaria@wrotapodlasia.pl", "https://www.wrotapodlasia.pl"},
    {"Świętokrzyskiego", "ul. IX Wieków Kielc 3, 25-516 Kielce", "ul. IX Wieków Kielc 3|25-516 Kielce",
     "(41) 342 19 30|(41) 342 14 55|(41) 342 19 08|(41) 342 18 32",
     "urzad.marszalkowski@sejmik.kielce.pl", "https://www.swietokrzyskie.pro"},
    {"Opolskiego", "ul. Piastowska 14, 45-082 Opole", "ul. Piastowska 14|45-082 Opole", "(77) 44 29 310",
     "umwo@opolskie.pl", "https://www.opolskie.pl"},
    {"Lubuskiego", "ul. Podgórna 7, 65-057 Zielona Góra", "ul. Podgórna 7|65-057 Zielona Góra",
     "(68) 456 54 50|(68) 456 53 63|(68) 456 55 27", "kancelaria@lubuskie.pl", "https://www.lubuskie.pl"},
    {"Kujawsko-Pomorskiego", "ul. Plac Teatralny 2, 87-100 Toruń", "ul. Targowa 13/15|87-100 Toruń",
     "(56) 646 20 35", "punktobslugi@kujawsko-pomorskie.pl", "https://www.kujawsko-pomorskie.pl"},
    {"Warmińsko-Mazurskiego", "ul. Emilii Plater 1, 10-562 Olsztyn", "ul. Głowackiego 17|10-447 Olsztyn",
     "(89) 512 54 46|(89) 512 54 45|(89) 512 54 68|(89) 512 54 44|(89) 512 54 43",
     "info@warmia.mazury.pl", "https://www.warmia.mazury.pl"},
};

// The lines of a "|"-separated list, one under the other.
QString lines(const char *list)
{
    // Turns "ul. Reymonta 24|40-029 Katowice" into two parts joined by a line break tag. A text
    // without "|" comes back as it is, so single telephone numbers need no special case.
    return QString::fromUtf8(list).split(QLatin1Char('|')).join(QLatin1String("<br/>"));
}

QString headerCell(int width, const char *text)
{
    return QStringLiteral("<td width=\"%1\" align=\"center\"><b>%2</b></td>")
            .arg(width)
            .arg(QString::fromUtf8(text));
}

// Fills the five cells in the order of the heading row. All six texts go to one call of arg, which
// replaces the markers in a single pass: a "%" followed by a digit inside an address would not be
// taken for a marker, as it could be with chained calls.
QString officeRow(const Office &office)
{
    const QString email = QString::fromLatin1(office.email);
    // Marker %5 stands twice, so the one e-mail address becomes both the mailto target and the
    // visible text.
    return QStringLiteral("<tr>"
                          "<td><b>Urząd Marszałkowski Województwa %1</b><br/>%2<br/></td>"
                          "<td>%3</td>"
                          "<td align=\"center\">%4</td>"
                          "<td><a href=\"mailto:%5\">%5</a></td>"
                          "<td align=\"center\"><a href=\"%6\">zobacz</a></td>"
                          "</tr>")
            .arg(QString::fromUtf8(office.voivodeship), QString::fromUtf8(office.address),
                 lines(office.department), lines(office.phones), email,
                 QString::fromLatin1(office.page));
}

QString addressList()
{
    QString html = QStringLiteral(
            "<html><body style=\"font-size:7.8pt;\">"
            "<table align=\"center\" border=\"1\" width=\"782\" cellspacing=\"0\" cellpadding=\"0\" "
            "style=\"font-size:8pt;\"><tr>");
    // The headings must keep the order of the cells in officeRow, since nothing but their position
    // ties them together. A new column needs a change in both places.
    html += headerCell(372, "Nazwa/Adres") + headerCell(190, "Wydział środowiska/gospodarki odpadami")
            + headerCell(139, "Numery telefonów") + headerCell(190, "E-mail")
            + headerCell(76, "Gospodarka odpadami") + QStringLiteral("</tr>");
    // The array's own length bounds the loop, so an added office shows up without any count to
    // adjust here.
    for (const Office &office : Offices)
        html += officeRow(office);
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace

Um::Um(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Um)
{
    m_ui->setupUi(this);
    // Takes the "?" button off the title bar. Changing window flags hides a widget that is already
    // shown, so this belongs here, before the dialog opens.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Any click in the button box ends the dialog as accepted, whichever button it was.
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);
    // Links leave the dialog: they open in the system's browser or mail program.
    m_ui->textBrowser->setOpenLinks(false);
    // The signal comes even with setOpenLinks(false); that setting only stops the browser from
    // loading the target itself. With the dialog as context, the connection ends when the dialog
    // goes.
    connect(m_ui->textBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        UrlOpener::open(url);
    });
    m_ui->textBrowser->setHtml(addressList());
}

Um::~Um()
{
    // The form object is no QObject and has no parent to delete it. The widgets it points to are
    // children of the dialog and are deleted by QWidget's destructor.
    delete m_ui;
}
