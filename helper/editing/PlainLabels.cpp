/*
 * Fixes labels to plain text; apply() judges the text present when called, so it runs before
 * stored text is filled in.
 */
#include "PlainLabels.h"

#include <QLabel>
#include <QTextDocument>

void PlainLabels::apply(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()))
            label->setTextFormat(Qt::PlainText);
    }
}

void PlainLabels::show(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}
