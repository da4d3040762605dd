#pragma once

#include "board/Boards.h"

#include <algorithm>

// Boards in their start state; every placeholder key letter is A.
inline Boards freshBoards()
{
    char fill = 0;
    return Boards::create(fill, [](int) { return 0; });
}

inline int visibleCount(const Board &board)
{
    const auto &cells = board.cells();
    return int(std::count_if(cells.begin(), cells.end(), [](const BoardCell &c) { return c.Visible; }));
}
