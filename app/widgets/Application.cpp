#include "app/widgets/Application.h"

#include "app/widgets/BoardAccessible.h"

#include "app/support/Language.h"

void prepareApplication()
{
    installBoardAccessibility();
    language::apply(language::atStart());
}
