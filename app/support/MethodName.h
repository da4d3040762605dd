#pragma once

#include "cipher/Method.h"
#include "cipher/SquareLayout.h"

#include <QString>

// "ADFGVX" or "ADFGX": a method is called by its symbol letters.
inline QString methodName(Method method)
{
    return QString::fromLatin1(square::symbolLetters(method));
}
