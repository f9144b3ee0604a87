#pragma once

#include <QPointer>

class QObject;

// One write of a record editor into the database, from its start to the end
// of what it sets going: while it lasts the cursor says the program is busy
// (a write may wait seconds for a database another program holds, an export
// copying it), and when it ends the editor's queued work (the row change the
// write made, which a queued connection carries) is done at once, before
// any input the user typed meanwhile. Typed input then always reaches the
// form of the row it was typed for: never the row just written, never lost.
// A write begins once no list's reading holds the connection
// (ConnectionRunner::await), the window's events going on meanwhile, and
// stops the lists' counts (ListCount), whose reads would hold it up.
class EditorWrite
{
public:
    explicit EditorWrite(QObject *editor);
    // Ends the write, unless end() did.
    ~EditorWrite();

    // Ends the write before its scope does: before a message about it, which
    // is no busy time.
    void end();

private:
    Q_DISABLE_COPY(EditorWrite)
    QPointer<QObject> m_editor;
    bool m_ended = false;
};
