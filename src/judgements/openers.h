#pragma once

class Fesame;
class Fscheda2;
class FschedaRIGID;
class Modscheda2;

// How the menus open the judgement windows on the current pupil. The caller has chosen the
// descriptor mode (ModoDescrittori) and checked that the class has pupils. A window already open
// keeps what was typed in it for the pupil it is to show, and the phrases change; what was typed for
// another pupil and not saved is saved when the user says so, or given back to him.

// The rigid-model window, from its first area.
FschedaRIGID &ApriSchedaRigida(Modscheda2 &m);
// The flexible-model window, from its first area.
Fscheda2 &ApriSchedaFlessibile(Modscheda2 &m);
// The exam judgements, interview or final, on the current pupil.
Fesame &ApriGiudizioEsame(Modscheda2 &m, bool finale);
