/*
 * Writes the figures of each completed design as SVG files into one folder. Every public call
 * takes one new run prefix and uses it for all its files, so the figures of a design sort together
 * and a later run does not reuse their names.
 */
#include "cool/figure_files.hpp"

#include <cstdio>

#include "cool/counterflow_figures.hpp"
#include "cool/crossflow_figures.hpp"
#include "cool/performance_figure.hpp"

namespace cool {

namespace {

// The Merkel diagram and the demand curve of a counterflow design, either draft.
template <class Design>
void write_counterflow_figures(plot::figure_folder& folder, const std::string& run, const counterflow_case& c,
                               const Design& r, std::string_view packing_name) {
    folder.write(run + "merkel.svg", merkel_diagram_svg(c, r, packing_name));
    folder.write(run + "demand.svg", demand_curve_svg(c, r, packing_name));
}

}  // namespace

std::string figure_files::next_run() {
    char prefix[24];
    // The count rises before it is printed, so a count of 0 gives "run-01-". Two digits are a
    // minimum: the hundredth run is "run-100-", which still fits the buffer.
    std::snprintf(prefix, sizeof prefix, "run-%02d-", ++completed_);
    return prefix;
}

void figure_files::mechanical_draft(const counterflow_case& c, const mechanical_result& r,
                                    std::string_view packing_name) {
    // Fetched once and kept, because each call to next_run starts a new number and the three files
    // must share one.
    const std::string run = next_run();
    write_counterflow_figures(folder_, run, c, r, packing_name);
    folder_.write(run + "performance.svg", performance_curves_svg(c, r, packing_name));
}

void figure_files::natural_draft(const counterflow_case& c, const natural_result& r, std::string_view packing_name) {
    // A natural draft design gets the two shared counterflow figures and no performance curves.
    write_counterflow_figures(folder_, next_run(), c, r, packing_name);
}

void figure_files::crossflow_rating(const crossflow_case& c, const crossflow_result& r, int packing_number,
                                    std::string_view packing_name) {
    folder_.write(next_run() + "crossflow.svg", crossflow_field_svg(c, r, packing_number, packing_name));
}

}  // namespace cool
