#pragma once

#include "app/support/Archive.h"

#include <optional>
#include <vector>

// Finding messages in the archive: by key, state, source, call sign and the words of a reading,
// in the order asked for. The archive's window and the command line ask the same questions.
namespace archive {

enum class Order { Page, Date, Length };

struct Filter {
    QString keyName; // empty: under any key or none
    std::optional<State> state;
    bool list2017Only = false;
    QString callSign;  // a word of the heading, in any case
    QString inReading; // letters and digits the reading holds, blanks and case aside
    Order order = Order::Page;
};

// The symbols received, as the transcription gives them.
int receivedSymbols(const Entry &entry);

// The entries that pass the filter, as indexes into the archive's entries, in the filter's order
// (the longest first for the length); the log's order among equals.
std::vector<std::size_t> find(const Archive &archive, const Filter &filter);

// The entries of one key in the log's order, without the second transcription of an intercept
// already among them: a period's traffic.
std::vector<std::size_t> trafficOf(const Archive &archive, const QString &keyName);
// Their ciphertexts as the analysis takes a day's traffic: one message a paragraph, entries the
// log gives no symbols for left out.
QString trafficText(const Archive &archive, const QString &keyName);

} // namespace archive
