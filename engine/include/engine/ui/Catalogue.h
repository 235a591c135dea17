// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// One language's words: the translations of a GNU message catalogue (a `.mo` file as msgfmt
// writes it, of either byte order), looked up by their English text. The file is read whole
// and checked as it is read: one that is not a catalogue, whose tables point outside it, whose
// strings are not closed or not UTF-8, or whose header names another character set, is refused
// whole, so a language is either all there or not at all. Untranslated entries (an empty
// translation) read as absent; of a plural entry only the singular is kept; a context stays
// part of its key ("context\x04English"), as gettext keeps it.
class Catalogue {
public:
    // The catalogue at `path` (at most FileLimit::kCatalogue bytes). False with the reason, and
    // the catalogue left empty, when it cannot be read or is damaged.
    bool Load(const std::string& path, std::string& error);
    // The same from a file's bytes.
    bool Read(std::string bytes, std::string& error);

    // The translation of `english`, or `english` itself when there is none.
    std::string_view Translate(std::string_view english) const;
    bool Has(std::string_view english) const;
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // The English texts it translates, in byte order.
    std::vector<std::string_view> Originals() const;
    // The header's "Language:" field ("de"), empty when it has none.
    const std::string& language() const { return _language; }

private:
    struct Span {
        uint32_t at = 0;
        uint32_t length = 0;
    };
    struct Entry {
        Span original;
        Span translation;
    };
    std::string_view View(Span span) const { return {_bytes.data() + span.at, span.length}; }
    const Entry* Find(std::string_view english) const;

    std::string _bytes;
    std::vector<Entry> _entries;
    std::string _language;
};

} // namespace engine::ui
