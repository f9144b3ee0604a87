// The template tree of the equipment module's document page.
#include "Documents.h"

#include "processorreports/Certification.h"
#include "processorreports/OtherRecycling.h"
#include "processorreports/Picked.h"
#include "processorreports/Recycling.h"
#include "processorreports/Taked.h"
#include "reports/Introduce.h"
#include "reports/Manage.h"
#include "reports/State.h"

QHash<QString, QList<Document *>> Documents::templates() const
{
    // Each document joins its group here, one line each, in this order: the
    // certificates of recycling and of other recovery; the reports Picked,
    // Manage, Recycling, OtherRecycling, Introduce, Taked and State.
    QList<Document *> certificates;
    certificates.append(new Certification(true));
    certificates.append(new Certification(false));
    QList<Document *> reports;
    reports.append(new Picked);
    reports.append(new Manage);
    reports.append(new Recycling);
    reports.append(new OtherRecycling);
    reports.append(new Introduce);
    reports.append(new Taked);
    reports.append(new State);

    // A group shows when it holds documents.
    QHash<QString, QList<Document *>> groups;
    if (!certificates.isEmpty())
        groups.insert(QStringLiteral("Zaświadczenia"), certificates);
    groups.insert(QStringLiteral("Raporty"), reports);
    return groups;
}
