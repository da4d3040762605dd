#include "cipher/Transcription.h"

#include "cipher/Ascii.h"
#include "cipher/SquareLayout.h"

namespace transcription {

char closingMark(char c)
{
    return c == '(' ? ')' : c == '{' ? '}' : 0;
}

bool marksUnknown(char c)
{
    // '-', and the en and em dashes of Windows-1252
    return c == '-' || c == '\x96' || c == '\x97' || c == UnknownSymbol;
}

Reading read(std::string_view text, Method method)
{
    const std::string_view letters = square::symbolLetters(method);
    Reading reading;
    bool inGroup = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char typed = text[i];
        if (isSpacing(typed)) {
            inGroup = false;
            continue;
        }
        if (const char closing = closingMark(typed)) {
            const std::size_t end = text.find(closing, i + 1);
            if (end == std::string_view::npos) {
                reading.refusal = Refusal::Unclosed;
                reading.position = i + 1;
                reading.character = typed;
                reading.symbols.clear();
                return reading;
            }
            reading.repeated.emplace_back(text.substr(i + 1, end - i - 1));
            i = end;
            inGroup = false;
            continue;
        }
        const char c = asciiUpper(typed);
        const bool unknown = marksUnknown(c);
        if (!unknown && letters.find(c) == std::string_view::npos) {
            reading.refusal = Refusal::BadCharacter;
            reading.position = i + 1;
            reading.character = typed;
            reading.symbols.clear();
            return reading;
        }
        if (!inGroup)
            reading.groupStarts.push_back(reading.symbols.size());
        inGroup = true;
        reading.symbols += unknown ? UnknownSymbol : c;
        reading.unknown += unknown ? 1 : 0;
    }
    if (reading.symbols.empty())
        reading.refusal = Refusal::Empty;
    return reading;
}

} // namespace transcription
