#pragma once

class Fesame;
class Fscheda2;
class FschedaRIGID;
class Modscheda2;

// How the menus open the judgement windows on the current pupil. The caller has chosen the
// descriptor mode (ModoDescrittori) and checked that the class has pupils.

// The rigid-model window, from its first area.
FschedaRIGID &ApriSchedaRigida(Modscheda2 &m);
// The flexible-model window, from its first area.
Fscheda2 &ApriSchedaFlessibile(Modscheda2 &m);
// The exam judgements, interview or final, on the current pupil.
Fesame &ApriGiudizioEsame(Modscheda2 &m, bool finale);
