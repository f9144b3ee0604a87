#include "EditorWrite.h"

#include "ConnectionRunner.h"
#include "ListCount.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

EditorWrite::EditorWrite(QObject *editor)
    : m_editor(editor)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // A list read beside the window gives the connection back first, and
    // no count holds the file from the write.
    ConnectionRunner::await();
    ListCount::stopAll();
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
