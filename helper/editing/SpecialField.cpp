#include "SpecialField.h"

#include "DialogOpening.h"
#include "Filter.h"
#include "InlineButton.h"
#include "TableEditor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

SpecialField::SpecialField(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("brak"));
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
    setReadOnly(true);

    // The field's palette stays the style's own: its highlight is what
    // draws the mark of the focus round the field.
    m_button = InlineButton::attach(this, QStringLiteral(":/actions/other.png"), tr("Wybierz z listy"));

    connect(this, &QLineEdit::textChanged, this, &SpecialField::moveCursorToStart);
    connect(m_button, &QToolButton::clicked, this, &SpecialField::clicked);
}

void SpecialField::setValue(const int &)
{
}

void SpecialField::resizeEvent(QResizeEvent *event)
{
    const QSize hint = m_button->sizeHint();
    m_button->move((width() - 1) - hint.width(), (height() - hint.height()) / 2);
    QLineEdit::resizeEvent(event);
}

void SpecialField::focusInEvent(QFocusEvent *event)
{
    // The field shows the focus by its frame, as every field does; its text
    // is a record's name, never chosen as Tab would choose a text to type over.
    QLineEdit::focusInEvent(event);
    deselect();
    setCursorPosition(0);
}

void SpecialField::moveCursorToStart()
{
    setCursorPosition(0);
}

void SpecialField::clicked()
{
    delete m_dialog;
    // A new picker starts without a chosen record: OK without a choice must
    // not hand back the id of an earlier use.
    m_value = 0;

    m_dialog = new QDialog(this);
    m_dialog->setModal(true);
    m_dialog->setWindowFlags(m_dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    DialogOpening::install(m_dialog);
    auto *layout = new QVBoxLayout(m_dialog);

    QWidget *picker = createPicker(new QWidget(this));
    if (picker) {
        m_dialog->setWindowTitle(picker->windowTitle());
        m_dialog->resize(picker->size());
        layout->addWidget(picker);
        connectPicker(picker);
    }
    m_dialog->show();
}

void SpecialField::connectPicker(QWidget *picker)
{
    auto *editor = qobject_cast<TableEditor *>(picker);
    if (!editor)
        return;
    m_dialog->resize(editor->sizeHint());
    editor->setListMode(true);
    connect(editor, &TableEditor::accepted, this, &SpecialField::accepted);
    connect(editor, &TableEditor::rejected, this, &SpecialField::rejected);
    connect(editor, &TableEditor::currentIdChanged, this, &SpecialField::recordChanged);
}

void SpecialField::recordChanged(int id)
{
    m_value = id;
}

void SpecialField::accepted()
{
    if (m_dialog)
        m_dialog->hide();
    // OK without a chosen record leaves the field as it was, as "Anuluj" does.
    if (m_value != 0)
        emit valueChanged(m_value);
}

void SpecialField::rejected()
{
    // "Anuluj" changes nothing: the field keeps its record, the form its state.
    if (m_dialog)
        m_dialog->hide();
}

void SpecialField::clearValue()
{
    if (isEnabled())
        emit valueChanged(0);
}

void SpecialField::keyPressEvent(QKeyEvent *event)
{
    // Emptying the field is an action of its own, never a side effect of
    // leaving the picker.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        clearValue();
        event->accept();
        return;
    }
    // The picker opens by key as a list drops down, and by Space as its
    // button is pressed.
    if (InlineButton::pressedByKey(event)
        || (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier))) {
        if (isEnabled())
            m_button->click();
        event->accept();
        return;
    }
    // A character typed into the field is the start of the picker's
    // search: the picker opens (once, however fast the user types on) and
    // its search box takes the character as typed there.
    const bool character = !event->text().isEmpty() && event->text().at(0).isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (character && isEnabled()) {
        if (!m_dialog || !m_dialog->isVisible())
            m_button->click();
        searchFor(*event);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpecialField::searchFor(const QKeyEvent &typed)
{
    // Once the picker has read its rows (on the turn of the event loop after
    // it was made): its search box is the record editor's, or its own.
    const QPointer<QDialog> dialog = m_dialog;
    const QEvent::Type type = typed.type();
    const int code = typed.key();
    const Qt::KeyboardModifiers modifiers = typed.modifiers();
    const QString text = typed.text();
    QTimer::singleShot(0, this, [dialog, type, code, modifiers, text] {
        if (!dialog || !dialog->isVisible())
            return;
        const auto *editor = dialog->findChild<TableEditor *>();
        Filter *search = editor ? editor->filter() : dialog->findChild<Filter *>();
        if (!search || !search->isEnabled() || !search->isVisible())
            return;
        search->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(type, code, modifiers, text);
        QCoreApplication::sendEvent(search, &copy);
    });
}

void SpecialField::setPlainToolTip(const QString &text)
{
    setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}
