#include "CatalogueSwitcher.h"
#include "ui_CatalogueSwitcher.h"

#include "Message.h"
#include "PageRelease.h"
#include "Session.h"

#include <QLayout>

CatalogueSwitcher::CatalogueSwitcher(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::CatalogueSwitcher)
{
    m_ui->setupUi(this);
    // The list of catalogues shows its longest name where the page has room
    // for it; a narrower page shortens the name in the box, not the page.
    QComboBox *box = m_ui->catalogues;
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 24);
}

CatalogueSwitcher::~CatalogueSwitcher()
{
    deleteEditor();
    delete m_ui;
}

QComboBox *CatalogueSwitcher::catalogueBox() const
{
    return m_ui->catalogues;
}

void CatalogueSwitcher::setCatalogues(const QStringList &names)
{
    m_ui->catalogues->addItems(names);
    m_ui->catalogues->setCurrentIndex(0);
    changeTab(0);
    // Connected only now, so the first catalogue is not shown twice.
    connect(m_ui->catalogues, &QComboBox::currentIndexChanged, this, &CatalogueSwitcher::changeTab);
}

void CatalogueSwitcher::changeTab(int index)
{
    if (index == m_currentIndex)
        return;

    if (Session::instance().unsavedChanges()) {
        const QString text = QStringLiteral("Dokonano zmian, które nie zostały zapisane. "
                                            "Zmienić katalog i odrzucić wprowadzone dane?");
        if (Message::question(this, text) != QMessageBox::Yes) {
            // The combo box signals the shown index again, which is ignored above.
            m_ui->catalogues->setCurrentIndex(m_currentIndex);
            return;
        }
        Session::instance().setUnsavedChanges(false);
    }

    setCursor(Qt::WaitCursor);

    // The editor left stops reading and goes at once, deleted once the
    // event loop is back.
    const QList<QWidget *> editors = m_ui->widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors)
        PageRelease::release(editor);
    if (QWidget *editor = createEditor(index))
        m_ui->widget->layout()->addWidget(editor);

    m_currentIndex = index;
    setCursor(Qt::ArrowCursor);
}

void CatalogueSwitcher::deleteEditor()
{
    const QList<QObject *> children = m_ui->widget->children();
    for (QObject *child : children) {
        if (child->isWidgetType())
            delete child;
    }
}
