/*
 * Gets an office profile ready before the office first starts on it, and points the office's
 * temporary files into it. installedVersion finds the real installation behind the program and
 * reads its version from the installation's settings file. prepareOfficeProfile writes that
 * version into the profile's user settings. runOnProfile does both steps on a QProcess before it
 * is started: it makes the profile's tmp folder, prepares the profile and sets TMPDIR.
 */
#include "print/spool/office_profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace print {

namespace {

// The office's version as its settings give it ("7.4"), read from the installation the program
// belongs to; "" when it cannot be read.
QString installedVersion(const QString &program)
{
    // A bare name is looked up on PATH, and the canonical path follows links, so the folder is the
    // installation's own program folder with ../share/registry beside it.
    const QString found = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    const QFileInfo real(QFileInfo(found).canonicalFilePath());
    QFile settings(real.dir().filePath(QStringLiteral("../share/registry/main.xcd")));
    // The path is empty when the program was not found on PATH or cannot be resolved.
    if (real.filePath().isEmpty() || !settings.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = settings.readAll();
    const QByteArray property = "<prop oor:name=\"ooSetupVersion\">";
    const qsizetype at = text.indexOf(property);
    // A -1 at any step carries through, so the one check below catches any missing piece.
    const qsizetype from = at < 0 ? -1 : text.indexOf("<value>", at + property.size());
    const qsizetype to = from < 0 ? -1 : text.indexOf("</value>", from);
    if (to < 0)
        return QString();
    // 7 is the length of "<value>".
    const QString version = QString::fromLatin1(text.mid(from + 7, to - from - 7));
    // Only digits and dots pass, as in "7.4" or "24.2.1". Anything else gives "", and nothing is
    // then written into the XML below.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)*$"));
    return number.match(version).hasMatch() ? version : QString();
}

} // namespace

void prepareOfficeProfile(const QString &profile, const QString &program)
{
    const QString path = QDir(profile).filePath(QStringLiteral("user/registrymodifications.xcu"));
    // Any file already there is left as it is, whether this code or the office wrote it.
    if (QFileInfo::exists(path))
        return;
    const QString version = installedVersion(program);
    if (version.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return; // the office records it itself, after its slower first start
    // QSaveFile replaces the path only on commit, so a failed write leaves no half-written
    // settings file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                              "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                              "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
                              "oor:op=\"fuse\"><value>%1</value></prop></item>\n"
                              "</oor:items>\n")
                   .arg(version)
                   .toUtf8());
    file.commit();
}

QString profileTemporary(const QString &profile)
{
    return QDir(profile).filePath(QStringLiteral("tmp"));
}

void runOnProfile(QProcess &process, const QString &profile, const QString &program)
{
    // The folder must exist before the process starts with TMPDIR pointing at it.
    QDir().mkpath(profileTemporary(profile));
    prepareOfficeProfile(profile, program);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the child's environment changes. Every other variable is copied from this program's
    // own.
    env.insert(QStringLiteral("TMPDIR"), profileTemporary(profile));
    process.setProcessEnvironment(env);
}

} // namespace print
