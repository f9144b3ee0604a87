/*
 * Reports the personal data held on owners, one page for each. entries prepares what the pages
 * share, the date and the administrator's lines, then walks the owners and stores a title and a
 * packed id for each. The function given to PageEntries::typed later unpacks that id, reads the
 * owner and passes the row to page, which lays out the form. What the loop packs and what that
 * function takes out must stay in step.
 */
#include "Rodo.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "TwoColumnForm.h"
#include "storagebalance/CompanyHolder.h"

#include "Clock.h"
#include "HouseNumber.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "ValuePack.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString Rodo::name() const
{
    return QStringLiteral("Raport o danych osobowych");
}

Document::FormGroups Rodo::formGroups() const
{
    return WasteForm::Date;
}

PageEntries Rodo::entries(const Values &values)
{
    // A missing or unreadable date falls back to today. This is settled once, before the page
    // function copies the day, so pages opened later still carry the same date.
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();
    const QSqlRecord holder = Document::company();
    // Borrows holder by reference, which is fine because it is called just while the lines below
    // are built. The page function can run after entries has returned, so it captures copies
    // instead.
    const auto text = [&holder](const char *column) {
        return holder.value(QLatin1String(column)).toString();
    };
    // The street and the house and flat numbers as every document joins them.
    const QStringList administrator{
            text("baseName"),
            QStringList{text("baseStreet"), HouseNumber::join(text("baseLocaleNumberA"), text("baseLocaleNumberB"))}
                    .join(QLatin1Char(' ')),
            QStringList{text("baseCode"), text("baseCity")}.join(QLatin1Char(' '))};

    // An entry keeps its owner's id; the owner's row is read when the page
    // is shown. The catalogue may hold a hundred thousand owners with long
    // names and notes, whose rows kept whole would cost the list hundreds of
    // megabytes before its first page.
    PageEntries pages = PageEntries::typed([day, administrator](const QByteArray &kept) {
        ValuePack pack(kept);
        return page(Document::owner(pack.take().toInt()), day, administrator);
    });
    QSqlQuery owners;
    owners.setForwardOnly(true);
    // A failed query gives a document with no pages.
    if (!Sql::exec(owners, QStringLiteral("SELECT id, name FROM owners ORDER BY id")))
        return pages;
    // When carryOn says stop, the pages appended so far are still returned.
    while (Sql::next(owners) && pages.carryOn()) {
        ValuePack kept;
        kept.add(owners.value(0));
        // The size is read before the append, so numbering starts at 1 and follows the list, not
        // the ids: owners 4 and 9 become documents 1 and 2.
        pages.appendKept(filledIn(QStringLiteral("Dokument %1: %2"), pages.size() + 1, owners.value(1)), kept.data());
    }
    return pages;
}

Kestrion::ReportContent Rodo::page(const QSqlRecord &owner, const QDate &day, const QStringList &administrator)
{
    PageContent page;
    // Labels hold Polish letters and need UTF-8, while column names are plain ASCII. A name the
    // record lacks yields an empty QVariant, so a misspelt column shows as a blank value, not as
    // an error.
    const auto row = [&page, &owner](const char *label, const char *column) {
        TwoColumnForm::labelValueRow(page, QString::fromUtf8(label), owner.value(QLatin1String(column)));
    };
    const auto section = [&page](const char *title) {
        TwoColumnForm::sectionRow(page, QString::fromUtf8(title), TableCell::Align::Center);
    };
    page.beginTable();
    TwoColumnForm::titleRow(page, QStringLiteral("Raport o danych osobowych"),
                            QStringLiteral("Data wygenerowania raportu"), day);
    TwoColumnForm::holdingRow(page, QStringLiteral("Dane podmiotu administrującego danymi"), administrator, true);
    section("Dane podstawowe");
    row("Nazwa firmy", "name");
    row("Imię i nazwisko", "person");
    row("Ulica", "street");
    row("Kod pocztowy", "postalCode");
    row("Miasto", "city");
    row("NIP", "taxpayerNumber");
    row("REGON", "regonNumber");
    row("Numer rejestrowy BDO", "ownerNumber");
    row("E-mail:", "email");
    row("Telefon", "phone");
    row("Fax", "fax");
    section("Miejsce prowadzenia działalności");
    row("Ulica", "placeStreet");
    row("Miasto", "placeCity");
    row("Kod pocztowy", "placeCode");
    section("Dane personalne");
    row("Nr dowodu osobistego", "identityCardNumber");
    row("PESEL", "personalNumber");
    section("Dane dodatkowe");
    TwoColumnForm::companyRow(page, owner.value(QStringLiteral("companyName")),
                              owner.value(QStringLiteral("companyAddress")));
    page.endTable();
    return page.takeBody();
}
