/*
 * Tests the handling of site passwords: hashing and matching, the default password read from the
 * data folder's settings file, and checking or changing the password stored in the scuola table.
 * The fixture writes a clear password, with spaces around it, into camponullo of the row with
 * alias 'ScuolaDiRiserva'. campo() reads that raw value back, so each test can see whether an
 * entry left it as clear text or replaced it with a hash.
 */
#include "main/main_fixture.h"
#include "main/password.h"
#include "platform/db/database.h"

#include <QFile>
#include <QSettings>
#include <sodium.h>

namespace {

class PasswordTest : public DatiAvvio {
protected:
    // prepara() runs first, and the stored value is then overwritten, so every test starts from
    // the same clear, space-padded password.
    PasswordTest()
    {
        prepara();
        m->DBScuola->execute("UPDATE scuola SET camponullo = ? WHERE aliassede = 'ScuolaDiRiserva'", {memorizzata});
    }

    QVariant campo() const
    {
        return m->DBScuola->openRecordset("SELECT camponullo FROM scuola WHERE aliassede = 'ScuolaDiRiserva'")
            ->value(0);
    }

    // Kept as a QVariant so it can be compared directly with the raw value that campo() returns.
    QVariant memorizzata = QStringLiteral(" Segreta1 "); // a clear password of older data
    // The table holds 'ScuolaDiRiserva', so these lookups only work if the alias is matched
    // regardless of case.
    const QString sede = QStringLiteral("scuoladiriserva"); // looked up without regard to case
};

TEST(Password, HashIsVerifiedExactlyAndNullNeverMatches)
{
    // ImpostaCostoHash returns the setting it replaced, and the destructor puts that setting back
    // on any exit from the test.
    struct CostoReale {
        CostoHash prima = ImpostaCostoHash(CostoHash::Interattivo);
        ~CostoReale() { ImpostaCostoHash(prima); }
    } costo;
    const QString hash = HashPassword("Zuvoxa");
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    // The interactive limits exactly, not any weaker setting.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(hash.toLatin1().constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    // Hashing the same text twice gives different strings because each hash gets its own salt.
    EXPECT_NE(hash, HashPassword("Zuvoxa")); // salted
    EXPECT_TRUE(PasswordCorrisponde(hash, false, "Zuvoxa"));
    // Case matters when checking a hash.
    EXPECT_FALSE(PasswordCorrisponde(hash, false, "zuvoxa"));
    EXPECT_FALSE(PasswordCorrisponde(hash, false, "Zuvoxa "));
    // A stored value that is not a hash is compared as plain text.
    EXPECT_TRUE(PasswordCorrisponde("abc", false, "abc"));
    EXPECT_FALSE(PasswordCorrisponde("abc", false, "abcd"));
    // An empty stored value matches nothing here, not even an empty entry.
    EXPECT_FALSE(PasswordCorrisponde("", true, ""));
}

TEST_F(PasswordTest, DefaultPasswordIsASettingOfTheDataFolder)
{
    EXPECT_EQ(PasswordPredefinita(dati), "zuvoxa");
    // The QSettings temporary is destroyed at the end of the statement, which writes the key to
    // the file before the next read.
    QSettings(dati + "/impostazioni.ini", QSettings::IniFormat).setValue("sedi/PasswordPredefinita", "Nuova2026");
    EXPECT_EQ(PasswordPredefinita(dati), "Nuova2026");
    QSettings(dati + "/impostazioni.ini", QSettings::IniFormat).setValue("sedi/PasswordPredefinita", "  ");
    // A value made only of spaces counts as no setting.
    EXPECT_EQ(PasswordPredefinita(dati), "zuvoxa"); // never a blank password for a new site
}

TEST_F(PasswordTest, LegacyClearPasswordIsAcceptedOnceThenStoredHashed)
{
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, "segreta1"), EsitoPassword::Errata);
    EXPECT_EQ(campo(), memorizzata); // a wrong password changes nothing

    // Extra spaces around the typed text are still accepted against the padded clear value, and
    // this success replaces it with a hash.
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, "  Segreta1 "), EsitoPassword::Corretta);
    const QString hash = campo().toString();
    EXPECT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, "Segreta1"), EsitoPassword::Corretta);
    EXPECT_EQ(campo().toString(), hash); // a hash is not rewritten
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, "Altrove", "Segreta1"), EsitoPassword::SedeMancante);

    // NULL is refused as Errata, unlike the empty values in the next test, which give
    // SenzaPassword.
    m->DBScuola->execute("UPDATE scuola SET camponullo = NULL");
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, ""), EsitoPassword::Errata);
}

// An empty password of older data, in clear or as the hash an earlier entry made of it, opens
// nothing until a real one is set; the previous password of that change is the empty one.
TEST_F(PasswordTest, AnEmptyStoredPasswordMustBeReplacedBeforeTheSiteOpens)
{
    for (const QVariant &vuota : {QVariant(""), QVariant("  "), QVariant(HashPassword(""))}) {
        m->DBScuola->execute("UPDATE scuola SET camponullo = ? WHERE aliassede = 'ScuolaDiRiserva'", {vuota});
        // Even the default password is refused while the stored one is empty.
        for (const QString digitata : {"", "  ", "zuvoxa"})
            EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, digitata), EsitoPassword::SenzaPassword)
                << vuota.toString().left(10).toStdString() << " / '" << digitata.toStdString() << "'";
        EXPECT_EQ(campo(), vuota); // nothing is stored by a refused entry
        EXPECT_EQ(CambiaPasswordSede(*m->DBScuola, sede, "", "Nuova"), EsitoPassword::Corretta);
        EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, ""), EsitoPassword::Errata);
        EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, "Nuova"), EsitoPassword::Corretta);
    }
}

TEST_F(PasswordTest, ChangeNeedsThePreviousPasswordAsTyped)
{
    EXPECT_EQ(CambiaPasswordSede(*m->DBScuola, sede, "Segreta1", "x"), EsitoPassword::Errata); // clear one untrimmed
    EXPECT_EQ(CambiaPasswordSede(*m->DBScuola, sede, " Segreta1 ", " Nuova "), EsitoPassword::Corretta);
    EXPECT_TRUE(campo().toString().startsWith("$argon2id$"));
    // The previous password given for a change must match as typed, yet the check that follows
    // accepts a different spacing.
    EXPECT_EQ(CambiaPasswordSede(*m->DBScuola, sede, "Nuova ", "Altra"), EsitoPassword::Errata);
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, " Nuova"), EsitoPassword::Corretta);
    EXPECT_EQ(CambiaPasswordSede(*m->DBScuola, "Altrove", "Nuova", "Altra"), EsitoPassword::SedeMancante);
    // Blank or whitespace-only new passwords are refused, and the stored password stays as it was.
    for (const QString vuota : {"", "   ", "\t"})
        EXPECT_EQ(CambiaPasswordSede(*m->DBScuola, sede, " Nuova ", vuota), EsitoPassword::NuovaVuota);
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, "Nuova"), EsitoPassword::Corretta);
    EXPECT_EQ(VerificaPasswordSede(*m->DBScuola, sede, ""), EsitoPassword::Errata);
}

} // namespace
