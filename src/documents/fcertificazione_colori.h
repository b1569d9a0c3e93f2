#pragma once

#include "platform/db/database.h"
#include "shared/site_rows.h"
#include "shared/state.h"

#include <QColor>
#include <QString>

class QWidget;

// What the files of the certificate window share: its colours, the captions of the advance switch,
// the painting of a control's background, and where it reads the site's row.
namespace certificato {

inline const QColor Evidenziata(255, 192, 255);
inline const QColor RigaPari(255, 224, 192);
inline const QColor RigaDispari(255, 255, 192);
inline const QColor ColoreVoto(255, 192, 192);
inline const QColor Acceso(192, 255, 192);
inline const QColor Spento(192, 192, 192);
inline const QColor AvanzamentoAcceso(255, 128, 255);
inline const QColor Premuto(255, 255, 192);
inline const QColor Bianco(255, 255, 255);

inline const QString Label3Acceso = QStringLiteral(
    "Per inserire le valutazioni, c'è l'avanzamento automatico. Clicca qui per disabilitarlo. Per modificare le "
    "valutazioni, clicca qui, poi clicca su una delle competenze, poi sul voto.");
inline const QString Label3Riacceso = QStringLiteral(
    "Per inserire le valutazioni, c'è l'avanzamento automatico. Clicca qui per disabitarlo. Se vuoi modificare una o "
    "più valutazioni, clicca qui, poi su una delle competenze.");
inline const QString Label3Spento = QStringLiteral(
    "Clicca sui testi per inserire, accanto, le valutazioni. Oppure clicca qui per rimettere in funzione "
    "l'avanzamento automatico.");

// The site's row of TabTrasvers.
inline std::unique_ptr<db::Recordset> RigaSede(Modscheda2 &m, const QString &sede)
{
    return ApriRigheDellaSede(*m.DBIndicatori, QStringLiteral("TabTrasvers"), QStringLiteral("alias"), *m.DBScuola,
                              sede);
}
// The fields of a class table that holds the certificate's; an older one has fewer.
constexpr int CampiCertificazione = 85;

// A control's background, kept as its property "sfondo" and painted through the palette; without
// one the control shows its ordinary colour.
void colora(QWidget *w, const QColor &c);
void coloreFaccia(QWidget *w);
QColor sfondo(const QWidget *w);

} // namespace certificato
