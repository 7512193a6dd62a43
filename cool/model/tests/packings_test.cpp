#include "cool/packings.hpp"

#include <gtest/gtest.h>



namespace cool {
namespace {

// Rows against the published coefficients, one corner of each table and a
// few inner values (a wrong row or column shows in at least one).
TEST(PackingTables, HoldThePublishedCoefficients) {
    struct test_case {
        const coefficient_row& row;
        int column;  // 1 … 9
        float value;
    } cases[] = {
        {film_packing_table[0], 1, 0.088f},   {film_packing_table[0], 7, 0.7f},
        {film_packing_table[3], 6, 1.2f},     {film_packing_table[4], 6, 19.23f},
        {film_packing_table[7], 9, -0.17f},   {film_packing_table[9], 8, -0.64f},
        {film_packing_table[11], 1, 1.476f},  {film_packing_table[11], 9, 0.45f},
        {splash_packing_table[0], 1, 0.161f}, {splash_packing_table[2], 7, 1.3f},
        {splash_packing_table[7], 6, 4.82f},  {splash_packing_table[7], 8, 0.16f},
    };
    for (const test_case& c : cases) EXPECT_EQ(c.row[static_cast<std::size_t>(c.column - 1)], c.value);
    // C5 and C9 of the splash rows are unused and zero; the film EPRI rows carry values there.
    for (const auto& row : splash_packing_table) {
        EXPECT_EQ(row[4], 0.0f);
        EXPECT_EQ(row[8], 0.0f);
    }
    EXPECT_NE(film_packing_table[4][4], 0.0f);
    EXPECT_NE(film_packing_table[5][8], 0.0f);
}

TEST(PackingWorkingSet, FlatSheetsAreConvertedFromFeet) {
    const packing_coefficients p = film_packing(1);
    EXPECT_TRUE(p.flat_sheet());
    EXPECT_NEAR(p.transfer_factor_per_m, 0.28871f, 1e-5f);
    EXPECT_EQ(p.air_flux_exponent, 0.7f);
    EXPECT_EQ(p.water_flux_exponent, 0.3f);
    EXPECT_EQ(p.corners.K_low_L_low_V, 0.7f / 0.3048f);
    EXPECT_EQ(p.corners.K_low_L_high_V, 0.55f / 0.3048f);
    EXPECT_EQ(p.corners.K_high_L_low_V, 1.0f / 0.3048f);
    EXPECT_EQ(p.corners.K_high_L_high_V, 0.7f / 0.3048f);
    // The air-flux exponent of the flat sheets is C2 and the water-flux one C3.
    const packing_coefficients p4 = film_packing(4);
    EXPECT_EQ(p4.air_flux_exponent, 0.73f);
    EXPECT_EQ(p4.water_flux_exponent, 0.27f);
}

TEST(PackingWorkingSet, EpriAndSplashRowsAreCopiedUnchanged) {
    const packing_coefficients film5 = film_packing(5);
    EXPECT_FALSE(film5.flat_sheet());
    EXPECT_EQ(film5.C, film_packing_table[4]);
    const packing_coefficients splash3 = splash_packing(3);
    // A splash number is never taken for a flat sheet.
    EXPECT_FALSE(splash3.flat_sheet());
    EXPECT_EQ(splash3.C, splash_packing_table[2]);
}

TEST(EpriCorrelations, GiveTheCoefficientsComputedByHand) {
    // Packing 5 (C1 2.723, C2 −0.61, C3 0.5, C4 −0.34; C6 19.23, C7 0.34,
    // C8 0.19), water entering at 40 °C = 104 °F, Lr = 1.5, Gr = 0.8:
    //   K  = 2.723 × (104/110)^−0.34 × 1.5^−0.61 × 0.8^0.5
    //      = 2.723 × 1.019253 × 0.780880 × 0.894427 = 1.938470 per metre,
    //   Kp = 19.23 × 1.5^0.34 × 0.8^0.19 = 19.23 × 1.147813 × 0.958489 = 21.15619.
    // The fluxes differ and the water is not at 110 °F: the exponents taken
    // with the other flux give 3.894848 and 19.25250, the temperature ratio
    // left out 1.901853, C5 taken for C4 1.907194, C9 for C8 21.97415.
    const coefficient_row& C = film_packing_table[4];
    EXPECT_NEAR(epri_transfer_coefficient(C, 40.0f, 1.5f, 0.8f), 1.938470f, 2e-6f);
    EXPECT_NEAR(epri_loss_coefficient(C, 1.5f, 0.8f), 21.15619f, 2e-5f);
}

TEST(FlatSheetLossCoefficient, IsBilinearThroughTheCornersAndExtendedBeyond) {
    const flat_sheet_corners k = film_packing(2).corners;
    EXPECT_FLOAT_EQ(flat_sheet_loss_coefficient(k, 1.35f, 0.914f), 0.8f / 0.3048f);
    EXPECT_FLOAT_EQ(flat_sheet_loss_coefficient(k, 2.72f, 1.83f), 0.8f / 0.3048f);
    EXPECT_FLOAT_EQ(flat_sheet_loss_coefficient(k, 1.35f, 1.83f), 0.6f / 0.3048f);
    EXPECT_FLOAT_EQ(flat_sheet_loss_coefficient(k, 2.72f, 0.914f), 1.1f / 0.3048f);
    // The centre is the mean of the corners.
    const float mean = (0.8f + 0.6f + 1.1f + 0.8f) / 4 / 0.3048f;
    EXPECT_NEAR(flat_sheet_loss_coefficient(k, (1.35f + 2.72f) / 2, (0.914f + 1.83f) / 2), mean, 1e-5f);
    // Beyond the corners the lines go on: one more span of L adds the same step again.
    const float at_L1 = flat_sheet_loss_coefficient(k, 1.35f, 0.914f);
    const float at_L2 = flat_sheet_loss_coefficient(k, 2.72f, 0.914f);
    EXPECT_NEAR(flat_sheet_loss_coefficient(k, 2.72f + 1.37f, 0.914f), at_L2 + (at_L2 - at_L1), 1e-4f);
}

TEST(FlatSheetLossCoefficient, ExtrapolationBelowZeroIsFloored) {
    // Packing 1 falls with the velocity (0.7 → 0.55 at L = 1.35): far beyond 1.83 m/s it would go negative.
    const flat_sheet_corners k = film_packing(1).corners;
    EXPECT_GT(flat_sheet_loss_coefficient(k, 1.35f, 5.0f), 0.0f);
    EXPECT_EQ(flat_sheet_loss_coefficient(k, 1.35f, 20.0f), 0.0f);
}

}  // namespace
}  // namespace cool
