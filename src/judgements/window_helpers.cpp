#include "judgements/window_helpers.h"

#include "grades/fstampafoglio.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>

namespace giudizi {

void OccupaSchermo(QWidget &finestra)
{
    if (const QScreen *schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->availableGeometry();
        finestra.setGeometry(area.left(), area.top(), area.width(), area.height());
    }
}

void ScorriInsieme(QListWidget &a, QListWidget &b)
{
    for (QListWidget *lista : {&a, &b}) {
        lista->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        lista->setUniformItemSizes(true);
        // Both lists keep a horizontal bar, so that they show the same number of lines.
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    QObject::connect(a.verticalScrollBar(), &QScrollBar::valueChanged, b.verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(b.verticalScrollBar(), &QScrollBar::valueChanged, a.verticalScrollBar(), &QScrollBar::setValue);
}

void SpostaAlunno(Modscheda2 &m, db::Recordset &alunni, Spostamento verso)
{
    switch (verso) {
    case Spostamento::Primo:
        alunni.moveFirst();
        break;
    case Spostamento::Precedente:
        alunni.movePrevious();
        if (alunni.bof()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Questo è il primo"));
            alunni.moveNext();
        }
        break;
    case Spostamento::Successivo:
        alunni.moveNext();
        if (alunni.eof()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Questo è l'ultimo"));
            alunni.moveLast();
        }
        break;
    case Spostamento::Ultimo:
        alunni.moveLast();
        break;
    }
}

void MostraFoglioVoti(Modscheda2 &m)
{
    if (m.Chiamata == chiamate::StampaAttestato)
        m.Chiamata.clear();
    PreparaStampaFoglio(m);
}

void CopiaNegliAppunti(const QString &testo)
{
    QClipboard *appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(testo);
}

std::optional<QString> TestoDagliAppunti()
{
    const QMimeData *dati = QGuiApplication::clipboard()->mimeData();
    if (!dati || !dati->hasText())
        return std::nullopt;
    return dati->text();
}

} // namespace giudizi
