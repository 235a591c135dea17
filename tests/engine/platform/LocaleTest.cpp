// SPDX-License-Identifier: GPL-3.0-or-later
// The language the system asks for, as the C library reads the messages' locale.
#include "engine/platform/Locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using engine::Locale;

TEST(Locale, TheFirstOfLcAllLcMessagesAndLangThatIsSetWins) {
    struct Case {
        // The variables of a pretend environment; a name not in the map is unset, while one mapped
        // to an empty string is set but empty.
        std::map<std::string, std::string> set;
        const char* locale;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr_FR"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, "es_ES"},
        // Set but empty is not set.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de_DE.UTF-8"},
        // Other categories say nothing of messages.
        {{{"LC_CTYPE", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, ""},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, with null for an unset name. The returned pointer stays valid
        // because the map it points into outlives the call.
        const auto environment = [&](const char* name) -> const char* {
            const auto it = c.set.find(name);
            return it == c.set.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Locale::FromEnvironment(environment), c.locale);
    }
    // With no lookup function to ask, the answer is the same as for an empty environment.
    EXPECT_EQ(Locale::FromEnvironment(nullptr), "");
}

TEST(Locale, ALocaleIsMatchedByItsLanguageAndCountry) {
    const std::vector<std::string> available = {"en", "de", "pt_BR"};
    struct Case {
        const char* locale;
        // The names to look for, most specific first: the encoding and the modifier are dropped
        // and the letter case is put right, so "de_AT.UTF-8@euro" gives "de_AT", then "de".
        std::vector<std::string> candidates;
        const char* picked;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", {"de_DE", "de"}, "de"},
        {"de_AT.UTF-8@euro", {"de_AT", "de"}, "de"},
        {"de", {"de"}, "de"},
        {"DE_de", {"de_DE", "de"}, "de"},
        {"pt_BR.UTF-8", {"pt_BR", "pt"}, "pt_BR"},
        {"pt_PT", {"pt_PT", "pt"}, ""},
        {"en_GB.UTF-8", {"en_GB", "en"}, "en"},
        // A language the game does not have, and no language at all.
        {"fr_FR.UTF-8", {"fr_FR", "fr"}, ""},
        {"C", {}, ""},
        {"C.UTF-8", {}, ""},
        {"POSIX", {}, ""},
        {"", {}, ""},
        {"_DE", {}, ""},
        {"../../etc/passwd", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Locale::Candidates(c.locale), c.candidates) << c.locale;
        // The first candidate that is available wins, or an empty string if none is. "pt_PT" tries
        // "pt_PT" and "pt" and finds neither; it does not settle for "pt_BR", another country's
        // variant.
        EXPECT_EQ(Locale::Pick(c.locale, available), c.picked) << c.locale;
    }
}
