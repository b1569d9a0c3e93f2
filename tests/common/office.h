#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <memory>

namespace print {
class WarmOffice;
}

// One warm office for all the states of a test program, started by its first document and ended
// with the program; its profile lives in a temporary folder.
std::shared_ptr<print::WarmOffice> UfficioDeiTest();

// True when the office the program converts with is installed (the warm one and the one-shot
// "soffice"); otherwise fails the test naming what is missing, so that a test of printed documents
// does not fail on PDFs that were never made.
bool UfficioInstallato();

// The arguments a running process was started with.
QByteArrayList RigaDiComando(qint64 pid);

// The offices (and their launchers) running on a profile whose folder's path begins with `profili`.
QList<qint64> UfficiSu(const QString &profili);
