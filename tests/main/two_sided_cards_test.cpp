// The two-sided A3 cards of a whole class, printed from the print window's "Stampo in sequenza tutta
// la classe" and read as a duplex printer takes the pages, two by two: each pupil's card begins on the
// front of a sheet and no sheet shows two pupils; a card longer than its sheet is named once in the
// run's message, by pupil and template, and a card of two pages never. From the shipped templates and
// from a school's, saved again by the office.

#include "common/office.h"
#include "main/windows_fixture.h"

#include <algorithm>
#include <sstream>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace schede_fronte_retro {

using finestre_classe::Alunni;
using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::stampa;

const QDir Spediti(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));

// The template the cards are printed from, as the school has it.
enum class Modello {
    Spedito,   // as shipped
    Risalvato, // opened in the office and saved, nothing changed
    Logo,      // the school's logo, 2 cm high, above the cover's first line; saved by the office
    Allungato, // a block of lines after the inner side, one page more; saved by the office
};

// The pages each card of the template takes: the logo pushes the cover's last lines over, as the
// block of lines does the inner side's.
int PagineDi(Modello modello)
{
    return modello == Modello::Logo || modello == Modello::Allungato ? 3 : 2;
}

// The subjects of the site's layout: page 2 takes the first rows, page 3 as many of the next.
const QStringList Materie = {
    "Italiano", "Inglese", "Storia", "Geografia", "Matematica", "Scienze", "Tecnologia", "Informatica", "Musica",
    "Arte e Immagine", "Scienze motorie e sportive", "Religione Cattolica", "Comportamento",
    "Ed. alla Convivenza civ.", "Educazione alla cittadinanza", "Educazione stradale", "Educazione ambientale",
    "Educazione alla salute", "Educazione alimentare", "Educazione all'affettività"};
const char *const CampiVoto[] = {"ita", "ing", "sto", "geo", "mat", "sci", "ete", "info", "emu", "ear",
                                 "efi", "rel", "compor", "coci", "ecit", "estr", "eamb", "esal", "eali", "eaff"};

// Every grade of a pupil, in every term: the inner side, which prints no name, shows whose it is.
const QMap<QString, QString> Voto = {{"Bianchi", "Ottimo"}, {"Rossi", "Distinto"}, {"Verdi", "Buono"}};

// One class run of cards.
struct Riga {
    int righe;      // subject rows of each inner page: the size of the template
    int modo;       // the site's print mode
    bool trimestri; // else quadrimesters
    int termine;    // the first for mode 4, a later one for modes 11 and 12
    bool medie;     // else primary
    Modello modello;
};

// The template the run fills.
QString NomeModello(const Riga &r)
{
    if (r.modo == 11)
        return QStringLiteral("Pag1423_%1Q2.doc").arg(r.righe);
    if (r.trimestri)
        return QStringLiteral("Pag1423_T%1.doc").arg(r.righe);
    return QStringLiteral("Pag1423_%1Q%2.doc").arg(r.righe).arg(r.medie ? "MEDIE" : "");
}

void PrintTo(const Riga &r, std::ostream *os)
{
    static const char *const modelli[] = {"Spedito", "Risalvato", "Logo", "Allungato"};
    *os << "Modo" << r.modo << (r.trimestri ? "_Trimestre" : "_Quadrimestre") << r.termine << "_" << r.righe
        << "Righe" << (r.medie ? "_Medie" : "_Primaria") << "_" << modelli[int(r.modello)];
}

// Every number of rows with every template, each mode and kind of term with each (mode 11 is for
// quadrimesters only), primary and lower secondary with each of them; mode 12 in the second and in
// the third trimester.
const Riga Righe[] = {
    {6, 4, false, 1, false, Modello::Spedito},    {6, 11, false, 2, true, Modello::Risalvato},
    {6, 12, true, 3, false, Modello::Logo},       {6, 4, true, 1, false, Modello::Allungato},
    {7, 11, false, 2, false, Modello::Spedito},   {7, 12, true, 2, false, Modello::Risalvato},
    {7, 4, true, 1, true, Modello::Logo},         {7, 11, false, 2, false, Modello::Allungato},
    {8, 12, true, 3, true, Modello::Spedito},     {8, 4, true, 1, true, Modello::Risalvato},
    {8, 11, false, 2, false, Modello::Logo},      {8, 12, true, 2, false, Modello::Allungato},
    {9, 4, true, 1, true, Modello::Spedito},      {9, 11, false, 2, false, Modello::Risalvato},
    {9, 12, true, 2, true, Modello::Logo},        {9, 4, false, 1, true, Modello::Allungato},
    {10, 11, false, 2, false, Modello::Spedito},  {10, 12, false, 2, true, Modello::Risalvato},
    {10, 4, true, 1, true, Modello::Logo},        {10, 11, false, 2, false, Modello::Allungato},
};

// A logo as RTF holds it: 3 cm wide, 2 cm high.
QByteArray Logo()
{
    return ImmagineRtf(1701, 1134, Qt::darkGreen);
}

// The template with the school's change typed into it, before the office saves it.
QByteArray Cambiato(QByteArray rtf, Modello modello)
{
    switch (modello) {
    case Modello::Spedito:
    case Modello::Risalvato:
        break;
    case Modello::Logo: {
        // A paragraph of its own before the table row of the cover's first line.
        const qsizetype riga = rtf.lastIndexOf("\\trowd", rtf.indexOf("Ministero dell"));
        EXPECT_GE(riga, 0);
        rtf.insert(qMax<qsizetype>(riga, 0), "\\pard\\plain\\qc\\sb0\\sa0 " + Logo() + "\\par\n");
        break;
    }
    case Modello::Allungato:
        // More lines than the rest of the inner side holds, fewer than a page.
        rtf.insert(rtf.lastIndexOf('}'), QByteArray("\\pard\\plain\\sb0\\sa0\\f0\\fs22 Annotazione della scuola\\par\n")
                                             .repeated(80));
        break;
    }
    return rtf;
}

// The templates the rows change, saved by the office: all at once for the test program, in one office.
// By the change and the template's name.
const QMap<std::pair<Modello, QString>, QByteArray> &SalvatiDallaScuola()
{
    static std::optional<QMap<std::pair<Modello, QString>, QByteArray>> salvati;
    if (salvati)
        return *salvati;
    salvati.emplace();
    QList<std::pair<Modello, QString>> chiavi;
    QByteArrayList cambiati;
    for (const Riga &r : Righe) {
        const std::pair chiave(r.modello, NomeModello(r));
        if (r.modello == Modello::Spedito || chiavi.contains(chiave))
            continue;
        QFile spedito(Spediti.filePath(chiave.second));
        EXPECT_TRUE(spedito.open(QIODevice::ReadOnly)) << chiave.second.toStdString();
        cambiati << Cambiato(spedito.readAll(), r.modello);
        chiavi.append(chiave);
    }
    const QList<QByteArray> rtf = SalvatiDallUfficio(cambiati, QStringLiteral("rtf"));
    for (qsizetype i = 0; i < rtf.size() && i < chiavi.size(); ++i)
        salvati->insert(chiavi[i], rtf[i]);
    return *salvati;
}

// A page of the run's PDF: the pupils whose values it shows (a word with the surname, or the grade).
struct Facciata {
    QStringList alunni;
    bool bianca = false;
};

QList<Facciata> Facciate(const QString &pdf)
{
    QList<Facciata> facciate;
    for (const PaginaPdf &pagina : PagineLette(pdf)) {
        Facciata f;
        f.bianca = pagina.parole.isEmpty();
        for (const QString &a : Alunni)
            if (std::any_of(pagina.parole.cbegin(), pagina.parole.cend(), [&](const Parola &w) {
                    return w.testo.contains(a, Qt::CaseInsensitive) || w.testo == Voto.value(a);
                }))
                f.alunni << a;
        facciate << f;
    }
    return facciate;
}

// A pupil's card in the run: from the first page that shows him to the last page before the next
// pupil's that is not blank, the blank pages after it.
struct Scheda {
    QString alunno;
    int prima = 0;   // its first page, from 1
    int pagine = 0;  // its pages, a blank one among them counted
    int bianche = 0; // the blank pages after them
};

QList<Scheda> Schede(const QList<Facciata> &facciate)
{
    QList<Scheda> schede;
    for (int p = 0; p < facciate.size(); ++p) {
        const Facciata &f = facciate[p];
        if (!f.alunni.isEmpty() && (schede.isEmpty() || schede.last().alunno != f.alunni.first()))
            schede.append({f.alunni.first(), p + 1});
        else if (schede.isEmpty())
            ADD_FAILURE() << "page " << p + 1 << " before the first card";
        if (schede.isEmpty())
            continue;
        Scheda &s = schede.last();
        if (f.bianca) {
            ++s.bianche;
        } else {
            s.pagine += s.bianche + 1;
            s.bianche = 0;
        }
    }
    return schede;
}

class SchedeFronteRetro : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Riga> {
protected:
    // The reserved site in the row's term, with the row's school grade and print mode, printing on
    // both sides of A3, opened again as the user enters it; its layout has as many subjects on each
    // inner page as the row's template has rows. The class's three pupils have every field their cards
    // print, in every term.
    void preparaClasse(const Riga &r)
    {
        principale = &avviaConAlunni(r.trimestri ? "TRIMESTRE" : "QUADRIMESTRE", r.termine);
        ASSERT_TRUE(avviato);
        CopiaModelliSpediti(dati);
        m->DBScuola->execute("UPDATE scuola SET grado = ?, stampacome = ? WHERE aliassede = 'ScuolaDiRiserva'",
                             {r.medie ? "Scuola Secondaria di I grado" : "Scuola Primaria", r.modo});
        QStringList campi = {"numrighepag1 = ?", "numrighepag2 = ?", "p3r11 = '0'", "riga211 = 4"};
        QVariantList valori = {r.righe, r.righe};
        for (int i = 0; i < 11; ++i) {
            campi << QStringLiteral("p2r%1 = ?").arg(i) << QStringLiteral("p3r%1 = ?").arg(i);
            valori << (i < r.righe ? Materie[i] : QStringLiteral("*"))
                   << (i < r.righe ? Materie[r.righe + i] : QStringLiteral("*"));
        }
        m->DBScuola->execute("UPDATE StampaVoti SET " + campi.join(", ") + " WHERE aliasscuola = 'ScuolaDiRiserva'",
                             valori);

        const Rst righe = m->DBValutazioni->openRecordset(Classe);
        for (; !righe->eof(); righe->moveNext()) {
            const QString cognome = righe->text("cognome");
            righe->edit();
            const QVariantMap campiAlunno = {
                {"giudizio", "Giudizio globale di " + cognome}, {"natoa", "Luogo" + cognome},
                {"data_nascita", QDate(2020, 3, 4)}, {"data", QDate(2027, 1, 30)}, {"anno", "2026_27"},
                {"classe", 1}, {"sezione", "A"}, {"ammesso", "si"}, {"frequenza", "si"},
                {"indirizzo", "Via " + cognome}, {"residenza", "Firenze"}, {"nummatopz", 0}};
            for (auto it = campiAlunno.begin(); it != campiAlunno.end(); ++it)
                righe->setValue(it.key(), it.value());
            for (const char *campo : CampiVoto)
                righe->setValue(QLatin1String(campo), Voto.value(cognome));
            righe->update();
        }
        principale->ApriSCUOLA();
        ASSERT_EQ(m->ModalitaStampa, r.modo);
        ASSERT_EQ(m->RectoVerso, 4);
    }

    // The PDFs and the messages of the class run from the print window, started on the first pupil.
    std::pair<QStringList, QStringList> stampaLaClasse()
    {
        m->RstAlunni->moveFirst();
        scegli("mnSche");
        dialogs->clear();
        EXPECT_TRUE(stampa(*m).CmdStampaTutto->isVisibleTo(&stampa(*m)));
        EXPECT_TRUE(stampa(*m).CmdStampaTutto->isEnabled());
        PremiPulsante(*stampa(*m).CmdStampaTutto);
        return {stampatiDa(0), dialogs->texts()};
    }
};

TEST_P(SchedeFronteRetro, EachCardBeginsOnASheetOfItsOwnAndOneLongerThanTheSheetIsNamed)
{
    if (!UfficioInstallato())
        return;
    const Riga &r = GetParam();
    const QString modello = NomeModello(r);
    const QMap<std::pair<Modello, QString>, QByteArray> &salvati = SalvatiDallaScuola();
    preparaClasse(r);
    if (r.modello != Modello::Spedito) {
        QFile file(QDir(dati).filePath(modello));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_FALSE(salvati.value({r.modello, modello}).isEmpty()) << modello.toStdString();
        file.write(salvati.value({r.modello, modello}));
    }
    const auto [pdf, detto] = stampaLaClasse();
    ASSERT_EQ(pdf.size(), 1) << detto.join('\n').toStdString();
    ConservaPdf(pdf);
    const QString messaggio = detto.join('\n');
    const QList<Facciata> facciate = Facciate(pdf[0]);

    // The printer takes the pages two by two: a sheet shows one pupil's values at most.
    EXPECT_EQ(facciate.size() % 2, 0) << facciate.size() << " pages";
    for (int p = 0; p < facciate.size(); p += 2) {
        QStringList foglio = facciate[p].alunni;
        for (const QString &a : facciate.value(p + 1).alunni)
            if (!foglio.contains(a))
                foglio << a;
        EXPECT_LE(foglio.size(), 1) << "sheet " << p / 2 + 1 << ": " << foglio.join(", ").toStdString();
    }

    const QList<Scheda> schede = Schede(facciate);
    QStringList chi;
    for (const Scheda &s : schede)
        chi << s.alunno;
    ASSERT_EQ(chi, Alunni);
    QStringList lunghe; // the pupils whose card is longer than the sheet
    for (const Scheda &s : schede) {
        const std::string quale = s.alunno.toStdString() + " from page " + std::to_string(s.prima);
        EXPECT_EQ(s.prima % 2, 1) << quale;
        EXPECT_EQ(s.pagine, PagineDi(r.modello)) << quale;
        EXPECT_EQ(s.bianche, s.pagine % 2) << quale;
        if (s.pagine > 2)
            lunghe << s.alunno + QStringLiteral(" Anna");
    }
    // Never a page more in silence, never a card of two pages named: the longer cards are told once,
    // together, in the one message at the run's end.
    const auto parlaDiLunghezza = [](const QString &t) { return t.contains(QStringLiteral("più lungo del foglio")); };
    EXPECT_EQ(std::count_if(detto.cbegin(), detto.cend(), parlaDiLunghezza), lunghe.isEmpty() ? 0 : 1)
        << messaggio.toStdString();
    EXPECT_EQ(messaggio.count(QStringLiteral("più lungo del foglio")), lunghe.isEmpty() ? 0 : 1) << messaggio.toStdString();
    if (!lunghe.isEmpty()) {
        const QString chiLunghe = lunghe.size() == 1
                                      ? lunghe.first()
                                      : QStringLiteral("%1 alunni (%2)").arg(lunghe.size()).arg(lunghe.join(QStringLiteral(", ")));
        EXPECT_TRUE(messaggio.contains(QStringLiteral("La stampa di %1 occupa %2 pagine invece di 2: il modello %3 è più "
                                                      "lungo del foglio")
                                           .arg(chiLunghe)
                                           .arg(PagineDi(r.modello))
                                           .arg(modello)))
            << messaggio.toStdString();
    }
}

// The secretary deletes in the office the first grid's last subject row (its cells are empty in the
// template: the program writes the subject) and the second quadrimester's judgement from the list of
// bookmarks, and saves the template under its name. The class prints the rest, and the run names the
// template, the bookmarks and what they held once, however many pupils lost them.
TEST_F(SchedeFronteRetro, ATemplateThatLostBookmarksInTheOfficePrintsTheRestAndTheRunNamesWhatTheyHeld)
{
    if (!UfficioInstallato())
        return;
    const Riga r{8, 12, false, 2, false, Modello::Spedito};
    const QByteArray modificato =
        ModificatoNellUfficio(NomeModello(r), {QStringLiteral("riga:B29"), QStringLiteral("segnalibro:D3")});
    ASSERT_FALSE(modificato.isEmpty());
    preparaClasse(r);
    QFile file(QDir(dati).filePath(NomeModello(r)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(modificato);
    file.close();

    const auto [pdf, detto] = stampaLaClasse();
    ASSERT_EQ(pdf.size(), 1) << detto.join('\n').toStdString();
    ConservaPdf(pdf);
    const QStringList pagine = ParolePagine(pdf[0]);
    ASSERT_EQ(pagine.size(), 6);
    for (int p = 0; p < 6; ++p) {
        EXPECT_FALSE(pagine[p].contains(QStringLiteral("Informatica"))) << "page " << p + 1;
        // The outer side: the first quadrimester's judgement alone.
        if (p % 2 == 0) {
            EXPECT_EQ(pagine[p].count(QStringLiteral("Giudizio globale di")), 1) << "page " << p + 1;
        } else {
            EXPECT_TRUE(pagine[p].contains(QStringLiteral("Tecnologia"))) << "page " << p + 1;
        }
    }
    EXPECT_EQ(detto, QStringList{QStringLiteral(
                         "Nel modello Pag1423_8Q.doc mancano i segnalibri B29, B30, B31, B32 e D3, e quello che vi "
                         "andava non è stato stampato: Informatica (il nome della disciplina, gli obiettivi, il voto del "
                         "1° quadrimestre e il voto del 2° quadrimestre); il giudizio globale del 2° quadrimestre. Il "
                         "resto è stato stampato. Rimettere i segnalibri nel modello, oppure riprendere il modello "
                         "dall'installazione del programma.")});
}

INSTANTIATE_TEST_SUITE_P(Classi, SchedeFronteRetro, ::testing::ValuesIn(Righe),
                         [](const ::testing::TestParamInfo<Riga> &info) {
                             std::ostringstream nome;
                             PrintTo(info.param, &nome);
                             return nome.str();
                         });

} // namespace schede_fronte_retro
