// The tables of steamair's quantities: the names that a batch and a Python
// module take from them.
#include "steamair/quantities.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace steamair {
namespace {

TEST(Quantities, MachineNamesFollowTheRuleAndNameOneQuantityEach) {
    std::set<std::string> names;
    auto check = [&](const auto& q) {
        EXPECT_EQ(q.name, fields::machine_name(q.symbol, q.unit).view()) << q.symbol;
        EXPECT_TRUE(fields::is_identifier(q.name)) << q.name;
        EXPECT_TRUE(names.insert(std::string(q.name)).second) << q.name << " twice";
    };
    for (const input_quantity& q : inputs) check(q);
    for (const result_quantity& q : results) check(q);
}

}  // namespace
}  // namespace steamair
