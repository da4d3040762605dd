#include "analysis/Ciphertexts.h"

#include "cipher/Transcription.h"

#include <algorithm>

namespace analysis {

namespace {

bool blankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

bool symbolLetter(char c)
{
    return c == 'A' || c == 'D' || c == 'F' || c == 'G' || c == 'V' || c == 'X';
}

} // namespace

Ciphertexts readCiphertexts(std::string_view text)
{
    Ciphertexts read;
    std::string current;
    std::size_t typed = 0; // characters of the current message as typed
    bool inMessage = false;
    const auto close = [&] {
        if (inMessage)
            read.messages.push_back(current);
        current.clear();
        typed = 0;
        inMessage = false;
    };
    std::size_t start = 0;
    // The character at i of the line that begins at start is at fault.
    const auto refuse = [&](InputRefusal why, std::size_t i, char c) {
        read.refusal = why;
        read.message = read.messages.size() + 1;
        read.position = typed;
        read.character = c;
        read.offset = start + i;
    };
    while (start <= text.size() && read.refusal == InputRefusal::None) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (blankLine(line)) {
            close();
        } else {
            inMessage = true;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const char c = line[i];
                ++typed;
                if (c == ' ' || c == '\t' || c == '\r')
                    continue;
                if (const char closing = transcription::closingMark(c)) {
                    const std::size_t end = line.find(closing, i + 1);
                    if (end == std::string_view::npos) {
                        refuse(InputRefusal::UnclosedGroup, i, c);
                        return read;
                    }
                    typed += end - i;
                    i = end;
                    continue;
                }
                if (transcription::marksUnknown(c)) {
                    current += transcription::UnknownSymbol;
                    continue;
                }
                const char upper = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
                if (!symbolLetter(upper)) {
                    refuse(InputRefusal::BadCharacter, i, c);
                    return read;
                }
                current += upper;
            }
            ++typed; // the line break
        }
        start = end + 1;
    }
    close();
    if (read.messages.empty()) {
        read.refusal = InputRefusal::NoMessage;
        return read;
    }
    // A symbol not read is a gap of one in its column: the message keeps its length, so its
    // columns' heights, and is used. One of an odd count has lost or gained a symbol somewhere,
    // which shifts every column after it: it is left out while another one can be used.
    std::vector<std::string> usable;
    for (std::size_t i = 0; i < read.messages.size(); ++i) {
        const std::string &m = read.messages[i];
        if (m.size() % 2 != 0) {
            read.leftOut.push_back({i + 1, LeftOut::Why::OddLength, m.size()});
        } else if (m.size() > std::size_t(std::count(m.begin(), m.end(), transcription::UnknownSymbol))) {
            usable.push_back(m);
            read.numbers.push_back(i + 1);
        } else {
            read.leftOut.push_back({i + 1, LeftOut::Why::NoSymbolRead, m.size()});
        }
    }
    if (usable.empty()) {
        const LeftOut &first = read.leftOut.front();
        read.refusal = first.why == LeftOut::Why::OddLength ? InputRefusal::OddLength : InputRefusal::NoSymbolRead;
        read.message = first.message;
        read.length = first.count;
        read.leftOut.clear();
        read.messages.clear();
        return read;
    }
    read.messages = std::move(usable);
    bool anyV = false;
    for (const std::string &m : read.messages)
        anyV = anyV || m.find('V') != std::string::npos;
    read.method = anyV ? Method::Adfgvx : Method::Adfgx;
    return read;
}

Ciphertexts withoutMessages(const Ciphertexts &read, const std::vector<std::size_t> &numbers)
{
    Ciphertexts kept = read;
    kept.messages.clear();
    kept.numbers.clear();
    // Messages put together by hand carry no numbers: their places are their numbers.
    for (std::size_t i = 0; i < read.messages.size(); ++i) {
        const std::size_t number = i < read.numbers.size() ? read.numbers[i] : i + 1;
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            kept.messages.push_back(read.messages[i]);
            kept.numbers.push_back(number);
        } else {
            kept.leftOut.push_back({number, LeftOut::Why::NotBelonging, read.messages[i].size()});
        }
    }
    std::sort(kept.leftOut.begin(), kept.leftOut.end(), [](const LeftOut &a, const LeftOut &b) { return a.message < b.message; });
    return kept;
}

} // namespace analysis
