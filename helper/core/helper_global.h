#pragma once

#include <QtCore/qglobal.h>

// The shared library exports its public classes; the backup program compiles a
// few of its sources directly and defines HELPER_STATIC.
#if defined(HELPER_LIBRARY)
#  define HELPER_EXPORT Q_DECL_EXPORT
#elif defined(HELPER_STATIC)
#  define HELPER_EXPORT
#else
#  define HELPER_EXPORT Q_DECL_IMPORT
#endif
