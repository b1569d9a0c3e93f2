/*
 * Builds, for each print mode, the ordered steps the print window carries out: loaders to run,
 * sheet prompts, pages to print by name, refusals and the scrutiny-date request. Passi is a
 * chaining builder whose calls append PassoStampa entries in call order, so the order of the chain
 * is the order of printing. SequenzaModalita picks the chain from the mode, the sides setting, the
 * term kind and the term number, and SequenzaStampa::pagine lists the distinct page names the
 * chain uses. ModalitaOfferta offers a mode only when all those pages, or the certificate pages
 * for mode 9, are built in PagineStampa. PagineStampa::esegui runs one page by name.
 */
#include "print/print_modes.h"

#include "print/print_mode_choice.h"

namespace print {

// These prompts are reused by several modes and are visible outside this file.
const QString PromptPag1e3 = QStringLiteral(
    "Inserisci nella stampante pag. 1 (sopra) e pag. 3 (sotto), per stampare, in successione, pag. 2 e 4.");
const QString PromptPag1e4 = QStringLiteral(
    "Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto il foglio e clicca su OK per completare la stampa");
const QString TestoDataMancante = QStringLiteral(
    "Per questa classe non è stata inserita la data dello scrutinio. Clicca su OK per inserirla.");
const QString TestoRifiutoTrimestriRectoVerso = QStringLiteral(
    "Per chi adotta i trimestri, la Modalità di stampa 'Riutilizzo la scheda' NON è disponibile per stampanti "
    "recto-verso. Si scelga la modalità 3, cioè stampante NON recto-verso");
const QString TestoModalitaNonDisponibile =
    QStringLiteral("Questa modalità di stampa non è ancora disponibile.");

namespace {

// These are compared exactly with trimQuad. Any other value gives no pages in modes 0, 1, 4, 11
// and 12.
const QString Quadrimestre = QStringLiteral("QUADRIMESTRE");
const QString Trimestre = QStringLiteral("TRIMESTRE");

class Passi {
public:
    Passi &carica(const QString &nome) { return aggiungi(PassoStampa::Caricatore, nome); }
    // Sets the prompt kind on the entry just appended, so it must stay right after aggiungi.
    Passi &fogli(const QString &testo, Prompt quali = Prompt::SheetBack)
    {
        aggiungi(PassoStampa::Fogli, testo);
        lista.last().fogli = quali;
        return *this;
    }
    Passi &pagina(const QString &nome) { return aggiungi(PassoStampa::Pagina, nome); }
    Passi &rifiuto(const QString &testo) { return aggiungi(PassoStampa::Rifiuto, testo); }
    Passi &data() { return aggiungi(PassoStampa::DataScrutinio, QString()); }
    Passi &dati() { return carica(PassoCaricaDatiScheda); }
    // The judgement-area data is loaded before the layout, in that order.
    Passi &datiEOpzioni() { return carica(PassoCaricaDatiScheda).carica(PassoCaricaOpzVoti); }
    // Adds a message step, for example "Stampo pag. 2", ahead of the page it announces.
    Passi &pag(int n) { return aggiungi(PassoStampa::Messaggio, QStringLiteral("Stampo pag. %1").arg(n)); }

    QList<PassoStampa> lista;

private:
    Passi &aggiungi(PassoStampa::Tipo tipo, const QString &testo)
    {
        lista.append({tipo, testo});
        return *this;
    }
};

// Modes 0 and 1 on A4 blank sheets: the inner pages and page 4 of the four-page model; `interne`
// names the suffix of the inner pages ("_Q1", "_T1e2", ...) and `pag4` the last page.
void interneA4(Passi &p, int rectoVerso, const QString &interne, const QString &pag4)
{
    // With rectoVerso 0, pages 2 and 3 print in order. Otherwise page 3 prints first, then a
    // prompt asks to put the sheets back, and page 2 goes on the back. With "_Q1" the pages are
    // WPag2_Q1 and WPag3_Q1, and page 4 always comes last.
    if (rectoVerso == 0)
        p.pag(2).pagina(QStringLiteral("WPag2") + interne).pag(3).pagina(QStringLiteral("WPag3") + interne);
    else
        p.pag(3).pagina(QStringLiteral("WPag3") + interne).fogli(PromptPag1e3, Prompt::SheetsBack).pagina(QStringLiteral("WPag2") + interne);
    p.pag(4).pagina(pag4);
}

} // namespace

QStringList SequenzaStampa::pagine() const
{
    QStringList nomi;
    // Only page steps count. A repeated name is kept once, at its first place.
    for (const PassoStampa &passo : passi)
        if (passo.tipo == PassoStampa::Pagina && !nomi.contains(passo.testo))
            nomi << passo.testo;
    return nomi;
}

SequenzaStampa SequenzaModalita(int modalita, int rectoVerso, const QString &trimQuad, int termine)
{
    const bool q = trimQuad == Quadrimestre;
    const bool t = trimQuad == Trimestre;
    Passi p;
    switch (modalita) {
    case 0:
        // WPag1 is added whatever the term kind, so modes 0 and 1 always print at least one page.
        p.pagina(QStringLiteral("WPag1"));
        if (q)
            interneA4(p, rectoVerso, QStringLiteral("_Q1"), QStringLiteral("WPag4Q"));
        else if (t)
            interneA4(p, rectoVerso, QStringLiteral("_T1"), QStringLiteral("WPag4T"));
        break;
    case 1:
        p.pagina(QStringLiteral("WPag1"));
        // Quadrimesters use "_Q1e2" in any term. A trimester in term 1 gets only WPag1.
        if (q)
            interneA4(p, rectoVerso, QStringLiteral("_Q1e2"), QStringLiteral("WPag4Q"));
        else if (t && termine == 2)
            interneA4(p, rectoVerso, QStringLiteral("_T1e2"), QStringLiteral("WPag4T"));
        else if (t && termine == 3)
            interneA4(p, rectoVerso, QStringLiteral("_T1e2e3"), QStringLiteral("WPag4T"));
        break;
    case 2:
        p.dati().pagina(QStringLiteral("A4Pag4"));
        break;
    case 3: {
        // Any term kind other than QUADRIMESTRE takes the trimester page 4.
        const QString pag4 = q ? QStringLiteral("WPag4Q") : QStringLiteral("WPag4T");
        // The scrutiny date and both loaders come before the first page.
        p.data().datiEOpzioni();
        if (rectoVerso == 0)
            p.pagina(QStringLiteral("WPag1")).pagina(QStringLiteral("A4Pag2W")).pagina(QStringLiteral("A4Pag3W"));
        else
            p.fogli(QStringLiteral("Inserisci nella stampante pag. 2 (sopra) e pag. 2 (sotto), per stampare, in "
                                   "successione, pag. 1 e 3."),
                    Prompt::NextCard)
                .pagina(QStringLiteral("WPag1"))
                .pagina(QStringLiteral("A4Pag3W"))
                .fogli(PromptPag1e3, Prompt::SheetsBack)
                .pagina(QStringLiteral("A4Pag2W"));
        p.pagina(pag4);
        break;
    }
    // Only rectoVerso 3 and 4 produce pages, so other settings leave mode 4 with an empty
    // sequence.
    case 4:
        if (rectoVerso == 3 && q)
            p.pagina(QStringLiteral("WPag1e4Q")).fogli(PromptPag1e4).pagina(QStringLiteral("WPag2e3_Q1"));
        else if (rectoVerso == 3 && t)
            p.pagina(QStringLiteral("WPag1e4T")).fogli(PromptPag1e4).pagina(QStringLiteral("WPag2e3_T1"));
        else if (rectoVerso == 4 && q)
            p.pagina(QStringLiteral("WA3RectoVerso_Q1"));
        else if (rectoVerso == 4 && t)
            p.pagina(QStringLiteral("WA3RectoVerso_T1"));
        break;
    case 5:
        p.datiEOpzioni().pagina(QStringLiteral("A3Pag1e4")).fogli(PromptPag1e4).pagina(QStringLiteral("A3Pag2e3"));
        break;
    case 6:
        p.datiEOpzioni()
            .pagina(QStringLiteral("A3Pag2e3"))
            .fogli(QStringLiteral("Terminata la stampa di Pag. 2 e 3, rimetti nel cassetto il foglio e clicca su OK "
                                  "per stampare il giudizio globale"))
            .pagina(QStringLiteral("A3Pag4"));
        break;
    case 7:
        p.dati().pagina(QStringLiteral("A3Pag4"));
        break;
    case 8:
        p.dati().pagina(QStringLiteral("A3Pag4Verticale"));
        break;
    case 10:
        p.datiEOpzioni()
            .fogli(QStringLiteral("Inserisci nel cassetto, sopra, Pag. 2, sotto pag.3 e sotto, pag.4  poi clicca su OK "
                                  "per stampare le 3 pagine."),
                   Prompt::NextCard)
            .pagina(QStringLiteral("A4Pag2"))
            .pagina(QStringLiteral("A4Pag3"))
            .pagina(QStringLiteral("A4Pag4"));
        break;
    // For trimesters with rectoVerso 3, term 1 prints only WPag1e4T. With rectoVerso 4 only a
    // refusal is added, so no page is listed.
    case 11:
        if (rectoVerso == 3 && q) {
            p.pagina(QStringLiteral("WPag1e4Q")).fogli(PromptPag1e4).pagina(QStringLiteral("A3Pag2e3W"));
        } else if (rectoVerso == 3 && t) {
            p.datiEOpzioni().pagina(QStringLiteral("WPag1e4T"));
            if (termine == 2 || termine == 3)
                p.fogli(PromptPag1e4).pagina(QStringLiteral("A3Pag2e3W"));
        } else if (rectoVerso == 4 && q) {
            p.pagina(QStringLiteral("WA3RectoVerso_Q2"));
        } else if (rectoVerso == 4 && t) {
            p.rifiuto(TestoRifiutoTrimestriRectoVerso);
        }
        break;
    case 12:
        // A trimester in term 1, or a sides setting other than 3 or 4, adds nothing in this mode.
        if (rectoVerso == 3 && q)
            p.pagina(QStringLiteral("WPag1e4Q")).fogli(PromptPag1e4).pagina(QStringLiteral("WPag2e3_Q1e2"));
        else if (rectoVerso == 3 && t && termine == 2)
            p.pagina(QStringLiteral("WPag1e4T")).fogli(PromptPag1e4).pagina(QStringLiteral("WPag2e3_T1e2"));
        else if (rectoVerso == 3 && t && termine == 3)
            p.pagina(QStringLiteral("WPag1e4T")).fogli(PromptPag1e4).pagina(QStringLiteral("WPag2e3_T1e2e3"));
        else if (rectoVerso == 4 && q)
            p.pagina(QStringLiteral("WA3RectoVerso_Q1e2"));
        else if (rectoVerso == 4 && t && termine == 2)
            p.pagina(QStringLiteral("WA3RectoVerso_T1e2"));
        else if (rectoVerso == 4 && t && termine == 3)
            p.pagina(QStringLiteral("WA3RectoVerso_T1e2e3"));
        break;
    case 13:
        p.datiEOpzioni()
            .pagina(QStringLiteral("A4Pag1"))
            .pagina(QStringLiteral("A4Pag2"))
            .pagina(QStringLiteral("A4Pag3"))
            .pagina(QStringLiteral("A4Pag4"));
        break;
    case 14:
        p.datiEOpzioni()
            .pagina(QStringLiteral("A4Pag1"))
            .pagina(QStringLiteral("A4Pag2_12TQ3T"))
            .pagina(QStringLiteral("A4Pag3_12TQ3T"))
            .pagina(QStringLiteral("A4Pag4_1e2TQe3T"));
        break;
    case 15:
        p.datiEOpzioni()
            .pagina(QStringLiteral("A3Pag1e4"))
            .fogli(PromptPag1e4)
            .pagina(QStringLiteral("A3Pag2e3_12TQ3T"));
        break;
    // This branch also catches numbers outside 0 to 15, which get an empty sequence.
    default: // 9: the grade sheet prints the certificates itself
        break;
    }
    SequenzaStampa s;
    s.passi = p.lista;
    // A sequence that prints nothing asks nothing either.
    static const QList<int> conData = {0, 1, 3, 4, 11, 12};
    s.chiedeDataScrutinio = conData.contains(modalita) && !s.pagine().isEmpty();
    return s;
}

void PagineStampa::esegui(const QString &nome) const
{
    // A name with no page procedure registered does nothing.
    const auto it = m_pagine.find(nome);
    if (it != m_pagine.end())
        it->second();
}

QStringList StampantiAttestato(const QString &trimQuad)
{
    // Any term kind other than TRIMESTRE gets the quadrimester list.
    if (trimQuad == QLatin1String("TRIMESTRE"))
        return {QStringLiteral("CopiaPagellaDOCmedieTRI"), QStringLiteral("CopiaPagellaTrimElem"),
                QStringLiteral("CopiaPagellaTrimElemPag1"), QStringLiteral("CopiaPagellaTrimElemPag2")};
    return {QStringLiteral("CopiaPagellaDOC"), QStringLiteral("CopiaPagella2pagine"),
            QStringLiteral("CopiaPagella2pagineRV")};
}

bool ModalitaOfferta(const PagineStampa &pagine, int modalita, int rectoVerso, const QString &trimQuad, int termine)
{
    // For mode 9, both the certificate page and every page in the certificate list must be built.
    if (modalita == 9) {
        if (!pagine.costruita(StradaAttestati))
            return false;
        for (const QString &nome : StampantiAttestato(trimQuad))
            if (!pagine.costruita(nome))
                return false;
        return true;
    }
    const QStringList nomi = SequenzaModalita(modalita, rectoVerso, trimQuad, termine).pagine();
    // A mode whose sequence prints nothing is never offered, such as mode 11 for trimesters with
    // rectoVerso 4.
    if (nomi.isEmpty())
        return false;
    for (const QString &nome : nomi)
        if (!pagine.costruita(nome))
            return false;
    return true;
}

} // namespace print
