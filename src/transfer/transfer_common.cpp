/*
 * Builds the numbered failure message and replaces files through a temporary copy: NomeProvvisorio
 * names a file in the destination's folder, the caller writes it, and SostituisciFile renames it
 * over the destination, deleting it and throwing ErroreTrasferimento with the system's reason when
 * the rename fails.
 */
#include "transfer/transfer_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

QString MessaggioErroreTrasferimento(int numero)
{
    return QStringLiteral("Errore N° ") + QString::number(numero)
           + QStringLiteral(". Purtroppo si è verificato un errore irrimediabile nel trasferimento dei dati...");
}

void SostituisciFile(const QString &provvisorio, const QString &destinazione)
{
    if (std::rename(QFile::encodeName(provvisorio).constData(), QFile::encodeName(destinazione).constData()) != 0) {
        // The reason is read before QFile::remove runs, since that call could change errno.
        const QString causa = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(provvisorio);
        throw ErroreTrasferimento(QStringLiteral("Il file %1 non è stato sostituito: %2.")
                                      .arg(QDir::toNativeSeparators(destinazione), causa));
    }
}

QString NomeProvvisorio(const QString &destinazione)
{
    const QFileInfo info(destinazione);
    return info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".")
                               + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp"));
}
