#pragma once

#include <QString>

class Modscheda2;

// A class to be made: class year, section, school-year code and how many placeholder pupils.
struct DatiNuovaClasse {
    QString ClasseNuova;
    QString SezioneNuova;
    QString AnnoNuovo;
    qint16 NumeroAlunni = 0;
};

// The class-table name of the new class at the site: "3A_2026_27_Nord".
QString NomeNuovaClasse(const DatiNuovaClasse &dati, const QString &alias);
// The class year, section and year code read back from a class-table name.
DatiNuovaClasse DatiDalNome(const QString &nomeClasse, qint16 numeroAlunni);

// NuovaTabAlunni: writes the placeholder rows of term 1, pupils 1 to NumeroAlunni ("ZZcodice1",
// "zzCOGNOME1", ...), into the existing class table, for the site AliasSede of grade GradoScuola.
void NuovaTabAlunni(Modscheda2 &m, const QString &tabella, const DatiNuovaClasse &dati);

// Makes the class NomeClasse at the site AliasSede: its table, its placeholder rows and its row of
// the class register, all together or (on any failure, which reaches the caller) none of them.
// The term becomes 1.
void CreaClasse(Modscheda2 &m, const DatiNuovaClasse &dati);
