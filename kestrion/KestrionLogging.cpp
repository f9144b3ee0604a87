#include "KestrionLogging.h"

Q_LOGGING_CATEGORY(lcKestrion, "vestrano.kestrion")
