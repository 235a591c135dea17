// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A value of a bank file together with its place in the file ("events[2].layers[0]"),
// so every complaint names the field it is about. Failures throw BankError.
class BankField {
public:
    BankField(const nlohmann::json& value, std::string path) : _value(&value), _path(std::move(path)) {}

    const nlohmann::json& json() const { return *_value; }
    const std::string& path() const { return _path; }

    bool Has(std::string_view key) const;
    BankField Child(std::string_view key) const;
    BankField At(size_t index) const;
    size_t size() const { return _value->size(); }

    void RequireObject() const;
    void RequireArray() const;
    // Any other key is a fault (a misspelt field would otherwise be ignored). "comment" is always allowed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    float Number(std::string_view key, float fallback, float min, float max) const;
    float RequiredNumber(std::string_view key, float min, float max) const;
    int Integer(std::string_view key, int fallback, int min, int max) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    std::string RequiredString(std::string_view key) const;
    // This value itself as a number or a string.
    float AsNumber(float min, float max) const;
    std::string AsString() const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string ChildPath(std::string_view key) const;

    const nlohmann::json* _value;
    std::string _path;
};

} // namespace engine
