// The packing and the quantities of a run as the titles of the figures name
// them: each quantity by the symbol and unit of its row in the tables of
// fields (input_fields.hpp, result_fields.hpp, humidity_methods.hpp).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "fields/fields.hpp"
#include "plot/svg_text.hpp"

namespace cool {

// "packing 6 (60° corrugated plastic, Munters M19060)": the number and the
// name of the packing in the catalogue.
std::string packing_caption(int packing_number, std::string_view packing_name);

// "TG,out = 30.30 °C": a quantity with this value and these digits after the
// point.
template <class Record>
std::string quantity_caption(const fields::quantity<Record, float>& q, float value, int digits) {
    return std::string(q.symbol) + " = " + plot::fixed_text(value, digits, q.unit);
}

// A quantity of a title and the digits it is shown with.
template <class Record>
struct shown_quantity {
    const fields::quantity<Record, float>* quantity;
    int digits;
};

// "NTU = 0.88260, H = 0.300 m, …": the quantities of a record, in order.
template <class Record>
std::string quantities_caption(std::span<const shown_quantity<Record>> shown, const Record& r) {
    std::string caption;
    for (const shown_quantity<Record>& s : shown) {
        if (!caption.empty()) caption += ", ";
        caption += quantity_caption(*s.quantity, s.quantity->of(r), s.digits);
    }
    return caption;
}

}  // namespace cool
