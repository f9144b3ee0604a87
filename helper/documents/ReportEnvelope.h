#pragma once

#include "helper_global.h"

#include <QByteArray>
#include <QString>

namespace Kestrion {
class ReportContent;
class TextStyle;
}

// The report markup round the markup body of a page of the document page:
// the styles of its reports, the content frame the body goes into and the
// footer that numbers the sheets. A page's report markup is made as UTF-8
// text, the form the renderer keeps it in (Kestrion::Report::setContent):
// held so, a page of a long register (a few hundred megabytes) is held once,
// not once more as text and again as the renderer's copy.
class HELPER_EXPORT ReportEnvelope
{
public:
    // The whole report markup of a page body.
    static QString wrap(const QString &body);
    // The same as UTF-8 text, written once at its final size.
    static QByteArray wrapUtf8(const QString &body);
    // The body of report markup that wrapUtf8 made.
    static QString body(const QByteArray &report);

    // The same envelope round a typed page body (PageContent::takeBody, one
    // content frame): the body, then the footer that numbers the sheets,
    // written after it in place. The body is taken over: one that nothing
    // else shares is not copied.
    static Kestrion::ReportContent wrap(Kestrion::ReportContent &&body);
    // The look the envelope's styles give a paragraph, and a heading of the
    // level (1 to 3): what a typed body writes its texts in.
    static Kestrion::TextStyle paragraphStyle();
    static Kestrion::TextStyle headingStyle(int level);
};
