#include "app/support/Archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace archive {

namespace {

struct ArchiveText {
    Q_DECLARE_TR_FUNCTIONS(Archive)
};

std::optional<Key> keyFrom(const QString &name, const QJsonValue &value)
{
    const QJsonArray parts = value.toArray();
    if (parts.size() != 2 || !parts[0].isArray() || !(parts[1].isString() || parts[1].isNull()))
        return std::nullopt;
    Key key{name, {}, parts[1].toString().toStdString()};
    for (const QJsonValue &rank : parts[0].toArray()) {
        if (!rank.isDouble())
            return std::nullopt;
        key.ranks.push_back(rank.toInt());
    }
    return key;
}

std::optional<Status> statusFrom(const QString &text)
{
    if (text == QLatin1String("read"))
        return Status::Read;
    if (text == QLatin1String("partly read"))
        return Status::PartlyRead;
    if (text == QLatin1String("open"))
        return Status::Open;
    return std::nullopt;
}

std::optional<Message> messageFrom(const QJsonObject &o)
{
    const auto status = statusFrom(o.value(QLatin1String("status")).toString());
    if (!status || !o.value(QLatin1String("ciphertext")).isString())
        return std::nullopt;
    return Message{o.value(QLatin1String("id")).toString(), o.value(QLatin1String("childs_page")).toString(),
                   o.value(QLatin1String("ciphertext")).toString(), o.value(QLatin1String("key")).toString(),
                   *status, o.value(QLatin1String("reading")).toString()};
}

} // namespace

const Key *Archive::keyOf(const Message &message) const
{
    for (const Key &key : keys)
        if (!message.keyName.isEmpty() && key.name == message.keyName)
            return &key;
    return nullptr;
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
    const QJsonObject root = document.object();
    Archive archive;
    archive.sources = root.value(QLatin1String("what")).toString();
    const QJsonObject conventions = root.value(QLatin1String("conventions")).toObject();
    for (auto it = conventions.begin(); it != conventions.end(); ++it)
        archive.conventions.append({it.key(), it.value().toString()});
    const QJsonObject keys = root.value(QLatin1String("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const auto key = keyFrom(it.key(), it.value());
        if (!key)
            return {std::nullopt, ArchiveText::tr("Der Schlüssel „%1“ ist beschädigt.").arg(it.key())};
        archive.keys.push_back(*key);
    }
    for (const QJsonValue &value : root.value(QLatin1String("messages")).toArray()) {
        const auto message = messageFrom(value.toObject());
        if (!message)
            return {std::nullopt, ArchiveText::tr("Die Nachricht %1 ist beschädigt.").arg(archive.messages.size() + 1)};
        archive.messages.push_back(*message);
    }
    if (archive.messages.empty())
        return {std::nullopt, ArchiveText::tr("Die Datei enthält keine Nachrichten.")};
    return {std::move(archive), {}};
}

} // namespace archive
