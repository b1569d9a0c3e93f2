#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

// The certificate of competences without its window: the walk of the automatic advance, the level
// scales, the exam-vote words, the template choice and the bookmark values of the print.
namespace competenze {

// The seventeen competence rows: 0 to 8 subjects, 9 to 12 optional activities 1 to 4, 13 to 16
// transversal competences.
constexpr int NumeroRighe = 17;
constexpr int PrimaOpzionale = 9;
constexpr int PrimaTrasversale = 13;

// Level fields of the class table, row by row (rows 0 to 16).
const QStringList &CampiLivello();
// Text fields of TabTrasvers that describe rows 0 to 8 (txttrasv0 to txttrasv8).
QString CampoDescrizione(int riga);
// The longest description a row's text may hold: 150 characters for rows 0 to 8 and 12, 80 for
// the others (txtopz1 to txtopz3 and the transversal names).
int LunghezzaDescrizione(int riga);

// nummatopz as the walk and the rows take it: an empty value, or one outside 0 to 4, counts 0.
int NumeroOpzionali(const QVariant &nummatopz);

// One level click of the automatic advance, from the row RigaCorrente + Scarto.
struct Cammino {
    int rigaCorrente = 0;
    int scarto = 0;
};
struct PassoCammino {
    int rigaScritta = 0;     // the row whose level label takes the button's caption
    Cammino dopo;            // RigaCorrente and Scarto afterwards
    bool fine = false;       // the walk has ended: Frame1 disabled beside row 0
    int rigaSegnata = -1;    // the row now highlighted as current (-1: none)
    int rigaCornice = 0;     // the row Frame1 stands beside
    QList<int> daSvuotare;   // optional rows whose level label is emptied (the pupil lacks them)
};
// `trasversali` are the descriptions of rows 13 to 16 as the window shows them; a "-" marks a
// competence the site does not use.
PassoCammino Avanza(Cammino ora, bool siono, bool opz1siono, int nummatopz,
                    const std::array<QString, 4> &trasversali);

// The captions of the eleven level buttons for ScalaLivelli 0 to 3, and the scale after `scala`.
QStringList CaptionScala(int scala);
int ScalaSuccessiva(int scala);

// Exam-vote buttons: captions, the word each stores, and the button a stored vote colours (-1:
// none).
const QStringList &CaptionVoti();
QString ParolaVoto(int pulsante);
int PulsanteDelVoto(const QString &esame);

// Combo1: the disciplinary areas; a choice is appended after " - ".
const QStringList &AmbitiDisciplinari();
QString AggiungiAmbito(const QString &testo, const QString &ambito);

// Row 8+j shows txtopzj, one blank and the pupil's subject name: the description it holds, or
// nothing when the row does not end in that name.
std::optional<QString> DescrizioneOpzionale(const QString &riga, const QString &nomeMateria);

// The template of the print. `lati` is 3 (one side, then the other) or 4 (duplex).
QString ModelloCertificato(bool formatoA4, int lati, bool siono, bool opz1siono);
inline const QString SecondaFacciataA3 = QStringLiteral("CertificazioneCompetenzeTrasvA3-2.doc");

// What the print fills, as the window and the stored rows give it.
struct DatiCertificato {
    // The site's heading.
    QVariant titolosc, nomesc, indirizzosc, cittascuola, dirigentesc;
    // The pupil's stored row.
    QVariant sex, natoa, data_nascita, esame, data;
    // The window.
    QString classe;                       // Label4: the class table's name
    QString alunno;                       // LabAlun
    std::array<QString, NumeroRighe> livelli; // Label2(0..16)
    std::array<QString, NumeroRighe> descrizioni; // Text2(0..16)
    QString ambiti, oreSettimanali, oreOpzionali, materieOpzionali;
    // The site's row of TabTrasvers.
    bool siono = false, opz1siono = false;
    std::array<QVariant, 4> trasvers;
};
struct Segnalibro {
    QString nome;
    QVariant valore; // Null: the template keeps its own text
};
// Every bookmark in the order the print fills them.
QList<Segnalibro> SegnalibriCertificato(const DatiCertificato &d);

} // namespace competenze
