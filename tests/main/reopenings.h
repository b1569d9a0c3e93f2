#pragma once

// The ways the program closes its databases and opens them again while windows stay open, as the
// user starts them, with what each brings.

#include <QString>
#include <functional>

class Modscheda2;
namespace db {
class Database;
}

namespace riaperture {

// The backup from the menu.
void CopiaDiSicurezzaDalMenu(Modscheda2 &m);

// The previous-version import from the menu: the folder it offers (under the home folder) holds a
// copy of the data folder as it is now, changed first by `cambia` (given that folder).
void ImportaVersionePrecedente(Modscheda2 &m, const QString &dati, const std::function<void(const QString &)> &cambia);

// The pupils of every term of class table `classe` entered again in the other order (surnames
// from Z to A, namesakes the other way round too), as another computer has them: every row has
// another row identity.
void RiscriviAlContrario(db::Database &archivio, const QString &classe);

// The class import of `classe` from the export archive of folder `cartella`, which holds the class
// as the data folder holds it now, entered again in the other order and changed by `cambia`, under
// the name `nellArchivio` when one is given. Answering the question to replace it is left to the
// caller.
bool ImportaClasse(Modscheda2 &m, const QString &cartella, const QString &classe,
                   const std::function<void(db::Database &)> &cambia, const QString &nellArchivio = {});

// The objectives library copied in from folder `cartella`, which holds the one in use changed by
// `cambia`.
void CopiaObiettivi(Modscheda2 &m, const QString &cartella, const std::function<void(db::Database &)> &cambia);
// The same with the descriptor library.
void CopiaDescrittori(Modscheda2 &m, const QString &cartella, const std::function<void(db::Database &)> &cambia);

} // namespace riaperture
