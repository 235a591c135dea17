// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputScript.h"
#include "engine/core/Core.h"
#include "engine/platform/InputSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::InputEvent;
using engine::InputScript;
using Type = engine::InputEvent::Type;

namespace {

// Turns an event back into words close to the script's own, so that tests can compare strings and
// a failure reads plainly. It is not an exact inverse: a move is called "drag" whichever word the
// script used, and positions lose their fraction, so 10.5 shows as 10. The recorder's round trip
// compares the fields themselves for that reason.
std::string Describe(const InputEvent& e) {
    // There is no default label, which lets a compiler warn when a new event type has no case
    // here. The return after the switch serves a value outside the named types.
    switch (e.type) {
    case Type::KeyDown:
        return (e.repeat ? "key repeat " : "key down ") + std::string(engine::ScancodeName(e.key));
    case Type::KeyUp:
        return "key up " + std::string(engine::ScancodeName(e.key));
    case Type::Text:
        return "text " + std::string(e.text());
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
        return std::string(e.type == Type::PointerDown   ? "pointer down "
                           : e.type == Type::PointerMove ? "pointer drag "
                                                         : "pointer up ") +
               std::to_string(e.pointerId) + " " + std::to_string(static_cast<int>(e.position.x)) + " " +
               std::to_string(static_cast<int>(e.position.y));
    case Type::Stick:
        // std::to_string gives six decimals, which is why the tables below expect "1.000000
        // -0.500000" for "1 -0.5".
        return "stick " + std::to_string(e.stick.x) + " " + std::to_string(e.stick.y);
    case Type::GamepadAdded:
        return "pad " + std::to_string(e.gamepad) + " connect";
    case Type::GamepadRemoved:
        return "pad " + std::to_string(e.gamepad) + " disconnect";
    case Type::GamepadButtonDown:
        return "pad " + std::to_string(e.gamepad) + " down " +
               std::string(engine::GamepadButtonName(e.button));
    case Type::GamepadButtonUp:
        return "pad " + std::to_string(e.gamepad) + " up " + std::string(engine::GamepadButtonName(e.button));
    case Type::GamepadAxisMotion:
        return "pad " + std::to_string(e.gamepad) + " axis " + std::string(engine::GamepadAxisName(e.axis)) +
               " " + std::to_string(e.value);
    }
    return "?";
}

} // namespace

TEST(InputScript, ReadsEveryKindOfLine) {
    struct Case {
        const char* line;
        std::vector<std::string> events;
        uint64_t frame;
    };
    // A tap stands for two events in the same frame, the press first. Names are matched whatever
    // their case, so "e" gives E, and "move" is another word for "drag". Extra spaces between
    // words do not matter, while the space inside typed text is kept.
    const std::vector<Case> cases = {
        {"3 key down Space", {"key down Space"}, 3},
        {"3 key up e", {"key up E"}, 3},
        {"7 key tap Escape", {"key down Escape", "key up Escape"}, 7},
        {"7 key repeat Backspace", {"key repeat Backspace"}, 7},
        {"2 pointer down 0 960 540", {"pointer down 0 960 540"}, 2},
        {"2 pointer drag -1 10.5 20", {"pointer drag -1 10 20"}, 2},
        {"2 pointer move 1 5 6", {"pointer drag 1 5 6"}, 2},
        {"9 pointer up 0 1 2", {"pointer up 0 1 2"}, 9},
        {"4 pointer tap 3 100 200", {"pointer down 3 100 200", "pointer up 3 100 200"}, 4},
        {"5 stick 1 -0.5", {"stick 1.000000 -0.500000"}, 5},
        {"6 text Иван Petrov", {"text Иван Petrov"}, 6},
        {"1 pad 0 connect", {"pad 0 connect"}, 1},
        {"8 pad 1 disconnect", {"pad 1 disconnect"}, 8},
        {"8 pad 0 down Start", {"pad 0 down Start"}, 8},
        {"8 pad 0 tap a", {"pad 0 down A", "pad 0 up A"}, 8},
        {"8 pad 0 axis LeftX -0.75", {"pad 0 axis LeftX -0.750000"}, 8},
        {"  12   key   down   W  ", {"key down W"}, 12},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        InputScript script = InputScript::Parse(c.line, "t");
        // The message is put together only when the check fails, so front() is not called on an
        // empty list.
        ASSERT_TRUE(script.problems().empty()) << c.line << ": " << script.problems().front().message;
        ASSERT_EQ(script.entries().size(), c.events.size()) << c.line;
        for (size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(Describe(script.entries()[i].event), c.events[i]) << c.line;
            EXPECT_EQ(script.entries()[i].frame, c.frame) << c.line;
        }
    }
}

TEST(InputScript, ReportsEachBadLineWithItsNumberAndSkipsIt) {
    // The pieces join into one script. The note and the blank line are counted too, which makes
    // the first good line number 3, as an editor would show it.
    const char* text = "# a comment, then a blank line\n"
                       "\n"
                       "10 key down Space\n"       // 3: fine
                       "zero key down Space\n"     // 4: no frame number
                       "0 key down Space\n"        // 5: frames count from 1
                       "11 key press Space\n"      // 6: unknown action
                       "11 key down NoSuchKey\n"   // 7: unknown key
                       "12 pointer down 0 100\n"   // 8: missing y
                       "12 pointer down -2 1 1\n"  // 9: identifier out of range
                       "13 stick 2 0\n"            // 10: out of range
                       "14 jump\n"                 // 11: unknown event
                       "15 pad 0 down Turbo\n"     // 12: unknown button
                       "16 key down Space extra\n" // 13: trailing words
                       "17 text\n"                 // 14: no text
                       "20 key up Space\r\n"       // 15: fine, with a Windows line end
                       "21 text \"open\n"          // 16: no closing quote
                       "21 text \"a\\b\"\n"        // 17: a backslash before a letter
                       "21 text \"a\" b\n";        // 18: words after the quoted text
    engine::LogCapture log;
    InputScript script = InputScript::Parse(text, "bug.txt");
    std::vector<int> lines;
    for (const auto& p : script.problems())
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}));
    ASSERT_EQ(script.entries().size(), 2u);
    EXPECT_EQ(script.entries()[0].frame, 10u);
    EXPECT_EQ(script.entries()[1].frame, 20u);
    // Ten named, and one counting the rest.
    EXPECT_EQ(log.WarningCount(), 11);
    EXPECT_TRUE(log.Contains("Input script bug.txt line 7: unknown key \"NoSuchKey\"; the line is skipped"));
}

// A damaged script of 50 MB wrote 2.5 million warnings, 366 MB of log: now the first ten bad
// lines are named and one more line counts the rest; every one is still skipped and kept.
TEST(InputScript, ManyBadLinesNameTheFirstTenAndCountTheRest) {
    std::string text;
    // "bad" is not a frame number, so each of these lines is refused at its first word.
    for (int i = 0; i < 100000; ++i)
        text += "bad line\n";
    text += "7 key down Space\n";
    engine::LogCapture log;
    InputScript script = InputScript::Parse(text, "damaged.txt");
    EXPECT_EQ(log.WarningCount(), 11);
    EXPECT_TRUE(log.Contains("Input script damaged.txt line 10: "));
    EXPECT_FALSE(log.Contains("Input script damaged.txt line 11: "));
    EXPECT_TRUE(
        log.Contains("Input script damaged.txt: 99990 more lines cannot be read; they are skipped without a "
                     "warning each"));
    // Only the log is kept short: problems() still holds all 100000, and the log's 99990 is that
    // number less the ten named.
    EXPECT_EQ(script.problems().size(), 100000u);
    ASSERT_EQ(script.entries().size(), 1u);
    // The good line comes after 100000 bad ones, so its number shows that skipped lines are still
    // counted.
    EXPECT_EQ(script.entries()[0].line, 100001);
}

TEST(InputScript, ANoteAfterALineIsLeftOutAndAHashInsideAWordIsKept) {
    struct Case {
        const char* line;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"3 key down Space # jump", {"key down Space"}},
        {"3 key down Space\t# a tab before the note", {"key down Space"}},
        {"3 key down Space #", {"key down Space"}},
        {"4 pointer tap 1 1700 900   # two # in one note",
         {"pointer down 1 1700 900", "pointer up 1 1700 900"}},
        {"5 text Алёна   # typed text", {"text Алёна"}},
        {"5 text No#1 runner", {"text No#1 runner"}},
        // Quoted, text says what the bare form cannot: a space alone, a word starting with #.
        {"5 text \" \"", {"text  "}},
        {"5 text \"No #1\"  # a note after it", {"text No #1"}},
        {"5 text \"#tag \\\"q\\\" \\\\\"", {"text #tag \"q\" \\"}},
        {"   # an indented note", {}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        InputScript script = InputScript::Parse(c.line, "t");
        ASSERT_TRUE(script.problems().empty()) << c.line << ": " << script.problems().front().message;
        // The number of events must match before the loop uses the same index for both lists.
        ASSERT_EQ(script.entries().size(), c.events.size()) << c.line;
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(Describe(script.entries()[i].event), c.events[i]) << c.line;
    }
}

// The example a maintainer copies from the input guide must be a script the game reads.
TEST(InputScript, TheGuidesExampleReadsWithoutAProblem) {
    // The build passes in the folder of the docs, so the test reads the guide itself and not a
    // copy kept here.
    std::ifstream in(std::string(LL_DOCS_DIR) + "/input.md");
    ASSERT_TRUE(in) << "docs/input.md";
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string doc = whole.str();
    const size_t section = doc.find("## Input scripts");
    ASSERT_NE(section, std::string::npos);
    // The search starts at the section's heading, so that a text block earlier in the guide is not
    // taken for the example.
    const size_t open = doc.find("```text\n", section);
    ASSERT_NE(open, std::string::npos);
    // Steps over the opening fence, which is 8 characters long: three backquotes, "text" and the
    // line end. Searching for the closing fence from here also keeps the opening one from being
    // found again.
    const size_t begin = open + 8;
    const size_t close = doc.find("```", begin);
    ASSERT_NE(close, std::string::npos);
    engine::LogCapture log;
    InputScript script =
        InputScript::Parse(std::string_view(doc).substr(begin, close - begin), "docs/input.md");
    // Every problem is reported as a failure of its own. The line numbers count from the start of
    // the example, not of the guide.
    for (const auto& p : script.problems())
        ADD_FAILURE() << "line " << p.line << ": " << p.message;
    // An empty block would also read without a problem, so a least number of events is asked for.
    EXPECT_GE(script.entries().size(), 15u);
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST(InputScript, RelativeFramesCountFromTheLineBefore) {
    engine::LogCapture log;
    // Each relative frame adds to the line just before it, not to the first: 5, 5 + 3 = 8, 8 + 0 =
    // 8, 8 + 10 = 18. A "+0" puts an event in the same frame as the last.
    InputScript script = InputScript::Parse("5 key down A\n+3 key up A\n+0 key down B\n+10 key up B\n", "t");
    ASSERT_EQ(script.entries().size(), 4u);
    EXPECT_EQ(script.entries()[0].frame, 5u);
    EXPECT_EQ(script.entries()[1].frame, 8u);
    EXPECT_EQ(script.entries()[2].frame, 8u);
    EXPECT_EQ(script.entries()[3].frame, 18u);
}

// Relative frames added up past the largest frame used to wrap round, so the
// event played at an early frame instead of never.
TEST(InputScript, RelativeFramesThatGoPastTheLastFrameAreReported) {
    engine::LogCapture log;
    // The sums are 18000000000000000000 and 18223372036854775807. Both would fit in an unsigned
    // 64-bit number, whose largest value is 18446744073709551615, so the last frame the reader
    // allows has to lie below that type's limit.
    InputScript script = InputScript::Parse("9000000000000000000 key down A\n+9000000000000000000 key up A\n"
                                            "+9223372036854775807 key down B\n",
                                            "t");
    std::vector<int> lines;
    for (const auto& p : script.problems())
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 3}));
    ASSERT_EQ(script.entries().size(), 1u);
    // The first line is a plain frame number below the limit, and it is kept although the lines
    // that count from it are refused.
    EXPECT_EQ(script.entries()[0].frame, 9000000000000000000u);
}

// A damaged file can hold a line of any length; its report used to repeat the
// whole line.
TEST(InputScript, AnOverlongWordIsReportedCutShort) {
    const std::string huge(100000, 'X');
    // The long word takes each place in turn: the key's name, the event, the frame number, a word
    // too many and a coordinate. Each place may have a message of its own, and all of them have to
    // be kept short.
    for (const std::string& line : {"1 key down " + huge, "1 " + huge, huge + " key down A",
                                    "1 key down A " + huge, "1 pointer down 0 " + huge + " 5"}) {
        engine::LogCapture log;
        InputScript script = InputScript::Parse(line, "t");
        ASSERT_EQ(script.problems().size(), 1u) << line.substr(0, 20);
        // The text shown on failure is cut as well, so that a broken reader does not fill the
        // test's output with 100000 letters. The log gives the word's full length in place of the
        // word.
        EXPECT_LT(script.problems()[0].message.size(), 200u) << script.problems()[0].message.substr(0, 60);
        EXPECT_TRUE(log.Contains("(100000 bytes)")) << line.substr(0, 20);
    }
}

TEST(InputScript, LinesOutOfOrderPlayInFrameOrderKeepingTheirOrderWithinAFrame) {
    engine::LogCapture log;
    // The lines of the two frames are mixed on purpose. Sorting by frame must be stable, or the
    // release of B could come before its press.
    InputScript script = InputScript::Parse("9 key down B\n2 key down A\n9 key up B\n2 key up A\n", "t");
    std::vector<std::string> got;
    for (const auto& e : script.entries())
        got.push_back(std::to_string(e.frame) + " " + Describe(e.event));
    EXPECT_EQ(got, (std::vector<std::string>{"2 key down A", "2 key up A", "9 key down B", "9 key up B"}));
}

TEST(InputScript, LongTextArrivesInPiecesThatNeverSplitACharacter) {
    engine::LogCapture log;
    const std::string name = "Александра Константиновна"; // 48 bytes
    InputScript script = InputScript::Parse("1 text " + name, "t");
    // With a single piece the checks below would hold without anything having been split.
    ASSERT_GE(script.entries().size(), 2u);
    std::string joined;
    for (const auto& e : script.entries()) {
        // The mask in the loop finds the first byte of a two-byte UTF-8 character, 110xxxxx. The
        // letter А is D0 90: D0 & E0 is C0, so a piece ending there would be caught, while 90 & E0
        // is 80 and passes, as does a plain space, 20.
        const std::string_view piece = e.event.text();
        ASSERT_LE(piece.size(), InputEvent::kMaxText);
        // A piece never ends inside a two-byte Cyrillic letter.
        EXPECT_NE(static_cast<unsigned char>(piece.back()) & 0xE0, 0xC0);
        joined += piece;
    }
    EXPECT_EQ(joined, name);
}

// A folder given by mistake used to replay as an empty script, without a word.
TEST(InputScript, AFileThatCannotBeReadIsReported) {
    const std::string folder = ::testing::TempDir();
    // The folder is the harder of the two: on some systems it can be opened for reading, and only
    // the read itself fails, so checking that the file opened is not enough.
    for (const std::string& path : {std::string("/nonexistent/input.txt"), folder}) {
        engine::LogCapture log;
        EXPECT_FALSE(InputScript::Load(path).has_value()) << path;
        EXPECT_TRUE(log.Contains("Input script " + path + " cannot be read; no input is replayed")) << path;
    }
}

namespace {

// Logs every input event it is told about, with the frame it arrived in.
class EventLogger final : public engine::Component {
public:
    // Looks up the input system once and subscribes. OnDisable has to remove the same object and
    // method, or the system would go on calling a logger that is gone.
    void OnEnable() override {
        _input = engine().GetSystem<engine::InputSystem>();
        _input->events.Add(this, &EventLogger::OnInput);
    }
    void OnDisable() override { _input->events.Remove(this, &EventLogger::OnInput); }
    void OnFrame() override {
        // Logs the keyboard's state apart from the event, so a test can see that a replayed press
        // has already reached that state when the components run in the same frame.
        if (_input->keyboard().WasPressed(engine::Scancode::Space))
            engine::Log::InfoF("frame ", time().frameCount(), " Space pressed");
    }

private:
    void OnInput(const InputEvent& e) { engine::Log::InfoF("frame ", time().frameCount(), " ", Describe(e)); }
    // Set in OnEnable, before the methods that read it are used.
    engine::InputSystem* _input = nullptr;
};

// Runs the script in an engine of its own with one EventLogger and returns the log's messages in
// order. The capture is made before the engine and the engine ends with the inner scope, so what
// is logged from start to shutdown is in the result.
std::vector<std::string> Replay(const std::string& text, int frames) {
    engine::LogCapture log;
    {
        engine::Engine e;
        auto& input = e.AddSystem<engine::InputSystem>();
        // The script is in place before the first frame is stepped, so an entry for frame 1 is not
        // missed.
        input.SetScript(InputScript::Parse(text, "replay"));
        e.AddScene([](engine::Scene& s) { s.CreateObject("Logger").AddComponent<EventLogger>(); });
        e.LoadSceneNow(0);
        // A fixed step replaces the real clock, so the result does not depend on how fast the
        // machine runs.
        e.StepFrames(frames, 1.0 / 60.0);
    }
    return log.texts();
}

} // namespace

TEST(InputScript, PlaysEachEntryInStepOneOfItsFrame) {
    // The event is logged before the component sees Space pressed in the same frame. Frame 3 has
    // the release and so no second "Space pressed". Frames 2 and 4 add nothing, and comparing the
    // whole list proves that as well.
    const auto lines = Replay("1 key down Space\n3 key up Space\n3 pointer down 0 5 6\n", 4);
    EXPECT_EQ(lines, (std::vector<std::string>{"frame 1 key down Space", "frame 1 Space pressed",
                                               "frame 3 key up Space", "frame 3 pointer down 0 5 6"}));
}

TEST(InputScript, ReplayedTwiceGivesTheSameLog) {
    // The two relative lines fall on frames 5 and 6. The last entry is for frame 10, so 12 frames
    // are enough to play them all.
    const std::string text =
        "1 pad 0 connect\n2 key down Space\n2 key up Space\n4 pointer down 0 300 900\n+1 pointer drag 0 340 "
        "880\n"
        "+1 pointer up 0 340 880\n7 stick -1 0\n8 text Привет\n9 pad 0 axis LeftY 0.5\n10 pad 0 disconnect\n";
    const auto first = Replay(text, 12);
    const auto second = Replay(text, 12);
    EXPECT_EQ(first.size(), 12u);
    // Guards against two runs that agree only because both stopped early.
    EXPECT_EQ(first.back(), "frame 10 pad 0 disconnect");
    EXPECT_EQ(first, second);
}
