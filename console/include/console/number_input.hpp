// Free-form number input: the first value typed on a line.
//
// A value is an optional sign, digits with an optional decimal point and, for a
// real, an optional exponent introduced by E or D (either case) with an
// optional sign and digits.  It ends at a blank, a comma, a slash or the end of
// the line; the rest of the line is ignored.  An integer has no point and no
// exponent and must fit in 32 bits; a real must be finite (1e999 is not a
// number that can be held, so it is unreadable, never infinity).
#pragma once

#include <string_view>

namespace console {

enum class number_kind { integer, real };

struct parsed_number {
    enum class parse_status {
        value,    // `value` holds the number
        empty,    // the line holds only blanks: reading goes on with the next line
        failure,  // the first item is not a value of the requested kind
    } status;
    double value = 0.0;
};

parsed_number parse_number(std::string_view line, number_kind kind);

}  // namespace console
