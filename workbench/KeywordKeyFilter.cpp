#include "workbench/KeywordKeyFilter.h"

#include "cipher/Ascii.h"
#include "cipher/PeriodKeys.h"

char filterKeywordKey(char key)
{
    if (key == '\b' || (key >= '0' && key <= '9'))
        return key;
    if (key >= 'A' && key <= 'Z' && key != 'J')
        return key;
    if (key >= 'a' && key <= 'z' && key != 'j')
        return asciiUpper(key);
    return '\0';
}

char filterTranspositionKey(char key, std::string_view typedSoFar)
{
    if ((key == ' ' || key == ',') && !typedSoFar.empty() && periodkeys::mayContinueRanks(typedSoFar))
        return key;
    return filterKeywordKey(key);
}
