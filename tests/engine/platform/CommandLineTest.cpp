#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

using engine::CommandLine;

namespace {

std::optional<engine::AppOptions> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "laserline");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineFlags, KnownFlagsAreRead) {
    std::string error;
    auto o = Parse({"--headless", "--frames", "120", "--seed", "42", "--fixed-dt", "0.02", "--prefs", "p.json",
                    "--log", "l.txt", "--render-sound", "event:/PC/Locomotion/Jump", "jump.wav"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_DOUBLE_EQ(o->fixedDt, 0.02);
    EXPECT_EQ(o->prefsPath, "p.json");
    EXPECT_EQ(o->logPath, "l.txt");
    EXPECT_EQ(o->renderSoundEvent, "event:/PC/Locomotion/Jump");
    EXPECT_EQ(o->renderSoundOut, "jump.wav");
}

TEST(CommandLineFlags, BadInputIsRefusedWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--no-such-flag"}, "unknown flag"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "12x"}, "whole number"},
        {{"--seed", "abc"}, "whole number"},
        {{"--fixed-dt", "0"}, "seconds"},
        {{"--fixed-dt", "nan"}, "seconds"},
        {{"--render-sound", "event:/x"}, "event path and an output file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(CommandLineFlags, UsageListsEveryFlag) {
    std::string usage = CommandLine::Usage("laserline");
    for (const char* flag : {"--help", "--headless", "--frames", "--seed", "--fixed-dt", "--prefs", "--log",
                             "--screenshot", "--input", "--fullscreen", "--render-sound"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

} // namespace
