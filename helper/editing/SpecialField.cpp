#include "SpecialField.h"

#include "TableEditor.h"

#include <QDialog>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

SpecialField::SpecialField(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("brak"));
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
    setReadOnly(true);

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize msz = minimumSizeHint();
    const QPixmap icon = QPixmap(QStringLiteral(":/actions/other.png"))
                                 .scaledToHeight(msz.height(), Qt::SmoothTransformation);

    m_button = new QToolButton(this);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setIcon(QIcon(icon));
    m_button->setIconSize(icon.size());
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setStyleSheet(QStringLiteral(
            "QToolButton { border: none; padding: 0px; } QToolButton::menu-indicator {image: none;}"));
    m_button->setAutoRaise(true);

    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; selection-background-color: %2; "
                                 "selection-color: %3; }")
                          .arg(m_button->sizeHint().width() + frame + 1)
                          .arg(palette().color(QPalette::Base).name(),
                               palette().color(QPalette::Text).name()));
    setMinimumSize(qMax(msz.width(), m_button->sizeHint().height() + frame * 2 + 2),
                   qMax(msz.height(), m_button->sizeHint().height()));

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
    emit valueChanged(m_value);
}

void SpecialField::rejected()
{
    if (m_dialog)
        m_dialog->hide();
    emit valueChanged(0);
}
