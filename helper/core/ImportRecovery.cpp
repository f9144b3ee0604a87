/*
 * Brings an interrupted import to one end before the databases are used, or reports why it cannot.
 * recover() clears leftover temporary files, reads the journal and the copy in each marked staging
 * folder, and picks the single record that governs; that record's run() then finishes or undoes
 * the import. Where records compete, it moves nothing and describes what lies where. run() turns
 * the outcome into a message, and its result tells the caller whether to go on. Paths are
 * relative, so the data directory must be the current one.
 */
#include "ImportRecovery.h"

#include "BackupCopy.h"
#include "ImportJournal.h"
#include "Logging.h"
#include "Message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Temporary files through which a stopped process was writing the journal
// or a note beside a copy in "backup": the file itself is whole, under its
// own name, or missing.
void removeTemporaries(const QString &folder, bool (*isTemporary)(const QString &name))
{
    const QDir dir(folder);
    // The names are listed once, before anything is deleted, so the loop does not walk a directory
    // that changes under it. A folder that does not exist gives an empty list and nothing happens.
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
    // "." is the data directory, where the journal lies; the notes lie beside the copies in
    // "backup". Each folder gets its own name test, so files with other names stay.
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
        // The kept name is compared first, so that folder is spared whatever it holds. A null name
        // spares none, as no directory entry has an empty name. Folders not yet marked are taken
        // too, since the mark is written only after the folder is made.
        if (folder != kept && (ImportJournal::isStagingFolder(folder)
                               || ImportJournal::isUnmarkedStaging(folder))) {
            qCDebug(lcHelper) << "staging folder removed" << folder;
            QDir(folder).removeRecursively();
        }
    }
}

// How the journal file itself reads. Torn and Foreign both mean that load() failed; isTorn() tells
// them apart. Whole says only that the text was read: whether its staging folder is there and
// carries the same identifier is asked separately with namesItsStaging().
enum class JournalState { Missing, Torn, Foreign, Whole };

// A marked staging folder and the journal's copy in it.
struct Record
{
    QString folder;
    // A copy lies in the folder.
    bool copied = false;
    // It reads whole and names this folder with the identifier of its mark.
    bool own = false;
    // Meaningful only while own is true. Without a copy file it keeps its default state, and after
    // a failed loadCopy() nothing here reads it.
    ImportJournal copy;

    // True when the folder may hold the only word of files moved: a copy
    // that is not its own, or its own past the staging. A copy that says
    // the import was staging tells that nothing moved.
    bool live() const
    {
        // The order matters: the phase is looked at only once the copy is known to be the folder's
        // own. A folder with no copy is not live, one with an unreadable copy is, and one with its
        // own copy is live in Replacing or RollingBack but not in Staging.
        return copied && (!own || copy.phase() != ImportJournal::Phase::Staging);
    }
};

QList<Record> stagingRecords()
{
    QList<Record> records;
    const QStringList folders = ImportJournal::stagingFolders();
    for (const QString &folder : folders) {
        Record record;
        record.folder = folder;
        record.copied = QFileInfo(ImportJournal::copyPath(folder)).isFile();
        // loadCopy() runs only where a copy file was found, so own implies copied. The later
        // checks rely on this.
        record.own = record.copied && record.copy.loadCopy(folder);
        records.append(record);
    }
    return records;
}

QString shown(const QString &path)
{
    // With "/data" as the current directory, "backup" becomes "/data/backup"; a path that is
    // already absolute keeps its place.
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(path));
}

QString phaseText(ImportJournal::Phase phase)
{
    // The texts begin in lower case and have no full stop because they are set into the middle of
    // longer sentences. There is no default case, so a compiler can warn when a new phase lacks
    // its text; the return after the switch serves only a value outside the enumeration.
    switch (phase) {
    case ImportJournal::Phase::Staging:
        return QStringLiteral("import nie przeniósł jeszcze żadnego pliku");
    case ImportJournal::Phase::Replacing:
        return QStringLiteral("import przenosił bazy danych: poprzednie do katalogu backup, "
                              "te z archiwum do katalogu databases");
    case ImportJournal::Phase::RollingBack:
        return QStringLiteral("import był wycofywany");
    }
    return QString();
}

// What lies where, as lines for the user: the journal, each staging folder
// with its record, the copies in "backup" and the databases in place.
QString whatLiesWhere(JournalState state, const ImportJournal &journal,
                      const QList<Record> &records)
{
    QStringList lines;
    const QString journalPath = shown(ImportJournal::fileName());
    switch (state) {
    case JournalState::Missing:
        lines.append(QStringLiteral("dziennika importu „%1” nie ma;").arg(journalPath));
        break;
    case JournalState::Torn:
        lines.append(QStringLiteral("dziennik importu „%1” jest pusty lub niepełny;")
                             .arg(journalPath));
        break;
    case JournalState::Foreign:
        lines.append(QStringLiteral("plik „%1” nie jest dziennikiem importu tego programu;")
                             .arg(journalPath));
        break;
    case JournalState::Whole:
        if (journal.namesItsStaging()) {
            // All values go into one arg() call, which fills the places in a single pass. Chained
            // calls would search the inserted paths as well, and a folder name containing "%2"
            // would be altered.
            lines.append(QStringLiteral("dziennik importu „%1” opisuje import z katalogu "
                                        "tymczasowego „%2”, według niego %3;")
                                 .arg(journalPath, shown(journal.staging()),
                                      phaseText(journal.phase())));
        } else if (ImportJournal::isStagingFolder(journal.staging())) {
            lines.append(QStringLiteral("dziennik importu „%1” opisuje inny import niż ten, "
                                        "którego bazy danych są w katalogu „%2” (według "
                                        "dziennika %3);")
                                 .arg(journalPath, shown(journal.staging()),
                                      phaseText(journal.phase())));
        } else {
            lines.append(QStringLiteral("dziennik importu „%1” opisuje import z katalogu "
                                        "tymczasowego „%2”, którego nie ma (według dziennika "
                                        "%3);")
                                 .arg(journalPath, shown(journal.staging()),
                                      phaseText(journal.phase())));
        }
        break;
    }
    for (const Record &record : records) {
        const QString folder = shown(record.folder);
        if (!record.copied) {
            lines.append(QStringLiteral("katalog tymczasowy „%1”: bazy danych z archiwum, bez "
                                        "zapisu importu;").arg(folder));
        } else if (record.own) {
            lines.append(QStringLiteral("katalog tymczasowy „%1”: bazy danych z archiwum i zapis "
                                        "importu, według którego %2;")
                                 .arg(folder, phaseText(record.copy.phase())));
        } else {
            lines.append(QStringLiteral("katalog tymczasowy „%1”: bazy danych z archiwum i zapis "
                                        "importu, który jest nieczytelny albo nie należy do tego "
                                        "katalogu;").arg(folder));
        }
    }
    lines.append(QStringLiteral("katalog „%1”: bazy danych przeniesione przez import (pliki "
                                "removed_… z notatkami, czyje to dane);")
                         .arg(shown(QStringLiteral("backup"))));
    lines.append(QStringLiteral("katalog „%1”: bazy danych, które są teraz na miejscu.")
                         .arg(shown(QStringLiteral("databases"))));
    // The separator stands only between lines, so the first dash is added by hand. At least three
    // lines are always present: the journal, "backup" and "databases".
    return QStringLiteral("– ") + lines.join(QStringLiteral("\n– "));
}

} // namespace

ImportRecovery::Outcome ImportRecovery::recover(QString *detail)
{
    removeJournalTemporaries();
    const QList<Record> records = stagingRecords();
    ImportJournal journal;
    JournalState state = JournalState::Missing;
    if (ImportJournal::exists()) {
        // isTorn() is asked only after load() has failed. From here on the journal's contents are
        // used only in the Whole state, or after a copy has replaced them.
        state = journal.load() ? JournalState::Whole
                               : ImportJournal::isTorn() ? JournalState::Torn
                                                         : JournalState::Foreign;
    }
    // Counts the folders that may record moved files, leaving out the one named. A count above
    // zero means a second import may have moved files, and following one record could then spoil
    // the other's.
    const auto live = [&records](const QString &except) {
        return std::count_if(records.cbegin(), records.cend(), [&except](const Record &record) {
            return record.live() && record.folder != except;
        });
    };

    bool decided = false;
    if (state == JournalState::Whole && journal.namesItsStaging()) {
        // The journal of the import whose folder is here governs, unless
        // another folder holds the record of files moved by another.
        decided = live(journal.staging()) == 0;
    } else {
        // A missing journal with a copy still in Staging ends here: nothing had moved, so removing
        // the folder is the whole undoing. If the journal is torn instead, the same copy is
        // followed below and its run() undoes the import.
        if (state == JournalState::Missing && live(QString()) == 0) {
            // No import recorded a move: what staging folders are left go.
            removeStagingFolders(QString());
            return Outcome::Nothing;
        }
        // The journal is missing, cannot be read or is another import's:
        // the copy that is its own folder's record governs, when it is the
        // one record there is.
        const auto own = std::find_if(records.cbegin(), records.cend(),
                                      [](const Record &record) { return record.own; });
        // Exactly one is required, even if the others are only in Staging. With folder A in
        // Staging and B in Replacing, both their own, the count is 2 and the case stays undecided.
        const bool oneOwn = std::count_if(records.cbegin(), records.cend(),
                                          [](const Record &record) { return record.own; })
                == 1;
        // oneOwn must be tested first: when no record is its own, the iterator is the end of the
        // list and must not be read.
        if (oneOwn && live(own->folder) == 0) {
            qCDebug(lcHelper) << "import journal" << int(state) << "; the copy is followed"
                              << own->folder;
            journal = own->copy;
            // Unreadable is kept for a torn journal with no copy at all. If a copy exists but is
            // not its folder's own, the user gets the full list under Undecided instead.
            decided = true;
        } else if (state == JournalState::Torn
                   && std::none_of(records.cbegin(), records.cend(),
                                   [](const Record &record) { return record.copied; })) {
            if (detail)
                *detail = shown(ImportJournal::fileName());
            return Outcome::Unreadable;
        }
    }
    // Leaves before run() and before any staging folder is removed, so every record stays for the
    // user to choose from. The next start weighs what remains afresh.
    if (!decided) {
        qCDebug(lcHelper) << "interrupted import undecided: journal" << int(state)
                          << "staging folders" << records.size();
        if (detail)
            *detail = whatLiesWhere(state, journal, records);
        return Outcome::Undecided;
    }

    const ImportJournal::Outcome outcome = journal.run();
    switch (outcome) {
    case ImportJournal::Outcome::Finished:
        // No other live folder existed when the record was chosen, so those still here hold no
        // record of moved files.
        removeStagingFolders(QString());
        return Outcome::Finished;
    case ImportJournal::Outcome::RolledBack:
        removeStagingFolders(QString());
        return Outcome::RolledBack;
    case ImportJournal::Outcome::Failed:
    case ImportJournal::Outcome::Stopped:
        break;
    }
    // The import has not ended, so its own staging folder must stay: it may hold databases not yet
    // moved in, and the copy the next start may need. Only the other folders go.
    removeStagingFolders(journal.staging());
    if (detail)
        *detail = shown(journal.failedPath());
    return Outcome::Failed;
}

bool ImportRecovery::run(QWidget *parent)
{
    QString detail;
    const Outcome outcome = recover(&detail);
    Message::Request request;
    // Paths are shown as they stand, never read as markup.
    request.textFormat = Qt::PlainText;
    switch (outcome) {
    // The usual start: no message is shown.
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
                               .arg(detail, shown(QStringLiteral("backup")));
        break;
    case Outcome::Undecided:
        request.text = QStringLiteral(
                "Poprzedni import danych został przerwany, a jego zapisy nie pozwalają ustalić, "
                "które pliki import zdążył przenieść. Żadna baza danych nie zostanie otwarta "
                "i niczego nie zmieniono. W katalogu danych „%1” są:\n%2\n\nUsuń ten zapis, "
                "który nie należy do przerwanego importu (dziennik albo katalog tymczasowy), "
                "i uruchom program ponownie: import zostanie dokończony albo wycofany według "
                "zapisu, który pozostanie. Katalog tymczasowy może zawierać jedyną kopię "
                "importowanych baz danych.")
                               .arg(QDir::toNativeSeparators(QDir::currentPath()), detail);
        break;
    case Outcome::Failed:
        request.text = QStringLiteral(
                "Poprzedni import danych został przerwany i nie udało się go ani dokończyć, "
                "ani wycofać (%1). Żadna baza danych nie zostanie otwarta; usuń przeszkodę "
                "i uruchom program ponownie.").arg(detail);
        break;
    }
    Message::show(parent, request);
    // True only when the users and databases belong together, either the new ones or the former
    // ones. On false the caller must open no database, as the messages promise.
    return outcome != Outcome::Failed && outcome != Outcome::Unreadable
            && outcome != Outcome::Undecided;
}
