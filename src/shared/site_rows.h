#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

namespace db {
class Database;
class Recordset;
} // namespace db

// Whose data is this? A site is one row of scuola, known by its alias as the row spells it. Every
// name that stands for a site (the last site of ultsede, the alias of a class's register row, the
// site part of a class-table name, the key of a site's rows of Stampa, StampaVoti, Medie and
// TabTrasvers) is matched to a row one way: the row whose alias is spelt exactly so; failing that,
// the first row, in table order, whose alias differs from it only in letter case. Older data may
// hold two sites told apart by letter case alone ("Nord" and "NORD"), each with its own rows; a
// name spelt in another case than any row ("nord") still finds its site. Letter case is folded as
// every layer folds it (db::nameAmong): A to Z only.

// The aliases of scuola in table order, as their rows spell them.
QStringList AliasSedi(db::Database &dbScuola);

// The alias of the row `nome` stands for among `sedi` (AliasSedi); "" when none does.
QString SedeTra(const QStringList &sedi, const QString &nome);

// The site row `nome` stands for, open on it (at its end when no row does).
std::unique_ptr<db::Recordset> ApriRigaSede(db::Database &dbScuola, const QString &nome);

// The condition that picks, in a table keyed by site alias, the rows of the site `sede` (its alias
// as its row spells it) and no other site's: "campo = ? ..." with its values, for a WHERE clause.
struct CondizioneSede {
    QString sql;
    QVariantList valori;
};
CondizioneSede RigheDellaSede(const QStringList &sedi, const QString &sede, const QString &campo);
// The condition that picks the site's own row of scuola.
CondizioneSede RigaDellaSede(const QString &sede);
// Those rows of `tabella` (in `archivio`, which may be another file than DBscuola.mdb) open,
// "SELECT * FROM tabella WHERE ...", the sites read from `dbScuola`: the row spelt as the site first,
// then in table order.
std::unique_ptr<db::Recordset> ApriRigheDellaSede(db::Database &archivio, const QString &tabella,
                                                  const QString &campo, db::Database &dbScuola, const QString &sede);

// Whether two aliases, each as its site row spells it (AliasSede, the site a window remembers),
// are the same site: they are spelt alike.
bool StessaSede(const QString &sede, const QString &altra);

// The register row (TabClassi) the class name stands for, spelt as the name first: the class as the
// register spells it and its site's alias as the row holds it.
struct ClasseRegistrata {
    QString classe;
    QString alias;
};
std::optional<ClasseRegistrata> RigaRegistroDellaClasse(db::Database &dbScuola, const QString &classe);

// Every register row, in table order (a Null alias reads as "").
QList<ClasseRegistrata> RegistroClassi(db::Database &dbScuola);

// The register's classes, each once as its first row spells it, with its rows (a class registered
// twice, or in two spellings alike but for letter case, has several), in the register's order.
using ClasseConRighe = QPair<QString, QList<ClasseRegistrata>>;
QList<ClasseConRighe> ClassiDelRegistro(const QList<ClasseRegistrata> &registro);

// The sites a name that stands for a site (a register row's alias) names among `sedi`: the one spelt
// so; failing that, every one spelt so but for letter case (older data may hold "Nord" and "NORD",
// and "nord" names both). None for an empty name.
QStringList SediDelNome(const QStringList &sedi, const QString &nome);

// The sites the register rows `registro` of the class name (SediDelNome), in the rows' order.
QStringList SediDelRegistro(const QStringList &sedi, const QString &classe, const QList<ClasseRegistrata> &registro);

// The site a class of this installation belongs to, among `sedi`, by the register rows `registro`
// (those of other classes are passed over): the site its register row names. The site part of its
// name after the school year decides only among the sites its rows name (a class registered under
// two sites, or a row spelt as two sites are but for letter case), and alone when no row names a
// site here (a Null or empty alias, a site gone), so that a site made later, whose alias the name
// carries, never takes a class the register gives another site. "" when neither names a site here.
// Every start stores the answer in the class's register rows (ConfrontaArchivi), so that from then on
// they name its site as the site's row spells it, and a site made later takes none of them.
QString SedeDellaClasse(const QStringList &sedi, const QString &classe, const QList<ClasseRegistrata> &registro);
// The same, the register read from DBscuola.mdb.
QString SedeDellaClasse(db::Database &dbScuola, const QStringList &sedi, const QString &classe);

// The classes of the site (SedeDellaClasse), each once, as the register spells it, in the register's
// order.
QStringList ClassiRegistrateDellaSede(db::Database &dbScuola, const QString &sede);

// Why a class of that name cannot be made for the site `sede`: its name does not end with the
// site's alias after the school year ("1A_2026_27_2026_27_Nord" stands for no site, or for another
// one), so that it would be listed with one site and taken for another's. "" when it can.
QString NomeFuoriSede(const QStringList &sedi, const QString &nome, const QString &sede);
