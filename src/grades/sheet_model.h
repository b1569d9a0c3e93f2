#pragma once

#include <QString>
#include <array>

class Modscheda2;

// The grade sheet of one pupil as data: what the window shows and what the certificate printers
// read off it (row j's subject name and grade, the header texts), row by row in the sheet's
// order: the page-2 rows of the report-card layout, then the page-3 rows, then, when the site keeps
// religion outside the layout, the religion or alternative-activity row. Rows are dense; those
// past the last one in use have an empty name and an empty grade.

constexpr int NumeroRigheFoglio = 22;

struct RigaFoglioVoti {
    QString materia; // the printed subject name (Label7)
    QString voto;    // the grade as shown (Text1)
    bool visibile = false;
    bool religioneAggiunta = false; // the religion row outside the layout, shown light grey
    // The row's place in the site's layout, which is the averages criteria label that decides
    // whether it counts; -1 for the religion row outside the layout and for an unused row.
    int rigaLayout = -1;
    // The class-table field the row's grade was read from when the sheet was built, which the save
    // stores it into whatever the subjects are named meanwhile; "" for a row stored nowhere.
    QString campo = QString("");
};

struct IntestazioneFoglio {
    QString titolo;         // LabTit: titolosc of the site
    QString nomeScuola;     // LabNomeScuola: nomesc
    QString indirizzo;      // LabIndir: indirizzosc
    QString grado;          // Label9: the school grade when the title begins with "ISTITUTO"
    QString dirigente;      // LabDirSco: dirigentesc
    QString tipoPeriodo;    // Label6: trimquad of the site
    QString annoScolastico; // LabAnno: "2008 - 2009"
    QString periodo;        // LabQuad: "2°"
    QString alunno;         // LabAlunno: surname and first name
    QString classe;         // LabClasse
    QString sezione;        // LabSezione
};

struct FoglioVoti {
    IntestazioneFoglio intestazione;
    QString giudizio; // TxtGiudizio
    std::array<RigaFoglioVoti, NumeroRigheFoglio> righe;
    int righeLayout = 0; // rows taken from the layout's pages
    int righeUsate = 0;  // rows shown, the religion row outside the layout included
    // The averages criteria labels, one per row of the site's layout (NrMaterie of them), whatever
    // rows this pupil's sheet closes up over: the subject as the sheet names it, or the layout's own
    // name for a row the pupil does not have ("(Opzionale 2)").
    std::array<QString, NumeroRigheFoglio> criteriLayout;
    int etichetteLayout = 0;
    // The averages criteria label captioned "Religione/AAIRC" (NrMaterie) when religion is outside
    // the layout; -1 otherwise.
    int etichettaReligione = -1;
    QString media;           // LabMedia
    QString mediaCompensata; // LabMediaComp
    bool ammesso = true;             // ammesso is "si"
    bool frequenzaNonLegale = false; // frequenza is "no"

    // The caption of averages criteria label i: the subject of layout row i, "Religione/AAIRC", or
    // "" for a hidden label.
    QString nomeCriterio(int i) const;
    bool criterioVisibile(int i) const;
    // The criteria label that decides whether row j counts in the means: its layout row's, so that
    // a subject counts alike for every pupil; -1 (none) for a row not in use.
    int criterioDellaRiga(int j) const;
    // The last row shown; -1 when none is.
    int ultimaRiga() const { return righeUsate - 1; }
};

// The grades of a sheet's rows, slot j for row j.
using VotiFoglio = std::array<QString, NumeroRigheFoglio>;
VotiFoglio VotiDelFoglio(const FoglioVoti &foglio);

// A sheet as it was built or last stored: its grades as the sheet showed them, to tell what the user
// has typed since, and the grades as the pupil's row held them in each row's field (normalised, "*"
// for none, "" for a row stored nowhere), to tell what another window has stored since. The two
// differ where the sheet shows a grade by rule ("*" for a pupil who takes neither religion nor the
// alternative hour).
struct VotiMemorizzati {
    VotiFoglio mostrati;
    VotiFoglio archiviati;
};
// True when a row in use holds a grade that the save would store differently from `memorizzati`;
// a mere change of letter case ("otto" over "Otto") is no change, as the save writes both alike.
bool VotiModificati(const FoglioVoti &foglio, const VotiFoglio &memorizzati);

// Lays out the subject rows of the current pupil (the current row of RstAlunni): fills the
// per-row arrays (CaricaMaterieAlunno), and stores at once the two repairs of the pupil's row: an
// econ that is not "sì", "no" or "AAIRC" becomes "sì"; with religion outside the layout, an empty
// rel becomes "*". A failure to read the pupil's rows reaches the caller.
void CaricaNomiMaterie(Modscheda2 &m, FoglioVoti &foglio);

// The header and the judgement of the current pupil; sets TrimQuad from the site and
// AnnoScolastico from the pupil's year. A field that cannot be read shows as empty.
void CaricaIntestazione(Modscheda2 &m, FoglioVoti &foglio);

// The whole sheet of the current pupil: rows, header, judgement, admission and attendance flags
// (admitted unless ammesso is "no", as the save stores it), and the stored means ("0" for both when
// the pupil has no mean).
FoglioVoti CreaFoglioVoti(Modscheda2 &m);
