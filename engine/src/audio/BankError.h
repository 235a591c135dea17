// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in a bank file: which field, and what is wrong with it.
class BankError : public std::runtime_error {
public:
    BankError(std::string field, const std::string& message)
        : std::runtime_error(field.empty() ? message : field + ": " + message), _field(std::move(field)) {}
    const std::string& field() const { return _field; }

private:
    std::string _field;
};

} // namespace engine
