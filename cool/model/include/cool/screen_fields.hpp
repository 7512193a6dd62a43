// Numbers as the screens' fields show them, for the model's own use where no
// console is at hand: the messages that quote a number, and the check that a
// result shows in its field (the dialogue refuses one that does not, and so
// do the library calls).  The console writes the fields (console/layout.hpp);
// these agree with it character for character for every float, which the
// dialogue's tests check.
#pragma once

#include <string>

#include "fields/fields.hpp"

namespace cool {

// `fixed w.d`: the value rounded to d decimals on the exact value of the
// float, an exact half away from zero, with its point ("12." for d = 0);
// right-aligned in w columns with a minus below zero (none for negative
// zero); the zero before the point
// dropped where only that makes it fit; asterisks across the field where
// nothing does, and for a value that is no number.  A float times 10^d is
// exact in a double for d up to 12, so the rounding is exact; a d above 12
// gives asterisks.
std::string fixed_field(float value, int width, int digits);

// Whether a value shows in a `fixed` or an `exponent` field (0.dddd E±xx)
// without asterisks; false for the other forms, which no result of cool uses.
bool fits_field(const fields::number_layout& layout, float value);

}  // namespace cool
