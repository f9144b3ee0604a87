/*
 * Builds one page that lists, per waste code, the mass handed over to the chosen receivers in a
 * period. The form values become SelectionParameters, the heading prints the company's
 * particulars, and receiverLayout writes the table straight from the database. It works in two
 * steps: the transfers are summed per waste id in memory, then a second query names those wastes
 * together with the accepted ones. The sums must be complete before the second query, because
 * their keys are bound into it and its rows look up their mass in them.
 */
#include "SendWasteAll.h"

#include "documents/WasteForm.h"

#include "ListCells.h"
#include "Paragraph.h"
#include "SelectionParameters.h"
#include "SelectionSource.h"
#include "transfercards/Consignments.h"
#include "summarytables/FirstWastes.h"
#include "transfercards/TransferCardPieces.h"
#include "wastecards/IdRows.h"

#include "Decimal.h"
#include "Message.h"
#include "OpenedDatabase.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using Align = TableCell::Align;

// A column of the user's record as it prints.
QString column(const QSqlRecord &user, const char *name)
{
    return Document::valueText(user.value(QLatin1String(name)));
}

// Tells that no receiver is chosen; the list then covers every holder.
void noReceiver()
{
    Message::Request request;
    request.icon = QMessageBox::Critical;
    request.title = QStringLiteral("Vestrano");
    request.text = text("Nie wybrano odbiorcy odpadów! Aby prawidłowo wygenerować dokument, należy wybrać odbiorcę "
                        "odpadów w polu „Posiadacz odpadów”.");
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::NoButton;
    Message::show(nullptr, request);
}

} // namespace

QString SendWasteAll::name() const
{
    return QStringLiteral("Odpady przekazane odbiorcy");
}

Document::FormGroups SendWasteAll::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period;
}

PageEntries SendWasteAll::entries(const Values &values)
{
    const SelectionParameters parameters(values);
    // Only a notice: the page is built after it in the same way, with whatever owner filter the
    // parameters give.
    if (parameters.owners().isEmpty())
        noReceiver();
    PageContent page;
    receiverHeading(page, parameters.from(), parameters.to());
    // The grouping does not change this table, it only decides whether the table is written. With
    // a value outside 0 to 3 the page consists of its heading alone.
    if (parameters.selection() >= 0 && parameters.selection() <= 3)
        receiverLayout(page, parameters);
    PageEntries pages;
    pages.append(QStringLiteral("Dokument"), page.takeBody());
    return pages;
}

void SendWasteAll::receiverHeading(PageContent &page, const QDate &from, const QDate &to) const
{
    const QSqlRecord holder = company();
    const Paragraph title = Paragraph().heading(1).align(Paragraph::Align::Center);
    const Paragraph plain;
    // Empty paragraphs serve as vertical space. They take the look they are given, so the blank
    // lines around the title are as high as heading lines.
    const auto lines = [&page](const Paragraph &look, int count) {
        for (int line = 0; line < count; ++line)
            page.paragraph(look, QString());
    };
    lines(title, 2);
    page.paragraph(title, text("ZESTAWIENIE ODPADÓW PRZEKAZANYCH ODBIORCY"));
    lines(title, 3);
    lines(plain, 2);
    page.paragraph(Paragraph().bold(), text("Dane podmiotu przekazującego odpady:"));
    page.paragraph(plain, column(holder, "baseName"));
    page.paragraph(plain, TransferCardPieces::baseAddressText(holder));
    page.paragraph(plain, QStringLiteral("Numer NIP: ") + column(holder, "baseNip"));
    page.paragraph(plain, QStringLiteral("Numer rejestrowy BDO: ") + column(holder, "baseNumber1"));
    lines(plain, 1);
    page.paragraph(Paragraph().align(Paragraph::Align::Right),
                   filledIn(QStringLiteral("\nInformacja za okres od %1 do %2  \n"), from, to));
}

void SendWasteAll::receiverLayout(PageContent &page, const SelectionParameters &parameters) const
{
    const auto head = [](int width, Align alignment) {
        return ListCells::boldText(TableCell().width(width).shaded().align(alignment));
    };
    // The widths 11, 77 and 12 make 100 and are repeated in the body cells below. Head and body
    // are two separate tables, so the columns line up only while both sets of widths agree.
    const TableCell massHead = head(12, Align::Center);
    page.beginTable();
    page.beginRow();
    page.cell(head(11, Align::Center), text("Kod odpadu"));
    page.cell(head(77, Align::Left), QStringLiteral("Rodzaj odpadu"));
    page.beginCell(massHead);
    page.cellParagraph(massHead, QStringLiteral("Masa odpadu"));
    page.cellParagraph(massHead, QStringLiteral("[Mg]"));
    page.endCell();
    page.endRow();
    page.endTable();
    page.beginTable();
    const SelectionSource::Source &source = SelectionSource::Transfers;
    // Both ends count: a period of January 2024 becomes between date('2024-01-01') AND
    // date('2024-01-31'). The same piece of text follows x.date for the managements and originDate
    // for the accepted entries, so both queries cover the same days.
    const QString days = QStringLiteral("between date('%1') AND date('%2')")
                                 .arg(parameters.from().toString(QStringLiteral("yyyy-MM-dd")),
                                      parameters.to().toString(QStringLiteral("yyyy-MM-dd")));
    // The mass of each waste's transfers, the exact sum of the masses typed:
    // the managements of the period read as a period's are (along their
    // date where it is short, in stored order from most of the register),
    // each record's waste and template mark from an index, not from the
    // record, which may hold a note of thousands of characters.
    QSqlQuery transfers;
    // The rows are read once from first to last, so Qt need not keep those already passed.
    transfers.setForwardOnly(true);
    // The two filters are either empty or start with AND, so they can stand directly behind the
    // last condition.
    if (!Sql::exec(transfers,
                   filledIn(QStringLiteral("SELECT p.waste_id, x.weight FROM %1WHERE ifnull(p.template,0)=0 AND "
                                           "x.industrialWasteManagementType_id=%2 AND x.date %3 %4 %5"),
                            FirstWastes::managementRecords(
                                    FirstWastes::managementsReading(parameters.from(), parameters.to()),
                                    QStringLiteral("x")),
                            source.managementType, days, parameters.wasteFilter(), parameters.ownerFilter()))) {
        // The table is already open here. It has to be closed on this way out too, which leaves
        // the head over a table without rows.
        page.endTable();
        return;
    }
    // Keyed by waste id; the first transfer of a waste creates its sum. Transfers of 1.5 and 2.25
    // for waste 7 leave the one entry 7 with 3.75.
    QMap<qint64, Decimal> transferred;
    while (Sql::next(transfers)) {
        // A null id would turn into 0 in toLongLong, and its mass would be filed under a waste
        // with that id.
        if (!transfers.isNull(0))
            transferred[transfers.value(0).toLongLong()] += Decimal::fromVariant(transfers.value(1));
    }
    // Ends the first statement before the next one is prepared on the same connection.
    transfers.finish();
    // The wastes of the transfers and of the entries accepted, each once.
    // The entries accepted are found along the index of type and day, and
    // their waste and template mark read from an index: the records, which
    // may hold notes of thousands of characters, are read only for the
    // holders chosen. A file without those indexes reads the records.
    const QSqlDatabase database = QSqlDatabase::database();
    // The returned text goes right behind a table name in the query. The indexed form below needs
    // both texts, so if either is empty the plain form is taken.
    const QString byType =
            OpenedDatabase::indexedBy(database, "i__industrial_wastes__industrialWasteOperationType_id_originCommune_originDate");
    const QString recordWastes = OpenedDatabase::indexedBy(database, "i__industrial_wastes__id_waste_id_pcb_template");
    // Both forms choose the same wastes. The plain one tests all conditions on the record; the
    // indexed one picks the ids by type and day in the inner SELECT and tests the template mark
    // and the filters on the outer row with that id.
    const QString accepted =
            byType.isEmpty() || recordWastes.isEmpty()
                    ? filledIn(QStringLiteral("SELECT waste_id FROM industrial_wastes x %1WHERE ifnull(template,0)=0 AND "
                                              "industrialWasteOperationType_id IN (%2) AND originDate %3 %4 %5"),
                               Consignments::tableScan(parameters.from(), parameters.to()), source.operationType, days,
                               parameters.wasteFilter(), parameters.ownerFilter())
                    : filledIn(QStringLiteral("SELECT waste_id FROM industrial_wastes x %1WHERE x.id IN (SELECT id FROM "
                                              "industrial_wastes %2WHERE industrialWasteOperationType_id IN (%3) AND "
                                              "originDate %4) AND ifnull(template,0)=0 %5 %6"),
                               recordWastes, byType, source.operationType, days, parameters.wasteFilter(),
                               parameters.ownerFilter());
    QSqlQuery wastes;
    wastes.setForwardOnly(true);
    // json_each turns the one bound array into rows, so a single placeholder serves however many
    // ids there are. UNION drops repeats: a waste both transferred and accepted gives one row. The
    // accepted SELECT is joined in as text, so it must not bring a placeholder of its own, or the
    // binding below would no longer fit.
    wastes.prepare(QStringLiteral("SELECT w.id, w.code, w.name FROM wastes w WHERE w.id IN (SELECT value FROM "
                                  "json_each(?) UNION ")
                   + accepted + QStringLiteral(") ORDER BY w.id"));
    wastes.addBindValue(IdRows::jsonArray(transferred.keys()));
    if (!Sql::exec(wastes)) {
        page.endTable();
        return;
    }
    const TableCell code = TableCell().width(11).align(Align::Center);
    const TableCell kind = TableCell().width(77).align(Align::Left);
    const TableCell mass = TableCell().width(12).align(Align::Center);
    while (Sql::next(wastes)) {
        page.beginRow();
        page.valueCell(code, wastes.value(1));
        page.valueCell(kind, wastes.value(2));
        // For a waste that was accepted but not transferred, value() gives a default Decimal and
        // adds nothing to the map, so the waste still gets its row.
        page.cell(mass, quantityText(transferred.value(wastes.value(0).toLongLong())));
        page.endRow();
    }
    page.endTable();
}
