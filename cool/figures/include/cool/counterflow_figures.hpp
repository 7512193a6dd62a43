// Figures of a completed counterflow design, as SVG text (the caller writes
// the file):
//
//   the Merkel diagram — the enthalpy of air saturated at the water
//   temperature from TL,out to TL,in, with the 15 points of Merkel's integral,
//   the air's operating line from the inlet to the outlet air, and the
//   driving force hs − hG between them;
//
//   the demand curve — the NTU that the run's water temperatures and inlet air
//   require over water-to-air ratios from a third to three times the run's,
//   with the run's point, and for the mechanical draft the NTU that the chosen
//   packing gives at the computed height.  Where no NTU can deliver the
//   cooling (the operating line touches the saturation curve) the curve
//   stops, and the figure says why.
//
// Every plotted value is computed by the model's own routines in 32 bits, as
// the run computed it.  Enthalpies are per kg of moist air, in kJ/kg.
// `packing_name` is the packing's name as the packing line of the input
// summary shows it; the titles name the packing by it.
#pragma once

#include <string>
#include <string_view>

#include "cool/mechanical_draft.hpp"
#include "cool/natural_draft.hpp"

namespace cool {

// For a mechanical-draft design that ended ok.
std::string merkel_diagram_svg(const counterflow_case& c, const mechanical_result& r, std::string_view packing_name);
std::string demand_curve_svg(const counterflow_case& c, const mechanical_result& r, std::string_view packing_name);

// For a natural-draft design that was solved: the evaluation at which the
// draft balanced (the last one shown).
std::string merkel_diagram_svg(const counterflow_case& c, const natural_result& r, std::string_view packing_name);
std::string demand_curve_svg(const counterflow_case& c, const natural_result& r, std::string_view packing_name);

}  // namespace cool
