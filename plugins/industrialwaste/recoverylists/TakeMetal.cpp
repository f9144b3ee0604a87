/*
 * Makes one acceptance form per metal acceptance record in the register that matches the chosen
 * period, wastes and owners. entries() selects the records and hands the query to PageEntries
 * together with two callbacks, one for the title and one that calls form(). form() looks up the
 * waste, owner and holder of its record through a cache shared by the forms of the run, writes the
 * form table and finishes with the signature table.
 */
#include "TakeMetal.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "TwoColumnForm.h"
#include "transfercards/CardRecords.h"

#include "HouseNumber.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include "RegisterKinds.h"

QString TakeMetal::name() const
{
    return QStringLiteral("Formularz przyjęcia odpadów metali");
}

Document::FormGroups TakeMetal::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period |
            WasteForm::CardNumber;
}

// The three columns take 34, 33 and 33 of the width. The first cell is opened by hand because it
// holds several paragraphs, the caption and then the holder's name, street and town; the other two
// hold one text each and are written whole.
void TakeMetal::metalAcceptanceSignatures(PageContent &page, const QVariant &holderName, const QVariant &street,
                                          const QVariant &postalCode, const QVariant &city)
{
    const auto top = [](int width) { return TableCell().align(TableCell::Vertical::Top).width(width); };
    page.beginTable();
    page.beginRow();
    page.beginCell(top(34));
    page.cellParagraph(TableCell(),
                       QStringLiteral("Posiadacz odpadów przyjmujący odpady (imię i nazwisko lub nazwa):"));
    page.paragraphValue(Paragraph(), holderName);
    page.paragraphValue(Paragraph(), street);
    page.paragraphValue(Paragraph(), postalCode.toString() + QLatin1Char(' ') + city.toString());
    page.endCell();
    page.cell(top(33), QStringLiteral("Data i podpis przyjmującego odpady"));
    page.cell(top(33), QStringLiteral("Podpis osoby przekazującej odpady"));
    page.endRow();
    page.endTable();
}

PageEntries TakeMetal::entries(const Values &values)
{
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    const QList<int> owners = ParameterKeys::idsOf(values, ParameterKeys::Owners);
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Both dates must pass through here before they are written into the statement, as they may be
    // changed by the call.
    dateYear(from, to);

    // No chosen waste means no condition, so all wastes match; an empty IN() list would match
    // none. Wastes 3 and 8 would give a condition on waste_id with those two ids.
    const QString wasteFilter = wastes.isEmpty()
            ? QString()
            : QStringLiteral(" AND waste_id IN(%1)").arg(Sql::idList(wastes));
    // An owner matches on either side of the record, while form() prints ownerB_id alone. Choosing
    // owner 5 therefore also brings up forms where 5 stands in ownerA_id and another owner is
    // printed.
    const QString ownerFilter = owners.isEmpty()
            ? QString()
            : QStringLiteral(" AND (ownerA_id IN(%1) OR ownerB_id IN(%1))").arg(Sql::idList(owners));

    QSqlQuery query;
    // Has to be set before the statement is run to take effect.
    query.setForwardOnly(true);
    // The markers are filled by number, not by position: the filters %3 and %4 stand ahead of the
    // dates %1 and %2. An unused filter leaves only blanks. All columns are selected because
    // form() picks its fields from the record by name.
    if (!Sql::exec(query, filledIn(QStringLiteral("SELECT * FROM industrial_wastes WHERE "
                                                  "ifnull(template,0)=0 %3 %4 "
                                                  "AND industrialWasteOperationType_id=")
                                                          + sqlId(Register::OperationType::ReceivedMetals)
                                                          + QStringLiteral(" "
                                                  "AND originDate BETWEEN date('%1') AND date('%2')"),
                                   from.toString(Qt::ISODate), to.toString(Qt::ISODate), wasteFilter,
                                   ownerFilter))) {
        // A failed statement gives a document without pages.
        return PageEntries();
    }
    // The forms of one run name few wastes, owners and holders: each is read once.
    const auto records = std::make_shared<CardRecords>();
    // The callback holds its own copy of the shared pointer, so the cache stays alive for as long
    // as forms can still be made, even after this method has returned. A reference to a local
    // object would dangle by then.
    return PageEntries::typedOfRows(
            query, [](const QSqlQuery &, int number) { return filledIn(QStringLiteral("Dokument %1"), number); },
            [records](const QSqlRecord &acceptance) { return form(acceptance, *records); });
}

Kestrion::ReportContent TakeMetal::form(const QSqlRecord &acceptance, CardRecords &records)
{
    // Fields are looked up by name, and a name the record does not have gives an invalid value. A
    // misspelt column therefore prints as a blank and raises no error.
    const auto value = [&acceptance](const char *column) {
        return acceptance.value(QLatin1String(column));
    };
    const QSqlRecord waste = records.waste(value("waste_id"));
    // The person handing over the metal is the ownerB_id side of the record; the holder who
    // accepts it comes from user_id.
    const QSqlRecord owner = records.owner(value("ownerB_id"));
    const QSqlRecord holder = records.user(value("user_id"));
    const auto ownerValue = [&owner](const char *column) {
        return owner.value(QLatin1String(column));
    };
    const auto holderText = [&holder](const char *column) {
        return holder.value(QLatin1String(column)).toString();
    };
    // Two lines of one address: the street, then code and town joined by a blank, for example
    // "00-950" and "Warszawa" as "00-950 Warszawa".
    const QStringList ownerAddress{
            valueText(ownerValue("street")),
            valueText(ownerValue("postalCode").toString() + QLatin1Char(' ') + ownerValue("city").toString())};
    const QString street = holderText("baseStreet") + QLatin1Char(' ')
            + HouseNumber::join(holderText("baseLocaleNumberA"), holderText("baseLocaleNumberB"));

    PageContent page;
    const auto row = [&page](const QString &label, const QVariant &value) {
        TwoColumnForm::labelValueRow(page, label, value);
    };
    const auto section = [&page](const QString &title) {
        TwoColumnForm::sectionRow(page, title, TableCell::Align::Left);
    };
    // The register card keeps the number of the metal acceptance form in
    // numberB.
    page.beginTable();
    TwoColumnForm::titleRow(page, QStringLiteral("FORMULARZ PRZYJĘCIA ODPADÓW METALI"), QStringLiteral("Nr formularza"),
                            value("numberB"));
    section(QStringLiteral("Osoba przekazująca odpady"));
    row(QStringLiteral("Imię i nazwisko"), ownerValue("person"));
    TwoColumnForm::holdingRow(page, QStringLiteral("Adres"), ownerAddress);
    row(QStringLiteral("Numer dowodu osobistego lub innego dowodu tożsamości"), ownerValue("identityCardNumber"));
    row(QStringLiteral("PESEL"), ownerValue("personalNumber"));
    TwoColumnForm::companyRow(page, ownerValue("companyName"), ownerValue("companyAddress"));
    section(QStringLiteral("Przekazanie odpadów"));
    // The same date that entries() filters the period by.
    row(QStringLiteral("Data przyjęcia odpadów:"), dateText(value("originDate")));
    row(QStringLiteral("Źródło pochodzenia odpadów:"), value("otherSource"));
    row(QStringLiteral("Kod odpadów:"), waste.value(QStringLiteral("code")));
    row(QStringLiteral("Rodzaj odpadów:"), waste.value(QStringLiteral("name")));
    row(QStringLiteral("Masa odpadów (Mg):"), quantityText(value("originWeight"), true));
    // Printed with an empty value; nothing is read from the record for it.
    row(QStringLiteral("Wartość odpadów:"), QString());
    // The form table must be closed first, as the signatures begin a table of their own.
    page.endTable();
    metalAcceptanceSignatures(page, holderText("baseName"), street, holderText("baseCode"), holderText("baseCity"));
    // Hands over the finished content, so nothing may be written to the page after this.
    return page.takeBody();
}

QList<Document::DatedRows> TakeMetal::pageSources(const Values &values) const
{
    // The records of the period.
    return RegisterPeriod::rows(values);
}
