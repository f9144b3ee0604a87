#include "UpgradeRows.h"

#include "Sql.h"

namespace {

struct Renamed
{
    const char *code;
    const char *name;
};

struct Described
{
    const char *name;
    const char *description;
};

struct NeededLevel
{
    int product;
    const char *name;
    const char *pkwiu;
    const char *recovery2013;
    const char *recycling2013;
    const char *recovery2014;
    const char *recycling2014;
};

struct ProductionPrice
{
    int product;
    const char *name;
    const char *pkwiu;
    const char *price;
};

struct InvertedTax
{
    int id;
    const char *name;
    const char *description;
};

struct ListEntry
{
    const char *code;
    const char *name;
};

struct OwnUse
{
    const char *name;
    const char *proces;
    const char *metod;
    const char *storage;
    const char *quantity;
};

QString text(const char *utf8)
{
    return Sql::quote(QString::fromUtf8(utf8));
}

const Renamed RenamedWastes[] = {
    {"010309", "Czerwony szlam powstający przy produkcji tlenku glinu inny niż wymieniony w 01 03 10"},
    {"02", "Odpady z rolnictwa, ogrodnictwa, upraw hydroponicznych, rybołówstwa, leśnictwa, łowiectwa oraz przetwórstwa żywności"},
    {"0201", "Odpady z rolnictwa, ogrodnictwa, upraw hydroponicznych, leśnictwa, łowiectwa i rybołówstwa"},
    {"060802", "Odpady zawierające niebezpieczne chlorosilany"},
    {"100402", "Kożuchy żużlowe i zgary z produkcji pierwotnej i wtórnej"},
    {"100510", "Kożuchy żużlowe i zgary z wytopu o właściwościach palnych lub wydzielające w zetknięciu z wodą gazy palne w niebezpiecznych ilościach"},
    {"100511", "Kożuchy żużlowe i zgary inne niż wymienione w 10 05 10"},
    {"100602", "Kożuchy żużlowe i zgary z produkcji pierwotnej i wtórnej"},
    {"100702", "Kożuchy żużlowe i zgary z produkcji pierwotnej i wtórnej"},
    {"100810", "Kożuchy żużlowe i zgary z wytopu o właściwościach palnych lub wydzielające w zetknięciu z wodą gazy palne w niebezpiecznych ilościach"},
    {"100811", "Kożuchy żużlowe i zgary inne niż wymienione w 10 08 10"},
    {"1012", "Odpady z produkcji wyrobów ceramiki budowlanej, szlachetnej i ogniotrwałej (wyrobów ceramicznych, cegieł, płytek i produktów budowlanych)"},
    {"150110", "Opakowania zawierające pozostałości substancji niebezpiecznych lub nimi zanieczyszczone"},
    {"160307", "Rtęć metaliczna"},
    {"1703", "Mieszanki bitumiczne, smoła i produkty smołowe"},
    {"170301", "Mieszanki bitumiczne zawierające smołę"},
    {"170302", "Mieszanki bitumiczne inne niż wymienione w 17 03 01"},
    {"1706", "Materiały izolacyjne oraz materiały budowlane zawierające azbest"},
    {"170605", "Materiały budowlane zawierające azbest"},
    {"1708", "Materiały budowlane zawierające gips"},
    {"170801", "Materiały budowlane zawierające gips zanieczyszczone substancjami niebezpiecznymi"},
    {"170802", "Materiały budowlane zawierające gips inne niż wymienione w 17 08 01"},
    {"18", "Odpady medyczne i weterynaryjne (z wyłączeniem odpadów kuchennych i restauracyjnych niezwiązanych z opieką zdrowotną lub weterynaryjną)"},
    {"1801", "Odpady z opieki okołoporodowej, diagnozowania, leczenia i profilaktyki medycznej"},
    {"180104", "Inne odpady niż wymienione w 18 01 03 (np. opatrunki z materiału lub gipsu, pościel, ubrania jednorazowe, pieluchy)"},
    {"1802", "Odpady z badań, diagnozowania, leczenia i profilaktyki weterynaryjnej"},
    {"190304", "Odpady niebezpieczne częściowo stabilizowane, inne niż wymienione w 19 03 08"},
    {"190308", "Częściowo stabilizowana rtęć"},
    {"200141", "Odpady z czyszczenia kominów (w tym zmiotki wentylacyjne)"},
};
const Described Descriptions[] = {
    {"R1", "Wykorzystanie głównie jako paliwa lub innego środka wytwarzania energii(*)"},
    {"R2", "Odzysk/regeneracja rozpuszczalników"},
    {"R3", "Recykling lub odzysk substancji organicznych, które nie są stosowane jako rozpuszczalniki (w tym kompostowanie i inne biologiczne procesy przekształcania)"},
    {"R4", "Recykling lub odzysk metali i związków metali"},
    {"R5", "Recykling lub odzysk innych materiałów nieorganicznych"},
    {"R6", "Regeneracja kwasów lub zasad"},
    {"R7", "Odzysk składników stosowanych do redukcji zanieczyszczeń"},
    {"R8", "Odzysk składników z katalizatorów"},
    {"R9", "Powtórna rafinacja lub inne sposoby ponownego użycia olejów"},
    {"R10", "Obróbka na powierzchni ziemi przynosząca korzyści dla rolnictwa lub poprawę stanu środowiska"},
    {"R11", "Wykorzystywanie odpadów uzyskanych w wyniku któregokolwiek z procesów wymienionych w pozycji R1–R10"},
    {"R12", "Wymiana odpadów w celu poddania ich któremukolwiek z procesów wymienionych w pozycji R1–R11"},
    {"R13", "Magazynowanie odpadów poprzedzające którykolwiek z procesów wymienionych w pozycji R1–R12 (z wyjątkiem wstępnego magazynowania u wytwórcy odpadów)"},
    {"D1", "Składowanie w gruncie lub na powierzchni ziemi (np. składowiska itp.)"},
    {"D2", "Przetwarzanie w glebie i ziemi (np. biodegradacja odpadów płynnych lub szlamów w glebie i ziemi itd.)"},
    {"D3", "Głębokie zatłaczanie (np. zatłaczanie odpadów w postaci umożliwiającej pompowanie do odwiertów, wysadów solnych lub naturalnie powstających komór itd.)"},
    {"D4", "Retencja powierzchniowa (np. umieszczanie odpadów ciekłych i szlamów w dołach, poletkach osadowych lub lagunach itd.)"},
    {"D5", "Składowanie na składowiskach w sposób celowo zaprojektowany (np. umieszczanie w uszczelnionych oddzielnych komorach, przykrytych i izolowanych od siebie wzajemnie i od środowiska itd.)"},
    {"D6", "Odprowadzanie do wód z wyjątkiem mórz i oceanów"},
    {"D7", "Odprowadzanie do mórz i oceanów, w tym lokowanie na dnie mórz"},
    {"D8", "Obróbka biologiczna, niewymieniona w innej pozycji niniejszego załącznika, w wyniku której powstają ostateczne związki lub mieszanki, które są unieszkodliwiane za pomocą któregokolwiek spośród procesów wymienionych w poz. D1–D12"},
    {"D9", "Obróbka fizyczno-chemiczna, niewymieniona w innej pozycji niniejszego załącznika, w wyniku której powstają ostateczne związki lub mieszaniny unieszkodliwiane za pomocą któregokolwiek spośród procesów wymienionych w pozycjach D1–D12 (np. odparowanie, suszenie, kalcynacja itp.)"},
    {"D10", "Przekształcanie termiczne na lądzie"},
    {"D11", "Przekształcanie termiczne na morzu"},
    {"D12", "Trwałe składowanie (np. umieszczanie pojemników w kopalniach itd.)"},
    {"D13", "Sporządzanie mieszanki lub mieszanie przed poddaniem odpadów któremukolwiek z procesów wymienionych w pozycjach D1–D12(**)"},
    {"D14", "Przepakowywanie przed poddaniem któremukolwiek z procesów wymienionych w pozycjach D1–D13"},
    {"D15", "Magazynowanie poprzedzające którykolwiek z procesów wymienionych w pozycjach D1–D14 (z wyjątkiem wstępnego magazynowania u wytwórcy odpadów)"},
};
const NeededLevel NeededLevels[] = {
    {0, "opakowania razem", "bez względu na symbol PKWiU", "58.50", "50", "60", "55"},
    {150, "opakowania z tworzyw sztucznych", "bez względu na symbol PKWiU", "NULL", "21.50", "NULL", "22.50"},
    {220, "opakowania z aluminium", "bez względu na symbol PKWiU", "NULL", "49", "NULL", "50"},
    {320, "opakowania ze stali, w tym z blachy stalowej", "bez względu na symbol PKWiU", "NULL", "46", "NULL", "50"},
    {450, "opakowania z papieru i tektury", "bez względu na symbol PKWiU", "NULL", "58", "NULL", "60"},
    {520, "opakowania ze szkła gospodarczego, poza ampułkami", "bez względu na symbol PKWiU", "NULL", "55", "NULL", "60"},
    {610, "opakowania z drewna", "bez względu na symbol PKWiU", "NULL", "15", "NULL", "15"},
    {1930, "oleje smarowe z wyłączeniem: -oleje smarowe do przeprowadzania przemian chemicznych innych niż proces specyficzny -oleje białe, parafina ciekła -mieszanki olejowe do obróbki metali, oleje zapobiegające przyleganiu do form, oleje antykorozyjne -oleje smarowe pozostałe oraz pozostałe oleje", "23.20.18-50 z wyłączeniem: 23.20.18-50.10 23.20.18-50.40 23.20.18-50.60 23.20.18-50.80", "50", "35", "50", "35"},
    {2420, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w samochodach osobowych", "25.11.11", "75", "15", "75", "15"},
    {2430, "opony nowe pneumatyczne z gumy w rodzaju stosowanych w autobusach i samochodach ciężarowych o współczynniku obciążenia <= 121", "25.11.13-55.00", "75", "15", "75", "15"},
    {2440, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach ciężarowych o współczynniku obciążenia > 121", "25.11.13-57.00", "75", "15", "75", "15"},
    {2450, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w pojazdach i maszynach rolniczych i leśnych", "25.11.14-04", "75", "15", "75", "15"},
    {2460, "opony nowe pneumatyczne z gumy, do pojazdów transportu bliskiego i maszyn w rodzaju stosowanych w budownictwie i przemyśle", "25.11.14-06.00", "75", "15", "75", "15"},
    {2470, "opony nowe pneumatyczne z gumy, z bieżnikiem daszkowym  lub podobnym, pozostałe", "25.11.14-08.00", "75", "15", "75", "15"},
    {2480, "opony pozostałe, nowe, pneumatyczne z gumy, gdzie indziej niesklasyfikowane", "24.11.14-10.00", "75", "15", "75", "15"},
    {3710, "opony używane pneumatyczne z gumy", "25.11.20", "75", "15", "75", "15"},
    {3720, "opony bieżnikowanez gumy w rodzaju stosowanych w samochodach osobowych", "25.12.10-30.00", "75", "15", "75", "15"},
    {3730, "opony bieżnikowane z gumy w rodzaju stosowanych w autobusach i samochodach ciężarowych", "25.12.10-50.00", "75", "15", "75", "15"},
    {3740, "opony bieżnikowane z gumy, pozostałe", "25.12.10-90.00", "75", "15", "75", "15"},
};
const ProductionPrice ProductionPrices[] = {
    {1930, "oleje smarowe, z wyłączeniem a) oleje smarowe do przeprowadzania przemian chemicznych innych niż proces specyficzny b) oleje białe, parafina ciekła c) mieszanki olejowe do obróbki metali, oleje zapobiegające przyleganiu do form, oleje antykorozyjne d) oleje smarowe pozostałe oraz oleje e) oleje odpadowe", "23.20.18-50 z wyłączeniem: a) 23.20.18-50.10 b) 23.20.18-50.40 c) 23.20.18-50.60 d) 23.20.18-50.80 e) 23.20.40", "2.07"},
    {2420, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w samochodach osobowych", "25.11.11", "2.18"},
    {2430, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach ciężarowych, o współczynniku obciążenia <= 121", "25.11.13-55.00", "2.18"},
    {2440, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach ciężarowych, o współczynniku obciążenia > 121", "25.11.13-57.00", "1.09"},
    {2450, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w pojazdach i maszynach rolniczych i leśnych", "25.11.14-04", "0.40"},
    {2460, "opony nowe pneumatyczne z gumy, do pojazdów transportu bliskiego i maszyn w rodzaju stosowanych w budownictwie i przemyśle", "25.11.14-06.00", "0.40"},
    {2470, "opony nowe pneumatyczne z gumy, z bieżnikiem daszkowym  lub podobnym, pozostałe", "25.11.14-08.00", "0.10"},
    {2480, "opony pozostałe, nowe, pneumatyczne z gumy, gdzie indziej niesklasyfikowane", "25.11.14-10.00", "0.10"},
    {3710, "opony używane pneumatyczne z gumy", "25.11.20", "4.08"},
    {3720, "opony bieżnikowanez gumy w rodzaju stosowanych w samochodach osobowych", "25.12.10-30.00", "1.12"},
    {3730, "opony bieżnikowane z gumy w rodzaju stosowanych w autobusach i samochodach ciężarowych", "25.12.10-50.00", "0.56"},
    {3740, "opony bieżnikowane z gumy, pozostałe", "25.12.10-90.00", "0.10"},
    {150, "opakowania z tworzyw sztucznych", "", "2.73"},
    {220, "opakowania z aluminium", "", "1.37"},
    {320, "opakowania ze stali, w tym blachy stalowej", "", "0.82"},
    {450, "opakowania z papieru i tektury", "", "0.65"},
    {520, "opakowania ze szkła gospodarczego, poza ampułkami", "", "0.26"},
    {610, "opakowania z drewna", "", "0.33"},
};

const InvertedTax InvertedTaxes[] = {
    {1, "ex 24.45.30.0", "Pozostałe metale nieżelazne i wyroby z nich; cermetale; popiół i pozostałości "
                         "zawierające metale i związki metali - wyłącznie odpady i złom metali nieszlachetnych"},
    {2, "38.11.51.0", "Odpady szklane"},
    {3, "38.11.54.0", "Pozostałe odpady gumowe"},
    {4, "38.11.55.0", "Odpady z tworzyw sztucznych"},
    {5, "38.11.58.0", "Odpady inne niż niebezpieczne zawierające metal"},
    {6, "38.12.27", "Odpady i braki ogniw i akumulatorów elektrycznych; zużyte ogniwa i baterie galwaniczne "
                    "oraz akumulatory elektryczne"},
    {7, "ex 38.32.29.0", "Surowce wtórne z pozostałych metali - wyłącznie odpady i złom"},
    {8, "38.11.49.0", "Wraki przeznaczone do złomowania inne niż statki i pozostałe konstrukcje pływające"},
    {9, "38.11.52.0", "Odpady z papieru i tektury"},
    {10, "38.12.26.0", "Niebezpieczne odpady zawierające metal"},
    {11, "38.32.2", "Surowce wtórne metalowe "},
    {12, "38.32.31.0", "Surowce wtórne ze szkła"},
    {13, "38.32.32.0", "Surowce wtórne z papieru i tektury"},
    {14, "38.32.33.0", "Surowce wtórne z tworzyw sztucznych"},
};

// Lists A and B of the waste shipment rules: each group heading precedes
// its entries; sub-items of a description are joined by "; ".
const ListEntry WasteLists[] = {
    {"A1", "Odpady metali i metalonośne"},
    {"A1010", "Odpady metali i odpady składające się ze stopów jakichkolwiek poniższych metali: ;Antymon; "
              "Arsen; Beryl; Kadm; Ołów; Rtęć; Selen; Tellur; Tal z wyłączeniem odpadów wyraźnie "
              "wymienionych w wykazie B."},
    {"A1020", "Odpady zawierające jako składniki lub zanieczyszczenia, z wyłączeniem odpadów metali w "
              "postaci masywnej, jakiekolwiek z poniższych: ;Antymon; związki antymonu; Beryl; związki "
              "berylu; Kadm; związki kadmu; Ołów; związki ołowiu; Selen; związki selenu; Tellur; związki "
              "telluru"},
    {"A1030", "Odpady zawierające jako składniki lub zanieczyszczenia jakiekolwiek z poniższych: ;Arsen; "
              "związki arsenu; Rtęć; związki rtęci; Tal; związki talu"},
    {"A1040", "Odpady zawierające jako składniki jakiekolwiek z poniższych: ;Karbonylki metali; Związki "
              "chromu sześciowartościowego"},
    {"A1050", "Szlamy galwaniczne"},
    {"A1060", "Ciecze odpadowe z trawienia metali"},
    {"A1070", "Pozostałości z ługowania przy przetwarzaniu cynku, pyły i szlamy, takie jak jarosyt, "
              "hematyt itp."},
    {"A1080", "Pozostałości odpadów cynku nieujęte w wykazie B, zawierające ołów i kadm w stężeniach "
              "wystarczających do wykazywania właściwości z załącznika III"},
    {"A1090", "Popioły ze spalania izolowanego drutu miedzianego"},
    {"A1100", "Pyły i pozostałości z systemów oczyszczania gazów w hutach miedzi"},
    {"A1110", "Zużyte roztwory elektrolityczne z procesów elektrorafinacji i elektrolitycznego "
              "otrzymywania miedzi"},
    {"A1120", "Szlamy odpadowe, z wyłączeniem szlamów anodowych, z systemów oczyszczania elektrolitu w "
              "procesach elektrorafinacji i elektrolitycznego otrzymywania miedzi"},
    {"A1130", "Zużyte roztwory trawiące zawierające rozpuszczoną miedź"},
    {"A1140", "Odpady katalizatorów z chlorku miedziowego i cyjanku miedzi"},
    {"A1150", "Popiół z metali szlachetnych ze spalania płytek obwodów drukowanych, nieujęty w wykazie B"},
    {"A1160", "Odpady akumulatorów kwasowo-ołowiowych, całe lub pokruszone"},
    {"A1170", "Niesortowane odpady baterii i akumulatorów, z wyłączeniem mieszanin zawierających "
              "wyłącznie baterie i akumulatory ujęte w wykazie B; Odpady baterii i akumulatorów nieujęte w "
              "wykazie B, zawierające składniki z załącznika I w stopniu, który czyni je niebezpiecznymi"},
    {"A1180", "Odpady lub złom zespołów elektrycznych i elektronicznych zawierające elementy takie jak "
              "akumulatory i inne baterie ujęte w wykazie A, przełączniki rtęciowe, szkło z kineskopów i "
              "inne szkło aktywowane oraz kondensatory zawierające PCB, lub zanieczyszczone składnikami z "
              "załącznika I (np. kadmem, rtęcią, ołowiem, polichlorowanymi bifenylami) w stopniu, w jakim "
              "wykazują one którąkolwiek z właściwości z załącznika III (zob. odpowiednią pozycję w "
              "wykazie B – B1110)"},
    {"A1190", "Odpady kabli metalowych powlekanych lub izolowanych tworzywami sztucznymi zawierającymi "
              "smołę węglową, PCB, ołów, kadm, inne organiczne związki chlorowcowane lub inne składniki z "
              "załącznika I lub nimi zanieczyszczonymi w stopniu, w jakim wykazują właściwości z "
              "załącznika III"},
    {"A2", "Odpady zawierające głównie składniki nieorganiczne, które mogą zawierać metale i materiały "
           "organiczne"},
    {"A2010", "Stłuczka szklana z kineskopów i innych rodzajów szkła aktywowanego"},
    {"A2020", "Odpady nieorganicznych związków fluoru w postaci cieczy lub szlamów, z wyłączeniem odpadów "
              "wymienionych w wykazie B"},
    {"A2030", "Odpady katalizatorów, z wyłączeniem odpadów wymienionych w wykazie B"},
    {"A2040", "Odpady gipsu powstałe w procesach przemysłu chemicznego, zawierające składniki z "
              "załącznika I w stopniu, w jakim wykazują właściwość niebezpieczną z załącznika III (zob. "
              "odpowiednią pozycję w wykazie B – B2080)"},
    {"A2050", "Odpady azbestu (pyły i włókna)"},
    {"A2060", "Popiół lotny z elektrowni opalanych węglem zawierający substancje z załącznika I w "
              "stężeniach wystarczających do wykazywania właściwości z załącznika III (zob. odpowiednią "
              "pozycję w wykazie B – B2050)"},
    {"A3", "Odpady zawierające głównie składniki organiczne, które mogą zawierać metale i materiały "
           "nieorganiczne"},
    {"A3010", "Odpady z produkcji lub przetwarzania koksu naftowego i bitumu"},
    {"A3020", "Odpadowe oleje mineralne nienadające się do pierwotnie zamierzonego zastosowania"},
    {"A3030", "Odpady zawierające szlamy związków przeciwstukowych na bazie ołowiu, składające się z nich "
              "lub nimi zanieczyszczone"},
    {"A3040", "Odpadowe płyny termiczne (do wymiany ciepła)"},
    {"A3050", "Odpady z produkcji, przygotowania i stosowania żywic, lateksu, plastyfikatorów, klejów lub "
              "spoiw, z wyłączeniem odpadów wymienionych w wykazie B (zob. odpowiednią pozycję w wykazie "
              "B – B4020)"},
    {"A3060", "Odpady nitrocelulozy"},
    {"A3070", "Odpady fenoli, związków fenolowych, w tym chlorofenolu, w postaci cieczy lub szlamów"},
    {"A3080", "Odpady eterów, z wyłączeniem odpadów wymienionych w wykazie B"},
    {"A3090", "Odpadowe pyły, popioły, szlamy i mączki skórzane zawierające związki chromu "
              "sześciowartościowego lub biocydy (zob. odpowiednią pozycję w wykazie B – B3100)"},
    {"A3100", "Ścinki i inne odpady skóry wyprawionej lub skóry wtórnej nienadające się do wytwarzania "
              "wyrobów skórzanych, zawierające związki chromu sześciowartościowego lub biocydy (zob. "
              "odpowiednią pozycję w wykazie B – B3090)"},
    {"A3110", "Odpady z przemysłu futrzarskiego zawierające związki chromu sześciowartościowego, biocydy "
              "lub substancje zakaźne (zob. odpowiednią pozycję w wykazie B – B3110)"},
    {"A3120", "Frakcja lekka z rozdrabniania"},
    {"A3130", "Odpady organicznych związków fosforu"},
    {"A3140", "Odpady niechlorowcowanych rozpuszczalników organicznych, z wyłączeniem odpadów "
              "wymienionych w wykazie B"},
    {"A3150", "Odpady chlorowcowanych rozpuszczalników organicznych"},
    {"A3160", "Chlorowcowane lub niechlorowcowane niewodne pozostałości podestylacyjne z procesów "
              "odzysku rozpuszczalników organicznych"},
    {"A3170", "Odpady z produkcji alifatycznych węglowodorów chlorowcowanych (takich jak chlorometan, "
              "dichloroetan, chlorek winylu, chlorek winylidenu, chlorek allilu i epichlorohydryna)"},
    {"A3180", "Odpady, substancje i wyroby zawierające, składające się z lub zanieczyszczone "
              "polichlorowanymi bifenylami (PCB), polichlorowanymi terfenylami (PCT), polichlorowanymi "
              "naftalenami (PCN) lub polibromowanymi bifenylami (PBB) lub jakimikolwiek innymi "
              "polibromowanymi analogami tych związków, w stężeniu 50 mg/kg lub większym"},
    {"A3190", "Odpadowe pozostałości smołowe (z wyłączeniem cementów asfaltowych) powstające w procesach "
              "rafinacji, destylacji i pirolizy materiałów organicznych"},
    {"A3200", "Materiały bitumiczne (odpady asfaltowe) z budowy i utrzymania dróg, zawierające smołę "
              "(zob. odpowiednią pozycję w wykazie B – B2130)"},
    {"A4", "Odpady, które mogą zawierać składniki nieorganiczne lub organiczne"},
    {"A4010", "Odpady z produkcji, przygotowania i stosowania produktów farmaceutycznych, z wyłączeniem "
              "odpadów wymienionych w wykazie B"},
    {"A4020", "Odpady kliniczne i podobne, tj. odpady powstające w praktyce medycznej, pielęgniarskiej, "
              "stomatologicznej, weterynaryjnej lub podobnej oraz odpady powstające w szpitalach lub "
              "innych placówkach podczas badań lub leczenia pacjentów lub w ramach projektów badawczych"},
    {"A4030", "Odpady z produkcji, przygotowania i stosowania biocydów i środków fitofarmaceutycznych, w "
              "tym odpady pestycydów i herbicydów, które nie spełniają wymagań, są przeterminowane lub "
              "nienadające się do pierwotnie zamierzonego zastosowania"},
    {"A4040", "Odpady z produkcji, przygotowania i stosowania chemikaliów do konserwacji drewna"},
    {"A4050", "Odpady zawierające, składające się z lub zanieczyszczone jakimikolwiek z poniższych: "
              ";Cyjanki nieorganiczne, z wyłączeniem pozostałości zawierających metale szlachetne w "
              "postaci stałej, zawierających śladowe ilości cyjanków nieorganicznych; Cyjanki organiczne"},
    {"A4060", "Odpadowe mieszaniny lub emulsje oleju i wody lub węglowodorów i wody"},
    {"A4070", "Odpady z produkcji, przygotowania i stosowania farb drukarskich, barwników, pigmentów, "
              "farb, lakierów, pokostów, z wyłączeniem odpadów wymienionych w wykazie B (zob. odpowiednią "
              "pozycję w wykazie B – B4010)"},
    {"A4080", "Odpady o charakterze wybuchowym (z wyłączeniem odpadów wymienionych w wykazie B)"},
    {"A4090", "Odpadowe roztwory kwasowe lub zasadowe, inne niż wymienione w odpowiedniej pozycji w "
              "wykazie B (zob. odpowiednią pozycję w wykazie B – B2120)"},
    {"A4100", "Odpady z urządzeń do kontroli zanieczyszczeń przemysłowych służących do oczyszczania "
              "gazów odlotowych z procesów przemysłowych, z wyłączeniem odpadów wymienionych w wykazie B"},
    {"A4110", "Odpady zawierające, składające się z lub zanieczyszczone jakimikolwiek z poniższych: "
              ";Jakikolwiek kongener polichlorowanego dibenzofuranu; Jakikolwiek kongener polichlorowanej "
              "dibenzo-p-dioksyny"},
    {"A4120", "Odpady zawierające, składające się z lub zanieczyszczone nadtlenkami"},
    {"A4130", "Odpadowe opakowania i pojemniki zawierające substancje z załącznika I w stężeniach "
              "wystarczających do wykazywania właściwości niebezpiecznych z załącznika III"},
    {"A4140", "Odpady składające się z lub zawierające chemikalia niespełniające wymagań lub "
              "przeterminowane, odpowiadające kategoriom z załącznika I i wykazujące właściwości "
              "niebezpieczne z załącznika III"},
    {"A4150", "Odpadowe substancje chemiczne powstające w wyniku działalności badawczo-rozwojowej lub "
              "dydaktycznej, które nie zostały zidentyfikowane lub są nowe i których wpływ na zdrowie "
              "ludzi lub środowisko nie jest znany"},
    {"A4160", "Zużyty węgiel aktywny nieujęty w wykazie B (zob. odpowiednią pozycję w wykazie B – B2060)"},
    {"B1", "Odpady metali i metalonośne"},
    {"B1010", "Odpady metali i stopów metali w postaci metalicznej, nierozproszonej: ;Metale szlachetne "
              "(złoto, srebro, grupa platynowców, z wyłączeniem rtęci); Złom żelaza i stali; Złom miedzi; "
              "Złom niklu; Złom aluminium; Złom cynku; Złom cyny; Złom wolframu; Złom molibdenu; Złom "
              "tantalu; Złom magnezu; Złom kobaltu; Złom bizmutu; Złom tytanu; Złom cyrkonu; Złom "
              "manganu; Złom germanu; Złom wanadu; Złom hafnu, indu, niobu, renu i galu; Złom toru; "
              "Złom metali ziem rzadkich; Złom chromu"},
    {"B1020", "Czysty, niezanieczyszczony złom metali, w tym stopów, w postaci masywnej, gotowej "
              "(arkusze, płyty, belki, pręty itp.): ;Złom antymonu; Złom berylu; Złom kadmu; Złom ołowiu "
              "(z wyłączeniem akumulatorów kwasowo-ołowiowych); Złom selenu; Złom telluru"},
    {"B1030", "Metale trudnotopliwe zawierające pozostałości"},
    {"B1031", "Molibden, wolfram, tytan, tantal, niob i ren, metale i stopy metali w postaci metalicznej "
              "rozproszonej (proszek metali), z wyłączeniem odpadów wymienionych w wykazie A w pozycji "
              "A1050 – szlamy galwaniczne"},
    {"B1040", "Złom zespołów z wytwarzania energii elektrycznej, niezanieczyszczony olejem smarowym, PCB "
              "ani PCT w stopniu czyniącym go niebezpiecznym"},
    {"B1050", "Mieszana frakcja metali nieżelaznych, złom frakcji ciężkiej, niezawierający materiałów z "
              "załącznika I w stężeniach wystarczających do wykazywania właściwości z załącznika III"},
    {"B1060", "Odpady selenu i telluru w postaci metalicznej pierwiastkowej, w tym proszku"},
    {"B1070", "Odpady miedzi i stopów miedzi w postaci rozproszonej, chyba że zawierają składniki z "
              "załącznika I w stopniu, w jakim wykazują właściwości z załącznika III"},
    {"B1080", "Popiół i pozostałości cynku, w tym pozostałości stopów cynku w postaci rozproszonej, chyba "
              "że zawierają składniki z załącznika I w stężeniach, w jakich wykazują właściwości z "
              "załącznika III, lub wykazują właściwość niebezpieczną H4.3"},
    {"B1090", "Zużyte baterie i akumulatory spełniające określone wymagania, z wyłączeniem baterii i "
              "akumulatorów wytworzonych z ołowiu, kadmu lub rtęci"},
    {"B1100", "Odpady metalonośne z topienia, wytapiania i rafinacji metali: ;Twardy cynk; Żużle "
              "zawierające cynk: żużel z górnej warstwy kąpieli przy cynkowaniu płyt (>90% Zn), żużel z "
              "dolnej warstwy kąpieli przy cynkowaniu płyt (>92% Zn), żużel z odlewania ciśnieniowego "
              "cynku (>85% Zn), żużel z cynkowania ogniowego płyt (wsadowego) (>92% Zn), zgary z "
              "odlewania cynku; Zgary aluminium (kożuchy) z wyłączeniem żużla solnego; Żużle z "
              "przetwarzania miedzi przeznaczone do dalszego przetwarzania lub rafinacji, niezawierające "
              "arsenu, ołowiu ani kadmu w stopniu, w jakim wykazują właściwości niebezpieczne z "
              "załącznika III; Odpady materiałów ogniotrwałych, w tym tygli, powstałe przy wytapianiu "
              "miedzi; Żużle z przetwarzania metali szlachetnych przeznaczone do dalszej rafinacji; Żużle "
              "cyny zawierające tantal, o zawartości cyny poniżej 0,5%"},
    {"B1110", "Zespoły elektryczne i elektroniczne: ;Zespoły elektroniczne składające się wyłącznie z "
              "metali lub stopów; Odpady lub złom zespołów elektrycznych i elektronicznych (w tym płytki "
              "obwodów drukowanych) niezawierające elementów takich jak akumulatory i inne baterie ujęte "
              "w wykazie A, przełączniki rtęciowe, szkło z kineskopów i inne szkło aktywowane oraz "
              "kondensatory zawierające PCB, lub niezanieczyszczone składnikami z załącznika I (np. "
              "kadmem, rtęcią, ołowiem, polichlorowanymi bifenylami), lub z których zostały one usunięte "
              "w stopniu, w jakim nie wykazują żadnej z właściwości z załącznika III (zob. odpowiednią "
              "pozycję w wykazie A – A1180); Zespoły elektryczne i elektroniczne (w tym płytki obwodów "
              "drukowanych, części elektroniczne i przewody) przeznaczone do bezpośredniego ponownego "
              "użycia, a nie do recyklingu ani ostatecznego unieszkodliwienia"},
    {"B1115", "Odpady kabli metalowych powlekanych lub izolowanych tworzywami sztucznymi, nieujęte w "
              "wykazie A w pozycji A1190, z wyłączeniem przeznaczonych do działań określonych w "
              "załączniku IVA lub do innych działań unieszkodliwiania obejmujących na jakimkolwiek etapie "
              "niekontrolowane procesy termiczne, takie jak spalanie na otwartym powietrzu"},
    {"B1120", "Zużyte katalizatory, z wyłączeniem cieczy stosowanych jako katalizatory, zawierające "
              "jakiekolwiek z poniższych: ;Metale przejściowe, z wyłączeniem odpadów katalizatorów "
              "(zużytych katalizatorów, zużytych katalizatorów ciekłych lub innych katalizatorów) ujętych "
              "w wykazie A: skand, tytan, wanad, chrom, mangan, żelazo, kobalt, nikiel, miedź, cynk, itr, "
              "cyrkon, niob, molibden, hafn, tantal, wolfram, ren; Lantanowce (metale ziem rzadkich): "
              "lantan, cer, prazeodym, neodym, samar, europ, gadolin, terb, dysproz, holm, erb, tul, "
              "iterb, lutet"},
    {"B1130", "Oczyszczone zużyte katalizatory zawierające metale szlachetne"},
    {"B1140", "Pozostałości zawierające metale szlachetne w postaci stałej, które zawierają śladowe "
              "ilości cyjanków nieorganicznych"},
    {"B1150", "Odpady metali szlachetnych i ich stopów (złota, srebra, grupy platynowców, z wyłączeniem "
              "rtęci) w postaci rozproszonej, niepłynnej, odpowiednio opakowane i oznakowane"},
    {"B1160", "Popiół z metali szlachetnych ze spalania płytek obwodów drukowanych (zob. odpowiednią "
              "pozycję w wykazie A – A1150)"},
    {"B1170", "Popiół z metali szlachetnych ze spalania materiałów fotograficznych"},
    {"B1180", "Odpady materiałów fotograficznych zawierające halogenki srebra i srebro metaliczne"},
    {"B1190", "Odpady papieru fotograficznego zawierające halogenki srebra i srebro metaliczne"},
    {"B1200", "Granulowany żużel z produkcji żelaza i stali"},
    {"B1210", "Żużel z produkcji żelaza i stali, w tym żużle będące źródłem TiO2 i wanadu"},
    {"B1220", "Żużel z produkcji cynku, chemicznie ustabilizowany, o wysokiej zawartości żelaza (powyżej "
              "20%) i przetworzony zgodnie ze specyfikacjami przemysłowymi (np. DIN 4301), przeznaczony "
              "głównie do celów budowlanych"},
    {"B1230", "Zgorzelina walcownicza z produkcji żelaza i stali"},
    {"B1240", "Zgorzelina tlenku miedzi"},
    {"B1250", "Pojazdy silnikowe wycofane z eksploatacji, niezawierające cieczy ani innych niebezpiecznych "
              "części składowych"},
    {"B2", "Odpady zawierające głównie składniki nieorganiczne, które mogą zawierać metale i materiały "
           "organiczne"},
    {"B2010", "Odpady z działalności górniczej w postaci nierozproszonej: ;Odpady grafitu naturalnego; "
              "Odpady łupków, nawet nieobrobionych lub jedynie przyciętych przez cięcie piłą lub w inny "
              "sposób; Odpady miki; Odpady leucytu, nefelinu i syjenitu nefelinowego; Odpady skalenia; "
              "Odpady fluorytu; Odpady krzemionki w postaci stałej, z wyłączeniem stosowanych w "
              "operacjach odlewniczych"},
    {"B2020", "Odpady szkła w postaci nierozproszonej: ;Stłuczka szklana i inne odpady i złom szklany, z "
              "wyłączeniem szkła z kineskopów i innych rodzajów szkła aktywowanego"},
    {"B2030", "Odpady ceramiczne w postaci nierozproszonej: ;Odpady i złom cermetali (kompozytów "
              "metalowo-ceramicznych); Włókna na bazie ceramiki, gdzie indziej niewymienione ani "
              "niewłączone"},
    {"B2040", "Inne odpady zawierające głównie składniki nieorganiczne: ;Częściowo oczyszczony siarczan "
              "wapnia z odsiarczania gazów odlotowych; Odpadowe płyty lub tynki gipsowe powstające przy "
              "rozbiórce budynków; Żużel z produkcji miedzi, chemicznie ustabilizowany, o wysokiej "
              "zawartości żelaza (powyżej 20%) i przetworzony zgodnie ze specyfikacjami przemysłowymi, "
              "przeznaczony głównie do budownictwa i zastosowań ściernych; Siarka w postaci stałej; "
              "Wapień z produkcji cyjanamidu wapnia (o pH poniżej 9); Chlorki sodu, potasu, wapnia; "
              "Karborund (węglik krzemu); Połamany beton; Odpady szkła zawierające lit-tantal i lit-niob"},
    {"B2050", "Popiół lotny z elektrowni opalanych węglem, nieujęty w wykazie A (zob. odpowiednią pozycję "
              "w wykazie A – A2060)"},
    {"B2060", "Zużyty węgiel aktywny niezawierający składników z załącznika I w stopniu, w jakim "
              "wykazują właściwości z załącznika III, np. węgiel z oczyszczania wody pitnej, z procesów "
              "przemysłu spożywczego i z produkcji witamin (zob. odpowiednią pozycję w wykazie A – A4160)"},
    {"B2070", "Szlam fluorku wapnia"},
    {"B2080", "Odpady gipsu powstałe w procesach przemysłu chemicznego, nieujęte w wykazie A (zob. "
              "odpowiednią pozycję w wykazie A – A2040)"},
    {"B2090", "Odpady końcówek anod z produkcji stali lub aluminium, wykonane z koksu naftowego lub "
              "bitumu i oczyszczone do zwykłych specyfikacji przemysłowych (z wyłączeniem końcówek anod z "
              "elektrolizy chloro-alkalicznej i z przemysłu metalurgicznego)"},
    {"B2100", "Odpady hydratów glinu i odpady tlenku glinu oraz pozostałości z produkcji tlenku glinu, z "
              "wyłączeniem materiałów stosowanych w procesach oczyszczania gazów, flokulacji lub filtracji"},
    {"B2110", "Pozostałości boksytów („muł czerwony”) (pH utrzymane poniżej 11,5)"},
    {"B2120", "Odpadowe roztwory kwasowe lub zasadowe o pH powyżej 2 i poniżej 11,5, które nie są żrące "
              "ani w inny sposób niebezpieczne (zob. odpowiednią pozycję w wykazie A – A4090)"},
    {"B2130", "Materiały bitumiczne (odpady asfaltowe) z budowy i utrzymania dróg, niezawierające smoły "
              "(zob. odpowiednią pozycję w wykazie A – A3200)"},
    {"B3", "Odpady zawierające głównie składniki organiczne, które mogą zawierać metale i materiały "
           "nieorganiczne"},
    {"B3010", "Odpady stałe tworzyw sztucznych: ;Następujące tworzywa sztuczne lub mieszaniny tworzyw "
              "sztucznych, pod warunkiem że nie są zmieszane z innymi odpadami i są przygotowane zgodnie "
              "ze specyfikacją: ;Odpady tworzyw sztucznych z niechlorowcowanych polimerów i kopolimerów, "
              "w tym między innymi: etylen, styren, polipropylen, politereftalan etylenu, akrylonitryl, "
              "butadien, poliacetale, poliamidy, politereftalan butylenu, poliwęglany, polietery, "
              "polisiarczki fenylenu, polimery akrylowe, alkany C10-C13 (plastyfikator), poliuretan "
              "(niezawierający CFC), polisiloksany, polimetakrylan metylu, alkohol poliwinylowy, "
              "poliwinylobutyral, polioctan winylu; Odpady utwardzonych żywic lub produktów kondensacji, "
              "w tym: żywice mocznikowo-formaldehydowe, żywice fenolowo-formaldehydowe, żywice "
              "melaminowo-formaldehydowe, żywice epoksydowe, żywice alkidowe, poliamidy; Następujące "
              "odpady polimerów fluorowanych: perfluoroetylen/propylen (FEP), perfluoroalkoksyalkan, "
              "tetrafluoroetylen/perfluorowinyloeter (PFA), tetrafluoroetylen/perfluorometylowinyloeter "
              "(MFA), polifluorek winylu (PVF), polifluorek winylidenu (PVDF)"},
    {"B3020", "Odpady papieru, tektury i wyrobów papierowych: ;Następujące materiały, pod warunkiem że "
              "nie są zmieszane z odpadami niebezpiecznymi: ;Odpady i ścinki papieru lub tektury: "
              "niebielonego papieru lub tektury albo papieru lub tektury falistej; innego papieru lub "
              "tektury, wykonanych głównie z bielonej masy celulozowej, niebarwionych w masie; papieru "
              "lub tektury wykonanych głównie z masy mechanicznej (na przykład gazety, czasopisma i "
              "podobne materiały drukowane); pozostałe, w tym między innymi: tektura laminowana, odpady "
              "niesortowane"},
    {"B3030", "Odpady włókiennicze: ;Następujące materiały, pod warunkiem że nie są zmieszane z innymi "
              "odpadami i są przygotowane zgodnie ze specyfikacją: ;Odpady jedwabiu (w tym kokony "
              "nienadające się do rozwijania, odpady przędzy i rozwłóknione materiały włókiennicze); "
              "Odpady wełny lub cienkiej lub grubej sierści zwierzęcej, w tym odpady przędzy, z "
              "wyłączeniem rozwłóknionych materiałów włókienniczych; Odpady bawełny (w tym odpady "
              "przędzy i rozwłóknione materiały włókiennicze); Odpady lnu, konopi, juty, sizalu i innych "
              "włókien łykowych; Zgrzebliny, pakuły i odpady włókien chemicznych; Używana odzież i inne "
              "używane wyroby włókiennicze; Używane szmaty, odpady szpagatu, powrozów, lin i kabli oraz "
              "zużyte wyroby z nich z materiałów włókienniczych"},
    {"B3035", "Odpady włókienniczych pokryć podłogowych, dywanów"},
    {"B3040", "Odpady gumowe: ;Następujące materiały, pod warunkiem że nie są zmieszane z innymi "
              "odpadami: ;Odpady i ścinki gumy twardej (np. ebonitu); Pozostałe odpady gumowe (z "
              "wyłączeniem odpadów wymienionych gdzie indziej)"},
    {"B3050", "Nieobrobione odpady korka i drewna: ;Odpady i ścinki drewna, nawet aglomerowane w "
              "polana, brykiety, granulki lub podobne formy; Odpady korka: korek kruszony, granulowany "
              "lub mielony"},
    {"B3060", "Odpady z przemysłu rolno-spożywczego, pod warunkiem że nie są zakaźne: ;Osady winne; "
              "Wysuszone i wysterylizowane odpady roślinne, pozostałości i produkty uboczne, nawet "
              "granulowane, stosowane do karmienia zwierząt, gdzie indziej niewymienione ani "
              "niewłączone; Degras: pozostałości po przetwarzaniu substancji tłuszczowych lub wosków "
              "zwierzęcych lub roślinnych; Odpady kości i rdzeni rogów, nieprzetworzone, odtłuszczone, "
              "wstępnie przygotowane lub odżelatynowane; Odpady ryb; Łuski, łupiny, skórki i inne "
              "odpady kakao; Inne odpady z przemysłu rolno-spożywczego, z wyłączeniem produktów "
              "ubocznych spełniających krajowe i międzynarodowe wymagania i normy dotyczące spożycia "
              "przez ludzi lub zwierzęta"},
    {"B3065", "Odpady jadalnych tłuszczów i olejów pochodzenia zwierzęcego lub roślinnego (np. oleje do "
              "smażenia), pod warunkiem że nie wykazują właściwości z załącznika III"},
    {"B3070", "Następujące odpady: ;Odpady włosów ludzkich; Odpady słomy; Unieszkodliwiona grzybnia z "
              "produkcji penicyliny stosowana jako pasza dla zwierząt"},
    {"B3080", "Odpady, ścinki i skrawki gumy"},
    {"B3090", "Ścinki i inne odpady skóry wyprawionej lub skóry wtórnej nienadające się do wytwarzania "
              "wyrobów skórzanych, z wyłączeniem szlamów skórzanych, niezawierające związków chromu "
              "sześciowartościowego ani biocydów (zob. odpowiednią pozycję w wykazie A – A3100)"},
    {"B3100", "Pyły, popioły, szlamy lub mączki skórzane niezawierające związków chromu "
              "sześciowartościowego ani biocydów (zob. odpowiednią pozycję w wykazie A – A3090)"},
    {"B3110", "Odpady z przemysłu futrzarskiego niezawierające związków chromu sześciowartościowego, "
              "biocydów ani substancji zakaźnych (zob. odpowiednią pozycję w wykazie A – A3110)"},
    {"B3120", "Odpady składające się z barwników spożywczych"},
    {"B3130", "Odpady eterów polimerowych i niebezpieczne odpady eterów monomerowych niezdolne do "
              "tworzenia nadtlenków"},
    {"B3140", "Zużyte opony pneumatyczne, z wyłączeniem przeznaczonych do działań wymienionych w "
              "załączniku IVA"},
    {"B4", "Odpady, które mogą zawierać składniki nieorganiczne lub organiczne"},
    {"B4010", "Odpady składające się głównie z farb wodnych lub lateksowych, farb drukarskich i "
              "utwardzonych lakierów, niezawierające rozpuszczalników organicznych, metali ciężkich ani "
              "biocydów w stopniu czyniącym je niebezpiecznymi (zob. odpowiednią pozycję w wykazie A – "
              "A4070)"},
    {"B4020", "Odpady z produkcji, przygotowania i stosowania żywic, lateksu, plastyfikatorów, klejów "
              "lub spoiw, nieujęte w wykazie A, wolne od rozpuszczalników i innych zanieczyszczeń w "
              "stopniu, w jakim nie wykazują właściwości z załącznika III, np. na bazie wody lub kleje na "
              "bazie skrobi kazeinowej, dekstryny, eterów celulozy, alkoholi poliwinylowych (zob. "
              "odpowiednią pozycję w wykazie A – A3050)"},
    {"B4030", "Zużyte jednorazowe aparaty fotograficzne z bateriami, nieujęte w wykazie A"},
};

// Storage and quantity texts shared by many rows of the own-use list.
#define STORE "Magazynowanie w warunkach zapobiegających niekorzystnemu wpływowi na środowisko."
#define STORE_SEALED "Magazynowanie w warunkach zapobiegających niekorzystnemu wpływowi na środowisko, " \
    "na utwardzonym i nieprzepuszczalnym podłożu, pod przykryciem uniemożliwiającym pylenie i przemakanie."
#define STORE_ROOFED "Magazynowanie w warunkach zapobiegających niekorzystnemu wpływowi na środowisko, " \
    "w miejscach zadaszonych."
#define STORE_CLOSED "Magazynowanie w warunkach zapobiegających niekorzystnemu wpływowi na środowisko, " \
    "w zamkniętych pojemnikach."
#define AS_USED "Dopuszczalna maksymalna ilość odpadów do przyjęcia zgodna z możliwościami ich " \
    "zagospodarowania."
#define UP_TO "Dopuszczalna maksymalna ilość odpadów do przyjęcia: "
#define HARDEN "Do utwardzania powierzchni, w tym placów i dróg dojazdowych, po rozkruszeniu, jeżeli " \
    "jest to niezbędne."
#define FUEL_OR_MAKE "Do wykorzystania jako paliwo w instalacjach o mocy do 1 MW lub do wykonywania " \
    "elementów konstrukcji budowlanych."

// Wastes that natural persons and organisational units not running a
// business may recover for their own needs: code, four blanks and name.
const OwnUse OwnUseWastes[] = {
    {"010102    Odpady z wydobywania kopalin innych niż rudy metali", "R5", HARDEN, STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"010408    Odpady żwiru lub skruszone skały inne niż wymienione w 01 04 07", "R5", HARDEN, STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"010409    Odpadowe piaski i iły", "R5", "Do utwardzania powierzchni oraz jako warstwa podsypkowa.",
     STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"010412    Odpady powstające przy płukaniu i oczyszczaniu kopalin inne niż wymienione w 01 04 07 "
     "i 01 04 11", "R5", "Do utwardzania powierzchni, w tym placów i dróg dojazdowych.", STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"020103    Odpadowa masa roślinna", "R1 lub R3", "Do wykorzystania jako paliwo w instalacjach o mocy "
     "do 1 MW lub do kompostowania w przydomowych kompostownikach.", STORE, AS_USED},
    {"020110    Odpady metalowe", "R11", "Do wykonywania napraw i konserwacji.", STORE, UP_TO "0,1 Mg."},
    {"020301    Szlamy z mycia, oczyszczania, obierania, odwirowywania i oddzielania surowców z roślin "
     "uprawnych", "R5 lub R10", "Do rozprowadzania na powierzchni ziemi w celu poprawy jej właściwości "
     "lub do wyrównywania terenu.", STORE_SEALED, UP_TO "10 Mg/ha."},
    {"020380    Wytłoki i inne odpady z przetwórstwa produktów roślinnych (z wyłączeniem 02 03 81)",
     "R1 lub R10", "Do wykorzystania jako paliwo lub do nawożenia gleby.", STORE_ROOFED,
     UP_TO "10 Mg/ha."},
    {"020401    Stałe osady z oczyszczania i mycia buraków", "R5 lub R10", "Do wyrównywania terenu lub do "
     "rozprowadzania na powierzchni ziemi.", STORE_SEALED, UP_TO "10 Mg/ha."},
    {"020402    Kreda cukrownicza (wapno defekacyjne)", "R10", "Do wykorzystania do zwiększenia żyzności "
     "gleb zgodnie z wymaganiami określonymi dla nawozów wapniowych i magnezowych4).", STORE_SEALED,
     UP_TO "15 Mg/ha."},
    {"020780    Niezawierające części mineralnych wytłoki, osady moszczowe i pofermentacyjne oraz "
     "wywary", "R3 lub R10", "Do kompostowania lub do rozprowadzania na powierzchni ziemi w celu "
     "nawożenia.", STORE_SEALED, UP_TO "10 Mg/ha."},
    {"030101    Odpady kory i korka", "R1 lub R3", "Do wykorzystania jako paliwo w instalacjach o mocy do "
     "1 MW lub do wytwarzania kompostu.", STORE, AS_USED},
    {"030105    Trociny, wióry, ścinki, drewno inne niż wymienione w 03 01 04, z wyłączeniem trocin, "
     "wiórów, ścinków pochodzących z obróbki płyt wiórowych", "R1, R3, lub R11", "Do wykorzystania jako "
     "paliwo, do wytwarzania kompostu lub do wykonywania ściółek.", STORE_ROOFED, AS_USED},
    {"030105    Płyta wiórowa i fornir inne niż wymienione w 03 01 04", "R11", "Do wykonywania elementów "
     "konstrukcji budowlanych, mebli i ogrodzeń.", STORE_ROOFED, AS_USED},
    {"030301    Odpady z kory", "R1, R3 lub R10", "Do wykorzystania jako paliwo, do kompostowania lub "
     "do ściółkowania gleby.", STORE, AS_USED},
    {"040199    Ścinki skór króliczych i zajęczych", "R11", "Do wykonywania wyrobów rękodzielniczych.",
     STORE_CLOSED, UP_TO "0,1 Mg."},
    {"040221    Odpady z nieprzetworzonych włókien tekstylnych", "R11", "Do wykonywania wyrobów "
     "rękodzielniczych i do ocieplania budynków.", STORE_ROOFED, UP_TO "0,1 Mg."},
    {"040222    Odpady z przetworzonych włókien tekstylnych", "R11", "Do wykonywania wyrobów "
     "rękodzielniczych i do ocieplania budynków.", STORE_ROOFED, UP_TO "0,1 Mg."},
    {"070180    Wapno pokarbidowe niezawierające substancji niebezpiecznych (inne niż wymienione w "
     "07 01 08)", "R10", "Do wapnowania gleb zgodnie z wymaganiami określonymi dla nawozów wapniowych i "
     "magnezowych.", STORE_SEALED, UP_TO "15 Mg/ha."},
    {"100101    Żużle", "R5", "Do utwardzania powierzchni, w tym placów i dróg dojazdowych, jako warstwa "
     "podbudowy.", STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"100180    Mieszanki popiołowo-żużlowe z mokrego odprowadzania odpadów paleniskowych", "R5",
     "Do utwardzania powierzchni, w tym placów i dróg dojazdowych, jako warstwa podbudowy.", STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"100580    Żużle granulowane z pieców szybowych oraz żużle z pieców obrotowych", "R5",
     "Do utwardzania powierzchni, w tym placów i dróg dojazdowych, jako warstwa podbudowy.", STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"100680    Żużle szybowe i granulowane", "R5", "Do utwardzania powierzchni, w tym placów i dróg "
     "dojazdowych, jako warstwa podbudowy.", STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"100980    Wybrakowane wyroby żeliwne", "R11", "Do wykonywania elementów konstrukcji, obciążników "
     "i ogrodzeń.", STORE, UP_TO "1 Mg."},
    {"101208    Wybrakowane wyroby ceramiczne, cegły, kafle i ceramika budowlana (po przeróbce "
     "termicznej)", "R5", "Do utwardzania powierzchni po rozkruszeniu oraz do wykonywania podbudowy dróg "
     "i placów.", STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"101382    Wybrakowane wyroby", "R5", "Do utwardzania powierzchni po rozkruszeniu oraz do "
     "wykonywania podbudowy dróg i placów.", STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"150101    Opakowania z papieru i tektury", "R1 lub R11", "Do wykorzystania jako paliwo w "
     "instalacjach o mocy do 1 MW lub do wykonywania wyrobów użytkowych.", STORE_ROOFED, AS_USED},
    {"150103    Opakowania z drewna", "R1 lub R11", FUEL_OR_MAKE, STORE_ROOFED, AS_USED},
    {"150109    Opakowania z tekstyliów w postaci płótna z materiałów naturalnych", "R11",
     "Do wykonywania wyrobów użytkowych.", STORE_ROOFED, UP_TO "0,1 Mg."},
    {"170101    Odpady betonu oraz gruz betonowy z rozbiórek i remontów", "R5", HARDEN, STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"170102    Gruz ceglany", "R5", HARDEN, STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"170103    Odpady innych materiałów ceramicznych i elementów wyposażenia (wykonane z ceramiki)", "R5",
     HARDEN, STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"170107    Zmieszane odpady z betonu, gruzu ceglanego, odpadowych materiałów ceramicznych i "
     "elementów wyposażenia inne niż wymienione w 17 01 06", "R5", HARDEN, STORE,
     UP_TO "0,2 Mg/m2 powierzchni."},
    {"170201    Drewno", "R1 lub R11", FUEL_OR_MAKE, STORE_ROOFED, AS_USED},
    {"170380    Odpadowa papa", "R11", "Do wykonywania pokryć dachowych budynków gospodarczych i do "
     "izolacji.", STORE, UP_TO "0,5 Mg."},
    {"170401    Miedź, brąz, mosiądz", "R11", "Do wykonywania napraw i konserwacji.", STORE,
     UP_TO "0,1 Mg."},
    {"170402    Aluminium", "R11", "Do wykonywania napraw i konserwacji.", STORE, UP_TO "0,1 Mg."},
    {"170405    Żelazo i stal", "R11", "Do wykonywania elementów konstrukcji, napraw i konserwacji.",
     STORE, UP_TO "1 Mg."},
    {"170407    Mieszaniny metali", "R11", "Do wykonywania napraw i konserwacji.", STORE,
     UP_TO "0,1 Mg."},
    {"170504    Gleba i ziemia, w tym kamienie, inne niż wymienione w 17 05 03", "R5", "Do wyrównywania "
     "terenu i utwardzania powierzchni.", STORE, UP_TO "0,5 Mg/m2 powierzchni."},
    {"170506    Urobek z pogłębiania inny niż wymieniony w 17 05 05", "R5", "Do wyrównywania terenu, z "
     "wyłączeniem terenów objętych formami ochrony przyrody.", STORE, UP_TO "0,5 Mg/m2 powierzchni."},
    {"170508    Tłuczeń torowy (kruszywo) inny niż wymieniony w 17 05 07", "R5", "Do utwardzania "
     "powierzchni, w tym placów i dróg dojazdowych.", STORE, UP_TO "0,2 Mg/m2 powierzchni."},
    {"190903    Osady z dekarbonizacji wody", "R10 lub R5", "Do wapnowania gleb lub do utwardzania "
     "powierzchni.", STORE_SEALED, UP_TO "15 Mg/ha."},
    {"191207    Drewno inne niż wymienione w 19 12 06", "R1 lub R11", FUEL_OR_MAKE, STORE_ROOFED, AS_USED},
    {"200101    Używane książki", "R11", "Do ponownego użycia, w tym w bibliotekach i szkołach.",
     STORE_ROOFED, AS_USED},
    {"200108    Odpady kuchenne ulegające biodegradacji", "R3", "Do kompostowania w przydomowych "
     "kompostownikach.", STORE_CLOSED, AS_USED},
    {"200110    Odzież", "R5", "Do ponownego użycia zgodnie z przeznaczeniem.", STORE_ROOFED, AS_USED},
    {"200111    Tekstylia", "R5", "Do ponownego użycia zgodnie z przeznaczeniem lub do wykonywania "
     "wyrobów rękodzielniczych.", STORE_ROOFED, AS_USED},
    {"200138    Drewno inne niż wymienione w 20 01 37", "R1 lub R11", FUEL_OR_MAKE, STORE_ROOFED,
     AS_USED},
    {"200140    Metale", "R11", "Do wykonywania napraw i konserwacji.", STORE, UP_TO "0,1 Mg."},
    {"200201    Odpady ulegające biodegradacji", "R3", "Do kompostowania w przydomowych "
     "kompostownikach.", STORE, AS_USED},
    {"200201    Odpady drewna z pielęgnacji zadrzewień", "R1", "Do wykorzystania jako paliwo w "
     "instalacjach o mocy do 1 MW.", STORE, AS_USED},
    {"200202    Gleba i ziemia, w tym kamienie", "R5", "Do wyrównywania terenu i utwardzania "
     "powierzchni.", STORE, UP_TO "0,5 Mg/m2 powierzchni."},
    {"200302    Odpady ulegające biodegradacji", "R1 lub R3", "Do kompostowania lub do wykorzystania "
     "jako paliwo.", STORE, UP_TO "1 Mg."},
    {"200302    Kartony", "R1 lub R11", "Do wykorzystania jako paliwo w instalacjach o mocy do 1 MW lub "
     "do wykonywania wyrobów użytkowych.", STORE_ROOFED, AS_USED},
};

#undef STORE
#undef STORE_SEALED
#undef STORE_ROOFED
#undef STORE_CLOSED
#undef AS_USED
#undef UP_TO
#undef HARDEN
#undef FUEL_OR_MAKE

} // namespace

QList<QPair<QString, QString>> UpgradeRows::renamedWastes()
{
    QList<QPair<QString, QString>> rows;
    for (const Renamed &row : RenamedWastes)
        rows.append({QString::fromUtf8(row.code), QString::fromUtf8(row.name)});
    return rows;
}

namespace {

QStringList describe(QLatin1Char kind)
{
    QStringList statements;
    for (const Described &row : Descriptions) {
        if (row.name[0] != kind.toLatin1())
            continue;
        statements << QStringLiteral("UPDATE neutralization_methods SET description=%1 WHERE name=%2;")
                              .arg(text(row.description), text(row.name));
    }
    return statements;
}

} // namespace

QStringList UpgradeRows::recoveryDescriptions()
{
    return describe(QLatin1Char('R'));
}

QStringList UpgradeRows::disposalDescriptions()
{
    return describe(QLatin1Char('D'));
}

QStringList UpgradeRows::wasteInvertedTaxes(int first, int last)
{
    QStringList statements;
    for (const InvertedTax &row : InvertedTaxes) {
        if (row.id < first || row.id > last)
            continue;
        statements << QStringLiteral("INSERT INTO waste_inverted_taxes VALUES(%1, %2, %3);")
                              .arg(QString::number(row.id), text(row.name), text(row.description));
    }
    return statements;
}

QStringList UpgradeRows::packagingNeededLevels()
{
    QStringList statements;
    for (int year : {2013, 2014}) {
        for (const NeededLevel &row : NeededLevels) {
            const bool first = year == 2013;
            statements << QStringLiteral(
                    "INSERT INTO `packaking_needed_levels` (`packaking_product_id`, `name`, `pkwiu`, "
                    "`year`, `recovery`, `recycling`) VALUES(%1, %2,%3,%4,%5,%6);")
                    .arg(QString::number(row.product), text(row.name), text(row.pkwiu),
                         QString::number(year),
                         QLatin1String(first ? row.recovery2013 : row.recovery2014),
                         QLatin1String(first ? row.recycling2013 : row.recycling2014));
        }
    }
    return statements;
}

QStringList UpgradeRows::packagingProductionPrices()
{
    QStringList statements;
    for (const ProductionPrice &row : ProductionPrices) {
        statements << QStringLiteral(
                "INSERT INTO `packaking_production_prices` (`packaking_product_id`, `name`, `pkwiu`, "
                "`price`) VALUES (%1, %2,%3,%4)")
                .arg(QString::number(row.product), text(row.name), text(row.pkwiu),
                     QLatin1String(row.price));
    }
    return statements;
}

QStringList UpgradeRows::wastesEu()
{
    QStringList statements;
    int id = 0;
    for (const ListEntry &row : WasteLists) {
        ++id;
        statements << QStringLiteral("INSERT INTO `wastes_eu` VALUES ('%1',%2,%3);")
                              .arg(QString::number(id), text(row.code), text(row.name));
    }
    return statements;
}

QStringList UpgradeRows::wastesFiz()
{
    QStringList statements;
    int id = 0;
    for (const OwnUse &row : OwnUseWastes) {
        ++id;
        statements << QStringLiteral("INSERT INTO `wastes_fiz` VALUES ('%1',%2,%3,%4,%5,%6);")
                              .arg(QString::number(id), text(row.name), text(row.proces),
                                   text(row.metod), text(row.storage), text(row.quantity));
    }
    return statements;
}
