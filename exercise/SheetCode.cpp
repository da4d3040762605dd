#include "exercise/SheetCode.h"

#include <array>
#include <cstdint>

namespace exercise {

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"; // 32 characters
constexpr int Characters = 12;                                               // 60 bits
constexpr std::uint64_t Mask = (std::uint64_t(1) << 60) - 1;
// An odd multiplier and its inverse modulo 2^60: neighbouring seeds give codes far apart.
constexpr std::uint64_t Multiplier = 0x5DEECE66DULL;

constexpr std::uint64_t inverseOf(std::uint64_t odd)
{
    std::uint64_t x = odd; // Newton's iteration doubles the correct low bits each time
    for (int i = 0; i < 6; ++i)
        x *= 2 - odd * x;
    return x & Mask;
}
constexpr std::uint64_t Inverse = inverseOf(Multiplier);
static_assert(((Multiplier * Inverse) & Mask) == 1);

std::uint64_t scrambled(std::uint64_t v)
{
    v = (v * Multiplier) & Mask;
    return v ^ (v >> 30);
}

std::uint64_t unscrambled(std::uint64_t v)
{
    v ^= v >> 30; // a shift by half the width undoes itself
    return (v * Inverse) & Mask;
}

// Twelve bits of check: a value read wrongly matches it once in 4096.
std::uint64_t checkOf(std::uint64_t fields)
{
    std::uint64_t h = fields * 0x9E3779B97F4A7C15ULL;
    return (h >> 40) & 0xFFF;
}

// The settings as 48 bits: seed 30, count 6, key length 5, length 2, kind 2, method, direction, language.
std::uint64_t packed(const Settings &s)
{
    std::uint64_t v = std::uint64_t(s.seed) & ((1u << 30) - 1);
    v = (v << 6) | std::uint64_t(s.count);
    v = (v << 5) | std::uint64_t(s.keyLength);
    v = (v << 2) | std::uint64_t(s.length);
    v = (v << 2) | std::uint64_t(s.kind);
    v = (v << 1) | (s.method == Method::Adfgx ? 1u : 0u);
    v = (v << 1) | (s.direction == FillDirection::ZtoA ? 1u : 0u);
    v = (v << 1) | (s.language == Language::English ? 1u : 0u);
    return v;
}

std::optional<Settings> unpacked(std::uint64_t v)
{
    Settings s;
    s.language = (v & 1) ? Language::English : Language::German;
    v >>= 1;
    s.direction = (v & 1) ? FillDirection::ZtoA : FillDirection::AtoZ;
    v >>= 1;
    s.method = (v & 1) ? Method::Adfgx : Method::Adfgvx;
    v >>= 1;
    const unsigned kind = v & 3, length = (v >> 2) & 3;
    v >>= 4;
    s.keyLength = int(v & 31);
    v >>= 5;
    s.count = int(v & 63);
    v >>= 6;
    s.seed = std::uint32_t(v);
    if (kind > 2 || length > 2 || s.seed > std::uint32_t(MaxSeed))
        return std::nullopt;
    s.kind = Kind(kind);
    s.length = TextLength(length);
    if (refusal(s) != Refusal::None)
        return std::nullopt;
    return s;
}

std::optional<int> valueOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    const auto at = Alphabet.find(c);
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(int(at));
}

} // namespace

std::string sheetCode(const Settings &settings)
{
    const std::uint64_t fields = packed(settings);
    std::uint64_t v = scrambled((fields << 12) | checkOf(fields));
    std::string code;
    for (int i = 0; i < Characters; ++i) {
        if (i > 0 && i % 4 == 0)
            code += '-';
        code += Alphabet[(v >> (5 * (Characters - 1 - i))) & 31];
    }
    return code;
}

std::optional<Settings> settingsOfCode(std::string_view code)
{
    std::uint64_t v = 0;
    int read = 0;
    for (char c : code) {
        if (c == ' ' || c == '-')
            continue;
        const std::optional<int> value = valueOf(c);
        if (!value || ++read > Characters)
            return std::nullopt;
        v = (v << 5) | std::uint64_t(*value);
    }
    if (read != Characters)
        return std::nullopt;
    v = unscrambled(v);
    const std::uint64_t fields = v >> 12;
    if ((v & 0xFFF) != checkOf(fields))
        return std::nullopt;
    return unpacked(fields);
}

} // namespace exercise
