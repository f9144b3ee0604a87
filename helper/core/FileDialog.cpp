/*
 * Turns a question for a file into one request and answers it with a modal Qt dialog. The open and
 * save functions only fill in the request; show() decides how it is answered. In builds with the
 * test seams, a responder set beforehand answers in place of the dialog and stays in force until
 * it is replaced.
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#ifdef VESTRANO_TEST_SEAMS
namespace {

FileDialog::Responder &fileDialogResponder()
{
    // Made at first use, so it is ready whenever a responder is set; the reference lets the setter
    // and show() share one instance.
    static FileDialog::Responder instance;
    return instance;
}

} // namespace
#endif

QString FileDialog::openFileName(QWidget *parent, const QString &caption,
                                 const QString &directory, const QString &filter)
{
    Request request;
    request.mode = Request::Open;
    request.caption = caption;
    request.proposed = directory;
    request.filter = filter;
    return show(parent, request);
}

QString FileDialog::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                 const QString &filter, const QString &defaultSuffix)
{
    Request request;
    request.mode = Request::Save;
    request.caption = caption;
    request.proposed = proposed;
    request.filter = filter;
    request.defaultSuffix = defaultSuffix;
    return show(parent, request);
}

QString FileDialog::show(QWidget *parent, const Request &request)
{
#ifdef VESTRANO_TEST_SEAMS
    if (fileDialogResponder())
        return fileDialogResponder()(request);
#endif

    QFileDialog dialog(parent, request.caption, QString(), request.filter);
    if (request.mode == Request::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A proposed name without a folder opens in the current directory.
    const QFileInfo proposed(request.proposed);
    // For a file "/home/a/raport.pdf" the dialog opens in "/home/a" with "raport.pdf" proposed. A
    // folder that does not exist is taken for a file name too, and its last part is proposed.
    if (request.proposed.isEmpty() || proposed.isDir()) {
        dialog.setDirectory(request.proposed.isEmpty() ? QDir::currentPath() : request.proposed);
    } else {
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

#ifdef VESTRANO_TEST_SEAMS
void FileDialog::setResponder(const Responder &newResponder)
{
    fileDialogResponder() = newResponder;
}
#endif
