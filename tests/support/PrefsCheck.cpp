// SPDX-License-Identifier: GPL-3.0-or-later
// prefs_check FILE: whether a preference file loads clean, as the game's next launch would read
// it, and what it holds. The file itself is never touched: a copy is loaded, so a damaged one is
// not moved aside. Prints one "key type value" line per entry, sorted, and exits 0; a missing
// file, or one the store warns about, exits 1 with the reason on standard error.
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

int Check(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: prefs_check FILE\n";
        return 2;
    }
    const fs::path file = argv[1];
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        std::cerr << file.string() << ": missing\n";
        return 1;
    }
    char folderName[] = "/tmp/prefs-check-XXXXXX";
    if (!::mkdtemp(folderName)) {
        std::cerr << "cannot make a scratch folder\n";
        return 2;
    }
    const fs::path folder = folderName;
    const fs::path copy = folder / "preferences.json";
    fs::copy_file(file, copy, ec);
    int code = 0;
    if (ec) {
        std::cerr << file.string() << ": cannot be read (" << ec.message() << ")\n";
        code = 1;
    } else {
        engine::LogCapture log;
        engine::PreferenceStore store(copy.string());
        nlohmann::json values;
        if (log.WarningCount() == 0 && store.savesToFile() && !store.setAsidePath()) {
            std::ifstream in(copy);
            std::stringstream text;
            text << in.rdbuf();
            values = nlohmann::json::parse(text.str()).at("values");
            // Each entry read as its own type says, as the game would: one the store cannot read
            // (malformed, or a number it clamps) warns, and the file is not clean.
            for (const auto& [key, entry] : values.items()) {
                const std::string type = entry.is_object() && entry.size() == 1 ? entry.begin().key() : "";
                if (type == "float")
                    store.GetFloat(key);
                else if (type == "string")
                    store.GetString(key);
                else
                    store.GetInt(key);
            }
        }
        if (log.WarningCount() > 0 || !store.savesToFile() || store.setAsidePath()) {
            std::cerr << file.string() << ": does not load clean\n";
            for (const auto& line : log.texts())
                std::cerr << "  " << line << "\n";
            code = 1;
        } else {
            for (const auto& [key, entry] : values.items())
                std::cout << key << " " << entry.begin().key() << " " << entry.begin().value().dump() << "\n";
        }
    }
    fs::remove_all(folder, ec);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // A file nlohmann cannot read fails the check with its reason, not with an abort.
    try {
        return Check(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "prefs_check: " << e.what() << "\n";
        return 1;
    }
}
