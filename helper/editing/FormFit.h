#pragma once

#include "helper_global.h"

class QWidget;

// How a form fits the width its page gives it. The forms were drawn for
// narrower fonts than a Linux desktop has; on a small page they must still
// show every control within the page's width, so that only scrolling down is
// ever needed, and on a large page they take the width their content asks
// for:
// - an input keeps the least width at which it can be read (leastWidth())
//   and gives up the rest of its preferred width before the form scrolls;
// - number and date fields take the width their content needs instead of
//   stretching across the form;
// - a combo box asks for that least width, not for its longest entry;
// - the long labels of a form layout's label column (and of a grid layout's
//   columns of labels beside inputs) wrap onto further lines
//   (no wider than two lines need, nor narrower than the column's plain
//   labels), so that the column gives way to the fields; a note of a
//   sentence or more elsewhere on the form wraps too;
// - a long group box title wraps onto further lines (GroupBoxTitle), also
//   the title of a tickable box;
// - a long text of a check box or radio button goes on over two lines.
class HELPER_EXPORT FormFit
{
public:
    // Prepares the form's inputs and labels as above. Calling it again after
    // the form changed prepares what was added; what it prepared stays.
    static void fit(QWidget *form);

    // The least width at which the input can be read: a number field the
    // width of "12345,678" with its unit, a date field its whole date, any
    // other input about ten characters (or its own preferred width, when
    // smaller).
    static int leastWidth(const QWidget *input);

    // Characters an input shows at least.
    static constexpr int LeastCharacters = 10;
};
