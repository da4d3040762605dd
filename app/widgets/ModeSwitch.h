#pragma once

#include "app/support/MethodName.h"
#include "cipher/Method.h"

#include <QButtonGroup>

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
