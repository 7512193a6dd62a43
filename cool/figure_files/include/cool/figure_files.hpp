// The figures of the completed runs of cool (cool --figures DIR), each
// written as a file of that folder:
//   run-NN-merkel.svg   the Merkel diagram of a counterflow design (either draft)
//   run-NN-demand.svg   its demand curve
//   run-NN-performance.svg  the performance curves of a mechanical-draft design
//   run-NN-crossflow.svg  the field of a cross-flow rating
// NN counts the completed runs of the session from 01, in the order in which
// their results appear on the screen and in "COOL.OUT".
#pragma once

#include <string>

#include "cool/completed_runs.hpp"
#include "plot/figure_folder.hpp"

namespace cool {

class figure_files : public completed_runs {
public:
    explicit figure_files(plot::figure_folder& folder) : folder_(folder) {}

    void mechanical_draft(const counterflow_case& c, const mechanical_result& r, std::string_view packing_name) override;
    void natural_draft(const counterflow_case& c, const natural_result& r, std::string_view packing_name) override;
    void crossflow_rating(const crossflow_case& c, const crossflow_result& r, int packing_number,
                          std::string_view packing_name) override;

private:
    // "run-NN-" of the next completed run.
    std::string next_run();

    plot::figure_folder& folder_;
    int completed_ = 0;
};

}  // namespace cool
