#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The radio messages of 1918 the program carries: the transcription of each message, the key of
// its day where one is known, and its reading where someone has read it. Read from the program's
// own file when asked for, never at start-up.
namespace archive {

struct Key {
    QString name;
    std::vector<int> ranks; // rank of each column, from 1
    std::string square;     // cells row by row, '?' where not known; empty where no square is known
};

enum class Status { Read, PartlyRead, Open };

struct Message {
    QString id;
    QString page;       // of the transcription
    QString ciphertext; // as printed
    QString keyName;    // empty where no known key fits
    Status status = Status::Open;
    QString reading;    // as published; empty where none is
};

struct Archive {
    QString sources;                              // who transcribed, recovered and read what
    QList<std::pair<QString, QString>> conventions; // what a mark or field of the transcription means
    std::vector<Key> keys;
    std::vector<Message> messages;

    const Key *keyOf(const Message &message) const;
};

struct Loaded {
    std::optional<Archive> archive;
    QString fault; // why the file could not be read
};

QString builtInPath();
Loaded load(const QString &path = builtInPath());

} // namespace archive
