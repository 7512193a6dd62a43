/*
 * The notifications ignore their arguments, so a plain completed_runs serves a caller with no
 * interest in finished runs.
 */
#include "cool/completed_runs.hpp"

namespace cool {

void completed_runs::mechanical_draft(const counterflow_case&, const mechanical_result&, std::string_view) {}
void completed_runs::natural_draft(const counterflow_case&, const natural_result&, std::string_view) {}
void completed_runs::crossflow_rating(const crossflow_case&, const crossflow_result&, int, std::string_view) {}

}  // namespace cool
