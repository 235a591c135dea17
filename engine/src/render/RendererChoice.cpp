// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a non-ASCII byte in a signed char would become.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
    // Only the name is lowered, so the words below must be written in lower case to match.
    const std::string name = Lower(glRenderer);
    // Mesa's (llvmpipe, softpipe, swrast, "Software Rasterizer"), Google's, Windows' and Apple's.
    for (std::string_view word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader",
                                  "gdi generic", "apple software renderer"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

// ForWindow compares the driver returned with firstDriver: a different one makes it destroy the
// renderer it has and make the software one.
RendererChoice::Result RendererChoice::Auto(std::string_view firstDriver, std::string_view glRenderer) {
    // Tested before the empty string, or SDL's software renderer, which has no OpenGL name, would
    // be reported as accelerated.
    if (firstDriver == kSoftware) return {std::string(kSoftware), "no accelerated renderer"};
    if (glRenderer.empty()) return {std::string(firstDriver), "the accelerated one"};
    if (IsSoftwareRasteriser(glRenderer))
        return {std::string(kSoftware), "OpenGL here is " + std::string(glRenderer) +
                                            ", a software rasteriser that draws slower than SDL's software "
                                            "renderer (--renderer " +
                                            std::string(firstDriver) + " to use it anyway)"};
    return {std::string(firstDriver), "OpenGL is " + std::string(glRenderer)};
}

std::string RendererChoice::CheckName(std::string_view requested, const std::vector<std::string>& drivers) {
    // The match is exact, case included: "OpenGL" is refused where the list has "opengl".
    if (requested == kAuto || std::find(drivers.begin(), drivers.end(), requested) != drivers.end())
        return {};
    // "auto" is written here because the drivers need not list it; with opengl and software the
    // list reads "auto, opengl, software".
    std::string error = "unknown renderer \"" + std::string(requested) + "\"; the renderers here are: auto";
    for (const std::string& d : drivers)
        error += ", " + d;
    return error;
}

} // namespace engine
