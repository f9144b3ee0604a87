// The template tree of the sewage sludge module's document page.
#include "Documents.h"

#include "reports/AboutCreated.h"
#include "reports/SewageCard.h"

QHash<QString, QList<Document *>> Documents::templates() const
{
    // Each document joins its group here, one line each, in this order: the
    // sludge record card, then the annual summary of municipal sewage sludge;
    // as reports (from the register) and as blank templates.
    QList<Document *> reports;
    reports.append(new SewageCard(false));
    reports.append(new AboutCreated(false));
    QList<Document *> blanks;
    blanks.append(new SewageCard(true));
    blanks.append(new AboutCreated(true));

    return { { QStringLiteral("Raporty"), reports }, { QStringLiteral("Szablony"), blanks } };
}
