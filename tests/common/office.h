#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

namespace print {
class WarmOffice;
}

// One warm office for all the states of a test program, started by its first document and ended
// with the program; its profile lives in a temporary folder.
std::shared_ptr<print::WarmOffice> UfficioDeiTest();

// True when the office the program converts with is installed (the warm one and the one-shot
// "soffice"); otherwise fails the test naming what is missing, so that a test of printed documents
// does not fail on PDFs that were never made.
bool UfficioInstallato();

// The PDFs the test's office makes of the documents, into `cartella`, in their order; "" where one
// failed. Fails the test when the office cannot convert them all.
QStringList ConvertitiDallUfficio(const QStringList &documenti, const QString &cartella);

// The documents as the office saves them in the format `formato` ("rtf"), as a school's office suite
// saves its edit: converted by one office started for them, headless, on a profile of its own. ""
// (and the test fails) for one the office did not write.
QList<QByteArray> SalvatiDallUfficio(const QStringList &documenti, const QString &formato);
// The same for documents given by their text, as a test has changed them.
QList<QByteArray> SalvatiDallUfficio(const QByteArrayList &testi, const QString &formato);

// A shipped template (data/perschedafine) edited in the office, headless, as a school's secretary
// edits it, and saved as RTF under its own name: each edit "riga:B29" deletes the table row the
// bookmark stands in, "segnalibro:D3" deletes the bookmark from the document's list, "paragrafo:voto"
// deletes the line it stands in, "riscrivi:be5" types that line again over itself (its bookmarks go).
// "" (and the test fails, naming what is missing) when the office cannot be driven.
QByteArray ModificatoNellUfficio(const QString &modello, const QStringList &modifiche);
// Several, each template with its edits, in one office.
QList<QByteArray> ModificatiNellUfficio(const QList<std::pair<QString, QStringList>> &modifiche);

// The arguments a running process was started with.
QByteArrayList RigaDiComando(qint64 pid);

// The offices (and their launchers) running on a profile whose folder's path begins with `profili`.
QList<qint64> UfficiSu(const QString &profili);

// Holds back each office (soffice.bin, not its launcher) that starts on a profile whose folder's path
// begins with `profili`, as soon as it appears: stops it, as an office that hangs is stopped. With
// `rallentaMs`, slows it down instead, as a very busy machine would, until it has been kept stopped that
// long in all: stopped for seconds at a time (less than a hung office is given), let go for a moment
// between.
class UfficiTrattenuti {
public:
    explicit UfficiTrattenuti(const QString &profili, int rallentaMs = 0)
        : m_thread([this, profili, rallentaMs] { trattieni(profili, rallentaMs); })
    {
    }
    ~UfficiTrattenuti() { smetti(); }
    UfficiTrattenuti(const UfficiTrattenuti &) = delete;
    UfficiTrattenuti &operator=(const UfficiTrattenuti &) = delete;

    // Holds back no more (the offices slowed down go on at full speed); the offices held back, in the
    // order they appeared.
    const QList<qint64> &smetti();
    // How long the offices slowed down were kept stopped in all (ms).
    qint64 fermiMs() const { return m_fermiMs; }

private:
    void trattieni(const QString &profili, int rallentaMs);

    std::atomic<bool> m_smetti{false};
    QList<qint64> m_uffici;
    std::atomic<qint64> m_fermiMs{0};
    std::thread m_thread; // last: it starts once the rest stands
};
