// SPDX-License-Identifier: GPL-3.0-or-later
#include "BankField.h"

#include "BankError.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Reads typed values out of a JSON tree while carrying the path of each one, so a failed check can
// name the exact field. Child and At step down and return a new field pointing into the same JSON,
// which must outlive it. The keyed getters find a child first and then check its type, and the
// optional ones return their fallback when the key is absent. Failed checks end in Fail, which
// throws, so code after a check can rely on it.
const char* KindOf(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "true or false";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "a list";
    return "an object";
}

// A stream drops trailing zeros, so a limit reads "0.5" where std::to_string would give
// "0.500000".
std::string Format(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

// The root's path is empty, so its children get no leading dot: "events" at the root, but
// "events[2].name" under "events[2]".
std::string BankField::ChildPath(std::string_view key) const {
    if (_path.empty()) return std::string(key);
    std::string p = _path;
    p += '.';
    p += key;
    return p;
}

// A key holding null counts as present, so the optional getters reject it instead of falling back.
bool BankField::Has(std::string_view key) const {
    return _value->is_object() && _value->contains(key);
}

BankField BankField::Child(std::string_view key) const {
    RequireObject();
    auto it = _value->find(key);
    // The temporary exists for its path alone, so the message names the missing field and not its
    // parent.
    if (it == _value->end()) BankField(*_value, ChildPath(key)).Fail("is missing");
    return BankField(*it, ChildPath(key));
}

// Checks the type but not the index, which the caller must keep below size().
BankField BankField::At(size_t index) const {
    RequireArray();
    return BankField((*_value)[index], _path + "[" + std::to_string(index) + "]");
}

void BankField::RequireObject() const {
    if (!_value->is_object()) Fail(std::string("expected an object, got ") + KindOf(*_value));
}

void BankField::RequireArray() const {
    if (!_value->is_array()) Fail(std::string("expected a list, got ") + KindOf(*_value));
}

void BankField::AllowOnly(std::initializer_list<std::string_view> keys) const {
    RequireObject();
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        const std::string& k = it.key();
        if (k == "comment") continue;
        bool known = false;
        for (std::string_view allowed : keys)
            known = known || allowed == k;
        if (!known) {
            std::string list;
            for (std::string_view allowed : keys) {
                if (!list.empty()) list += ", ";
                list += allowed;
            }
            BankField(it.value(), ChildPath(k)).Fail("is not a known field (known here: " + list + ")");
        }
    }
}

// Both limits are allowed values: for [0, 1], 1 passes and 1.5 fails with "is 1.5, outside [0,
// 1]".
float BankField::AsNumber(float min, float max) const {
    if (!_value->is_number()) Fail(std::string("expected a number, got ") + KindOf(*_value));
    double d = _value->get<double>();
    if (!std::isfinite(d)) Fail("is not a finite number");
    float f = static_cast<float>(d);
    if (f < min || f > max) Fail("is " + Format(f) + ", outside [" + Format(min) + ", " + Format(max) + "]");
    return f;
}

std::string BankField::AsString() const {
    if (!_value->is_string()) Fail(std::string("expected a string, got ") + KindOf(*_value));
    return _value->get<std::string>();
}

float BankField::Number(std::string_view key, float fallback, float min, float max) const {
    if (!Has(key)) return fallback;
    return Child(key).AsNumber(min, max);
}

float BankField::RequiredNumber(std::string_view key, float min, float max) const {
    return Child(key).AsNumber(min, max);
}

int BankField::Integer(std::string_view key, int fallback, int min, int max) const {
    if (!Has(key)) return fallback;
    BankField f = Child(key);
    // The JSON library stores 2.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!f.json().is_number_integer())
        f.Fail(std::string("expected a whole number, got ") +
               (f.json().is_number() ? "a fraction" : KindOf(f.json())));
    float v = f.AsNumber(static_cast<float>(min), static_cast<float>(max));
    return static_cast<int>(v);
}

bool BankField::Bool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    BankField f = Child(key);
    // Numbers do not stand in for flags: 0 and 1 are faults.
    if (!f.json().is_boolean()) f.Fail(std::string("expected true or false, got ") + KindOf(f.json()));
    return f.json().get<bool>();
}

std::string BankField::String(std::string_view key, const std::string& fallback) const {
    if (!Has(key)) return fallback;
    return Child(key).AsString();
}

std::string BankField::RequiredString(std::string_view key) const {
    return Child(key).AsString();
}

void BankField::Fail(const std::string& message) const {
    throw BankError(_path, message);
}

} // namespace engine
