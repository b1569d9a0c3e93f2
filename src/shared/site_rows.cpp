/*
 * Maps names that stand for a site onto rows of scuola and builds the queries that pick one site's
 * rows from tables keyed by site alias. AliasSedi reads the site list in table order, and SedeTra,
 * SediDelNome and RigheDellaSede resolve names against that list: exact spelling first, then a
 * match that differs only in letter case. The register functions read TabClassi and group its rows
 * by case-folded class name. SedeDellaClasse then picks each class's site from the sites its rows
 * name, falling back on the site part of the class name. Nothing is kept between calls: each
 * function that reads the database queries it again.
 */
#include "shared/site_rows.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"

#include <QHash>

QStringList AliasSedi(db::Database &dbScuola)
{
    QStringList sedi;
    const auto scuola = dbScuola.openSnapshot(QStringLiteral("SELECT aliassede FROM scuola ORDER BY rowid"));
    for (scuola->moveFirst(); !scuola->eof(); scuola->moveNext())
        sedi.append(scuola->text(QStringLiteral("aliassede")));
    return sedi;
}

QString SedeTra(const QStringList &sedi, const QString &nome)
{
    // An empty name never stands for a site, so it yields "" without looking at the list.
    return nome.isEmpty() ? QString() : db::nameAmong(sedi, nome);
}

std::unique_ptr<db::Recordset> ApriRigaSede(db::Database &dbScuola, const QString &nome)
{
    const QString sede = SedeTra(AliasSedi(dbScuola), nome);
    if (sede.isEmpty())
        return dbScuola.openRecordset(QStringLiteral(" SELECT * FROM scuola  WHERE 0"));
    // The resolved alias is the row's own spelling, so a binary match finds only that row, even
    // when another site differs from it only in letter case.
    const CondizioneSede riga = RigaDellaSede(sede);
    return dbScuola.openRecordset(QStringLiteral(" SELECT * FROM scuola  WHERE ") + riga.sql, riga.valori);
}

CondizioneSede RigheDellaSede(const QStringList &sedi, const QString &sede, const QString &campo)
{
    // A row keyed in another case than every site belongs to the first site of its case; the
    // others of that case have only the rows spelt as they are.
    bool prima = false;
    bool vista = false;
    QStringList altre;
    // Only sites alike to sede but for letter case count: prima records whether the first of them
    // in table order is spelt exactly as sede, and altre collects the other spellings once each.
    for (const QString &s : sedi) {
        if (!db::sameName(s, sede))
            continue;
        if (!vista)
            prima = s == sede;
        vista = true;
        if (s != sede && !altre.contains(s))
            altre.append(s);
    }
    // Not the first of its case group, or not in sedi at all: only rows spelt exactly as sede are
    // its own. For example, sedi ["Nord","NORD"] and sede "NORD" give "campo = ? COLLATE BINARY"
    // with ["NORD"].
    if (!prima)
        return {QStringLiteral("%1 = ? COLLATE BINARY").arg(campo), {sede}};
    // The only site of its spelling: the plain = comparison takes its rows whatever their letter
    // case, as the header's matching rule reads it.
    if (altre.isEmpty())
        return {QStringLiteral("%1 = ?").arg(campo), {sede}};
    // First of several: rows alike but for case, minus those spelt exactly as another site. With
    // ["Nord","NORD"] and sede "Nord" this gives "campo = ? AND campo COLLATE BINARY NOT IN (?)"
    // with ["Nord","NORD"], so "nord" goes to Nord and "NORD" stays with NORD.
    QVariantList valori{sede};
    QStringList segnaposto;
    for (const QString &altra : altre) {
        valori.append(altra);
        segnaposto.append(QStringLiteral("?"));
    }
    return {QStringLiteral("%1 = ? AND %1 COLLATE BINARY NOT IN (%2)").arg(campo, segnaposto.join(QStringLiteral(", "))),
            valori};
}

CondizioneSede RigaDellaSede(const QString &sede)
{
    return {QStringLiteral("aliassede = ? COLLATE BINARY"), {sede}};
}

std::unique_ptr<db::Recordset> ApriRigheDellaSede(db::Database &archivio, const QString &tabella,
                                                  const QString &campo, db::Database &dbScuola, const QString &sede)
{
    // The site's own row, spelt as it, before any spelt otherwise (a row older data keyed so, or one
    // a site of that other spelling left when it went), whatever their order in the table.
    const CondizioneSede condizione = RigheDellaSede(AliasSedi(dbScuola), sede, campo);
    // The sede appended last binds the ORDER BY placeholder, so it must come after the condition's
    // values, which bind the WHERE placeholders.
    return archivio.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3 = ? COLLATE BINARY DESC, rowid")
                                      .arg(db::quoteIdentifier(tabella), condizione.sql, campo),
                                  condizione.valori + QVariantList{sede});
}

bool StessaSede(const QString &sede, const QString &altra)
{
    // The comparison is exact, so "Nord" and "NORD" are different sites; both arguments are
    // expected to be spelt as their rows are.
    return sede == altra;
}

std::optional<ClasseRegistrata> RigaRegistroDellaClasse(db::Database &dbScuola, const QString &classe)
{
    // The field folds A to Z as every name is matched; the row spelt exactly comes first.
    const auto registro = dbScuola.openSnapshot(QStringLiteral("SELECT classe, alias FROM TabClassi WHERE classe = ? "
                                                               "ORDER BY classe = ? COLLATE BINARY DESC, rowid"),
                                                {classe, classe});
    if (registro->eof())
        return std::nullopt;
    return ClasseRegistrata{registro->text(QStringLiteral("classe")), registro->text(QStringLiteral("alias"))};
}

QList<ClasseRegistrata> RegistroClassi(db::Database &dbScuola)
{
    QList<ClasseRegistrata> registro;
    const auto righe = dbScuola.openSnapshot(QStringLiteral("SELECT classe, alias FROM TabClassi ORDER BY rowid"));
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        registro.append({righe->text(QStringLiteral("classe")), righe->text(QStringLiteral("alias"))});
    return registro;
}

QList<ClasseConRighe> ClassiDelRegistro(const QList<ClasseRegistrata> &registro)
{
    QList<ClasseConRighe> classi;
    // dove maps each case-folded name to its group's index in classi, so rows of "1a" and "1A"
    // join the group opened by whichever came first.
    QHash<QString, qsizetype> dove;
    for (const ClasseRegistrata &riga : registro) {
        const QString chiave = db::foldedName(riga.classe);
        if (!dove.contains(chiave)) {
            dove.insert(chiave, classi.size());
            classi.append({riga.classe, {}});
        }
        classi[dove.value(chiave)].second.append(riga);
    }
    return classi;
}

QStringList SediDelNome(const QStringList &sedi, const QString &nome)
{
    if (nome.isEmpty())
        return {};
    // An exact spelling names only its own site, even when others differ from it only in case.
    // With sedi ["Nord","NORD"], "Nord" gives ["Nord"] and "nord" gives both.
    if (sedi.contains(nome))
        return {nome};
    QStringList simili;
    for (const QString &sede : sedi)
        if (db::sameName(sede, nome))
            simili.append(sede);
    return simili;
}

QStringList SediDelRegistro(const QStringList &sedi, const QString &classe, const QList<ClasseRegistrata> &registro)
{
    QStringList nominate;
    // Only rows of this class count, compared regardless of case, and each site is gathered once,
    // in the order first seen.
    for (const ClasseRegistrata &riga : registro)
        if (db::sameName(riga.classe, classe))
            for (const QString &sede : SediDelNome(sedi, riga.alias))
                if (!nominate.contains(sede))
                    nominate.append(sede);
    return nominate;
}

QString SedeDellaClasse(const QStringList &sedi, const QString &classe, const QList<ClasseRegistrata> &registro)
{
    const QStringList nominate = SediDelRegistro(sedi, classe, registro);
    const QString delNome = AliasSedeDi(classe);
    // No row names a site here, so the site part of the class name alone decides among all the
    // sites.
    if (nominate.isEmpty())
        return SedeTra(sedi, delNome);
    // Of the sites its rows name, the one its name carries; its first row's when it carries none.
    const QString scelta = SedeTra(nominate, delNome);
    return scelta.isEmpty() ? nominate.first() : scelta;
}

QString SedeDellaClasse(db::Database &dbScuola, const QStringList &sedi, const QString &classe)
{
    return SedeDellaClasse(sedi, classe, RegistroClassi(dbScuola));
}

QStringList ClassiRegistrateDellaSede(db::Database &dbScuola, const QString &sede)
{
    const QStringList sedi = AliasSedi(dbScuola);
    QStringList classi;
    // Each class is judged only by its own grouped rows, so the register is read once for all
    // classes. The site is compared spelt exactly, as StessaSede does.
    for (const auto &[classe, righe] : ClassiDelRegistro(RegistroClassi(dbScuola)))
        if (StessaSede(SedeDellaClasse(sedi, classe, righe), sede))
            classi.append(classe);
    return classi;
}

QString NomeFuoriSede(const QStringList &sedi, const QString &nome, const QString &sede)
{
    const QString parte = AliasSedeDi(nome);
    // The name fits when its site part resolves, exact spelling first, to the very alias sede
    // spells. Otherwise the message quotes what that part holds.
    if (SedeTra(sedi, parte) == sede)
        return {};
    return QStringLiteral("La classe %1 non è stata creata: dopo l'anno scolastico il suo nome deve avere il nome della "
                          "sede in uso, %2 (per esempio 1A_2026_27_%2), ma ha «%3». Scrivi nelle caselle solo la "
                          "classe e la sezione.")
        .arg(nome, sede, parte);
}
