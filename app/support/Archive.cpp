#include "app/support/Archive.h"

#include "app/support/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace archive {

namespace {

struct ArchiveText {
    Q_DECLARE_TR_FUNCTIONS(Archive)
};

QString text(const QJsonObject &o, const char *field)
{
    return o.value(QLatin1String(field)).toString();
}

Texts textsFrom(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    return {text(o, "de"), text(o, "en")};
}

std::optional<Key> keyFrom(const QJsonObject &o)
{
    const QJsonValue square = o.value(QLatin1String("square"));
    if (!o.value(QLatin1String("ranks")).isArray() || !(square.isString() || square.isNull()) || text(o, "name").isEmpty())
        return std::nullopt;
    Key key{text(o, "name"), textsFrom(o.value(QLatin1String("period"))), textsFrom(o.value(QLatin1String("source"))), {},
            square.toString().toStdString()};
    for (const QJsonValue &rank : o.value(QLatin1String("ranks")).toArray()) {
        if (!rank.isDouble())
            return std::nullopt;
        key.ranks.push_back(rank.toInt());
    }
    return key;
}

std::optional<How> howFrom(const QString &text)
{
    static const std::pair<const char *, How> words[] = {
        {"as-transcribed", How::AsTranscribed}, {"length-repaired", How::LengthRepaired}, {"repaired", How::Repaired},
        {"filled", How::Filled}, {"re-read", How::ReRead}, {"withheld", How::Withheld}, {"new-2026", How::Read2026},
        {"list-2017-read", How::ReadIn2017List}, {"list-2017-partly", How::PartlyIn2017List}, {"not-read", How::NotRead}};
    for (const auto &[word, how] : words)
        if (text == QLatin1String(word))
            return how;
    return std::nullopt;
}

std::optional<Entry> entryFrom(const QJsonObject &o)
{
    const auto how = howFrom(text(o, "how"));
    if (!how || !o.value(QLatin1String("ciphertext")).isString() || text(o, "name").isEmpty())
        return std::nullopt;
    Entry e;
    e.id = text(o, "id");
    e.name = text(o, "name");
    e.inList2017 = o.value(QLatin1String("list2017")).toBool();
    e.sameAs = text(o, "sameAs");
    e.page = o.value(QLatin1String("page")).toInt();
    e.date = text(o, "date");
    e.heading = text(o, "heading");
    e.part = o.value(QLatin1String("part")).toInt();
    e.announced = o.value(QLatin1String("announced")).toInt();
    e.ciphertext = text(o, "ciphertext");
    e.keyName = text(o, "key");
    e.how = *how;
    e.edits = o.value(QLatin1String("edits")).toInt(-1);
    e.reading = text(o, "reading");
    e.confidence = text(o, "confidence");
    e.credit = text(o, "credit");
    e.note = text(o, "note");
    e.note2017 = textsFrom(o.value(QLatin1String("note2017")));
    return e;
}

// Each part of the file, read in turn; the first fault ends the reading.
QString readInto(Archive &archive, const QJsonObject &root)
{
    archive.sources = textsFrom(root.value(QLatin1String("sources")));
    archive.notice = text(root, "notice");
    for (const QJsonValue &c : root.value(QLatin1String("conventions")).toArray())
        archive.conventions.append({textsFrom(c.toObject().value(QLatin1String("name"))),
                                    textsFrom(c.toObject().value(QLatin1String("meaning")))});
    for (const QJsonValue &value : root.value(QLatin1String("keys")).toArray()) {
        const auto key = keyFrom(value.toObject());
        if (!key)
            return ArchiveText::tr("Der Schlüssel %1 ist beschädigt.").arg(archive.keys.size() + 1);
        archive.keys.push_back(*key);
    }
    for (const QJsonValue &value : root.value(QLatin1String("entries")).toArray()) {
        const auto entry = entryFrom(value.toObject());
        if (!entry || (!entry->keyName.isEmpty() && !archive.keyOf(*entry)))
            return ArchiveText::tr("Der Eintrag %1 des Funkprotokolls ist beschädigt.").arg(archive.entries.size() + 1);
        archive.entries.push_back(*entry);
    }
    if (archive.entries.empty())
        return ArchiveText::tr("Die Datei enthält keine Funksprüche.");
    return {};
}

} // namespace

QString Texts::shown() const
{
    return language::current() == Language::English && !english.isEmpty() ? english : german;
}

State Entry::state() const
{
    switch (how) {
    case How::AsTranscribed:
        return State::AsTranscribed;
    case How::LengthRepaired:
    case How::Repaired:
    case How::Filled:
    case How::ReRead:
    case How::Read2026:
    case How::ReadIn2017List:
        return State::AfterRepair;
    case How::PartlyIn2017List:
        return State::Partly;
    case How::Withheld:
    case How::NotRead:
        break;
    }
    return keyName.isEmpty() ? State::NoKey : State::NotRead;
}

const Key *Archive::keyNamed(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const Key &key) { return key.name == name; });
    return found == keys.end() ? nullptr : &*found;
}

const Entry *Archive::entryNamed(const QString &name) const
{
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.name == name; });
    if (found == entries.end())
        found = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.id == name; });
    return found == entries.end() ? nullptr : &*found;
}

QString builtInPath()
{
    return QStringLiteral(":/archive/traffic-1918.json");
}

Loaded load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, error.errorString()};
    Archive archive;
    if (const QString fault = readInto(archive, document.object()); !fault.isEmpty())
        return {std::nullopt, fault};
    return {std::move(archive), {}};
}

} // namespace archive
