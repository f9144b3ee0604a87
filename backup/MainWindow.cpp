/*
 * Drives the backup window: one list shows the installation's users and databases for export, the
 * other the contents of a chosen archive for import. Export and import both take an InstanceLock
 * on the current directory before their work, run it inside a block that owns a BackupProgress,
 * and report the result once that block has ended. An import goes through open, stage and replace,
 * and its messages depend on how far it came. The fileName field carries the chosen path from
 * selection to preview and import, and a rejected archive clears it.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "BackupExport.h"
#include "BackupImport.h"
#include "BackupProgress.h"
#include "HelpPage.h"

#include "Clock.h"
#include "DatabaseFile.h"
#include "FileDialog.h"
#include "ImportJournal.h"
#include "Message.h"
#include "ProgramDirectory.h"
#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const ArchiveFilter = "Kopia zapasowa (*.backup)";
const char *const ArchiveSuffix = "backup";

const char *const ImportQuestion =
        "Wraz z importem danych stara lista użytkowników oraz bazy danych zostaną zastąpione "
        "tymi pochodzącymi z archiwum. Zaimportowane bazy danych zostaną umieszczone w katalogu "
        "<i>databases</i>. Prywatne ustawienia użytkowników zostaną przywrócone do stanu "
        "domyślnego. Czy chcesz kontynuować?";
const char *const ImportDone =
        "Dokonano importu danych. <br><b>Zamknij i uruchom ponownie program Vestrano!</b>";
// Takes the user's name as it is, because warning() shows the text as plain text; escaping it here
// would put the entities on the screen.
const char *const ChecksumMismatch =
        "Wystąpiły problemy z importem bazy danych %1. Sumy kontrolne nie zgadzają się.";
// Promises that the data is unchanged, so it may be added only where replace() has not run or its
// outcome was RolledBack.
const char *const ImportAborted =
        "Import danych przerwano; dotychczasowe dane nie zostały zmienione.";

// Returns the text with its %1 still open; menuAction puts the current year there. A literal
// percent sign followed by a digit would be taken for another place to fill.
QString aboutText()
{
    return QStringLiteral(
            "<p>Program przygotowuje kopię zapasową danych aplikacji <b>Vestrano</b>.</p>"
            "<p><i>Program jest chroniony prawem autorskim. Kopiowanie, rozpowszechnianie i "
            "modyfikowanie programu bez zgody producenta jest zabronione.</i></p>"
            "<p>Program korzysta z darmowego zestawu ikon: www.brovik.pl/ikony</p>"
            "<p>Copyright &copy; %1 Brovik</p>");
}

// A warning whose text is shown as it stands: names from archives and
// settings are never read as markup.
void warning(QWidget *parent, const QString &text)
{
    Message::Request request;
    request.text = text;
    request.textFormat = Qt::PlainText;
    Message::show(parent, request);
}

// Why the replacement of the users and databases did not end, and where
// that left them.
QString replaceFailure(const BackupImport &import, ImportJournal::Outcome outcome)
{
    const QString name = QFileInfo(import.failedPath()).fileName();
    QString reason;
    // The steps that move a database name only its file, since the sentence already says which
    // folder was meant. The other steps give the whole path.
    switch (import.failedStep()) {
    case ImportJournal::Step::MoveOut:
        reason = QStringLiteral("Nie udało się wykonać kopii bazy danych %1 w katalogu backup.")
                         .arg(name);
        break;
    case ImportJournal::Step::MoveIn:
        reason = QStringLiteral("Nie udało się umieścić bazy danych %1 w katalogu databases.")
                         .arg(name);
        break;
    case ImportJournal::Step::Users:
        // Returns at once, because neither ending below fits: the new databases stay in place and
        // the former ones in backup, so the import is neither undone nor waiting to be undone.
        return QStringLiteral("Nie udało się zapisać listy użytkowników w pliku %1. Bazy danych "
                              "z archiwum są już na miejscu, a poprzednie w katalogu backup; "
                              "import zostanie dokończony przy następnym uruchomieniu programu.")
                .arg(QDir::toNativeSeparators(import.failedPath()));
    case ImportJournal::Step::Journal:
    case ImportJournal::Step::MoveBack:
    case ImportJournal::Step::None:
        // A relative path is completed from the current directory, which is the data directory; an
        // absolute one passes through absoluteFilePath unchanged.
        reason = QStringLiteral("Nie udało się zapisać pliku %1.")
                         .arg(QDir::toNativeSeparators(
                                 QDir::current().absoluteFilePath(import.failedPath())));
        break;
    }
    if (outcome == ImportJournal::Outcome::RolledBack)
        return reason + QLatin1Char(' ') + QString::fromUtf8(ImportAborted);
    return reason + QStringLiteral(" Import danych nie powiódł się, a dotychczasowych danych nie "
                                   "udało się przywrócić. Poprzednie bazy danych znajdują się w "
                                   "katalogu backup; przywracanie zostanie dokończone przy "
                                   "następnym uruchomieniu programu.");
}

// Where the former databases went and whose they were, as the import's
// final message tells it; the note beside each copy says the same. Of a
// database that was a symbolic link the copy holds the data of the file it
// pointed to, which stays where it is; the link is gone.
QString removedText(const QList<ImportJournal::Original> &removed)
{
    QStringList lines;
    // Builds one line for each former database, in one of three forms: an ordinary file, a link
    // whose data was copied, and a link that had nothing to copy. Companion files are passed over,
    // so that a database isn't listed again for them.
    for (const ImportJournal::Original &original : removed) {
        if (DatabaseFile::isCompanionName(original.path))
            continue;
        // The lines end up in a message built as HTML, so each path and name is escaped before it
        // is put in. The tags added around them must stay unescaped.
        const QString copy = QDir::toNativeSeparators(original.copy).toHtmlEscaped();
        const QString path = QDir::toNativeSeparators(original.path).toHtmlEscaped();
        const QString link = QDir::toNativeSeparators(original.link).toHtmlEscaped();
        const QString whose = original.owner.key.isEmpty()
                ? QStringLiteral("plik %1 nienależący do żadnego użytkownika").arg(path)
                : QStringLiteral("baza danych użytkownika %1").arg(original.owner.name.toHtmlEscaped());
        if (original.link.isEmpty()) {
            // Both values go into a single arg call, which fills the places at once. With chained
            // calls, a file or user name containing "%2" would itself be filled in by the second
            // call.
            lines.append(original.owner.key.isEmpty() ? QStringLiteral("%1 (%2)").arg(copy, whose)
                                                      : QStringLiteral("%1 – %2").arg(copy, whose));
        } else if (QFileInfo::exists(original.copy)) {
            lines.append(QStringLiteral("%1 – %2; %3 było dowiązaniem do pliku %4: skopiowano "
                                        "jego dane, dowiązanie usunięto, a plik %4 pozostał na "
                                        "swoim miejscu")
                                 .arg(copy, whose, path, link));
        } else {
            // No copy exists here, so the line starts with the path the link had instead of naming
            // a file in backup that the user would look for in vain.
            lines.append(QStringLiteral("%1 – dowiązanie do pliku %2, którego nie ma (%3); "
                                        "dowiązanie usunięto")
                                 .arg(path, link, whose));
        }
    }
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("<br><br>Poprzednie bazy danych przeniesiono do katalogu backup:<br>")
            + lines.join(QStringLiteral("<br>"));
}

void resizeColumns(QTreeWidget *list)
{
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
}

void addRow(QTreeWidget *list, const QString &name, const QString &path, const QString &checksum)
{
    // The item adds itself to the list and belongs to it, so clear() deletes it. The order of the
    // strings is the order of the columns: name, path, checksum.
    new QTreeWidgetItem(list, QStringList{ name, path, checksum });
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    m_ui->setupUi(this);
    // Needs the widgets that setupUi has just made, since it fills the export list and sets the
    // state of the export button.
    loadUsers();

    connect(m_ui->exportFile, &QPushButton::clicked, this, &MainWindow::exportFile);
    connect(m_ui->selectFile, &QPushButton::clicked, this, &MainWindow::selectFile);
    connect(m_ui->importFile, &QPushButton::clicked, this, &MainWindow::importFile);
    // The three actions share one handler, so each lambda keeps its own copy of the action
    // pointer, by which menuAction tells them apart.
    for (QAction *action : { m_ui->actionAbout, m_ui->actionAboutQt, m_ui->actionInfo })
        connect(action, &QAction::triggered, this, [this, action] { menuAction(action); });
    connect(m_ui->actionClose, &QAction::triggered, this, &MainWindow::close);
}

MainWindow::~MainWindow()
{
    delete m_ui;
}

QByteArray MainWindow::checksum(const QString &path)
{
    return BackupArchive::fileChecksum(path);
}

void MainWindow::exportFile()
{
    // The suggested name ends with the day in ISO order, for example "Vestrano 2024-03-05", so
    // that backups sorted by name are also sorted by date.
    const QString fileName = FileDialog::saveFileName(
            this, QStringLiteral("Eksport danych"),
            QStringLiteral("Vestrano %1").arg(Clock::today().toString(QStringLiteral("yyyy-MM-dd"))),
            QString::fromUtf8(ArchiveFilter), QString::fromLatin1(ArchiveSuffix));
    if (fileName.isEmpty())
        return;
    // An import would replace the databases while they are read.
    InstanceLock lock(InstanceLock::Holder::Export, QDir::currentPath());
    if (lock.isRunning()) {
        warning(this, lock.holder() == InstanceLock::Holder::Import
                              ? QStringLiteral("Program Kopie zapasowe importuje dane do tej "
                                               "instalacji. Eksport danych będzie możliwy po "
                                               "zakończeniu importu.")
                              : QStringLiteral("Program Kopie zapasowe eksportuje już dane w innym "
                                               "oknie. Poczekaj na zakończenie tamtego eksportu."));
        return;
    }

    BackupExport backup;
    bool written = false;
    {
        // The block ends the progress dialog before a message is shown; otherwise the window-modal
        // dialog could still be up beneath it. The lambda holds a reference to progress, so the
        // write has to finish inside the block.
        BackupProgress progress(this, QStringLiteral("Eksport danych…"));
        written = backup.write(fileName, [&progress](qint64 done, qint64 total) { progress.step(done, total); });
    }
    if (!written) {
        warning(this, QStringLiteral("Nie udało się zapisać kopii zapasowej w pliku %1. %2")
                              .arg(QDir::toNativeSeparators(fileName), backup.failureReason()));
        return;
    }
    // A database that could not be read doesn't make the export fail: the file is written without
    // it, and each such user gets a warning. The closing message claims that all databases are in,
    // so it is shown only when there was no such user.
    const QStringList unreadable = backup.unreadableNames();
    for (const QString &name : unreadable) {
        warning(this, QStringLiteral("Nie udało się odczytać bazy danych użytkownika %1. "
                                     "Kopia zapasowa jej nie zawiera.").arg(name));
    }
    if (unreadable.isEmpty()) {
        Message::information(this, QStringLiteral("Przygotowano kopię zapasową, w której "
                                                  "znajdują się wszystkie dostępne bazy danych."));
    }
}

void MainWindow::importFile()
{
    const QString path = m_ui->fileName->text();
    // Checked again although selectFile did so, because the file may have been moved or its drive
    // removed since it was chosen.
    if (!QFileInfo(path).isFile()) {
        warning(this, QStringLiteral("Brak dostępu do archiwum."));
        return;
    }
    // The main program keeps its user's database open and reads the user
    // list only at its start: the import holds the data directory (the
    // current one) from here to the end, so it cannot start meanwhile.
    InstanceLock lock(InstanceLock::Holder::Import, QDir::currentPath());
    if (lock.isRunning()) {
        QString text;
        switch (lock.holder()) {
        case InstanceLock::Holder::Import:
            text = QStringLiteral("Program Kopie zapasowe importuje już dane w innym oknie. "
                                  "Poczekaj na zakończenie tamtego importu.");
            break;
        case InstanceLock::Holder::Export:
            text = QStringLiteral("Program Kopie zapasowe eksportuje dane z tej instalacji. "
                                  "Poczekaj na zakończenie eksportu.");
            break;
        case InstanceLock::Holder::MainProgram:
        case InstanceLock::Holder::None:
            text = QStringLiteral("Program Vestrano jest uruchomiony. "
                                  "Zamknij go przed importem danych.");
            break;
        }
        warning(this, text);
        return;
    }
    // Asked with the lock already taken, so what was checked above still holds when the answer
    // comes, however long the question stays open. Closing the question counts as a refusal, like
    // everything but Yes.
    if (Message::question(this, QString::fromUtf8(ImportQuestion)) != QMessageBox::Yes)
        return;

    BackupImport import;
    const BackupArchive::Status status = import.open(path);
    // The path stays in the field here, so the user can try again once the file can be opened. An
    // archive that opens but is refused goes to rejectArchive, which clears the field.
    if (status == BackupArchive::Status::Unopenable) {
        warning(this, QStringLiteral("Brak dostępu do archiwum."));
        return;
    }
    if (status != BackupArchive::Status::Read) {
        rejectArchive(status);
        return;
    }
    if (import.entries().isEmpty()) {
        warning(this, QStringLiteral("Archiwum nie zawiera żadnego użytkownika. ")
                              + QString::fromUtf8(ImportAborted));
        return;
    }

    bool staged = false;
    // Starts as Failed and changes only when replace() has run. The staging result is looked at
    // first below, so this starting value never reaches a message.
    ImportJournal::Outcome outcome = ImportJournal::Outcome::Failed;
    {
        // The import keeps the callback, which refers to progress, so both stage() and replace()
        // have to run inside this block; a later call that reports progress would use a destroyed
        // object.
        BackupProgress progress(this, QStringLiteral("Import danych…"));
        import.setProgress([&progress](qint64 done, qint64 total) { progress.step(done, total); });
        staged = import.stage();
        if (staged)
            outcome = import.replace();
    }
    if (!staged) {
        // A failure to write is reported alone. Otherwise the causes found in the archive are
        // shown one after another, several of them if need be, and the note that nothing was
        // changed closes the series.
        if (!import.writeFailure().isEmpty()) {
            warning(this, import.writeFailure() + QLatin1Char(' ') + QString::fromUtf8(ImportAborted));
            return;
        }
        for (const QString &name : import.damagedNames())
            warning(this, QString::fromUtf8(ChecksumMismatch).arg(name));
        for (const auto &record : import.foreignRecords()) {
            warning(this, QStringLiteral("Archiwum zawiera jako bazę danych użytkownika %1 plik, "
                                         "którego program nie może otworzyć jako bazy danych: %2")
                                  .arg(record.first, record.second));
        }
        if (import.archiveUnreadable())
            warning(this, BackupArchive::message(BackupArchive::Status::Damaged));
        warning(this, QString::fromUtf8(ImportAborted));
        return;
    }
    if (outcome != ImportJournal::Outcome::Finished) {
        warning(this, replaceFailure(import, outcome));
        // Unlike a failed staging, a failed replacement may already have moved databases or put
        // them back, so the list is read anew from what is there now.
        loadUsers();
        return;
    }

    // Built as a request of its own, not through warning(), because the text contains markup.
    // Anything appended from the archive or the settings has to be escaped first.
    Message::Request done;
    done.icon = QMessageBox::Information;
    done.title = QStringLiteral("Import danych");
    done.text = QString::fromUtf8(ImportDone);
    done.text += removedText(import.removed());
    const QString limitation = BackupArchive::limitation(import.version());
    if (!limitation.isEmpty())
        done.text += QStringLiteral("<br><br>") + limitation.toHtmlEscaped();
    // Users whose database the export could not read.
    for (const QString &name : import.keptNames()) {
        done.text += QStringLiteral("<br><br>Archiwum nie zawierało bazy danych użytkownika %1 "
                                    "(nie udało się jej odczytać przy eksporcie); zachowano jego "
                                    "dotychczasową bazę danych.").arg(name.toHtmlEscaped());
    }
    for (const QString &name : import.createdNames()) {
        done.text += QStringLiteral("<br><br>Archiwum nie zawierało bazy danych użytkownika %1 "
                                    "(nie udało się jej odczytać przy eksporcie); utworzono dla "
                                    "niego nową, pustą bazę danych.").arg(name.toHtmlEscaped());
    }
    Message::show(this, done);
    loadUsers();
}

void MainWindow::selectFile()
{
    const QString path = FileDialog::openFileName(this, QStringLiteral("Import danych"),
                                                  QString(), QString::fromUtf8(ArchiveFilter));
    m_ui->fileName->setText(path);
    // Comes before readArchive, which may refuse the archive and disable the button again; in the
    // other order a refused archive would leave it enabled. The field is set first because
    // readArchive takes the path from there. An empty path leaves the button disabled and the list
    // empty.
    m_ui->importFile->setEnabled(!path.isEmpty() && QFileInfo(path).isFile());
    readArchive();
}

void MainWindow::menuAction(QAction *action)
{
    if (action == m_ui->actionAbout) {
        Message::Request request;
        request.icon = QMessageBox::Information;
        request.title = QStringLiteral("Kopie zapasowe");
        request.text = aboutText().arg(Clock::today().year());
        Message::show(this, request);
    } else if (action == m_ui->actionAboutQt) {
        QMessageBox::aboutQt(this, QString());
    } else if (action == m_ui->actionInfo) {
        InfoPage info(helpPage(), this);
        info.exec();
    }
}

void MainWindow::loadUsers()
{
    m_ui->exportList->clear();
    bool complete = true;
    const QList<BackupArchive::Entry> users = BackupExport::users();
    for (const BackupArchive::Entry &user : users) {
        // As the main program does when it opens a user's database: an
        // installation may carry it beside the program.
        const QString source = ProgramDirectory::filePath(user.path);
        // Copies only when nothing usable lies at the user's own path, so an existing database is
        // never overwritten by the one beside the program.
        if (!user.path.isEmpty() && !QFileInfo(user.path).isFile() && QFileInfo(source).isFile())
            DatabaseFile::copy(source, user.path);
        // Looks at the file again instead of the copy's result, which covers both a failed copy
        // and a database found nowhere. One missing database is enough to disable the export
        // button, though its user is still listed.
        if (!QFileInfo(user.path).isFile())
            complete = false;
        addRow(m_ui->exportList, user.name, user.path, QString::fromLatin1(checksum(user.path)));
    }
    resizeColumns(m_ui->exportList);
    m_ui->exportFile->setEnabled(complete);
}

void MainWindow::readArchive()
{
    // Emptied before the checks, so that whichever of them returns early, no rows of a previously
    // chosen archive remain.
    m_ui->importList->clear();
    const QString path = m_ui->fileName->text();
    if (!QFileInfo::exists(path))
        return;
    QList<BackupArchive::Entry> entries;
    const BackupArchive::Status status =
            BackupArchive::readFile(path, BackupArchive::Scope::Lists, &entries);
    // Silent here, because this is only a preview: importFile opens the archive again and reports
    // the same status when the user starts the import.
    if (status == BackupArchive::Status::Unopenable)
        return;
    if (status != BackupArchive::Status::Read) {
        rejectArchive(status);
        return;
    }
    for (const BackupArchive::Entry &entry : std::as_const(entries))
        addRow(m_ui->importList, entry.name, entry.path, entry.checksum);
    resizeColumns(m_ui->importList);
}

void MainWindow::rejectArchive(BackupArchive::Status status)
{
    // Clearing the path and disabling the button together means that an import can start only
    // after another file has been selected. This serves both the preview and an import whose
    // archive is refused on opening.
    m_ui->fileName->clear();
    m_ui->importFile->setEnabled(false);
    warning(this, BackupArchive::message(status));
}

