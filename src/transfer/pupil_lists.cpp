/*
 * Reads the pupil lists that school offices send and turns one list into a new class. The lists
 * come as SISSI tab-separated text, as AXIOS Access archives, or as text whose columns the user
 * maps. LeggiFileTesto decodes a file into one string. Righe and CampiRiga split it into lines and
 * tab fields. LeggiSissi, LeggiListaMappata and AnteprimaLista turn those into seven-field pupils
 * and collect the lines they left out, which AvvisoRigheLasciate words as a message.
 * SalvaClasseImportata checks the pupils, the name and the site, then creates the class table,
 * registers it and opens it. LuoghiNascita decodes birthplace codes through the codicicomuni
 * table, which AssicuraCodiciComuni creates from a CSV the first time.
 */
#include "transfer/pupil_lists.h"

#include "classes/open_class.h"
#include "classes/transactions.h"
#include "main/default_data.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/dates.h"
#include "shared/exit.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_services.h"
#include "transfer/transfer_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace {

// Windows-1252 in 0x80-0x9F; 0 marks the five bytes it leaves undefined.
constexpr char16_t Cp1252Alti[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// One message serves both failures: a UTF-16 file that does not decode, and an 8-bit file holding
// NUL bytes.
ErroreTrasferimento TestoIllegibile(const QString &percorso)
{
    return ErroreTrasferimento(QStringLiteral("Il file %1 non è un testo leggibile.")
                                   .arg(QDir::toNativeSeparators(percorso)));
}

// A line of a text file: UTF-8 when valid, otherwise Windows-1252; none when it is neither.
std::optional<QString> RigaDiTesto(QByteArrayView byte)
{
    // Stateless, so each line is judged on its own; hasError says whether this line's bytes as a
    // whole were valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString testo = utf8(byte);
    if (!utf8.hasError())
        return testo;
    // Fallback: bytes outside 0x80-0x9F keep their value as a code point. Windows-1252 agrees with
    // Latin-1 there. Bytes inside that range go through the table, and one whose entry is 0 makes
    // the whole line unreadable.
    QString cp1252;
    cp1252.reserve(byte.size());
    for (const char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            if (Cp1252Alti[b - 0x80] == 0)
                return std::nullopt;
            cp1252.append(QChar(Cp1252Alti[b - 0x80]));
        } else {
            cp1252.append(QChar(b));
        }
    }
    return cp1252;
}

// A date of a list: in the Italian order, or year first as spreadsheets write it ("2017-04-03").
std::optional<QDate> DataElenco(const QString &testo)
{
    // The program's own date reader is tried first; the year-first pattern is only a second
    // chance.
    if (const std::optional<QDate> data = LeggiData(testo))
        return data;
    static const QRegularExpression annoPrima(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = annoPrima.match(testo);
    // Out-of-range parts give an invalid QDate, so "2017-02-30" matches the pattern but still
    // yields none.
    const QDate data = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                                    : QDate();
    return data.isValid() ? std::optional<QDate>(data) : std::nullopt;
}

// A date as the school offices write one (day, month, year with "/", "-" or ".", or year, month,
// day with "-"), whether or not the day exists: a line with such a field is a pupil line, and a
// wrong date is reported when the class is saved rather than losing the pupil unseen.
bool SembraData(const QString &testo)
{
    // The pattern checks only the shape, so "31/02/2017" counts as a date here; DataElenco adds
    // whatever else the date readers accept.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{2,4}|\\d{4}-\\d{1,2}-\\d{1,2})$"));
    return re.match(testo.trimmed()).hasMatch() || DataElenco(testo.trimmed()).has_value();
}

// A line left out of the pupils read, told when it looks like a row of them: as many fields as a
// pupil's, or a date. Titles and notes, of fewer fields and no date, are not. `ultimaEsclusa`: the
// reader takes no date from the last field.
std::optional<RigaLasciata> RigaDaSegnalare(int numero, const QStringList &campi, bool ultimaEsclusa)
{
    // Any field may hold the date here, the last one included; the callers decide separately which
    // fields count for a pupil.
    const bool data = std::any_of(campi.begin(), campi.end(), [](const QString &c) { return SembraData(c); });
    if (campi.size() < 6 && !data)
        return std::nullopt;
    QStringList valori;
    // Empty fields are dropped so that the quoted row stays short in the warning.
    for (const QString &c : campi)
        if (!c.trimmed().isEmpty())
            valori.append(c.trimmed());
    // Reasons are checked in order. Too few fields wins even when there is a date. Otherwise a
    // date found while the reader skips the last field must have been in that last field.
    // Otherwise the row had no date at all.
    const QString perche = campi.size() < 6        ? QStringLiteral("ha meno di 6 colonne")
                           : data && ultimaEsclusa ? QStringLiteral("ha una data solo nell'ultima colonna")
                                                   : QStringLiteral("non ha una data di nascita");
    return RigaLasciata{numero, valori.join(QLatin1Char(' ')), perche};
}

QStringList Righe(const QString &testo)
{
    // Accepts all three line-end styles. Inner empty lines are kept, so index n+1 is the file's
    // own line number; only the empty piece after a final line end is removed.
    QStringList righe = testo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

QString Campo(const QStringList &campi, int numero)
{
    // Column numbers are 1-based; 0, negative or past-the-end numbers give an empty value, so an
    // unmapped column leaves that pupil field blank.
    return numero >= 1 && numero <= campi.size() ? campi.at(numero - 1).trimmed() : QString();
}

// Dates from the archive become day-first text, the same form the text lists carry, so every
// source reaches the same checks as text.
QString ComeTesto(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

// Counts pupils per class code and throws as soon as one code passes the limit, naming that class.
void ControllaClassiPiene(const QVector<AlunnoConClasse> &alunni)
{
    QHash<QString, int> conta;
    for (const AlunnoConClasse &a : alunni)
        if (++conta[a.classe] > MassimoAlunniClasse)
            throw ErroreTrasferimento(
                QStringLiteral("La classe %1 ha più di %2 alunni: bisogna importare una sola classe alla volta.")
                    .arg(a.classe)
                    .arg(MassimoAlunniClasse));
}

// Shared by the readers, which throw it, and by SalvaClasseImportata, which shows it.
const QString PiuDiUnaClasse = QStringLiteral(
    "Bisogna importare una sola classe alla volta... In questo file ci sono più di 40 alunni...quindi c'è più di una "
    "classe");

// A file that holds one class holds no more pupils than a class.
void ControllaUnaClasse(qsizetype alunni)
{
    if (alunni > MassimoAlunniClasse)
        throw ErroreTrasferimento(PiuDiUnaClasse);
}

} // namespace

// Returns the whole file as text with its line ends kept; every failure is thrown as
// ErroreTrasferimento.
QString LeggiFileTesto(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreTrasferimento(QStringLiteral("Il file %1 non si può leggere: %2.")
                                      .arg(QDir::toNativeSeparators(percorso), file.errorString()));
    const QByteArray dati = file.readAll();
    // "Unicode text" of the spreadsheets: UTF-16 behind its byte-order mark, which is not passed on.
    if (dati.startsWith("\xFF\xFE") || dati.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(dati.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        const QString testo = utf16(dati);
        // An odd byte count means a truncated UTF-16 file, and a NUL character means binary data,
        // so both are refused.
        if (utf16.hasError() || dati.size() % 2 != 0 || testo.contains(QChar(0)))
            throw TestoIllegibile(percorso);
        return testo;
    }
    // NUL bytes in 8-bit data mean binary content, or UTF-16 without a byte-order mark, and
    // neither can be read line by line.
    if (dati.contains('\0'))
        throw TestoIllegibile(percorso);
    // Line by line: a list put together from several programs may hold lines of either encoding.
    QString testo;
    testo.reserve(dati.size());
    // A UTF-8 byte-order mark is skipped so it does not end up inside the first field.
    qsizetype inizio = dati.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // numero counts lines from 1 for the error message; CRLF counts as one line end, the same as
    // Righe later counts.
    for (int numero = 1; inizio < dati.size(); ++numero) {
        qsizetype fine = inizio;
        // Scans to the next CR or LF; the line-end bytes are not part of the decoded line.
        while (fine < dati.size() && dati.at(fine) != '\n' && dati.at(fine) != '\r')
            ++fine;
        const std::optional<QString> riga = RigaDiTesto(QByteArrayView(dati).sliced(inizio, fine - inizio));
        if (!riga)
            throw ErroreTrasferimento(QStringLiteral("La riga %1 del file %2 non è un testo leggibile.")
                                          .arg(numero)
                                          .arg(QDir::toNativeSeparators(percorso)));
        testo += *riga;
        // CRLF is consumed as one line end, and a lone CR or LF as one byte. For a last line with
        // no line end, fine equals the size, mid is empty and dopo goes one past the end, which
        // stops the loop.
        const qsizetype dopo = fine + (dati.mid(fine, 2) == "\r\n" ? 2 : 1);
        // The line ends are copied unchanged, so Righe later splits the text exactly where this
        // loop did.
        testo += QString::fromLatin1(dati.mid(fine, dopo - fine));
        inizio = dopo;
    }
    return testo;
}

// Only spaces are stripped at the two ends, not tabs, so leading empty fields keep their columns.
// Fields are not trimmed here: " a\tb " gives ["a", "b"].
QStringList CampiRiga(const QString &riga)
{
    QString r = riga;
    while (r.startsWith(QLatin1Char(' ')))
        r.remove(0, 1);
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    return r.split(QLatin1Char('\t'));
}

// Blank lines are skipped. A line whose fifth field ends in "_id" is taken as a header and
// skipped. Every other line must have at least 19 fields: for example, a line with 18 fields stops
// the whole read with its line number.
QVector<AlunnoConClasse> LeggiSissi(const QString &testo)
{
    static constexpr int Posizioni[7] = {8, 9, 10, 11, 13, 15, 18};
    QVector<AlunnoConClasse> alunni;
    const QStringList righe = Righe(testo);
    for (int n = 0; n < righe.size(); ++n) {
        if (righe.at(n).trimmed().isEmpty())
            continue;
        const QStringList campi = CampiRiga(righe.at(n));
        if (campi.size() > 4 && campi.at(4).trimmed().endsWith(QLatin1String("_id")))
            continue;
        if (campi.size() < 19)
            throw ErroreTrasferimento(
                QStringLiteral("La riga %1 del file ha %2 campi: in un elenco SISSI ogni alunno ne ha almeno 19. "
                               "I dati di questa classe sono formattati in un modo che non ne consente "
                               "l'importazione... Prova ad usare il menù 'Archivio NON sissi' --> 'IMPOSTA "
                               "importazione...")
                    .arg(n + 1)
                    .arg(campi.size()));
        // The class code is the fifth field; the seven pupil data come from the fixed positions in
        // DatiAlunno order.
        AlunnoConClasse a;
        a.classe = campi.at(4).trimmed();
        for (int k = 0; k < 7; ++k)
            a.dati[k] = campi.at(Posizioni[k]).trimmed();
        alunni.append(a);
    }
    // A SISSI file may hold several classes, so the limit applies per class code rather than to
    // the whole file.
    ControllaClassiPiene(alunni);
    return alunni;
}

// Lists one code per run of equal codes in file order, so the file must keep each class together.
// Classes A, A, B, A give A, B, A.
QStringList CodiciClassi(const QVector<AlunnoConClasse> &alunni)
{
    QStringList codici;
    for (int i = 0; i < alunni.size(); ++i)
        if (i == 0 || alunni.at(i).classe != alunni.at(i - 1).classe)
            codici.append(alunni.at(i).classe);
    return codici;
}

// Gathers every pupil with that code in file order, whether or not the class's rows are
// contiguous.
QVector<DatiAlunno> AlunniDellaClasse(const QVector<AlunnoConClasse> &alunni, const QString &codice)
{
    QVector<DatiAlunno> scelti;
    for (const AlunnoConClasse &a : alunni)
        if (a.classe == codice)
            scelti.append(a.dati);
    return scelti;
}

// Checks the Jet signature before opening, so a wrong file gets its own message instead of a
// database error.
QVector<DatiAlunno> LeggiAxios(const QString &percorso)
{
    if (!db::isJetFile(percorso))
        throw ErroreTrasferimento(QStringLiteral("Il file %1 non è un archivio AXIOS: non è un database Access (Jet).")
                                      .arg(QDir::toNativeSeparators(percorso)));
    return AlunniAxios(*db::openDatabase(percorso));
}

// Takes the last table in tableNames order whose name does not start with "MSys". The whole table
// is treated as one class, with the same column positions as a SISSI line.
QVector<DatiAlunno> AlunniAxios(db::Database &archivio)
{
    static constexpr int Posizioni[7] = {8, 9, 10, 11, 13, 15, 18};
    const QString nome = QDir::toNativeSeparators(archivio.path());
    QString tabella;
    for (const QString &t : archivio.tableNames())
        if (!t.startsWith(QLatin1String("MSys")))
            tabella = t;
    if (tabella.isEmpty())
        throw ErroreTrasferimento(QStringLiteral("Il file %1 non contiene l'elenco degli alunni.").arg(nome));
    const int numeroCampi = archivio.fieldCount(tabella);
    if (numeroCampi < 19)
        throw ErroreTrasferimento(
            QStringLiteral("La tabella \"%1\" del file %2 ha %3 colonne: l'elenco degli alunni di un archivio AXIOS "
                           "ne ha almeno 19. Il file non può essere importato.")
                .arg(tabella, nome)
                .arg(numeroCampi));
    QVector<DatiAlunno> alunni;
    const auto righe = archivio.openRecordset(tabella);
    for (righe->moveFirst(); !righe->eof(); righe->moveNext()) {
        DatiAlunno a;
        for (int k = 0; k < 7; ++k)
            a[k] = ComeTesto(righe->value(Posizioni[k]));
        alunni.append(a);
    }
    // An archive holds one class, so the limit applies to all its rows together.
    ControllaUnaClasse(alunni.size());
    return alunni;
}

int NumeroColonna(const QString &testo)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?\\d*(?:[.,]\\d+)?)"));
    QString numero = re.match(testo).captured(1);
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    return ok ? int(std::lround(valore)) : 0;
}

// A pupil line needs at least 6 fields and a date-like field other than the last. Every other line
// is reported if it looks like a pupil row. Each pupil takes its seven data from the mapped
// columns, and the whole list must fit one class.
ElencoLetto LeggiListaMappata(const QString &testo, const std::array<int, 7> &colonne)
{
    ElencoLetto letto;
    const QStringList righe = Righe(testo);
    for (int n = 0; n < righe.size(); ++n) {
        const QStringList campi = CampiRiga(righe.at(n));
        bool data = false;
        // j + 1 < size leaves out the last field; that is why RigaDaSegnalare is told
        // ultimaEsclusa = true.
        for (int j = 0; j + 1 < campi.size() && !data; ++j)
            data = SembraData(campi.at(j));
        if (campi.size() < 6 || !data) {
            if (const auto lasciata = RigaDaSegnalare(n + 1, campi, true))
                letto.lasciate.append(*lasciata);
            continue;
        }
        DatiAlunno a;
        for (int k = 0; k < 7; ++k)
            a[k] = Campo(campi, colonne[k]);
        letto.alunni.append(a);
    }
    ControllaUnaClasse(letto.alunni.size());
    return letto;
}

// Preview rows keep their first 20 fields, trimmed, for the grid. A date anywhere among those 20,
// the last included, makes a row shown. No class-size check is made here.
AnteprimaLetta AnteprimaLista(const QString &testo)
{
    AnteprimaLetta letta;
    const QStringList righe = Righe(testo);
    for (int n = 0; n < righe.size(); ++n) {
        const QStringList campi = CampiRiga(righe.at(n));
        const QStringList primi = campi.mid(0, 20);
        const bool data = std::any_of(primi.begin(), primi.end(), [](const QString &c) { return SembraData(c); });
        if (campi.size() < 6 || !data) {
            if (const auto lasciata = RigaDaSegnalare(n + 1, campi, false))
                letta.lasciate.append(*lasciata);
            continue;
        }
        QStringList mostrati;
        for (const QString &c : primi)
            mostrati.append(c.trimmed());
        letta.righe.append(mostrati);
    }
    return letta;
}

// Returns an empty string when nothing was left out. Otherwise it names the first ten lines, each
// shortened to 50 characters, and counts the rest. The lines are joined with CRLF.
QString AvvisoRigheLasciate(qsizetype alunni, const QVector<RigaLasciata> &lasciate)
{
    if (lasciate.isEmpty())
        return {};
    constexpr int Nominate = 10;
    QStringList testo{QStringLiteral("Alunni letti: %1. Righe del file lasciate fuori: %2.")
                          .arg(alunni)
                          .arg(lasciate.size())};
    for (const RigaLasciata &r : lasciate.mid(0, Nominate))
        testo.append(QStringLiteral("- riga %1 «%2»: %3.").arg(r.numero).arg(TestoBreve(r.testo, 50), r.perche));
    if (lasciate.size() > Nominate)
        testo.append(QStringLiteral("- e altre %1.").arg(lasciate.size() - Nominate));
    testo.append(QStringLiteral("Se in una di queste righe c'è un alunno, correggila nel file e importalo di nuovo."));
    return testo.join(QStringLiteral("\r\n"));
}

// Gives one entry per preview row so indices match the grid. A row whose mapped birth-date column
// does not look like a date gets an all-empty pupil.
QVector<DatiAlunno> VerificaMappatura(const QVector<QStringList> &righe, const std::array<int, 7> &colonne)
{
    QVector<DatiAlunno> verificati;
    for (const QStringList &riga : righe) {
        DatiAlunno a;
        if (SembraData(Campo(riga, colonne[3])))
            for (int k = 0; k < 7; ++k)
                a[k] = Campo(riga, colonne[k]);
        verificati.append(a);
    }
    return verificati;
}

// Does nothing when the table already exists or the CSV is absent. Otherwise it creates the table
// and inserts every CSV row inside one transaction, with one placeholder per field.
void AssicuraCodiciComuni(Modscheda2 &m)
{
    const QString tabella = QStringLiteral("codicicomuni");
    if (m.DBValutazioni->hasTable(tabella))
        return;
    const QString sorgente = QDir(CartellaSorgentiPredefinita(m.cartellaDati()))
                                 .filePath(QStringLiteral("Valutazioni/codicicomuni.csv"));
    if (!QFileInfo::exists(sorgente))
        return;
    const defaultdata::TableSource codici = defaultdata::readTableSource(sorgente, tabella);
    InTransazione({m.DBValutazioni.get()}, [&] {
        m.DBValutazioni->createTable(tabella, codici.fields);
        QStringList segni;
        for (int i = 0; i < codici.fields.size(); ++i)
            segni.append(QStringLiteral("?"));
        const QString inserisci =
            QStringLiteral("INSERT INTO codicicomuni VALUES (%1)").arg(segni.join(QStringLiteral(", ")));
        for (const QVariantList &riga : codici.rows)
            m.DBValutazioni->execute(inserisci, riga);
    });
}

// Without the codicicomuni table m_tabella stays empty and every lookup gives none; the index on
// codice is what lets seek find a code.
LuoghiNascita::LuoghiNascita(db::Database &valutazioni)
{
    if (valutazioni.hasTable(QStringLiteral("codicicomuni"))) {
        m_tabella = valutazioni.openRecordset(QStringLiteral("codicicomuni"));
        m_tabella->setIndex({QStringLiteral("codice")});
    }
}

LuoghiNascita::~LuoghiNascita() = default;

// A found code gives "comune (prov)" with both parts trimmed.
std::optional<QString> LuoghiNascita::cerca(const QString &codice)
{
    if (!m_tabella || !m_tabella->seek({codice}))
        return std::nullopt;
    return m_tabella->text(QStringLiteral("comune")).trimmed() + QStringLiteral(" (")
           + m_tabella->text(QStringLiteral("prov")).trimmed() + QLatin1Char(')');
}

// Empty or unknown codes both give "-".
QString LuoghiNascita::Decodifica(const QString &codice)
{
    if (codice.isEmpty())
        return QStringLiteral("-");
    return cerca(codice).value_or(QStringLiteral("-"));
}

// Only four-character texts are looked up. Any other text, and a four-character one that is not
// found, comes back unchanged: "Roma" is looked up, missed, and returned as it is.
QString LuoghiNascita::DecodificaComune(const QString &codice)
{
    if (codice.size() != 4)
        return codice;
    return cerca(codice).value_or(codice);
}

// Returns true when the name is refused, after showing why; both messages can appear for one name.
// The name-table check runs only when the first character passed. In "1C_2008_09_Miasede" the
// underscores sit at positions 3, 8 and 11.
bool NomeClasseRifiutato(const QString &nome)
{
    bool rifiutato = false;
    if (nome.isEmpty() || !QStringLiteral("12345").contains(nome.at(0))) {
        ui::MsgBox(QStringLiteral("Attenzione: la prima lettera, nel nome della classe, deve essere 1 o 2, 3, 4, 5"));
        rifiutato = true;
    }
    const auto trattino = [&nome](int posizione) {
        // Positions are 1-based; a name shorter than the position counts as lacking the
        // underscore, so short names fail.
        return posizione <= nome.size() && nome.at(posizione - 1) == QLatin1Char('_');
    };
    if (!trattino(3) || !trattino(8) || !trattino(11) || (!rifiutato && !db::isClassTableName(nome))) {
        ui::MsgBox(QStringList{
            QStringLiteral("Attenzione: il nome della classe DEVE essere così formato"),
            QStringLiteral("1) numero (1, 2, 3...)"),
            QStringLiteral("2) sezione (con lettera maiuscola)"),
            QStringLiteral("3) trattino basso '_'"),
            QStringLiteral("4) anno scolastico (2008_09, con trattino basso tra i 2 anni)"),
            QStringLiteral("5) trattino basso '_'"),
            QStringLiteral("6) nome scelto per indicare la sede scolastica."),
            QStringLiteral("Ecco un esempio di nome corretto: 1C_2008_09_Miasede"),
        }.join(QStringLiteral("\r\n")));
        rifiutato = true;
    }
    return rifiutato;
}

// " 1", "c", "2008_09", "Miasede" give "1C_2008_09_Miasede".
QString NomeClasseProposto(const QString &anno, const QString &sezione, const QString &annoScelto,
                           const QString &alias)
{
    return anno.trimmed() + sezione.trimmed().toUpper() + QLatin1Char('_') + annoScelto + QLatin1Char('_') + alias;
}

namespace {

// Parallel to NomiCampi and to the DatiAlunno order: index k names the same datum in the message
// and in the class table.
const char *const TitoliCampi[7] = {"Cognome", "Nome", "Luogo di nascita", "Data di nascita",
                                    "Sesso", "Indirizzo", "Residenza"};
const char *const NomiCampi[7] = {"cognome", "nome", "natoa", "data_nascita", "sex", "indirizzo", "residenza"};

// The first misfit of the rows, named by row and field; "" when every row fits its fields.
QString PrimoDatoNonValido(const QVector<DatiAlunno> &alunni)
{
    // The class table's field definitions by name, so each datum can be checked against its
    // column's type and size.
    QHash<QString, db::FieldDef> campi;
    for (const db::FieldDef &f : CampiArchivioClasse())
        campi.insert(f.name, f);
    for (int i = 0; i < alunni.size(); ++i) {
        const DatiAlunno &a = alunni.at(i);
        for (int k = 0; k < 7; ++k) {
            const QString &valore = a[k];
            const db::FieldDef &f = campi.value(QString::fromLatin1(NomiCampi[k]));
            bool valido = true;
            // The birth date must be empty or readable. The sex must be empty or one letter. Any
            // other text must fit its column's size.
            if (k == 3)
                valido = valore.isEmpty() || DataElenco(valore).has_value();
            else if (k == 4)
                valido = valore.size() <= 1 && (valore.isEmpty() || valore.at(0).isLetter());
            else
                valido = f.type != db::FieldType::Text || valore.size() <= f.size;
            if (!valido)
                return QStringLiteral("L'alunno della riga %1 (%2 %3) ha un dato non valido in \"%4\": \"%5\"%6. "
                                      "La classe non è stata creata.")
                    .arg(i + 1)
                    .arg(TestoBreve(a[0]), TestoBreve(a[1]), QString::fromLatin1(TitoliCampi[k]), TestoBreve(valore),
                         f.type == db::FieldType::Text && valore.size() > f.size
                             ? QStringLiteral(" (%1 caratteri: al massimo %2)").arg(valore.size()).arg(f.size)
                             : QString());
        }
    }
    return QString();
}

} // namespace

// Only the two import purposes are held to the first term; every other purpose always passes.
bool TermineDiImportazione(Modscheda2 &m, const QString &scopo)
{
    if (m.NrTriQua == 1 || (scopo != chiamate::TuttoSissi && scopo != chiamate::NonSissi))
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Per importare classi bisogna passare al PRIMO tri\\quadrimestre"));
    return false;
}

// Every check runs before anything is written. Each refusal shows its message, stores the answer
// in m.Risposta and returns false.
bool SalvaClasseImportata(Modscheda2 &m, const QString &nomeClasse, const QVector<DatiAlunno> &alunni)
{
    if (alunni.size() > MassimoAlunniClasse) {
        m.Risposta = ui::MsgBox(PiuDiUnaClasse);
        return false;
    }
    const QString nonValido = PrimoDatoNonValido(alunni);
    if (!nonValido.isEmpty()) {
        m.Risposta = ui::MsgBox(nonValido);
        return false;
    }
    if (const QString fuori = NomeFuoriSede(AliasSedi(*m.DBScuola), nomeClasse, m.AliasSede); !fuori.isEmpty()) {
        m.Risposta = ui::MsgBox(fuori);
        return false;
    }
    if (m.DBValutazioni->hasTable(nomeClasse)) {
        m.Risposta = ui::MsgBox(QStringLiteral("In archivio c'è già una classe con questo nome... Prova a continuare "
                                               "con l'importazione di un'altra classe.."));
        return false;
    }
    // The class digit and section letter come from the first two characters, which
    // NomeClasseRifiutato requires to be a digit and the section.
    const QString classe = nomeClasse.left(1);
    const QString sezione = nomeClasse.mid(1, 1).toUpper();
    try {
        // Table creation, registration and every pupil row run inside one InTransazione over both
        // databases; a db::DbError from any step is caught below and reported.
        InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
            m.DBValutazioni->createTable(nomeClasse, CampiArchivioClasse());
            RegistraClasse(*m.DBScuola, nomeClasse, m.AliasSede);
            const auto righe = m.DBValutazioni->openRecordset(nomeClasse);
            for (int i = 0; i < alunni.size(); ++i) {
                const DatiAlunno &a = alunni.at(i);
                righe->addNew();
                // codice numbers the pupils from 0 in list order.
                righe->setValue(QStringLiteral("codice"), QString::number(i));
                for (int k = 0; k < 7; ++k) {
                    if (k == 3)
                        righe->setValue(QStringLiteral("data_nascita"),
                                        a[3].isEmpty() ? QVariant() : QVariant(*DataElenco(a[3])));
                    else
                        righe->setValue(QString::fromLatin1(NomiCampi[k]), a[k]);
                }
                righe->setValue(QStringLiteral("scuola"), m.GradoScuola);
                righe->setValue(QStringLiteral("classe"), classe.toInt());
                righe->setValue(QStringLiteral("alias"), m.AliasSede);
                righe->setValue(QStringLiteral("sezione"), sezione);
                righe->setValue(QStringLiteral("anno"), CodiceAnnoDi(nomeClasse));
                righe->setValue(QStringLiteral("quadrimestre"), 1);
                righe->setValue(QStringLiteral("giudizio"), QStringLiteral("*"));
                for (const char *campo : {"nomeopz1", "nomeopz2", "nomeopz3", "nomeopz4", "nomeopz5", "seclinstra",
                                          "matnuova1", "matnuova2"})
                    righe->setValue(QString::fromLatin1(campo), QStringLiteral("Nessuna"));
                righe->setValue(QStringLiteral("nummatopz"), 0);
                righe->setValue(QStringLiteral("matnuova3"), QStringLiteral("*"));
                righe->setValue(QStringLiteral("econ"), QStringLiteral("sì"));
                righe->setValue(QStringLiteral("assenze"), 0);
                righe->update();
            }
            righe->close();
        });
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("La classe %1 non è stata creata: %2").arg(nomeClasse, e.message()));
        return false;
    }
    // Only after success does the new class become the current one: it is opened, the state saved
    // and the status bar refreshed.
    m.NomeClasse = nomeClasse;
    ApriCLASSE(m);
    SalvaSituazione(m);
    AggiornaBarraStato(m);
    return true;
}
