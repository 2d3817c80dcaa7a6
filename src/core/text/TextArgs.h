// Language texts with numbered places ("%1", "%2" …) filled in by the program, so a
// translation can put the values where its grammar wants them.
#pragma once

#include <initializer_list>
#include <string>

namespace zelvo {

// Replaces the first "%1" with the first value, the first "%2" with the second, and so on;
// a place the text lacks is skipped.
std::string WithArgs(std::string text, std::initializer_list<std::string> values);

} // namespace zelvo
