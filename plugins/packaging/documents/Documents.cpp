#include "Documents.h"

#include "DocumentEditor.h"
#include "massreports/MassCreated.h"
#include "massreports/MassInside.h"
#include "massreports/MassOutside.h"
#include "productfee/ProductionPriceAmount.h"
#include "recyclingreport/RecyclingAmount.h"

#include <QDate>

Documents::Documents(QWidget *parent)
    : DocumentList(parent)
{
    // Last, so that the base builds its tree through this class's templates().
    init();
}

QHash<QString, QList<Document *>> Documents::templates() const
{
    // Each report joins both groups here, one line each, in this order: the
    // three mass reports, then the product fee and the recycling reports.
    QList<Document *> reports;
    QList<Document *> forms;
    reports.append(new MassCreated(false));
    forms.append(new MassCreated(true));
    reports.append(new MassInside(false));
    forms.append(new MassInside(true));
    reports.append(new MassOutside(false));
    forms.append(new MassOutside(true));
    reports.append(new ProductionPriceAmount(false));
    forms.append(new ProductionPriceAmount(true));
    reports.append(new RecyclingAmount(false));
    forms.append(new RecyclingAmount(true));
    return {{QStringLiteral("Raporty"), reports}, {QStringLiteral("Szablony"), forms}};
}

QWidget *Documents::editor(const Document::FormGroups &groups)
{
    if (!groups)
        return nullptr;
    return new DocumentEditor(groups, this);
}

QHash<QString, QVariant> Documents::data(QWidget *editor) const
{
    const auto field = [editor](const char *name) -> QWidget * {
        return editor ? editor->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    };
    QWidget *from = field("dateFrom");
    QWidget *to = field("dateTo");
    QWidget *year = field("dateYear");
    return {
        {QStringLiteral("dateFrom"), from ? from->property("date").toDate() : QDate()},
        {QStringLiteral("dateTo"), to ? to->property("date").toDate() : QDate()},
        {QStringLiteral("dateYear"), year ? year->property("value").toInt() : 0},
    };
}
