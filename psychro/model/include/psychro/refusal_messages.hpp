// Why the calculator did not take a value or a state, in words: the message
// the form shows on its row 21, and a short machine name of each refusal.
// The form, the batch and the library users read the same table, so a
// refusal is worded once.
#pragma once

#include <string_view>

#include "psychro/psychro_recompute.hpp"

namespace psychro {

// The message of the form ("** Error: ...").
std::string_view refusal_message(refusal_reason refusal);

// The refusal's machine name, its enumerator: "vapour_pressure".
std::string_view refusal_name(refusal_reason refusal);

}  // namespace psychro
