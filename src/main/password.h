#pragma once

#include <QString>

namespace db {
class Database;
}

// Site passwords are kept in field camponullo of scuola as Argon2id hashes, never in clear. A clear
// password left by older data is still accepted, once: the entry that matches it stores its hash.

// The most characters a password box takes.
constexpr int LunghezzaMassimaPassword = 10;

// The password given to a site made by hand or by the reconciliation: setting
// sedi/PasswordPredefinita of impostazioni.ini in the data folder, trimmed; "zuvoxa" when it is not
// set, blank, or longer than a password box takes (a site given it could never be entered).
QString PasswordPredefinita(const QString &cartellaDati);

// The stored form of a password.
QString HashPassword(const QString &password);
bool EHashPassword(const QString &valore);

// The cost of the hashes made from now on. The program keeps the interactive limits; the tests
// that do not test hashing take the cheapest ones to run quickly. A hash names its own cost, so
// checking a password reads either alike. Returns the cost in force before.
enum class CostoHash { Interattivo, Minimo };
CostoHash ImpostaCostoHash(CostoHash costo);

// Whether the password matches the stored value (a hash, or a clear password of older data, both
// compared in constant time). A null stored value never matches.
bool PasswordCorrisponde(const QString &memorizzata, bool nulla, const QString &password);

enum class EsitoPassword { SedeMancante, Errata, Corretta, NuovaVuota, SenzaPassword };

// The entry check of a site: the password typed, trimmed, against the site's stored password
// (trimmed when it is a clear one). A match against a clear password replaces it with its hash.
// An empty password never opens a site, as it can never be set: a site whose stored password is
// empty (older data) gives SenzaPassword whatever is typed, until one is set; an empty entry is
// otherwise wrong.
EsitoPassword VerificaPasswordSede(db::Database &dbScuola, const QString &alias, const QString &digitata);

// Second step of a password change: when the previous password (as typed, not trimmed) matches the
// stored one (an empty box matching a clear password of blanks), stores the hash of the new
// password, trimmed. A new password of blanks only (or
// nothing) is refused (NuovaVuota) before anything is read: an empty box would then open the site.
EsitoPassword CambiaPasswordSede(db::Database &dbScuola, const QString &alias, const QString &precedente,
                                 const QString &nuova);
