/*
 * Maps the objective editor's school levels, subjects and topics onto table and column names, and
 * builds the names, titles and texts its prints show. Levels 0 to 4 index parallel static lists of
 * selection tables and level names. List names are a level prefix plus a subject or topic word,
 * with fixed exceptions. NomiMaterie and NomiMaterie2 write into the form's NomeMateria instead of
 * returning a value, and TestoStampaLivello drives NomiMaterie through MateriaCercata once per
 * filled column.
 */
#include "libraries/objective_tables.h"

#include "platform/db/recordset.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QHash>

namespace libraries {

namespace {

// Line end of every print and help text built here: CR LF, not Qt's \n.
const QString FineRigaObiettivi = QStringLiteral("\r\n");

// Compared exactly, letter case included, with the grade given to LivelloClasse; any other
// spelling gives no level.
const QString Primaria = QStringLiteral("Scuola Primaria");
const QString Secondaria = QStringLiteral("Scuola Secondaria di I grado");

// A field of a record set that stands on a row; nothing when the set is not open, is off its rows
// or has no such field.
std::optional<QVariant> campoSeAperto(const Rst &rst, const QString &campo)
{
    // The checks run in this order, so bof and eof are never asked of a missing set, and the value
    // is read only on a current row.
    if (!rst || rst->bof() || rst->eof() || !rst->hasField(campo))
        return std::nullopt;
    return rst->value(campo);
}

} // namespace

QString TabellaSelezione(int livello)
{
    static const QStringList tabelle = {QStringLiteral("obiettiviselelemprima"), QStringLiteral("obiettiviselelempri"),
                                        QStringLiteral("obiettiviselelemsec"), QStringLiteral("obiettiviselmedie12"),
                                        QStringLiteral("obiettiviselmedie3")};
    // QStringList::value gives an empty string for a level outside 0 to 4 instead of failing.
    return tabelle.value(livello);
}

std::optional<int> LivelloClasse(const QString &grado, int annoCorso)
{
    // A first class opens on the first-class list, the one its report card prints.
    if (grado == Primaria) {
        // Example: primary class 3 gives level 1 and secondary class 3 gives level 4; primary
        // class 6 or secondary class 4 reaches nullopt.
        if (annoCorso == 1)
            return 0;
        if (annoCorso == 2 || annoCorso == 3)
            return 1;
        if (annoCorso == 4 || annoCorso == 5)
            return 2;
    } else if (grado == Secondaria) {
        if (annoCorso == 1 || annoCorso == 2)
            return 3;
        if (annoCorso == 3)
            return 4;
    }
    return std::nullopt;
}

QString NomeLivello(int livello)
{
    static const QStringList nomi = {QStringLiteral("Primaria classe 1°"), QStringLiteral("Primaria classi 2° e 3°"),
                                     QStringLiteral("Primaria classi 4° e 5°"),
                                     QStringLiteral("Secondaria classi 1° e 2°"), QStringLiteral("Secondaria classe 3°")};
    return nomi.value(livello);
}

const QList<MateriaConLista> &MaterieConLista()
{
    static const QList<MateriaConLista> materie = {
        {QStringLiteral("Italiano"), QStringLiteral("ita")},
        {QStringLiteral("Inglese"), QStringLiteral("ing")},
        {QStringLiteral("Storia (Cittad-Costituz)"), QStringLiteral("sto")},
        {QStringLiteral("Geografia"), QStringLiteral("geo")},
        {QStringLiteral("2° lingua comunitaria"), QStringLiteral("2lc")},
        {QStringLiteral("Matematica"), QStringLiteral("mat")},
        {QStringLiteral("Scienze"), QStringLiteral("sci")},
        {QStringLiteral("Tecnica"), QStringLiteral("tec")},
        {QStringLiteral("Musica"), QStringLiteral("mus")},
        {QStringLiteral("Artisitca"), QStringLiteral("art")},
        {QStringLiteral("Attività sportiva"), QStringLiteral("fis")},
        {QStringLiteral("Religione"), QStringLiteral("rel")},
        {QStringLiteral("Comportamento"), QStringLiteral("compor")},
    };
    return materie;
}

QString ListaMateria(int livello, int indice)
{
    static const QStringList prefissi = {QString(), QStringLiteral("obelempri"), QStringLiteral("obelemsec"),
                                         QStringLiteral("obmedie12"), QStringLiteral("obmedie3")};
    // at() needs indice from 0 to 12. Example: level 1, indice 0 gives obelempri + ita =
    // obelempriita; level 0 has an empty prefix and would give just ita.
    const QString colonna = MaterieConLista().at(indice).colonna;
    if (colonna == QLatin1String("2lc"))
        return QStringLiteral("obmedie122lc");
    if (colonna == QLatin1String("compor"))
        return livello <= 2 ? QStringLiteral("obelemcomp") : QStringLiteral("obmediecomp");
    // A level outside 0 to 4 gets no prefix, so the result is the bare column.
    return prefissi.value(livello) + colonna;
}

const QList<Tema> &Temi()
{
    static const QList<Tema> temi = {
        {QStringLiteral("cmdEdAffet"), QStringLiteral("Ed. all'affettività"), QStringLiteral("eaf"), QStringLiteral("affet")},
        {QStringLiteral("cmdEdAliment"), QStringLiteral("Educazione alimentare"), QStringLiteral("eali"), QStringLiteral("alime")},
        {QStringLiteral("cmdEDAmbient"), QStringLiteral("Educazione ambientale"), QStringLiteral("eamb"), QStringLiteral("ambie")},
        {QStringLiteral("cmdEdCit"), QStringLiteral("Ed. alla cittadinanza"), QStringLiteral("ecit"), QStringLiteral("citta")},
        {QStringLiteral("cmdEdSalute"), QStringLiteral("Educazione alla salute"), QStringLiteral("esal"), QStringLiteral("salut")},
        {QStringLiteral("cmdEdStrad"), QStringLiteral("Educazione stradale"), QStringLiteral("estr"), QStringLiteral("strad")},
    };
    return temi;
}

QString ListaTema(int livello, const Tema &tema)
{
    // Example: level 3 with the word affet gives obmedieaffet; level 0 gives obelemaffet, as
    // levels 1 and 2 do.
    return (livello <= 2 ? QStringLiteral("obelem") : QStringLiteral("obmedie")) + tema.parola;
}

const QList<MateriaSenzaLista> &MaterieSenzaLista()
{
    static const QList<MateriaSenzaLista> materie = {
        {QStringLiteral("CmdEdConv"), QStringLiteral("Ed. alla Convivenza Civ"), QStringLiteral("convi"), QStringLiteral("coci")},
        {QStringLiteral("CmdInformatica"), QStringLiteral("Informatica"), QStringLiteral("inform"), QStringLiteral("info")},
        {QStringLiteral("CmdNuova1"), QStringLiteral("Nuova disciplina 1"), QStringLiteral("nuova1"), QStringLiteral("nuova1")},
        {QStringLiteral("CmdNuova2"), QStringLiteral("Nuova disciplina 2"), QStringLiteral("nuova2"), QStringLiteral("nuova2")},
        {QStringLiteral("CmdNuova3"), QStringLiteral("Cittadinanza e Costituzio."), QStringLiteral("nuova3"), QStringLiteral("nuova3")},
        {QStringLiteral("CmdOpz1"), QStringLiteral("Opzionale 1"), QStringLiteral("opzionale1"), QStringLiteral("opz1")},
        {QStringLiteral("CmdOpz2"), QStringLiteral("Opzionale 2"), QStringLiteral("opzionale2"), QStringLiteral("opz2")},
        {QStringLiteral("CmdOpz3"), QStringLiteral("Opzionale 3"), QStringLiteral("opzionale3"), QStringLiteral("opz3")},
        {QStringLiteral("CmdOpz4"), QStringLiteral("Opzionale4"), QStringLiteral("opzionale4"), QStringLiteral("opz4")},
    };
    return materie;
}

std::optional<QString> ColonnaModo(const QString &modo)
{
    // Example: opzionale1 gives opz1 and convi gives coci; the two alternative-activity spellings
    // are checked after the modes and come back unchanged.
    for (const MateriaSenzaLista &materia : MaterieSenzaLista())
        if (materia.modo == modo)
            return materia.colonna;
    if (modo == QLatin1String("oraalt") || modo == QLatin1String("oralt"))
        return modo;
    return std::nullopt;
}

QString ColonnaOraAlternativa(const db::Recordset &selezione)
{
    // Names are compared exactly, so a field named oraalt in another letter case falls back to
    // oralt.
    for (int i = 0; i < selezione.fieldCount(); ++i)
        if (selezione.field(i).name == QLatin1String("oraalt"))
            return QStringLiteral("oraalt");
    return QStringLiteral("oralt");
}

void NomiMaterie(Modscheda2 &m)
{
    // Keyed by selection column. opz1 to opz4 and nuova1 and nuova2 are absent, because their
    // names are read from the open record sets below.
    static const QHash<QString, QString> nomi = {
        {QStringLiteral("ita"), QStringLiteral("Italiano")},
        {QStringLiteral("ing"), QStringLiteral("Inglese")},
        {QStringLiteral("sto"), QStringLiteral("Storia")},
        {QStringLiteral("geo"), QStringLiteral("Geografia")},
        {QStringLiteral("mat"), QStringLiteral("Matematica")},
        {QStringLiteral("sci"), QStringLiteral("Scienze")},
        {QStringLiteral("tec"), QStringLiteral("Tecnologia")},
        {QStringLiteral("info"), QStringLiteral("Informatica")},
        {QStringLiteral("mus"), QStringLiteral("Musica")},
        {QStringLiteral("art"), QStringLiteral("Arte e Immagine")},
        {QStringLiteral("fis"), QStringLiteral("Attività fisica e sportiva")},
        {QStringLiteral("rel"), QStringLiteral("Religione Cattolica")},
        {QStringLiteral("compor"), QStringLiteral("Comportamento")},
        {QStringLiteral("2lc"), QStringLiteral("Seconda lingua comunitaria")},
        {QStringLiteral("coci"), QStringLiteral("Ed. alla Convivenza civ.")},
        {QStringLiteral("ecit"), QStringLiteral("Educazione alla cittadinanza")},
        {QStringLiteral("estr"), QStringLiteral("Educazione stradale")},
        {QStringLiteral("eamb"), QStringLiteral("Educazione ambientale")},
        {QStringLiteral("esal"), QStringLiteral("Educazione alla salute")},
        {QStringLiteral("eali"), QStringLiteral("Educazione alimentare")},
        {QStringLiteral("eaf"), QStringLiteral("Educazione all'affettività")},
    };
    const QString &codice = m.MateriaCercata;
    if (const auto nome = nomi.constFind(codice); nome != nomi.cend()) {
        m.NomeMateria = *nome;
        return;
    }
    // Example: opz3 reads field nomeopz3 of RstAlunni. If the set is closed, off its rows or
    // without that field, NomeMateria is kept, and the search still ends here.
    for (int n = 1; n <= 4; ++n)
        if (codice == QStringLiteral("opz%1").arg(n)) {
            if (const auto nome = campoSeAperto(m.RstAlunni, QStringLiteral("nomeopz%1").arg(n)))
                m.NomeMateria = *nome;
            return;
        }
    // nuova1 and nuova2 read matnuova1 and matnuova2; a code matched nowhere leaves NomeMateria
    // untouched.
    for (int n = 1; n <= 2; ++n)
        if (codice == QStringLiteral("nuova%1").arg(n)) {
            if (const auto nome = campoSeAperto(m.RstStampaVoti, QStringLiteral("matnuova%1").arg(n)))
                m.NomeMateria = *nome;
            return;
        }
}

void NomiMaterie2(Modscheda2 &m, const QString &lista)
{
    // Keys are the last three letters of a list name: obelemcomp and obmediecomp end in omp,
    // obmedie122lc in 2lc, obelempriita in ita.
    static const QHash<QString, QString> intestazioni = {
        {QStringLiteral("ita"), QStringLiteral("ITALIANO")},
        {QStringLiteral("ing"), QStringLiteral("INGLESE")},
        {QStringLiteral("2lc"), QStringLiteral("Seconda Lingua Comunitaria")},
        {QStringLiteral("sto"), QStringLiteral("STORIA")},
        {QStringLiteral("geo"), QStringLiteral("GEOGRAFIA")},
        {QStringLiteral("mat"), QStringLiteral("MATEMATICA")},
        {QStringLiteral("sci"), QStringLiteral("SCIENZE")},
        {QStringLiteral("tec"), QStringLiteral("TECNOLOGIA")},
        {QStringLiteral("nfo"), QStringLiteral("INFORMATICA")},
        {QStringLiteral("art"), QStringLiteral("ARTE E IMMAGINE")},
        {QStringLiteral("mus"), QStringLiteral("MUSICA")},
        {QStringLiteral("fis"), QStringLiteral("SCIENZE MOTORIE E SPORTIVE")},
        {QStringLiteral("rel"), QStringLiteral("RELIGIONE CATTOLICA")},
        {QStringLiteral("omp"), QStringLiteral("COMPORTAMENTO")},
    };
    if (const auto nome = intestazioni.constFind(lista.right(3)); nome != intestazioni.cend())
        m.NomeMateria = *nome;
}

QString TitoloStampaObiettivi(int livello, const QString &lista, const QString &nomeMateria)
{
    if (livello == 0)
        return QStringLiteral("Obiettivi della Scuola Primaria - Classe PRIMA ");
    // Keyed by the first eight letters of a list name. Example: obelempriita gives obelempr, the
    // classes 2-3 title. obmedie122lc gives obmedie1. obelemcomp gives obelemco, which is not a
    // key, so nomeMateria is returned.
    static const QHash<QString, QString> titoli = {
        {QStringLiteral("obelempr"), QStringLiteral("Obiettivi della Scuola Primaria - Classi 2° e 3° ")},
        {QStringLiteral("obelemse"), QStringLiteral("Obiettivi della Scuola Primaria - Classi 4° e 5° ")},
        {QStringLiteral("obmedie1"), QStringLiteral("Obiettivi della Scuola Secondaria di I gardo - Classi 1° e 2° ")},
        {QStringLiteral("obmedie3"), QStringLiteral("Obiettivi della Scuola Secondaria di I gardo - Class2 3° ")},
    };
    return titoli.value(lista.left(8), nomeMateria);
}

QString TestoStampaPagina(const QString &titolo, const QString &intestazione, const QString &scelti,
                          const QStringList &obiettivi)
{
    // The page is laid out as: the title, an empty line, the chosen-objectives header with the
    // heading, the text box content, an empty line, then the official-list header. Each official
    // objective follows, with an empty line after it.
    QString testo = titolo + FineRigaObiettivi + FineRigaObiettivi + QStringLiteral(" - Obiettivi che verranno stampati sulla scheda per: ")
                    + intestazione + FineRigaObiettivi + scelti + FineRigaObiettivi + FineRigaObiettivi
                    + QStringLiteral(" - Obiettivi dei programmi nazionali:") + FineRigaObiettivi;
    for (const QString &obiettivo : obiettivi)
        testo += obiettivo + FineRigaObiettivi + FineRigaObiettivi;
    return testo;
}

QString TestoStampaLivello(Modscheda2 &m, const QString &titolo, const db::Recordset &selezione)
{
    QString testo = titolo;
    // Field 0 is skipped, and at most fields 1 to 29 are read, fewer when the set has fewer
    // fields.
    for (int i = 1; i <= 29 && i < selezione.fieldCount(); ++i) {
        const QVariant valore = selezione.value(i);
        // A subject that is empty, Null or * has no objectives chosen and is left out of the
        // print.
        if (valore.isNull() || valore.toString().isEmpty() || valore.toString() == QLatin1String("*"))
            continue;
        m.MateriaCercata = Rifila(selezione.field(i).name);
        // NomeMateria is cleared first, so a column that NomiMaterie cannot name prints an empty
        // heading rather than the previous subject's name.
        m.NomeMateria = QVariant();
        NomiMaterie(m);
        // Three line ends give two empty lines before the subject's name line, which is followed
        // by its objectives.
        testo += FineRigaObiettivi + FineRigaObiettivi + FineRigaObiettivi + m.NomeMateria.toString() + FineRigaObiettivi + valore.toString();
    }
    return testo;
}

const QString &AiutoObiettivi()
{
    // The text is built once; its paragraphs are joined by two CR LF, so one empty line separates
    // them.
    static const QString testo = QStringList{
        QStringLiteral("Per MODIFICARE gli OBIETTIVI DISCIPLINARI che verranno stampati sulle schede:"),
        QStringLiteral("si deve usare la finestra bianca, in alto. E' una finestra di testo nella quale si può "
                       "scrivere e modificare. Il nuovo testo va salvato cliccando su SALVA'."),
        QStringLiteral("Per comporre il testo, si presentano 2 diversi casi:"),
        QStringLiteral("a. per le discipline tradizionali è presente la tabella che mostra gli obiettivi "
                       "disciplinari definiti dal Ministero. Basta cliccare su un obiettivo per trasferirlo nella "
                       "finestra del testo."),
        QStringLiteral("b. per le discipline opzionali o le nuove materie, non c'è alcuna tabella: gli obiettivi si "
                       "digitano direttamente nella finestra bianca."),
    }.join(FineRigaObiettivi + FineRigaObiettivi);
    return testo;
}

} // namespace libraries
