// The parts of a batch table that depend on the header of the file: the
// results chosen by its columns, the order of its columns as a row function
// reads it, and the matrices that only JSON Lines has room for.
//
// The table: any of the numbers a, b, c; the result `sum`, and `twice_<x>`
// for each of them that the header names, in the header's order; the matrix
// `outer` of the values in the header's order (absent where a cell is empty);
// a value of 13 makes the matrix hold an infinity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "console/arguments.hpp"
#include "console/batch.hpp"
#include "console/batch_table.hpp"
#include "console/program.hpp"

namespace console {
namespace {

constexpr input_column inputs[] = {{.name = "a"}, {.name = "b"}, {.name = "c"}};
constexpr result_column results[] = {{"sum", real_type::float64},
                                     {"twice_a", real_type::float64},
                                     {"twice_b", real_type::float64},
                                     {"twice_c", real_type::float64}};
constexpr result_column matrices[] = {{"outer", real_type::float64}};

// `sum`, then twice_<x> for the header's columns in its order.
std::vector<std::size_t> chosen(const batch_table&, std::span<const std::size_t> header) {
    std::vector<std::size_t> written{0};
    for (const std::size_t input : header) written.push_back(1 + input);
    return written;
}

row_result compute(const row_input& in) {
    // The columns in the header's order; without a header, the table's.
    std::vector<std::string_view> order;
    for (std::size_t place = 0; order.size() < 3 && place < 3; ++place)
        for (const input_column& column : inputs)
            if (in.header_position(column.name) == place) order.push_back(column.name);
    if (order.empty())
        for (const input_column& column : inputs) order.push_back(column.name);

    double sum = 0.0;
    std::vector<result_value> values{0.0};
    for (const input_column& column : inputs) {
        const std::optional<double> x = in.number(column.name);
        sum += x.value_or(0.0);
        values.emplace_back(x ? result_value(2.0 * *x) : result_value());
    }
    values[0] = sum;
    result_matrix outer{order.size(), {}};
    for (const std::string_view i : order)
        for (const std::string_view j : order) {
            const std::optional<double> x = in.number(i), y = in.number(j);
            if (!x || !y)
                outer.values.emplace_back();
            else
                outer.values.emplace_back(*x == 13.0 ? std::numeric_limits<double>::infinity() : *x * *y);
        }
    row_result row = ok_row(std::move(values));
    row.matrices.push_back(std::move(outer));
    return row;
}

constexpr batch_table table{inputs, results, compute, matrices, chosen};

std::string run(const std::string& input, batch_format format, int* status = nullptr) {
    std::istringstream in(input);
    std::ostringstream out, err;
    batch_settings settings;
    settings.format = format;
    const int s = run_batch(table, "hooks", in, out, err, settings);
    if (status) *status = s;
    return out.str();
}

TEST(BatchHooks, TheHeaderChoosesTheResultsAndTheirOrder) {
    EXPECT_EQ(run("b,a\n1,2\n", batch_format::csv), "b,a,status,message,sum,twice_b,twice_a\n1,2,ok,,3,2,4\n");
    EXPECT_EQ(run("c\n5\n", batch_format::csv), "c,status,message,sum,twice_c\n5,ok,,5,10\n");
    // A CSV row has no matrix.
    EXPECT_EQ(run("a,b,c\n1,,3\n", batch_format::csv).find("outer"), std::string::npos);
}

TEST(BatchHooks, MatricesInJsonLinesInTheHeadersOrder) {
    int status = 0;
    EXPECT_EQ(run("b,a\n2,3\n,3\n13,1\n", batch_format::jsonl, &status),
              "{\"b\":2,\"a\":3,\"status\":\"ok\",\"message\":null,\"sum\":5,\"twice_b\":4,\"twice_a\":6,"
              "\"outer\":[[4,6],[6,9]]}\n"
              "{\"b\":null,\"a\":3,\"status\":\"ok\",\"message\":null,\"sum\":3,\"twice_b\":null,\"twice_a\":6,"
              "\"outer\":[[null,null],[null,9]]}\n"
              // An infinity in a matrix is no result, and a row without a result has no matrix.
              "{\"b\":13,\"a\":1,\"status\":\"no_result\",\"message\":\"outer holds a number that is not finite\","
              "\"sum\":null,\"twice_b\":null,\"twice_a\":null,\"outer\":null}\n");
    EXPECT_EQ(status, exit_rows_not_ok);
}

TEST(BatchHooks, HeaderPositions) {
    const std::size_t header[] = {2, 0};  // c, a
    row_input from_file(table, header);
    EXPECT_EQ(from_file.header_position("c"), 0u);
    EXPECT_EQ(from_file.header_position("a"), 1u);
    EXPECT_EQ(from_file.header_position("b"), std::size_t(-1));
    EXPECT_THROW((void)from_file.header_position("d"), std::invalid_argument);
    const row_input by_hand(table);
    EXPECT_EQ(by_hand.header_position("a"), std::size_t(-1));
}

TEST(BatchHooks, AMatrixIsCheckedAndListedInTheHelp) {
    EXPECT_EQ(table_problems(table), "");
    constexpr result_column clashing[] = {{"sum", real_type::float64}, {"b", real_type::float64}};
    const batch_table bad{inputs, results, compute, clashing};
    EXPECT_EQ(table_problems(bad),
              "the matrix \"sum\" is no machine name, or is named as a column\n"
              "the matrix \"b\" is no machine name, or is named as a column\n");
    // A row function that gives no matrix where the table has one fails that row.
    const batch_table missing{inputs, results, [](const row_input&) { return ok_row({1.0, 2.0, 3.0, 4.0}); },
                              matrices};
    std::istringstream in("a\n1\n");
    std::ostringstream out, err;
    run_batch(missing, "hooks", in, out, err, {});
    EXPECT_EQ(out.str(), "a,status,message,sum,twice_a,twice_b,twice_c\n"
                         "1,internal_error,the row function gave 0 matrices for 1,,,,\n");

    const program_description program{.name = "hooks", .summary = "Adds.\n", .output_file = {}, .batch = &table};
    std::ostringstream help, help_err;
    const char* const arguments[] = {"--help"};
    decide_arguments(arguments, program, help, help_err);
    EXPECT_NE(help.str().find("Matrices (JSON Lines only):\n  outer\n"), std::string::npos) << help.str();
}

}  // namespace
}  // namespace console
