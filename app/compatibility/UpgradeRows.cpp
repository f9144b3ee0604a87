/*
 * Holds reference rows and turns them into SQL for the upgrade steps. The shorter catalogues are
 * constant tables in the code, and one function per list walks its table and formats a statement
 * for each row it selects; the two long ones come from tab-separated resources through `rowsFile`.
 * Nothing is executed here: the caller gets a list and runs it in order. Texts pass through
 * `Sql::quote` on their way into a statement, while numbers and NULL from the constant tables go
 * in bare. The renamed wastes are the exception, returned as plain pairs without SQL.
 */
#include "UpgradeRows.h"

#include "Logging.h"
#include "Sql.h"

#include <QFile>

namespace {

// The strings in this and the following structs are UTF-8 literals, so they must be converted with
// `fromUtf8`; reading them as Latin-1 would garble the Polish letters.
struct Renamed
{
    const char *code;
    const char *name;
};

// The first letter of `name` is also the selector by which `describe` divides the table in two.
struct Described
{
    const char *name;
    const char *description;
};

// One product with its levels for both years, so each row yields two statements. The levels are
// kept as text because they are pasted into the SQL as they stand: "58.50" becomes a number and
// "NULL" the SQL keyword. Quoting them would store the word NULL as a string.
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

// `price` goes into the SQL unquoted, so it must be a valid SQL number with a decimal point; a
// decimal comma would split it into two values.
struct ProductionPrice
{
    int product;
    const char *name;
    const char *pkwiu;
    const char *price;
};

// `id` is both the value stored in the first column and the key by which `wasteInvertedTaxes`
// picks its range.
struct InvertedTax
{
    int id;
    const char *name;
    const char *description;
};

// Gives a complete SQL literal, quotes included, so the statement templates must not put quotes of
// their own around the placeholder.
QString text(const char *utf8)
{
    return Sql::quote(QString::fromUtf8(utf8));
}

// Codes are written without spaces, though the names cite them with spaces ("01 03 10"). Entries
// of two, four and six digits stand side by side, so a chapter such as "02" is renamed by the same
// list as a single waste such as "060802".
const Renamed RenamedWastes[] = {
    {"010309",
     "Czerwony szlam powstający przy produkcji tlenku glinu inny niż wymieniony w 01 03 10"},
    {"02", "Odpady z rolnictwa, ogrodnictwa, upraw hydroponicznych, rybołówstwa, leśnictwa, "
     "łowiectwa oraz przetwórstwa żywności"},
    {"0201",
     "Odpady z rolnictwa, ogrodnictwa, upraw hydroponicznych, leśnictwa, łowiectwa i rybołówstwa"},
    {"060802", "Odpady zawierające niebezpieczne chlorosilany"},
    {"100402", "Kożuchy żużlowe i zgary z produkcji pierwotnej i wtórnej"},
    {"100510", "Kożuchy żużlowe i zgary z wytopu o właściwościach palnych lub wydzielające w "
     "zetknięciu z wodą gazy palne w niebezpiecznych ilościach"},
    {"100511", "Kożuchy żużlowe i zgary inne niż wymienione w 10 05 10"},
    {"100602", "Kożuchy żużlowe i zgary z produkcji pierwotnej i wtórnej"},
    {"100702", "Kożuchy żużlowe i zgary z produkcji pierwotnej i wtórnej"},
    {"100810", "Kożuchy żużlowe i zgary z wytopu o właściwościach palnych lub wydzielające w "
     "zetknięciu z wodą gazy palne w niebezpiecznych ilościach"},
    {"100811", "Kożuchy żużlowe i zgary inne niż wymienione w 10 08 10"},
    {"1012", "Odpady z produkcji wyrobów ceramiki budowlanej, szlachetnej i ogniotrwałej (wyrobów "
     "ceramicznych, cegieł, płytek i produktów budowlanych)"},
    {"150110",
     "Opakowania zawierające pozostałości substancji niebezpiecznych lub nimi zanieczyszczone"},
    {"160307", "Rtęć metaliczna"},
    {"1703", "Mieszanki bitumiczne, smoła i produkty smołowe"},
    {"170301", "Mieszanki bitumiczne zawierające smołę"},
    {"170302", "Mieszanki bitumiczne inne niż wymienione w 17 03 01"},
    {"1706", "Materiały izolacyjne oraz materiały budowlane zawierające azbest"},
    {"170605", "Materiały budowlane zawierające azbest"},
    {"1708", "Materiały budowlane zawierające gips"},
    {"170801", "Materiały budowlane zawierające gips zanieczyszczone substancjami niebezpiecznymi"},
    {"170802", "Materiały budowlane zawierające gips inne niż wymienione w 17 08 01"},
    {"18", "Odpady medyczne i weterynaryjne (z wyłączeniem odpadów kuchennych i restauracyjnych "
     "niezwiązanych z opieką zdrowotną lub weterynaryjną)"},
    {"1801", "Odpady z opieki okołoporodowej, diagnozowania, leczenia i profilaktyki medycznej"},
    {"180104", "Inne odpady niż wymienione w 18 01 03 (np. opatrunki z materiału lub gipsu, "
     "pościel, ubrania jednorazowe, pieluchy)"},
    {"1802", "Odpady z badań, diagnozowania, leczenia i profilaktyki weterynaryjnej"},
    {"190304", "Odpady niebezpieczne częściowo stabilizowane, inne niż wymienione w 19 03 08"},
    {"190308", "Częściowo stabilizowana rtęć"},
    {"200141", "Odpady z czyszczenia kominów (w tym zmiotki wentylacyjne)"},
};
// Both kinds share this table, 13 R rows followed by 15 D rows. A row whose name begins with
// another letter would be picked by neither public function.
const Described Descriptions[] = {
    {"R1", "Wykorzystanie głównie jako paliwa lub innego środka wytwarzania energii(*)"},
    {"R2", "Odzysk/regeneracja rozpuszczalników"},
    {"R3", "Recykling lub odzysk substancji organicznych, które nie są stosowane jako "
     "rozpuszczalniki (w tym kompostowanie i inne biologiczne procesy przekształcania)"},
    {"R4", "Recykling lub odzysk metali i związków metali"},
    {"R5", "Recykling lub odzysk innych materiałów nieorganicznych"},
    {"R6", "Regeneracja kwasów lub zasad"},
    {"R7", "Odzysk składników stosowanych do redukcji zanieczyszczeń"},
    {"R8", "Odzysk składników z katalizatorów"},
    {"R9", "Powtórna rafinacja lub inne sposoby ponownego użycia olejów"},
    {"R10", "Obróbka na powierzchni ziemi przynosząca korzyści dla rolnictwa lub poprawę stanu "
     "środowiska"},
    {"R11", "Wykorzystywanie odpadów uzyskanych w wyniku któregokolwiek z procesów wymienionych w "
     "pozycji R1–R10"},
    {"R12",
     "Wymiana odpadów w celu poddania ich któremukolwiek z procesów wymienionych w pozycji R1–R11"},
    {"R13", "Magazynowanie odpadów poprzedzające którykolwiek z procesów wymienionych w pozycji "
     "R1–R12 (z wyjątkiem wstępnego magazynowania u wytwórcy odpadów)"},
    {"D1", "Składowanie w gruncie lub na powierzchni ziemi (np. składowiska itp.)"},
    {"D2", "Przetwarzanie w glebie i ziemi (np. biodegradacja odpadów płynnych lub szlamów w "
     "glebie i ziemi itd.)"},
    {"D3", "Głębokie zatłaczanie (np. zatłaczanie odpadów w postaci umożliwiającej pompowanie do "
     "odwiertów, wysadów solnych lub naturalnie powstających komór itd.)"},
    {"D4", "Retencja powierzchniowa (np. umieszczanie odpadów ciekłych i szlamów w dołach, "
     "poletkach osadowych lub lagunach itd.)"},
    {"D5", "Składowanie na składowiskach w sposób celowo zaprojektowany (np. umieszczanie w "
     "uszczelnionych oddzielnych komorach, przykrytych i izolowanych od siebie wzajemnie i od "
     "środowiska itd.)"},
    {"D6", "Odprowadzanie do wód z wyjątkiem mórz i oceanów"},
    {"D7", "Odprowadzanie do mórz i oceanów, w tym lokowanie na dnie mórz"},
    {"D8", "Obróbka biologiczna, niewymieniona w innej pozycji niniejszego załącznika, w wyniku "
     "której powstają ostateczne związki lub mieszanki, które są unieszkodliwiane za pomocą "
     "któregokolwiek spośród procesów wymienionych w poz. D1–D12"},
    {"D9", "Obróbka fizyczno-chemiczna, niewymieniona w innej pozycji niniejszego załącznika, w "
     "wyniku której powstają ostateczne związki lub mieszaniny unieszkodliwiane za pomocą "
     "któregokolwiek spośród procesów wymienionych w pozycjach D1–D12 (np. odparowanie, "
     "suszenie, kalcynacja itp.)"},
    {"D10", "Przekształcanie termiczne na lądzie"},
    {"D11", "Przekształcanie termiczne na morzu"},
    {"D12", "Trwałe składowanie (np. umieszczanie pojemników w kopalniach itd.)"},
    {"D13", "Sporządzanie mieszanki lub mieszanie przed poddaniem odpadów któremukolwiek z "
     "procesów wymienionych w pozycjach D1–D12(**)"},
    {"D14",
     "Przepakowywanie przed poddaniem któremukolwiek z procesów wymienionych w pozycjach D1–D13"},
    {"D15", "Magazynowanie poprzedzające którykolwiek z procesów wymienionych w pozycjach D1–D14 "
     "(z wyjątkiem wstępnego magazynowania u wytwórcy odpadów)"},
};
// The 19 rows give 38 statements. Product 0 is the total for packaging and has a recovery level;
// the single packaging materials, 150 to 610, have only a recycling level and NULL for recovery in
// both years.
const NeededLevel NeededLevels[] = {
    {0, "opakowania razem", "bez względu na symbol PKWiU", "58.50", "50", "60", "55"},
    {150, "opakowania z tworzyw sztucznych", "bez względu na symbol PKWiU", "NULL", "21.50", "NULL",
     "22.50"},
    {220, "opakowania z aluminium", "bez względu na symbol PKWiU", "NULL", "49", "NULL", "50"},
    {320, "opakowania ze stali, w tym z blachy stalowej", "bez względu na symbol PKWiU", "NULL",
     "46", "NULL", "50"},
    {450, "opakowania z papieru i tektury", "bez względu na symbol PKWiU", "NULL", "58", "NULL",
     "60"},
    {520, "opakowania ze szkła gospodarczego, poza ampułkami", "bez względu na symbol PKWiU",
     "NULL", "55", "NULL", "60"},
    {610, "opakowania z drewna", "bez względu na symbol PKWiU", "NULL", "15", "NULL", "15"},
    {1930, "oleje smarowe z wyłączeniem: -oleje smarowe do przeprowadzania przemian chemicznych "
     "innych niż proces specyficzny -oleje białe, parafina ciekła -mieszanki olejowe do obróbki "
     "metali, oleje zapobiegające przyleganiu do form, oleje antykorozyjne -oleje smarowe "
     "pozostałe oraz pozostałe oleje",
     "23.20.18-50 z wyłączeniem: 23.20.18-50.10 23.20.18-50.40 23.20.18-50.60 23.20.18-50.80", "50",
     "35", "50", "35"},
    {2420, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w samochodach osobowych",
     "25.11.11", "75", "15", "75", "15"},
    {2430, "opony nowe pneumatyczne z gumy w rodzaju stosowanych w autobusach i samochodach "
     "ciężarowych o współczynniku obciążenia <= 121", "25.11.13-55.00", "75", "15", "75", "15"},
    {2440, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach "
     "ciężarowych o współczynniku obciążenia > 121", "25.11.13-57.00", "75", "15", "75", "15"},
    {2450, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w pojazdach i maszynach "
     "rolniczych i leśnych", "25.11.14-04", "75", "15", "75", "15"},
    {2460, "opony nowe pneumatyczne z gumy, do pojazdów transportu bliskiego i maszyn w rodzaju "
     "stosowanych w budownictwie i przemyśle", "25.11.14-06.00", "75", "15", "75", "15"},
    {2470, "opony nowe pneumatyczne z gumy, z bieżnikiem daszkowym lub podobnym, pozostałe",
     "25.11.14-08.00", "75", "15", "75", "15"},
    {2480, "opony pozostałe, nowe, pneumatyczne z gumy, gdzie indziej niesklasyfikowane",
     "25.11.14-10.00", "75", "15", "75", "15"},
    {3710, "opony używane pneumatyczne z gumy", "25.11.20", "75", "15", "75", "15"},
    {3720, "opony bieżnikowane z gumy w rodzaju stosowanych w samochodach osobowych",
     "25.12.10-30.00", "75", "15", "75", "15"},
    {3730, "opony bieżnikowane z gumy w rodzaju stosowanych w autobusach i samochodach ciężarowych",
     "25.12.10-50.00", "75", "15", "75", "15"},
    {3740, "opony bieżnikowane z gumy, pozostałe", "25.12.10-90.00", "75", "15", "75", "15"},
};
// The products are those of `NeededLevels` without the total, 0, and in another order. Several
// names and symbols are worded or punctuated differently from that table (compare 320 or 1930), so
// the two cannot share their texts without changing what is stored.
const ProductionPrice ProductionPrices[] = {
    {1930, "oleje smarowe, z wyłączeniem a) oleje smarowe do przeprowadzania przemian chemicznych "
     "innych niż proces specyficzny b) oleje białe, parafina ciekła c) mieszanki olejowe do "
     "obróbki metali, oleje zapobiegające przyleganiu do form, oleje antykorozyjne d) oleje "
     "smarowe pozostałe oraz oleje e) oleje odpadowe", "23.20.18-50 z wyłączeniem: a) "
     "23.20.18-50.10 b) 23.20.18-50.40 c) 23.20.18-50.60 d) 23.20.18-50.80 e) 23.20.40", "2.07"},
    {2420, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w samochodach osobowych",
     "25.11.11", "2.18"},
    {2430, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach "
     "ciężarowych, o współczynniku obciążenia <= 121", "25.11.13-55.00", "2.18"},
    {2440, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach "
     "ciężarowych, o współczynniku obciążenia > 121", "25.11.13-57.00", "1.09"},
    {2450, "opony nowe pneumatyczne z gumy, w rodzaju stosowanych w pojazdach i maszynach "
     "rolniczych i leśnych", "25.11.14-04", "0.40"},
    {2460, "opony nowe pneumatyczne z gumy, do pojazdów transportu bliskiego i maszyn w rodzaju "
     "stosowanych w budownictwie i przemyśle", "25.11.14-06.00", "0.40"},
    {2470, "opony nowe pneumatyczne z gumy, z bieżnikiem daszkowym lub podobnym, pozostałe",
     "25.11.14-08.00", "0.10"},
    {2480, "opony pozostałe, nowe, pneumatyczne z gumy, gdzie indziej niesklasyfikowane",
     "25.11.14-10.00", "0.10"},
    {3710, "opony używane pneumatyczne z gumy", "25.11.20", "4.08"},
    {3720, "opony bieżnikowane z gumy w rodzaju stosowanych w samochodach osobowych",
     "25.12.10-30.00", "1.12"},
    {3730, "opony bieżnikowane z gumy w rodzaju stosowanych w autobusach i samochodach ciężarowych",
     "25.12.10-50.00", "0.56"},
    {3740, "opony bieżnikowane z gumy, pozostałe", "25.12.10-90.00", "0.10"},
    {150, "opakowania z tworzyw sztucznych", "", "2.73"},
    {220, "opakowania z aluminium", "", "1.37"},
    {320, "opakowania ze stali, w tym blachy stalowej", "", "0.82"},
    {450, "opakowania z papieru i tektury", "", "0.65"},
    {520, "opakowania ze szkła gospodarczego, poza ampułkami", "", "0.26"},
    {610, "opakowania z drewna", "", "0.33"},
};

// The ids are stored in the database and the callers' ranges refer to them, so renumbering a row
// would change which upgrade step inserts it.
const InvertedTax InvertedTaxes[] = {
    {1, "ex 24.45.30.0",
     "Pozostałe metale nieżelazne i wyroby z nich; cermetale; popiół i pozostałości zawierające "
     "metale i związki metali - wyłącznie odpady i złom metali nieszlachetnych"},
    {2, "38.11.51.0", "Odpady szklane"},
    {3, "38.11.54.0", "Pozostałe odpady gumowe"},
    {4, "38.11.55.0", "Odpady z tworzyw sztucznych"},
    {5, "38.11.58.0", "Odpady inne niż niebezpieczne zawierające metal"},
    {6, "38.12.27",
     "Odpady i braki ogniw i akumulatorów elektrycznych; zużyte ogniwa i baterie galwaniczne oraz "
     "akumulatory elektryczne"},
    {7, "ex 38.32.29.0", "Surowce wtórne z pozostałych metali - wyłącznie odpady i złom"},
    {8, "38.11.49.0",
     "Wraki przeznaczone do złomowania inne niż statki i pozostałe konstrukcje pływające"},
    {9, "38.11.52.0", "Odpady z papieru i tektury"},
    {10, "38.12.26.0", "Niebezpieczne odpady zawierające metal"},
    {11, "38.32.2", "Surowce wtórne metalowe"},
    {12, "38.32.31.0", "Surowce wtórne ze szkła"},
    {13, "38.32.32.0", "Surowce wtórne z papieru i tektury"},
    {14, "38.32.33.0", "Surowce wtórne z tworzyw sztucznych"},
};

} // namespace

// Gives raw strings, neither quoted nor formed into statements. A caller that builds SQL from them
// has to quote or bind the values itself.
QList<QPair<QString, QString>> UpgradeRows::renamedWastes()
{
    QList<QPair<QString, QString>> rows;
    for (const Renamed &row : RenamedWastes)
        rows.append({QString::fromUtf8(row.code), QString::fromUtf8(row.name)});
    return rows;
}

namespace {

// Builds one UPDATE for each table row of the given kind: 'R' gives 13 statements, 'D' gives 15.
// Being updates, they change methods that already exist; a name not found in
// `neutralization_methods` matches no row, which is no SQL error, and nothing is added.
QStringList describe(QLatin1Char kind)
{
    QStringList statements;
    for (const Described &row : Descriptions) {
        if (row.name[0] != kind.toLatin1())
            continue;
        // Both texts are given to one `arg` call, which replaces the placeholders in a single
        // pass. With chained calls, a percent sign followed by a digit inside the first text could
        // be taken for a placeholder by the second.
        statements << QStringLiteral("UPDATE neutralization_methods SET description=%1 "
                                     "WHERE name=%2;")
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

// Both bounds are inclusive: 8 and 14 give seven statements. A range that meets no id, or one with
// `first` above `last`, gives an empty list rather than an error.
QStringList UpgradeRows::wasteInvertedTaxes(int first, int last)
{
    QStringList statements;
    for (const InvertedTax &row : InvertedTaxes) {
        if (row.id < first || row.id > last)
            continue;
        // No columns are named, so the values go in by position and the table must have exactly
        // three columns in the order id, name, description. The id is made a string first because
        // the form of `arg` with several values takes strings.
        statements << QStringLiteral("INSERT INTO waste_inverted_taxes VALUES(%1, %2, %3);")
                              .arg(QString::number(row.id), text(row.name), text(row.description));
    }
    return statements;
}

QStringList UpgradeRows::packagingNeededLevels()
{
    QStringList statements;
    // The year is the outer loop, so the whole of 2013 comes before 2014. Product 150 gives a
    // statement ending in 2013,NULL,21.50 in the first pass and one ending in 2014,NULL,22.50 in
    // the second.
    for (int year : {2013, 2014}) {
        for (const NeededLevel &row : NeededLevels) {
            // Chooses the pair of level fields. Whatever is not 2013 takes the 2014 fields, so a
            // further year in the loop would need its own fields and a wider choice here.
            const bool first = year == 2013;
            statements << QStringLiteral(
                    "INSERT INTO `packaking_needed_levels` (`packaking_product_id`, `name`, "
                    "`pkwiu`, `year`, `recovery`, `recycling`) VALUES(%1, %2,%3,%4,%5,%6);")
                    .arg(QString::number(row.product), text(row.name), text(row.pkwiu),
                         QString::number(year),
                         QLatin1String(first ? row.recovery2013 : row.recovery2014),
                         QLatin1String(first ? row.recycling2013 : row.recycling2014));
        }
    }
    return statements;
}

// Follows the order of the table, with 1930 first and the packaging materials last. Unlike the
// other statements built here, these carry no closing semicolon, which matters to anyone who joins
// the list into one script.
QStringList UpgradeRows::packagingProductionPrices()
{
    QStringList statements;
    for (const ProductionPrice &row : ProductionPrices) {
        statements << QStringLiteral(
                "INSERT INTO `packaking_production_prices` (`packaking_product_id`, `name`, "
                "`pkwiu`, `price`) VALUES (%1, %2,%3,%4)")
                .arg(QString::number(row.product), text(row.name), text(row.pkwiu),
                     QLatin1String(row.price));
    }
    return statements;
}

namespace {

// A field of a rows file as an SQL value: \N is NULL; \\, \t and \n are a
// backslash, a tab and a line break.
QString sqlValue(const QString &field)
{
    // Tested on the whole raw field, before the escapes are resolved. A field holding the two
    // characters \N is NULL, while \\N is decoded below into the text \N. An empty field is not
    // NULL either: it becomes an empty string.
    if (field == QLatin1String("\\N"))
        return QStringLiteral("NULL");
    QString value;
    value.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        QChar c = field.at(i);
        // The character after a backslash is consumed together with it, so \\t gives a backslash
        // and the letter t, not a tab. Any other escaped character stands for itself, which also
        // covers \\. A lone backslash at the end of the field has nothing to escape and is kept.
        if (c == QLatin1Char('\\') && i + 1 < field.size()) {
            c = field.at(++i);
            if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
            else if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
        }
        value += c;
    }
    // Every value but NULL is quoted, numbers too, so the type that is stored depends on the
    // column it goes into.
    return Sql::quote(value);
}

// One INSERT per row of the table's rows file ":/upgrades/<table>.tsv": a
// header line, then one row a line, fields separated by tabs.
QStringList rowsFile(const char *table)
{
    QFile file(QStringLiteral(":/upgrades/%1.tsv").arg(QLatin1String(table)));
    // An unreadable resource yields an empty list and one debug line. The caller gets the same
    // result as for a text with no rows, so the list alone does not show that something failed.
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcHelper).noquote() << "brak tabeli" << file.fileName();
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList statements;
    // Starts at 1 to pass over the header. The header is not compared with the table, so its
    // column names have no effect on the statements.
    for (int n = 1; n < lines.size(); ++n) {
        QString line = lines.at(n);
        // The CR has to go before the line is split, or it would become part of the last field; a
        // final \N would then no longer be recognised as NULL.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The line break that ends the text leaves an empty last piece after the split; without
        // this test it would become an INSERT with a single empty value.
        if (line.isEmpty())
            continue;
        QStringList values;
        // Splitting at raw tabs is enough because a tab inside a field is written as \t and
        // decoded only afterwards. Empty fields are kept by the split, so two tabs in a row still
        // count as a column and the later values stay in place.
        for (const QString &field : line.split(QLatin1Char('\t')))
            values << sqlValue(field);
        // The values are matched to columns by position, so each line needs as many fields as the
        // table has columns, in the table's order. The table name is pasted in unescaped and must
        // be a plain identifier.
        statements << QStringLiteral("INSERT INTO `%1` VALUES (%2);")
                              .arg(QLatin1String(table), values.join(QLatin1Char(',')));
    }
    return statements;
}

} // namespace

// The resource is read and parsed anew at each call; nothing is cached.
QStringList UpgradeRows::wastesEu()
{
    return rowsFile("wastes_eu");
}

QStringList UpgradeRows::wastesFiz()
{
    return rowsFile("wastes_fiz");
}
