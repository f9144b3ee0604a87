#pragma once

#include "helper_global.h"

#include "FileCopy.h"

#include <QString>

// Copies of a user's database taken before it is upgraded, removed or worked
// on in spite of damage, in the folder "backup":
// "backup/<reason>_<yyyyMMdd>_<N>.db" with the first free number counting
// from 1. Beside each copy a small text file of the same name with the
// extension ".txt" records whose data it holds. A copy holds the data: of a
// database that is a symbolic link, the bytes of the file it points to,
// never the link.
class HELPER_EXPORT BackupCopy
{
public:
    // The program user whose database a copy holds; an empty key for a file
    // that belonged to no user.
    struct Owner
    {
        QString key;
        QString name;
    };

    // The first free copy path for the reason on today's date: neither the
    // copy, nor a file SQLite keeps beside one, nor a note has its name.
    static QString nextPath(const QString &reason);
    // Copies the database with every committed row (DatabaseFile::copy),
    // checks that the copy is complete and records its owner beside it.
    // Returns the copy's path, or an empty text (with no partial copy left
    // behind) on failure, with its reason for the user in `failure` (when
    // given; WriteFailure's sentences: a disk without room with both sizes).
    // The progress is told the bytes of the database written.
    static QString make(const QString &source, const QString &reason,
                        const Owner &owner = Owner(), QString *failure = nullptr,
                        const FileCopy::Progress &progress = FileCopy::Progress());
    // A copy of the file for the reason: one already in "backup" with the
    // same size and checksum when there is one (a repeated attempt of the
    // same work on an unchanged file), otherwise a new one as make() takes
    // it. Returns its path, or an empty text when no copy could be made,
    // with its reason in `failure` as make() gives it.
    static QString ensure(const QString &source, const QString &reason,
                          const Owner &owner = Owner(), QString *failure = nullptr);

    // The note beside a copy.
    static QString notePath(const QString &copy);
    // Writes the note beside a copy of the source: whose data it holds and,
    // for a source that is a symbolic link, the file it pointed to.
    static bool writeNote(const QString &copy, const QString &source, const Owner &owner,
                          const QString &link = QString());
    // The file a symbolic link at the path points to, as the link holds it;
    // empty when the path is no link.
    static QString linkTarget(const QString &path);
    // True for the name of a passing file through which a note was being
    // written; one that a stop left in "backup" is removed at the next start.
    static bool isNoteTemporaryName(const QString &name);
    // The owner a copy's note records; an empty one when it has none.
    static Owner owner(const QString &copy);

    // The most recently written copy of the owner's data in "backup", never
    // one with the same bytes as the excluded file (the template a new user
    // starts from, which holds nothing of the user's); an empty text when
    // there is none.
    static QString newest(const Owner &owner, const QString &excluded = QString());
};
