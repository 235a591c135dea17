// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "BankRegistry.h"

#include <string>
#include <vector>

namespace engine {

// The text of one bank file and the name it goes by in errors (its path).
struct BankSource {
    std::string name;
    std::string text;
};

// Reads bank files into the registry, checking every field. A bank with a
// fault is left out whole; the error names its file and the field.
class SoundBankLoader {
public:
    explicit SoundBankLoader(BankRegistry& registry) : _registry(registry) {}

    // Buses of all the sources are known before their events are read, so a
    // bank may route to a bus another one defines. Returns one line per bank left out.
    std::vector<std::string> Load(const std::vector<BankSource>& sources);

    static constexpr int kMaxLayers = 8;
    static constexpr int kMaxParameters = 4;

private:
    BankRegistry& _registry;
};

} // namespace engine
