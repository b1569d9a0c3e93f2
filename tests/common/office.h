#pragma once

#include <memory>

namespace print {
class WarmOffice;
}

// One warm office for all the states of a test program, started by its first document and ended
// with the program; its profile lives in a temporary folder.
std::shared_ptr<print::WarmOffice> UfficioDeiTest();
