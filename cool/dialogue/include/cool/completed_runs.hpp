// What the dialogue tells of every completed run: once its results are on
// the screen and in "COOL.OUT", before the question "M"odify, "R"etry or
// "B"ack.  Nothing is told of a run that ends in an error screen.  The
// program draws the figures of a run here (cool --figures DIR); by default
// nobody listens.
#pragma once

#include <string_view>

#include "cool/crossflow_rating.hpp"
#include "cool/mechanical_draft.hpp"
#include "cool/natural_draft.hpp"

namespace cool {

class completed_runs {
public:
    virtual ~completed_runs() = default;

    // `packing_name`: the packing's name in the catalogue (packings.hpp).
    virtual void mechanical_draft(const counterflow_case&, const mechanical_result&, std::string_view packing_name);
    // A design whose draft balanced at the required TL,out; its last result
    // block is the solution.
    virtual void natural_draft(const counterflow_case&, const natural_result&, std::string_view packing_name);
    virtual void crossflow_rating(const crossflow_case&, const crossflow_result&, int packing_number,
                                  std::string_view packing_name);
};

}  // namespace cool
