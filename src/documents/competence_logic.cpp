/*
 * Pure functions behind the competence certificate: the fixed lists of level fields, scale
 * captions, vote words and disciplinary areas; the click-by-click walk over the seventeen rows;
 * and the bookmark list built from a DatiCertificato. Nothing here touches a window or a database,
 * and the Word helper is used only to turn values into text. Avanza returns the next Cammino,
 * which must be passed back in on the following click.
 */
#include "documents/competence_logic.h"

#include "platform/word/document.h"
#include "shared/school_year.h"
#include "shared/values.h"

namespace competenze {

const QStringList &CampiLivello()
{
    static const QStringList campi = {
        QStringLiteral("itali"),    QStringLiteral("lstra"),    QStringLiteral("matem"),    QStringLiteral("scien"),
        QStringLiteral("tecin"),    QStringLiteral("stoge"),    QStringLiteral("artis"),    QStringLiteral("music"),
        QStringLiteral("fisic"),    QStringLiteral("ident"),    QStringLiteral("orien"),    QStringLiteral("econv"),
        QStringLiteral("matnuova3"), QStringLiteral("trasver1"), QStringLiteral("trasver2"), QStringLiteral("trasver3"),
        QStringLiteral("trasver4")};
    return campi;
}

QString CampoDescrizione(int riga)
{
    return QStringLiteral("txttrasv%1").arg(riga);
}

int LunghezzaDescrizione(int riga)
{
    // For example, row 9 gets 80 and row 12 gets 150.
    return riga <= 8 || riga == 12 ? 150 : 80;
}

int NumeroOpzionali(const QVariant &nummatopz)
{
    // A Null or blank value counts as zero before any conversion is tried.
    if (nummatopz.isNull() || nummatopz.toString().trimmed().isEmpty())
        return 0;
    const int n = Intero16(nummatopz);
    // Values out of range, such as 5 or -1, count as 0.
    return n >= 0 && n <= 4 ? n : 0;
}

PassoCammino Avanza(Cammino ora, bool siono, bool opz1siono, int nummatopz,
                    const std::array<QString, 4> &trasversali)
{
    PassoCammino p;
    // The label that is written is the one for the row the walk stands on before it moves.
    p.rigaScritta = ora.rigaCorrente + ora.scarto;
    // The walk goes on while the next row is at most 8 or, with optional rows on, at most
    // nummatopz+8. For example, with nummatopz 2, coming from row 9 the next row is 10 and the
    // walk goes on; coming from 10 the next row is 11 and the walk leaves the subjects.
    int riga = ora.rigaCorrente + 1;
    int scarto = ora.scarto;
    const int n = nummatopz;
    // Still among the subject rows and the pupil's optional rows.
    if (!((!opz1siono && riga > 8) || riga > n + 8)) {
        p.dopo = {riga, scarto};
        p.rigaSegnata = riga + scarto;
        p.rigaCornice = riga + scarto;
        return p;
    }
    // Transversal rows are 12+scarto, so scarto 1 to 4 gives rows 13 to 16.
    riga = 12;
    // Without transversal competences the walk ends here, but scarto is kept and the pupil's
    // missing optional rows are still emptied below.
    if (!siono) {
        p.dopo = {0, scarto};
        p.fine = true;
        p.rigaCornice = 0;
    } else if (12 + scarto > 15 || trasversali[size_t(scarto)] == QLatin1String("-")) {
        // The end of the walk: no label is cleared.
        p.dopo = {0, 0};
        p.fine = true;
        p.rigaCornice = 0;
        return p;
    } else {
        ++scarto;
        p.dopo = {riga, scarto};
        p.rigaSegnata = 12 + scarto;
        p.rigaCornice = 12 + scarto;
    }
    // Empties rows PrimaOpzionale+n through 12. For example, n=2 keeps rows 9 and 10 and empties
    // rows 11 and 12.
    for (int r = PrimaOpzionale + n; r <= 12; ++r)
        p.daSvuotare.append(r);
    return p;
}

QStringList CaptionScala(int scala)
{
    QStringList c;
    switch (scala) {
    case 1:
        c = {QStringLiteral("Eccellente"), QStringLiteral("Medio"), QStringLiteral("Essenziale"), QStringLiteral("Basso")};
        break;
    case 2:
        c = {QStringLiteral("Iniziale"), QStringLiteral("Intermedio"), QStringLiteral("Avanzato"), QStringLiteral("Finale")};
        break;
    case 3:
        for (int i = 0; i <= 10; ++i)
            c.append(QString::number(i));
        break;
    default:
        c = {QStringLiteral("Molto alto"), QStringLiteral("Alto"), QStringLiteral("Medio"), QStringLiteral("Basso"),
             QStringLiteral("Inadeguato")};
        break;
    }
    // Pads the list to eleven captions with "*". Scale 1 gives four words followed by seven "*";
    // scale 3 already has eleven.
    while (c.size() < 11)
        c.append(QStringLiteral("*"));
    return c;
}

int ScalaSuccessiva(int scala)
{
    // Cycles 0, 1, 2, 3, 0.
    return scala + 1 > 3 ? 0 : scala + 1;
}

const QStringList &CaptionVoti()
{
    static const QStringList c = {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"),
                                  QStringLiteral("7"),  QStringLiteral("6"), QStringLiteral("NON lic.")};
    return c;
}

namespace {

const QStringList &paroleVoti()
{
    static const QStringList p = {QStringLiteral("Dieci"), QStringLiteral("Nove"), QStringLiteral("Otto"),
                                  QStringLiteral("Sette"), QStringLiteral("Sei"),  QStringLiteral("Non licenziato")};
    return p;
}

} // namespace

QString ParolaVoto(int pulsante)
{
    // QList::value gives an empty string for an index out of range, such as -1.
    return paroleVoti().value(pulsante);
}

int PulsanteDelVoto(const QString &esame)
{
    // Matches either the stored word or the caption, so both "Dieci" and "10" give button 0.
    for (int k = 0; k < CaptionVoti().size(); ++k)
        if (esame == paroleVoti()[k] || esame == CaptionVoti()[k])
            return k;
    return -1;
}

const QStringList &AmbitiDisciplinari()
{
    static const QStringList a = {
        QStringLiteral("Linguistico letterario"), QStringLiteral("Scientifico matematico"),
        QStringLiteral("Tecnico pratico"),        QStringLiteral("Artistico espressivo"),
        QStringLiteral("Sportivo motorio"),       QStringLiteral("Storico geografico"),
        QStringLiteral("Linguistico"),            QStringLiteral("Matematico"),
        QStringLiteral("Scientifico"),            QStringLiteral("Tecnologico"),
        QStringLiteral("Figurativo"),             QStringLiteral("Musicale")};
    return a;
}

QString AggiungiAmbito(const QString &testo, const QString &ambito)
{
    return testo + QStringLiteral(" - ") + ambito;
}

std::optional<QString> DescrizioneOpzionale(const QString &riga, const QString &nomeMateria)
{
    // The subject name is matched with its leading blank: a row "Teatro Musica" with the name
    // "Musica" gives "Teatro".
    const QString coda = QLatin1Char(' ') + nomeMateria;
    if (!riga.endsWith(coda))
        return std::nullopt;
    return riga.left(riga.size() - coda.size());
}

QString ModelloCertificato(bool formatoA4, int lati, bool siono, bool opz1siono)
{
    // The "Trasv" template is chosen whenever either the transversal rows or the optional rows are
    // in use.
    const QString trasv = siono || opz1siono ? QStringLiteral("Trasv") : QString();
    if (formatoA4)
        return QStringLiteral("CertificazioneCompetenze") + trasv + QStringLiteral(".doc");
    // Four sides means duplex (A3RV); otherwise this is the first side, and the second is
    // SecondaFacciataA3.
    return QStringLiteral("CertificazioneCompetenze") + trasv
           + (lati == 4 ? QStringLiteral("A3RV.doc") : QStringLiteral("A3-1.doc"));
}

namespace {

QString testo(const QVariant &v)
{
    return v.isNull() ? QString() : word::valueText(v);
}

} // namespace

QList<Segnalibro> SegnalibriCertificato(const DatiCertificato &d)
{
    // Only "F" selects the feminine wording; any other value, Null included, gives the masculine.
    const bool femmina = d.sex.toString() == QLatin1String("F");
    QList<Segnalibro> s;
    s.append({QStringLiteral("d1"), d.titolosc});
    s.append({QStringLiteral("d2"), d.nomesc});
    s.append({QStringLiteral("d3"), d.indirizzosc});
    s.append({QStringLiteral("d5"), QStringLiteral("Anno Scolastico ") + EtichettaAnnoScolastico(d.classe.mid(3, 7))});
    s.append({QStringLiteral("d66"), (femmina ? QStringLiteral("che l'alunna ") : QStringLiteral("che l'alunno ")) + d.alunno});
    s.append({QStringLiteral("d8"), (femmina ? QStringLiteral("nata a ") : QStringLiteral("nato a ")) + testo(d.natoa)
                                        + QStringLiteral("         il ") + testo(d.data_nascita)});
    // "Suff." is written out in full; every other vote is passed through unchanged as text.
    const QString esame = d.esame.toString() == QLatin1String("Suff.") ? QStringLiteral("Sufficiente") : testo(d.esame);
    s.append({QStringLiteral("d99"), QLatin1Char(' ') + esame});
    const QStringList materie = {QStringLiteral("d13"), QStringLiteral("d14"), QStringLiteral("d15"),
                                 QStringLiteral("d16"), QStringLiteral("d17"), QStringLiteral("d18"),
                                 QStringLiteral("d19"), QStringLiteral("d20"), QStringLiteral("d22")};
    // The nine subject bookmarks, d13 to d20 and then d22, take levels 0 to 8 in order.
    for (int i = 0; i < materie.size(); ++i)
        s.append({materie[i], d.livelli[size_t(i)]});
    for (int k = 0; k < 4; ++k)
        s.append({QStringLiteral("Trasv%1").arg(k + 1), d.siono ? testo(d.trasvers[size_t(k)]) : QString()});
    for (int k = 0; k < 4; ++k)
        s.append({QStringLiteral("Trv%1").arg(k + 1), d.siono ? d.livelli[size_t(PrimaTrasversale + k)] : QString()});
    // Trasv5 to Trasv7 and Trv5 to Trv7 come from optional rows 9 to 11.
    for (int k = 0; k < 3; ++k)
        s.append({QStringLiteral("Trasv%1").arg(k + 5), d.opz1siono ? d.descrizioni[size_t(PrimaOpzionale + k)] : QString()});
    for (int k = 0; k < 3; ++k)
        s.append({QStringLiteral("Trv%1").arg(k + 5), d.opz1siono ? d.livelli[size_t(PrimaOpzionale + k)] : QString()});
    s.append({QStringLiteral("d33"), d.ambiti});
    s.append({QStringLiteral("d32"), d.oreSettimanali});
    // The singular "ora" is used when the hours text begins with 1: "1" gives "(1 ora sett.): "
    // and "2" gives "(2 ore sett.): ".
    const bool una = NumeroIniziale(d.oreOpzionali) == 1;
    s.append({QStringLiteral("d31"), QLatin1Char('(') + d.oreOpzionali
                                         + (una ? QStringLiteral(" ora sett.): ") : QStringLiteral(" ore sett.): "))
                                         + d.materieOpzionali});
    s.append({QStringLiteral("d4"), testo(d.cittascuola) + QStringLiteral(", il ") + testo(d.data)});
    s.append({QStringLiteral("d7"), d.dirigentesc});
    return s;
}

} // namespace competenze
