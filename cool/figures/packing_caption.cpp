#include "cool/figures/packing_caption.hpp"

#include <string_view>

namespace cool {

std::string packing_caption(const packing_coefficients& packing) {
    std::string_view name = packing_name(packing);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (!name.empty() && name.back() == ')') name.remove_suffix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return "packing " + std::to_string(packing.number) + " (" + std::string(name) + ")";
}

}  // namespace cool
