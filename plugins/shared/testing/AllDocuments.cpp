/*
 * Loads the module plug-ins of a folder, collects their documents as entries and fills parameter
 * forms for them. A document page contributes its whole template tree, a record page the one
 * document it shows after printPage(). Forms are made by the entry's page, filled by object name
 * in fillForm() and read back by the page's data(). Entries hold plain pointers to documents and
 * pages, so they are usable only while this object lives.
 */
#include "AllDocuments.h"

#include "DateEdit.h"
#include "DocumentList.h"
#include "FormWalk.h"
#include "FullFixture.h"
#include "EditorActions.h"
#include "KestrionText_p.h"
#include "ModuleInterface.h"
#include "Session.h"
#include "TableEditor.h"
#include "UserSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QLayout>
#include <QPluginLoader>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTreeView>
#include <QTest>
#include <QVBoxLayout>

void AllDocuments::asEveryDocumentsUser()
{
    Session::instance().setUser(QStringLiteral("user_1"));
    UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
}

// A file that is no plug-in gives no root object and is passed over. The loaders go out of scope
// without unloading, so the modules stay usable.
AllDocuments::AllDocuments(const QString &pluginFolder)
{
    const QDir folder(pluginFolder);
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        QPluginLoader loader(folder.filePath(file));
        if (QObject *root = loader.instance())
            addModule(root);
    }
}

AllDocuments::~AllDocuments()
{
    // Holds only the documents that templates() built; a record's document is left to the list
    // that shows it.
    qDeleteAll(m_owned);
    qDeleteAll(m_pages);
}

void AllDocuments::addEntryRows() const
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        QTest::addRow("%s: %s / %s", qPrintable(entry.module), qPrintable(entry.group), qPrintable(entry.title))
                << i;
    }
}

void AllDocuments::addModule(QObject *root)
{
    auto *module = qobject_cast<ModuleInterface *>(root);
    if (!module)
        return;
    const QString name = module->name();
    m_modules.append(name);
    for (int row = 0; row < module->items().size(); ++row) {
        QWidget *page = module->widget(row);
        if (!page)
            continue;
        m_pages.append(page);
        auto *documents = qobject_cast<DocumentList *>(page);
        if (!documents) {
            addRecordDocument(name, page);
            continue;
        }
        // templates() builds new documents at each call, so they are kept for deletion. The hash
        // gives the groups in no fixed order, so an entry is better known by its name than by its
        // index.
        const QHash<QString, QList<Document *>> groups = documents->templates();
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            for (Document *document : group.value()) {
                m_owned.append(document);
                m_entries.append({ name, group.key(), document->name(), document, documents, false });
            }
        }
    }
}

void AllDocuments::addRecordDocument(const QString &module, QWidget *page)
{
    auto *editor = qobject_cast<TableEditor *>(page);
    if (!editor || page->metaObject()->indexOfSlot("printPage()") < 0)
        return;
    // The page prints into the area it stands in, as in the main window.
    auto *area = new QWidget;
    // The area takes the page's place in the list: it deletes the page as its child, and with both
    // listed the page would be deleted twice.
    m_pages.removeOne(page);
    m_pages.append(area);
    area->setLayout(new QVBoxLayout);
    area->layout()->addWidget(page);
    area->show();
    if (!EditorActions::selectId(editor, 1)
        || !QMetaObject::invokeMethod(page, "printPage", Qt::DirectConnection))
        return;
    EditorActions::settle();
    auto *documents = area->findChild<DocumentList *>();
    if (documents && documents->currentDocument()) {
        Document *document = documents->currentDocument();
        m_entries.append({ module, QString(), document->name(), document, documents, true });
    }
}

Document::PageList AllDocuments::fixtureYearPages(const Entry &entry)
{
    return entry.document->prepare(
            values(entry, QDate(FullFixture::Year, 1, 1), QDate(FullFixture::Year, 12, 31), true));
}

Document::PageList AllDocuments::fixtureYearPagesBothWays(const Entry &entry)
{
    const QDate from(FullFixture::Year, 1, 1);
    const QDate to(FullFixture::Year, 12, 31);
    Document::PageList pages;
    for (bool everyCheck : { false, true })
        pages += entry.document->prepare(values(entry, from, to, everyCheck));
    return pages;
}

Document::Values AllDocuments::values(const Entry &entry, const QDate &from, const QDate &to,
                                      bool everyCheck, int record)
{
    if (entry.forRecord)
        return { { QStringLiteral("id"), record } };
    QWidget *form = entry.page->editor(entry.document->formGroups());
    if (!form)
        return entry.page->data(nullptr);
    fillForm(form, from, to, everyCheck);
    const Document::Values values = entry.page->data(form);
    delete form;
    return values;
}

QList<Document::Values> AllDocuments::everyLayout(const Entry &entry, const QDate &from, const QDate &to)
{
    QList<Document::Values> layouts{values(entry, from, to, true)};
    if (entry.forRecord)
        return layouts;
    // Each choice gets a new form, so one button's effect does not carry over to the next. With
    // three buttons, choices 0 to 2 are read and the fourth form, with nothing left to choose,
    // ends the loop. At most four layouts come back, the one with the form's own choice first.
    for (int choice = 0;; ++choice) {
        QWidget *form = entry.page->editor(entry.document->formGroups());
        if (!form)
            break;
        fillForm(form, from, to, true);
        const QList<QRadioButton *> buttons = form->findChildren<QRadioButton *>();
        if (choice < buttons.size())
            buttons.at(choice)->setChecked(true);
        const Document::Values chosen = entry.page->data(form);
        delete form;
        if (choice >= buttons.size())
            break;
        if (!layouts.contains(chosen))
            layouts.append(chosen);
    }
    return layouts;
}

// A single "date" takes the period's end and a year field the year of its start: 2025-03-01 to
// 2026-02-28 gives 2026-02-28 and 2025. Without the flag the check boxes keep their state; they
// are not unticked.
void AllDocuments::fillForm(QWidget *form, const QDate &from, const QDate &to, bool everyCheck)
{
    for (DateEdit *field : form->findChildren<DateEdit *>()) {
        if (field->objectName() == QLatin1String("dateFrom"))
            field->setDate(from);
        else if (field->objectName() == QLatin1String("dateTo")
                 || field->objectName() == QLatin1String("date"))
            field->setDate(to);
    }
    for (QSpinBox *field : form->findChildren<QSpinBox *>()) {
        if (field->objectName() == QLatin1String("year")
            || field->objectName() == QLatin1String("dateYear"))
            field->setValue(from.year());
    }
    if (everyCheck) {
        for (QCheckBox *box : form->findChildren<QCheckBox *>())
            box->setChecked(true);
    }
}

bool AllDocuments::choose(const Entry &entry, const QDate &from, const QDate &to, bool everyCheck)
{
    if (entry.forRecord)
        return true;
    return choose(entry.page, entry.group, entry.title, from, to, everyCheck);
}

bool AllDocuments::choose(DocumentList *page, const QString &group, const QString &title, const QDate &from,
                          const QDate &to, bool everyCheck)
{
    // A visible "previous" means that the page has left its tree; going back makes the tree usable
    // again.
    auto *previous = page->findChild<QPushButton *>(QStringLiteral("previous"));
    if (previous->isVisible())
        previous->click();
    auto *tree = page->findChild<QTreeView *>();
    QModelIndex chosen;
    for (const QModelIndex &item : FormWalk::documentEntries(tree->model())) {
        if (item.parent().data().toString() == group && item.data().toString() == title)
            chosen = item;
    }
    if (!chosen.isValid())
        return false;
    tree->setCurrentIndex(chosen);
    // Made only to learn whether the document asks for a form. Without one, "next" must not be
    // clicked, since that click would already make the document.
    const QScopedPointer<QWidget> probe(page->editor(page->currentDocument()->formGroups()));
    if (probe) {
        page->findChild<QPushButton *>(QStringLiteral("next"))->click();
        fillForm(page, from, to, everyCheck);
    }
    return true;
}

// A tag becomes a space, so the words of neighbouring cells do not run together. Entities are read
// back after that, or an unescaped "<" would be taken for the start of a tag: "<b>A</b>&lt;5"
// gives " A <5".
QString AllDocuments::printedText(const QString &markup)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = markup;
    text.replace(tag, QStringLiteral(" "));
    return Kestrion::Text::unescaped(text);
}
