// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The bytes of a GNU message catalogue as msgfmt lays one out (no hash table), of either byte
// order, from (English, translation) pairs; an entry with an empty English text is the header.
inline std::string MoFile(const std::vector<std::pair<std::string, std::string>>& entries,
                          bool bigEndian = false) {
    std::string out;
    const auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out += static_cast<char>((v >> shift) & 0xFF);
        }
    };
    const auto n = static_cast<uint32_t>(entries.size());
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * n;
    uint32_t strings = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(strings);
    std::string data;
    std::vector<std::pair<uint32_t, uint32_t>> spans[2];
    for (int side = 0; side < 2; ++side) {
        for (const auto& entry : entries) {
            const std::string& s = side == 0 ? entry.first : entry.second;
            spans[side].emplace_back(static_cast<uint32_t>(s.size()),
                                     strings + static_cast<uint32_t>(data.size()));
            data += s;
            data += '\0';
        }
    }
    for (const auto& table : spans) {
        for (const auto& [length, at] : table) {
            word(length);
            word(at);
        }
    }
    return out + data;
}

} // namespace testsupport
