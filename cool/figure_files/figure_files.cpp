#include "cool/figure_files.hpp"

#include <cstdio>

#include "cool/counterflow_figures.hpp"
#include "cool/crossflow_figures.hpp"

namespace cool {

std::string figure_files::next_run() {
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "run-%02d-", ++completed_);
    return prefix;
}

void figure_files::mechanical_draft(const counterflow_case& c, const mechanical_result& r,
                                    std::string_view packing_name) {
    const std::string run = next_run();
    folder_.write(run + "merkel.svg", merkel_diagram_svg(c, r, packing_name));
    folder_.write(run + "demand.svg", demand_curve_svg(c, r, packing_name));
}

void figure_files::natural_draft(const counterflow_case& c, const natural_result& r, std::string_view packing_name) {
    const std::string run = next_run();
    folder_.write(run + "merkel.svg", merkel_diagram_svg(c, r, packing_name));
    folder_.write(run + "demand.svg", demand_curve_svg(c, r, packing_name));
}

void figure_files::crossflow_rating(const crossflow_case& c, const crossflow_result& r, int packing_number,
                                    std::string_view packing_name) {
    folder_.write(next_run() + "crossflow.svg", crossflow_field_svg(c, r, packing_number, packing_name));
}

}  // namespace cool
