// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}
namespace engine::ui {
class UiSystem;
}

// The languages the game is drawn in: English, in which its words are written, and each one it
// has a catalogue for (po/<code>.po, compiled into Languages/<code>.mo as the game is built),
// named in itself, as a player who reads only that language looks for it.
class Languages final {
public:
    Languages() = delete;

    struct Language {
        const char* code;
        const char* name;
    };
    static constexpr const char* kEnglish = "en";
    static constexpr Language kAll[] = {{"en", "English"}, {"de", "Deutsch"}};

    static std::vector<std::string> Codes();
    // The game's language of that code, or null.
    static const Language* Find(std::string_view code);
    // The language to draw in: the one chosen when the game has it, else the system's locale's
    // (by language and country: "de_AT.UTF-8" is German), else English.
    static std::string Resolve(std::string_view chosen, std::string_view locale);
    // Where the catalogue of a language is read from: the data folder's Languages/<code>.mo (an
    // installation's), or, where the data folder has no Languages folder (the source tree's),
    // the one the build made.
    static std::string CatalogueFile(const engine::Resources& resources, std::string_view code);
    // Draws the interface in that language: its catalogue read, or English with one warning
    // when it is missing or damaged. Asked for the language it was last asked for, it does
    // nothing, so a scene loaded again neither reads the file again nor warns again.
    static void Use(engine::ui::UiSystem& ui, const engine::Resources& resources, const std::string& code);
};
