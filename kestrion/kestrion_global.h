#pragma once

#include <QtCore/qglobal.h>

// The report renderer exports its public classes (the headers without "_p");
// everything else stays hidden.
#if defined(KESTRION_LIBRARY)
#  define KESTRION_EXPORT Q_DECL_EXPORT
#else
#  define KESTRION_EXPORT Q_DECL_IMPORT
#endif

// The classes of the private headers, exported only where the tests are built
// (KESTRION_BUILD_INTERNAL), so that the tests can reach them.
#if defined(KESTRION_BUILD_INTERNAL)
#  define KESTRION_AUTOTEST_EXPORT KESTRION_EXPORT
#else
#  define KESTRION_AUTOTEST_EXPORT
#endif
