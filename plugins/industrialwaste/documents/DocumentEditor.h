#pragma once

#include "WasteForm.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QWidget>

class QDialog;
class QTreeWidget;

namespace Ui {
class DocumentEditor;
}

// The parameter form of the module's documents. One form holds every
// parameter any document asks for; the document's form groups (WasteForm: one
// per group or control, see the constructor) decide what is shown. Six lists of catalogue
// records are filled through picker dialogs; the card numbering, its text and
// the comment check box carry over to the next editor through table "trash".
class DocumentEditor : public QWidget
{
    Q_OBJECT

public:
    // The form for a document's groups: a group not asked for hides its widget.
    DocumentEditor(const Document::FormGroups &asked, QWidget *parent = nullptr);
    // Keeps the card numbering and the comment check box for the next editor.
    ~DocumentEditor() override;

    // The date fields; a null date while a field is empty or invalid.
    QDate dateFrom() const;
    QDate dateTo() const;
    QDate date() const;
    // "Pokaż sumę mas odpadów" is checked.
    bool sum() const;
    // "Pokaż dodatkowy komentarz na karcie KPO" is checked.
    bool comment() const;
    // The period choices "Poprzedni rok", "Od początku roku", "Od początku
    // miesiąca", "Poprzedni miesiąc" and "Dzisiaj" are checked.
    bool previousYearChosen() const;
    bool yearToDateChosen() const;
    bool monthToDateChosen() const;
    bool previousMonthChosen() const;
    bool todayChosen() const;
    // "Dwie karty na jednej stronie" is checked.
    bool two() const;
    // "Pokaż filtry na wydruku" is checked.
    bool filters() const;
    // "Pokaż przedział dat" is checked.
    bool showDates() const;
    // The grouping: 0 owners, 1 date, 2 waste codes, 3 operation type.
    int selection() const;
    // The ids of the lists, top to bottom.
    QList<int> wastes() const;
    QList<int> owners() const;
    QList<int> regions() const;
    QList<int> places() const;
    QList<int> installations() const;
    // The reporting scope: the section check boxes, "count", "year",
    // "dateYear" and "dateQuarter" (1 to 4).
    QHash<QString, QVariant> aboutUser() const;
    // The card numbering: "quarterTypeA" and "quarterValueA".
    QHash<QString, QVariant> aboutQuarter() const;

protected slots:
    void newInstallation();
    void removeInstallation();
    void insertInstallation();
    void newWaste();
    void removeWaste();
    void insertWaste();
    void newOwner();
    void removeOwner();
    void insertOwner();
    void newDumpingGround();
    void removeDumpingGround();
    void insertDumpingGround();
    // Enables the card number only while the numbering is checked; else empties it.
    void quarterType();
    void newPlace();
    void removePlace();
    void newRegion();
    void removeRegion();
    void insertPlace();
    void insertRegion();

private:
    // The six record lists.
    enum ListKind { WasteList, OwnerList, DumpingGroundList, PlaceList, RegionList, InstallationList };

    // A record list: its tree, its picker dialog (built on first use) and
    // how a row is read from the record.
    struct RecordList
    {
        QTreeWidget *tree = nullptr;
        QDialog *dialog = nullptr;
        QWidget *picker = nullptr;
        QString query;
        QStringList columns;
        int idColumn = 0;
    };

    void setupList(ListKind kind, QTreeWidget *tree, const QStringList &labels, int stretchColumn,
                   const QString &query, const QStringList &columns);
    void openPicker(ListKind kind);
    QWidget *createPicker(ListKind kind, QDialog *dialog);
    void insertPicked(ListKind kind);
    void removeCurrent(ListKind kind);
    QList<int> ids(ListKind kind) const;

    void setStoredValue(const QString &name, const QVariant &value);
    QVariant storedValue(const QString &name, const QVariant &defaultValue);
    void saveSettings();
    void restoreSettings();

    Ui::DocumentEditor *m_ui;
    QHash<ListKind, RecordList> m_lists;
};
