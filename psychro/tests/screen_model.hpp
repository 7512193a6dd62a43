// A small model of an 80 × 25 ANSI terminal for the tests: the bytes a
// program writes are played onto a grid of characters with their reverse-video
// attribute, so that a test reads what a person sees at a row and column.
//
// It knows what the calculator sends: UTF-8 text, line feed (which also
// returns the carriage, as a terminal's output processing does), carriage
// return, bell, ESC[r;cH, ESC[H, ESC[2J, ESC[K and ESC[…m (7 reverse video,
// 0 or nothing off; the font selections 10 and 11 change nothing shown).
// Text past column 80 wraps, and a line feed on row 25 scrolls.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace psychro_test {

class screen_model {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    screen_model() { clear(); }

    void play(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                i = control_sequence(bytes, i + 2);
            } else if (c == '\n') {
                line_feed();
                column_ = 1;
                ++i;
            } else if (c == '\r') {
                column_ = 1;
                pending_wrap_ = false;
                ++i;
            } else if (c == '\a') {
                ++bells_;
                ++i;
            } else if (c < 0x20) {
                ++i;  // other controls (form feed) show nothing
            } else {
                std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                if (i + length > bytes.size()) length = bytes.size() - i;
                put(std::string(bytes.substr(i, length)));
                i += length;
            }
        }
    }

    // The characters of row r from column c (both from 1), `count` of them.
    std::string text(int row, int column, int count) const {
        std::string out;
        for (int k = 0; k < count && column + k <= columns; ++k) out += cell(row, column + k).glyph;
        return out;
    }
    std::string row_text(int row) const { return text(row, 1, columns); }

    // Whether every character of that stretch is shown in reverse video.
    bool reverse(int row, int column, int count) const {
        for (int k = 0; k < count; ++k)
            if (!cell(row, column + k).reverse) return false;
        return true;
    }
    bool any_reverse(int row, int column, int count) const {
        for (int k = 0; k < count; ++k)
            if (cell(row, column + k).reverse) return true;
        return false;
    }

    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }
    int bells() const { return bells_; }
    // Scrolls that moved something shown (those of an empty screen move nothing).
    int scrolls() const { return scrolls_; }

private:
    struct screen_cell {
        std::string glyph = " ";
        bool reverse = false;
    };

    screen_cell& cell(int row, int column) { return grid_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]; }
    const screen_cell& cell(int row, int column) const {
        return grid_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }

    bool blank() const {
        for (const auto& line : grid_)
            for (const screen_cell& c : line)
                if (c.glyph != " ") return false;
        return true;
    }

    void clear() {
        for (auto& line : grid_) line.fill(screen_cell{});
    }

    void line_feed() {
        pending_wrap_ = false;
        if (row_ < rows) {
            ++row_;
            return;
        }
        if (!blank()) ++scrolls_;
        for (int r = 1; r < rows; ++r) grid_[static_cast<std::size_t>(r - 1)] = grid_[static_cast<std::size_t>(r)];
        grid_[rows - 1].fill(screen_cell{});
    }

    void put(std::string glyph) {
        if (pending_wrap_) {
            line_feed();
            column_ = 1;
        }
        cell(row_, column_) = {std::move(glyph), reverse_};
        if (column_ < columns)
            ++column_;
        else
            pending_wrap_ = true;
    }

    // ESC [ parameters final; returns the index after the final byte.
    std::size_t control_sequence(std::string_view bytes, std::size_t i) {
        std::vector<int> params{0};
        bool any = false;
        for (; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c >= '0' && c <= '9') {
                params.back() = params.back() * 10 + (c - '0');
                any = true;
            } else if (c == ';') {
                params.push_back(0);
            } else {
                final_byte(c, params, any);
                return i + 1;
            }
        }
        return i;
    }

    void final_byte(char c, const std::vector<int>& params, bool any) {
        pending_wrap_ = false;
        switch (c) {
            case 'H':
                row_ = params.size() > 0 && params[0] > 0 ? params[0] : 1;
                column_ = params.size() > 1 && params[1] > 0 ? params[1] : 1;
                break;
            case 'J':
                if (params[0] == 2) clear();
                break;
            case 'K':
                for (int k = column_; k <= columns; ++k) cell(row_, k) = screen_cell{};
                break;
            case 'm':
                if (!any) reverse_ = false;
                for (const int p : params) {
                    if (p == 0) reverse_ = false;
                    if (p == 7) reverse_ = true;
                }
                break;
            default: break;
        }
    }

    std::array<std::array<screen_cell, columns>, rows> grid_;
    int row_ = 1;
    int column_ = 1;
    bool reverse_ = false;
    bool pending_wrap_ = false;
    int bells_ = 0;
    int scrolls_ = 0;
};

}  // namespace psychro_test
