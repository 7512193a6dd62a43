// The worked results of the steam-air mixture as the output screen prints
// them, in the layout scaled general 11.4.
#include <gtest/gtest.h>

#include "console/layout.hpp"
#include "steamair/steamair_properties.hpp"

namespace steamair {
namespace {

using console::format_scaled_general;

// At a table temperature the interpolation returns the table entry, so 18.43 at scale 1E-6 prints
// as 1.8430E-05. The leading blank counts towards the width of 11.
TEST(TableProperty, TableValueAsPrinted) {
    const double mu_air = table_property(mixture_component::air, transport_property::viscosity, 300.0).value();
    EXPECT_EQ(format_scaled_general(mu_air, 11, 4), " 1.8430E-05");
}

// One state and the text expected for each result. The expected strings hold all 11 characters, so
// the blanks before and after a number are compared too.
struct worked {
    double m, T, P;
    const char *x_air, *x_steam, *rho, *c, *cp, *k, *mu, *nu, *Pr, *D12, *Sc;
};

TEST(MixtureProperties, WorkedResultsAsPrinted) {
    // The columns check one another: in the first row nu 1.5597E-05 over D12 2.5737E-05 gives Sc
    // 0.6060. Both forms of the layout occur, as 0.1092 prints plainly with four trailing blanks
    // and 6.4516E-02 takes an exponent.
    const worked cases[] = {
        {0.01, 300, 101325, " 0.9840    ", " 1.6013E-02", "  1.171    ", " 4.0623E-02", "  1008.    ", " 2.6577E-02",
         " 1.8263E-05", " 1.5597E-05", " 0.6929    ", " 2.5737E-05", " 0.6060    "},
        {0.5, 400, 101325, " 0.3830    ", " 0.6170    ", " 0.6768    ", " 3.0467E-02", "  1464.    ", " 2.9913E-02",
         " 1.7285E-05", " 2.5540E-05", " 0.8457    ", " 4.4028E-05", " 0.5801    "},
        {0.9, 1200, 200000, " 6.4516E-02", " 0.9355    ", " 0.3751    ", " 2.0046E-02", "  2270.    ", " 0.1092    ",
         " 4.0870E-05", " 1.0897E-04", " 0.8498    ", " 1.4766E-04", " 0.7380    "},
    };
    for (const auto& w : cases) {
        const auto r = steamair_mixture_properties({w.m, w.T, w.P});
        // A failed outcome ends the whole test here, so the later states are not compared either.
        ASSERT_EQ(r.outcome, steamair_result::outcome_kind::ok);
        auto g = [](double v) { return format_scaled_general(v, 11, 4); };
        EXPECT_EQ(g(r.x_air), w.x_air) << w.T;
        EXPECT_EQ(g(r.x_steam), w.x_steam) << w.T;
        EXPECT_EQ(g(r.rho), w.rho) << w.T;
        EXPECT_EQ(g(r.c), w.c) << w.T;
        EXPECT_EQ(g(r.cp), w.cp) << w.T;
        EXPECT_EQ(g(r.k), w.k) << w.T;
        EXPECT_EQ(g(r.mu), w.mu) << w.T;
        EXPECT_EQ(g(r.nu), w.nu) << w.T;
        EXPECT_EQ(g(r.Pr), w.Pr) << w.T;
        EXPECT_EQ(g(r.D12), w.D12) << w.T;
        EXPECT_EQ(g(r.Sc), w.Sc) << w.T;
    }
}

}  // namespace
}  // namespace steamair
