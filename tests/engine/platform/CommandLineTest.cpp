// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::CommandLine;

namespace {

// Puts a program name in front, so that the cases list just what a user would type after it. The
// vector is taken by value, which leaves the caller's table unchanged by the insertion. No null
// pointer follows the last argument, as it would in main's argv, so the parser has to go by the
// count.
std::optional<engine::AppOptions> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "laserline");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineFlags, KnownFlagsAreRead) {
    std::string error;
    // One long line shows that each flag takes exactly its own words: --render-sound takes two,
    // and --record-input in its "=" spelling takes none of the words after it. A flag that took
    // one word too many or too few would spoil the fields checked below.
    auto o = Parse({"--headless", "--frames", "120", "--seed", "42", "--fixed-dt", "0.02", "--prefs",
                    "p.json", "--log", "l.txt", "--render-sound", "event:/PC/Locomotion/Jump", "jump.wav",
                    "--record-input=play.txt"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    // seedGiven is checked apart from the number, because the number alone does not tell whether
    // the flag was there.
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_DOUBLE_EQ(o->fixedDt, 0.02);
    EXPECT_EQ(o->prefsPath, "p.json");
    EXPECT_EQ(o->logPath, "l.txt");
    EXPECT_EQ(o->renderSoundEvent, "event:/PC/Locomotion/Jump");
    EXPECT_EQ(o->renderSoundOut, "jump.wav");
    EXPECT_EQ(o->recordInputPath, "play.txt");
    EXPECT_FALSE(o->version);
    auto asked = Parse({"--version"}, error);
    ASSERT_TRUE(asked) << error;
    EXPECT_TRUE(asked->version);
}

TEST(CommandLineFlags, BadInputIsRefusedWithAReason) {
    struct Case {
        std::vector<const char*> args;
        // A piece of the message, not all of it, so the wording around it may change without
        // breaking the row.
        const char* reason;
    };
    // The numbers are picked for how they slip through: "12x" starts with good digits, so the
    // whole word has to be read, and "nan" makes every ordered comparison false, so a check for
    // "not above zero" written as x <= 0 would let it pass. A flag without its value is tried both
    // at the end of the line and before another flag.
    const Case cases[] = {
        {{"--no-such-flag"}, "unknown flag"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "12x"}, "whole number"},
        {{"--seed", "abc"}, "whole number"},
        {{"--fixed-dt", "0"}, "seconds"},
        {{"--fixed-dt", "nan"}, "seconds"},
        {{"--render-sound", "event:/x"}, "event path and an output file"},
        // An empty event path was taken as no sound to render, and the whole game started.
        {{"--render-sound", "", "out.wav"}, "event path and an output file"},
        {{"--render-sound", "event:/x", ""}, "event path and an output file"},
        {{"--render-sound", "--headless", "out.wav"}, "event path and an output file"},
        {{"--render-sound=event:/x", "out.wav"}, "event path and an output file"},
        // The next flag was taken as the value: "--prefs --headless" wrote preferences to "--headless".
        {{"--prefs", "--headless"}, "--prefs needs a value"},
        {{"--log", "--frames", "3"}, "--log needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--renderer", "--headless"}, "--renderer needs a value"},
        {{"--prefs", ""}, "--prefs needs a value"},
        {{"--prefs="}, "--prefs needs a value"},
        {{"--frames=x"}, "whole number"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--version=2"}, "--version takes no value"},
        {{"--no-such-flag=3"}, "unknown flag"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Every valued flag reads the same in its two spellings, and "=" lets a value start with "--".
TEST(CommandLineFlags, ValuesAreReadWithASpaceOrAnEqualsSign) {
    struct Case {
        std::vector<const char*> args;
        // A plain function pointer is enough since the lambdas capture nothing. Each turns its one
        // field into a string, so that whole numbers, fractions and paths fit in the same table.
        std::string (*read)(const engine::AppOptions&);
        std::string expected;
    };
    // "--prefs=a=b" gives "a=b", so only the first "=" parts the flag from its value.
    // std::to_string writes a double with six decimals, hence "0.500000" for 0.5. The row with no
    // arguments checks the default renderer.
    const Case cases[] = {
        {{"--frames", "12"}, [](const engine::AppOptions& o) { return std::to_string(o.frames); }, "12"},
        {{"--frames=12"}, [](const engine::AppOptions& o) { return std::to_string(o.frames); }, "12"},
        {{"--seed=9"}, [](const engine::AppOptions& o) { return std::to_string(o.seed); }, "9"},
        {{"--fixed-dt=0.5"},
         [](const engine::AppOptions& o) { return std::to_string(o.fixedDt); },
         "0.500000"},
        {{"--prefs", "p.json"}, [](const engine::AppOptions& o) { return o.prefsPath; }, "p.json"},
        {{"--prefs=p.json"}, [](const engine::AppOptions& o) { return o.prefsPath; }, "p.json"},
        {{"--prefs=--x"}, [](const engine::AppOptions& o) { return o.prefsPath; }, "--x"},
        {{"--prefs=a=b"}, [](const engine::AppOptions& o) { return o.prefsPath; }, "a=b"},
        {{"--log=l.txt"}, [](const engine::AppOptions& o) { return o.logPath; }, "l.txt"},
        {{"--screenshot=s.png"}, [](const engine::AppOptions& o) { return o.screenshotPath; }, "s.png"},
        {{"--input=i.txt"}, [](const engine::AppOptions& o) { return o.inputScript; }, "i.txt"},
        {{"--assets=a"}, [](const engine::AppOptions& o) { return o.assetDir; }, "a"},
        {{}, [](const engine::AppOptions& o) { return o.renderer; }, "auto"},
        {{"--renderer", "software"}, [](const engine::AppOptions& o) { return o.renderer; }, "software"},
        {{"--renderer=opengl"}, [](const engine::AppOptions& o) { return o.renderer; }, "opengl"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = Parse(c.args, error);
        // The row without flags has no first argument to name, and reading args[0] there would go
        // past the end.
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        // This has to stop the test on failure, because the next check reads through the optional.
        ASSERT_TRUE(o) << shown << ": " << error;
        EXPECT_EQ(c.read(*o), c.expected) << shown;
    }
}

TEST(CommandLineFlags, UsageListsEveryFlag) {
    std::string usage = CommandLine::Usage("laserline");
    for (const char* flag :
         {"--help", "--version", "--headless", "--frames", "--seed", "--fixed-dt", "--prefs", "--log",
          "--screenshot", "--input", "--fullscreen", "--render-sound", "--renderer"}) {
        // The name is looked for as plain text anywhere in the usage, so this proves that the flag
        // is mentioned, not how it is described. A new flag has to be added to the list above by
        // hand.
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

} // namespace

namespace {

// A game's flags join the engine's in the one table: read alike, told in --help and in the
// manual page's list alike.
TEST(CommandLineFlags, AGamesOwnFlagsJoinTheEnginesTable) {
    struct Case {
        std::vector<const char*> args;
        // An empty reason means that the line must be accepted; counts is compared only then.
        const char* reason;
        const char* counts;
    };
    // In the first row the handler runs once for each --count, leaving "3 -4 " before "loud" is
    // added. "-4" is a value though it starts with a dash, while "--loud" after --count is not.
    // "--lo" shows that a shortened name does not stand for the longer flag.
    const Case cases[] = {
        {{"laserline", "--count", "3", "--loud", "--count=-4", "--headless"}, "", "3 -4 loud"},
        {{"laserline", "--count"}, "--count needs a count", ""},
        {{"laserline", "--count", "--loud"}, "--count needs a count", ""},
        {{"laserline", "--count="}, "--count needs a count", ""},
        {{"laserline", "--count", "x"}, "--count counts in digits, not \"x\"", ""},
        {{"laserline", "--loud=yes"}, "--loud takes no value", ""},
        {{"laserline", "--quiet"}, "--quiet goes with --loud", ""},
        {{"laserline", "--lo"}, "unknown flag \"--lo\"", ""},
    };
    for (const Case& c : cases) {
        engine::AppOptions o;
        CommandLine line("laserline");
        // The engine's flags write into o, and --headless in the first row shows that they still
        // work with a game's flags beside them.
        line.AddEngineFlags(o);
        std::string counts;
        bool loud = false, quiet = false;
        line.AddValue(
            "--count", "N", "count to N\nand stop",
            [&counts](const std::string& value, std::string& error) {
                // Only the kind of character is checked, so an empty value would pass here. The
                // "--count=" row expects "needs a count", which means that the table has to refuse
                // it before this handler is called.
                if (value.find_first_not_of("-0123456789") != std::string::npos) {
                    // The handler's own words become the whole error, as the row with "x" checks.
                    error = "--count counts in digits, not \"" + value + "\"";
                    return false;
                }
                counts += value + " ";
                return true;
            },
            "--count needs a count");
        line.AddSwitch("--loud", "count aloud", [&loud] { loud = true; });
        line.AddSwitch("--quiet", "count under the breath", [&quiet] { quiet = true; });
        // A rule between two flags cannot be judged by the handler of one, which knows nothing of
        // a flag that comes later on the line. --quiet alone gives the error and false; --quiet
        // with --loud, or no --quiet at all, gives true.
        line.AddCheck([&](std::string& error) {
            if (quiet && !loud) error = "--quiet goes with --loud";
            return !quiet || loud;
        });
        std::string error;
        const bool read = line.Read(static_cast<int>(c.args.size()), c.args.data(), error);
        EXPECT_EQ(read, std::string(c.reason).empty()) << c.args[1] << ": " << error;
        // The whole message is compared here, so an accepted line must also leave the error empty.
        EXPECT_EQ(error, c.reason) << c.args[1];
        // A refused line may already have run some handlers, so what they collected is looked at
        // only after success.
        if (read) {
            EXPECT_EQ(counts + (loud ? "loud" : ""), c.counts);
            EXPECT_TRUE(o.headless);
        }
        const std::string usage = line.Usage();
        // A line break in the help text goes on in the column where the text began, and "count
        // aloud" below has to start in that same column.
        EXPECT_NE(usage.find("\n  --count N              count to N\n                         and stop\n"),
                  std::string::npos)
            << usage;
        EXPECT_NE(usage.find("\n  --loud                 count aloud\n"), std::string::npos) << usage;
        const std::string manual = line.ManualOptions();
        // In the manual the same break becomes a space. The dashes are written as \- because roff
        // may set a bare one as a hyphen, which cannot be copied into a shell as a flag. With .BI
        // the flag is bold and the N after it italic.
        EXPECT_NE(manual.find(".TP\n.BI \\-\\-count \" N\"\ncount to N and stop\n"), std::string::npos)
            << manual;
        EXPECT_NE(manual.find(".TP\n.B \\-\\-loud\ncount aloud\n"), std::string::npos) << manual;
        EXPECT_NE(manual.find(".TP\n.B \\-\\-help\nshow this text\n"), std::string::npos) << manual;
    }
}

} // namespace
