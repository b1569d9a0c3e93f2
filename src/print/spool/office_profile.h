#pragma once

#include <QString>

class QProcess;

namespace print {

// Makes ready an office profile that the office has not made yet: records in it the version of the
// office at `program`, as the office records it after its first start. A profile without it makes
// the office take itself for just updated and run its graphics self-tests before it answers, seconds
// of work at a print. A profile the office has already made is left alone.
void prepareOfficeProfile(const QString &profile, const QString &program);

// Where an office on the profile keeps its temporary files, instead of the shared temporary folder:
// an office that is killed leaves them behind, and they go with the profile's folder.
QString profileTemporary(const QString &profile);

// Sets `process` up to run the office at `program` on the profile: the profile made ready
// (prepareOfficeProfile) and the office's temporary files kept in it (profileTemporary).
void runOnProfile(QProcess &process, const QString &profile, const QString &program);

} // namespace print
