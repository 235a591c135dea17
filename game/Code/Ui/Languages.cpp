// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/Languages.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Catalogue.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>

#ifndef LL_BUILT_LANGUAGE_DIR
#define LL_BUILT_LANGUAGE_DIR ""
#endif

// Turns the player's choice and the system's locale into a language code, and puts that language's
// texts on the interface. Resolve settles the code; Use takes a code, gets the file's path from
// CatalogueFile and hands the loaded catalogue to the interface. No state is kept here: the
// interface remembers its language, and Use compares against that.
std::vector<std::string> Languages::Codes() {
    std::vector<std::string> codes;
    for (const Language& l : kAll)
        codes.emplace_back(l.code);
    return codes;
}

const Languages::Language* Languages::Find(std::string_view code) {
    for (const Language& l : kAll) {
        if (code == l.code) return &l;
    }
    return nullptr;
}

std::string Languages::Resolve(std::string_view chosen, std::string_view locale) {
    // An empty or unknown choice falls through to the locale: "fr" chosen under "de_AT.UTF-8"
    // gives "de".
    if (Find(chosen)) return std::string(chosen);
    const std::string system = engine::Locale::Pick(locale, Codes());
    return system.empty() ? kEnglish : system;
}

std::string Languages::CatalogueFile(const engine::Resources& resources, std::string_view code) {
    const std::string name = std::string(code) + ".mo";
    const std::string folder = resources.assetRoot() + "/Languages";
    // An installed game ships its catalogues; the source tree's data has none, and the developer's
    // build reads the ones it compiled.
    std::error_code ec;
    const std::string built = std::string(LL_BUILT_LANGUAGE_DIR);
    // With an error code passed, exists does not throw; a folder that cannot be examined counts as
    // absent.
    if (!std::filesystem::exists(folder, ec) && !built.empty()) return built + "/" + name;
    return folder + "/" + name;
}

void Languages::Use(engine::ui::UiSystem& ui, const engine::Resources& resources, const std::string& code) {
    // Asked for at every scene load; what a launch was told once it is not told again.
    if (ui.languageVersion() > 0 && ui.language() == code) return;
    const Language* language = Find(code);
    if (!language || code == kEnglish) {
        ui.SetLanguage(code, {});
        engine::Log::InfoF("Language: English");
        return;
    }
    const std::string path = CatalogueFile(resources, code);
    engine::ui::Catalogue catalogue;
    std::string error;
    if (!catalogue.Load(path, error)) {
        engine::Log::WarningF("The catalogue of ", language->name, " (", path, ") ", error,
                              "; the game is drawn in English");
        // The code is set even without its texts, so the next request for it returns early above.
        ui.SetLanguage(code, {});
        return;
    }
    // Logged before the move below, after which the catalogue's size can no longer be relied on.
    engine::Log::InfoF("Language: ", language->name, " (", catalogue.size(), " texts)");
    ui.SetLanguage(code, std::move(catalogue));
}
