// Loaded into the built program (LD_PRELOAD) by the tests that start it as a
// user does: once the main window of the chosen user shows, a document page
// of 20,000 rows (VESTRANO_DRIVER_ROWS where set) is exported to the file
// VESTRANO_DRIVER_FILE, a PDF or an OpenDocument text by its ending, as
// "Eksportuj" does; "exported: true" or "exported: false" is printed, and the
// program is ended. Its messages are answered and printed (ProgramDriver).
#include "ProgramDriver.h"
#include "SheetPreview.h"
#include "TestDocumentPage.h"
#include "WindowEvents.h"

#include <QCoreApplication>

namespace {

void exportDocument(QWidget *)
{
    // Without a file the program is only started and ended.
    if (ProgramDriver::file().isEmpty())
        return;
    TestDocumentPage page{ QHash<QString, QList<Document *>>() };
    page.resize(1000, 800);
    page.show();
    const int rows = qEnvironmentVariableIsSet("VESTRANO_DRIVER_ROWS") ? qEnvironmentVariableIntValue("VESTRANO_DRIVER_ROWS")
                                                                       : 20000;
    page.showDocument(new TestDocument(QStringLiteral("Rejestr"), {},
                                       { { QStringLiteral("Dokument 1"), TestDocumentPage::registerMarkup(rows) } }),
                      {});
    auto *preview = page.findChild<SheetPreview *>();
    if (preview)
        WindowEvents::runUntil([preview] { return !preview->showsFirstSheetAlone(); });
    const bool exported = page.exportTo(ProgramDriver::file(), QString());
    ProgramDriver::print(exported ? QStringLiteral("exported: true") : QStringLiteral("exported: false"));
}

void startDriver()
{
    new ProgramDriver(exportDocument);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
