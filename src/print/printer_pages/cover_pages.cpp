/*
 * Builds the drawn sheets of the cover and of page 4 from the open recordsets. VociCopertina
 * places school and pupil items at the positions stored in the Stampa row. GiudiziDeiPeriodi and
 * AggiungiGiudizi turn judgements into PrintText inputs, and the Foglio functions combine these
 * for each paper size. The page procedures at the end draw the sheet through the context. They
 * then either mark the judgement box as printed or, for the multi-term pages, put the current
 * term's judgement and text top back into it.
 */
#include "print/printer_pages/cover_pages.h"

#include "platform/db/recordset.h"
#include "print/print_loaders.h"
#include "print/printer_pages/grade_pages.h"
#include "shared/school_year.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QDate>

namespace print {

namespace {

const QString Secondaria = QStringLiteral("Scuola Secondaria di I grado");
const QString Primaria = QStringLiteral("Scuola Primaria");

QString testo(const QVariant &v)
{
    // A null field becomes an empty string, and the cover skips it as an item without a value.
    return v.isNull() ? QString() : v.toString();
}

// A cover item: its text and its two position fields.
struct VoceCopertina {
    QString testo;
    // These are the Stampa row's field names for the item's left and top, and also the names
    // reported when those fields are empty.
    const char *sinistra;
    const char *alto;
};

void metti(FoglioDisegnato &f, const db::Recordset &stampa, const VoceCopertina &v, double dx, bool marcaSpenta)
{
    const QVariant sinistra = stampa.value(QLatin1String(v.sinistra));
    // An item switched off in the editor is left out before its positions are checked, so it is
    // never reported as empty.
    if (marcaSpenta && NonStampata(sinistra))
        return;
    const auto x = Posizione(sinistra);
    const auto y = Posizione(stampa.value(QLatin1String(v.alto)));
    // Missing positions are reported even when the text is empty, so an empty position shows up
    // whether or not the item has a value.
    if (!x)
        f.posizioniVuote << QLatin1String(v.sinistra);
    if (!y)
        f.posizioniVuote << QLatin1String(v.alto);
    if (!x || !y || v.testo.isEmpty())
        return;
    // Only X takes dx, so the same stored position serves the A4 cover (dx 0) and the right half
    // of the A3 side (dx 210).
    f.voci.append({v.testo, Mm(CopertinaMm(*x) + dx), Mm(CopertinaMm(*y))});
}

qint16 dimCar(const Modscheda2 &m)
{
    return Intero16(aperto(m.RstStampa).value(QStringLiteral("DimCar")));
}

FoglioDisegnato foglioA3()
{
    FoglioDisegnato f;
    f.carta = printer::PaperA3;
    f.orientamento = printer::Landscape;
    return f;
}

// The judgement text a page printed for the current term, as the judgement box then shows it.
QString giudizioCorrente(const Modscheda2 &m)
{
    return testo(aperto(m.RstAlunni).value(QStringLiteral("giudizio")));
}

} // namespace

std::optional<QString> FraseAmmissione(const QString &nomeAlunno, const QString &stampaAmmesso, const QString &sesso,
                                       const QString &gradoScuola, int annoCorso)
{
    const bool f = sesso == QLatin1String("F");
    QString frase;
    if (stampaAmmesso == QLatin1String("si"))
        frase = f ? QStringLiteral(" è stata ammessa ") : QStringLiteral(" è stato ammesso ");
    else if (stampaAmmesso == QLatin1String("no"))
        frase = f ? QStringLiteral(" non è stata ammessa ") : QStringLiteral(" non è stato ammesso ");
    else
        return std::nullopt;
    // Example: "si", "F", Secondaria, year 3 gives the name + " è stata ammessa all'esame di
    // Licenza ". "no", a male pupil, Primaria year 2 gives the name + " non è stato ammesso alla
    // classe 3".
    QString destinazione;
    if (gradoScuola == Secondaria && annoCorso == 3)
        destinazione = QStringLiteral("all'esame di Licenza ");
    else if (gradoScuola == Primaria && annoCorso == 5)
        // There is no sixth class: the next one is the first of the lower-secondary school.
        destinazione = QStringLiteral("alla classe prima della Scuola Secondaria di I grado");
    else
        destinazione = QStringLiteral("alla classe ") + QString::number(annoCorso + 1);
    return nomeAlunno + frase + destinazione;
}

void VociCopertina(FoglioDisegnato &f, const Modscheda2 &m, double dx)
{
    const db::Recordset &scuola = aperto(m.RstScuola);
    const db::Recordset &alunno = aperto(m.RstAlunni);
    const db::Recordset &stampa = aperto(m.RstStampa);
    const QString nomesc = testo(scuola.value(QStringLiteral("nomesc")));
    const QString titolosc = testo(scuola.value(QStringLiteral("titolosc")));
    const QVariant nascita = alunno.value(QStringLiteral("data_nascita"));
    const QVariant classe = alunno.value(QStringLiteral("classe"));
    // The institution item joins title and name with a blank and is empty only when both are, so
    // it prints when just one is set. The birth date prints as dd/MM/yyyy and the class as a plain
    // number.
    const QList<VoceCopertina> voci = {
        {(titolosc.isEmpty() && nomesc.isEmpty()) ? QString() : titolosc + QLatin1Char(' ') + nomesc, "istsin", "istal"},
        {testo(scuola.value(QStringLiteral("cittascuola"))), "cittasin", "cittaal"},
        {nomesc, "gradosin", "gradoal"},
        {testo(scuola.value(QStringLiteral("indirizzosc"))), "indirizsin", "indirizal"},
        {EtichettaAnnoScolastico(testo(alunno.value(QStringLiteral("anno")))), "assin", "asal"},
        {m.NomeAlunno, "alunnosin", "alunnoal"},
        {nascita.isNull() ? QString() : nascita.toDate().toString(QStringLiteral("dd/MM/yyyy")), "natosin", "natoal"},
        {testo(alunno.value(QStringLiteral("natoa"))), "luogosin", "luogoal"},
        {classe.isNull() ? QString() : QString::number(Intero16(classe)), "classesin", "classeal"},
        {testo(alunno.value(QStringLiteral("sezione"))), "seziosin", "sezioal"},
    };
    for (const VoceCopertina &v : voci)
        metti(f, stampa, v, dx, true);
    // Only the year's last term goes on to the admission sentence.
    if (m.NrTriQua != PeriodoFinale(m.TrimQuad))
        return;
    const auto frase = FraseAmmissione(m.NomeAlunno, m.StampaAmmesso, testo(alunno.value(QStringLiteral("sex"))),
                                       m.GradoScuola, m.AnnoCorso);
    if (frase)
        metti(f, stampa, {*frase, "promosin", "promoal"}, dx, true);
}

QList<BloccoGiudizio> GiudiziDeiPeriodi(const Modscheda2 &m)
{
    // A row the user went on without is not read; its block gets "*" instead, which prints as a
    // non-null text.
    const auto precedente = [](const Rst &riga, qint16 assente) -> QVariant {
        if (assente == RigaMancanteProsegui)
            return QStringLiteral("*");
        return aperto(riga).value(QStringLiteral("giudizio"));
    };
    // The current term's judgement comes from the stored row, not from the judgement box.
    const QVariant corrente = aperto(m.RstAlunni).value(QStringLiteral("giudizio"));
    const bool t = m.TrimQuad == QLatin1String("TRIMESTRE");
    const bool q = m.TrimQuad == QLatin1String("QUADRIMESTRE");
    // Example: TRIMESTRE term 3 gives three blocks at al, al2 and al3, and either kind at term 2
    // gives two blocks at al and al2. Term 1, QUADRIMESTRE term 3 or any other kind gives none.
    if (t && m.NrTriQua == 3)
        return {{precedente(m.RstPrimoTQ, m.AssenteTQ1), QStringLiteral("al")},
                {precedente(m.RstSecondoTQ, m.AssenteTQ2), QStringLiteral("al2")},
                {corrente, QStringLiteral("al3")}};
    if ((t || q) && m.NrTriQua == 2)
        return {{precedente(m.RstPrimoTQ, m.AssenteTQ1), QStringLiteral("al")}, {corrente, QStringLiteral("al2")}};
    return {};
}

PrintTextInput IngressoGiudizio(const Modscheda2 &m, const QString &testo, int allineamento, double alto)
{
    PrintTextInput in;
    in.text = testo;
    in.alignment = allineamento;
    in.AltoTesto = alto;
    in.MargineSin = m.MargineSin;
    in.MargineDes = m.MargineDes;
    // The font size comes from the Stampa row. The mode lets PrintText halve the line width for
    // the half-sheet modes.
    in.DimCarGiudizio = dimCar(m);
    in.ModalitaStampa = m.ModalitaStampa;
    return in;
}

void AggiungiGiudizi(FoglioDisegnato &f, const Modscheda2 &m, const QList<BloccoGiudizio> &blocchi, int allineamento)
{
    const db::Recordset &stampa = aperto(m.RstStampa);
    for (const BloccoGiudizio &b : blocchi) {
        const auto alto = Posizione(stampa.value(b.campoAlto));
        // The top is checked before the text, so a missing top is reported even for a block with
        // nothing to print.
        if (!alto) {
            f.posizioniVuote << b.campoAlto;
            continue;
        }
        if (!b.testo.isNull())
            f.giudizi << IngressoGiudizio(m, b.testo.toString(), allineamento, MmDaUnita(*alto));
    }
}

FoglioDisegnato FoglioA4Pag1(const Modscheda2 &m)
{
    FoglioDisegnato f;
    f.dimensione = 12;
    VociCopertina(f, m, 0);
    return f;
}

FoglioDisegnato FoglioPag4(const Modscheda2 &m, const StatoStampa &s, const QString &testo, int allineamento,
                           int carta)
{
    FoglioDisegnato f = carta == printer::PaperA3 ? foglioA3() : FoglioDisegnato{};
    f.giudizi << IngressoGiudizio(m, testo, allineamento, s.AltoTesto);
    return f;
}

FoglioDisegnato FoglioA4Pag4_1e2TQe3T(const Modscheda2 &m, int allineamento)
{
    FoglioDisegnato f;
    AggiungiGiudizi(f, m, GiudiziDeiPeriodi(m), allineamento);
    return f;
}

FoglioDisegnato FoglioA3Pag1e4(const Modscheda2 &m, const StatoStampa &s, const QString &testo, int allineamento)
{
    FoglioDisegnato f = foglioA3();
    // Mode 15 draws one block per term at the stored tops; other modes draw one block at the
    // current text top s.AltoTesto.
    if (m.ModalitaStampa == 15)
        AggiungiGiudizi(f, m, GiudiziDeiPeriodi(m), allineamento);
    else
        f.giudizi << IngressoGiudizio(m, testo, allineamento, s.AltoTesto);
    f.dimensione = 12;
    VociCopertina(f, m, 210);
    return f;
}

namespace {

// After the pages of every term the judgement box shows the current term's stored judgement and
// the text top is the current term's again.
void giudizioCorrenteNelRiquadro(ContestoPagina &c)
{
    c.Text1 = giudizioCorrente(c.m);
    const QList<BloccoGiudizio> blocchi = GiudiziDeiPeriodi(c.m);
    // With no blocks, or an empty top field, the text top keeps its earlier value.
    if (!blocchi.isEmpty())
        if (const auto alto = Posizione(aperto(c.m.RstStampa).value(blocchi.last().campoAlto)))
            c.s.AltoTesto = float(MmDaUnita(*alto));
}

} // namespace

void A4Pag1(ContestoPagina &c)
{
    c.m.DimCarGiudizio = dimCar(c.m);
    c.m.AnnoScolastico = EtichettaAnnoScolastico(testo(aperto(c.m.RstAlunni).value(QStringLiteral("anno"))));
    c.disegna(FoglioA4Pag1(c.m));
}

void A4Pag4(ContestoPagina &c)
{
    c.m.DimCarGiudizio = dimCar(c.m);
    c.disegna(FoglioPag4(c.m, c.s, c.Text1, c.allineamento, printer::PaperA4));
    // Marks the box's text as printed; the multi-term pages restore the box instead.
    c.riquadroStampato = true;
}

void A3Pag4(ContestoPagina &c)
{
    c.m.DimCarGiudizio = dimCar(c.m);
    c.disegna(FoglioPag4(c.m, c.s, c.Text1, c.allineamento, printer::PaperA3));
    c.riquadroStampato = true;
}

void A3Pag4Verticale(ContestoPagina &c)
{
    A3Pag4(c);
}

void A4Pag4_1e2TQe3T(ContestoPagina &c)
{
    // When the earlier terms' rows cannot be opened, nothing is drawn, and the box and the text
    // top stay as they were.
    if (!ApriPeriodiPrecedenti(c.m))
        return;
    c.disegna(FoglioA4Pag4_1e2TQe3T(c.m, c.allineamento));
    giudizioCorrenteNelRiquadro(c);
}

void A3Pag1e4(ContestoPagina &c)
{
    // Only mode 15 needs the earlier terms' rows; the other modes print the box's text.
    const bool tuttiPeriodi = c.m.ModalitaStampa == 15;
    if (tuttiPeriodi && !ApriPeriodiPrecedenti(c.m))
        return;
    c.m.DimCarGiudizio = dimCar(c.m);
    c.m.AnnoScolastico = EtichettaAnnoScolastico(testo(aperto(c.m.RstAlunni).value(QStringLiteral("anno"))));
    c.disegna(FoglioA3Pag1e4(c.m, c.s, c.Text1, c.allineamento));
    if (tuttiPeriodi)
        giudizioCorrenteNelRiquadro(c);
    else
        c.riquadroStampato = true;
}

} // namespace print
