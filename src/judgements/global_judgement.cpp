#include "judgements/global_judgement.h"

#include "judgements/judgement_box.h"
#include "judgements/judgement_store.h"
#include "judgements/judgement_text.h"
#include "judgements/unsaved_text.h"
#include "platform/db/recordset.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QWidget>
#include <utility>

namespace giudizi {

namespace {

const QString CampoGiudizioGlobale = QStringLiteral("giudizio");

} // namespace

GiudizioGlobale::GiudizioGlobale(Modscheda2 &m, QPlainTextEdit *testo, CasellaGiudizio &casella,
                                 const QWidget &finestra)
    : m(m), m_casella(casella), m_finestra(finestra), m_archivio(testo, QStringLiteral("Giudizio globale"))
{
    // No judgement ("*") shows as an empty box.
    m_archivio.mostraCome([](const QString &salvato) { return salvato == QLatin1String("*") ? QString() : salvato; });
}

void GiudizioGlobale::mostraAlunnoCorrente()
{
    const QString salvato = aperto(m.RstAlunni).text(CampoGiudizioGlobale);
    m_casella.Sostituisci(m_archivio.comeLoMostra(salvato));
    m_archivio.mostra(salvato);
    m_alunno = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
}

void GiudizioGlobale::aggiornaDallArchivio()
{
    m_archivio.aggiornaDallArchivio(m, m_alunno, CampoGiudizioGlobale);
}

bool GiudizioGlobale::salva(Salvataggio modo, const Trasformazione &trasforma)
{
    if (!RiportaAlunniSullAlunnoMostrato(m, m_alunno, GiudizioNonSalvato))
        return false;
    db::Recordset *riga = m.RstAlunni.get();
    const QString nome = m_alunno ? m_alunno->nomeAlunno() : m.NomeAlunno;
    // A window that shows no pupil has nothing to compare: the write says that there is none.
    if (m_alunno) {
        ConfrontoArchivio confronto(m, nome, modo);
        const bool daScrivere = confronto.daScrivere(m_archivio, aperto(m.RstAlunni).text(CampoGiudizioGlobale));
        confronto.restituisci();
        // The box now shows the judgement stored now. The save button still puts the endings and
        // capitals into it (a text brought in by an import, a sex corrected in the register).
        if (!daScrivere
            && (modo != Salvataggio::Richiesto
                || trasforma(m_casella.testo(), SessoMostrato(m_alunno)) == m_casella.testo()))
            return true;
    }
    m_casella.Trasforma(trasforma(m_casella.testo(), SessoMostrato(m_alunno)));
    const QString valore = ValoreGiudizio(m_casella.testo());
    if (!ScriviGiudizio(m, riga, CampoGiudizioGlobale, valore, nome))
        return false;
    m_archivio.salvata(valore);
    return true;
}

bool GiudizioGlobale::lascia(const Trasformazione &trasforma)
{
    const std::optional<QString> perche = m_alunno ? AlunnoIrraggiungibile(m, *m_alunno) : std::nullopt;
    if (!perche)
        return salva(Salvataggio::DiPassaggio, trasforma);
    if (m_archivio.scritta())
        DaiTestiNonConservati(m, m_alunno->nomeAlunno(), {m_archivio.daRestituire()}, *perche);
    m_casella.Sostituisci(QString());
    m_archivio.mostra(QString());
    m_alunno.reset();
    return true;
}

bool GiudizioGlobale::daMostrareDalMenu(const std::function<bool()> &salva)
{
    if (!m_alunno || !m_archivio.scritta())
        return true;
    const std::optional<RigaMostrata> chiesto = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
    if (chiesto && LoStessoAlunno(m, *chiesto, *m_alunno))
        return false;
    const RigaMostrata alunno = *m_alunno;
    SalvaPrimaDiLasciare(m, m_finestra.windowTitle(), chiesto ? chiesto->nomeAlunno() : QString(), alunno,
                         m_archivio.daRestituire(), [&] {
                             const bool salvato = salva();
                             // The save went back to the pupil shown; the item shows the one it chose.
                             if (std::optional<RigaMostrata> verso = chiesto)
                                 RiportaAlunniSullAlunnoMostrato(m, verso, NessunoSpostamento);
                             return salvato;
                         });
    return true;
}

void GiudizioGlobale::chiusura(bool delGiudizio)
{
    m_prima.reset();
    if (!delGiudizio || !m_alunno)
        return;
    m_prima = PrimaDellaChiusura{*m_alunno, m_archivio.allaChiusura()};
}

void GiudizioGlobale::riapertura()
{
    const std::optional<PrimaDellaChiusura> prima = std::exchange(m_prima, std::nullopt);
    if (!prima)
        return;
    // His row as every window finds it, never the one RstAlunni was put back on: the main window,
    // not finding its own pupil, stands on the first row, which may carry his place and name.
    const Rst riga = RigaArchiviata(m, prima->riga);
    if (!riga)
        return;
    try {
        const QString salvato = riga->text(CampoGiudizioGlobale);
        m_casella.MostraDiNuovo([&] {
            m_archivio.mostra(salvato);
            m_archivio.rimetti(prima->scritto);
        });
    } catch (const db::DbError &) {
    }
    m_alunno = RigaCorrente(prima->riga.tabella, riga.get());
}

} // namespace giudizi
