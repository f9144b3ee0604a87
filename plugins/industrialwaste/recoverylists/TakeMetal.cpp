#include "TakeMetal.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "TwoColumnForm.h"
#include "transfercards/CardRecords.h"

#include "HouseNumber.h"
#include "Markup.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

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

QString TakeMetal::metalAcceptanceSignatures(const QVariant &holderName, const QVariant &street,
                                             const QVariant &postalCode, const QVariant &city)
{
    const Paragraph line;
    const QString holder = line.value(holderName) + line.value(street)
            + line.value(postalCode.toString() + QLatin1Char(' ') + city.toString());
    const auto top = [](int width) { return TableCell().align(TableCell::Vertical::Top).width(width); };
    return TableMarkup::tableOpen()
            + TableMarkup::row(
                    top(34).holding(TableCell().paragraph(QStringLiteral(
                                            "Posiadacz odpadów przyjmujący odpady (imię i nazwisko lub nazwa):"))
                                    + holder)
                    + top(33).text(QStringLiteral("Data i podpis przyjmującego odpady"))
                    + top(33).text(QStringLiteral("Podpis osoby przekazującej odpady")))
            + TableMarkup::tableClose();
}

Document::PageList TakeMetal::prepare(const Values &values)
{
    return entries(values).toList();
}

PageEntries TakeMetal::entries(const Values &values)
{
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    const QList<int> owners = ParameterKeys::idsOf(values, ParameterKeys::Owners);
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    const QString wasteFilter = wastes.isEmpty()
            ? QString()
            : QStringLiteral(" AND waste_id IN(%1)").arg(Sql::idList(wastes));
    const QString ownerFilter = owners.isEmpty()
            ? QString()
            : QStringLiteral(" AND (ownerA_id IN(%1) OR ownerB_id IN(%1))").arg(Sql::idList(owners));

    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, filledIn(QStringLiteral("SELECT * FROM industrial_wastes WHERE "
                                                  "ifnull(template,0)=0 %3 %4 "
                                                  "AND industrialWasteOperationType_id=")
                                                          + sqlId(Register::OperationType::ReceivedMetals)
                                                          + QStringLiteral(" "
                                                  "AND originDate BETWEEN date('%1') AND date('%2')"),
                                   from.toString(Qt::ISODate), to.toString(Qt::ISODate), wasteFilter,
                                   ownerFilter))) {
        return PageEntries();
    }
    // The forms of one run name few wastes, owners and holders: each is read once.
    const auto records = std::make_shared<CardRecords>();
    return PageEntries::ofRows(
            query, [](const QSqlQuery &, int number) { return filledIn(QStringLiteral("Dokument %1"), number); },
            [records](const QSqlRecord &acceptance) { return form(acceptance, *records); });
}

QString TakeMetal::form(const QSqlRecord &acceptance, CardRecords &records)
{
    const auto value = [&acceptance](const char *column) {
        return acceptance.value(QLatin1String(column));
    };
    const QSqlRecord waste = records.waste(value("waste_id"));
    const QSqlRecord owner = records.owner(value("ownerB_id"));
    const QSqlRecord holder = records.user(value("user_id"));
    const auto ownerValue = [&owner](const char *column) {
        return owner.value(QLatin1String(column));
    };
    const auto holderText = [&holder](const char *column) {
        return holder.value(QLatin1String(column)).toString();
    };
    const QString ownerAddress = Paragraph().value(ownerValue("street"))
            + Paragraph().value(ownerValue("postalCode").toString() + QLatin1Char(' ')
                                + ownerValue("city").toString());
    const QString street = holderText("baseStreet") + QLatin1Char(' ')
            + HouseNumber::join(holderText("baseLocaleNumberA"), holderText("baseLocaleNumberB"));

    // The register card keeps the number of the metal acceptance form in
    // numberB.
    return TableMarkup::tableOpen()
            + TwoColumnForm::titleRow(QStringLiteral("FORMULARZ PRZYJĘCIA ODPADÓW METALI"),
                                      QStringLiteral("Nr formularza"), value("numberB"))
            + TwoColumnForm::sectionRow(QStringLiteral("Osoba przekazująca odpady"))
            + TwoColumnForm::labelValueRow(QStringLiteral("Imię i nazwisko"), ownerValue("person"))
            + TwoColumnForm::holdingRow(QStringLiteral("Adres"), ownerAddress)
            + TwoColumnForm::labelValueRow(
                    QStringLiteral("Numer dowodu osobistego lub innego dowodu tożsamości"),
                    ownerValue("identityCardNumber"))
            + TwoColumnForm::labelValueRow(QStringLiteral("PESEL"), ownerValue("personalNumber"))
            + TwoColumnForm::companyRow(ownerValue("companyName"), ownerValue("companyAddress"))
            + TwoColumnForm::sectionRow(QStringLiteral("Przekazanie odpadów"))
            + TwoColumnForm::labelValueRow(QStringLiteral("Data przyjęcia odpadów:"),
                                           dateText(value("originDate")))
            + TwoColumnForm::labelValueRow(QStringLiteral("Źródło pochodzenia odpadów:"),
                                           value("otherSource"))
            + TwoColumnForm::labelValueRow(QStringLiteral("Kod odpadów:"),
                                           waste.value(QStringLiteral("code")))
            + TwoColumnForm::labelValueRow(QStringLiteral("Rodzaj odpadów:"),
                                           waste.value(QStringLiteral("name")))
            + TwoColumnForm::labelValueRow(QStringLiteral("Masa odpadów (Mg):"),
                                           quantityText(value("originWeight"), true))
            + TwoColumnForm::labelValueRow(QStringLiteral("Wartość odpadów:"), QString())
            + TableMarkup::tableClose()
            + metalAcceptanceSignatures(holderText("baseName"), street, holderText("baseCode"),
                                        holderText("baseCity"));
}

QList<Document::DatedRows> TakeMetal::pageSources(const Values &values) const
{
    // The records of the period.
    return RegisterPeriod::rows(values);
}
