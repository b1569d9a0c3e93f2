/*
 * Hashes site passwords with libsodium's Argon2 functions and checks a typed password against the
 * value stored in a site's row, replacing a matching clear password with its hash. Every libsodium
 * call goes through iniziaSodium first. The hash cost is a process-wide setting that each
 * HashPassword call reads. VerificaPasswordSede and CambiaPasswordSede open the site's row,
 * compare through PasswordCorrisponde and write back only through HashPassword.
 */
#include "main/password.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "shared/site_rows.h"
#include "shared/values.h"

#include <QDir>
#include <QSettings>
#include <atomic>
#include <sodium.h>
#include <stdexcept>

namespace {

// The field of the scuola row that holds the site's password, hashed or clear.
const QString Campo = QStringLiteral("camponullo");

// Atomic, so ImpostaCostoHash can swap it while hashes are being made; the swap hands back the old
// value so it can be restored.
std::atomic<CostoHash> costoHash{CostoHash::Interattivo};

void iniziaSodium()
{
    // sodium_init runs once, on the first call. It returns 0 or 1 on success and -1 on failure, so
    // a failure is remembered and every later call throws.
    static const bool pronto = sodium_init() >= 0;
    if (!pronto)
        throw std::runtime_error("libsodium non disponibile");
}

// Clear passwords of older data are compared through their digests, so that the time taken does
// not depend on where the texts differ or on their lengths.
bool ugualiInTempoCostante(const QByteArray &a, const QByteArray &b)
{
    unsigned char da[crypto_generichash_BYTES], db_[crypto_generichash_BYTES];
    crypto_generichash(da, sizeof da, reinterpret_cast<const unsigned char *>(a.constData()), a.size(), nullptr, 0);
    crypto_generichash(db_, sizeof db_, reinterpret_cast<const unsigned char *>(b.constData()), b.size(), nullptr, 0);
    // Both digests have the same fixed size, so texts of 3 and of 300 bytes cost one comparison of
    // equal length.
    return sodium_memcmp(da, db_, sizeof da) == 0;
}

} // namespace

QString PasswordPredefinita(const QString &cartellaDati)
{
    const QSettings impostazioni(QDir(cartellaDati).filePath(QStringLiteral("impostazioni.ini")), QSettings::IniFormat);
    const QString impostata = Rifila(impostazioni.value(QStringLiteral("sedi/PasswordPredefinita")).toString());
    const bool digitabile = !impostata.trimmed().isEmpty() && impostata.size() <= LunghezzaMassimaPassword;
    // Example: a setting of twelve characters exceeds LunghezzaMassimaPassword (10) and falls back
    // to the built-in value.
    return digitabile ? impostata : QStringLiteral("zuvoxa");
}

QString HashPassword(const QString &password)
{
    iniziaSodium();
    const QByteArray testo = password.toUtf8();
    const bool minimo = costoHash == CostoHash::Minimo;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, testo.constData(), testo.size(),
                          minimo ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimo ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("memoria insufficiente per proteggere la password");
    // The encoded string names the algorithm, cost and salt, is plain ASCII and ends with a NUL,
    // so fromLatin1 stops there.
    return QString::fromLatin1(hash);
}

CostoHash ImpostaCostoHash(CostoHash costo)
{
    return costoHash.exchange(costo);
}

bool EHashPassword(const QString &valore)
{
    // The prefix covers the encoded form of every Argon2 variant; any other value is taken as a
    // clear password.
    return valore.startsWith(QLatin1String("$argon2"));
}

bool PasswordCorrisponde(const QString &memorizzata, bool nulla, const QString &password)
{
    if (nulla)
        return false;
    iniziaSodium();
    const QByteArray testo = password.toUtf8();
    if (EHashPassword(memorizzata))
        return crypto_pwhash_str_verify(memorizzata.toLatin1().constData(), testo.constData(), testo.size()) == 0;
    return ugualiInTempoCostante(memorizzata.toUtf8(), testo);
}

EsitoPassword VerificaPasswordSede(db::Database &dbScuola, const QString &alias, const QString &digitata)
{
    const auto sede = ApriRigaSede(dbScuola, alias);
    if (sede->eof())
        return EsitoPassword::SedeMancante;
    const QVariant memorizzata = sede->value(Campo);
    const QString password = Rifila(digitata);
    const bool chiara = !EHashPassword(memorizzata.toString());
    const QString confronto = chiara ? Rifila(memorizzata.toString()) : memorizzata.toString();
    // Example: a stored clear "   " becomes "" after Rifila. Typing "x" fails, then the second
    // check against the empty text succeeds and gives SenzaPassword.
    if (password.isEmpty() || !PasswordCorrisponde(confronto, memorizzata.isNull(), password))
        return PasswordCorrisponde(confronto, memorizzata.isNull(), QString()) ? EsitoPassword::SenzaPassword
                                                                             : EsitoPassword::Errata;
    if (chiara) {
        // A field too narrow for the hash (older data), or a file that cannot be written, keeps the
        // clear password; the entry still counts.
        try {
            sede->edit();
            sede->setValue(Campo, HashPassword(password));
            sede->update();
        } catch (const db::DbError &) {
        }
    }
    return EsitoPassword::Corretta;
}

EsitoPassword CambiaPasswordSede(db::Database &dbScuola, const QString &alias, const QString &precedente,
                                 const QString &nuova)
{
    if (nuova.trimmed().isEmpty())
        return EsitoPassword::NuovaVuota;
    const auto sede = ApriRigaSede(dbScuola, alias);
    if (sede->eof())
        return EsitoPassword::SedeMancante;
    const QVariant memorizzata = sede->value(Campo);
    // A clear password of blanks is the empty one the entry asks to replace, with the box left empty.
    const QString confronto = !EHashPassword(memorizzata.toString()) && Rifila(memorizzata.toString()).isEmpty()
                                  ? QString()
                                  : memorizzata.toString();
    // The previous password is compared untrimmed, unlike at entry.
    if (!PasswordCorrisponde(confronto, memorizzata.isNull(), precedente))
        return EsitoPassword::Errata;
    sede->edit();
    // Only the new password is trimmed; the stored value is now a hash, so the next entry takes
    // the hash branch of PasswordCorrisponde.
    sede->setValue(Campo, HashPassword(Rifila(nuova)));
    sede->update();
    return EsitoPassword::Corretta;
}
