#pragma once

class Modscheda2;

// "Aggiorna il numero dei campi": brings the class tables, scuola and Stampa up to the current
// layout, runs the report window's checks and shows the report. The shared record sets on the
// tables it alters are closed first and opened again after: RstAlunni on the current term's rows
// and the pupil it stood on (none when no class was open), RstScuola and RstStampa on the site.
// A failure is told (how many classes were done, and why), and the checks run once more, each
// going on after its own failure, so the report says as much as can be known.
void AggiornaArchivi(Modscheda2 &m);

// The menu item: the report emptied, then the upgrade.
void MnNumeroCampi_Click(Modscheda2 &m);
