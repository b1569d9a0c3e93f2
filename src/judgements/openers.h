#pragma once

#include <QtGlobal>

class Fesame;
class Fscheda2;
class FschedaRIGID;
class Modscheda2;

// How the menus open the judgement windows on the current pupil, with the phrase table of the item
// chosen; the caller has checked that the class has pupils. A window already open keeps what was
// typed in it for the pupil it is to show, and the phrases change; what was typed for another pupil
// and not saved is saved when the user says so, or given back to him.

// The rigid-model window on table `modo` (1 to 6), from its first area.
FschedaRIGID &ApriSchedaRigida(Modscheda2 &m, qint16 modo);
// The flexible-model window on variant `modo` (1 to 3), from its first area.
Fscheda2 &ApriSchedaFlessibile(Modscheda2 &m, qint16 modo);
// The exam judgements, interview or final, on the current pupil.
Fesame &ApriGiudizioEsame(Modscheda2 &m, bool finale);
