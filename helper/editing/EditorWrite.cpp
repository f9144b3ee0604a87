#include "EditorWrite.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

EditorWrite::EditorWrite(QObject *editor)
    : m_editor(editor)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

EditorWrite::~EditorWrite()
{
    end();
}

void EditorWrite::end()
{
    if (m_ended)
        return;
    m_ended = true;
    QApplication::restoreOverrideCursor();
    if (m_editor)
        QCoreApplication::sendPostedEvents(m_editor, QEvent::MetaCall);
}
