/*
 * Builds the bookmark lists and template names for the cover, the closing and back page 4 of the
 * report card. It draws on the pupil's row, the school's row and the earlier-term rows, which the
 * caller loads first. Scrittura chains name/value pairs into a Segnalibri, and the template is
 * filled in that order. The print mode ModalitaStampa and the term NrTriQua decide which pairs of
 * judgment cells get the current term, an earlier term or the empty text.
 */
#include "print/word_pages/segnalibri.h"

#include "platform/db/recordset.h"
#include "print/certificates/testi_attestato.h"
#include "platform/word/document.h"
#include "shared/admission_sentence.h"
#include "shared/school_year.h"
#include "shared/state.h"

namespace print {

namespace {

const QString Primaria = QStringLiteral("Scuola Primaria");
const QString Asterisco = QStringLiteral("*");

// A field of the pupil's row, or a null QVariant through CampoRiga.
QVariant alunno(const Modscheda2 &m, const char *nome)
{
    return CampoRiga(m.RstAlunni, QString::fromLatin1(nome));
}

QVariant scuola(const Modscheda2 &m, const char *nome)
{
    return CampoRiga(m.RstScuola, QString::fromLatin1(nome));
}

bool femmina(const Modscheda2 &m)
{
    return alunno(m, "sex").toString() == QLatin1String("F");
}

bool primaria(const Modscheda2 &m)
{
    return m.GradoScuola == Primaria;
}

class Scrittura {
public:
    Scrittura &operator()(const char *nome, const QVariant &valore)
    {
        lista.append({QString::fromLatin1(nome), valore});
        return *this;
    }
    Scrittura &operator<<(const Segnalibri &altri)
    {
        lista += altri;
        return *this;
    }
    Segnalibri lista;
};

} // namespace

QVariant CampoRiga(const Rst &rst, const QString &nome)
{
    // A null recordset, a cursor off either end, or a missing field each give a null QVariant
    // instead of an error.
    if (!rst || rst->eof() || rst->bof() || !rst->hasField(nome))
        return QVariant();
    return rst->value(nome);
}

Termine TermineCorrente(const Modscheda2 &m)
{
    return {alunno(m, "giudizio"), LuogoData(m, alunno(m, "data"))};
}

Termine TerminePrecedente(const Modscheda2 &m, const Rst &riga, qint16 assente)
{
    // When the user chose to go on past a missing earlier row, both its judgment and its
    // place-and-date print as "*".
    if (assente == RigaMancanteProsegui)
        return {Asterisco, Asterisco};
    return {CampoRiga(riga, QStringLiteral("giudizio")), LuogoData(m, CampoRiga(riga, QStringLiteral("data")))};
}

bool TermineFinale(const Modscheda2 &m)
{
    // The final term is the second quadrimester or the third trimester; with any other TrimQuad
    // value no term is final.
    if (m.TrimQuad == QLatin1String("QUADRIMESTRE"))
        return m.NrTriQua == 2;
    if (m.TrimQuad == QLatin1String("TRIMESTRE"))
        return m.NrTriQua == 3;
    return false;
}

Segnalibri SegnalibriFrontespizio(Modscheda2 &m)
{
    const QVariant titolo = scuola(m, "titolosc");
    // AnnoScolastico is set before DescriviAnnoScolastico runs, and a5 is read only after that
    // call.
    m.AnnoScolastico = alunno(m, "anno").toString();
    DescriviAnnoScolastico(m);
    // The ending for a7 and a10 is "a" when the sex field is "F", and "o" for any other value, a
    // missing one included.
    const QString vocale = femmina(m) ? QStringLiteral("a") : QStringLiteral("o");
    Scrittura s;
    s("a1", titolo)("a2", scuola(m, "nomesc"))("a20", RigaGradoScuola(titolo.toString(), m.GradoScuola));
    s("a3", scuola(m, "indirizzosc"));
    s("a4", femmina(m) ? QStringLiteral("dell'alunna") : QStringLiteral("dell'alunno"))("a5", m.AnnoScolastico);
    s("a6", m.NomeAlunno)("a7", vocale)("a8", alunno(m, "natoa"))("a9", alunno(m, "data_nascita"))("a10", vocale);
    s("a11", word::valueText(alunno(m, "classe")) + QStringLiteral("^"))("a12", alunno(m, "sezione"));
    return s.lista;
}

Segnalibri SegnalibriChiusura(Modscheda2 &m)
{
    // TestoAmmissione is composed first, then written into a13.
    ComponiTestoAmmissione(m);
    Scrittura s;
    s("a13", m.TestoAmmissione)("a15", scuola(m, "cittascuola"));
    s("a16", QStringLiteral("lì  ") + word::valueText(alunno(m, "data")))("a17", scuola(m, "dirigentesc"));
    s("a18", FraseFrequenza(m.StampaFrequenza, alunno(m, "sex").toString()));
    return s.lista;
}

Segnalibri ChiusuraVuota()
{
    Scrittura s;
    // Blanks the same five bookmarks that SegnalibriChiusura fills.
    s("a13", Vuoto)("a15", Vuoto)("a16", Vuoto)("a17", Vuoto)("a18", Vuoto);
    return s.lista;
}

QString ModelloPag1(const Modscheda2 &m)
{
    // Mode 3 has one template for every school grade, and SegnalibriPag1 then writes no cover
    // bookmarks.
    if (m.ModalitaStampa == 3)
        return QStringLiteral("Pag1_Q2_T3.doc");
    return primaria(m) ? QStringLiteral("Pag1.doc") : QStringLiteral("Pag1MEDIE.doc");
}

Segnalibri SegnalibriPag1(Modscheda2 &m)
{
    Segnalibri s;
    if (m.ModalitaStampa != 3)
        s = SegnalibriFrontespizio(m);
    // The closing is filled on the final term only and blanked otherwise.
    s += TermineFinale(m) ? SegnalibriChiusura(m) : ChiusuraVuota();
    return s;
}

QString LuogoData(const Modscheda2 &m, const QVariant &data)
{
    return word::valueText(scuola(m, "cittascuola")) + QStringLiteral(", ") + word::valueText(data);
}

QString ModelloPag4Q(const Modscheda2 &m)
{
    if (m.ModalitaStampa == 3)
        return QStringLiteral("Pag4_Q2.doc");
    return primaria(m) ? QStringLiteral("Pag4Q.doc") : QStringLiteral("Pag4QMEDIE.doc");
}

Segnalibri SegnalibriPag4Q(const Modscheda2 &m)
{
    const Termine c = TermineCorrente(m);
    Scrittura s;
    // Mode 0 puts the current term in D1/D2 and blanks D3/D4. Mode 1 puts the first term in D1/D2
    // and the current one in D3/D4. Mode 3 writes only D3/D4. Any other mode gives an empty list.
    switch (m.ModalitaStampa) {
    case 0:
        s("D1", c.giudizio)("D3", Vuoto)("D4", Vuoto)("D2", c.luogoData);
        break;
    case 1: {
        const Termine t1 = TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
        s("D1", t1.giudizio)("D3", c.giudizio)("D2", t1.luogoData)("D4", c.luogoData);
        break;
    }
    case 3:
        s("D3", c.giudizio)("D4", c.luogoData);
        break;
    default:
        break;
    }
    return s.lista;
}

QString ModelloPag4T(const Modscheda2 &m)
{
    if (m.ModalitaStampa == 3)
        return QStringLiteral("Pag4_T23.doc");
    return primaria(m) ? QStringLiteral("Pag4T.doc") : QStringLiteral("Pag4TMEDIE.doc");
}

Segnalibri SegnalibriPag4T(const Modscheda2 &m)
{
    const Termine c = TermineCorrente(m);
    Scrittura s;
    // D1/D2 hold the first trimester, D3/D4 the second and D5/D6 the third. Mode 0 always uses the
    // first pair. Modes 1 and 3 place the current term by NrTriQua, and any other combination
    // gives an empty list.
    if (m.ModalitaStampa == 0) {
        s("D1", c.giudizio)("D3", Vuoto)("D4", Vuoto)("D5", Vuoto)("D6", Vuoto)("D2", c.luogoData);
    } else if (m.ModalitaStampa == 1 && m.NrTriQua == 2) {
        const Termine t1 = TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
        s("D1", t1.giudizio)("D3", c.giudizio)("D5", Vuoto)("D6", Vuoto)("D2", t1.luogoData)("D4", c.luogoData);
    } else if (m.ModalitaStampa == 1 && m.NrTriQua == 3) {
        const Termine t1 = TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
        const Termine t2 = TerminePrecedente(m, m.RstSecondoTQ, m.AssenteTQ2);
        s("D1", t1.giudizio)("D2", t1.luogoData)("D3", t2.giudizio)("D5", c.giudizio)("D4", t2.luogoData);
        s("D6", c.luogoData);
    } else if (m.ModalitaStampa == 3 && m.NrTriQua == 2) {
        s("D3", c.giudizio)("D5", Vuoto)("D6", Vuoto)("D4", c.luogoData);
    } else if (m.ModalitaStampa == 3 && m.NrTriQua == 3) {
        s("D3", Vuoto)("D4", Vuoto)("D5", c.giudizio)("D6", c.luogoData);
    }
    return s.lista;
}

// Mode 12 reprints the whole card: a lower-secondary school gets its own wording, as in mode 4.
QString ModelloPag1e4(const Modscheda2 &m, bool trimestri)
{
    const QString t = trimestri ? QStringLiteral("T") : QStringLiteral("Q");
    // Mode 11 has one template per term kind for every school grade. Other modes add "MEDIE"
    // outside primary school, so trimesters there give "Pag1e4TMEDIE.doc".
    if (m.ModalitaStampa == 11)
        return trimestri ? QStringLiteral("Pag1e4_T23.doc") : QStringLiteral("Pag1e4_Q2.doc");
    return QStringLiteral("Pag1e4") + t + (primaria(m) ? QString() : QStringLiteral("MEDIE")) + QStringLiteral(".doc");
}

Segnalibri SegnalibriPag1e4Q(Modscheda2 &m)
{
    const Termine c = TermineCorrente(m);
    Scrittura s;
    switch (m.ModalitaStampa) {
    case 4:
        s("D1", c.giudizio)("D3", Vuoto)("D4", Vuoto)("D2", c.luogoData);
        s << SegnalibriFrontespizio(m) << ChiusuraVuota();
        break;
    case 11:
        s("D1", Vuoto)("D2", Vuoto)("D3", c.giudizio)("D4", c.luogoData);
        s << SegnalibriChiusura(m);
        break;
    case 12: {
        const Termine t1 = TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
        s("D1", t1.giudizio)("D3", c.giudizio)("D2", t1.luogoData)("D4", c.luogoData);
        s << SegnalibriFrontespizio(m);
        // The closing is written only in the second quadrimester. Otherwise mode 12 writes no
        // closing bookmarks at all, whereas mode 4 blanks them.
        if (m.TrimQuad == QLatin1String("QUADRIMESTRE") && m.NrTriQua == 2)
            s << SegnalibriChiusura(m);
        break;
    }
    default:
        break;
    }
    return s.lista;
}

Segnalibri SegnalibriPag1e4T(Modscheda2 &m)
{
    const Termine c = TermineCorrente(m);
    Scrittura s;
    if (m.ModalitaStampa == 4) {
        s("D1", c.giudizio)("D3", Vuoto)("D4", Vuoto)("D5", Vuoto)("D6", Vuoto)("D2", c.luogoData);
        s << SegnalibriFrontespizio(m) << ChiusuraVuota();
    } else if (m.ModalitaStampa == 11 && m.NrTriQua == 2) {
        // Second trimester in mode 11: the third pair and the closing are blanked, and D4 is
        // written after them.
        s("D3", c.giudizio)("D5", Vuoto)("D6", Vuoto);
        s << ChiusuraVuota();
        s("D4", c.luogoData);
    } else if (m.ModalitaStampa == 11 && m.NrTriQua == 3) {
        s("D3", Vuoto)("D4", Vuoto)("D5", c.giudizio)("D6", c.luogoData);
        s << SegnalibriChiusura(m);
    } else if (m.ModalitaStampa == 12 && m.NrTriQua == 2) {
        const Termine t1 = TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
        s("D1", t1.giudizio)("D3", c.giudizio)("D5", Vuoto)("D6", Vuoto)("D2", t1.luogoData)("D4", c.luogoData);
        s << SegnalibriFrontespizio(m) << ChiusuraVuota();
    } else if (m.ModalitaStampa == 12 && m.NrTriQua == 3) {
        const Termine t1 = TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
        const Termine t2 = TerminePrecedente(m, m.RstSecondoTQ, m.AssenteTQ2);
        s("D1", t1.giudizio)("D2", t1.luogoData)("D3", t2.giudizio)("D4", t2.luogoData)("D5", c.giudizio);
        s("D6", c.luogoData);
        s << SegnalibriFrontespizio(m) << SegnalibriChiusura(m);
    }
    return s.lista;
}

} // namespace print
