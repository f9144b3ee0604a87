/*
 * Each row is begun and ended around its own cells, so a row without cells still goes out empty.
 */
#include "CellRow.h"

void CellRow::write(PageContent &page, const Cells &cells, PageContent::Row kind)
{
    page.beginRow(kind);
    for (const auto &[look, value] : cells)
        page.valueCell(look, value);
    page.endRow();
}

void CellRow::writeRows(PageContent &page, const QList<Cells> &rows, PageContent::Row kind)
{
    for (const Cells &cells : rows)
        write(page, cells, kind);
}
