#pragma once

#include "shared/shown_pupil.h"

#include <QList>
#include <QString>
#include <QStringList>

class Modscheda2;

// The classes the register gives the site in use, of every year, in the register's order (names
// outside the class-table rule left out).
QStringList ClassiDellaSede(Modscheda2 &m);

// ListaClassi: the site's classes of the school year CodiceAnno, in the register's order (names
// outside the class-table rule left out), for the
// class lists of the class frames; FlagComune tells whether there were any. When the site has
// none in that year, the user is told (unless no year is current) and the site's first registered
// class, of whatever year, is opened and becomes the only entry (CodiceAnno follows it).
QStringList ListaClassi(Modscheda2 &m);

// Reopens the current class (ApriCLASSE) and gives its pupils' rows in the order of RstAlunni,
// which is left on its first pupil.
QList<RigaMostrata> RigheAlunni(Modscheda2 &m);
// ListaAlunni: the same pupils by name, "cognome nome" trimmed.
QStringList ListaAlunni(Modscheda2 &m);

// The site's classes of a school year, as ListaClassi lists them, and nothing else: the year
// search of the chooser, which changes the current year only with its OK.
QStringList ClassiDellAnno(Modscheda2 &m, const QString &anno);

// ControllaSe2Qo3T: a document of the last term of the year needs the last term (2 with
// quadrimesters, 3 with trimesters); otherwise the user is told and FlagComune is cleared. It never
// sets FlagComune: the caller sets it first and goes on only while it stays set.
void ControllaSe2Qo3T(Modscheda2 &m);
