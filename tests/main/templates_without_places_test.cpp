// Templates a school edited in the office, taking out a place the program fills (a table row, a line):
// a place whose value is empty costs nothing, the document printing as from the shipped template; a
// value with no place is told in the words of the page, for the pupils who lost it; the documents
// that stop at a missing place still stop, and the run says the true cause and whose documents did
// not print.

#include "common/office.h"
#include "documents/fcertificazione.h"
#include "main/windows_fixture.h"

// Named, so that its helpers clash with none of the other files compiled with it.
namespace modelli_senza_posti {

using finestre_classe::ammissione;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::foglio;
using finestre_classe::librone;
using finestre_classe::religione;
using finestre_classe::Tutti;
using finestre_classe::verbaleConIGiudizi;

// One print of the class, a template the school edited in the office, and what the print does then.
struct Riga {
    const char *nome;
    const char *voce; // the menu item that opens the window, or prints at once
    int modo;         // the site's print mode
    QPushButton *(*pulsante)(Modscheda2 &); // the print of the whole class; none where the menu item prints
    const char *modello;
    QStringList modifiche; // as ModificatoNellUfficio takes them
    QStringList stampati;  // the pupils whose documents print from the edited template
    QString detto;         // the run's message on it; "" for none
    const char *trimQuad = "QUADRIMESTRE";
    int termine = 2;
    void (*pronta)(Modscheda2 &) = nullptr; // what the print needs before the menu item is chosen
    QStringList risposte = {};              // typed into the input boxes, in turn
};

void PrintTo(const Riga &r, std::ostream *os)
{
    *os << r.nome;
}

QPushButton *attestatiDellaClasse(Modscheda2 &m)
{
    return foglio(m).Command7;
}

QPushButton *certificatiDellaClasse(Modscheda2 &m)
{
    return librone(m).CmdStampatuttoOrient;
}

void duePagine(Modscheda2 &m)
{
    m.SceltaAttestato = 2;
}

// Every pupil's hours, and a level of the mathematical competences: Verdi's differs.
void livelliDiTutti(Modscheda2 &m)
{
    const QString classe = db::quoteClassTable(finestre_classe::Classe);
    m.DBValutazioni->execute("UPDATE " + classe + " SET oresett = 30, matem = 'A'");
    m.DBValutazioni->execute("UPDATE " + classe + " SET matem = 'B' WHERE cognome = 'Verdi'");
}

const QString Rimedio = QStringLiteral(" Rimettere i segnalibri nel modello, oppure riprendere il modello "
                                       "dall'installazione del programma.");
const QString RimedioUno = QStringLiteral(" Rimettere il segnalibro nel modello, oppure riprendere il modello "
                                          "dall'installazione del programma.");

// What the run says of documents not printed for the pupils (of the class, when none is named).
QString Trattenuto(const QStringList &alunni = {})
{
    QStringList chi;
    for (const QString &a : alunni)
        chi << a + QStringLiteral(" Anna");
    const QString per = chi.isEmpty()       ? QString()
                        : chi.size() == 1 ? QStringLiteral(" per ") + chi.first()
                                          : QStringLiteral(" per %1 alunni (%2)").arg(chi.size()).arg(chi.join(", "));
    return QStringLiteral(" I dati della classe sono completi, ma il modello non ha più posto per questi valori: per "
                          "questo il documento non è stato stampato%1.")
        .arg(per);
}

const Riga Righe[] = {
    {"TabelloneSenzaUnaRigaVuota", "tabA4", 13, nullptr, "TabelloneA4.doc", {"riga:NR32"}, {}, QString()},
    {"TabelloneSenzaLaRigaDiUnAlunno", "tabA4", 13, nullptr, "TabelloneA4.doc", {"riga:NR2"}, {},
     "Non è stato stampato nulla.\nNel modello TabelloneA4.doc mancano i segnalibri Acb1, Acb2 e Acb3, che servono a "
     "stampare: la riga 2 (Cognome «ROSSI», Nome «ANNA», Esito «Ammessa alla classe seconda»)." + Trattenuto() + Rimedio},
    {"TabelloneDEsameSenzaUnaRigaVuota", "mntabesameA4", 13, nullptr, "TabelloneesameA4.doc", {"riga:CN32"}, {},
     QString(), "QUADRIMESTRE", 2, verbaleConIGiudizi},
    {"TabelloneDEsameSenzaLaRigaDiUnAlunno", "mntabesameA4", 13, nullptr, "TabelloneesameA4.doc", {"riga:CN3"}, {},
     "Non è stato stampato nulla.\nNel modello TabelloneesameA4.doc mancano i segnalibri CN3 e RS3, che servono a "
     "stampare: la riga 3 (Cognome e nome «Verdi Anna», Esito «LICENZIATO»)." + Trattenuto() + Rimedio,
     "QUADRIMESTRE", 2, verbaleConIGiudizi},
    {"AttestatiSenzaUnaRigaVuota", "mndiscipline", 9, attestatiDellaClasse, "MOdattestato.doc", {"riga:a50a"}, Tutti,
     QString()},
    {"AttestatiSenzaLaRigaDellItaliano", "mndiscipline", 9, attestatiDellaClasse, "MOdattestato.doc", {"riga:a10a"}, {},
     "Non è stato stampato nulla.\nNel modello MOdattestato.doc mancano i segnalibri a10a e a11, che servono a "
     "stampare:\n2 alunni (Bianchi Anna, Rossi Anna): la riga 1 (Discipline «Italiano», Valutazione «8»);\nVerdi Anna: "
     "la riga 1 (Discipline «Italiano», Valutazione «Cinque»).\n" + Trattenuto(Tutti).mid(1) + Rimedio},
    {"AttestatiFronteRetroDeiTrimestriSenzaUnaRigaVuota", "mndiscipline", 9, attestatiDellaClasse,
     "MOdattestatoRV-TrimElem.doc", {"riga:a44a"}, {}, QString(), "TRIMESTRE", 3, nullptr, {"1"}},
    {"AttestatiFronteRetroDeiTrimestriSenzaLaRigaDellItaliano", "mndiscipline", 9, attestatiDellaClasse,
     "MOdattestatoRV-TrimElem.doc", {"riga:a10a"}, {},
     "Non è stato stampato nulla.\nNel modello MOdattestatoRV-TrimElem.doc mancano i segnalibri a10a, a11, a11sec e "
     "a11tri, che servono a stampare: la riga 1 (Discipline «Italiano», I trimestre «8», II trimestre «8», III trimestre "
     "«8»)." + Trattenuto({"Bianchi"}) + Rimedio, "TRIMESTRE", 3, nullptr, {"1"}},
    {"AttestatiSuDueFogliSenzaUnaRigaVuota", "mndiscipline", 9, attestatiDellaClasse, "MOdattestatoSecPagElem.doc",
     {"riga:a44a"}, Tutti, QString(), "QUADRIMESTRE", 2, duePagine},
    {"AttestatiSuDueFogliSenzaLaRigaDellItaliano", "mndiscipline", 9, attestatiDellaClasse,
     "MOdattestatoSecPagElem.doc", {"riga:a10a"}, Tutti,
     "Nel modello MOdattestatoSecPagElem.doc mancano i segnalibri a10a, a11 e a11sec, e quello che vi andava non è stato "
     "stampato:\n2 alunni (Bianchi Anna, Rossi Anna): la riga 1 (Discipline «Italiano», I quadrimestre «8», II "
     "quadrimestre «8»);\nVerdi Anna: la riga 1 (Discipline «Italiano», I quadrimestre «Cinque», II quadrimestre "
     "«Cinque»).\nIl resto è stato stampato." + Rimedio, "QUADRIMESTRE", 2, duePagine},
    {"DiplomiSenzaLaRigaDelVoto", "mnDiploma", 13, [](Modscheda2 &m) { return religione(m).CmdStampatuttoOrient; },
     "Diplomaesame2.doc", {"paragrafo:voto"}, {},
     "Non è stato stampato nulla.\nNel modello Diplomaesame2.doc manca il segnalibro voto, che serve a stampare: la "
     "riga «con la valutazione di …» («con la valutazione di Dieci.»)." + Trattenuto(Tutti) + RimedioUno},
    {"CertificatiMinimiConLaNascitaRiscritta", "libroneMin", 13, certificatiDellaClasse, "giudiziolibroneelem.doc",
     {"riscrivi:be5"}, {},
     "Non è stato stampato nulla.\nNel modello giudiziolibroneelem.doc mancano i segnalibri be5 e datanascita, che "
     "servono a stampare:\nBianchi Anna: la riga «nato a … il …» («nata a LuogoBianchi il 04/03/2020»);\nRossi Anna: "
     "la riga «nato a … il …» («nata a LuogoRossi il 04/03/2020»);\nVerdi Anna: la riga «nato a … il …» («nato a "
     "LuogoVerdi il 04/03/2020»).\n" + Trattenuto(Tutti).mid(1) + Rimedio},
    {"CertificatiCompletiSenzaLaDecimaRiga", "libroneMax", 13, certificatiDellaClasse, "libronecompleto.doc",
     {"riga:Mus1"}, Tutti,
     "Nel modello libronecompleto.doc mancano i segnalibri Mus1 e Mus2, e quello che vi andava non è stato stampato:\n"
     "Bianchi Anna: la riga 10 (I quadrimestre «Arte e Immagine: 8», II quadrimestre «Arte e Immagine: 8»);\nRossi "
     "Anna: la riga 10 (I quadrimestre «Tecnologia: 8», II quadrimestre «Tecnologia: 8»);\nVerdi Anna: la riga 10 (I "
     "quadrimestre «Tecnologia: Cinque», II quadrimestre «Tecnologia: Cinque»).\nIl resto è stato stampato." + Rimedio},
    {"CertificazioniSenzaUnaCompetenza", "mncertificazione", 13,
     [](Modscheda2 &m) { return m.finestra<FCertificazione>().Command4; }, "CertificazioneCompetenze.doc", {"riga:d15"},
     Tutti,
     "Nel modello CertificazioneCompetenze.doc manca il segnalibro d15, e quello che vi andava non è stato stampato:\n2 "
     "alunni (Bianchi Anna, Rossi Anna): Competenze matematiche (Livello raggiunto «A»);\nVerdi Anna: Competenze "
     "matematiche (Livello raggiunto «B»).\nIl resto è stato stampato." + RimedioUno,
     "QUADRIMESTRE", 2, livelliDiTutti},
};

// The templates of every row as the office saved them edited: once for the test program, in one office.
const QMap<QString, QByteArray> &Modificati()
{
    static std::optional<QMap<QString, QByteArray>> modificati;
    if (modificati)
        return *modificati;
    modificati.emplace();
    QList<std::pair<QString, QStringList>> modifiche;
    for (const Riga &r : Righe)
        modifiche.append({QLatin1String(r.modello), r.modifiche});
    const QList<QByteArray> rtf = ModificatiNellUfficio(modifiche);
    for (qsizetype i = 0; i < rtf.size(); ++i)
        modificati->insert(QLatin1String(Righe[i].nome), rtf[i]);
    return *modificati;
}

class ModelliSenzaPosti : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Riga> {
protected:
    // The pupils the print names, page after page, and what the run tells, from the window opened on
    // the class's first pupil; the window is closed after it.
    std::pair<QStringList, QStringList> stampa(const Riga &r)
    {
        m->RstAlunni->moveFirst();
        const int giaStampati = m->Stampa().spool().delivered().size();
        if (r.pronta)
            r.pronta(*m);
        dialogs->clear();
        for (const QString &risposta : r.risposte)
            dialogs->type(risposta);
        scegli(QString::fromLatin1(r.voce));
        if (r.pulsante) {
            PremiPulsante(*r.pulsante(*m));
            r.pulsante(*m)->window()->close();
        }
        QStringList detto;
        for (const QString &t : dialogs->texts())
            if (t.contains(QStringLiteral("Nel modello")) || t.contains(QStringLiteral("stampa")))
                detto << t;
        return {nominati(stampatiDa(giaStampati)), detto};
    }

    // The pupils the PDFs name, in the order they first do.
    static QStringList nominati(const QStringList &pdf)
    {
        QStringList alunni;
        for (const QString &file : pdf)
            for (const QString &pagina : ParolePagine(file))
                for (const QString &a : finestre_classe::Alunni)
                    if (pagina.contains(QRegularExpression("\\b" + a + "\\b", QRegularExpression::CaseInsensitiveOption)) && !alunni.contains(a))
                        alunni << a;
        return alunni;
    }
};

TEST_P(ModelliSenzaPosti, PrintAsShippedWhenNothingIsLostAndSayWhatWasLost)
{
    if (!UfficioInstallato())
        return;
    const Riga &r = GetParam();
    const QByteArray modificato = Modificati().value(QLatin1String(r.nome));
    ASSERT_FALSE(modificato.isEmpty());
    prepara(r.modo, QLatin1String(r.trimQuad), r.termine);
    const auto [spediti, dettoSpedito] = stampa(r);
    EXPECT_FALSE(spediti.isEmpty());
    for (const QString &t : dettoSpedito)
        EXPECT_FALSE(t.contains(QStringLiteral("Nel modello"))) << t.toStdString();

    QFile file(QDir(dati).filePath(QLatin1String(r.modello)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(modificato);
    file.close();
    const auto [stampati, detto] = stampa(r);
    EXPECT_EQ(stampati, r.detto.isEmpty() ? spediti : r.stampati);
    EXPECT_EQ(detto.join(QStringLiteral("\n----\n")), r.detto);
}

INSTANTIATE_TEST_SUITE_P(Stampe, ModelliSenzaPosti, ::testing::ValuesIn(Righe),
                         [](const ::testing::TestParamInfo<Riga> &info) { return std::string(info.param.nome); });

} // namespace modelli_senza_posti
