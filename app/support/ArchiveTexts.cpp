#include "app/support/ArchiveTexts.h"

#include "app/support/ArchiveFinder.h"
#include "app/support/Language.h"
#include "cipher/PeriodKeys.h"

#include <QCoreApplication>
#include <QDate>

namespace archive {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ArchiveTexts)
};

} // namespace

QString stateName(State state)
{
    switch (state) {
    case State::AsTranscribed:
        return Text::tr("gelesen wie abgeschrieben");
    case State::AfterRepair:
        return Text::tr("gelesen nach Reparatur");
    case State::Partly:
        return Text::tr("teilweise gelesen");
    case State::NotRead:
        return Text::tr("nicht gelesen");
    case State::NoKey:
        break;
    }
    return Text::tr("kein Schlüssel bekannt");
}

QString howRead(const Entry &entry)
{
    switch (entry.how) {
    case How::AsTranscribed:
        return Text::tr("Mit dem Schlüssel seiner Periode gelesen, wie abgeschrieben.");
    case How::LengthRepaired:
        return Text::tr("Mit dem Schlüssel seiner Periode gelesen, nachdem Symbole eingefügt oder entfernt wurden.");
    case How::Repaired:
        return Text::tr("Mit dem bekannten Schlüssel gelesen, nach einer Reparatur mit %n Änderungen.", nullptr, entry.edits);
    case How::Filled:
        return Text::tr("Mit dem bekannten Schlüssel gelesen, die unlesbaren Symbole ergänzt.");
    case How::ReRead:
        return Text::tr("Mit dem bekannten Schlüssel gelesen, nachdem Symbole im Bild der Seite neu gelesen wurden.");
    case How::Withheld:
        return Text::tr("Eine Reparatur mit dem bekannten Schlüssel wurde versucht; der Datensatz gibt keinen Text.");
    case How::Read2026:
        return Text::tr("Im Oktober 2026 neu gelesen.");
    case How::ReadIn2017List:
        return Text::tr("Von den Lesern der Liste von 2017 gelesen, nach einer Reparatur.");
    case How::PartlyIn2017List:
        return Text::tr("Von den Lesern der Liste von 2017 teilweise gelesen.");
    case How::NotRead:
        break;
    }
    return entry.keyName.isEmpty() ? Text::tr("Nicht gelesen; kein Schlüssel bekannt.") : Text::tr("Nicht gelesen.");
}

QString dateText(const QString &isoDate)
{
    const QLocale locale = language::locale();
    if (const QDate day = QDate::fromString(isoDate, Qt::ISODate); day.isValid())
        return locale.toString(day, language::current() == Language::English ? QStringLiteral("d MMMM yyyy")
                                                                             : QStringLiteral("d. MMMM yyyy"));
    if (const QDate month = QDate::fromString(isoDate + QStringLiteral("-01"), Qt::ISODate); month.isValid())
        return locale.toString(month, QStringLiteral("MMMM yyyy"));
    return isoDate;
}

QString keyText(const Key *key)
{
    if (!key)
        return Text::tr("keiner bekannt");
    if (key->square.empty())
        return Text::tr("%1 (nur die Transposition)").arg(key->name);
    if (const std::size_t unknown = periodkeys::unknownCells(key->square); unknown > 0)
        return Text::tr("%1 (%n Felder unbekannt)", nullptr, int(unknown)).arg(key->name);
    return key->name;
}

QString symbolsText(const Entry &entry, int received)
{
    if (entry.announced > 0 && entry.announced != received)
        return Text::tr("%1 (der Kopf nennt %2)").arg(received).arg(entry.announced);
    return QString::number(received);
}

QString sourceName(const Entry &entry)
{
    return entry.inList2017 ? Text::tr("Liste 2017") : Text::tr("Protokoll");
}

QList<std::pair<QString, QString>> detailsOf(const Archive &archive, const Entry &e)
{
    QList<std::pair<QString, QString>> details;
    details.append({Text::tr("Funkspruch:"), e.inList2017 ? Text::tr("%1, in der Abschrift der Liste von 2017").arg(e.name)
                                                          : Text::tr("%1, im Datensatz %2").arg(e.name, e.id)});
    if (!e.sameAs.isEmpty())
        details.append({Text::tr("Dieselbe Aufnahme:"), e.inList2017 ? Text::tr("%1 im Protokoll").arg(e.sameAs)
                                                                     : Text::tr("%1 in der Liste von 2017").arg(e.sameAs)});
    details.append({Text::tr("Seite und Tag:"), Text::tr("Seite %1 des Protokolls, %2").arg(e.page).arg(dateText(e.date))});
    if (!e.heading.isEmpty())
        details.append({Text::tr("Kopf:"), e.part > 0 ? Text::tr("%1 (Teil %2)").arg(e.heading).arg(e.part) : e.heading});
    const int received = receivedSymbols(e);
    details.append({Text::tr("Symbole:"), e.announced > 0
                                              ? Text::tr("%1 empfangen, %2 im Kopf angekündigt").arg(received).arg(e.announced)
                                              : Text::tr("%1 empfangen, keine Zahl im Kopf").arg(received)});
    if (const Key *key = archive.keyOf(e))
        details.append({Text::tr("Schlüssel:"), Text::tr("%1, %2; %n Spalten; gefunden von %3", nullptr, int(key->ranks.size()))
                                                    .arg(keyText(key), key->period.shown(), key->source.shown())});
    details.append({Text::tr("Stand:"), howRead(e)});
    if (!e.note2017.shown().isEmpty())
        details.append({Text::tr("Anmerkung:"), e.note2017.shown()});
    QStringList remarks;
    for (const QString &remark : {e.confidence, e.credit, e.note})
        if (!remark.isEmpty())
            remarks << remark;
    if (!remarks.isEmpty())
        details.append({Text::tr("Anmerkungen des Datensatzes (in seinen Worten, englisch):"), remarks.join(QStringLiteral("; "))});
    return details;
}

} // namespace archive
