#pragma once

#include "board/Colours.h"

#include <string>

// One cell of a board: a bevelled panel with a centred text, or a bare label sized to its text.
struct BoardCell {
    enum class Kind { Panel, Label };

    struct CellFont {
        Colour Color = clBlack;
        int Size = 8; // points
        std::string Name;
        bool Bold = true;
    };

    Kind kind = Kind::Panel;
    std::string Caption; // Windows-1252
    bool Visible = true;
    bool Enabled = true; // a mark for the transposition board; it does not change the look
    bool Keyword = false; // a square cell that holds a symbol of the keyword; painted navy on screen
    Colour Color = clBtnFace;
    CellFont Font;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
