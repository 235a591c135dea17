// SPDX-License-Identifier: GPL-3.0-or-later
// A language's catalogue: read as msgfmt writes it, and refused whole when it is not one.
#include "support/MoFile.h"

#include "engine/core/FileLimit.h"
#include "engine/ui/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using engine::ui::Catalogue;
using testsupport::MoFile;

namespace {

using namespace std::string_literals;

// The s suffix keeps the NUL inside a plural entry; without it the string would end at "One coin".
// The context key is split into two literals because B, a and c are hex digits and would join the
// \x04 escape.
std::vector<std::pair<std::string, std::string>> German() {
    return {
        {"", "Project-Id-Version: laserline\nContent-Type: text/plain; charset=UTF-8\nLanguage: de\n"},
        {"Start", "Los"},
        {"Options", "Optionen"},
        {"Cost: %s", "Preis: %s"},
        {"Untranslated", ""},
        // A plural entry: the singular is the key and its form the translation.
        {"One coin\0%s coins"s, "Eine Münze\0%s Münzen"s},
        // A context stays part of the key.
        {"button\x04"
         "Back"s,
         "Zurück"},
    };
}

// Overwrites the 32-bit little-endian word at `at`.
void Poke(std::string& bytes, size_t at, uint32_t value) {
    // Low byte first: 0x00020000 becomes 00 00 02 00. The caller has to keep at + 3 inside the
    // string, as operator[] does not check it.
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

TEST(Catalogue, ReadsWhatMsgfmtWritesInEitherByteOrder) {
    for (const bool big : {false, true}) {
        Catalogue c;
        std::string error;
        ASSERT_TRUE(c.Read(MoFile(German(), big), error)) << error;
        EXPECT_EQ(c.language(), "de");
        EXPECT_EQ(c.Translate("Start"), "Los");
        EXPECT_EQ(c.Translate("Options"), "Optionen");
        EXPECT_EQ(c.Translate("Cost: %s"), "Preis: %s");
        EXPECT_EQ(c.Translate("One coin"), "Eine Münze");
        EXPECT_EQ(c.Translate("button\x04"s + "Back"), "Zurück");
        // Untranslated and unknown texts read as themselves.
        EXPECT_EQ(c.Translate("Untranslated"), "Untranslated");
        EXPECT_FALSE(c.Has("Untranslated"));
        EXPECT_EQ(c.Translate("Exit"), "Exit");
        // German() has seven entries; the header and the one with an empty translation do not
        // count, which leaves five.
        EXPECT_EQ(c.size(), 5u);
        const std::vector<std::string_view> originals = c.Originals();
        EXPECT_TRUE(std::is_sorted(originals.begin(), originals.end()));
    }
}

TEST(Catalogue, ADamagedFileIsRefusedWholeWithItsReason) {
    // Poke writes little-endian words, so the patched cases need this file in that order.
    const std::string good = MoFile(German());
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* reason;
    };
    // Forty bytes hold the 28-byte header and only 12 bytes of the tables. Dropping the last three
    // bytes takes the closing NUL of the string stored last.
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "too short"},
        {"not a catalogue", [] { return std::string(64, 'x'); }, "no .mo signature"},
        {"cut off in its tables", [&] { return good.substr(0, 40); }, "run past its end"},
        {"cut off in its strings", [&] { return good.substr(0, good.size() - 3); }, "not closed"},
        {"a count past its end",
         [&] {
             std::string b = good;
             // The word at 8 is the string count. At 8 bytes an entry, 0x10000000 entries make
             // each table 2 GiB, and both together wrap to 0 in 32-bit arithmetic.
             Poke(b, 8, 0x10000000);
             return b;
         },
         "run past its end"},
        {"a string pointing outside",
         [&] {
             std::string b = good;
             // 28 passes the header, 8 the first entry's length and offset, and 4 the second
             // entry's length, so this patches an offset.
             Poke(b, 28 + 8 + 4, 0xFFFFFF00);
             return b;
         },
         "outside the file"},
        {"a newer revision",
         [&] {
             std::string b = good;
             // The upper 16 bits carry the major revision, here 2.
             Poke(b, 4, 0x00020000);
             return b;
         },
         "newer format"},
        {"not UTF-8",
         [] {
             // 0xC3 opens a two-byte sequence, which 0x28 cannot continue.
             return MoFile({{"Start", "\xC3\x28"}});
         },
         "not UTF-8"},
        {"another character set",
         [] {
             return MoFile({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"Start", "Los"}});
         },
         "ISO-8859-1"},
    };
    for (const Case& c : cases) {
        Catalogue catalogue;
        std::string error;
        // A good read comes first, so that the checks after the failed one show it emptied the
        // catalogue.
        ASSERT_TRUE(catalogue.Read(good, error));
        EXPECT_FALSE(catalogue.Read(c.bytes(), error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Nothing of the earlier catalogue or of the damaged one is kept.
        EXPECT_TRUE(catalogue.empty()) << c.what;
        EXPECT_EQ(catalogue.Translate("Start"), "Start") << c.what;
    }
}

TEST(Catalogue, LoadsAFileAndSaysWhyOneCannotBe) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ll-catalogue-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The block below closes the stream before Load runs, so all bytes are written out by then.
    const std::string path = (folder / "de.mo").string();
    { std::ofstream(path, std::ios::binary) << MoFile(German()); }
    Catalogue c;
    std::string error;
    EXPECT_TRUE(c.Load(path, error)) << error;
    EXPECT_EQ(c.Translate("Start"), "Los");
    EXPECT_FALSE(c.Load((folder / "fr.mo").string(), error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
    EXPECT_TRUE(c.empty());
    // A folder is a path that exists but cannot be read as a file; the wording of its error is
    // left open.
    EXPECT_FALSE(c.Load(folder.string(), error));
    EXPECT_TRUE(c.empty());
    std::filesystem::remove_all(folder);
}
