// The certificate window while the databases are closed and opened again: what was typed and not
// saved stays, everything else is read again.

#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "documents/fcertificazione_colori.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "shared/class_table.h"
#include "shared/stored_text_box.h"
#include "shared/values.h"

#include <QLineEdit>

using namespace certificato;
using namespace competenze;

// Levels, vote, subject areas and hours count as the pupil's. Among the descriptions, only those
// of the optional rows, PrimaOpzionale up to but not including PrimaTrasversale, count with him;
// the rest belong to the site.
bool FCertificazione::Voce::dellAlunno() const
{
    return tipo != Tipo::Descrizione || (riga >= PrimaOpzionale && riga < PrimaTrasversale);
}

// For example, "Livello di «Italiano»: B".
QString FCertificazione::Voce::daRestituire() const
{
    return nome + QStringLiteral(": ") + scritto.testo;
}

// With allaChiusura the boxes are asked what must survive a closing of the databases. Otherwise
// they are asked what to keep, and a box that answers with nothing is left out. Descriptions are
// taken for every row in use; pupil boxes only while a pupil is shown.
QList<FCertificazione::Voce> FCertificazione::NonSalvate(bool allaChiusura) const
{
    QList<Voce> scritte;
    const auto aggiungi = [&](Voce::Tipo tipo, int riga, const CasellaArchivio &c, const QString &nome) {
        if (const std::optional<CasellaArchivio::Scritto> scritto = allaChiusura ? c.allaChiusura() : c.daTenere())
            scritte.append({tipo, riga, *scritto, nome});
    };
    for (int i = 0; i < NumeroRighe; ++i) {
        if (!RigaInUso(i))
            continue;
        const CasellaArchivio &descrizione = m_descrizioni[size_t(i)];
        aggiungi(Voce::Tipo::Descrizione, i, descrizione, descrizione.campo());
        if (m_alunno)
            aggiungi(Voce::Tipo::Livello, i, m_livelli[size_t(i)],
                     QStringLiteral("Livello di «%1»").arg(Text2[size_t(i)]->text()));
    }
    if (!m_alunno)
        return scritte;
    aggiungi(Voce::Tipo::Voto, -1, m_voto, m_voto.campo());
    aggiungi(Voce::Tipo::Ambiti, -1, m_ambiti, m_ambiti.campo());
    aggiungi(Voce::Tipo::Ore, -1, m_ore, m_ore.campo());
    aggiungi(Voce::Tipo::OreOpzionali, -1, m_oreOpzionali, m_oreOpzionali.campo());
    return scritte;
}

// Puts a kept entry back into the box of its kind. The row is used only for levels and
// descriptions: the other kinds carry -1.
void FCertificazione::Rimetti(const Voce &voce)
{
    const auto casella = [&]() -> CasellaArchivio & {
        switch (voce.tipo) {
        case Voce::Tipo::Livello:
            return m_livelli[size_t(voce.riga)];
        case Voce::Tipo::Descrizione:
            return m_descrizioni[size_t(voce.riga)];
        case Voce::Tipo::Voto:
            return m_voto;
        case Voce::Tipo::Ambiti:
            return m_ambiti;
        case Voce::Tipo::Ore:
            return m_ore;
        case Voce::Tipo::OreOpzionali:
            break;
        }
        return m_oreOpzionali;
    };
    casella().rimetti(voce.scritto);
}

void FCertificazione::archiviInChiusura()
{
    // Cleared first, so a snapshot from an earlier closing never outlives this one.
    m_primaDellaChiusura.reset();
    if (!RstTrasvers)
        return;
    try {
        // The pupil is remembered only if the recordset still stands on the row the window shows.
        // Without that, only the unsaved entries are kept.
        m_primaDellaChiusura = PrimaDellaChiusura{
            StaSullaRigaMostrata(m_alunno, m_tabella, m.RstCertificazione.get()) ? m_alunno : std::nullopt,
            NonSalvate(true)};
    } catch (const db::DbError &) {
    }
}

void FCertificazione::archiviRiaperti()
{
    if (!RstTrasvers)
        return;
    // The snapshot is taken and cleared in one step, so it is used only once.
    std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    const QList<Voce> scritte = prima ? prima->scritte : QList<Voce>();
    const QString alunno = LabAlun->text();
    // Given to the user: the entries the window shows no more.
    const auto perdute = [&](bool ancheDellaSede) {
        QStringList testi;
        for (const Voce &v : scritte)
            if (ancheDellaSede || v.dellAlunno())
                testi << v.daRestituire();
        return testi;
    };
    try {
        // A read error is handled like a missing row.
        RstTrasvers = RigaSede(m, m_sede);
    } catch (const db::DbError &) {
        RstTrasvers.reset();
    }
    // Without the site's row the window cannot show anything. The pupil rows are dropped too, and
    // every entry is handed back, the site's included.
    if (!RstTrasvers || RstTrasvers->eof()) {
        // The site's row went with the old files: the window is loaded afresh when it is opened again.
        RstTrasvers.reset();
        m.RstCertificazione.reset();
        MuoviRst4();
        DaiNonConservati(m, alunno, perdute(true),
                         QStringLiteral("la tabella delle competenze non ha più la riga della sede (riapri la "
                                        "certificazione dal menù)"));
        return;
    }
    RstTrasvers->moveFirst();
    MostraSede();
    try {
        // The class table is reopened on the final period, only when the window has a table name.
        if (!m_tabella.isEmpty())
            m.RstCertificazione = ApriRigheTermine(*m.DBValutazioni, m_tabella, PeriodoFinale(m.TrimQuad));
    } catch (const db::DbError &) {
        m.RstCertificazione.reset();
    }
    db::Recordset *r = m.RstCertificazione.get();
    // A table with fewer fields than the certificate needs is treated as an old one and is never
    // shown.
    const bool vecchia = r && r->fieldCount() < CampiCertificazione;
    // The window goes back to the remembered pupil only when he was on the shown row before the
    // closing, the table is current, and his row is found again.
    if (prima && prima->alunno && r && !vecchia && TornaSullaRigaMostrata(*prima->alunno, *r)) {
        // Shown again from the rows as they are now, the walk through the rows going on where it was.
        CompletaRiga(*r, prima->alunno->nomeAlunno());
        MostraRiga(*r, true);
        // The shown pupil is taken again from the row just found, before the kept entries are put
        // back over it.
        m_alunno = ::RigaCorrente(m_tabella, r);
        for (const Voce &v : scritte)
            Rimetti(v);
        return;
    }
    // Otherwise the window shows whatever row the recordset stands on. Only the site's entries are
    // put back; the pupil's are handed to the user with the reason.
    MuoviRst4();
    for (const Voce &v : scritte)
        if (!v.dellAlunno())
            Rimetti(v);
    // The reason stays empty when no pupil was remembered.
    const QString perche = vecchia                 ? QStringLiteral("la sua classe non ha i campi della certificazione")
                           : prima && prima->alunno ? PercheNonTornato(*prima->alunno, r)
                                                    : QString();
    DaiNonConservati(m, alunno, perdute(false), perche);
}
