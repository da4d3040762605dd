#pragma once

// The two mode switches of the workbench, read from their radio groups.
enum class Method { Adfgvx, Adfgx };
enum class FillDirection { AtoZ, ZtoA };
