#pragma once

#include "platform/db/database.h"
#include "shared/state.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The averages criteria of a site: which rows of the grade sheet count in the means. They are
// kept in table Medie of MediaVoti.mdb, one row per site, as the string y1 where character k
// (from 1) is "S" when sheet row k - 1 counts. While the sheet is open, the 22 criteria labels hold
// the state: included (shown light orange) or excluded (grey); the save of the grades reads them.
class CriteriMedieSede {
public:
    static constexpr int NumeroEtichette = 22;

    explicit CriteriMedieSede(Modscheda2 &m);

    // Window load: opens MediaVoti.mdb and the current site's row (adding it, every row counting,
    // when the site has none) and includes the labels of the layout's rows whose character is "S";
    // every other label is excluded. A file that cannot be read counts every row, and the user is
    // told so, naming the file, the first time only.
    void carica();
    // Selects the current site's row again when the labels belong to another site.
    void assicuraSede();
    // Opening the criteria frame: the labels coloured again from the stored y1 up to the last
    // layout row (and, when religion is outside the layout, the "Religione/AAIRC" label, for which
    // a missing character is stored as "N" at once).
    void apri();
    // Saving the frame: y1 written from the labels. False, after telling the user, when it could
    // not be stored.
    bool salva();

    bool inclusa(int etichetta) const;
    void imposta(int etichetta, bool inclusa);
    void commuta(int etichetta) { imposta(etichetta, !inclusa(etichetta)); }

    const QString &sede() const { return m_sede; }
    QString CriteriMedie; // the current site's criteria string

private:
    void selezionaSede();
    void coloraDa(const QString &criteri, int ultima);
    int ultimaEtichetta() const;

    Modscheda2 &m;
    db::DatabasePtr DBMediaVoti;
    Rst RstMedie;
    QString m_sede;
    std::array<bool, NumeroEtichette> m_incluse{};
    bool m_dannoSegnalato = false;
};

// One stored row of the sheet for the means: its value on the grade scale (none when the grade is
// off the scale) and whether its criteria label includes it.
struct VotoPerMedia {
    std::optional<int> valore;
    bool incluso = false;
};

struct MedieAlunno {
    double media = 0;
    double compensata = 0;
};

// The plain mean of the included rows that are on the scale (0 when none is), and the compensated
// mean, where Italian and Maths, when on the scale, are added twice more each with two more to the
// divisor each, so that they weigh three times when their own rows count.
MedieAlunno CalcolaMedie(const std::vector<VotoPerMedia> &voti, std::optional<int> italiano, std::optional<int> matematica);
