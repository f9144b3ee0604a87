#include "ImportRecovery.h"

#include "BackupCopy.h"
#include "ImportJournal.h"
#include "Logging.h"
#include "Message.h"

#include <QDir>
#include <QFile>

namespace {

// Temporary files through which a stopped process was writing the journal
// or a note beside a copy in "backup": the file itself is whole, under its
// own name, or missing.
void removeTemporaries(const QString &folder, bool (*isTemporary)(const QString &name))
{
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        if (isTemporary(file)) {
            qCDebug(lcHelper) << "temporary file removed" << dir.filePath(file);
            QFile::remove(dir.filePath(file));
        }
    }
}

void removeJournalTemporaries()
{
    removeTemporaries(QStringLiteral("."), ImportJournal::isTemporaryName);
    removeTemporaries(QStringLiteral("backup"), BackupCopy::isNoteTemporaryName);
}

// Staging folders that no journal names: an import stopped before its
// journal was written, or one whose journal is done with. Only folders the
// import made and marked go; one of the user's of a like name stays.
void removeStagingFolders(const QString &kept)
{
    const QStringList folders = QDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &folder : folders) {
        if (folder != kept && (ImportJournal::isStagingFolder(folder)
                               || ImportJournal::isUnmarkedStaging(folder))) {
            qCDebug(lcHelper) << "staging folder removed" << folder;
            QDir(folder).removeRecursively();
        }
    }
}

} // namespace

ImportRecovery::Outcome ImportRecovery::recover(QString *failure)
{
    removeJournalTemporaries();
    if (!ImportJournal::exists()) {
        removeStagingFolders(QString());
        return Outcome::Nothing;
    }
    ImportJournal journal;
    if (!journal.load()) {
        // The journal emptied, cut short or replaced: its copy in the
        // staging folder says what the import had done. Without one nothing
        // tells which files moved, and nothing is guessed.
        if (!journal.loadCopy()) {
            if (failure)
                *failure = QDir::current().absoluteFilePath(ImportJournal::fileName());
            // A whole journal that is not one of this program's, or leads
            // out of its folders, is not obeyed.
            return ImportJournal::isTorn() ? Outcome::Unreadable : Outcome::Failed;
        }
        qCDebug(lcHelper) << "import journal unreadable; its copy is followed" << journal.staging();
    }
    const ImportJournal::Outcome outcome = journal.run();
    if (outcome != ImportJournal::Outcome::Failed)
        removeStagingFolders(QString());
    switch (outcome) {
    case ImportJournal::Outcome::Finished:
        return Outcome::Finished;
    case ImportJournal::Outcome::RolledBack:
        return Outcome::RolledBack;
    case ImportJournal::Outcome::Failed:
    case ImportJournal::Outcome::Stopped:
        break;
    }
    removeStagingFolders(journal.staging());
    if (failure)
        *failure = QDir::current().absoluteFilePath(journal.failedPath());
    return Outcome::Failed;
}

bool ImportRecovery::run(QWidget *parent)
{
    QString failure;
    const Outcome outcome = recover(&failure);
    Message::Request request;
    // Paths are shown as they stand, never read as markup.
    request.textFormat = Qt::PlainText;
    switch (outcome) {
    case Outcome::Nothing:
        return true;
    case Outcome::Finished:
        request.icon = QMessageBox::Information;
        request.text = QStringLiteral(
                "Poprzedni import danych został przerwany. Dokończono go: lista użytkowników "
                "i bazy danych pochodzą teraz z archiwum, a poprzednie bazy danych znajdują się "
                "w katalogu backup.");
        break;
    case Outcome::RolledBack:
        request.icon = QMessageBox::Information;
        request.text = QStringLiteral(
                "Poprzedni import danych został przerwany. Wycofano go: lista użytkowników "
                "i bazy danych są takie jak przed importem.");
        break;
    case Outcome::Unreadable:
        request.text = QStringLiteral(
                "Poprzedni import danych został przerwany, a jego dziennik „%1” jest pusty lub "
                "niepełny i nie ma jego kopii. Nie wiadomo, które pliki import zdążył przenieść "
                "ani których baz danych dotyczy lista użytkowników, więc żadna baza danych nie "
                "zostanie otwarta. Bazy danych przeniesione przez import są w katalogu „%2” "
                "(pliki removed_… z notatkami, czyje to dane). Usuń plik dziennika, uruchom "
                "program Kopie zapasowe i zaimportuj to samo archiwum jeszcze raz.")
                               .arg(QDir::toNativeSeparators(failure),
                                    QDir::toNativeSeparators(
                                            QDir::current().absoluteFilePath(QStringLiteral("backup"))));
        break;
    case Outcome::Failed:
        request.text = QStringLiteral(
                "Poprzedni import danych został przerwany i nie udało się go ani dokończyć, "
                "ani wycofać (%1). Żadna baza danych nie zostanie otwarta; usuń przeszkodę "
                "i uruchom program ponownie.").arg(QDir::toNativeSeparators(failure));
        break;
    }
    Message::show(parent, request);
    return outcome != Outcome::Failed && outcome != Outcome::Unreadable;
}
