#pragma once

#include <QString>
#include <QStringList>

class MessageAnswers;
class QWidget;
class TableEditor;

// Walks every record editor of a module page (the stand-alone ones and the
// detail editors in their forms) over the fields the law asks of a record,
// adding records as a user does ("Dodaj", the fields the form requires
// filled):
// - every date field is known: one the record is placed in time by, which
//   must not stay empty, or one that may; each field that must not, and
//   every other field a record must state (an invoice's parties, a
//   contract's number and parties), left empty is refused at save with one
//   message naming it;
// - every field captioned as a NIP, REGON, PESEL, postal code or account
//   number questions a value of the wrong form before it is saved, naming
//   the field, the value and the form, "Nie" the default ("Tak" stores it
//   as typed), and saves a valid one without a word;
// - every number field of per cent (its unit "%", NumberEdit::isPercent)
//   refuses 150, 100,5 and -1, naming the field, and stores 100; a number
//   field whose caption says it holds per cent has that unit;
// - every number field of złoty (its unit "zł") refuses a price finer than
//   the grosze documents print, naming the field, and stores one of grosze;
//   a number field captioned as a price or an amount has that unit;
// - every text field whose rule stores its texts in a form of its own (a
//   tax rate) stores that form of what the user typed around it: "23" of
//   " 23 %".
// Questions must be answered Yes (MessageAnswers).
class FieldRulesWalk
{
public:
    explicit FieldRulesWalk(MessageAnswers &answers);

    void walkEditors(QWidget *page, const QString &place);

    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The fields checked, one line each: place, editor, field.
    QStringList walked() const { return m_walked; }

private:
    void walkEditor(TableEditor *editor, const QString &place);
    void walkRequired(TableEditor *editor, QWidget *field, const QString &place);
    void walkIdentifier(TableEditor *editor, QWidget *field, int kind, const QString &place);
    // Types each text into the field of a new record, its boxes ticked as
    // a user ticks them first, and saves: refused naming the field where no
    // value is given, else stored as the value (in the side row's table
    // for a field of a side row).
    void walkTyped(TableEditor *editor, QWidget *field, const QString &kind,
                   const QList<QPair<QString, QVariant>> &typed, const QString &place);
    // Adds a record with the text typed into the column's field and saves
    // it; the messages told.
    QStringList saveNew(TableEditor *editor, const QString &column, const QString &text,
                        const QString &place);
    // Leaves the record the form shows: its dialog cancelled, or another row
    // of the list chosen.
    static void leaveRecord(TableEditor *editor);

    MessageAnswers &m_answers;
    QStringList m_problems;
    QStringList m_walked;
};
