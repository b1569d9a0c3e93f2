/*
 * Builds the lists of classes and pupils the windows offer, from the class register in DBScuola
 * and the class tables in DBValutazioni of the shared state. ClassiDellaSede lists the site's
 * classes; ListaClassi and ClassiDellAnno narrow them to one school year. When the current year
 * has none, ListaClassi opens the site's first class instead. RigheAlunni reopens the current
 * class and reads every pupil row.
 */
#include "classes/class_lists.h"

#include "classes/open_class.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/state.h"
#include "shared/values.h"

QStringList ClassiDellaSede(Modscheda2 &m)
{
    // A class registered in two spellings alike but for letter case is listed as its table is named;
    // a table whose name breaks the class-table rule is never opened (the start-up names it).
    const QStringList tabelle = m.DBValutazioni->tableNames();
    QStringList classi;
    for (const QString &registrata : ClassiRegistrateDellaSede(*m.DBScuola, m.AliasSede)) {
        const QString tabella = db::nameAmong(tabelle, registrata);
        // With no table of that name, the registered spelling itself is checked against the
        // class-table rule.
        if (const QString classe = tabella.isEmpty() ? registrata : tabella; db::isClassTableName(classe))
            classi.append(classe);
    }
    return classi;
}

namespace {

QStringList dellAnno(const QStringList &classi, const QString &anno)
{
    QStringList scelte;
    for (const QString &classe : classi)
        if (CodiceAnnoDi(classe) == anno)
            scelte.append(classe);
    return scelte;
}

} // namespace

QStringList ClassiDellAnno(Modscheda2 &m, const QString &anno)
{
    // The year is trimmed by Rifila before the comparison; ListaClassi compares CodiceAnno as it
    // stands.
    return dellAnno(ClassiDellaSede(m), Rifila(anno));
}

QStringList ListaClassi(Modscheda2 &m)
{
    const QStringList sede = ClassiDellaSede(m);
    const QStringList classi = dellAnno(sede, m.CodiceAnno);
    // value(0) gives an empty string when the site has no class at all, and the empty list is then
    // returned.
    const QString primaDellaSede = sede.value(0);
    m.FlagComune = !classi.isEmpty();
    if (m.FlagComune || primaDellaSede.isEmpty())
        return classi;

    // A site without a current class has no year to speak of: its first class simply opens.
    if (!m.CodiceAnno.isEmpty())
        m.Risposta = ui::MsgBox(QStringLiteral("Non ci sono altre classi del ") + m.CodiceAnno +
                                QStringLiteral(". Il programma aprirà una classe di un altro Anno Scol."));
    // NomeClasse and CodiceAnno are set before ApriCLASSE, which takes only m.
    m.NomeClasse = primaDellaSede;
    m.CodiceAnno = CodiceAnnoDi(primaDellaSede);
    ApriCLASSE(m);
    SalvaSituazione(m);
    return {primaDellaSede};
}

QList<RigaMostrata> RigheAlunni(Modscheda2 &m)
{
    ApriCLASSE(m);
    QList<RigaMostrata> alunni;
    db::Recordset &righe = aperto(m.RstAlunni);
    for (righe.moveFirst(); !righe.eof(); righe.moveNext())
        alunni.append(*RigaCorrente(m.NomeClasse, &righe));
    // The loop leaves the rows at eof; moveFirst puts them back on the first pupil before
    // CaricaAlunno runs.
    righe.moveFirst();
    CaricaAlunno(m);
    return alunni;
}

QStringList ListaAlunni(Modscheda2 &m)
{
    QStringList nomi;
    for (const RigaMostrata &alunno : RigheAlunni(m))
        nomi.append(alunno.nomeAlunno());
    return nomi;
}

void ControllaSe2Qo3T(Modscheda2 &m)
{
    // With quadrimesters the term must be 2, with trimesters 3; any other TrimQuad value passes
    // without a check.
    if (m.TrimQuad == QLatin1String("QUADRIMESTRE") && m.NrTriQua != 2) {
        m.Risposta = ui::MsgBox(QStringLiteral("Devi passare al SECONDO quadrimestre..."));
        m.FlagComune = false;
    } else if (m.TrimQuad == QLatin1String("TRIMESTRE") && m.NrTriQua != 3) {
        m.Risposta = ui::MsgBox(QStringLiteral("Devi passare al TERZO trimestre..."));
        m.FlagComune = false;
    }
}
