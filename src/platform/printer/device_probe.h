#pragma once

#include <QString>

namespace printer {

// Whether the network printer a queue prints on does not answer at its address: `deviceUri` is the
// queue's device-uri as CUPS gives it, and the printer is asked with one connection that waits at
// most `waitMs`. False when it answers, or when it is not asked: a device that is no IPP printer
// (a raw socket or lpd port takes one connection at a time, and ours could turn CUPS's own away;
// a usb one has no address), or a name that is not found, which CUPS tells itself. Nothing is sent
// over the connection, so whatever answers is never trusted with anything, and the user and
// password a device-uri may hold are never used. A `cancel` set meanwhile ends the wait at once.
bool silentAt(const QString &deviceUri, int waitMs, int *cancel);

} // namespace printer
