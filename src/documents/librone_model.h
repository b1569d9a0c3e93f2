#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class Modscheda2;

// The register certificate of one pupil as data, built from the pupil's rows by the functions
// below: what the window fLIBRONE shows and what the three certificate printers fill in. Nothing
// in it comes from another pupil.

// The lines of the pupil's data.
struct RigheLibrone {
    QString classe;    // "Classe: 3^     Sezione: B ..." (Label1, Label7)
    QString nome;      // "ROSSI ANNA   nata a Roma   il 03/05/2000" (Label2, Label8)
    QString residenza; // "Residente in Via Po 1 - Roma" (Label3, Label9)
};

// The subject lines and global judgement of one term.
struct TermineLibrone {
    QStringList righe;
    QString giudizio;
};

struct VistaLibrone {
    RigheLibrone righe;
    QVariant giudizio;   // the current row's giudizio as stored (Text1); may be Null
    QString attestato;   // "ATTESTATO: " and the admission sentence (Label6, Label13)
    QString validazione; // the attendance sentence of the view (Label15, Label12)
    // Complete view only: the terms of the year, the last one being the current term (List1 to
    // List3, Text2 to Text4).
    QList<TermineLibrone> termini;
};

// Sentences and placeholders as the certificates print them.
namespace testilibrone {
inline const QString PuntiniLingua = QStringLiteral("..........................");
inline const QString PuntiniLinguaModello = QStringLiteral("...............................");
inline const QString NumeroRegistro = QStringLiteral("N°: ...........   ");
inline const QString Assenze = QStringLiteral("..........");
inline const QString AssenteSecondoQuadrimestre = QStringLiteral("Assente nel 2° quadrimestre");
inline const QString AssenteTerzoTrimestre = QStringLiteral("Assente nel 3° trimestre");
} // namespace testilibrone

// The site's grade is the lower-secondary one.
bool Secondaria(const Modscheda2 &m);
// A field without content: Null or empty text.
bool CampoVuoto(const QVariant &valore);

// The lines of the current row of RstAlunni. A grade or sex that none of the rules knows gives the
// line without the part that depends on it.
RigheLibrone RigheAlunno(const Modscheda2 &m);

// The attendance sentence of the current row (frequenza "no": not reached), in the wording of the
// minimal or of the complete view.
QString FrequenzaMinima(const QVariant &frequenza, const QVariant &sex);
QString FrequenzaCompleta(const QVariant &frequenza, const QVariant &sex);

// The subject lines of the current term, from the rows CaricaMaterieAlunno lays out: "name:  value".
QStringList RigheTermineCorrente(Modscheda2 &m);

// The pupil's row of an earlier term (1 or 2), found by name and surname as stored, into
// RstPrimoTQ or RstSecondoTQ; false when the pupil has none.
bool ApriTerminePrecedente(Modscheda2 &m, int termine);
// The subject lines of that earlier term: exactly the rows the pupil had then (optional rows beyond
// that term's nummatopz left out), an optional activity as its own name and grade, the second
// language under that term's language.
QStringList RigheTerminePrecedente(Modscheda2 &m, int termine);

// The view of the current row of RstAlunni. The complete view also opens RstPrimoTQ (and, with
// trimesters, RstSecondoTQ) and fills the per-row arrays.
VistaLibrone CostruisciVistaMinima(Modscheda2 &m);
VistaLibrone CostruisciVistaCompleta(Modscheda2 &m);

// Row r (1 to 18) of a term in the complete certificate: line r; row 18 also takes every line
// after the 18th, joined by "; ".
constexpr int RigheCertificatoCompleto = 18;
QStringList RigheCertificato(const QStringList &righe);

// Bookmark and value, in the order the certificate fills them. A Null value is one the minimal
// certificate cannot print.
using Segnalibri = QList<QPair<QString, QVariant>>;
Segnalibri SegnalibriCertificatoMinimo(const Modscheda2 &m, const VistaLibrone &vista);
// The complete certificate, two or three terms by the view's terms; never a Null value.
Segnalibri SegnalibriCertificatoCompleto(const Modscheda2 &m, const VistaLibrone &vista);
