/*
 * Supplies what the layout used until the end of 2019 adds to the shared card, including its own
 * working table and an optional comment. The SQL from statements() fills the rows; each row then
 * comes back through the base class, which calls header(), signatureRow() and cardEnd() in that
 * order. The comment columns link the two ends: cardEnd() reads by name what the statements have
 * stored, so a column renamed in one place must be renamed in the other.
 */
#include "TakeWasteCard2019.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "TransferCardPieces.h"

#include "PageContent.h"
#include "TableCell.h"
#include "frame/SourceText.h"
#include "RegisterKinds.h"

TakeWasteCard2019::TakeWasteCard2019(const bool &blank)
    : TransferCard(blank)
{
}

QString TakeWasteCard2019::name() const
{
    return text("Karta przekazania odpadów do 31 grudnia 2019");
}

Document::FormGroups TakeWasteCard2019::mask() const
{
    // Wastes, owners, the period and its five shortcuts, and the comment.
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period |
            WasteForm::PeriodChoices | WasteForm::CardCommentOption;
}

void TakeWasteCard2019::header(PageContent &page, const TransferCardHeaderTexts &texts) const
{
    transferCardHeader2019(page, texts);
}

void TakeWasteCard2019::signatureRow(PageContent &page) const
{
    transferSignatureRow2019(page);
}

void TakeWasteCard2019::transferCardHeader2019(PageContent &page, const TransferCardHeaderTexts &texts) const
{
    // The captions in small print, each name in a paragraph of its own.
    titleTable(page, texts);
    page.beginTable();
    // The holder row leaves the carrier's cell open into the next row, so the place row must
    // follow it directly. The NIP row comes last and carries the column widths of this table.
    holderRow(page, texts, HolderCaption::Small);
    placeAndNumberRows(page, texts);
    nipRow(page, texts);
    page.endTable();
    targetTables(page, texts);
}

void TakeWasteCard2019::transferSignatureRow2019(PageContent &page) const
{
    // In small print.
    TransferCardPieces::signatureRow(
            page,
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu i wykonanie\nusługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {93, 83, 93}, QStringLiteral("data i podpis"), [](int room) {
                // The small print applies to both paragraphs of a box; only the caption, called
                // with a room other than 0, also gets space above it.
                TableCell paragraph = TableCell().fontSize(7);
                return room == 0 ? paragraph : paragraph.spacingAbove(room);
            });
}

void TakeWasteCard2019::cardEnd(PageContent &page, const QSqlRecord &row, const Values &values) const
{
    // A missing parameter gives an invalid QVariant, whose toBool() is false, so the comment
    // prints only on request.
    if (!values.value(ParameterKeys::CardComment).toBool())
        return;
    // The signature row has already closed the mass table, so this paragraph stands below it. NULL
    // columns read as empty text: with commentk NULL and commentkk "abc" the line is two blanks
    // and "abc".
    page.paragraphValue(Paragraph(), QLatin1Char(' ') + row.value(QStringLiteral("commentk")).toString()
                                             + QLatin1Char(' ') + row.value(QStringLiteral("commentkk")).toString());
}

Consignments::Statements TakeWasteCard2019::statements() const
{
    // The three statements create the table, copy the receipts and copy the transfers. %1 and %2
    // take the period's first and last day, %3 and %4 further conditions, and %5 stands before
    // WHERE. Columns are matched by position between each INSERT list and its SELECT, so both must
    // change together. A transfer takes user and waste from its parent record p and the rest from
    // the management x, whose type lands in industrialWasteOperationType_id, the column
    // headerTexts() tests. ifnull keeps rows whose template is NULL.
    return {QStringLiteral(
                    "CREATE TEMP TABLE IF NOT EXISTS '{table}' ('user_id' INTEGER,'ownerB_id' INTEGER,"
                    "'waste_id' INTEGER,'originDate' DATE,'industrialWasteOperationType_id' INTEGER,"
                    "'originWeight' REAL,'numberB' TEXT,'numberA' TEXT,'carNumber' TEXT,'commentk' TEXT,"
                    "'commentkk' TEXT,'ownerA_id' INTEGER,'place_id' INTEGER,'otherConfirm' INTEGER,'id' INTEGER)"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, commentkk)select user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, commentkk from industrial_wastes x %5WHERE ifnull(template,0)=0 and "
                    "industrialWasteOperationType_id in (2,8,9,10,11) and originDate between date('%1') AND "
                    "date('%2') %3 %4"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, otherConfirm, commentkk)select p.user_id, x.ownerB_id, p.waste_id, x.date, "
                    "x.industrialWasteManagementType_id, x.weight, x.otherNumberB, x.otherNumberA, "
                    "x.otherCarNumber, x.ownerA_id, x.place_id, x.id, x.otherConfirm, x.commentk from "
                    "industrial_wastes p, industrial_waste_managements x %5WHERE ifnull(p.template,0)=0 and "
                    "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" and x.date between date('%1') AND date('%2') %3 %4")};
}
