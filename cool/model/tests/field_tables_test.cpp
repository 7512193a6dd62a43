// The tables of fields name every quantity by the one rule of the project:
// the symbol with "," and blanks as "_", then the unit — ASCII identifiers,
// unique in their table, one unit to a name across the tables, so that the
// batch columns and script attributes made of them are unambiguous.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cool/humidity_methods.hpp"
#include "cool/input_fields.hpp"
#include "cool/result_fields.hpp"

namespace cool {
namespace {

// A row of any table, as the rule sees it.
struct named_quantity {
    std::string table;
    std::string_view symbol, name, unit;
};

template <class Record>
void add(std::vector<named_quantity>& all, const std::string& table,
         std::span<const fields::quantity<Record, float>> rows) {
    for (const auto& q : rows) all.push_back({table, q.symbol, q.name, q.unit});
}

std::vector<named_quantity> every_quantity() {
    std::vector<named_quantity> all;
    add<mechanical_result>(all, "mechanical results", mechanical_result_fields);
    add<natural_block>(all, "natural results", natural_result_fields);
    add<crossflow_result>(all, "cross-flow results", crossflow_result_fields);
    add<counterflow_case>(all, "mechanical inputs", mechanical_input_fields);
    add<counterflow_case>(all, "natural inputs", natural_input_fields);
    add<crossflow_case>(all, "cross-flow inputs", crossflow_input_fields);
    add<inlet_air>(all, "inlet air", inlet_air_fields);
    return all;
}

// The units as machine names write them.
const std::map<std::string_view, std::string_view> unit_names = {
    {"°C", "C"}, {"m", "m"}, {"m²", "m2"}, {"kg/s", "kg_s"}, {"Pa", "Pa"}, {"%", "pct"}, {"mbar", "mbar"},
};

// The symbol as a name: "," and blanks as "_"; the degree sign of a flow
// (m°L) and the points of an abbreviation (R.H,out) dropped.
std::string stem_of(std::string_view symbol) {
    std::string stem;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        if (symbol.substr(i).starts_with("°")) {
            i += std::string_view("°").size() - 1;
            continue;
        }
        const char c = symbol[i];
        if (c == '.') continue;
        stem += (c == ',' || c == ' ') ? '_' : c;
    }
    return stem;
}

bool ascii_identifier(std::string_view name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])))) return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

TEST(FieldTables, EveryNameIsTheSymbolAndTheUnitAsAnIdentifier) {
    // Where the symbol on the screens is not the name's: the natural draft's
    // ratio m°L/m°G is R; the mechanical draft's screen calls the packing
    // height H, which among the inputs is the height of the natural-draft
    // tower, so that both designs name the packing's Hp_m.
    const std::set<std::pair<std::string, std::string_view>> symbol_differs = {
        {"natural results", "R"},
        {"mechanical results", "Hp_m"},
    };
    for (const named_quantity& q : every_quantity()) {
        SCOPED_TRACE(q.table + ": " + std::string(q.name));
        EXPECT_TRUE(ascii_identifier(q.name));
        std::string expected = stem_of(q.symbol);
        if (!q.unit.empty()) {
            ASSERT_TRUE(unit_names.contains(q.unit)) << "a unit without a machine name: " << q.unit;
            expected += '_';
            expected += unit_names.at(q.unit);
        }
        if (symbol_differs.contains({q.table, q.name}))
            EXPECT_NE(q.name, expected);
        else
            EXPECT_EQ(q.name, expected);
    }
}

TEST(FieldTables, NamesAreUniqueInTheirTableAndMeanOneUnitEverywhere) {
    std::map<std::string, std::set<std::string_view>> names_of_table;
    std::map<std::string_view, std::string_view> unit_of_name;
    for (const named_quantity& q : every_quantity()) {
        EXPECT_TRUE(names_of_table[q.table].insert(q.name).second) << q.table << ": " << q.name << " twice";
        const auto [known, first] = unit_of_name.emplace(q.name, q.unit);
        if (!first) {
            EXPECT_EQ(known->second, q.unit) << q.name;
        }
    }
    // A row found by its name, and none for a name its table lacks.
    const mechanical_field* RH_out = fields::find(mechanical_result_fields, "RH_out_pct");
    ASSERT_NE(RH_out, nullptr);
    EXPECT_EQ(RH_out->member, &mechanical_result::RH_out_pct);
    EXPECT_EQ(fields::find(crossflow_result_fields, "Hp_m"), nullptr);
}

TEST(FieldTables, OnlyTheOutletHumidityDependsOnTheResult) {
    mechanical_result saturated, unsaturated;
    unsaturated.unsaturated = true;
    for (const mechanical_field& q : mechanical_result_fields) {
        EXPECT_TRUE(q.in(unsaturated)) << q.name;
        EXPECT_EQ(q.in(saturated), q.name != "RH_out_pct") << q.name;
    }
}

TEST(FieldTables, TheNaturalBlockReadsTheWaterFlowOfItsCase) {
    natural_evaluation e;
    e.NTU = 0.5f;
    e.mG_kg_s = 6588.0f;
    const natural_block block{e, 10000.0f};
    EXPECT_EQ(fields::named(natural_result_fields, "mL_kg_s").of(block), 10000.0f);
    EXPECT_EQ(fields::named(natural_result_fields, "mG_kg_s").of(block), 6588.0f);
    EXPECT_EQ(fields::named(natural_result_fields, "NTU").of(block), 0.5f);
}

TEST(HumidityMethods, EachRowEntersItsOwnQuantityOfTheInletAir) {
    std::set<const inlet_air_quantity*> entered;
    for (const humidity_method_row& m : humidity_methods()) {
        SCOPED_TRACE(std::string(m.choice));
        EXPECT_EQ(&humidity_method(m.method), &m);
        EXPECT_EQ(humidity_method_numbered(static_cast<int>(m.method)), m.method);
        // A quantity of the record besides the dry bulb that every method
        // asks, and no other method's.
        EXPECT_TRUE(entered.insert(m.entered).second);
        EXPECT_GE(m.entered, std::begin(inlet_air_fields));
        EXPECT_LT(m.entered, std::end(inlet_air_fields));
        EXPECT_NE(m.entered->name, "TG_in_C");
        // Every wording has its title, which begins with the method's number.
        for (const std::string_view title : m.titles)
            EXPECT_NE(title.find(std::to_string(static_cast<int>(m.method)) + ". Calculate humidity "),
                      std::string_view::npos)
                << title;
    }
}

}  // namespace
}  // namespace cool
