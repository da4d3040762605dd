#include "cipher/Grouping.h"

std::string groupedForm(std::string_view text, std::size_t groupSize)
{
    std::string grouped;
    if (text.empty() || groupSize == 0)
        return std::string(text);
    grouped.reserve(text.size() + text.size() / groupSize);
    for (std::size_t start = 0; start < text.size(); start += groupSize) {
        if (start > 0)
            grouped += ' ';
        grouped += text.substr(start, groupSize);
    }
    return grouped;
}
