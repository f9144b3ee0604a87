#pragma once

#include "SideRow.h"

#include <QList>
#include <QPointer>

class QListWidget;

// The kinds of equipment of a register record: its rows of
// electronics_products, one per kind, listed by name in the form. Shown with
// the record; the kinds chosen in the group's picker are held by the form
// until the record is saved, and written by its save, in its transaction,
// only when they differ from the kinds the record was shown with. A
// record's kinds go with its edits ("Anuluj", Esc) as its other fields do.
class ElectronicKinds : public SideRow
{
    Q_OBJECT

public:
    // The kinds of the record the mapper shows, listed in the list widget.
    ElectronicKinds(DataMapper *mapper, QListWidget *list);

    // The kinds the user chose for the record shown, in the picker's order.
    void choose(const QList<int> &kinds);

    void show(int recordId) override;
    void clear() override;
    void noteShown() override;
    bool edited() const override;
    bool write(int recordId) override;

private:
    // Lists the names of the kinds, each put on top as the list has always
    // shown them.
    void list(const QList<int> &kinds);

    QPointer<QListWidget> m_list;
    int m_recordId = 0;
    // The kinds could be read: a save may write them.
    bool m_known = false;
    // The kinds the form holds, and those it held when the record was shown.
    QList<int> m_held;
    QList<int> m_shown;
};
