/*
 * Builds two data tables, the gas species and the collision integrals, while the code compiles, so
 * that nothing is left to set up at run time. The rows of the 35 gases pass their specific-heat
 * points through on_grid or own_grid into a cp_table, which gas() unpacks into the records of
 * species_table; species() hands out references into that table by number. The collision data take
 * another path: with_natural_splines widens the rows to 64 bits, splits them into columns and adds
 * the spline derivatives, giving collision_integrals. Both tables are constant, so threads can
 * read them without locking.
 */
#include "molaro/gas_data.hpp"

#include <initializer_list>

#include "molaro/spline.hpp"

namespace molaro {
namespace {

// Carries the points from the grid functions to gas(). Just the first count entries of the two
// arrays hold data; the rest stay at 0 K and 0 J/(kg K), so a reader must stop at count and not at
// cp_points_max.
struct cp_table {
    int count = 0;
    std::array<float, cp_points_max> temperature_K{};
    std::array<float, cp_points_max> cp_J_kgK{};
};

// The temperatures at which most of the specific heats were tabulated, K.
constexpr std::array<float, 9> shared_grid_K{200, 300, 400, 600, 800, 1000, 1500, 2000, 2500};

// A table on the run of the shared grid that starts at `first_K`.
constexpr cp_table on_grid(int first_K, std::initializer_list<float> cp_J_kgK) {
    cp_table t;
    // Two indices run here: g walks the shared grid from first_K, while t.count fills the table
    // from 0. With first_K = 300 the search stops at g = 1, so the six values of C6H12 go to 300,
    // 400, 600, 800, 1000 and 1500 K in entries 0 to 5. The exact comparison works because the
    // grid temperatures are whole numbers that a float holds exactly. A first_K that is not on the
    // grid would run past its end, which a constant expression turns into a compile error.
    std::size_t g = 0;
    while (shared_grid_K[g] != float(first_K)) ++g;
    // The list may end before the grid does: the seven values of H2O2 stop at 1500 K, and count =
    // 7 tells how far the table reaches. More values than the grid has points left would again
    // fail to compile.
    for (const float cp : cp_J_kgK) {
        t.temperature_K[std::size_t(t.count)] = shared_grid_K[g++];
        t.cp_J_kgK[std::size_t(t.count)] = cp;
        ++t.count;
    }
    return t;
}

// A table on temperatures of its own.
constexpr cp_table own_grid(std::initializer_list<float> temperature_K, std::initializer_list<float> cp_J_kgK) {
    cp_table t;
    // The two lists are walked in step, so they must be equally long and in the same order. A
    // missing specific heat makes the iterator read past its list, which does not compile in a
    // constant expression, but a surplus one is dropped without a message. H2O has 20 points and
    // so fills the arrays completely; a longer table needs a larger cp_points_max.
    auto cp = cp_J_kgK.begin();
    for (const float temperature : temperature_K) {
        t.temperature_K[std::size_t(t.count)] = temperature;
        t.cp_J_kgK[std::size_t(t.count)] = *cp++;
        ++t.count;
    }
    return t;
}

// Flattens the cp_table into the record's last three fields. The values are matched to gas_species
// by position, so the order here must follow the order of its members. The record keeps a view of
// the name, which therefore has to be a string literal or something else that lives as long as the
// table.
constexpr gas_species gas(std::string_view name, float molar_mass_kg_kmol, float sigma_A, float epsilon_k_K,
                          const cp_table& cp) {
    return {name, molar_mass_kg_kmol, sigma_A, epsilon_k_K, cp.count, cp.temperature_K, cp.cp_J_kgK};
}

//                      name        M, kg/kmol  σ, Å    ε/k, K  cp, J/(kg K) against T, K
constexpr std::array<gas_species, unset_species> species_table{{
    /*  1 */ gas("Air       ", 29.0f, 3.711f, 79.0f, on_grid(200, {1009, 1005, 1009, 1038, 1089, 1130, 1202, 1244, 1285})),
    /*  2 */ gas("Al        ", 26.98f, 2.655f, 2750.0f, on_grid(200, {820, 793, 783, 776, 773, 772, 771, 771, 771})),
    /*  3 */ gas("Al2       ", 53.96f, 2.94f, 2750.0f, on_grid(200, {646, 714, 764, 795, 785, 770, 750, 748, 756})),
    /*  4 */ gas("AlO       ", 42.979f, 3.204f, 542.0f, on_grid(200, {686, 719, 756, 807, 838, 866, 961, 1051, 1095})),
    /*  5 */ gas("Ar        ", 39.95f, 3.542f, 93.0f, on_grid(200, {520, 520, 520, 520, 520, 520, 520, 520, 520})),
    /*  6 */ gas("C         ", 12.01f, 3.385f, 31.0f, on_grid(200, {1741, 1735, 1733, 1732, 1731, 1731, 1733, 1745, 1769})),
    /*  7 */ gas("CCl2F2    ", 120.9f, 5.25f, 253.0f, on_grid(200, {485, 601, 681, 774, 820, 844, 871, 881, 885})),
    /*  8 */ gas("CCl4      ", 153.81f, 5.947f, 323.0f, on_grid(200, {455, 543, 596, 628, 670, 681, 693, 697, 699})),
    /*  9 */ gas("CH4       ", 16.042f, 3.758f, 149.0f, on_grid(200, {2087, 2226, 2525, 3256, 3923, 4475, 5396, 5884, 6157})),
    /* 10 */ gas("C2H5OH    ", 46.067f, 4.53f, 363.0f, on_grid(200, {1810, 1972, 2126, 2408, 2652, 2857, 3262, 3540})),
    /* 11 */ gas("nC5H12    ", 72.146f, 5.784f, 341.0f, on_grid(200, {1983, 2216, 2438, 2843, 3188, 3467, 4011, 4380})),
    /* 12 */ gas("C6H12     ", 84.156f, 6.182f, 297.0f, on_grid(300, {1272, 1781, 2676, 3319, 3769, 4405})),
    /* 13 */ gas("nC6H14    ", 86.172f, 5.949f, 399.0f, on_grid(200, {1983, 2215, 2433, 2833, 3170, 3444, 3981, 4341})),
    /* 14 */ gas("CO        ", 28.009f, 3.69f, 92.0f, on_grid(200, {1039, 1040, 1048, 1087, 1139, 1183, 1257, 1294, 1315})),
    /* 15 */ gas("CO2       ", 44.008f, 3.941f, 195.0f, on_grid(200, {735, 844, 937, 1074, 1168, 1232, 1329, 1371, 1397})),
    /* 16 */ gas("Cl2       ", 70.9f, 3.613f, 131.0f, on_grid(200, {447, 479, 498, 515, 523, 528, 535, 542, 516})),
    /* 17 */ gas("H2        ", 2.0f, 2.827f, 60.0f,
             own_grid({20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 150.0f, 200.0f, 250.0f, 300.0f, 400.0f, 500.0f, 600.0f, 800.0f, 1000.0f, 1500.0f, 2000.0f},
                      {10400, 10300, 10660, 11790, 13320, 16170, 15910, 15250, 14780, 14400, 14350, 14400, 14530, 14760, 16000, 17050})),
    /* 18 */ gas("H2O       ", 18.015f, 3.737f, 32.0f,
             own_grid({273.15f, 280.0f, 290.0f, 300.0f, 310.0f, 320.0f, 330.0f, 340.0f, 350.0f, 360.0f, 370.0f, 373.15f, 380.0f, 400.0f, 500.0f, 600.0f, 800.0f, 1000.0f, 1500.0f, 2000.0f},
                      {1850, 1850, 1860, 1870, 1890, 1890, 1910, 1930, 1950, 1980, 2020, 2020, 2057, 1900, 1947, 2003, 2130, 2267, 2594, 2832})),
    /* 19 */ gas("H2O2      ", 34.014f, 4.169f, 289.0f, on_grid(200, {1084, 1271, 1424, 1637, 1759, 1848, 2009})),
    /* 20 */ gas("H2S       ", 34.076f, 3.623f, 301.0f, on_grid(200, {980, 1004, 1044, 1143, 1248, 1344, 1511, 1604, 1660})),
    /* 21 */ gas("HCl       ", 36.458f, 3.339f, 345.0f, on_grid(200, {799, 799, 800, 811, 836, 868, 934, 976, 1003})),
    /* 22 */ gas("He        ", 4.003f, 2.551f, 10.0f, on_grid(200, {5200, 5200, 5200, 5200, 5200, 5200, 5200, 5200, 5200})),
    /* 23 */ gas("Hg        ", 200.59f, 2.969f, 750.0f, on_grid(200, {104, 104, 104, 104, 104, 104, 104, 104, 104})),
    /* 24 */ gas("I2        ", 253.8f, 5.16f, 474.0f, on_grid(200, {142, 145, 147, 148, 149, 150, 156, 168, 178})),
    /* 25 */ gas("N2        ", 28.014f, 3.798f, 71.0f,
             own_grid({150.0f, 200.0f, 250.0f, 300.0f, 400.0f, 500.0f, 600.0f, 800.0f, 1000.0f, 1500.0f, 2000.0f, 2500.0f},
                      {1050, 1045, 1044, 1043, 1047, 1057, 1075, 1123, 1167, 1244, 1287, 1307})),
    /* 26 */ gas("N2O       ", 44.013f, 3.828f, 232.0f, on_grid(200, {764, 877, 970, 1099, 1187, 1247, 1327, 1363, 1381})),
    /* 27 */ gas("NH3       ", 17.013f, 2.9f, 558.0f, on_grid(200, {1982, 2096, 2273, 2659, 3008, 3317, 3908, 4277, 4499})),
    /* 28 */ gas("Ne        ", 20.18f, 2.82f, 33.0f, on_grid(200, {1030, 1030, 1030, 1030, 1030, 1030, 1030, 1030, 1030})),
    /* 29 */ gas("NO        ", 30.006f, 3.492f, 117.0f, on_grid(200, {1014, 995, 998, 1041, 1092, 1133, 1192, 1221, 1238})),
    /* 30 */ gas("O         ", 15.999f, 3.05f, 107.0f, on_grid(200, {1421, 1390, 1343, 1320, 1312, 1370, 1303, 1302, 1303})),
    /* 31 */ gas("OH        ", 17.007f, 3.147f, 80.0f, on_grid(200, {1810, 1763, 1743, 1736, 1759, 1804, 1936, 2039, 2110})),
    /* 32 */ gas("O2        ", 31.998f, 3.467f, 107.0f,
             own_grid({150.0f, 200.0f, 250.0f, 300.0f, 400.0f, 500.0f, 600.0f, 800.0f, 1000.0f, 1500.0f, 2000.0f, 2500.0f},
                      {890, 900, 910, 920, 945, 970, 1000, 1050, 1085, 1140, 1180, 1214})),
    /* 33 */ gas("SO2       ", 64.058f, 4.112f, 335.0f, on_grid(200, {568, 624, 679, 766, 819, 851, 890, 909, 920})),
    /* 34 */ gas("UF6       ", 352.018f, 5.967f, 237.0f, on_grid(300, {369, 399, 422, 432, 439})),
    /* 35 */ gas("Xe        ", 131.3f, 4.047f, 231.0f, on_grid(200, {158, 158, 158, 158, 158, 158, 158, 158, 158})),
    /* 36 */ gas("          ", 0.0f, 0.0f, 0.0f, cp_table{}),  // unset
}};

// Species 1 … 35 each with a name and a cp table, and the unset one last: a
// row left out above would leave an empty row where the array is filled up.
static_assert(unset_species == species_count_max + 1);
// If one gas row is left out, the rows after it move up and the blank row lands on index 34, where
// the test for a leading blank fails; the size test comes first, so that name[0] is not read from
// an empty name. The smallest table allowed, 5 points, is that of UF6. Two rows swapped would
// pass, yet the position is the species number: H2O has to stay in row 18, which the constant
// water names.
static_assert([] {
    for (int k = 0; k < species_count_max; ++k) {
        const gas_species& g = species_table[std::size_t(k)];
        if (g.name.size() != 10 || g.name[0] == ' ' || g.cp_count < 5) return false;
    }
    return species_table[std::size_t(species_count_max)].name == "          ";
}());

// One line of the printed table, kept as a row so that the three numbers can be read together. The
// rows must ascend in t_star and number exactly collision_rows, because a shorter list would be
// filled up with rows of zeros at the end.
struct collision_row {
    float t_star;    // kT/ε
    float omega_mu;  // Ω(2,2)*
    float omega_d;   // Ω(1,1)*
};

// Collision integrals of the Lennard-Jones (12-6) potential.
constexpr std::array<collision_row, collision_rows> collision_data{{
    {0.3f, 2.785f, 2.662f},
    {0.35f, 2.628f, 2.476f},
    {0.4f, 2.492f, 2.318f},
    {0.45f, 2.368f, 2.184f},
    {0.5f, 2.257f, 2.066f},
    {0.55f, 2.156f, 1.966f},
    {0.6f, 2.065f, 1.877f},
    {0.65f, 1.982f, 1.798f},
    {0.7f, 1.908f, 1.729f},
    {0.75f, 1.841f, 1.667f},
    {0.8f, 1.78f, 1.612f},
    {0.85f, 1.725f, 1.562f},
    {0.9f, 1.675f, 1.517f},
    {0.95f, 1.629f, 1.476f},
    {1.0f, 1.587f, 1.439f},
    {1.05f, 1.549f, 1.406f},
    {1.1f, 1.514f, 1.375f},
    {1.15f, 1.482f, 1.346f},
    {1.2f, 1.452f, 1.32f},
    {1.25f, 1.424f, 1.296f},
    {1.3f, 1.399f, 1.273f},
    {1.35f, 1.375f, 1.253f},
    {1.4f, 1.353f, 1.233f},
    {1.45f, 1.333f, 1.215f},
    {1.5f, 1.314f, 1.198f},
    {1.55f, 1.296f, 1.182f},
    {1.6f, 1.279f, 1.167f},
    {1.65f, 1.264f, 1.153f},
    {1.7f, 1.248f, 1.14f},
    {1.75f, 1.234f, 1.128f},
    {1.8f, 1.221f, 1.116f},
    {1.85f, 1.209f, 1.105f},
    {1.9f, 1.197f, 1.094f},
    {1.95f, 1.186f, 1.084f},
    {2.0f, 1.175f, 1.075f},
    {2.1f, 1.156f, 1.057f},
    {2.2f, 1.138f, 1.041f},
    {2.3f, 1.122f, 1.026f},
    {2.4f, 1.107f, 1.012f},
    {2.5f, 1.093f, 0.9996f},
    {2.6f, 1.081f, 0.9878f},
    {2.7f, 1.069f, 0.977f},
    {2.8f, 1.058f, 0.9672f},
    {2.9f, 1.048f, 0.9576f},
    {3.0f, 1.039f, 0.949f},
    {3.1f, 1.03f, 0.9406f},
    {3.2f, 1.022f, 0.9328f},
    {3.3f, 1.014f, 0.9256f},
    {3.4f, 1.007f, 0.9186f},
    {3.5f, 0.9999f, 0.912f},
    {3.6f, 0.9932f, 0.9058f},
    {3.7f, 0.987f, 0.8998f},
    {3.8f, 0.9811f, 0.8942f},
    {3.9f, 0.9755f, 0.8888f},
    {4.0f, 0.97f, 0.8836f},
    {4.1f, 0.9649f, 0.8788f},
    {4.2f, 0.96f, 0.874f},
    {4.3f, 0.9553f, 0.8694f},
    {4.4f, 0.9507f, 0.8652f},
    {4.5f, 0.9464f, 0.861f},
    {4.6f, 0.9422f, 0.8568f},
    {4.7f, 0.9382f, 0.853f},
    {4.8f, 0.9343f, 0.8492f},
    {4.9f, 0.9305f, 0.8456f},
    {5.0f, 0.9269f, 0.8422f},
    {6.0f, 0.8963f, 0.8124f},
    {7.0f, 0.8727f, 0.7896f},
    {8.0f, 0.8538f, 0.7712f},
    {9.0f, 0.8379f, 0.7556f},
    {10.0f, 0.8242f, 0.7424f},
    {20.0f, 0.7432f, 0.664f},
    {30.0f, 0.7005f, 0.6232f},
    {40.0f, 0.6718f, 0.596f},
    {50.0f, 0.6504f, 0.5756f},
    {60.0f, 0.6335f, 0.5596f},
    {70.0f, 0.6194f, 0.5464f},
    {80.0f, 0.6076f, 0.5352f},
    {90.0f, 0.5973f, 0.5256f},
    {100.0f, 0.5882f, 0.517f},
}};

constexpr collision_integral_table with_natural_splines() {
    collision_integral_table table{};
    for (std::size_t i = 0; i < collision_rows; ++i) {
        // Widening keeps the 32-bit value: the first t_star becomes about 0.300000012 and not the
        // 64-bit 0.3. The limit t_star_lowest starts from the same double(0.3f), so the table and
        // its range test agree at the lower end.
        table.t_star[i] = double(collision_data[i].t_star);
        table.omega_mu[i] = double(collision_data[i].omega_mu);
        table.omega_d[i] = double(collision_data[i].omega_d);
    }
    // The splines need the complete columns, so these calls have to follow the loop. Both curves
    // share the t_star column as abscissa, but each has its own second derivatives, which must be
    // evaluated with the matching omega column.
    spline_setup(table.t_star, table.omega_mu, natural_end, natural_end, table.omega_mu_d2);
    spline_setup(table.t_star, table.omega_d, natural_end, natural_end, table.omega_d_d2);
    return table;
}

}  // namespace

// With constinit the build fails if spline_setup stops being usable at compile time, instead of
// falling back to initialization at program start. Code that runs before main can thus already
// read the table.
constinit const collision_integral_table collision_integrals = with_natural_splines();

// Number 1 is index 0, and 36 gives the blank row at index 35. There is no range check: 0 would
// turn into a huge index, so the caller must keep the number within 1 … 36. The reference stays
// valid for the whole run.
const gas_species& species(int number) { return species_table[std::size_t(number - 1)]; }

}  // namespace molaro
