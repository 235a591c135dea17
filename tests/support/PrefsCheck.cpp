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

int main(int argc, char** argv) {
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
        if (log.WarningCount() > 0 || !store.savesToFile() || store.setAsidePath()) {
            std::cerr << file.string() << ": does not load clean\n";
            for (const auto& line : log.texts())
                std::cerr << "  " << line << "\n";
            code = 1;
        } else {
            std::ifstream in(copy);
            std::stringstream text;
            text << in.rdbuf();
            const nlohmann::json doc = nlohmann::json::parse(text.str());
            for (const auto& [key, entry] : doc.at("values").items())
                std::cout << key << " " << entry.begin().key() << " " << entry.begin().value().dump() << "\n";
        }
    }
    fs::remove_all(folder, ec);
    return code;
}
