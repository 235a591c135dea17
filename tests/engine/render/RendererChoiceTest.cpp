// SPDX-License-Identifier: GPL-3.0-or-later
// The window's renderer: software where OpenGL itself is a software
// rasteriser, the accelerated one elsewhere, or the one asked for by name.
#include "render/RendererChoice.h"

#include <gtest/gtest.h>

using engine::RendererChoice;

namespace {

// SDL's OpenGL renderer was taken whenever it could be made, even on llvmpipe,
// where it cost 42 ms of CPU a frame against 7 ms through the software renderer.
TEST(RendererChoiceAuto, DrawsInSoftwareWhereOpenGlIsASoftwareRasteriser) {
    struct Case {
        const char* firstDriver;
        const char* glRenderer;
        const char* chosen;
    };
    const Case cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
        {"opengl", "softpipe", "software"},
        {"opengl", "Mesa X11 swrast", "software"},
        {"opengles2", "Software Rasterizer", "software"},
        {"opengl", "Google SwiftShader", "software"},
        {"opengl", "GDI Generic", "software"},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "opengl"},
        {"opengl", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", "opengl"},
        {"opengles2", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "opengles2"},
        {"opengl", "", "opengl"}, // the GL renderer could not be read: keep what SDL made
        {"direct3d11", "", "direct3d11"},
        {"software", "", "software"},
    };
    for (const Case& c : cases) {
        const RendererChoice::Result r = RendererChoice::Auto(c.firstDriver, c.glRenderer);
        EXPECT_EQ(r.driver, c.chosen) << c.firstDriver << " on \"" << c.glRenderer << "\"";
        EXPECT_FALSE(r.reason.empty());
    }
}

TEST(RendererChoiceAuto, TheReasonNamesTheRasteriserAndTheWayBack) {
    const auto r = RendererChoice::Auto("opengl", "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_NE(r.reason.find("llvmpipe (LLVM 15.0.6, 256 bits)"), std::string::npos) << r.reason;
    EXPECT_NE(r.reason.find("--renderer opengl"), std::string::npos) << r.reason;
}

TEST(RendererChoiceByName, UnknownNamesListTheAvailableOnes) {
    const std::vector<std::string> drivers = {"opengl", "opengles2", "software"};
    for (const char* known : {"auto", "software", "opengl", "opengles2"})
        EXPECT_EQ(RendererChoice::CheckName(known, drivers), "") << known;
    for (const char* unknown : {"vulkan", "Software", ""}) {
        const std::string error = RendererChoice::CheckName(unknown, drivers);
        EXPECT_NE(error.find("unknown renderer \"" + std::string(unknown) + "\""), std::string::npos)
            << error;
        EXPECT_NE(error.find("auto, opengl, opengles2, software"), std::string::npos) << error;
    }
}

} // namespace
