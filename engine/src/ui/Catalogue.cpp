// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Catalogue.h"

#include "Utf8.h"
#include "engine/core/FileLimit.h"

#include <algorithm>
#include <cctype>

namespace engine::ui {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderBytes = 28;

uint32_t Word(std::string_view bytes, size_t at, bool swapped) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return swapped ? (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3)
                   : b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

bool ValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        uint32_t code = 0;
        const size_t length = Utf8::Decode(text, at, code);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The value of one "Name: value" line of the header entry, trimmed; empty when it is not there.
std::string_view HeaderField(std::string_view header, std::string_view name) {
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(at, end - at);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r'))
                value.remove_suffix(1);
            return value;
        }
        at = end + 1;
    }
    return {};
}

} // namespace

bool Catalogue::Load(const std::string& path, std::string& error) {
    std::string bytes;
    if (FileLimit::Read(path, FileLimit::kCatalogue, bytes, error) != FileLimit::Result::Read) {
        *this = Catalogue();
        return false;
    }
    return Read(std::move(bytes), error);
}

bool Catalogue::Read(std::string bytes, std::string& error) {
    *this = Catalogue();
    const auto refuse = [&](std::string why) {
        error = std::move(why);
        *this = Catalogue();
        return false;
    };
    if (bytes.size() < kHeaderBytes) return refuse("is too short to be a message catalogue");
    if (bytes.size() > FileLimit::kCatalogue)
        return refuse(FileLimit::TooLarge(bytes.size(), FileLimit::kCatalogue));
    const std::string_view all(bytes);
    const uint32_t magic = Word(all, 0, false);
    if (magic != kMagic && magic != kMagicSwapped)
        return refuse("is not a message catalogue (no .mo signature)");
    const bool swapped = magic == kMagicSwapped;
    const uint32_t revision = Word(all, 4, swapped);
    // Major revisions 0 and 1 share the tables read here; 1 only adds strings for other systems.
    if ((revision >> 16) > 1)
        return refuse("is a message catalogue of a newer format (revision " + std::to_string(revision >> 16) +
                      ")");
    const uint64_t count = Word(all, 8, swapped);
    const uint64_t originals = Word(all, 12, swapped);
    const uint64_t translations = Word(all, 16, swapped);
    const uint64_t size = all.size();
    if (originals + count * 8 > size || translations + count * 8 > size)
        return refuse("is damaged: its tables of " + std::to_string(count) + " strings run past its end");
    const auto span = [&](uint64_t table, uint64_t i, Span& out) {
        const uint64_t length = Word(all, static_cast<size_t>(table + i * 8), swapped);
        const uint64_t at = Word(all, static_cast<size_t>(table + i * 8 + 4), swapped);
        // Each string is closed by a zero byte, which its length leaves out.
        if (at + length >= size || all[static_cast<size_t>(at + length)] != '\0') return false;
        out.at = static_cast<uint32_t>(at);
        out.length = static_cast<uint32_t>(length);
        return true;
    };
    _bytes = std::move(bytes);
    const std::string_view kept(_bytes);
    _entries.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        Entry entry;
        if (!span(originals, i, entry.original) || !span(translations, i, entry.translation))
            return refuse("is damaged: string " + std::to_string(i + 1) +
                          " lies outside the file or is not closed");
        // A plural entry holds its forms one after another, each closed by a zero byte: the first is the
        // singular.
        const auto singular = [&](Span& s) {
            const size_t zero = kept.substr(s.at, s.length).find('\0');
            if (zero != std::string_view::npos) s.length = static_cast<uint32_t>(zero);
        };
        singular(entry.original);
        singular(entry.translation);
        const std::string_view original = View(entry.original);
        const std::string_view translation = View(entry.translation);
        if (!ValidUtf8(original) || !ValidUtf8(translation))
            return refuse("is damaged: string " + std::to_string(i + 1) + " is not UTF-8");
        if (original.empty()) {
            const std::string_view type = HeaderField(translation, "Content-Type");
            const size_t charset = Lower(type).find("charset=");
            if (charset != std::string::npos) {
                const std::string set = Lower(type.substr(charset + 8));
                if (set != "utf-8" && set != "utf8" && set != "charset" && set != "ascii" &&
                    set != "us-ascii")
                    return refuse("is in the character set " + std::string(type.substr(charset + 8)) +
                                  ", not UTF-8");
            }
            _language.assign(HeaderField(translation, "Language"));
            continue;
        }
        if (translation.empty()) continue;
        _entries.push_back(entry);
    }
    std::stable_sort(_entries.begin(), _entries.end(),
                     [&](const Entry& a, const Entry& b) { return View(a.original) < View(b.original); });
    // Two entries for one text: the first read wins, as a lookup of a sorted file would find it.
    _entries.erase(
        std::unique(_entries.begin(), _entries.end(),
                    [&](const Entry& a, const Entry& b) { return View(a.original) == View(b.original); }),
        _entries.end());
    return true;
}

const Catalogue::Entry* Catalogue::Find(std::string_view english) const {
    const auto it =
        std::lower_bound(_entries.begin(), _entries.end(), english,
                         [&](const Entry& e, std::string_view key) { return View(e.original) < key; });
    return it != _entries.end() && View(it->original) == english ? &*it : nullptr;
}

std::string_view Catalogue::Translate(std::string_view english) const {
    const Entry* found = Find(english);
    return found ? View(found->translation) : english;
}

bool Catalogue::Has(std::string_view english) const {
    return Find(english) != nullptr;
}

std::vector<std::string_view> Catalogue::Originals() const {
    std::vector<std::string_view> out;
    out.reserve(_entries.size());
    for (const Entry& e : _entries)
        out.push_back(View(e.original));
    return out;
}

} // namespace engine::ui
