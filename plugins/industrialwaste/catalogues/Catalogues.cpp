#include "Catalogues.h"

#include "Owners.h"

#include <QComboBox>

Catalogues::Catalogues(QWidget *parent)
    : CatalogueSwitcher(parent)
{
    QFont font = catalogueBox()->font();
    font.setPointSize(9);
    font.setBold(true);
    catalogueBox()->setFont(font);
    catalogueBox()->setToolTip(tr("<html><head/><body><p>Wybierz z listy katalog, który chcesz "
                                  "<span style=\" font-weight:600;\">przeglądać lub edytować"
                                  "</span>.</p></body></html>"));
    catalogueBox()->setMaxVisibleItems(19);

    setCatalogues({
        tr("Posiadacze odpadów"),
        tr("Stawki za składowanie odpadów"),
        tr("Metody unieszkodliwania/odzysku"),
        tr("Składowiska odpadów"),
        tr("Obiekty unieszkodiwiania odpadów wydobywczych"),
        tr("Instalacje do unieszkodliwiania/odzysku"),
        tr("Rodzaje instalacji do unieszkodliwiania/odzysku"),
        tr("Miejsca unieszkodliwiania/odzysku/magazynowania"),
        tr("Obszary działalności"),
        tr("Zezwolenia"),
        tr("Wnioski"),
        tr("Odpady objęte mechanizmem odwróconego obciążenia VAT"),
        tr("Instalacje wytwarzające odpady"),
        tr("Cele magazynowania odpadów"),
        tr("Kody odpadów stosowane przy transgranicznym przemieszczaniu odpadów"),
        tr("Rodzaje odpadów, które osoby fizyczne mogą poddawać odzyskowi"),
        tr("Odpady ex"),
        tr("Moje odpady"),
    });
}

QWidget *Catalogues::createEditor(int index) const
{
    // The module's own catalogue editors join here as they are written, one
    // case each.
    switch (index) {
    case 0:
        return new Owners(nullptr);
    default:
        return nullptr;
    }
}
