#include "transfer/class_archive.h"

#include "classes/transactions.h"
#include "libraries/objective_tables.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/jet_convert.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/state.h"
#include "shared/values.h"
#include "transfer/transfer_common.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QString NomeArchivio = QStringLiteral("dbEXPORT.mdb");

QStringList ClassiDi(const db::Database &archivio)
{
    QStringList classi;
    for (const QString &t : archivio.tableNames())
        if (!t.startsWith(QLatin1String("MSys")))
            classi.append(t);
    return classi;
}

// Copies the rows of a class table into a new table of the target with the 85 layout fields, field
// i from field i; returns the rows written after checking they are all there.
int CopiaPerPosizione(db::Database &origine, const QString &classe, db::Database &destinazione)
{
    destinazione.createTable(classe, CampiArchivioClasse());
    const auto da = origine.openRecordset(origine.tableName(classe));
    const auto a = destinazione.openRecordset(classe);
    const int campi = std::min(da->fieldCount(), int(CampiArchivioClasse().size()));
    for (da->moveFirst(); !da->eof(); da->moveNext()) {
        a->addNew();
        for (int i = 0; i < campi; ++i)
            a->setValue(i, da->value(i));
        a->update();
    }
    const int lette = da->recordCount();
    const int scritte = destinazione.openRecordset(classe)->recordCount();
    if (lette != scritte)
        throw ErroreTrasferimento(QStringLiteral("copiate %1 righe su %2").arg(scritte).arg(lette));
    return scritte;
}

// The name a class of the archive takes here: the class of this installation it stands for, as its
// register row spells it (else as its table does), so that a class replaced keeps its name and
// its register row names its table; its own name when it is new.
QString NomeQui(db::Database &scuola, db::Database &valutazioni, const QString &classe)
{
    if (const std::optional<ClasseRegistrata> registrata = RigaRegistroDellaClasse(scuola, classe))
        return registrata->classe;
    const QString tabella = valutazioni.tableName(classe);
    return tabella.isEmpty() ? classe : tabella;
}

// The classes the exchange may not move: those of a site of this installation other than the one in
// use whose password was not accepted in this run and is not typed now, asked once a site. A class is
// the site's it is registered under here (SedeDellaClasse of its name here, NomeQui): the site its
// register rows name, whatever site the archive's name carries; where no row names one, the site its
// name here carries, as the start and the import register it. They are taken out of `classi` and
// returned. A class of a site this installation does not have yet is moved: it makes that site here,
// under the shipped password.
QStringList LasciaFuoriSenzaPassword(Modscheda2 &m, QStringList &classi, const QString &perche)
{
    QStringList fuori;
    QHash<QString, bool> risposte; // by the site's alias as its row spells it
    FinestraPrincipale *cancello = m.finestraPrincipale();
    const QStringList sedi = AliasSedi(*m.DBScuola);
    const QList<ClasseRegistrata> registro = RegistroClassi(*m.DBScuola);
    const auto concessa = [&](const QString &classe, const QString &sede) {
        if (!risposte.contains(sede))
            risposte.insert(sede, cancello && cancello->chiediPassword(
                                                 sede, QStringLiteral("La classe %1 è della sede %2: per %3 le sue "
                                                                      "classi scrivi la password della sede %2.")
                                                           .arg(classe, sede, perche)));
        return risposte.value(sede);
    };
    for (qsizetype i = 0; i < classi.size();) {
        const QString c = classi.at(i);
        const QString sede = SedeDellaClasse(sedi, NomeQui(*m.DBScuola, *m.DBValutazioni, c), registro);
        if (sede.isEmpty() || StessaSede(sede, m.AliasSede) || concessa(c, sede)) {
            ++i;
        } else {
            fuori.append(c);
            classi.removeAt(i);
        }
    }
    return fuori;
}

// What the closing message says of the classes left out; "" when none was.
QString DettoDelleLasciateFuori(const QStringList &fuori)
{
    if (fuori.isEmpty())
        return {};
    return QStringLiteral("\n\nSenza la password della loro sede queste classi sono state lasciate fuori: %1.")
        .arg(fuori.join(QStringLiteral(", ")));
}

// The alias a class is registered under: its site's as the site's row spells it, so that a class
// named in another letter case is listed with the site's classes; its name's own for a site not here.
QString AliasRegistrato(const QStringList &sedi, const QString &classe)
{
    const QString sede = SedeTra(sedi, AliasSedeDi(classe));
    return sede.isEmpty() ? AliasSedeDi(classe) : sede;
}

using RigheArchivio = QVector<QVector<QVariant>>;

// A value of the archive as a message shows it.
QString Mostrato(const QVariant &valore)
{
    return QStringLiteral("«") + TestoBreve(valore.toString()) + QStringLiteral("»");
}

// What is wrong with a value that its field of the class-table layout refused with `errore`.
QString NonAdatto(const db::FieldDef &campo, const QVariant &valore, const db::DbError &errore)
{
    if (errore.number() == db::err::FieldTooSmall)
        return QStringLiteral("ha un testo di %1 caratteri, ma ne può contenere al massimo %2")
            .arg(valore.toString().size())
            .arg(campo.size);
    if (errore.number() == db::err::Overflow)
        return QStringLiteral("ha %1, che è fuori dall'intervallo dei suoi valori").arg(Mostrato(valore));
    if (campo.type == db::FieldType::Date)
        return QStringLiteral("ha %1, che non è una data").arg(Mostrato(valore));
    if (campo.type == db::FieldType::YesNo)
        return QStringLiteral("ha %1, che non è né sì né no").arg(Mostrato(valore));
    return QStringLiteral("ha %1, che non è un numero").arg(Mostrato(valore));
}

// The rows of a class of the archive, in stored order, each with the values of the layout's fields
// as the class table stores them. The file's values are read as they stand in it (a record set
// would read a text in a number field as 0, and a date it cannot read as none): a value its field
// cannot hold, or a term other than 1, 2 and 3, refuses the class, naming row, pupil and field.
RigheArchivio RigheDellaClasse(db::Database &archivio, const QString &tabella, const QString &classe)
{
    const QList<db::FieldDef> &campi = CampiArchivioClasse();
    const auto lette = archivio.openSnapshot(QStringLiteral("SELECT * FROM ") + db::quoteIdentifier(tabella));
    RigheArchivio righe;
    for (lette->moveFirst(); !lette->eof(); lette->moveNext()) {
        QVector<QVariant> riga;
        riga.reserve(campi.size());
        QString errore;
        for (const db::FieldDef &f : campi) {
            const QVariant valore = lette->value(f.name);
            try {
                riga.append(db::convertForField(f, valore));
            } catch (const db::DbError &e) {
                errore = QStringLiteral("il campo %1 %2").arg(f.name, NonAdatto(f, valore, e));
                break;
            }
            if (f.name == QLatin1String("quadrimestre") && (riga.last().isNull() || riga.last().toInt() < 1 ||
                                                            riga.last().toInt() > 3)) {
                errore = QStringLiteral("il campo quadrimestre ") +
                         (valore.isNull() ? QStringLiteral("è vuoto") : QStringLiteral("ha ") + Mostrato(valore)) +
                         QStringLiteral(", ma il periodo può essere solo 1, 2 o 3");
                break;
            }
        }
        if (!errore.isEmpty()) {
            const QString alunno = Rifila(lette->text(QStringLiteral("cognome")) + QLatin1Char(' ') +
                                          lette->text(QStringLiteral("nome")));
            throw ErroreTrasferimento(QStringLiteral("La classe %1 dell'archivio non può essere importata: nella riga "
                                                     "%2 (%3) %4. Nessuna classe è stata importata.")
                                          .arg(classe)
                                          .arg(righe.size() + 1)
                                          .arg(alunno.isEmpty() ? QStringLiteral("senza nome") : TestoBreve(alunno),
                                               errore));
        }
        righe.append(riga);
    }
    return righe;
}

QString Causa(const std::exception &e)
{
    if (const auto *d = dynamic_cast<const db::DbError *>(&e))
        return d->message();
    if (const auto *t = dynamic_cast<const ErroreTrasferimento *>(&e))
        return t->messaggio();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

QString ArchivioDiPreparazione(const Modscheda2 &m)
{
    return m.percorsoDati(NomeArchivio);
}

QString ArchivioNellaCartella(const QString &cartella)
{
    const QString percorso = db::resolveFile(cartella, NomeArchivio);
    return QFileInfo(percorso).isFile() ? percorso : QString();
}

QStringList ClassiScelte(const QStringList &lista)
{
    QStringList classi;
    QSet<QString> viste;
    for (const QString &nome : lista) {
        if (!db::isClassTableName(nome))
            throw ErroreTrasferimento(QStringLiteral("\"%1\" non è il nome di una classe.").arg(nome));
        if (!viste.contains(db::foldedName(nome))) {
            viste.insert(db::foldedName(nome));
            classi.append(nome);
        }
    }
    return classi;
}

void CreaArchivio(Modscheda2 &m, const QStringList &lista)
{
    const QStringList classi = ClassiScelte(lista);
    const QString archivio = ArchivioDiPreparazione(m);
    const QString provvisorio = NomeProvvisorio(archivio);
    QString classe;
    try {
        {
            const db::DatabasePtr nuovo = db::createDatabase(provvisorio);
            for (const QString &c : classi) {
                classe = c;
                if (!m.DBValutazioni->hasTable(c))
                    throw ErroreTrasferimento(QStringLiteral("non c'è più nell'archivio delle classi"));
                nuovo->beginTransaction();
                CopiaPerPosizione(*m.DBValutazioni, c, *nuovo);
                nuovo->commit();
            }
            nuovo->close();
        }
        SostituisciFile(provvisorio, archivio);
    } catch (const std::exception &e) {
        QFile::remove(provvisorio);
        throw ErroreTrasferimento(
            QStringLiteral("La classe %1 non è stata copiata nell'archivio da esportare (%2). L'archivio da esportare "
                           "non è cambiato.")
                .arg(classe, Causa(e)));
    }
}

bool EsportaSuSupporto(Modscheda2 &m, const QString &cartella)
{
    const QString preparazione = ArchivioDiPreparazione(m);
    if (!QFileInfo::exists(preparazione))
        db::createDatabase(preparazione)->close();
    // What leaves on the medium is what the user may read: another site's classes only behind its
    // password.
    const db::DatabasePtr staging = db::openDatabase(preparazione);
    QStringList preparate = ClassiDi(*staging);
    const QStringList fuori = LasciaFuoriSenzaPassword(m, preparate, QStringLiteral("esportare"));
    if (preparate.isEmpty() && !fuori.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stata esportata nessuna classe.") + DettoDelleLasciateFuori(fuori));
        return false;
    }
    const QString presente = ArchivioNellaCartella(cartella);
    if (presente.isEmpty()) {
        const QString destinazione = QDir(cartella).filePath(NomeArchivio);
        const QString provvisorio = NomeProvvisorio(destinazione);
        try {
            if (fuori.isEmpty()) {
                db::copyDatabase(preparazione, provvisorio);
            } else {
                // Written anew, so that no page of the file keeps what was left out.
                const db::DatabasePtr nuovo = db::createDatabase(provvisorio);
                nuovo->beginTransaction();
                for (const QString &c : preparate)
                    CopiaPerPosizione(*staging, c, *nuovo);
                nuovo->commit();
                nuovo->close();
            }
            SostituisciFile(provvisorio, destinazione);
        } catch (...) {
            QFile::remove(provvisorio);
            throw;
        }
    } else {
        if (db::isJetFile(presente)) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("L'archivio %1 è stato scritto da una versione precedente del programma: "
                               "l'esportazione non vi scrive. Scegli un'altra cartella.")
                    .arg(QDir::toNativeSeparators(presente)));
            return false;
        }
        for (const QString &c : preparate)
            if (staging->openRecordset(c)->recordCount() == 0) {
                m.Risposta = ui::MsgBox(QStringLiteral("non ci sono classi da esportare: la classe %1 non ha alunni.")
                                            .arg(c));
                return false;
            }
        QStringList sostituite, tenute;
        {
            const db::DatabasePtr medio = db::openDatabase(presente);
            for (const QString &c : preparate) {
                const QString giaPresente = medio->tableName(c);
                if (giaPresente.isEmpty())
                    continue;
                m.Risposta = ui::MsgBox(QStringLiteral("Alt: la classe ") + c
                                            + QStringLiteral(" esiste già nell'archivio esportazione: clicca su SI "
                                                             "se la vuoi sostituire. Cliccando su NO la classe ")
                                            + c + QStringLiteral(" rimarrà così com'è. "),
                                        ui::Buttons::YesNo);
                (m.Risposta == ui::Yes ? sostituite : tenute).append(giaPresente);
            }
        }
        const QString provvisorio = NomeProvvisorio(presente);
        try {
            db::copyDatabase(presente, provvisorio);
            {
                const db::DatabasePtr nuovo = db::openDatabase(provvisorio);
                nuovo->beginTransaction();
                for (const QString &c : sostituite)
                    nuovo->dropTable(c);
                for (const QString &c : preparate)
                    if (nuovo->tableName(c).isEmpty())
                        CopiaPerPosizione(*staging, c, *nuovo);
                nuovo->commit();
                nuovo->close();
            }
            SostituisciFile(provvisorio, presente);
        } catch (...) {
            QFile::remove(provvisorio);
            throw;
        }
        if (!staging->readOnly())
            for (const QString &c : preparate)
                if (!db::nameAmong(tenute, c).isEmpty())
                    staging->dropTable(c);
    }
    m.Risposta = ui::MsgBox(QStringLiteral("OK: è stato creato un archivio che potrà essere importato su altro PC.") +
                            DettoDelleLasciateFuori(fuori));
    return true;
}

QStringList ClassiArchivio(const QString &cartella)
{
    const QString percorso = ArchivioNellaCartella(cartella);
    if (percorso.isEmpty())
        throw ErroreTrasferimento(QStringLiteral("Nella cartella %1 non c'è l'archivio %2.")
                                      .arg(QDir::toNativeSeparators(cartella), NomeArchivio));
    QStringList classi;
    // A file of no bytes is not opened: it is no database, and opening it would make it one.
    if (QFileInfo(percorso).size() > 0)
        for (const QString &t : ClassiDi(*db::openDatabase(percorso)))
            if (db::isClassTableName(t))
                classi.append(t);
    if (classi.isEmpty())
        throw ErroreTrasferimento(QStringLiteral("L'archivio %1 è vuoto: non contiene nessuna classe da importare.")
                                      .arg(QDir::toNativeSeparators(percorso)));
    return classi;
}

bool ImportaClassi(Modscheda2 &m, const QString &cartella, const QStringList &lista)
{
    QStringList classi = ClassiScelte(lista);
    const QString percorso = ArchivioNellaCartella(cartella);
    if (percorso.isEmpty())
        throw ErroreTrasferimento(QStringLiteral("Nella cartella %1 non c'è più l'archivio %2.")
                                      .arg(QDir::toNativeSeparators(cartella), NomeArchivio));
    const db::DatabasePtr archivio = db::openDatabase(percorso);
    QHash<QString, RigheArchivio> righeClassi;
    for (const QString &c : classi) {
        const QString tabella = archivio->tableName(c);
        if (tabella.isEmpty())
            throw ErroreTrasferimento(QStringLiteral("L'archivio non contiene la classe %1.").arg(c));
        QStringList mancanti;
        const auto righe = archivio->openRecordset(tabella);
        for (const db::FieldDef &f : CampiArchivioClasse())
            if (!righe->hasField(f.name))
                mancanti.append(f.name);
        if (!mancanti.isEmpty()) {
            m.Risposta = ui::MsgBox(QStringLiteral("La classe %1 dell'archivio non ha i campi %2: è stata esportata da "
                                                   "una versione diversa del programma. Nessuna classe è stata "
                                                   "importata.")
                                        .arg(c, mancanti.join(QStringLiteral(", "))));
            return false;
        }
        try {
            righeClassi.insert(c, RigheDellaClasse(*archivio, tabella, c));
        } catch (const ErroreTrasferimento &e) {
            m.Risposta = ui::MsgBox(e.messaggio());
            return false;
        }
    }

    // Another site's classes are added or replaced only behind its password.
    const QStringList fuori = LasciaFuoriSenzaPassword(m, classi, QStringLiteral("importare"));
    if (classi.isEmpty() && !fuori.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stata importata nessuna classe.") + DettoDelleLasciateFuori(fuori));
        return false;
    }

    QStringList sostituite;
    QHash<QString, QString> nomiQui; // by the archive's name
    for (int i = 0; i < classi.size();) {
        const QString c = classi.at(i);
        const QString qui = NomeQui(*m.DBScuola, *m.DBValutazioni, c);
        nomiQui.insert(c, qui);
        if (!m.DBValutazioni->hasTable(qui)) {
            ++i;
            continue;
        }
        m.Risposta = ui::MsgBox(QStringLiteral("Alt: la classe ") + qui
                                    + QStringLiteral(" esiste già nell'archivio PRINCIPALE: clicca su SI se la vuoi "
                                                     "sostituire. Cliccando su NO la classe ")
                                    + qui + QStringLiteral(" NON verrà importata. "),
                                ui::Buttons::YesNo);
        if (m.Risposta != ui::Yes) {
            classi.removeAt(i);
            continue;
        }
        if (m.RstAlunni && db::sameName(qui, m.NomeClasse)) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("La classe ") + m.NomeClasse
                + QStringLiteral(" non può essere trasferita in archivio perché è la classe attualmente APERTA. Per "
                                 "trasferirla, devi aprire un'altra classe col menù 'Opzioni classi --> Cambia "
                                 "classe'. Ora la procedura verrà interrotta e dovrai riavviarla per completarla."));
            return false;
        }
        sostituite.append(m.DBValutazioni->tableName(qui));
        ++i;
    }

    QString classe;
    const QStringList sedi = AliasSedi(*m.DBScuola);
    // A class replaced takes new rows: the windows over it write what they hold first, and read
    // its rows again afterwards.
    emit m.avvisiArchivi().chiusura();
    try {
        InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
            // A class replaced stays registered under its own site.
            for (const QString &c : sostituite)
                m.DBValutazioni->dropTable(c);
            for (const QString &c : classi) {
                classe = nomiQui.value(c);
                const RigheArchivio &righe = righeClassi[c];
                m.DBValutazioni->createTable(classe, CampiArchivioClasse());
                RegistraClasse(*m.DBScuola, classe, AliasRegistrato(sedi, classe));
                const auto a = m.DBValutazioni->openRecordset(classe);
                for (const QVector<QVariant> &riga : righe) {
                    a->addNew();
                    for (int i = 0; i < riga.size(); ++i)
                        a->setValue(CampiArchivioClasse().at(i).name, riga.at(i));
                    a->update();
                }
                if (m.DBValutazioni->openRecordset(classe)->recordCount() != righe.size())
                    throw ErroreTrasferimento(QStringLiteral("non tutte le righe sono state copiate"));
            }
        });
    } catch (const std::exception &e) {
        emit m.avvisiArchivi().riapertura();
        m.Risposta = ui::MsgBox(QStringLiteral("Purtroppo si è verificato un errore: la classe %1 non è stata "
                                               "importata (%2). L'archivio principale non è cambiato.")
                                    .arg(classe, Causa(e)));
        return false;
    }
    emit m.avvisiArchivi().riapertura();
    m.Risposta = ui::MsgBox(QStringLiteral("OK: l'archivio PRINCIPALE è stato aggiornato.") +
                            DettoDelleLasciateFuori(fuori));
    return true;
}

namespace {

struct DatiLibreria {
    QString file;
    QStringList tabelle; // what a database of its kind holds
    QString domanda;
};

DatiLibreria Dati(Libreria libreria)
{
    if (libreria == Libreria::Descrittori)
        return {QStringLiteral("DBindicatori.mdb"),
                {QStringLiteral("classeAq1"), QStringLiteral("TabTrasvers")},
                QStringLiteral("Attenzione: sul supporto c'è già un archivio dei descrittori. Se lo vuoi sostituire "
                               "clicca su SI. Clicca su NO se vuoi chiudere la procedura di esportazione...")};
    QStringList selezioni;
    for (int livello = 0; livello < 5; ++livello)
        selezioni.append(libraries::TabellaSelezione(livello));
    return {QStringLiteral("obiettivi.mdb"), selezioni,
            QStringLiteral("Attenzione: sul supporto c'è già un archivio degli obiettivi. Se lo vuoi sostituire clicca "
                           "su SI. Clicca su NO se vuoi chiudere la procedura di esportazione...")};
}

db::DatabasePtr &Database(Modscheda2 &m, Libreria libreria)
{
    return libreria == Libreria::Descrittori ? m.DBIndicatori : m.DBObiettivi;
}

// The rows of a table as stored, in table order; none without the table.
QList<QVariantList> RigheComeSono(db::Database &archivio, const QString &tabella)
{
    QList<QVariantList> righe;
    if (tabella.isEmpty())
        return righe;
    const auto lette =
        archivio.openSnapshot(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteIdentifier(tabella)));
    for (; !lette->eof(); lette->moveNext()) {
        QVariantList riga;
        for (int i = 0; i < lette->fieldCount(); ++i)
            riga.append(lette->value(i));
        righe.append(riga);
    }
    return righe;
}

// TabTrasvers holds each site's certificate wording and switches, one row per site, its first row
// standing for a site without its own: this installation's, not the library's that carries them. The
// copy of the library `nuova` takes the table of `attuale` as it is, definition and rows in order.
// With no such table here no site has a row, and none comes in: the library's rows are another
// installation's sites', under aliases that may be this one's. Whether the library held other rows.
bool TieniRigheDelleSedi(db::Database &attuale, db::Database &nuova)
{
    const QString tabella = QStringLiteral("TabTrasvers");
    const QString qui = attuale.tableName(tabella);
    const QString portata = nuova.tableName(tabella);
    const bool altre = RigheComeSono(nuova, portata) != RigheComeSono(attuale, qui) ||
                       (!qui.isEmpty() && !portata.isEmpty() && attuale.fields(qui) != nuova.fields(portata));
    InTransazione({&nuova}, [&] {
        if (!portata.isEmpty())
            nuova.dropTable(portata);
        if (!qui.isEmpty())
            db::copyTable(attuale, qui, nuova, attuale.fields(qui));
    });
    return altre;
}

} // namespace

EsitoCopia EsportaLibreria(Modscheda2 &m, Libreria libreria, const QString &cartella)
{
    const DatiLibreria dati = Dati(libreria);
    QString destinazione = db::resolveFile(cartella, dati.file);
    if (QFileInfo(destinazione).isFile()) {
        m.Risposta = ui::MsgBox(dati.domanda, ui::Buttons::YesNo);
        if (m.Risposta != ui::Yes)
            return EsitoCopia::Rifiutata;
    } else {
        destinazione = QDir(cartella).filePath(dati.file);
    }
    const QString provvisorio = NomeProvvisorio(destinazione);
    try {
        db::copyDatabase(Database(m, libreria)->path(), provvisorio);
        SostituisciFile(provvisorio, destinazione);
    } catch (...) {
        QFile::remove(provvisorio);
        throw;
    }
    m.Risposta = ui::MsgBox(QStringLiteral("OK, esportazione eseguita..."));
    return EsitoCopia::Eseguita;
}

void ImportaLibreria(Modscheda2 &m, Libreria libreria, const QString &cartella)
{
    const DatiLibreria dati = Dati(libreria);
    const QString origine = db::resolveFile(cartella, dati.file);
    if (!QFileInfo(origine).isFile())
        throw ErroreTrasferimento(QStringLiteral("Nella cartella %1 non c'è il file %2.")
                                      .arg(QDir::toNativeSeparators(cartella), dati.file));
    db::DatabasePtr &aperto = Database(m, libreria);
    const QString attuale = aperto->path();
    const QString provvisorio = NomeProvvisorio(attuale);
    try {
        db::copyDatabase(origine, provvisorio);
        const db::DatabasePtr nuovo = db::openDatabase(provvisorio);
        QStringList mancanti;
        for (const QString &t : dati.tabelle)
            if (!nuovo->hasTable(t))
                mancanti.append(t);
        nuovo->close();
        if (!mancanti.isEmpty())
            throw ErroreTrasferimento(QStringLiteral("mancano le tabelle %1").arg(mancanti.join(QStringLiteral(", "))));
    } catch (const std::exception &e) {
        QFile::remove(provvisorio);
        throw ErroreTrasferimento(QStringLiteral("Il file %1 non è un archivio %2 valido (%3). Nulla è cambiato.")
                                      .arg(QDir::toNativeSeparators(origine),
                                           libreria == Libreria::Descrittori ? QStringLiteral("dei descrittori")
                                                                             : QStringLiteral("degli obiettivi"),
                                           Causa(e)));
    }
    // The objectives hold no site's rows.
    bool altreRighe = false;
    if (libreria == Libreria::Descrittori) {
        try {
            altreRighe = TieniRigheDelleSedi(*aperto, *db::openDatabase(provvisorio));
        } catch (const std::exception &e) {
            QFile::remove(provvisorio);
            throw ErroreTrasferimento(QStringLiteral("Le impostazioni del certificato delle competenze delle sedi "
                                                     "non si sono potute conservare (%1): l'archivio dei descrittori "
                                                     "non è stato copiato. Nulla è cambiato.")
                                          .arg(Causa(e)));
        }
    }
    const QFileInfo info(attuale);
    const QString copia = info.dir().filePath(info.completeBaseName() + QLatin1Char('_')
                                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))
                                              + QLatin1Char('.') + info.suffix());
    emit m.avvisiArchivi().chiusura();
    aperto->close();
    // The database in use again, the new one or, when it could not take its place, the old one.
    const auto riapri = [&] {
        aperto = db::openDatabase(attuale);
        emit m.avvisiArchivi().riapertura();
    };
    try {
        if (!QFile::copy(attuale, copia))
            throw ErroreTrasferimento(QStringLiteral("Non è stato possibile conservare una copia di %1.")
                                          .arg(QDir::toNativeSeparators(attuale)));
        SostituisciFile(provvisorio, attuale);
    } catch (...) {
        QFile::remove(provvisorio);
        riapri();
        throw;
    }
    riapri();
    m.Risposta = ui::MsgBox(QStringLiteral("OK, importazione eseguita...") +
                            (altreRighe ? QStringLiteral("\n\nLe impostazioni del certificato delle competenze di ogni "
                                                         "sede sono rimaste quelle di questo computer, non quelle "
                                                         "dell'archivio copiato.")
                                        : QString()));
}
