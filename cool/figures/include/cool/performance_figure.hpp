// The performance curves of a mechanical-draft tower that a design returned,
// as SVG text (the caller writes the file): the cold-water temperature that
// the tower (its packing height and air flow) gives against the inlet wet
// bulb, at 90, 100 and 110 % of the design's water flow, the dry bulb keeping
// the design air's depression TG,in − Twb; the design's own state marked,
// and the wet bulb itself as the limit no tower cools below.  Every value is
// a rating of the model in 32 bits.
#pragma once

#include <string>
#include <string_view>

#include "cool/mechanical_draft.hpp"

namespace cool {

// The wet bulbs of the curves: from this far below the design's own to this
// far above, in steps of 1 K (15 wet bulbs).
inline constexpr float performance_wet_bulbs_below_K = 8.0f;
inline constexpr float performance_wet_bulbs_above_K = 6.0f;
inline constexpr float performance_wet_bulb_step_K = 1.0f;

// For a mechanical-draft design that ended ok.
std::string performance_curves_svg(const counterflow_case& c, const mechanical_result& r,
                                   std::string_view packing_name);

}  // namespace cool
