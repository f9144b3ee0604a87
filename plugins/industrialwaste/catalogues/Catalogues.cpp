/*
 * Fills a combo box with the names of the catalogues and creates the editor for a chosen position.
 * The constructor sets up the box and hands the names to CatalogueSwitcher; createEditor turns an
 * index into a new widget. The two are tied by position alone: the text of a name and its
 * translation play no part in the choice.
 */
#include "Catalogues.h"

#include "Applications.h"
#include "DumpingGrounds.h"
#include "Ex.h"
#include "Favorite.h"
#include "InstallationWhichProducesWastes.h"
#include "NeutralizationInstallations.h"
#include "NeutralizationInstallationsTypes.h"
#include "NeutralizationMethods.h"
#include "NeutralizationObjects.h"
#include "Owners.h"
#include "Permissions.h"
#include "Places.h"
#include "Regions.h"
#include "StoragePurposeTypes.h"
#include "WasteInvertedTaxes.h"
#include "WastePrices.h"
#include "WastesEu.h"
#include "WastesFiz.h"

#include <QComboBox>

Catalogues::Catalogues(QWidget *parent)
    : CatalogueSwitcher(parent)
{
    // A copy of the font is changed and set back, so the family and the other attributes stay as
    // they were.
    QFont font = catalogueBox()->font();
    font.setPointSize(9);
    font.setBold(true);
    catalogueBox()->setFont(font);
    catalogueBox()->setToolTip(tr("<html><head/><body><p>Wybierz z listy katalog, który chcesz "
                                  "<span style=\" font-weight:600;\">przeglądać lub edytować"
                                  "</span>.</p></body></html>"));
    // One more than the eighteen names, so the open list has room for all of them without
    // scrolling.
    catalogueBox()->setMaxVisibleItems(19);

    // A name inserted in the middle shifts every later index, so the cases of createEditor and
    // CatalogueCount in the header have to change with it. The call stands in this constructor
    // because a virtual call made from the base constructor would not reach this class's
    // createEditor.
    setCatalogues({
        tr("Posiadacze odpadów"),
        tr("Stawki za składowanie odpadów"),
        tr("Metody unieszkodliwiania/odzysku"),
        tr("Składowiska odpadów"),
        tr("Obiekty unieszkodliwiania odpadów wydobywczych"),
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
    // Index 0 is the first name in the constructor's list; index 3, for example, is "Składowiska
    // odpadów" and gives DumpingGrounds.
    case 0:
        return new Owners(nullptr);
    case 1:
        return new WastePrices(nullptr);
    case 2:
        return new NeutralizationMethods(nullptr);
    case 3:
        return new DumpingGrounds(nullptr);
    case 4:
        return new NeutralizationObjects(nullptr);
    case 5:
        return new NeutralizationInstallations(nullptr);
    case 6:
        return new NeutralizationInstallationsTypes(nullptr);
    case 7:
        return new Places(nullptr);
    case 8:
        return new Regions(nullptr);
    case 9:
        return new Permissions(nullptr);
    case 10:
        return new Applications(nullptr);
    case 11:
        return new WasteInvertedTaxes(nullptr);
    case 12:
        return new InstallationWhichProducesWastes(nullptr);
    case 13:
        return new StoragePurposeTypes(nullptr);
    case 14:
        return new WastesEu(nullptr);
    case 15:
        return new WastesFiz(nullptr);
    case 16:
        return new Ex(nullptr);
    case 17:
        return new Favorite(nullptr);
    // Also reached by -1, the index of a combo box without a selection.
    default:
        return nullptr;
    }
}
