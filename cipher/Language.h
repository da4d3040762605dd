#pragma once

// The language of a plaintext and of the interface: what the cleaning keeps is the same for both,
// what a reading is scored against and which words the exercises use are not.
enum class Language { German, English };
