/*
 * Brings the data folder and its databases to a usable start and releases them again.
 * PulisciAvanzi clears what an interrupted run left. ControllaCartellaDati judges the folder
 * before anything is opened, and PreparaCartellaDati creates missing databases from the shipped
 * sources. ApriArchivi then opens the four databases, reconciles the class register and picks the
 * site in use, and LeggiSede reads that site's row into the shared Modscheda2 state, repairing
 * Null fields one statement at a time. ChiudiSede and ChiudiArchivi let go of what these opened,
 * the latter before any file is copied or replaced.
 */
#include "main/startup.h"

#include "classes/open_class.h"
#include "main/backup.h"
#include "main/data_check.h"
#include "main/default_data.h"
#include "main/go_on.h"
#include "main/old_import.h"
#include "main/password.h"
#include "main/reconciliation.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace {

// One edit of the row: begin, set the field, save.
void scrivi(db::Recordset &riga, const QString &campo, const QVariant &valore)
{
    // The row is saved at once, so a caller writing several fields saves once per field, and a
    // value already saved stays saved when a later call throws.
    riga.edit();
    riga.setValue(campo, valore);
    riga.update();
}

// Stores the value in the field when it is Null.
void ripara(db::Recordset &riga, const QString &campo, const QVariant &valore)
{
    // Only Null is repaired: an empty text or a 0 already in the field is a value and is left as
    // it is.
    if (riga.value(campo).isNull())
        scrivi(riga, campo, valore);
}

// True when the named database exists in the folder, as resolved by db::resolveFile.
bool esiste(const QString &cartella, const QString &nome)
{
    return QFileInfo::exists(db::resolveFile(cartella, nome));
}

// Each entry goes on a line of its own after "\n- ", so the text starts with a line break and can
// follow a colon in the messages; an empty list gives "".
QString elenco(const QStringList &voci)
{
    QString testo;
    for (const QString &voce : voci)
        testo += QStringLiteral("\n- ") + voce;
    return testo;
}

// The classes the shipped register names, and the shipped passwords as hashes.
void completaDatiSpediti(Modscheda2 &m)
{
    // Opens the two databases itself and closes everything with ChiudiArchivi at the end, so
    // Modscheda2 is left with nothing open.
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    const auto registro = m.DBScuola->openRecordset(QStringLiteral("select * from TabClassi"));
    for (registro->moveFirst(); !registro->eof(); registro->moveNext()) {
        // The class reaches CreaTabellaClasse through m.NomeClasse; only a table missing from
        // Valutazioni.mdb is created, and an existing one is kept.
        m.NomeClasse = registro->text(QStringLiteral("classe"));
        if (!m.DBValutazioni->hasTable(m.NomeClasse))
            CreaTabellaClasse(m);
    }
    m.NomeClasse.clear();
    // The UPDATE has no WHERE, so every scuola row gets the same hash of the default password.
    const QString password = HashPassword(PasswordPredefinita(m.cartellaDati()));
    m.DBScuola->execute(QStringLiteral("UPDATE scuola SET camponullo = ?"), {password});
    ChiudiArchivi(m);
}

} // namespace

QString CartellaSorgentiPredefinita(const QString &cartellaDati)
{
    return QDir(cartellaDati).filePath(QStringLiteral("defaults"));
}

void PulisciAvanzi(const QString &cartellaDati, const QString &cartellaBackup)
{
    // An import folder is removed only when RipristinaSostituzioneInterrotta returns true;
    // otherwise it stays on disk.
    const QDir dati(cartellaDati);
    for (const QString &nome : dati.entryList({QStringLiteral("importazione-*")}, QDir::Dirs | QDir::Hidden)) {
        const QString cartella = dati.filePath(nome);
        if (RipristinaSostituzioneInterrotta(cartella, cartellaDati))
            QDir(cartella).removeRecursively();
    }
    // Any *.parziale file in the data folder is deleted without being opened.
    for (const QString &nome : dati.entryList({QStringLiteral("*.parziale")}, QDir::Files | QDir::Hidden))
        QFile::remove(dati.filePath(nome));
    RimuoviCopieInterrotte(cartellaBackup);
    // A first backup in progress lives in a sibling folder named after the backup folder plus
    // ".parziale"; whatever is there is incomplete and goes.
    QDir(cartellaBackup + QStringLiteral(".parziale")).removeRecursively();
}

QString ControllaCartellaDati(const QString &cartellaDati, const QString &cartellaBackup, const QString &paginePoi)
{
    // A data folder that does not exist yet is no obstacle: "" is returned and PreparaCartellaDati
    // creates it later.
    if (!QFileInfo(cartellaDati).isDir())
        return {};
    const QString dati = QDir::toNativeSeparators(cartellaDati);
    const QString backup = QDir::toNativeSeparators(cartellaBackup);
    // Only the first refusal found is reported, checked in this order: permissions, then the
    // missing class database, then damaged databases.
    if (const QStringList bloccati = NonScrivibili(cartellaDati); !bloccati.isEmpty())
        return MessaggioNonScrivibili(bloccati, cartellaDati);
    // DBscuola.mdb without Valutazioni.mdb is refused, whereas both missing, or only DBscuola.mdb
    // missing, pass on to PreparaCartellaDati.
    if (esiste(cartellaDati, archivi::Scuola) && !esiste(cartellaDati, archivi::Valutazioni))
        return QStringLiteral("Nella cartella %1 manca l'archivio delle classi %2, mentre c'è quello delle scuole %3. "
                              "Rimetti al suo posto %2 (per esempio dalla copia di sicurezza nella cartella %4) e "
                              "riavvia il programma.")
            .arg(dati, archivi::Valutazioni, archivi::Scuola, backup);
    // The last argument true picks the start-up wording, which says nothing was changed.
    const QStringList guasti = ArchiviInutilizzabili(cartellaDati, paginePoi);
    return guasti.isEmpty() ? QString() : MessaggioArchiviGuasti(guasti, cartellaDati, cartellaBackup, true);
}

QString MessaggioNonScrivibili(const QStringList &bloccati, const QString &cartellaDati)
{
    return QStringLiteral("Il programma non può partire: non ha il permesso di leggere e scrivere qui:%1\n\n"
                          "Senza quel permesso non potrebbe salvare nulla di ciò che inserisci. Chiudi il "
                          "programma, fai dare al tuo utente il permesso di lettura e scrittura sulla cartella dei "
                          "dati %2 e sui suoi archivi, poi riavvialo.")
        .arg(elenco(bloccati), QDir::toNativeSeparators(cartellaDati));
}

QString MessaggioArchiviGuasti(const QStringList &guasti, const QString &cartellaDati, const QString &cartellaBackup,
                               bool allAvvio)
{
    const QString backup = QDir::toNativeSeparators(cartellaBackup);
    // A file in use is whole as far as anyone knows: putting the backup in its place would erase
    // the work of whoever holds it.
    const auto inUso = [](const QString &problema) { return problema.endsWith(MotivoInUso()); };
    QStringList rimedi;
    // The advice follows the mix of problems: all in use gives only the close-the-other-program
    // line, none in use only the restore line, and a mix gives both, in that order.
    if (std::any_of(guasti.cbegin(), guasti.cend(), inUso))
        rimedi.append(QStringLiteral("Un archivio in uso da un altro programma non va preso dalla copia di sicurezza, "
                                     "che cancellerebbe il lavoro di quel programma: chiudi quel programma, poi "
                                     "riavvia questo."));
    // The restore line names the backup folder only when it exists as a folder; otherwise it says
    // that no copy is there.
    if (!std::all_of(guasti.cbegin(), guasti.cend(), inUso))
        rimedi.append(QFileInfo(cartellaBackup).isDir()
                          ? QStringLiteral("Un archivio danneggiato si rimette a posto a programma chiuso, prendendolo "
                                           "dalla copia di sicurezza nella cartella %1; poi riavvia il programma.")
                                .arg(backup)
                          : QStringLiteral("Un archivio danneggiato va rimesso a posto a programma chiuso, prima di "
                                           "riavviarlo; nella cartella %1, dove va la copia di sicurezza, non c'è "
                                           "nessuna copia.")
                                .arg(backup));
    return (allAvvio ? QStringLiteral("Il programma non può partire: nella cartella dei dati %1 questi archivi non si "
                                      "possono usare:%2\n\nNon è stato cambiato nulla. %3")
                     : QStringLiteral("Il programma deve chiudersi: nella cartella dei dati %1 questi archivi non si "
                                      "possono usare:%2\n\nIn questi archivi non è stato scritto nulla. %3"))
        .arg(QDir::toNativeSeparators(cartellaDati), elenco(guasti), rimedi.join(QLatin1Char(' ')));
}

bool NessunArchivio(const QString &cartellaDati)
{
    // Stops at the first database found: a single one present means this is not the first start.
    for (const QString &archivio : ArchiviDelProgramma())
        if (esiste(cartellaDati, archivio))
            return false;
    return true;
}

QStringList PreparaCartellaDati(Modscheda2 &m, const QString &cartellaSorgenti)
{
    const QString cartella = m.cartellaDati();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // throws.
    if (!QDir().mkpath(cartella))
        throw std::runtime_error(QStringLiteral("Impossibile creare la cartella dei dati %1.").arg(cartella).toStdString());
    QStringList creati;
    try {
        creati = defaultdata::createMissingDatabases(cartellaSorgenti, cartella);
        // The comparison ignores case. Only a DBscuola.mdb made in this call gets its shipped
        // classes and hashed passwords; an existing one is not touched.
        if (creati.contains(archivi::Scuola, Qt::CaseInsensitive))
            completaDatiSpediti(m);
    } catch (const std::exception &e) {
        // Whatever completaDatiSpediti had open is closed before the error goes on as
        // std::runtime_error; the databases already created stay in the folder.
        ChiudiArchivi(m);
        throw std::runtime_error(QStringLiteral("Impossibile creare gli archivi iniziali nella cartella %1: %2")
                                     .arg(cartella, QString::fromStdString(e.what()))
                                     .toStdString());
    }
    return creati;
}

QString MessaggioArchiviRicreati(const QStringList &creati, const QString &cartellaDati, const QString &cartellaBackup)
{
    const QString backup = QDir::toNativeSeparators(cartellaBackup);
    // With no backup folder yet, the message says that the copy is about to be made in it.
    const QString copia =
        QFileInfo(cartellaBackup).isDir()
            ? QStringLiteral("Se ne hai una copia di sicurezza, è nella cartella %1: per riavere i tuoi dati chiudi il "
                             "programma, copia da lì questi archivi nella cartella dei dati e riavvialo.")
                  .arg(backup)
            : QStringLiteral("Non c'è ancora una copia di sicurezza: verrà creata ora nella cartella %1.").arg(backup);
    return QStringLiteral("Nella cartella dei dati %1 mancavano questi archivi, che sono stati creati di nuovo con i "
                          "dati iniziali del programma, senza quello che vi era stato inserito:%2\n\n%3")
        .arg(QDir::toNativeSeparators(cartellaDati), elenco(creati), copia);
}

QStringList TabelleIgnorate(const db::Database &valutazioni)
{
    QStringList ignorate;
    for (const QString &tabella : valutazioni.tableNames())
        if (SembraTabellaClasse(tabella) && !db::isClassTableName(tabella))
            ignorate.append(tabella);
    return ignorate;
}

QString MessaggioTabelleIgnorate(const QStringList &tabelle)
{
    QStringList nomi;
    for (const QString &tabella : tabelle)
        nomi.append(TestoBreve(tabella));
    return QStringLiteral("Nell'archivio %1 ci sono tabelle il cui nome non è quello di una classe (anno da 1 a 5, "
                          "sezione in lettera maiuscola, anno scolastico, nome della sede di sole lettere, cifre, _ "
                          "e -, al massimo 20 caratteri). Il programma le ignora:%2")
        .arg(archivi::Valutazioni, elenco(nomi));
}

bool ApriArchivi(Modscheda2 &m, const std::function<void()> &primaDiScrivere, bool riavvio)
{
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBValutazioni->setWriteGuard(primaDiScrivere);
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    // A descriptor library that cannot be read stops the start, as the other files do; the judgement
    // windows read their phrases themselves.
    m.DBIndicatori->openRecordset(QStringLiteral(" select * from classeAq1 where tipo = 1 ORDER BY ordine ASC;"));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));

    // DBscuola.mdb is guarded only around ConfrontaArchivi, and the guard is cleared on both
    // paths, so the ultsede writes below are not guarded.
    m.DBScuola->setWriteGuard(primaDiScrivere);
    try {
        ConfrontaArchivi(m);
    } catch (const std::exception &) {
        m.DBScuola->setWriteGuard({});
        // At the first start the failure ends the start-up. At a restart it is swallowed, but
        // primaDiScrivere is called once, so a refusal the guard throws still reaches the caller.
        if (!riavvio)
            throw;
        if (primaDiScrivere)
            primaDiScrivere();
    }
    m.DBScuola->setWriteGuard({});

    m.RstUltSede = m.DBScuola->openRecordset(QStringLiteral("ultsede"));
    // An empty ultsede table gets one blank row, so there is always a row to read the last site
    // from.
    if (m.RstUltSede->eof()) {
        m.RstUltSede->addNew();
        m.RstUltSede->update();
    }
    m.RstUltSede->moveFirst();
    const QStringList sedi = AliasSedi(*m.DBScuola);
    if (sedi.isEmpty())
        throw std::runtime_error(QStringLiteral("Nell'archivio %1 non c'è nessuna scuola.").arg(archivi::Scuola).toStdString());
    // The site in use is a row: the one spelt as the last site, or the first when none is (no last
    // site recorded included), which nobody chose.
    const QString ultima = m.RstUltSede->text(QStringLiteral("ultimasede"));
    // The ultsede record set is let go as soon as its value is read.
    m.RstUltSede.reset();
    // The match is case-sensitive: with "nord" recorded and rows "Nord" and "Sud", the first row,
    // "Nord", is chosen only as the first, and false is returned.
    if (sedi.contains(ultima)) {
        m.AliasSede = ultima;
        return true;
    }
    m.AliasSede = sedi.first();
    return false;
}

void ChiudiArchivi(Modscheda2 &m)
{
    // The windows are told while the record sets are still open.
    emit m.avvisiArchivi().chiusura();
    for (Rst *rst : {&m.RstAlunni, &m.RstScuola, &m.RstUltSede, &m.RstStampa, &m.RstStampaVoti,
                     &m.RstPrimoTQ, &m.RstSecondoTQ, &m.RstObiettiviSel, &m.RstCertificazione})
        rst->reset();
    // A null pointer is skipped for close but still reset, so a second call changes nothing.
    for (db::DatabasePtr *archivio : {&m.DBValutazioni, &m.DBScuola, &m.DBObiettivi, &m.DBIndicatori}) {
        if (*archivio)
            (*archivio)->close();
        archivio->reset();
    }
}

void LeggiSede(Modscheda2 &m)
{
    // Each prova runs one step, and a step that throws is skipped while the next still runs; the
    // alias is read from the row before the class, and the class before AnnoCorso and CodiceAnno,
    // which derive from it.
    prova([&] {
        m.RstScuola = ApriRigaSede(*m.DBScuola, m.AliasSede);
        // With no row for AliasSede the first scuola row is taken, and AliasSede is then taken
        // from that row.
        if (m.RstScuola->eof()) {
            m.RstScuola = m.DBScuola->openRecordset(QStringLiteral(" SELECT * FROM scuola"));
            m.RstScuola->moveFirst();
        }
    });
    // No row at all means both openings failed; nothing else is read.
    if (!m.RstScuola)
        return;
    db::Recordset &sede = *m.RstScuola;
    prova([&] { m.AliasSede = sede.text(QStringLiteral("aliassede")); });
    prova([&] {
        // A name outside the class-table rule is no class, and another site's class is not this
        // site's to open: the site's first class opens instead.
        m.NomeClasse = sede.text(QStringLiteral("classe"));
        // A class of another site, or a name failing the rule, leaves NomeClasse empty, and
        // AnnoCorso is then taken from the empty name.
        if (!db::isClassTableName(m.NomeClasse) ||
            db::nameAmong(ClassiRegistrateDellaSede(*m.DBScuola, m.AliasSede), m.NomeClasse).isEmpty())
            m.NomeClasse.clear();
        m.AnnoCorso = AnnoCorsoDi(m.NomeClasse);
    });
    prova([&] { ripara(sede, QStringLiteral("trimquad"), QStringLiteral("QUADRIMESTRE")); });
    prova([&] { m.TrimQuad = sede.text(QStringLiteral("trimquad")); });
    prova([&] { ripara(sede, QStringLiteral("grado"), QStringLiteral("Scuola Secondaria di I grado")); });
    prova([&] { m.GradoScuola = sede.value(QStringLiteral("grado")).toString(); });
    prova([&] { ripara(sede, QStringLiteral("nrtriqua"), 1); });
    prova([&] { m.NrTriQua = Intero16(sede.value(QStringLiteral("nrtriqua"))); });
    // The code computed from the class is written to ultimasede and read back, so CodiceAnno holds
    // what the row stored; when the write throws, CodiceAnno keeps the computed value.
    prova([&] {
        m.CodiceAnno = CodiceAnnoDi(m.NomeClasse);
        scrivi(sede, QStringLiteral("ultimasede"), m.CodiceAnno);
        m.CodiceAnno = sede.text(QStringLiteral("ultimasede"));
    });
    prova([&] { ripara(sede, QStringLiteral("elmecon"), QStringLiteral("AttestatoCON")); });
    prova([&] { ripara(sede, QStringLiteral("religio"), QStringLiteral("no")); });
    prova([&] { m.Religio = sede.value(QStringLiteral("religio")).toString(); });
    prova([&] { ripara(sede, QStringLiteral("stampacome"), 0); });
    prova([&] { m.ModalitaStampa = Intero16(sede.value(QStringLiteral("stampacome"))); });
    // After the Null repair to -1, a value above -1 is kept in QualitaStampa for this session and
    // the row is set back to -1, so the stored quality is read only once.
    prova([&] { ripara(sede, QStringLiteral("qualita"), -1); });
    prova([&] {
        m.QualitaStampa = Intero16(sede.value(QStringLiteral("qualita")));
        if (m.QualitaStampa > -1)
            scrivi(sede, QStringLiteral("qualita"), -1);
    });
    prova([&] {
        m.RstStampa = RigaStampa(*m.DBScuola, m.AliasSede);
        // A site without a Stampa row gets one from NuovoPosSTAMPA, which leaves RstStampa on it
        // before DimCar is read.
        if (m.RstStampa->eof())
            NuovoPosSTAMPA(m);
        m.DimCarGiudizio = Intero16(m.RstStampa->value(QStringLiteral("DimCar")));
    });
}

void ChiudiSede(Modscheda2 &m)
{
    // Only the site's record sets are dropped; the databases stay open, and ChiudiClasse then
    // releases the class side.
    for (Rst *righe : {&m.RstScuola, &m.RstStampa, &m.RstStampaVoti})
        righe->reset();
    m.NomeClasse.clear();
    m.AnnoCorso = 0;
    m.CodiceAnno.clear();
    ChiudiClasse(m);
}
