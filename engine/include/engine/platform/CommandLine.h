#pragma once
#include "engine/platform/AppOptions.h"

#include <optional>
#include <string>

namespace engine {

// Reads the application's flags. Unknown flags and bad values are errors.
class CommandLine {
public:
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage(const std::string& program);
};

} // namespace engine
