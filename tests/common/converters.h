#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

// Offices that stand in for the one that turns the printed documents into PDF.

// A stand-in for the one-shot converter: for every document it writes into --outdir a one-page PDF
// "DOCUMENTO <marker>" for the first of the markers the document holds; for a document that holds
// none, nothing, as an office says nothing of a document it cannot read. A joined document is read
// part by part (each after the first starts with \pgnrestart\pard\plain), a page for each, and
// gives nothing when one of its parts holds no marker.
class StandInConverter {
public:
    StandInConverter(const QString &folder, const QStringList &markers);
    QString program;
};

// A converter that never ends; it leaves its process id beside it ("<program>.pid").
QString SleepingConverter(const QString &folder);

// Clicks Annulla of the progress of a print being prepared, once `when` holds.
class CancelsThePreparation {
public:
    explicit CancelsThePreparation(std::function<bool()> when = [] { return true; });
    // What the progress showed as it was cancelled: its title and its count of documents.
    QStringList seen;

private:
    QTimer m_timer;
};
