#include "Interface.h"

// Defined here so that the type information of the interface lives in one
// place, shared by the program and every plug-in.
Interface::~Interface() = default;
