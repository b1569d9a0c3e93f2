#pragma once

#include "print/spool/sheet_prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// What the report-card print button runs, as a table: print mode × sides mode × term kind × term
// gives the steps in order. The print window runs them, finding each page among those built.

namespace print {

struct PassoStampa {
    enum Tipo {
        Caricatore,    // a loader of the print window: "caricaDATIscheda" or "CaricaOPZvoti"
        Messaggio,     // "Stampo pag. N": the next page announced (OK only)
        Fogli,         // a prompt to handle the sheets (OK only), shown once the pages it is about went out
        Pagina,        // a page procedure, by name
        DataScrutinio, // the scrutiny date asked again when still missing (mode 3)
        Rifiuto,       // a message, then the print button returns at once
    };
    Tipo tipo;
    QString testo; // loader or page name, or the message
    Prompt fogli = Prompt::SheetBack; // Fogli: the sheets it is about
    bool operator==(const PassoStampa &) const = default;
};

struct SequenzaStampa {
    // Modes 0, 1, 3, 4, 11 and 12 ask the scrutiny date before the steps when the class has none.
    bool chiedeDataScrutinio = false;
    QList<PassoStampa> passi;
    // The names of the pages the steps run, in order, once each.
    QStringList pagine() const;
};

inline const QString PassoCaricaDatiScheda = QStringLiteral("caricaDATIscheda");
inline const QString PassoCaricaOpzVoti = QStringLiteral("CaricaOPZvoti");

// The two prompts that recur in the sequences.
extern const QString PromptPag1e3;  // "Inserisci nella stampante pag. 1 (sopra) e pag. 3 (sotto), ..."
extern const QString PromptPag1e4;  // "Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto ..."
extern const QString TestoDataMancante;
extern const QString TestoRifiutoTrimestriRectoVerso;

// The steps of a print mode (0 to 15) for a sides mode (0, 1, 3, 4), a term kind ("TRIMESTRE",
// "QUADRIMESTRE", compared exactly) and a term (1 to 3). A combination that prints nothing gives
// no step.
SequenzaStampa SequenzaModalita(int modalita, int rectoVerso, const QString &trimQuad, int termine);

// The page procedures built so far, by name. Later subsystems register theirs; a print mode is
// offered only when every page it names is here.
class PagineStampa {
public:
    void registra(const QString &nome, std::function<void()> procedura) { m_pagine[nome] = std::move(procedura); }
    bool costruita(const QString &nome) const { return m_pagine.count(nome) > 0; }
    // Runs the page; a page that is not built runs nothing.
    void esegui(const QString &nome) const;

private:
    std::map<QString, std::function<void()>> m_pagine;
};

// The certificate printers of the grade sheet's road (mode 9) for a term kind.
QStringList StampantiAttestato(const QString &trimQuad);

// A combination is offered when it names at least one page and every page it names is built; mode
// 9 when the grade sheet's certificate road (StradaAttestati) and its printers for the term kind are.
bool ModalitaOfferta(const PagineStampa &pagine, int modalita, int rectoVerso, const QString &trimQuad, int termine);

// The tooltip of a print button or an option whose mode cannot print yet.
extern const QString TestoModalitaNonDisponibile;

} // namespace print
