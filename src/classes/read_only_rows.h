#pragma once

#include "shared/state.h"

// The same rows, read-only: every edit, addition or deletion through the result is refused with
// a DbError, so that nothing can be written into rows shown only for reference.
Rst SoloLettura(Rst righe);
