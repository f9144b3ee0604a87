/*
 * Gathers a report's tables by walking its content frames and testing each of their direct blocks,
 * without descending into cells.
 */
#include "ContentTables.h"

#include "KestrionContent_p.h"
#include "KestrionReport.h"
#include "KestrionTable_p.h"

QList<Kestrion::Table *> ContentTables::of(const Kestrion::Report &report)
{
    QList<Kestrion::Table *> tables;
    for (Kestrion::FrameInterface *frame : report.frames()) {
        if (frame->type() != Kestrion::FrameInterface::ContentType)
            continue;
        // The type check above is what makes this static cast valid.
        for (Kestrion::BlockInterface *block : static_cast<Kestrion::Content *>(frame)->blocks()) {
            if (auto *table = dynamic_cast<Kestrion::Table *>(block))
                tables.append(table);
        }
    }
    return tables;
}
