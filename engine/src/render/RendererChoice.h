// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which of SDL's render drivers draws a window. Where OpenGL is itself a
// rasteriser running on the CPU (Mesa's llvmpipe, softpipe or swrast), SDL's
// OpenGL renderer costs several times the CPU of SDL's own software renderer
// for the same frame, so "auto" draws in software there.
class RendererChoice {
public:
    static constexpr std::string_view kAuto = "auto";
    static constexpr std::string_view kSoftware = "software";

    struct Result {
        std::string driver;
        // Why, for the log: "asked for", or what the OpenGL renderer is.
        std::string reason;
    };

    // True when a GL_RENDERER string names a software rasteriser.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    // For "auto": the driver SDL made first (its accelerated one) and, when that draws through
    // OpenGL, its GL_RENDERER string (empty otherwise, or when it could not be read).
    static Result Auto(std::string_view firstDriver, std::string_view glRenderer);
    // Empty when the name is "auto" or one of the drivers; otherwise the error, listing them.
    static std::string CheckName(std::string_view requested, const std::vector<std::string>& drivers);
};

} // namespace engine
