/*
 * Checks the certificate sentence builders with tables of inputs and exact expected strings,
 * spacing included, above all how case and null inputs choose between forms.
 */
#include "print/certificates/testi_attestato.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace print;

TEST(TestiAttestato, FraseFrequenzaByAttendanceAndSex)
{
    const QString valida = QStringLiteral(" Ai fini della validità dell’anno, %1 ha conseguito una frequenza di almeno "
                                          "tre quarti dell’orario annuale personalizzato.");
    const QString nonValida = QStringLiteral(" Ai fini della validità dell’anno, %1 NON ha conseguito una frequenza di "
                                             "almeno tre quarti dell’orario annuale personalizzato.");
    struct Caso {
        QString frequenza;
        QString sesso;
        QString attesa;
    };
    // Only lower-case "no" gives the NON sentence, and only "F" gives l'alunna; "NO", "" and "f"
    // fall to the other form.
    const Caso casi[] = {
        {"no", "F", nonValida.arg("l'alunna")}, {"no", "M", nonValida.arg("l'alunno")},
        {"si", "F", valida.arg("l'alunna")},    {"", "f", valida.arg("l'alunno")},
        {"NO", "", valida.arg("l'alunno")},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FraseFrequenza(c.frequenza, c.sesso), c.attesa) << c.frequenza.toStdString() << c.sesso.toStdString();
}

TEST(TestiAttestato, GradeLineOnlyUnderAnInstituteTitle)
{
    const QString grado = QStringLiteral("Scuola Primaria");
    struct Caso {
        QString titolo;
        bool riga;
    };
    // "istituto" counts as a whole word in any case, a leading space included, but not inside
    // "Istitutox".
    const Caso casi[] = {{"Istituto Comprensivo", true}, {"ISTITUTO", true},  {" istituto x", true},
                         {"Istitutox", false},           {"Scuola", false}, {"", false}};
    for (const Caso &c : casi)
        EXPECT_EQ(RigaGradoScuola(c.titolo, grado), c.riga ? grado : QString("")) << c.titolo.toStdString();
}

TEST(TestiAttestato, BirthLineAndPlaceAndDate)
{
    const QVariant data(QDate(2000, 5, 3));
    EXPECT_EQ(RigaNascita("F", "Roma", data), "nata a Roma il 03/05/2000");
    EXPECT_EQ(RigaNascita("f", "Roma", data), "nato a Roma il 03/05/2000");
    // Null sex and place give the masculine form and an empty place between two spaces.
    EXPECT_EQ(RigaNascita(QVariant(), QVariant(), data), "nato a  il 03/05/2000");
    // Three spaces separate the place from "il", and the date is day/month/year; null inputs leave
    // only that fixed text.
    EXPECT_EQ(LuogoEData("Bari", QDate(2011, 6, 10)), "Bari   il 10/06/2011");
    EXPECT_EQ(LuogoEData(QVariant(), QVariant()), "   il ");
}
