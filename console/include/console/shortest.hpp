// The shortest decimal text of a number that reads back to exactly that
// number: a float as a float (0.1f is "0.1"), a double as a double.  The form
// is std::to_chars's: fixed or exponent, whichever is shorter ("1e+20",
// "1.5e-07", "-0"); it is also a JSON number.
#pragma once

#include <string>

namespace console {

// Empty for nan and infinity, which are never written as a result.
std::string shortest(float value);
std::string shortest(double value);

// The same text appended to `out` (nothing for nan and infinity).
void append_shortest(std::string& out, float value);
void append_shortest(std::string& out, double value);

}  // namespace console
