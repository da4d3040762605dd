#pragma once

#include "app/support/Archive.h"
#include "app/support/DecipherHandOver.h"

#include <optional>

namespace archive {

// What the decoder is handed for an entry: its transcription, its key's square as six rows ("?"
// for a cell not known) and its transposition as ranks; none without a square or without symbols.
std::optional<DecipherHandOver> handOverOf(const Archive &archive, const Entry &entry);

} // namespace archive
