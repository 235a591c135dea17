// SPDX-License-Identifier: GPL-3.0-or-later
// The check a picture file passes before the image decoder or the rasteriser sees it: the same
// verdict on its bytes as on the file, chosen by the name's extension.
#include "TempResources.h"

#include "render/PictureHeader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

using engine::PictureHeader;

namespace {

// A PNG's signature and IHDR chunk up to its size fields.
std::string Png(unsigned width, unsigned height) {
    // The length is given because the bytes hold zeros: without it the string would end after the
    // 8 bytes of the signature.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Sizes go in with the highest byte first: 16 becomes 00 00 00 10. The result is 24 bytes
    // long.
    for (unsigned v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes;
}

struct Case {
    const char* what;
    const char* name;
    std::string bytes;
    // Zero for a refused file.
    int width;
    int height;
    // Part of the expected message, looked for only when the width is zero.
    const char* error;
};

// GoogleTest finds this by its argument's type and prints the case's words instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class PictureHeaderCheck : public ::testing::TestWithParam<Case> {};

TEST_P(PictureHeaderCheck, GivesTheSizeOrWhatIsWrong) {
    const Case& c = GetParam();
    std::string error;
    // No file of that name is needed: the name only picks the kind of check, and the bytes come
    // from the case.
    const auto header = PictureHeader::Check(c.name, c.bytes, error);
    if (c.width == 0) {
        EXPECT_FALSE(header);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->size, glm::ivec2(c.width, c.height));
}

// Cut to 20 bytes, the PNG keeps its width and loses its height. 8193 is the first size past the
// bound, and 0xFFFFFFFF would pass for -1 if it were narrowed to an int before the comparison.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureHeaderCheck,
    ::testing::Values(
        Case{"png", "a.png", Png(16, 8), 16, 8, ""},
        Case{"png cut inside its header", "a.png", Png(16, 8).substr(0, 20), 0, 0, "is not a PNG file"},
        Case{"png with another signature", "a.png", "GIF89a" + Png(16, 8).substr(6), 0, 0,
             "is not a PNG file"},
        Case{"png with no pixels", "a.png", Png(0, 8), 0, 0, "has no pixels"},
        Case{"png past the bound", "a.png", Png(8193, 8), 0, 0, "more than 8192 a side"},
        Case{"png size beyond an int", "a.png", Png(0xFFFFFFFFu, 8), 0, 0, "more than 8192 a side"},
        Case{"svg", "a.svg", R"(<svg width="20" height="10"><g/></svg>)", 20, 10, ""},
        Case{"svg cut short", "a.svg", R"(<svg width="20" height="10"><g>)", 0, 0,
             "is not a whole SVG document"},
        Case{"svg with no size", "a.svg", "<svg><g/></svg>", 0, 0, "needs a width and height"},
        Case{"png bytes named svg", "a.svg", Png(16, 8), 0, 0, "no <svg> element"}),
    [](const ::testing::TestParamInfo<Case>& p) {
        // GoogleTest allows only letters, digits and underscores here, and the names must differ:
        // "png cut inside its header" becomes png_cut_inside_its_header.
        std::string name;
        for (const char* c = p.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(PictureHeaderFile, ReadsAsItsBytesAreChecked) {
    TempResources resources;
    const std::string png = resources.Write("Big", ".png", Png(9000, 4));
    const std::string svg = resources.Write("Cut", ".svg", R"(<svg width="20" height="10"><g>)");
    // Both files are refused for different reasons, a size past the bound and an unclosed element.
    // The refusals are checked as well, since two empty messages would also be equal.
    for (const std::string& file : {png, svg}) {
        std::string fromFile, fromBytes;
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(PictureHeader::Read(file, fromFile));
        EXPECT_FALSE(PictureHeader::Check(file, bytes, fromBytes));
        EXPECT_EQ(fromFile, fromBytes);
    }
}

} // namespace
