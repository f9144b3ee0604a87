#pragma once

#include <QAbstractItemModel>
#include <QListView>
#include <QString>
#include <QStringList>

// The page list of a document page (a DocumentList) as the user sees it:
// the entries its view lists, their captions and the one made current.
class ListedPages
{
public:
    explicit ListedPages(const QWidget *page)
        : m_view(page ? page->findChild<QListView *>(QStringLiteral("pages")) : nullptr)
    {
    }

    // False before the page showed any result.
    explicit operator bool() const { return m_view != nullptr; }
    QListView *view() const { return m_view; }
    bool isVisible() const { return m_view && m_view->isVisible(); }

    int count() const { return m_view ? m_view->model()->rowCount() : 0; }
    QString text(int row) const
    {
        return m_view ? m_view->model()->index(row, 0).data().toString() : QString();
    }
    QStringList texts() const
    {
        QStringList captions;
        for (int row = 0; row < count(); ++row)
            captions.append(text(row));
        return captions;
    }

    int currentRow() const { return m_view ? m_view->currentIndex().row() : -1; }
    // Makes the entry current, as a click on it does.
    void setCurrentRow(int row) const
    {
        if (m_view)
            m_view->setCurrentIndex(m_view->model()->index(row, 0));
    }

private:
    QListView *m_view;
};
