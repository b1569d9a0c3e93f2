#include "libraries/editor_services.h"

#include "libraries/data_grid.h"
#include "print/fword.h"
#include "print/stampanti.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace libraries {

const QString ProblemiStampante =
    QStringLiteral("Ci sono problemi con la stampante: hai controllato che sia collegata e che sia accesa?");

void TornaAlMenu(Modscheda2 &m)
{
    AbilitaMenu(m);
    if (auto *principale = dynamic_cast<QWidget *>(m.finestraPrincipale())) {
        principale->show();
        principale->raise();
        principale->activateWindow();
    }
}

void SeguiArchivi(Modscheda2 &m, GrigliaDati &griglia, db::DatabasePtr Modscheda2::*archivio,
                  const std::function<void(ModelloTabella *)> &riletta)
{
    QObject::connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, &griglia, [&griglia] { griglia.scriviModifiche(); });
    QObject::connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, &griglia, [&m, &griglia, archivio, riletta] {
        if (m.*archivio)
            riletta(griglia.riapri(m.*archivio));
    });
}

ServizioStampa::ServizioStampa(Modscheda2 &m)
    : m(m)
{
}

void ServizioStampa::stampa(const QString &testo, const QString &documento)
{
    const auto stampaSu = [&](printer::Printer &stampante) {
        print::FWORD servizio(stampante);
        servizio.Text1->setPlainText(QString());
        servizio.Text1->setPlainText(testo);
        servizio.PrintTextBis();
    };
    if (m_stampante) {
        stampaSu(*m_stampante);
        return;
    }
    print::PrintJob lavoro(m.Stampa().spool(), documento);
    stampaSu(m.Stampa().printer());
}

} // namespace libraries
