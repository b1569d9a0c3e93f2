#pragma once

#include <QString>

namespace print {

// Makes ready an office profile that the office has not made yet: records in it the version of the
// office at `program`, as the office records it after its first start. A profile without it makes
// the office take itself for just updated and run its graphics self-tests before it answers, seconds
// of work at a print. A profile the office has already made is left alone.
void prepareOfficeProfile(const QString &profile, const QString &program);

} // namespace print
