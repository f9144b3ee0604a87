/*
 * Builds the widgets around a given list and form in one of two arrangements, chosen once in the
 * constructor. Each arrangement fills only its own members and leaves the others null, so the
 * later methods test m_formPanel or m_dialog to learn which one they work on. Mode, naming, focus
 * and scrolling then act on these stored pointers. The tab order is worked out anew from them on
 * each call, so it needs no updating.
 */
#include "EditorScreen.h"

#include "AccessibleNames.h"
#include "DialogOpening.h"
#include "Filter.h"
#include "FlowLayout.h"
#include "FormScrollArea.h"
#include "ListFormSplitter.h"
#include "RecordDialog.h"
#include "TableView.h"
#include "UserSettings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Room beside a window title for the title bar's icon and buttons.
constexpr int TitleBarRoom = 120;

} // namespace

// The widgets belong to their Qt parents, not to this object, which keeps plain pointers: they
// hold only while the editor and its children live.
EditorScreen::EditorScreen(QWidget *editor, TableView *list, QWidget *form, Layout layout, bool editOnly)
    : m_editor(editor)
    , m_list(list)
    , m_form(form)
    , m_layout(layout)
    , m_editOnly(editOnly)
{
    if (layout == FormBeside)
        buildFormBeside();
    else
        buildFormInDialog();
}

// Puts the list and its bar into one widget and the form and its record buttons into another, then
// hands both to the splitter as its two sides. Filling m_formPanel is what lets setListMode() and
// showForm() take effect.
void EditorScreen::buildFormBeside()
{
    m_filter = new Filter(m_editor);
    m_filter->setMaximumWidth(240);
    auto *mainLayout = new QHBoxLayout(m_editor);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(m_editor);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_list);
    m_listBar = new QWidget(left);
    // What the toolbar holds goes on in a second row rather than widen the page.
    auto *bar = new FlowLayout(m_listBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_filter);
    // This button and the OK and Cancel below start hidden; setListMode() shows them.
    m_editModeButton = new QToolButton(m_listBar);
    m_editModeButton->setIcon(QIcon(QStringLiteral(":/actions/home.png")));
    m_editModeButton->setToolTip(tr("Tryb edycji"));
    m_editModeButton->setCheckable(true);
    m_editModeButton->hide();
    bar->addWidget(m_editModeButton);
    bar->addStretch();
    m_listModeButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_listBar);
    m_listModeButtons->hide();
    bar->addWidget(m_listModeButtons);
    leftLayout->addWidget(m_listBar);

    m_formPanel = new QWidget(m_editor);
    // These are upper limits only: 590 pixels for an edit-only panel, otherwise 500 or 600 by the
    // user's setting.
    if (m_editOnly)
        m_formPanel->setMaximumWidth(590);
    else
        m_formPanel->setMaximumWidth(UserSettings::current().flag(UserSettings::ScreenAlternative) ? 500 : 600);
    auto *formLayout = new QVBoxLayout(m_formPanel);
    formLayout->setContentsMargins(0, 0, 0, 0);
    m_formArea = new FormScrollArea(m_form, m_formPanel);
    formLayout->addWidget(m_formArea);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (!m_editOnly) {
        auto *remove = new QPushButton(tr("Usuń"), m_formPanel);
        remove->setObjectName(QStringLiteral("remRecord"));
        remove->setToolTip(tr("Usuń trwale wybraną pozycję. Klawisz DELETE."));
        // Remove and Save start disabled, and nothing in this class enables them; that is left to
        // the code that uses the screen.
        remove->setEnabled(false);
        auto *add = new QToolButton(m_formPanel);
        add->setObjectName(QStringLiteral("newRecord"));
        add->setText(tr("Dodaj"));
        add->setToolTip(tr("Dodaj nową pozycję. Klawisz INSERT."));
        // Remove is made before Add, although it stands after it in the row, because Add takes its
        // fixed size from Remove's size hint.
        add->setFixedSize(remove->sizeHint());
        row->addWidget(add);
        row->addWidget(remove);
        m_newButton = add;
        m_removeButton = remove;
    }
    row->addSpacerItem(new QSpacerItem(100, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *saveButton = new QPushButton(tr("Zapisz zmiany"), m_formPanel);
    if (!m_editOnly) {
        saveButton->setToolTip(tr("Zapisz wprowadzone zmiany. Klawisz ENTER."));
        // As large from the start as the icons of edited and saved make it:
        // its size never changes with the record's state.
        saveButton->setIcon(QIcon(QStringLiteral(":/images/attention.png")));
        saveButton->setMinimumSize(saveButton->sizeHint());
        saveButton->setIcon(QIcon());
    }
    saveButton->setEnabled(false);
    row->addWidget(saveButton);
    m_saveButton = saveButton;
    formLayout->addLayout(row);

    // The form gets its width before the list; the user may move the handle.
    mainLayout->addWidget(new ListFormSplitter(left, m_formPanel, m_editor));
}

// Leaves m_formPanel, m_listBar and the list mode buttons null, so list mode has no effect in this
// arrangement.
void EditorScreen::buildFormInDialog()
{
    m_dialog = new RecordDialog(m_editor);
    m_dialog->resize(400, 300);
    // Each time the dialog shows, this fits its size, orders its fields for Tab and focuses the
    // first one.
    DialogOpening::install(m_dialog);

    m_filter = new Filter(m_editor);
    m_filter->setMaximumWidth(240);

    auto *layout = new QVBoxLayout(m_editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_filter);
    row->addStretch();
    // Adds each button to the row as it is made, so the order of the calls below is the order on
    // screen: new, edit, remove.
    const auto toolButton = [this, row](const QString &name, const QString &icon, const QString &tip) {
        auto *button = new QToolButton(m_editor);
        button->setObjectName(name);
        button->setIcon(QIcon(icon));
        button->setToolTip(tip);
        row->addWidget(button);
        return button;
    };
    if (!m_editOnly)
        m_newButton = toolButton(QStringLiteral("new"), QStringLiteral(":/actions/add.png"), tr("Dodaj"));
    m_editButton = toolButton(QStringLiteral("edit"), QStringLiteral(":/actions/edit.png"), tr("Modyfikuj"));
    if (!m_editOnly)
        m_removeButton = toolButton(QStringLiteral("remove"), QStringLiteral(":/actions/remove.png"), tr("Usuń"));
    layout->addLayout(row);

    // Never shown or laid out: it is made so that saveButton() gives a button in both
    // arrangements.
    auto *saveButton = new QToolButton(m_editor);
    saveButton->hide();
    m_saveButton = saveButton;

    auto *dialogLayout = new QVBoxLayout(m_dialog);
    m_formArea = new FormScrollArea(m_form, m_dialog);
    dialogLayout->addWidget(m_formArea);
    m_dialogButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_dialog);
    dialogLayout->addWidget(m_dialogButtons);
}

void EditorScreen::fitDialogToForm()
{
    if (!m_dialog)
        return;
    const QString title = m_form->windowTitle();
    m_dialog->setWindowTitle(title);
    // The whole title shows in the title bar.
    const int titleWidth = m_dialog->fontMetrics().horizontalAdvance(title) + TitleBarRoom;
    // With a form 420 wide and 700 high and a title 350 pixels wide, the title needs 350 + 120 =
    // 470, so the dialog becomes 470 by 500 and the form scrolls. This is a starting size:
    // DialogOpening may still enlarge it as the dialog shows.
    m_dialog->resize(qMax(m_form->width(), titleWidth), qMin(m_form->height(), 500));
}

void EditorScreen::nameControls(const QString &title)
{
    // A picture button under a detail list says what it does to which list;
    // every other control is named by its label (AccessibleNames).
    for (QAbstractButton *button : { static_cast<QAbstractButton *>(m_newButton),
                                     static_cast<QAbstractButton *>(m_editButton),
                                     static_cast<QAbstractButton *>(m_removeButton) }) {
        // Buttons that carry text, as those beside the list do, are passed over, and so are the
        // null ones of an edit-only screen. With the title "Adresy", a picture button with the tip
        // "Dodaj" is named "Dodaj: Adresy".
        if (button && button->text().isEmpty() && !title.isEmpty())
            button->setAccessibleName(QStringLiteral("%1: %2").arg(button->toolTip(), title));
    }
    if (!title.isEmpty()) {
        m_list->setAccessibleName(title);
        m_filter->setAccessibleName(tr("Szukaj: %1").arg(title));
    }
    AccessibleNames::apply(m_editor);
    if (m_dialog)
        AccessibleNames::apply(m_dialog);
}

// In the dialog arrangement this returns before m_listMode is set, so listMode() stays false there
// whatever is asked for.
void EditorScreen::setListMode(bool on)
{
    if (!m_formPanel)
        return;
    m_listMode = on;
    m_formPanel->setVisible(!on);
    // Unchecked on every call, on entering as on leaving, so list mode starts with the button up
    // and the form hidden.
    m_editModeButton->setChecked(false);
    m_editModeButton->setVisible(on);
    m_listModeButtons->setVisible(on);
}

// Leaves m_listMode as it is, so the form can be shown while the list mode buttons stay in place.
void EditorScreen::showForm(bool shown)
{
    if (m_formPanel)
        m_formPanel->setVisible(shown);
}

// In an edit-only screen the New and Remove entries handed over beside the list are null.
FormTabOrder EditorScreen::tabOrder() const
{
    // The form in its dialog, then the dialog's buttons.
    if (m_dialog)
        return FormTabOrder(m_form, { m_dialogButtons });
    // The form, its record buttons, the list and what the bar under the
    // list holds, its search box first.
    return FormTabOrder(m_form, { m_newButton, m_removeButton, m_saveButton, m_list, m_listBar });
}

bool EditorScreen::moveFocus(bool next) const
{
    // The layout is tested first, so in a dialog no order is built and Tab is left to the order
    // DialogOpening has set.
    return m_layout == FormBeside && tabOrder().move(next);
}

// Works in both arrangements, and does nothing when the order has no first widget.
void EditorScreen::focusFirstField() const
{
    if (QWidget *first = tabOrder().first())
        FormTabOrder::focus(first, Qt::OtherFocusReason);
}

void EditorScreen::scrollFormToTop() const
{
    // The form's own scroll areas (tabs sharing one) and the one it sits in.
    QList<QAbstractScrollArea *> areas{ m_formArea };
    // The search covers nested areas at any depth but only below the form; the area around the
    // form is its ancestor, which is why the list starts with it.
    for (QScrollArea *area : m_form->findChildren<QScrollArea *>())
        areas.append(area);
    for (QAbstractScrollArea *area : std::as_const(areas)) {
        if (!area)
            continue;
        // Goes to the bar's own minimum, since a scroll bar's range need not start at 0.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    }
}
