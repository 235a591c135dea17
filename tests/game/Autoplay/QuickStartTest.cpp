// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/QuickStart.h"

#include <gtest/gtest.h>

#include <string>

// Parses action texts of the form FRAME:ACTION or FRAMExCOUNT:ACTION and checks either the frame
// and count they give or the exact error text.
TEST(QuickStartActions, AFrameCanRepeatItsActionForFramesInARow) {
    struct Case {
        const char* text;
        bool ok;
        uint64_t frame;
        uint64_t count;
        const char* error;
    };
    // Without an x the count is 1. The counts 1 and 36000 pass, while 0 and 36001 fall just
    // outside the range. "0x3" is frame 0 with count 3, not a hexadecimal number, so the error
    // names the frame.
    const Case cases[] = {
        {"60:blow", true, 60, 1, ""},
        {"100x30:shield", true, 100, 30, ""},
        {"1x36000:shield", true, 1, 36000, ""},
        {"100x0:shield", false, 0, 0, "--at FRAMExCOUNT needs a count from 1 to 36000, not \"100x0\""},
        {"100x36001:shield", false, 0, 0,
         "--at FRAMExCOUNT needs a count from 1 to 36000, not \"100x36001\""},
        {"100x:shield", false, 0, 0, "--at FRAMExCOUNT needs a count from 1 to 36000, not \"100x\""},
        {"100x3y:shield", false, 0, 0, "--at FRAMExCOUNT needs a count from 1 to 36000, not \"100x3y\""},
        {"x3:shield", false, 0, 0, "--at needs a frame from 1 on, not \"x3\""},
        {"0x3:shield", false, 0, 0, "--at needs a frame from 1 on, not \"0x3\""},
        {"10x3:fly", false, 0, 0, "--at: unknown action \"fly\""},
    };
    for (const Case& c : cases) {
        QuickStart::Action a;
        std::string error;
        EXPECT_EQ(QuickStart::ParseAction(c.text, a, error), c.ok) << c.text;
        // A refused text is checked by its error alone, so the zeros in those rows are never
        // compared.
        if (c.ok) {
            EXPECT_EQ(a.frame, c.frame) << c.text;
            EXPECT_EQ(a.count, c.count) << c.text;
        } else {
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
}
