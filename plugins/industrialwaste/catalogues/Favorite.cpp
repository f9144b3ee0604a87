#include "Favorite.h"
#include "ui_Favorite.h"

#include "TableView.h"

Favorite::Favorite(QWidget *parent)
    : EditOnlyTableEditor(parent)
{
    init(QStringLiteral("wastes"), QString(), true, 1);
    // Ordered by the first column shown, its sort mark over it.
    table()->sortByColumn(1, Qt::AscendingOrder);
}

Favorite::~Favorite()
{
    delete m_ui;
}

QList<TableEditorField> Favorite::fields() const
{
    return {
            TableEditorField(QStringLiteral("code"), tr("Kod")),
            TableEditorField(QStringLiteral("name"), tr("Nazwa odpadu")),
            TableEditorField(QStringLiteral("favorite"), tr("Moje odpady"),
                             QStringLiteral("favorite_name"), QStringLiteral("name"),
                             QStringLiteral("id")),
    };
}

void Favorite::setupUi()
{
    m_ui = new Ui::Favorite;
    m_ui->setupUi(centralWidget());
}

QString Favorite::baseFilter() const
{
    // The ids of the shipped catalogue's chapters "01" to "20": their rows
    // and the subchapters below them are groups, not waste codes. An own code
    // (no old name) shows wherever it hangs. In parentheses, so that it stays
    // one condition beside the search box's.
    return QStringLiteral("(parent_id NOT IN (921, 926, 934, 938, 941, 945, 958, 966, 972, 974, "
                          "990, 995, 998, 1006, 1008, 1011, 1026, 1035, 1038, 1052) "
                          "or oldName IS NULL)");
}
