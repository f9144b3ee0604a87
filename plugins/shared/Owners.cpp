/*
 * Adapts the shared table editor to the owners table: it supplies the list's columns, the form and
 * one more toolbar button. Pressing that button takes the current record from the data mapper,
 * picks the BDO number or the NIP as search text, builds the register's address around it and
 * passes the address to UrlOpener. The address depends on the record alone, so it can also be
 * built without an editor.
 */
#include "Owners.h"
#include "ui_Owners.h"

#include "FormCheck.h"

#include "DataMapper.h"
#include "UrlOpener.h"

#include <QLayout>
#include <QPushButton>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The public web site of the government waste register.
const char *const RegisterHost = "rejestr-bdo.mos.gov.pl";

} // namespace

Owners::Owners(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("owners"), QString(), true, 0);
}

// m_ui stays null until setupUi() has run; deleting null does nothing.
Owners::~Owners()
{
    delete m_ui;
}

QList<TableEditorField> Owners::fields() const
{
    return {
            TableEditorField(QStringLiteral("name"), tr("Firma")),
            TableEditorField(QStringLiteral("person"), tr("Osoba")),
            TableEditorField(QStringLiteral("placeStreet"), tr("Miejsce")),
            TableEditorField(QStringLiteral("city"), tr("Miasto")),
            TableEditorField(QStringLiteral("street"), tr("Ulica")),
            TableEditorField(QStringLiteral("phone"), tr("Telefon")),
            TableEditorField(QStringLiteral("regonNumber"), tr("REGON")),
            TableEditorField(QStringLiteral("taxpayerNumber"), tr("NIP")),
            TableEditorField(QStringLiteral("ownerNumber"), tr("BDO")),
    };
}

void Owners::setupUi()
{
    m_registerButton = new QPushButton(QIcon(QStringLiteral(":/actions/bdo.png")),
                                       tr(" Sprawdź w BDO "), this);
    m_registerButton->setToolTip(tr("Sprawdź podmiot w BDO wykorzystując numer BDO lub NIP"));
    // Adding the button to the layout moves it to the toolbar widget, which then owns it in place
    // of this editor.
    leftToolbarWidget()->layout()->addWidget(m_registerButton);
    connect(m_registerButton, &QPushButton::clicked, this, &Owners::openRegisterPage);

    m_ui = new Ui::Owners;
    m_ui->setupUi(centralWidget());
    FormCheck::setIdentifier(m_ui->postalCode, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->placeCode, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->regonNumber, Identifiers::Regon);
    FormCheck::setIdentifier(m_ui->taxpayerNumber, Identifiers::Nip);
    FormCheck::setIdentifier(m_ui->personalNumber, Identifiers::Pesel);
}

QUrl Owners::registerAddress(const QSqlRecord &owner)
{
    bool isNumber = false;
    // Going through int drops the zeros and tests the text at once: "000012345" becomes 12345 and
    // is searched as "12345". "000000000" gives 0, while an empty text, one with letters or one
    // above 2147483647 leaves isNumber false; in these cases the NIP is used. If that is empty
    // too, the search text is empty.
    const int number = owner.value(QStringLiteral("ownerNumber")).toString().toInt(&isNumber);
    // The number without its leading zeros; nine zeros mean no number.
    const QString search = isNumber && number != 0
            ? QString::number(number)
            : owner.value(QStringLiteral("taxpayerNumber")).toString();

    // Each item is encoded in full, so "&", "#", "=" or "%" in a stored number
    // stay part of the searched text.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pageNumber"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("placeType"), QStringLiteral("residenceOrBusinessAddress"));
    // An empty search still ends the address with "queryString=".
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(search));
    if (encoded.isNull())
        encoded = QStringLiteral("");
    query.addQueryItem(QStringLiteral("queryString"), encoded);

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QLatin1String(RegisterHost));
    url.setPath(QStringLiteral("/Registry/Index"));
    url.setQuery(query);
    return url;
}

void Owners::openRegisterPage()
{
    UrlOpener::open(registerAddress(dataMapper()->record()));
}
