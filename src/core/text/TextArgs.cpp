/*
 * Fills a language text's numbered places in order: "%2 of %1" with {"5", "7"} first becomes "%2
 * of 5", then "7 of 5".
 */
#include "text/TextArgs.h"

namespace zelvo {

std::string WithArgs(std::string text, std::initializer_list<std::string> values) {
    int number = 1;
    for (const std::string& value : values) {
        const std::string place = "%" + std::to_string(number++);
        if (const std::size_t at = text.find(place); at != std::string::npos)
            text.replace(at, place.size(), value);
    }
    return text;
}

} // namespace zelvo
