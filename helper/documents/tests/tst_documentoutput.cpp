#include "DocumentList.h"
#include "DocumentWork.h"
#include "FileSizeLimit.h"
#include "PrinterFactory.h"
#include "PrintedJobs.h"
#include "SheetPreview.h"
#include "SmallFileSystem.h"
#include "SystemLocale.h"
#include "TemporaryFolder.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "WindowEvents.h"

#include "KestrionReport.h"

#include "HeldOutput.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "PlantedCall.h"
#include "TestDocumentPage.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QDir>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The sizes of the message ("potrzeba około 1,2 MiB, a wolnego miejsca jest
// 4,0 KiB") in bytes, needed and free; none where it tells no sizes.
std::optional<std::pair<double, double>> toldSizes(const QString &text)
{
    static const QRegularExpression sizes(QStringLiteral("potrzeba (?:około )?([0-9,]+) ([KM]iB), a wolnego "
                                                         "miejsca jest ([0-9,]+) (KiB|bajtów|bajty|bajt)"));
    const QRegularExpressionMatch match = sizes.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto bytes = [&match](int number, int unit) {
        const double value = QLocale(QLocale::Polish).toDouble(match.captured(number));
        const QString name = match.captured(unit);
        return value * (name == QLatin1String("MiB") ? 1024 * 1024 : name == QLatin1String("KiB") ? 1024 : 1);
    };
    return std::make_pair(bytes(1, 2), bytes(3, 4));
}

// A document whose one page waits for its gate: its work runs on until the
// window's thread opens the gate.
class HeldDocument : public Document
{
public:
    PageList prepare(const Values &values) override
    {
        Q_UNUSED(values)
        m_gate.acquire();
        return {{QStringLiteral("Dokument 1"), QStringLiteral("<p>Jeden</p>")}};
    }

    QSemaphore m_gate;
};

// Runs the function on a thread of work and waits for it.
void onAThreadOfWork(const std::function<void()> &function)
{
    std::unique_ptr<QThread> thread(QThread::create(function));
    thread->start();
    thread->wait();
}

// The call planted in the child: "run" asks for a document as the page
// does; each other call asks the document work out of its turn.
void plant(const QByteArray &call)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    DocumentWork work;
    HeldDocument document;
    DocumentWork::Request request;
    request.document = &document;
    request.row = -1;
    const QString label = QStringLiteral("Przygotowywanie dokumentu…");
    if (call == "run") {
        document.m_gate.release();
        work.run(&window, label, request);
    } else if (call == "runInsideRun") {
        // The window's events go on while the work runs: one of them asks
        // for another document meanwhile.
        QTimer::singleShot(0, &window, [&] {
            document.m_gate.release();
            work.run(&window, label, request);
        });
        work.run(&window, label, request);
    } else if (call == "runOnAThreadOfWork") {
        document.m_gate.release();
        onAThreadOfWork([&] { work.run(nullptr, label, request); });
    } else if (call == "startOnAThreadOfWork") {
        document.m_gate.release();
        onAThreadOfWork([&] { work.start(nullptr, request, DocumentWork::Following()); });
    } else if (call == "cancelOnAThreadOfWork") {
        onAThreadOfWork([&] { work.cancel(); });
    } else if (call == "takeLayoutOnAThreadOfWork") {
        onAThreadOfWork([&] { work.takeLayout(); });
    } else if (call == "stepOnTheWindowsThread") {
        // The output hands its steps to the window's thread to tell.
        document.m_gate.release();
        request.row = 0;
        request.sheet = QSize(800, 1130);
        request.output = [&window](Kestrion::Report &, DocumentWork::Steps &steps) {
            QMetaObject::invokeMethod(&window, [&steps] { steps.step(1); }, Qt::BlockingQueuedConnection);
            return ReportOutput::Failed;
        };
        work.run(&window, label, request);
    }
}

} // namespace

class tst_DocumentOutput : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDocumentPage> show(int rows)
    {
        auto page = std::make_unique<TestDocumentPage>(QHash<QString, QList<Document *>>());
        page->resize(1000, 800);
        page->show();
        page->showDocument(new TestDocument(QStringLiteral("Rejestr"), {},
                                            {{QStringLiteral("Dokument 1"), TestDocumentPage::registerMarkup(rows)},
                                             {QStringLiteral("Dokument 2"), QStringLiteral("<p>Druga</p>")}}),
                           {});
        auto *preview = page->findChild<SheetPreview *>();
        WindowEvents::runUntil([preview] { return !preview->showsFirstSheetAlone(); });
        return page;
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }
    // The files of the folder: a file left half-written shows here.
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private slots:
    void initTestCase()
    {
        const QByteArray call = PlantedCall::asked();
        if (!call.isEmpty())
            PlantedCall::runAndEnd([&call] { plant(call); });
    }

    void init()
    {
        QVERIFY(m_folder.isValid());
        for (const QString &file : files())
            QFile::remove(path(file));
    }

    void cleanup() { PrinterFactory::setFactory(PrinterFactory::Factory()); }

    // The output runs on the work's thread while the window's events go on:
    // held there, the page is still exporting when a timer of the window
    // fires, and the file is whole once the work is let go. A page other
    // than the one previewed is made there too; the preview stays as it was.
    void theOutputRunsBesideTheWindow_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("row");
        for (const char *output : {"pdf", "odt", "print"})
            QTest::addRow("%s of the page previewed", output) << QString::fromLatin1(output) << 0;
        QTest::addRow("print of every page") << QStringLiteral("print") << 1;
    }

    void theOutputRunsBesideTheWindow()
    {
        QFETCH(QString, output);
        QFETCH(int, row);

        std::unique_ptr<TestDocumentPage> page = show(400);
        auto *preview = page->findChild<SheetPreview *>();
        const int sheets = preview->sheetCount();
        const QSize sheet = page->report()->laidOutSheet();
        QVERIFY(sheets > 5);
        const PrintedJobs jobs([this](int job) { return path(QStringLiteral("druk%1.pdf").arg(job)); });
        const QStringList &printed = jobs.files();
        MessageAnswers answers;
        HeldOutput held(0);
        bool besideTheWindow = false;
        QTimer::singleShot(0, page.get(), [&] {
            // The window's thread turns while the output waits at its start.
            besideTheWindow = held.reached.tryAcquire(1, 60000);
            held.held.release();
        });
        const QString file = path(QStringLiteral("rejestr.") + (output == QLatin1String("print") ? "pdf" : output));
        bool done = false;
        if (output == QLatin1String("print")) {
            // The page previewed and, printing all, the other, made for it.
            if (row == 1)
                page->printAll();
            else
                page->print();
            done = printed.size() == row + 1;
            for (const QString &job : std::as_const(printed))
                done = done && QFile::exists(job);
        } else {
            done = page->exportTo(file, QString());
        }
        QVERIFY(done);
        QVERIFY(besideTheWindow);
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(!held.seen().isEmpty());
        for (QThread *thread : held.seen())
            QVERIFY(thread != QThread::currentThread());

        if (output == QLatin1String("pdf"))
            QCOMPARE(ToolOutput::pdfPageCount(file), row == 0 ? sheets : 1);
        if (output == QLatin1String("odt"))
            QVERIFY(ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("content.xml")})
                            .contains(row == 0 ? QStringLiteral("pozycja numer 400 rejestru") : QStringLiteral("Druga")));
        if (output == QLatin1String("print")) {
            QVERIFY(ToolOutput::pdfText(printed.first()).contains(QLatin1String("pozycja numer 400 rejestru")));
            if (row == 1)
                QVERIFY(ToolOutput::pdfText(printed.last()).contains(QLatin1String("Druga")));
        }
        // The preview's report is laid out for the preview again.
        if (row == 0 || output == QLatin1String("print")) {
            ListedPages(page.get()).setCurrentRow(0);
            QCOMPARE(page->report()->laidOutSheet(), sheet);
            QCOMPARE(preview->sheetCount(), sheets);
        }
    }

    // An export to OpenDocument text leaves the page as it prints: a PDF
    // and the preview after it hold every row on its own sheet, as before it.
    void anOdtExportLeavesThePageAsItPrints()
    {
        std::unique_ptr<TestDocumentPage> page = show(400);
        auto *preview = page->findChild<SheetPreview *>();
        const int sheets = preview->sheetCount();
        QVERIFY(sheets > 5);
        MessageAnswers answers;
        QVERIFY(page->exportTo(path(QStringLiteral("przed.pdf")), QString()));
        QVERIFY(page->exportTo(path(QStringLiteral("rejestr.odt")), QString()));
        QVERIFY(page->exportTo(path(QStringLiteral("po.pdf")), QString()));
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(path(QStringLiteral("po.pdf"))), sheets);
        QCOMPARE(ToolOutput::pdfText(path(QStringLiteral("po.pdf"))),
                 ToolOutput::pdfText(path(QStringLiteral("przed.pdf"))));
        QCOMPARE(preview->sheetCount(), sheets);
    }

    // "Anuluj" stops the output at once: no file, no temporary file beside
    // it, and a file of that name written before stays as it was. Pressed
    // once the file has taken its name, it comes too late: the export is
    // told as done, and the file is the new one.
    void aCancelledExportLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("existing");
        QTest::newRow("pdf at its start") << "rejestr.pdf" << 0 << false;
        QTest::newRow("pdf after a sheet") << "rejestr.pdf" << 1 << false;
        QTest::newRow("pdf over an earlier file") << "rejestr.pdf" << 2 << true;
        QTest::newRow("odt") << "rejestr.odt" << 0 << false;
        QTest::newRow("odt over an earlier file") << "rejestr.odt" << 0 << true;
        QTest::newRow("pdf written, too late") << "rejestr.pdf" << int(DocumentWork::OutputEnded) << true;
        QTest::newRow("odt written, too late") << "rejestr.odt" << int(DocumentWork::OutputEnded) << true;
    }

    void aCancelledExportLeavesNoFile()
    {
        QFETCH(QString, name);
        QFETCH(int, at);
        QFETCH(bool, existing);
        const bool tooLate = at == DocumentWork::OutputEnded;

        std::unique_ptr<TestDocumentPage> page = show(400);
        const QByteArray earlier("an earlier file");
        if (existing) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        MessageAnswers answers;
        HeldOutput held(at);
        bool pressed = false;
        QTimer::singleShot(0, page.get(), [&] {
            // As the user does, once the progress is there: the page's own
            // "Anuluj" beside it, which reaches the work before the work goes on.
            auto *button = held.reached.tryAcquire(1, 60000)
                    ? page->findChild<QPushButton *>(QStringLiteral("exportCancel"))
                    : nullptr;
            if (button && button->isVisible() && button->isEnabled()) {
                button->click();
                pressed = true;
            }
            held.held.release();
        });
        QCOMPARE(page->exportTo(path(name), QString()), tooLate);
        QVERIFY(pressed);
        QVERIFY(answers.asked().isEmpty());
        if (existing) {
            QCOMPARE(files(), QStringList{name});
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll() == earlier, !tooLate);
        } else {
            QCOMPARE(files(), QStringList());
        }
        // The page is as before: exported again, the file is whole.
        DocumentWork::setOutputHook({});
        QVERIFY(page->exportTo(path(name), QString()));
        QCOMPARE(files(), QStringList{name});
    }

    // A file that cannot be written whole is told with its reason, for a PDF
    // and an OpenDocument text alike, and an earlier file of that name stays
    // as it was, byte for byte, with nothing left beside it. A full
    // temporary folder is named by its path: the OpenDocument text makes its
    // body there first; the PDF needs nothing of it.
    void aFailedExportIsToldWithItsReason_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("written");
        // A pattern of the reason after the sentence that names the file:
        // "%1" stands for the file's folder, "%2" for the temporary folder.
        QTest::addColumn<QString>("reason");
        // The C library's locale of the user: the system's texts of the
        // causes are in its language (Qt gives some in English whatever it
        // is), and the message is Polish in every one.
        QTest::addColumn<QByteArray>("locale");
        const QString room = QStringLiteral("Na dysku brakuje miejsca: potrzeba (około )?[0-9,]+ [KM]iB, a wolnego "
                                            "miejsca jest [0-9,]+ (KiB|bajtów|bajty|bajt)\\.");
        const QString temporary = QStringLiteral("Program przygotowuje plik w folderze plików tymczasowych "
                                                 "„%2” i tam zapis się nie powiódł\\. ");
        const QString sizeLimit = QStringLiteral("Błąd zapisu: plik przekroczył największy rozmiar, na jaki system "
                                                 "pozwala temu programowi \\(48,0 KiB\\)\\.");
        for (const QByteArray &locale : {QByteArray("pl_PL.UTF-8"), QByteArray("C.UTF-8")}) {
            // Every row in the users' locale; those whose causes the system
            // names in words of its own in the other too.
            const bool polish = locale.startsWith("pl");
            for (const QString &ending : {QStringLiteral("pdf"), QStringLiteral("odt")}) {
                const QByteArray tag = ending.toLatin1() + ", " + locale;
                const bool pdf = ending == QLatin1String("pdf");
                // The body of the OpenDocument text, in the temporary folder,
                // outgrows the limit first.
                QTest::addRow("%s, a file size limit", tag.constData())
                        << ending << "size limit" << false << (pdf ? QString() : temporary) + sizeLimit << locale;
                QTest::addRow("%s, a folder without write permission", tag.constData())
                        << ending << "read-only folder" << false
                        << "Brak uprawnień do zapisu w folderze „%1”\\." << locale;
                // No earlier file to ask about first: the folder refuses the
                // new file itself.
                QTest::addRow("%s, a new file in a folder without write permission", tag.constData())
                        << ending << "read-only folder, new file" << false
                        << "Brak uprawnień do zapisu w folderze „%1”\\." << locale;
                QTest::addRow("%s, no such folder", tag.constData())
                        << ending << "missing folder" << false << "Folder „%1” nie istnieje\\." << locale;
                if (!polish)
                    continue;
                QTest::addRow("%s, a full disk", tag.constData()) << ending << "full" << false << room << locale;
                // Not a byte of room: nothing of the file is written to
                // weigh the rest by.
                QTest::addRow("%s, a disk without any room", tag.constData())
                        << ending << "no room" << false << room << locale;
                QTest::addRow("%s, a full temporary folder", tag.constData())
                        << ending << "full temporary" << pdf << temporary + room << locale;
                QTest::addRow("%s, a file without write permission", tag.constData())
                        << ending << "read-only file" << false << "Brak uprawnień do zmiany tego pliku\\." << locale;
                QTest::addRow("%s, a read-only disk", tag.constData())
                        << ending << "read-only disk" << false << "Dysk z folderem „%1” jest tylko do odczytu\\."
                        << locale;
            }
        }
    }

    void aFailedExportIsToldWithItsReason()
    {
        QFETCH(QString, ending);
        QFETCH(QString, place);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QFETCH(QByteArray, locale);

        const SystemLocale systemLocale(locale);
        QVERIFY2(systemLocale.isSet(), locale.constData());
        std::unique_ptr<TestDocumentPage> page = show(2000);
        // Each place in a folder of its own, an earlier file in it.
        const QString folder = path(place).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString temporary = path(QStringLiteral("temporary"));
        QVERIFY(QDir().mkpath(temporary));
        QVERIFY(QFile::setPermissions(temporary, QFileDevice::Permissions(0x7777)));
        std::unique_ptr<SmallFileSystem> disk;
        if (place == QLatin1String("full") || place == QLatin1String("no room")
            || place == QLatin1String("read-only disk"))
            disk = std::make_unique<SmallFileSystem>(folder, 8 * 1024);
        else if (place == QLatin1String("full temporary"))
            disk = std::make_unique<SmallFileSystem>(temporary, 8 * 1024);
        if (disk && !disk->isMounted())
            QSKIP("No file system of its own can be mounted here.");
        const QString target = QDir(folder).filePath(QStringLiteral("rejestr.") + ending);
        const QByteArray earlier("an earlier file");
        const bool earlierFile = place != QLatin1String("missing folder")
                && place != QLatin1String("read-only folder, new file");
        if (place != QLatin1String("missing folder"))
            QVERIFY(QDir().mkpath(folder));
        if (earlierFile)
            QVERIFY(TestFiles::write(target, earlier));
        if (place == QLatin1String("read-only disk"))
            QVERIFY(disk->makeReadOnly());
        if (place == QLatin1String("no room")) {
            // Filled to its last byte.
            QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'x');
            while (filler.write(block) > 0) {
            }
            for (qint64 written = 1; written > 0;)
                written = filler.write(block.constData(), 1);
        }
        if (place.startsWith(QLatin1String("read-only folder"))) {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
        }
        if (place == QLatin1String("read-only file")) {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        }
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        MessageAnswers answers;
        bool done = false;
        {
            std::optional<FileSizeLimit> limit;
            if (place == QLatin1String("size limit")) {
                limit.emplace(48 * 1024);
                QVERIFY(limit->isSet());
            }
            // The other rows write their temporary files where an ordinary
            // user may.
            TemporaryFolder moved(temporary);
            QVERIFY(moved.isMoved());
            std::optional<Unprivileged> user;
            if (place.startsWith(QLatin1String("read-only f"))) {
                user.emplace(QStringList{ folder, temporary });
                if (!user->permissionsBind())
                    QSKIP("File permissions do not bind the superuser here.");
            }
            done = page->exportTo(target, QString());
        }
        QCOMPARE(done, written);
        if (written) {
            QVERIFY(answers.asked().isEmpty());
            QCOMPARE(ToolOutput::pdfPageCount(target), page->findChild<SheetPreview *>()->sheetCount());
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request told = answers.asked().first();
        QCOMPARE(told.title, QStringLiteral("Uwaga"));
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(told.textFormat, Qt::PlainText);
        const QString named = QStringLiteral("Nie udało się zapisać pliku „%1”. ")
                                      .arg(QDir::toNativeSeparators(target));
        QVERIFY2(told.text.startsWith(named), qPrintable(told.text));
        const QRegularExpression pattern(
                QLatin1Char('^')
                + QString(reason)
                          .replace(QLatin1String("%1"), QRegularExpression::escape(QDir::toNativeSeparators(
                                                                QDir(folder).absolutePath())))
                          .replace(QLatin1String("%2"), QRegularExpression::escape(QDir::toNativeSeparators(
                                                                QDir(temporary).absolutePath())))
                + QLatin1Char('$'));
        QVERIFY2(pattern.match(told.text.mid(named.size())).hasMatch(), qPrintable(told.text));
        if (reason.contains(QLatin1String("potrzeba"))) {
            // More is needed than is free, and as much as the whole file
            // takes where there is room: the OpenDocument text's size counted
            // (to the decimal shown), the PDF's estimated from the sheets it
            // had written. A temporary folder needs the body of the text.
            const auto sizes = toldSizes(told.text);
            QVERIFY2(sizes && sizes->first > sizes->second, qPrintable(told.text));
            if (place == QLatin1String("full") || place == QLatin1String("no room")) {
                const QString whole = path(QStringLiteral("whole.") + ending);
                QVERIFY(page->exportTo(whole, QString()));
                const double size = double(QFileInfo(whole).size());
                const double allowed = ending == QLatin1String("pdf") ? size / 4 : 0.05 * 1024;
                QVERIFY2(qAbs(sizes->first - size) <= allowed,
                         qPrintable(QStringLiteral("%1 for %2 bytes").arg(told.text).arg(size)));
                QVERIFY(QFile::remove(whole));
            }
        }
        if (place == QLatin1String("missing folder")) {
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        // The earlier file as it was (none where there was none), and
        // nothing beside it.
        if (earlierFile)
            QCOMPARE(TestFiles::contents(target), earlier);
        else
            QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(QDir(temporary).entryList(QDir::Files | QDir::Hidden), QStringList());
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    }

    // An exported file gets the permissions a user expects of it: a new one
    // those of any new file (the umask), one written over an earlier file
    // those of the file it replaces; never the owner's alone of a temporary
    // file.
    void anExportedFileHasThePermissionsAUserExpects_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("mode");
        for (const QString &ending : {QStringLiteral("pdf"), QStringLiteral("odt")}) {
            const QByteArray tag = ending.toLatin1();
            QTest::addRow("%s, new, umask 022", tag.constData()) << ending << 022 << -1 << 0644;
            QTest::addRow("%s, new, umask 077", tag.constData()) << ending << 077 << -1 << 0600;
            QTest::addRow("%s, new, umask 002", tag.constData()) << ending << 002 << -1 << 0664;
            QTest::addRow("%s, over a file of 0644, umask 077", tag.constData()) << ending << 077 << 0644 << 0644;
            QTest::addRow("%s, over a file of 0640, umask 022", tag.constData()) << ending << 022 << 0640 << 0640;
        }
    }

    void anExportedFileHasThePermissionsAUserExpects()
    {
        QFETCH(QString, ending);
        QFETCH(int, mask);
        QFETCH(int, earlier);
        QFETCH(int, mode);

        std::unique_ptr<TestDocumentPage> page = show(40);
        const QString target = path(QStringLiteral("rejestr.") + ending);
        if (earlier >= 0) {
            QVERIFY(TestFiles::write(target, "an earlier file"));
            QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(earlier)) == 0);
        }
        MessageAnswers answers;
        const mode_t before = ::umask(mode_t(mask));
        const bool done = page->exportTo(target, QString());
        ::umask(before);
        QVERIFY(done);
        QVERIFY(answers.asked().isEmpty());
        struct stat written{};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &written) == 0);
        QCOMPARE(int(written.st_mode & 0777), mode);
        QVERIFY(TestFiles::contents(target) != "an earlier file");
    }

    // The document work is asked by the window's thread, one document at a
    // time, and tells an output's steps on its own thread: a call out of its
    // turn (planted in a child run of this test) fires its assert, which
    // names its condition, or its message, with its file and line, and ends
    // the child. A document asked for in turn ends it normally.
    void aDocumentAskedForOutOfTurnFiresItsAssert_data()
    {
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
        QSKIP("asserts are off in this tree");
#endif
        PlantedCall::addColumns();
        const QString window = QStringLiteral("QThread::currentThread() == ConnectionRunner::windowThread()");
        QTest::newRow("a document asked for in turn") << QByteArray("run") << QString() << false << QString();
        QTest::newRow("a document asked for while another is made")
                << QByteArray("runInsideRun") << QStringLiteral("a document asked for while another is made") << true
                << QStringLiteral("DocumentWork::Result DocumentWork::run(");
        QTest::newRow("a document asked for from a thread of work")
                << QByteArray("runOnAThreadOfWork") << window << false
                << QStringLiteral("void DocumentWork::prepare()");
        QTest::newRow("an export started from a thread of work")
                << QByteArray("startOnAThreadOfWork") << window << false << QStringLiteral("bool DocumentWork::start(");
        QTest::newRow("cancelled from a thread of work")
                << QByteArray("cancelOnAThreadOfWork") << window << false
                << QStringLiteral("void DocumentWork::cancel()");
        QTest::newRow("a layout taken from a thread of work")
                << QByteArray("takeLayoutOnAThreadOfWork") << window << false
                << QStringLiteral("DocumentWork::Result DocumentWork::takeLayout()");
        QTest::newRow("an output's step told on the window's thread")
                << QByteArray("stepOnTheWindowsThread") << QStringLiteral("QThread::currentThread() == m_job.worker")
                << false << QStringLiteral("bool DocumentWork::Steps::step(int done)");
    }

    void aDocumentAskedForOutOfTurnFiresItsAssert()
    {
        QFETCH(QByteArray, call);
        QFETCH(QString, assertion);
        QFETCH(bool, withMessage);
        QFETCH(QString, function);
        const QString source = QStringLiteral("helper/documents/DocumentWork.cpp");
        const QString wrong = PlantedCall(call).wrongEnd(source, function, assertion, withMessage);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

private:
    QTemporaryDir m_folder;
};

VESTRANO_TEST_MAIN(tst_DocumentOutput)
#include "tst_documentoutput.moc"
