// The certificate window while the databases are closed and opened again: what was typed and not
// saved stays, everything else is read again.

#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "documents/fcertificazione_colori.h"
#include "judgements/unsaved_text.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "shared/class_table.h"
#include "shared/values.h"

#include <QComboBox>
#include <QLineEdit>

using namespace certificato;
using namespace competenze;

bool FCertificazione::Voce::dellAlunno() const
{
    return tipo != Tipo::Descrizione || (riga >= PrimaOpzionale && riga < PrimaTrasversale);
}

QList<FCertificazione::Voce> FCertificazione::NonSalvate() const
{
    QList<Voce> scritte;
    const auto aggiungi = [&](Voce::Tipo tipo, int riga, const std::optional<QString> &testo, const QString &nome) {
        if (testo)
            scritte.append({tipo, riga, *testo, nome});
    };
    const auto diverso = [](const QString &mostrato, const QString &salvato) {
        return mostrato == salvato ? std::nullopt : std::optional<QString>(mostrato);
    };
    const db::Recordset *r = m_alunno && StaSullaRigaMostrata(m_alunno, m_tabella, m.RstCertificazione.get())
                                 ? m.RstCertificazione.get()
                                 : nullptr;
    for (int i = 0; i < NumeroRighe; ++i) {
        if (!RigaInUso(i) || (!r && i >= PrimaOpzionale && i < PrimaTrasversale))
            continue;
        const int k = i - PrimaOpzionale + 1;
        const QString descrizione =
            i < PrimaOpzionale    ? RstTrasvers->text(CampoDescrizione(i))
            : i < PrimaTrasversale ? RstTrasvers->text(QStringLiteral("txtopz%1").arg(k)) + QLatin1Char(' ')
                                         + r->text(QStringLiteral("nomeopz%1").arg(k))
                                   : RstTrasvers->text(QStringLiteral("trasvers%1").arg(i - PrimaTrasversale + 1));
        aggiungi(Voce::Tipo::Descrizione, i, giudizi::NonSalvato(*Text2[size_t(i)], descrizione),
                 QStringLiteral("Descrizione al posto di «%1»").arg(descrizione));
        if (r)
            aggiungi(Voce::Tipo::Livello, i, diverso(Label2[size_t(i)]->text(), r->text(CampiLivello()[i])),
                     QStringLiteral("Livello di «%1»").arg(Text2[size_t(i)]->text()));
    }
    if (!r)
        return scritte;
    aggiungi(Voce::Tipo::Voto, -1, diverso(VotoEsame, r->text(QStringLiteral("esame"))),
             QStringLiteral("Voto d'esame"));
    aggiungi(Voce::Tipo::Ambiti, -1, giudizi::NonSalvato(*Text1, r->text(QStringLiteral("ambiti"))),
             QStringLiteral("Ambiti disciplinari"));
    // Hours never stored show the hours last chosen, which are no typing of this pupil's.
    if (const qint16 ore = Intero16(r->value(QStringLiteral("oresett"))); ore != 0)
        aggiungi(Voce::Tipo::Ore, -1, diverso(Combo2->currentText(), QString::number(ore)),
                 QStringLiteral("Ore settimanali"));
    aggiungi(Voce::Tipo::OreOpzionali, -1, diverso(Combo3->currentText(), r->text(QStringLiteral("oreopzsett"))),
             QStringLiteral("Ore settimanali di attività opzionali"));
    return scritte;
}

void FCertificazione::Rimetti(const Voce &voce)
{
    switch (voce.tipo) {
    case Voce::Tipo::Livello:
        Label2[size_t(voce.riga)]->setText(voce.testo);
        break;
    case Voce::Tipo::Descrizione:
        Text2[size_t(voce.riga)]->setText(voce.testo);
        break;
    case Voce::Tipo::Voto:
        VotoEsame = voce.testo;
        VotoScelto = PulsanteDelVoto(voce.testo);
        ColoraVoti();
        break;
    case Voce::Tipo::Ambiti:
        Text1->setText(voce.testo);
        break;
    case Voce::Tipo::Ore:
        Combo2->setEditText(voce.testo);
        break;
    case Voce::Tipo::OreOpzionali:
        Combo3->setEditText(voce.testo);
        break;
    }
}

void FCertificazione::archiviInChiusura()
{
    m_primaDellaChiusura.reset();
    if (!RstTrasvers)
        return;
    try {
        m_primaDellaChiusura = PrimaDellaChiusura{
            StaSullaRigaMostrata(m_alunno, m_tabella, m.RstCertificazione.get()) ? m_alunno : std::nullopt,
            NonSalvate()};
    } catch (const db::DbError &) {
    }
}

void FCertificazione::archiviRiaperti()
{
    if (!RstTrasvers)
        return;
    const std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    const QList<Voce> scritte = prima ? prima->scritte : QList<Voce>();
    const QString alunno = LabAlun->text();
    // Given to the user: the entries the window shows no more.
    const auto perdute = [&](bool ancheDellaSede) {
        QStringList testi;
        for (const Voce &v : scritte)
            if (ancheDellaSede || v.dellAlunno())
                testi << v.nome + QStringLiteral(": ") + v.testo;
        return testi;
    };
    try {
        RstTrasvers = m.DBIndicatori->openRecordset(RigaSede, {m_sede});
    } catch (const db::DbError &) {
        RstTrasvers.reset();
    }
    if (!RstTrasvers || RstTrasvers->eof()) {
        // The site's row went with the old files: the window is loaded afresh when it is opened again.
        RstTrasvers.reset();
        m.RstCertificazione.reset();
        MuoviRst4();
        giudizi::DaiNonConservati(m, alunno, perdute(true),
                                  QStringLiteral("la tabella delle competenze non ha più la riga della sede (riapri "
                                                 "la certificazione dal menù)"));
        return;
    }
    RstTrasvers->moveFirst();
    MostraSede();
    try {
        if (!m_tabella.isEmpty())
            m.RstCertificazione = ApriRigheTermine(*m.DBValutazioni, m_tabella, PeriodoFinale(m.TrimQuad));
    } catch (const db::DbError &) {
        m.RstCertificazione.reset();
    }
    db::Recordset *r = m.RstCertificazione.get();
    const bool vecchia = r && r->fieldCount() < CampiCertificazione;
    if (prima && prima->alunno && r && !vecchia && TornaSullaRigaMostrata(*prima->alunno, *r)) {
        // Shown again from the rows as they are now, the walk through the rows going on where it was.
        CompletaRiga(*r);
        MostraRiga(*r);
        m_alunno = ::RigaCorrente(m_tabella, r);
        for (const Voce &v : scritte)
            Rimetti(v);
        return;
    }
    MuoviRst4();
    for (const Voce &v : scritte)
        if (!v.dellAlunno())
            Rimetti(v);
    const QString perche = vecchia ? QStringLiteral("la sua classe non ha i campi della certificazione") : QString();
    giudizi::DaiNonConservati(m, alunno, perdute(false), perche);
}
