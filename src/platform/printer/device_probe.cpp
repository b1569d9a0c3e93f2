/*
 * Reports whether an IPP printer behind a CUPS device-uri fails to take a connection. The URI is
 * split, its host and port are resolved, and a single connection is tried within the wait; if it
 * opens, it is closed at once.
 */
#include "platform/printer/device_probe.h"

#include <QByteArray>
#include <QStringList>
#include <cups/cups.h>

namespace printer {

bool silentAt(const QString &deviceUri, int waitMs, int *cancel)
{
    // The schemes of CUPS's backend of IPP printers.
    static const QStringList ipp = {QStringLiteral("ipp"), QStringLiteral("ipps"), QStringLiteral("http"),
                                    QStringLiteral("https")};
    char scheme[32];
    char user[256]; // and password: left here
    char host[256];
    char resource[1024];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, deviceUri.toUtf8().constData(), scheme, sizeof scheme, user, sizeof user,
                        host, sizeof host, &port, resource, sizeof resource)
            < HTTP_URI_STATUS_OK
        || !ipp.contains(QLatin1String(scheme)))
        return false;
    // A host that does not resolve gives false, the same as a device that is not asked, rather
    // than counting as silent.
    http_addrlist_t *addresses = httpAddrGetList(host, AF_UNSPEC, QByteArray::number(port).constData());
    if (!addresses)
        return false;
    int socket = -1;
    // A non-null result means some address took the connection, which fills `socket`.
    const bool answers = httpAddrConnect2(addresses, &socket, waitMs, cancel) != nullptr;
    if (answers)
        httpAddrClose(nullptr, socket);
    httpAddrFreeList(addresses);
    return !answers;
}

} // namespace printer
