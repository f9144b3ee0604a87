#include "FormFit.h"

#include "DateEdit.h"
#include "GroupBoxTitle.h"
#include "NumberEdit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// A label outside the label column (a note) wraps once its one line is
// wider than this many average characters.
constexpr int NoteCharacters = 60;

// A label of the label column wraps once its one line is wider than this
// many average characters.
constexpr int WrapCharacters = 24;

// A check box or radio button text of more than this many average
// characters goes on over two lines.
constexpr int ChoiceCharacters = 40;

// The margin a line edit keeps on either side of its text.
constexpr int BesideText = 2;

// Property that marks an input whose least width this class set.
const char *const LeastWidthSet = "formFitLeastWidth";

bool isInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget);
}

// Inputs that are parts of another widget (the line edit of a combo box or a
// date field, the editor of a list) are sized by it.
bool partOfAnother(const QWidget *widget, const QWidget *form)
{
    for (const QWidget *up = widget->parentWidget(); up && up != form; up = up->parentWidget()) {
        if (isInput(up) || qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

// The narrowest width at which the wrapped label takes at most two lines.
int twoLineLabelWidth(const QLabel *label)
{
    const int line = label->fontMetrics().lineSpacing();
    int narrow = label->minimumSizeHint().width();
    int wide = qMax(narrow, label->sizeHint().width());
    const int twoLines = label->heightForWidth(QWIDGETSIZE_MAX) + line;
    if (label->heightForWidth(wide) > twoLines)
        return wide;
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (label->heightForWidth(middle) <= twoLines)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return wide;
}

// The labels of the form layout's label column.
QList<QLabel *> columnLabels(const QFormLayout *layout)
{
    QList<QLabel *> labels;
    for (int row = 0; row < layout->rowCount(); ++row) {
        const QLayoutItem *item = layout->itemAt(row, QFormLayout::LabelRole);
        if (auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr)
            labels.append(label);
    }
    return labels;
}

// The labels of a grid layout that stand left of an input on their row,
// column by column: the grid's label columns.
QList<QList<QLabel *>> gridLabelColumns(const QGridLayout *layout)
{
    QHash<int, QList<QLabel *>> columns;
    for (int row = 0; row < layout->rowCount(); ++row) {
        for (int column = 0; column + 1 < layout->columnCount(); ++column) {
            QLayoutItem *item = layout->itemAtPosition(row, column);
            auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            QLayoutItem *next = layout->itemAtPosition(row, column + 1);
            if (!label || !next || next == item)
                continue;
            // The input beside it, or a row of inputs.
            const QWidget *beside = next->widget();
            if ((beside && !qobject_cast<const QLabel *>(beside)) || next->layout())
                columns[column].append(label);
        }
    }
    return columns.values();
}

// Long labels wrap; a wrapped label is no wider than two lines need, nor
// narrower than the widest label left on one line. A form layout sizes the
// label column by its labels' size hints, and a wrapped label hints at a
// width of its own guessing.
void wrapLabelColumn(const QList<QLabel *> &labels)
{
    int widest = 0;
    QList<QLabel *> wrapped;
    for (QLabel *label : labels) {
        if (!label->wordWrap() && label->textFormat() != Qt::RichText
            && label->sizeHint().width() > WrapCharacters * label->fontMetrics().averageCharWidth())
            label->setWordWrap(true);
        if (label->wordWrap())
            wrapped.append(label);
        else
            widest = qMax(widest, label->sizeHint().width());
    }
    for (QLabel *label : std::as_const(wrapped)) {
        // The layout gives a label the width of its own hint and the height
        // of one hint, not of its lines: the wrapped label is held at the
        // width chosen here and as high as its lines need at it.
        const int width = qMin(label->maximumWidth(), qMax(widest, twoLineLabelWidth(label)));
        label->setFixedWidth(width);
        label->setMinimumHeight(label->heightForWidth(width));
    }
}

void fitInput(QWidget *input)
{
    // A least width drawn into the form stands before the field's own, and
    // may be too narrow for a number with the unit set since.
    if (auto *number = qobject_cast<NumberEdit *>(input)) {
        const int least = qMin(number->minimumSizeHint().width(), number->maximumWidth());
        if (number->minimumWidth() > 0 && number->minimumWidth() < least)
            number->setMinimumWidth(least);
    }
    if (input->property(LeastWidthSet).toBool())
        return;
    input->setProperty(LeastWidthSet, true);
    if (auto *combo = qobject_cast<QComboBox *>(input)) {
        // Its least width below, not its longest entry.
        if (combo->minimumContentsLength() == 0)
            combo->setMinimumContentsLength(1);
    }
    const bool number = qobject_cast<NumberEdit *>(input);
    const bool date = qobject_cast<DateEdit *>(input);
    if (number || date) {
        QSizePolicy policy = input->sizePolicy();
        if (policy.horizontalPolicy() != QSizePolicy::Fixed
            && policy.horizontalPolicy() != QSizePolicy::Ignored) {
            policy.setHorizontalPolicy(QSizePolicy::Maximum);
            input->setSizePolicy(policy);
        }
    }
    // A number field asks for its least width itself, whatever its unit; a
    // date field shows its whole date.
    if (number)
        return;
    const int least = qMin(FormFit::leastWidth(input), input->maximumWidth());
    if (date ? input->minimumWidth() < least : input->minimumWidth() == 0)
        input->setMinimumWidth(least);
}

// A long text of a check box or radio button breaks at the space nearest
// its middle: a button's text never wraps by itself.
void breakLongChoice(QAbstractButton *button)
{
    QString text = button->text();
    if (text.contains(QLatin1Char('\n'))
        || button->fontMetrics().horizontalAdvance(text)
                <= ChoiceCharacters * button->fontMetrics().averageCharWidth())
        return;
    const int middle = text.size() / 2;
    int at = -1;
    for (int offset = 0; offset <= middle && at < 0; ++offset) {
        if (middle + offset < text.size() && text.at(middle + offset) == QLatin1Char(' '))
            at = middle + offset;
        else if (text.at(middle - offset) == QLatin1Char(' '))
            at = middle - offset;
    }
    if (at < 0)
        return;
    text[at] = QLatin1Char('\n');
    button->setText(text);
}

} // namespace

void FormFit::fit(QWidget *form)
{
    QSet<const QLabel *> column;
    QList<QFormLayout *> layouts = form->findChildren<QFormLayout *>();
    if (QFormLayout *own = qobject_cast<QFormLayout *>(form->layout()))
        layouts.append(own);
    for (QFormLayout *layout : std::as_const(layouts)) {
        const QList<QLabel *> labels = columnLabels(layout);
        wrapLabelColumn(labels);
        for (const QLabel *label : labels)
            column.insert(label);
    }
    QList<QGridLayout *> grids = form->findChildren<QGridLayout *>();
    if (QGridLayout *own = qobject_cast<QGridLayout *>(form->layout()))
        grids.append(own);
    for (const QGridLayout *grid : std::as_const(grids)) {
        for (const QList<QLabel *> &labels : gridLabelColumns(grid)) {
            wrapLabelColumn(labels);
            for (const QLabel *label : labels)
                column.insert(label);
        }
    }
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (isInput(widget) && !partOfAnother(widget, form))
            fitInput(widget);
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            GroupBoxTitle::wrapLong(box);
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
            breakLongChoice(static_cast<QAbstractButton *>(widget));
        // A note of a sentence or more wraps at the width the form has.
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && !label->wordWrap() && !column.contains(label) && label->pixmap().isNull()
            && label->sizeHint().width() > NoteCharacters * label->fontMetrics().averageCharWidth())
            label->setWordWrap(true);
    }
}

int FormFit::leastWidth(const QWidget *input)
{
    if (qobject_cast<const NumberEdit *>(input))
        return input->minimumSizeHint().width();
    const int preferred = input->sizeHint().width();
    if (qobject_cast<const DateEdit *>(input))
        return preferred;
    const QFontMetrics metrics = input->fontMetrics();
    const int text = metrics.averageCharWidth() * LeastCharacters;
    int beside = 0;
    if (const auto *edit = qobject_cast<const QLineEdit *>(input)) {
        // A line edit's least width holds its widest character.
        beside = edit->minimumSizeHint().width() - metrics.maxWidth() + 2 * BesideText;
    } else if (const auto *combo = qobject_cast<const QComboBox *>(input)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        beside = combo->style()
                         ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                            QSize(0, metrics.height()), combo)
                         .width();
    } else {
        beside = input->minimumSizeHint().width();
    }
    return qMin(preferred, text + qMax(0, beside));
}
