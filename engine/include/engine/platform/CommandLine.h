// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/AppOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace engine {

// The program's flags, the engine's and a game's own, in one table (CLI11's): the table reads
// the command line, and the same table writes the --help text (Usage) and the manual page's list
// of flags (ManualOptions), so the two cannot tell different stories. Unknown flags and bad
// values are errors, each with one message that names the flag.
class CommandLine {
public:
    // Turns one value into the program's setting; false, with the reason in `error`, refuses it.
    using Take = std::function<bool(const std::string& value, std::string& error)>;
    // A check of the whole command line once every flag has been taken.
    using Check = std::function<bool(std::string& error)>;

    explicit CommandLine(std::string program);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // The engine's flags, read into `options`, which must outlive Read.
    void AddEngineFlags(AppOptions& options);
    // A flag without a value. The help's continuation lines are separated by '\n'.
    void AddSwitch(const std::string& name, const std::string& help, std::function<void()> on);
    // A flag with one value, `value` naming it in the help ("N", "PATH"). Every value given goes
    // to `take`, in the order given. `missing` is said when the value is missing or empty
    // (default: "--flag needs a value").
    void AddValue(const std::string& name, const std::string& value, const std::string& help, Take take,
                  const std::string& missing = {});
    void AddCheck(Check check);

    // Reads the whole command line (argv[0] is the program). False, with one message, at the first
    // problem; the values taken before it may have been applied.
    bool Read(int argc, const char* const* argv, std::string& error);

    // The --help text.
    std::string Usage() const;
    // The flags as a manual page's OPTIONS section (roff, for man(7)'s macros).
    std::string ManualOptions() const;

    // The engine's flags alone, for programs and tests that have no flags of their own.
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage(const std::string& program);

private:
    struct Flag;

    Flag* Find(const std::string& word) const;
    bool Shape(int argc, const char* const* argv, std::vector<std::string>& words, std::string& error) const;
    void Add(const std::string& name, const std::string& value, const std::string& help, int values,
             std::function<bool(const std::vector<std::string>&, std::string&)> take, std::string missing);

    std::string _program;
    std::unique_ptr<CLI::App> _app;
    std::vector<std::unique_ptr<Flag>> _flags;
    std::vector<Check> _checks;
};

} // namespace engine
