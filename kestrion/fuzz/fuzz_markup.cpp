// Feeds arbitrary bytes to the report as markup: the markup reader alone, at
// the speed of reading. Built only with
// -DKESTRION_BUILD_FUZZER=ON and clang (libFuzzer).
#include "FuzzApplication.h"
#include "KestrionReport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    Kestrion::Report report;
    report.setContent(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
