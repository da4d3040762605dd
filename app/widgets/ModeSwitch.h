#pragma once

#include "cipher/Method.h"
#include "cipher/SquareLayout.h"

#include <QButtonGroup>
#include <QString>

// The two mode switches as both windows read them from their radio groups: the button with id 0
// (ADFGVX, from A to Z) or any other, also none.
inline Method methodOf(const QButtonGroup *group)
{
    return group->checkedId() == 0 ? Method::Adfgvx : Method::Adfgx;
}

inline FillDirection fillDirectionOf(const QButtonGroup *group)
{
    return group->checkedId() == 0 ? FillDirection::AtoZ : FillDirection::ZtoA;
}

// "ADFGVX" or "ADFGX": a method is called by its symbol letters.
inline QString methodName(Method method)
{
    return QString::fromLatin1(square::symbolLetters(method));
}
