// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's written files: a failed write, flush or close is found and named, never a success.
#include "core/OutputFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using engine::OutputFile;

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OutputFiles, AWholeFileHoldsWhatWasWrittenAndWhatWasWrittenOver) {
    testing_support::TempDir dir;
    OutputFile out;
    ASSERT_TRUE(out.Open(dir.File("a.bin")));
    EXPECT_TRUE(out.Write(std::string("....body")));
    EXPECT_TRUE(out.WriteAt(0, "head", 4));
    EXPECT_TRUE(out.Write(std::string("!")));
    EXPECT_TRUE(out.Close());
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(Contents(dir.File("a.bin")), "headbody!");
}

// /dev/full takes the opening and the buffered bytes, and refuses them when they reach it: the
// writes that only filled the buffer succeeded, the flush is where the disk says no.
TEST(OutputFiles, AFullDiskFailsTheFlushWithItsReasonAndEverythingAfter) {
    OutputFile out;
    ASSERT_TRUE(out.Open("/dev/full"));
    EXPECT_TRUE(out.Write(std::string("a line\n")));
    EXPECT_FALSE(out.Flush());
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.error(), "No space left on device");
    EXPECT_FALSE(out.Write(std::string("more")));
    EXPECT_FALSE(out.Close());
    EXPECT_EQ(out.error(), "No space left on device");
}

// Nothing flushed by hand: the close is the last place the failure can be found.
TEST(OutputFiles, AFailureFoundOnlyAtTheCloseStillFailsIt) {
    OutputFile out;
    ASSERT_TRUE(out.Open("/dev/full"));
    EXPECT_TRUE(out.Write(std::string("cut")));
    EXPECT_FALSE(out.Close());
    EXPECT_EQ(out.error(), "No space left on device");
}

TEST(OutputFiles, AFileThatCannotBeOpenedSaysWhy) {
    testing_support::TempDir dir;
    OutputFile out;
    EXPECT_FALSE(out.Open(dir.File("no-such-folder/a.bin")));
    EXPECT_EQ(out.error(), "No such file or directory");
    EXPECT_FALSE(out.Write(std::string("x")));
    EXPECT_FALSE(out.Close());
}

} // namespace
