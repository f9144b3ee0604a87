#include "UserConfig.h"
#include "ui_UserConfig.h"

#include "HardwarePlaces.h"
#include "UserSaveConfirm.h"
#include "mainwindow/MainWindow.h"

#include "DataMapper.h"
#include "Delegate.h"
#include "FileDialog.h"
#include "FormCheck.h"
#include "Logging.h"
#include "Message.h"
#include "ModuleInterface.h"
#include "Session.h"
#include "Sql.h"
#include "ToolInterface.h"
#include "UrlOpener.h"
#include "UserSettings.h"

#include <QInputDialog>
#include <QPrinterInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The login page of the government waste register.
const char *const RegisterLoginPage = "https://rejestr-bdo.mos.gov.pl/";

// A switch of the page "Dostosowywanie programu" and the key it is stored under.
struct Switch
{
    QCheckBox *Ui::UserConfig::*box;
    const char *key;
};

// In the order the switches are written.
const Switch Switches[] = {
    {&Ui::UserConfig::invoiceVAT, UserSettings::RemoveInvoiceVat},
    {&Ui::UserConfig::wasteCardAlternative, UserSettings::WasteCardAlternative},
    {&Ui::UserConfig::rangeAlternative, UserSettings::RangeAlternative},
    {&Ui::UserConfig::DocumentsAlternative, UserSettings::DocumentsAlternative},
    {&Ui::UserConfig::wasteCardAlternativeStorage, UserSettings::WasteCardAlternativeStorage},
    {&Ui::UserConfig::wasteAlternative, UserSettings::WasteAlternative},
    {&Ui::UserConfig::collectAlternative, UserSettings::CollectAlternative},
    {&Ui::UserConfig::column1Alternative, UserSettings::Column1Alternative},
    {&Ui::UserConfig::column2Alternative, UserSettings::Column2Alternative},
    {&Ui::UserConfig::column3Alternative, UserSettings::Column3Alternative},
    {&Ui::UserConfig::column4Alternative, UserSettings::Column4Alternative},
    {&Ui::UserConfig::screenAlternative, UserSettings::ScreenAlternative},
    {&Ui::UserConfig::operationAlternative, UserSettings::OperationAlternative},
};

// The register tables whose records carry a version of the user data.
const char *const VersionedTables[] = {"industrial_wastes", "prtrs", "electronics"};

// The display name of a loaded module, or an empty text for any other plug-in.
QString moduleName(QObject *plugin)
{
    const QVariant type = plugin->property("type");
    if (!type.isValid() || type.toInt() != 0)
        return QString();
    if (auto *module = qobject_cast<ModuleInterface *>(plugin))
        return module->name();
    return QString();
}

// The first value of a statement's first row as an integer; 0 without a
// row; false when it could not be read.
bool intValue(const QString &statement, int &value)
{
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return false;
    if (Sql::next(query)) {
        value = query.value(0).toInt();
        return true;
    }
    value = 0;
    return Sql::readToEnd(query);
}

} // namespace

UserConfig::UserConfig(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UserConfig)
    , m_pageUnsaved(Session::instance().unsavedChanges())
{
    m_ui->setupUi(this);
    m_ui->prtrInstallationsCount->setType(NumberEdit::IntegerNumber);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->list, &QListWidget::currentRowChanged, m_ui->pages, &QStackedWidget::setCurrentIndex);

    m_ui->bdo->setText(QStringLiteral(" Zaloguj się do BDO "));
    m_ui->bdo->setIcon(QIcon(QStringLiteral(":/actions/bdo.png")));
    m_ui->bdo->setToolTip(QStringLiteral("Przejdź do strony logowania rejestru BDO"));

    const struct
    {
        const char *text;
        const char *icon;
        const char *toolTip;
    } rows[] = {
        {"Podstawowe ustawienia", ":/images/module.png",
         "Tu można ustawić podstawowe parametry programu"},
        {"Dane użytkownika programu", ":/images/action_edit.png",
         "Tu można ustawić dane użytkownika programu"},
        {"Dostosowywanie programu", ":/images/document.png",
         "Tu można ustawić opcje dla generowanych dokumentów, filtrów oraz ekranu."},
    };
    for (const auto &row : rows) {
        auto *item = new QListWidgetItem(QIcon(QLatin1String(row.icon)), QString::fromUtf8(row.text));
        item->setToolTip(QString::fromUtf8(row.toolTip));
        m_ui->list->addItem(item);
    }
    if (m_ui->list->count() > 0) {
        m_ui->list->setCurrentRow(0);
        m_ui->list->item(0)->setSelected(true);
    }

    load();
    loadUserData();

    // Created after the user data is mapped, so its fields are never taken
    // for columns of `users`.
    auto *places = new HardwarePlaces(this);
    places->updateParentId(1);
    auto *placesLayout = new QVBoxLayout(m_ui->hardwarePlaces);
    placesLayout->addWidget(places);

    connect(this, &QDialog::accepted, this, &UserConfig::save);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A user without a name or a database would be a blank entry of the
    // chooser with its database orphaned.
    FormCheck::setRequired(m_ui->username);
    FormCheck::setRequired(m_ui->fileName);
    FormCheck::orderDates(m_ui->baseDateFrom, m_ui->baseDateTo);
    for (QLineEdit *code : { m_ui->baseCode, m_ui->placeCode, m_ui->prtrPostalCode })
        FormCheck::setIdentifier(code, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->baseRegon, Identifiers::Regon);
    FormCheck::setIdentifier(m_ui->baseNip, Identifiers::Nip);
    FormCheck::setIdentifier(m_ui->baseBankNumber, Identifiers::BankAccount);
    // A number or date field that cannot be saved keeps the dialog open.
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, [this] {
        if (FormCheck::fieldsAcceptable(this, this))
            accept();
    });
    connect(m_ui->changeFile, &QPushButton::clicked, this, &UserConfig::changeDatabase);
    connect(m_ui->changeUser, &QPushButton::clicked, this, &UserConfig::changeUser);
    connect(m_ui->bdo, &QPushButton::clicked, this, &UserConfig::link);
}

UserConfig::~UserConfig()
{
    delete m_ui;
    // init() takes over the new precision, notifications and printer and
    // clears the unsaved-changes flag; the flag belongs to the page behind the
    // dialog, whose edits are still unsaved, so it is put back.
    Session::instance().init();
    Session::instance().setUnsavedChanges(m_pageUnsaved);
}

void UserConfig::load()
{
    const UserSettings settings = UserSettings::current();

    m_ui->drivers->insertItem(0, QStringLiteral("SQLite"));

    // Each module goes to the top: the box lists them in reverse load order.
    if (auto *window = qobject_cast<MainWindow *>(parent())) {
        const QList<QObject *> plugins = window->plugins();
        for (QObject *plugin : plugins) {
            const QString name = moduleName(plugin);
            if (!name.isEmpty())
                m_ui->modules->insertItem(0, name);
        }
    }

    m_ui->printers->addItems(QPrinterInfo::availablePrinterNames());
    m_ui->printers->setCurrentIndex(-1);
    const QString printer = settings.printer();
    for (int i = 0; i < m_ui->printers->count(); ++i) {
        if (m_ui->printers->itemText(i) == printer)
            m_ui->printers->setCurrentIndex(i);
    }

    m_ui->modules->setCurrentIndex(
            m_ui->modules->findText(settings.module(), Qt::MatchExactly | Qt::MatchCaseSensitive));

    m_ui->notifications->setChecked(settings.notifications());
    m_ui->precision->setValue(settings.precision());
    m_ui->fileName->setText(settings.database());
    m_ui->username->setText(settings.name());

    for (const Switch &entry : Switches)
        (m_ui->*entry.box)->setChecked(settings.flag(entry.key));
}

void UserConfig::loadUserData()
{
    m_userModel = new QSqlTableModel(this, QSqlDatabase::database());
    m_userModel->setTable(QStringLiteral("users"));
    const bool selected = m_userModel->select();
    while (selected && m_userModel->canFetchMore())
        m_userModel->fetchMore();
    // The last row read is taken for the current version: rows read in part
    // would show an earlier one as current, none read would invite a first
    // version over the stored ones.
    const QSqlQuery read = m_userModel->query();
    const bool whole = selected && !read.lastError().isValid();
    if (!whole)
        Sql::logFailure(read);

    m_userMapper = new DataMapper(this);
    m_userMapper->setItemDelegate(new Delegate(this));
    m_userMapper->setModel(m_userModel);

    const QSqlRecord columns = m_userModel->record();
    QList<QWidget *> mapped;
    for (int i = 0; i < columns.count(); ++i) {
        if (auto *widget = findChild<QWidget *>(columns.fieldName(i))) {
            m_userMapper->addMapping(widget, columns.fieldName(i));
            mapped.append(widget);
        }
    }
    if (!whole) {
        for (QWidget *widget : std::as_const(mapped))
            widget->setEnabled(false);
        Message::warning(this, QStringLiteral("Nie udało się odczytać danych użytkownika programu z bazy "
                                              "danych. %1 Dane nie są pokazane i nie można ich teraz "
                                              "zmienić.")
                                       .arg(Sql::lastError()));
        return;
    }

    // The rows come in the order of their ids: the last one is the current
    // version of the company data.
    m_userMapper->toLast();
    // With no version yet the fields stay empty but can be filled in: a
    // confirmed edit adds the first row.
    if (m_userModel->rowCount() == 0)
        m_userMapper->widgetsEnabled();
}

void UserConfig::changeDatabase()
{
    const QString path = FileDialog::openFileName(
            this, QStringLiteral("Wybierz bazę danych"), QString(),
            QStringLiteral("Baza danych (*.db);;Wszystkie pliki (*.*)"));
    if (path.isEmpty())
        return;
    m_ui->fileName->setText(path);

    Message::Request request;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Zmiana bazy danych");
    request.text = QStringLiteral(
            "Zmiana zostanie zaakceptowana po ponownym uruchomieniu programu. Operacje w tej "
            "sesji działania aplikacji, będą dotyczyły starej bazy danych.");
    Message::show(this, request);
}

void UserConfig::changeUser()
{
    bool confirmed = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Zmień nazwę użytkownika"),
                                               QStringLiteral("Nazwa:"), QLineEdit::Normal, QString(),
                                               &confirmed);
    if (confirmed && !name.isEmpty())
        m_ui->username->setText(name);
}

void UserConfig::link()
{
    UrlOpener::open(QUrl(QString::fromLatin1(RegisterLoginPage)));
}

void UserConfig::save()
{
    writeSettings();

    if (!m_userMapper->unsavedData())
        return;
    UserSaveConfirm confirm;
    if (confirm.exec() != QDialog::Accepted)
        return;
    storeUserData(confirm.choice());
}

void UserConfig::writeSettings() const
{
    const UserSettings settings = UserSettings::current();
    settings.setName(m_ui->username->text());
    settings.setModule(m_ui->modules->currentText());
    settings.setNotifications(m_ui->notifications->isChecked());
    settings.setPrecision(m_ui->precision->value());
    settings.setDatabase(m_ui->fileName->text());
    // Without a chosen printer an earlier choice is kept.
    if (m_ui->printers->currentIndex() >= 0)
        settings.setPrinter(m_ui->printers->currentText());
    for (const Switch &entry : Switches)
        settings.setFlag(entry.key, (m_ui->*entry.box)->isChecked());
}

// Adds the new version of the company data and moves the chosen records to
// it, all in one transaction: on any failure nothing is written and the user
// is told.
bool UserConfig::storeUserData(int choice)
{
    QSqlDatabase database = QSqlDatabase::database();
    bool stored = database.transaction();
    if (!stored)
        qCDebug(lcHelper).noquote() << database.lastError().text() << "BEGIN TRANSACTION";
    stored = stored && m_userMapper->insert();
    if (stored && choice != UserSaveConfirm::NewRecordsOnly)
        stored = reassignUserData(choice == UserSaveConfirm::SinceLastChange);
    if (stored) {
        stored = database.commit();
        if (!stored)
            qCDebug(lcHelper).noquote() << database.lastError().text() << "COMMIT";
    }
    if (!stored) {
        database.rollback();
        Message::warning(this, QStringLiteral("Nie udało się zapisać danych użytkownika programu. "
                                              "Dane w bazie danych nie zostały zmienione."));
    }
    return stored;
}

// Moves the register records to the newest version of the user data: all of
// them, or only those of the version before it. Runs inside the caller's
// transaction; false at the first failure, or when there is no version.
bool UserConfig::reassignUserData(const bool &onlySinceLastChange)
{
    int newest = 0;
    if (!intValue(QStringLiteral("SELECT MAX(id) as max FROM users"), newest))
        return false;
    if (newest == 0) {
        qCDebug(lcHelper) << "brak danych uzytkownika";
        return false;
    }

    QString condition;
    if (onlySinceLastChange) {
        int previous = 0;
        if (!intValue(QStringLiteral("SELECT MAX(id) as max FROM users WHERE id!=%1").arg(newest), previous))
            return false;
        condition = QStringLiteral(" WHERE user_id=%1").arg(previous);
    }

    for (const char *table : VersionedTables) {
        QSqlQuery query;
        if (!Sql::exec(query, QStringLiteral("UPDATE %1 SET user_id=%2%3")
                                      .arg(QLatin1String(table))
                                      .arg(newest)
                                      .arg(condition)))
            return false;
    }
    return true;
}
