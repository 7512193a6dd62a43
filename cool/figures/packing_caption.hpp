// The packing as the titles of the figures name it.
#pragma once

#include <string>
#include <string_view>

namespace cool {

// "packing 6 (60° corrugated plastic, Munters M19060)": the number and the
// name as the packing line of the input summaries shows it (the dialogue's
// text), without the blanks around the name and the parenthesis that closes
// that line.
std::string packing_caption(int packing_number, std::string_view packing_name);

}  // namespace cool
