#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The radio messages of 1918 the program carries: every entry of Childs's intercept log with the
// key of its period where one is known and its reading where someone has read it, and the 22
// messages of the list of unsolved ones of 2017 with their own transcriptions. Read from the
// program's own file when asked for, never at start-up.
namespace archive {

// A text of the data in both languages of the interface.
struct Texts {
    QString german, english;
    QString shown() const; // in the interface's language
};

struct Key {
    QString name;
    Texts period;
    Texts source;           // who recovered it
    std::vector<int> ranks; // rank of each column, from 1
    std::string square;     // cells row by row, '?' where not known; empty where no square is known
};

// How an entry of the log was read, in the data set's account.
enum class How {
    AsTranscribed,  // under its period's key, as transcribed
    LengthRepaired, // symbols put in or taken out
    Repaired,       // a repair under the known key, with its number of edits
    Filled,         // unread symbols filled under the known key
    ReRead,         // symbols read again from the page's image
    Withheld,       // a repair was tried, its text not given
    Read2026,       // a new reading of 2026
    ReadIn2017List, // read by the readers of the list of 2017, after a repair
    PartlyIn2017List,
    NotRead,
};

// What a user looks for: the state of an entry.
enum class State { AsTranscribed, AfterRepair, Partly, NotRead, NoKey };

// An entry of the log, or a message of the list of 2017 in that list's own transcription: the
// two stand side by side, each naming the other.
struct Entry {
    QString id;        // the data set's own, from the page of the printed log; the list's name
    QString name;      // by Childs's page, as the list of 2017 names its messages ("p176B1", "p176b")
    bool inList2017 = false;
    QString sameAs;    // the same intercept in the other source, where it is in both
    int page = 0;      // Childs's page
    QString date;      // ISO, "1918-11-10", or the month alone where the day is not known
    QString heading;   // as in the log
    int part = 0;      // of a message sent in parts; 0 where none is given
    int announced = 0; // symbols the heading announces; 0 where it gives none
    QString ciphertext;
    QString keyName;   // empty where no key is known
    How how = How::NotRead;
    int edits = -1;    // of a repair, where the data set gives them
    QString reading;   // empty where none is
    QString confidence, credit, note; // the data set's remarks, in its words
    Texts note2017;    // what later readers found of a message of the list of 2017

    State state() const;
};

struct Archive {
    Texts sources; // who transcribed, recovered and read what
    QString notice; // the data set's licence
    QList<std::pair<Texts, Texts>> conventions; // what a mark or field of the transcription means
    std::vector<Key> keys;
    std::vector<Entry> entries; // the log in its order, each message of the list of 2017 after its entry

    const Key *keyNamed(const QString &name) const;
    const Key *keyOf(const Entry &entry) const { return keyNamed(entry.keyName); }
    // By its name, or else by the data set's id.
    const Entry *entryNamed(const QString &name) const;
};

struct Loaded {
    std::optional<Archive> archive;
    QString fault; // why the file could not be read
};

QString builtInPath();
Loaded load(const QString &path = builtInPath());

} // namespace archive
