/*
 * Parses XML in one forward pass, by recursive descent, into a tree of elements, and answers
 * look-ups by walking that tree in document order. The parsing steps share one position and one
 * failure flag: a step that fails sets the flag, and its callers test it before they go on. A
 * failed parse hands back a message and no tree. The look-ups that return elements or attributes
 * give pointers into the tree, which hold only as long as the document does.
 */
#include "plot/svg_reader.hpp"

#include <cstdlib>
#include <functional>

namespace plot::testing {

namespace {

// Works on a view, so the text must outlive the parser. Position and failure flag are not reset,
// so one object serves one `parse` call.
class xml_parser {
public:
    explicit xml_parser(std::string_view text) : s_(text) {}

    xml_document parse() {
        xml_document doc;
        skip_prolog();
        if (failed_) return fail_document();
        // The comma runs `error` first, which records the message, and then returns the document
        // that carries it.
        if (!at('<')) return error("no root element"), fail_document();
        doc.root = element();
        if (failed_) return fail_document();
        skip_misc();
        // A second root element or stray text leaves the position short of the end and fails here.
        if (!failed_ && pos_ != s_.size()) error("content after the root element");
        if (failed_) return fail_document();
        return doc;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string message_;

    // Builds a fresh result with a null root, so a partly read tree is dropped.
    xml_document fail_document() { return {nullptr, message_}; }

    void error(const std::string& what) {
        // The first failure keeps its message; errors raised while the calls unwind would only
        // hide the cause.
        if (!failed_) message_ = what + " at byte " + std::to_string(pos_);
        failed_ = true;
    }
    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    // `substr` clips at the end of the text, so a rest shorter than `t` simply compares unequal.
    bool starts(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    void skip_blanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
    }
    void skip_past(std::string_view end) {
        const std::size_t k = s_.find(end, pos_);
        // The position stays where the unterminated piece begins, and that is the offset the
        // message reports.
        if (k == std::string_view::npos) return error("unterminated " + std::string(end));
        pos_ = k + end.size();
    }
    void skip_misc() {
        for (;;) {
            skip_blanks();
            if (starts("<!--")) skip_past("-->");
            else if (starts("<?")) skip_past("?>");
            else return;
            if (failed_) return;
        }
    }
    void skip_prolog() {
        skip_misc();
        if (starts("<!DOCTYPE")) {
            skip_past(">");
            skip_misc();
        }
    }
    static bool name_char(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == ':' || c == '.';
    }
    std::string name() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && name_char(s_[pos_])) ++pos_;
        // The empty name is still returned; the failure flag is what tells the caller.
        if (pos_ == start) error("a name was expected");
        return std::string(s_.substr(start, pos_ - start));
    }
    // Character data up to `stop`, with its entities decoded.
    std::string decoded(char stop) {
        // Stops on `stop` without consuming it, or at the end of the text; the caller looks at the
        // position to tell which.
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != stop) {
            const char c = s_[pos_];
            if (c == '<') {
                if (stop == '<') break;
                error("'<' inside an attribute value");
                return out;
            }
            if (c != '&') {
                out += c;
                ++pos_;
                continue;
            }
            const std::size_t end = s_.find(';', pos_);
            if (end == std::string_view::npos) {
                error("unterminated entity");
                return out;
            }
            // For "&lt;" with '&' at byte 0, `end` is 3 and the two bytes from 1 give "lt".
            const std::string_view entity = s_.substr(pos_ + 1, end - pos_ - 1);
            if (entity == "amp") out += '&';
            else if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (!entity.empty() && entity[0] == '#') {
                // "&#x41;" drops the two characters "#x" and reads 41 in base 16, "&#65;" drops
                // only "#" and reads base 10; both give 'A'.
                const bool hex = entity.size() > 1 && entity[1] == 'x';
                const unsigned long code =
                    std::strtoul(std::string(entity.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10);
                // Only ASCII codes become their character, a higher one reads as '?'. UTF-8 bytes
                // written directly in the text pass through unchanged.
                if (code < 0x80) out += static_cast<char>(code);
                else out += '?';
            } else {
                error("unknown entity &" + std::string(entity) + ";");
                return out;
            }
            pos_ = end + 1;
        }
        return out;
    }
    // Entered with the position on '<' and left just past the element's end, calling itself for
    // each child. After a failure it returns what it has so far, which the caller must discard.
    std::unique_ptr<xml_element> element() {
        auto e = std::make_unique<xml_element>();
        ++pos_;  // '<'
        e->name = name();
        if (failed_) return e;
        for (;;) {
            skip_blanks();
            if (starts("/>")) {
                pos_ += 2;
                return e;
            }
            if (at('>')) {
                ++pos_;
                break;
            }
            const std::string key = name();
            if (failed_) return e;
            skip_blanks();
            // The explicit move is needed because `e` is part of a comma expression here, where a
            // plain `e` would ask for a copy that `unique_ptr` does not allow.
            if (!at('=')) return error("'=' expected after " + key), std::move(e);
            ++pos_;
            skip_blanks();
            if (!at('"') && !at('\'')) return error("quoted value expected for " + key), std::move(e);
            // The value ends at the same kind of quote that began it, so the other kind may stand
            // inside.
            const char quote = s_[pos_++];
            std::string value = decoded(quote);
            if (failed_) return e;
            if (!at(quote)) return error("unterminated value of " + key), std::move(e);
            ++pos_;
            // `emplace` reports false and keeps the first value when the key is already there.
            if (!e->attributes.emplace(key, std::move(value)).second)
                return error("attribute " + key + " given twice"), std::move(e);
        }
        // Content.
        for (;;) {
            // Text before, between and after children is joined: "a<b/>c" inside an element gives
            // "ac".
            e->text += decoded('<');
            if (failed_) return e;
            if (pos_ >= s_.size()) return error("element " + e->name + " not closed"), std::move(e);
            if (starts("<!--")) {
                skip_past("-->");
            } else if (starts("<![CDATA[")) {
                // The opening mark is 9 bytes long. For "<![CDATA[x]]>" at byte 0, `start` is 9
                // and the position ends at 13, so 13 - 3 - 9 = 1 byte is taken, without decoding
                // entities.
                const std::size_t start = pos_ + 9;
                skip_past("]]>");
                if (!failed_) e->text += s_.substr(start, pos_ - 3 - start);
            } else if (starts("</")) {
                pos_ += 2;
                const std::string closing = name();
                skip_blanks();
                // A missing closing name also ends here, since `e->name` is not empty; the earlier
                // message is kept.
                if (closing != e->name) return error("</" + closing + "> closes <" + e->name + ">"), std::move(e);
                if (!at('>')) return error("'>' expected"), std::move(e);
                ++pos_;
                return e;
            } else {
                e->children.push_back(element());
            }
            if (failed_) return e;
        }
    }
};

// Adds the parent before its children, which gives document order.
void collect(const xml_element& e, std::vector<const xml_element*>& out) {
    out.push_back(&e);
    for (const auto& c : e.children) collect(*c, out);
}

}  // namespace

const std::string* xml_element::attribute(std::string_view key) const {
    // The map compares `std::string` keys only, so the view is copied for the search. Null means
    // missing, which differs from an empty value.
    const auto it = attributes.find(std::string(key));
    return it == attributes.end() ? nullptr : &it->second;
}

xml_document parse_xml(std::string_view text) { return xml_parser(text).parse(); }

std::vector<const xml_element*> all_elements(const xml_element& root) {
    std::vector<const xml_element*> out;
    collect(root, out);
    return out;
}

const xml_element* find_by_attribute(const xml_element& root, std::string_view key, std::string_view value) {
    for (const xml_element* e : all_elements(root))
        if (const std::string* v = e->attribute(key); v && *v == value) return e;
    return nullptr;
}

const xml_element* find_series(const xml_element& root, std::string_view id) {
    for (const xml_element* e : all_elements(root)) {
        const std::string* c = e->attribute("class");
        const std::string* i = e->attribute("data-id");
        // The class must be exactly "series"; a list of classes that contains it does not match.
        if (c && i && *c == "series" && *i == id) return e;
    }
    return nullptr;
}

std::vector<double> numbers(const xml_element& element, std::string_view key) {
    std::vector<double> out;
    const std::string* v = element.attribute(key);
    if (!v) return out;
    const char* p = v->c_str();
    char* end = nullptr;
    for (;;) {
        // `strtod` skips leading blanks itself and leaves `end` at `p` when it finds no number.
        // That ends the loop at the end of the string or at the first other text: "1 2 x 3" gives
        // 1 and 2.
        const double x = std::strtod(p, &end);
        if (end == p) break;
        out.push_back(x);
        p = end;
    }
    return out;
}

std::vector<std::string> texts(const xml_element& root) {
    std::vector<std::string> out;
    for (const xml_element* e : all_elements(root))
        if (e->name == "text") out.push_back(e->text);
    return out;
}

}  // namespace plot::testing
