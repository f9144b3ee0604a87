#pragma once

#include <QtCore/qglobal.h>

// The report renderer exports its public classes; everything else stays hidden.
#if defined(KESTRION_LIBRARY)
#  define KESTRION_EXPORT Q_DECL_EXPORT
#else
#  define KESTRION_EXPORT Q_DECL_IMPORT
#endif
