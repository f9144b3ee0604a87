#include "ImportJournal.h"

#include "BackupCopy.h"
#include "DatabaseFile.h"
#include "FileCopy.h"
#include "Logging.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const char *const JournalPhases[] = { "staging", "replacing", "rolling back" };

// A name of a file directly inside the folder, as the journal must hold it:
// nothing that leads out of the folder.
bool isInside(const QString &path, const QString &folder)
{
    if (!path.startsWith(folder + QLatin1Char('/')))
        return false;
    const QString name = path.mid(folder.size() + 1);
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
            && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool pathExists(const QString &path)
{
    return QFileInfo::exists(path);
}

// True when a name is taken: by a file, or by a symbolic link, even one that
// points nowhere.
bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The file by which the import knows its staging folder.
const char *const StagingMark = ".vestrano-import";
// The journal's copy in the staging folder.
const char *const JournalCopy = ".vestrano-import.journal";
// The line of the mark that holds the import's identifier.
const char *const MarkIdLine = "Import: ";

// Removes the staging folder, and nothing when it is not the import's. The
// journal's copy goes first and the mark last, so that a stop in between
// leaves a marked folder with no record, which the next start removes.
void removeStaging(const QString &staging)
{
    if (!ImportJournal::isStagingFolder(staging))
        return;
    QFile::remove(ImportJournal::copyPath(staging));
    const QDir folder(staging);
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                 | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry != QLatin1String(StagingMark))
            QFile::remove(folder.filePath(entry));
    }
    QDir(staging).removeRecursively();
}

// Moves a file by renaming it; never replaces an existing file. Where the
// folders lie on different file systems, a complete copy is made under a
// passing name, renamed when complete, and the source removed after it: the
// copy under its final name is always whole.
bool moveFile(const QString &from, const QString &to)
{
    if (present(to)) {
        qCDebug(lcHelper) << "move refused, target exists" << from << to;
        return false;
    }
    if (QDir().rename(from, to))
        return true;
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    const FileCopy::Result copy = FileCopy::copy(from, part);
    if (!copy.written || !QDir().rename(part, to)) {
        qCDebug(lcHelper) << "file not moved" << from << to << copy.error;
        QFile::remove(part);
        return false;
    }
    FileCopy::syncFolder(QFileInfo(to).path());
    return QFile::remove(from);
}

} // namespace

QString ImportJournal::fileName()
{
    return QStringLiteral("import.journal");
}

bool ImportJournal::exists()
{
    return pathExists(fileName());
}

bool ImportJournal::isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^import\\.journal\\.[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

bool ImportJournal::isStagingName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^import-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

QString ImportJournal::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool ImportJournal::markStaging(const QString &folder, const QString &id)
{
    return FileCopy::replaceWhole(QDir(folder).filePath(QLatin1String(StagingMark)),
                                  QStringLiteral("Katalog tymczasowy importu danych.\n%1%2\n")
                                          .arg(QLatin1String(MarkIdLine), id)
                                          .toUtf8());
}

QString ImportJournal::stagingId(const QString &folder)
{
    QFile mark(QDir(folder).filePath(QLatin1String(StagingMark)));
    if (!mark.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(mark.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String(MarkIdLine)))
            return line.mid(int(qstrlen(MarkIdLine)));
    }
    return QString();
}

QStringList ImportJournal::stagingFolders()
{
    QStringList marked;
    const QStringList folders = QDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                 QDir::Name);
    for (const QString &folder : folders) {
        if (isStagingFolder(folder))
            marked.append(folder);
    }
    return marked;
}

bool ImportJournal::isStagingFolder(const QString &folder)
{
    return isStagingName(QFileInfo(folder).fileName())
            && QFileInfo(QDir(folder).filePath(QLatin1String(StagingMark))).isFile();
}

bool ImportJournal::isUnmarkedStaging(const QString &folder)
{
    if (!isStagingName(QFileInfo(folder).fileName()) || !QFileInfo(folder).isDir())
        return false;
    static const QRegularExpression passing(QLatin1Char('^')
                                            + QRegularExpression::escape(QLatin1String(StagingMark))
                                            + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                       | QDir::Hidden | QDir::System);
    return std::all_of(entries.cbegin(), entries.cend(), [](const QString &entry) {
        return passing.match(entry).hasMatch();
    });
}

bool ImportJournal::isTorn()
{
    QFile file(fileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    QJsonDocument::fromJson(file.readAll(), &error);
    return error.error != QJsonParseError::NoError;
}

QString ImportJournal::copyPath(const QString &staging)
{
    return QDir(staging).filePath(QLatin1String(JournalCopy));
}

bool ImportJournal::load()
{
    return read(fileName());
}

bool ImportJournal::loadCopy(const QString &folder)
{
    // A copy speaks for its own folder only.
    return QFileInfo(copyPath(folder)).isFile() && read(copyPath(folder)) && m_staging == folder
            && namesItsStaging();
}

bool ImportJournal::namesItsStaging() const
{
    return isStagingFolder(m_staging) && stagingId(m_staging) == m_id;
}

bool ImportJournal::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject journal = QJsonDocument::fromJson(file.readAll()).object();
    const auto phase = std::find(std::begin(JournalPhases), std::end(JournalPhases),
                                 journal.value(QStringLiteral("phase")).toString());
    m_staging = journal.value(QStringLiteral("staging")).toString();
    // A journal of an earlier version holds none, as its mark does.
    m_id = journal.value(QStringLiteral("import")).toString();
    if (phase == std::end(JournalPhases) || !isStagingName(m_staging)) {
        qCDebug(lcHelper) << "not an import journal" << path;
        return false;
    }
    m_phase = Phase(phase - std::begin(JournalPhases));

    m_originals.clear();
    m_staged.clear();
    m_users.clear();
    const QString databases = QStringLiteral("databases");
    bool valid = true;
    for (const QJsonValue &value : journal.value(QStringLiteral("originals")).toArray()) {
        const Original original{ value[QLatin1String("path")].toString(),
                                 value[QLatin1String("copy")].toString(),
                                 { value[QLatin1String("ownerKey")].toString(),
                                   value[QLatin1String("ownerName")].toString() },
                                 value[QLatin1String("link")].toString() };
        valid = valid && isInside(original.path, databases)
                && (original.copy.isEmpty() || isInside(original.copy, QStringLiteral("backup")));
        m_originals.append(original);
    }
    for (const QJsonValue &value : journal.value(QStringLiteral("staged")).toArray()) {
        const Staged staged{ value[QLatin1String("file")].toString(),
                             value[QLatin1String("target")].toString() };
        valid = valid && isInside(staged.file, m_staging) && isInside(staged.target, databases);
        m_staged.append(staged);
    }
    for (const QJsonValue &value : journal.value(QStringLiteral("users")).toArray()) {
        const QJsonValue name = value[QLatin1String("name")];
        const User user{ name.isNull() ? QString() : name.toString(),
                         value[QLatin1String("database")].toString() };
        valid = valid && isInside(user.database, databases);
        m_users.append(user);
    }
    if (!valid)
        qCDebug(lcHelper) << "import journal names a path outside its folders";
    return valid;
}

bool ImportJournal::save()
{
    QJsonArray originals;
    for (const Original &original : std::as_const(m_originals)) {
        originals.append(QJsonObject{ { QStringLiteral("path"), original.path },
                                      { QStringLiteral("copy"), original.copy },
                                      { QStringLiteral("ownerKey"), original.owner.key },
                                      { QStringLiteral("ownerName"), original.owner.name },
                                      { QStringLiteral("link"), original.link } });
    }
    QJsonArray staged;
    for (const Staged &file : std::as_const(m_staged)) {
        staged.append(QJsonObject{ { QStringLiteral("file"), file.file },
                                   { QStringLiteral("target"), file.target } });
    }
    QJsonArray users;
    for (const User &user : std::as_const(m_users)) {
        users.append(QJsonObject{
                { QStringLiteral("name"), user.name.isNull() ? QJsonValue() : user.name },
                { QStringLiteral("database"), user.database } });
    }
    const QJsonObject journal{
        { QStringLiteral("import"), m_id },
        { QStringLiteral("phase"), QLatin1String(JournalPhases[int(m_phase)]) },
        { QStringLiteral("staging"), m_staging },
        { QStringLiteral("originals"), originals },
        { QStringLiteral("staged"), staged },
        { QStringLiteral("users"), users },
    };
    // Whole or not at all: a journal is either its former text or this one.
    // The copy first: it is never behind the journal.
    const QByteArray text = QJsonDocument(journal).toJson();
    if (isStagingFolder(m_staging) && !FileCopy::replaceWhole(copyPath(m_staging), text))
        return false;
    return FileCopy::replaceWhole(fileName(), text);
}

bool ImportJournal::removeFiles()
{
    QFile::remove(fileName());
    FileCopy::syncFolder(QStringLiteral("."));
    if (!step(QStringLiteral("journal removed")))
        return false;
    removeStaging(m_staging);
    return true;
}

ImportJournal::Outcome ImportJournal::run()
{
    m_failedStep = Step::None;
    m_failedPath.clear();
    switch (m_phase) {
    case Phase::Staging:
    case Phase::RollingBack:
        return rollBack();
    case Phase::Replacing:
        break;
    }
    const Outcome outcome = finish();
    // A user list that could not be written is written at the next start:
    // every database is in place by then.
    if (outcome != Outcome::Failed || m_failedStep == Step::Users)
        return outcome;
    const Step failedStep = m_failedStep;
    const QString failedPath = m_failedPath;
    m_phase = Phase::RollingBack;
    if (!save())
        return fail(Step::Journal, fileName());
    const Outcome undone = rollBack();
    if (undone == Outcome::RolledBack) {
        m_failedStep = failedStep;
        m_failedPath = failedPath;
    }
    return undone;
}

ImportJournal::Outcome ImportJournal::finish()
{
    // Every former file leaves "databases" before any staged one takes a
    // name there.
    for (int i = 0; i < m_originals.size(); ++i) {
        if (!moveOut(i))
            return fail(Step::MoveOut, m_originals.at(i).path);
        if (!step(QStringLiteral("moved ") + m_originals.at(i).path))
            return Outcome::Stopped;
    }
    FileCopy::syncFolder(QStringLiteral("backup"));
    for (const Staged &staged : std::as_const(m_staged)) {
        if (pathExists(staged.file) && !moveFile(staged.file, staged.target))
            return fail(Step::MoveIn, staged.target);
        if (!step(QStringLiteral("moved in ") + staged.target))
            return Outcome::Stopped;
    }
    FileCopy::syncFolder(QStringLiteral("databases"));
    if (!writeUsers())
        return fail(Step::Users, QSettings().fileName());
    if (!step(QStringLiteral("users written")))
        return Outcome::Stopped;
    return removeFiles() ? Outcome::Finished : Outcome::Stopped;
}

ImportJournal::Outcome ImportJournal::rollBack()
{
    // The staged databases leave "databases" first, so that every name there
    // is free for the former file that had it.
    for (auto staged = m_staged.crbegin(); staged != m_staged.crend(); ++staged) {
        if (!pathExists(staged->file) && pathExists(staged->target)) {
            if (!moveFile(staged->target, staged->file))
                return fail(Step::MoveBack, staged->target);
            if (!step(QStringLiteral("returned ") + staged->target))
                return Outcome::Stopped;
        }
    }
    for (auto original = m_originals.crbegin(); original != m_originals.crend(); ++original) {
        if (!original->link.isEmpty()) {
            const bool changed = !present(original->path)
                    || (!original->copy.isEmpty() && present(original->copy));
            if (!restore(*original))
                return fail(Step::MoveBack, original->path);
            if (changed && !step(QStringLiteral("restored ") + original->path))
                return Outcome::Stopped;
            continue;
        }
        if (original->copy.isEmpty())
            continue;
        QFile::remove(original->copy + QStringLiteral(".part"));
        if (!pathExists(original->copy)) {
            QFile::remove(BackupCopy::notePath(original->copy));
            continue;
        }
        // Both: a copy to another file system that was stopped before the
        // former file was removed.
        if (pathExists(original->path) ? !QFile::remove(original->copy)
                                     : !moveFile(original->copy, original->path))
            return fail(Step::MoveBack, original->path);
        QFile::remove(BackupCopy::notePath(original->copy));
        if (!step(QStringLiteral("restored ") + original->path))
            return Outcome::Stopped;
    }
    // The former files are all back where they were (one that is not holds
    // the journal for the next start).
    for (const Original &original : std::as_const(m_originals)) {
        if (!present(original.path))
            return fail(Step::MoveBack, original.path);
    }
    FileCopy::syncFolder(QStringLiteral("databases"));
    return removeFiles() ? Outcome::RolledBack : Outcome::Stopped;
}

ImportJournal::Outcome ImportJournal::fail(Step step, const QString &path)
{
    qCDebug(lcHelper) << "import step failed" << int(step) << path;
    m_failedStep = step;
    m_failedPath = path;
    return Outcome::Failed;
}

int ImportJournal::databaseOf(int index) const
{
    const QString path = m_originals.at(index).path;
    for (const QString &suffix : DatabaseFile::companionSuffixes()) {
        if (!path.endsWith(suffix))
            continue;
        const QString database = path.chopped(suffix.size());
        for (int i = 0; i < m_originals.size(); ++i) {
            if (i != index && m_originals.at(i).path == database)
                return i;
        }
    }
    return -1;
}

bool ImportJournal::chooseCopy(int index)
{
    Original &original = m_originals[index];
    if (!original.copy.isEmpty())
        return true;
    // A journal or log keeps its database's name, so that SQLite finds it
    // beside the copy.
    const int database = databaseOf(index);
    if (database >= 0) {
        if (!chooseCopy(database))
            return false;
        const QString &path = m_originals.at(database).path;
        original.copy = m_originals.at(database).copy + original.path.mid(path.size());
    } else {
        original.copy = BackupCopy::nextPath(QStringLiteral("removed"));
    }
    // The name is kept before anything moves.
    return save();
}

bool ImportJournal::moveOut(int index)
{
    const bool linked = !m_originals.at(index).link.isEmpty();
    if (linked) {
        const Original &original = m_originals.at(index);
        // Gone long ago: a staged database has its name.
        if (movedIn(original.path))
            return true;
        // A link that points nowhere has no data to keep: it goes alone,
        // with no copy and no note.
        if (original.copy.isEmpty() && !pathExists(original.path))
            return !QFileInfo(original.path).isSymLink() || QFile::remove(original.path);
    }
    if (!chooseCopy(index))
        return false;
    const Original &original = m_originals.at(index);
    // No copy goes to "backup" without its note of whose it is; one written
    // before a stop stays as it was.
    if (databaseOf(index) < 0 && !pathExists(BackupCopy::notePath(original.copy))
            && !BackupCopy::writeNote(original.copy, original.path, original.owner, original.link))
        return false;
    if (linked)
        return copyOut(original);
    QFile::remove(original.copy + QStringLiteral(".part"));
    if (pathExists(original.copy)) {
        // Moved already; or copied to another file system, the former file
        // still to be removed, unless a staged database has its name now.
        if (QFileInfo(original.path).isFile() && !movedIn(original.path))
            return QFile::remove(original.path);
        return true;
    }
    return moveFile(original.path, original.copy);
}

bool ImportJournal::copyOut(const Original &original)
{
    const QString part = original.copy + QStringLiteral(".part");
    DatabaseFile::remove(part);
    if (!present(original.copy) && pathExists(original.path)) {
        // The data, with every committed row; a copy under its final name
        // is whole.
        const FileCopy::Result copy = DatabaseFile::copy(original.path, part);
        if (!copy.written || !QDir().rename(part, original.copy)) {
            qCDebug(lcHelper) << "linked file not copied" << original.path << original.link
                              << copy.error;
            DatabaseFile::remove(part);
            return false;
        }
        FileCopy::syncFolder(QStringLiteral("backup"));
    }
    // The link itself; the file it points to stays where it is.
    if (QFileInfo(original.path).isSymLink())
        return QFile::remove(original.path);
    return true;
}

bool ImportJournal::restore(const Original &original)
{
    if (!present(original.path)) {
        std::error_code error;
        std::filesystem::create_symlink(std::filesystem::path(original.link.toStdU16String()),
                                        std::filesystem::path(original.path.toStdU16String()),
                                        error);
        if (error) {
            qCDebug(lcHelper) << "link not made again" << original.path << original.link
                              << error.message().c_str();
            return false;
        }
    }
    if (original.copy.isEmpty())
        return true;
    DatabaseFile::remove(original.copy + QStringLiteral(".part"));
    // The data are where the link points.
    if (present(original.copy) && !QFile::remove(original.copy))
        return false;
    QFile::remove(BackupCopy::notePath(original.copy));
    return true;
}

bool ImportJournal::movedIn(const QString &path) const
{
    return std::any_of(m_staged.cbegin(), m_staged.cend(), [&path](const Staged &staged) {
        return staged.target == path && !pathExists(staged.file);
    });
}

bool ImportJournal::writeUsers() const
{
    Settings settings;
    settings.remove(QStringLiteral("users"));
    settings.beginGroup(QStringLiteral("users"));
    for (int i = 0; i < m_users.size(); ++i) {
        const QString key = QStringLiteral("user_%1").arg(i + 1);
        settings.setValue(key + QStringLiteral("/name"), m_users.at(i).name);
        settings.setValue(key + QStringLiteral("/database"), m_users.at(i).database);
    }
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCDebug(lcHelper) << "user list not written" << settings.status();
        return false;
    }
    return true;
}

bool ImportJournal::step(const QString &name) const
{
#ifdef VESTRANO_TEST_SEAMS
    return !m_hook || m_hook(name);
#else
    Q_UNUSED(name)
    return true;
#endif
}
