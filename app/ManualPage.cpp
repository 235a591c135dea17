// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page laserline(6) at build time: the page's text with the list of flags made
// from the very table the game reads its command line with and prints as --help.
#include "GameFlags.h"
#include "engine/platform/CommandLine.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void Replace(std::string& text, const std::string& mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: laserline_manual PAGE.in PAGE VERSION DATE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::cerr << "laserline_manual: cannot read " << argv[1] << "\n";
        return 1;
    }
    engine::AppOptions options;
    engine::CommandLine line("laserline");
    line.AddEngineFlags(options);
    QuickStart::Settings quick;
    GameFlags(quick).AddTo(line);

    std::string text = page.str();
    Replace(text, "@OPTIONS@\n", line.ManualOptions());
    Replace(text, "@VERSION@", argv[3]);
    Replace(text, "@DATE@", argv[4]);
    std::ofstream out(argv[2], std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "laserline_manual: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
