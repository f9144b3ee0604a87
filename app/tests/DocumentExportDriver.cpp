// Loaded into the built program (LD_PRELOAD) by the tests that start it as a
// user does: once the main window of the chosen user shows, a document page
// of 20,000 rows (VESTRANO_DRIVER_ROWS where set) is exported to the file
// VESTRANO_DRIVER_FILE, a PDF or an
// OpenDocument text by its ending, as "Eksportuj" does; "exported: true" or
// "exported: false" is printed, and the program is ended. Its messages are
// answered and printed (ProgramDriver).
#include "ProgramDriver.h"
#include "SheetPreview.h"
#include "TestDocumentPage.h"

#include <QCoreApplication>

namespace {

QString registerPage(int rows)
{
    QString markup = QStringLiteral("<table><tr header='1'><td width='30%'><p>Lp.</p></td>"
                                    "<td width='70%'><p>Opis</p></td></tr>");
    for (int row = 1; row <= rows; ++row)
        markup += QStringLiteral("<tr><td><p>%1</p></td><td><p>pozycja numer %1 rejestru</p></td></tr>").arg(row);
    return markup + QStringLiteral("</table>");
}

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
    page.showDocument(new TestDocument(QStringLiteral("Rejestr"), 0,
                                       { { QStringLiteral("Dokument 1"), registerPage(rows) } }),
                      {});
    auto *preview = page.findChild<SheetPreview *>();
    while (preview && preview->showsFirstSheetAlone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const bool exported = page.exportTo(ProgramDriver::file(), QString());
    ProgramDriver::print(exported ? QStringLiteral("exported: true") : QStringLiteral("exported: false"));
}

void startDriver()
{
    new ProgramDriver(exportDocument);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
