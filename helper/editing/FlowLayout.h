#pragma once

#include "helper_global.h"

#include <QLayout>
#include <QList>

// A row of widgets that goes on in a further row where the width runs out,
// as a toolbar that must never make its window wider: the search box and
// the buttons under a record list. Each widget takes its preferred width
// (never more than the row); a stretch in a row pushes what follows it to
// the row's right edge.
class HELPER_EXPORT FlowLayout : public QLayout
{
    Q_OBJECT

public:
    // An empty layout, set on the parent widget when one is given.
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    // Adds a stretch: the widgets after it in the same row sit at its right edge.
    void addStretch();

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The widest widget's minimum width; one row high.
    QSize minimumSize() const override;
    // All widgets in one row.
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int gap() const;
    // Lays the items out in the rectangle (or only measures); the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
};
