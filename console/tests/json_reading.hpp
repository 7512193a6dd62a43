// A strict reader of one JSON value (RFC 8259), for the tests that read the
// JSON Lines of a batch back and for its fuzzer.  Numbers keep their text.
#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace console::test_support {

// Declared ahead because json_value keeps a vector of json_member while json_member holds a
// json_value by value; json_value::member is therefore defined only after both types are complete.
struct json_member;

struct json_value {
    enum class kind { null, boolean, number, string, array, object } type = kind::null;
    std::string text;  // a string's characters (UTF-8), a number's text, "true" / "false"
    std::vector<json_value> items;
    std::vector<json_member> members;  // in their order

    const json_value* member(std::string_view key) const;
};

struct json_member {
    std::string first;  // the key
    json_value second;
};

// Keys are compared in order, so the first of two equal keys wins. The pointer leads into
// `members` and holds only while that vector is unchanged; a value that is no object has no
// members and gives nullptr.
inline const json_value* json_value::member(std::string_view key) const {
    for (const json_member& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

// Recursive descent over one position, i_, that only moves forward. take and literal step over
// nothing but blanks when they do not match, so they can choose between forms; a false from value,
// string or hex4 ends the whole read.
class json_reader {
public:
    // The value that `text` holds, blanks around it allowed; nothing when it is not JSON.
    static std::optional<json_value> read(std::string_view text) {
        json_reader reader(text);
        json_value value;
        reader.blanks();
        if (!reader.value(value, 0)) return std::nullopt;
        reader.blanks();
        // Anything left after the value refuses the text: `1 2` stops at the 2.
        if (reader.i_ != text.size()) return std::nullopt;
        return value;
    }

private:
    explicit json_reader(std::string_view text) : s_(text) {}

    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool take(char c) {
        blanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool literal(std::string_view word) {
        // substr throws for a start beyond the end, so i_ must never pass s_.size(). A rest
        // shorter than the word just compares unequal.
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }

    bool value(json_value& v, int depth) {
        // The outermost value has depth 0, so 65 arrays inside one another are read and a 66th is
        // refused, which bounds the recursion.
        if (depth > 64) return false;
        blanks();
        if (i_ == s_.size()) return false;
        const char c = s_[i_];
        if (c == '"') {
            v.type = json_value::kind::string;
            return string(v.text);
        }
        if (c == '{') {
            ++i_;
            v.type = json_value::kind::object;
            if (take('}')) return true;
            do {
                std::string key;
                blanks();
                // string expects its quote at i_ and skips no blanks itself, hence the call
                // before. A key must follow each comma, so {"a":1,} fails here at the brace.
                if (!string(key) || !take(':')) return false;
                json_value member;
                if (!value(member, depth + 1)) return false;
                v.members.push_back({std::move(key), std::move(member)});
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            ++i_;
            v.type = json_value::kind::array;
            if (take(']')) return true;
            do {
                json_value item;
                if (!value(item, depth + 1)) return false;
                v.items.push_back(std::move(item));
            } while (take(','));
            return take(']');
        }
        // Nothing to set: each caller passes a fresh value, whose type is already null.
        if (literal("null")) return true;
        if (literal("true") || literal("false")) {
            v.type = json_value::kind::boolean;
            return true;
        }
        // Takes the longest run of characters a number may contain and lets the grammar judge it
        // whole: 05 and 1-2 fail, and so does the empty run that a stray letter or the bracket in
        // [1,] leaves.
        const std::size_t start = i_;
        while (i_ < s_.size() && std::string_view("+-.eE0123456789").find(s_[i_]) != std::string_view::npos) ++i_;
        v.type = json_value::kind::number;
        v.text = std::string(s_.substr(start, i_ - start));
        static const std::regex grammar("-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?");
        return std::regex_match(v.text, grammar);
    }

    // Six bits go into each continuation byte, the rest into the lead byte: 0x20AC becomes E2 82
    // AC. string has already joined or refused surrogates, so none arrives here.
    static void append_utf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    bool hex4(std::uint32_t& code) {
        if (i_ + 4 > s_.size()) return false;
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = s_[i_++];
            const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (digit < 0) return false;
            code = code * 16 + std::uint32_t(digit);
        }
        return true;
    }

    bool string(std::string& out) {
        if (i_ >= s_.size() || s_[i_] != '"') return false;
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ == s_.size()) return false;
            const char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!hex4(code)) return false;
                    // A high surrogate counts only with a low one escaped right behind it: D83D
                    // and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A low one on its own is
                    // refused below.
                    if (code >= 0xD800 && code < 0xDC00) {
                        std::uint32_t low = 0;
                        if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        return false;
                    }
                    append_utf8(out, code);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    // Only a view: the text must outlive the reader. The values read own copies of their
    // characters.
    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace console::test_support
