/*
 * Makes a new class. Its table name is built from class year, section, year code and site alias,
 * it gets placeholder term-1 pupils, and it gets a row in the class register. CreaClasse runs the
 * three steps in one transaction over both databases, in the order table, rows, register row.
 */
#include "classes/new_class.h"

#include "classes/transactions.h"
#include "platform/db/database.h"
#include "shared/class_table.h"
#include "shared/state.h"
#include "shared/values.h"

namespace {

const QStringList NessunaMateria = {"seclinstra", "nomeopz1", "nomeopz2", "nomeopz3", "nomeopz4", "matnuova1",
                                    "matnuova2"};
const QStringList AZero = {"nummatopz", "assenze", "oresett", "oreopzsett"};
// Fields that start as "*", a value not given yet.
const QStringList NonDati = {
    "giudizio", "nomeopz5", "matnuova3", "ita", "sto", "geo", "mat", "sci", "ing", "ls2", "ear", "ete", "info",
    "efi", "emu", "rel", "compor", "opz1", "opz2", "opz3", "opz4", "nuova1", "nuova2", "nuova3", "coci", "indirizzo",
    "residenza", "ambiti", "esame", "ammissione", "trasver1", "trasver2", "trasver3", "trasver4", "colloquioesame",
    "finaleesame", "ident", "orien", "econv", "itali", "lstra", "stoge", "matem", "scien", "tecin", "music", "artis",
    "fisic"};

} // namespace

QString NomeNuovaClasse(const DatiNuovaClasse &dati, const QString &alias)
{
    return dati.ClasseNuova + dati.SezioneNuova + QLatin1Char('_') + dati.AnnoNuovo + QLatin1Char('_') + alias;
}

// Class year and section are taken as one character each: from "3A_2026_27_Nord" they are "3" and
// "A".
DatiNuovaClasse DatiDalNome(const QString &nomeClasse, qint16 numeroAlunni)
{
    return {nomeClasse.left(1), nomeClasse.mid(1, 1), CodiceAnnoDi(nomeClasse), numeroAlunni};
}

void NuovaTabAlunni(Modscheda2 &m, const QString &tabella, const DatiNuovaClasse &dati)
{
    const auto righe = m.DBValutazioni->openRecordset(tabella);
    // Pupils are numbered from 1, so three pupils get ZZcodice1 to ZZcodice3; a count of 0 or less
    // writes no row.
    for (int i = 1; i <= dati.NumeroAlunni; ++i) {
        righe->addNew();
        righe->setValue(QStringLiteral("codice"), QStringLiteral("ZZcodice") + QString::number(i));
        righe->setValue(QStringLiteral("cognome"), QStringLiteral("zzCOGNOME") + QString::number(i));
        righe->setValue(QStringLiteral("nome"), QStringLiteral("nome"));
        righe->setValue(QStringLiteral("sex"), QStringLiteral("F"));
        righe->setValue(QStringLiteral("scuola"), TestoONull(m.GradoScuola));
        righe->setValue(QStringLiteral("alias"), m.AliasSede);
        righe->setValue(QStringLiteral("classe"), Intero16(dati.ClasseNuova));
        righe->setValue(QStringLiteral("sezione"), dati.SezioneNuova);
        righe->setValue(QStringLiteral("anno"), dati.AnnoNuovo);
        righe->setValue(QStringLiteral("quadrimestre"), 1);
        // Every subject slot starts as "Nessuna", every count as 0 and every field still to be
        // filled as "*", so each placeholder row has these set before update writes it.
        for (const QString &campo : NessunaMateria)
            righe->setValue(campo, QStringLiteral("Nessuna"));
        for (const QString &campo : AZero)
            righe->setValue(campo, 0);
        righe->setValue(QStringLiteral("econ"), QStringLiteral("sì"));
        righe->setValue(QStringLiteral("frequenza"), QStringLiteral("si"));
        for (const QString &campo : NonDati)
            righe->setValue(campo, QStringLiteral("*"));
        righe->update();
    }
}

void CreaClasse(Modscheda2 &m, const DatiNuovaClasse &dati)
{
    InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
        CreaTabellaClasse(m);
        NuovaTabAlunni(m, m.NomeClasse, dati);
        RegistraClasse(*m.DBScuola, m.NomeClasse, m.AliasSede);
    });
    // This line is reached only when InTransazione returns, so the term becomes 1 only for a class
    // that was actually made.
    m.NrTriQua = 1;
}
