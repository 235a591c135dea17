// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputRecorder.h"
#include "engine/core/Core.h"
#include "engine/core/FileLimit.h"
#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::InputEvent;
using engine::InputRecorder;
using engine::InputScript;
using engine::Scancode;
namespace fs = std::filesystem;

namespace {

// A button "Go" whose centre is (200, 150), covering (100, 100)-(300, 200), while `shown`.
struct Panel {
    // While this is false neither callback finds the button, as if it had left the screen.
    bool shown = true;
    // The edges belong to the button, so x = 100 and x = 300 both hit it. The lambda holds the
    // address of this Panel: a copy would carry callbacks that still read the first one's shown,
    // so the tests use each Panel where it was made.
    InputRecorder::ControlAt at = [this](glm::vec2 p, std::string& name, glm::vec2& centre) {
        if (!shown || p.x < 100 || p.x > 300 || p.y < 100 || p.y > 200) return false;
        name = "Go";
        centre = {200, 150};
        return true;
    };
    // Finds the button by name, with no point given. That lets a drag which has left the button
    // still be written as an offset from its centre.
    InputRecorder::ControlCentre centreOf = [this](std::string_view name, glm::vec2& centre) {
        if (!shown || name != "Go") return false;
        centre = {200, 150};
        return true;
    };
};

// Works on the text held in memory, so the lines can be compared without a save. Empty lines are
// dropped along with the notes.
std::string Body(const InputRecorder& r) {
    std::string text = r.text();
    // The header's notes are left out.
    std::string body;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') body += line + "\n";
    return body;
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails rather than the helper.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The events of one frame stand in the order in which they are recorded.
struct Frame {
    uint64_t frame;
    std::vector<InputEvent> events;
};

// Marks a copy of the event as made by the built-in player, which the recorder is expected to
// leave out.
InputEvent Automatic(InputEvent e) {
    e.automatic = true;
    return e;
}

// The folder is emptied first, since one left by an earlier run or an earlier row would change
// what the recorder finds there.
fs::path Folder(const char* name) {
    const fs::path folder = fs::path(::testing::TempDir()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

} // namespace

TEST(InputRecorder, WritesEachKindOfEventAsTheScriptLineThatPlaysIt) {
    using E = InputEvent;
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        const char* lines;
    };
    // A press and its release become a tap only when nothing comes between them: written as two
    // taps, A down, E down, A up, E up would play back with A let go before E is pressed. The drag
    // starts at (120, 110), which is (-80, -40) from the centre (200, 150); its end at (400.5,
    // 110) is off the button but still written from the same centre, as (200.5, -40).
    const std::vector<Case> cases = {
        {"a press and release in one frame is a tap",
         {{5, {E::Key(Scancode::Space, true), E::Key(Scancode::Space, false)}}},
         "5 key tap Space\n"},
        {"held over frames",
         {{5, {E::Key(Scancode::D, true)}}, {9, {E::Key(Scancode::D, false)}}},
         "5 key down D\n9 key up D\n"},
        {"a platform's repeat",
         {{5, {E::Key(Scancode::Backspace, true), E::Key(Scancode::Backspace, true, true)}}},
         "5 key down Backspace\n5 key repeat Backspace\n"},
        {"two keys pressed before either is let go",
         {{3,
           {E::Key(Scancode::A, true), E::Key(Scancode::E, true), E::Key(Scancode::A, false),
            E::Key(Scancode::E, false)}}},
         "3 key down A\n3 key down E\n3 key up A\n3 key up E\n"},
        {"a key no script can name", {{3, {E::Key(static_cast<Scancode>(99), true)}}}, ""},
        {"typed text, bare and quoted",
         {{4, {E::TextTyped("Ann"), E::TextTyped(" "), E::TextTyped("No #1")}}},
         "4 text Ann\n4 text \" \"\n4 text \"No #1\"\n"},
        {"a tap on a control",
         {{2, {E::PointerDown(-1, {200, 150}), E::PointerUp(-1, {200, 150})}}},
         "2 pointer tap -1 @Go\n"},
        {"a drag from a control, the release off it",
         {{2, {E::PointerDown(0, {120, 110})}},
          {3, {E::PointerMove(0, {400.5f, 110})}},
          {4, {E::PointerUp(0, {400.5f, 110})}}},
         "2 pointer down 0 @Go -80 -40\n3 pointer drag 0 @Go 200.5 -40\n4 pointer up 0 @Go 200.5 -40\n"},
        {"a press on no control",
         {{2, {E::PointerDown(1, {900, 900})}}, {3, {E::PointerUp(1, {901, 900})}}},
         "2 pointer down 1 900 900\n3 pointer up 1 901 900\n"},
        {"the mouse moving with no button held", {{2, {E::PointerMove(-1, {50, 50})}}}, ""},
        {"a script's stick",
         {{7, {E::StickDirection({1, 0}), E::StickDirection({-0.5f, -1})}}},
         "7 stick 1 0\n7 stick -0.5 -1\n"},
        {"a pad",
         {{1, {E::GamepadConnection(0, true)}},
          {2,
           {E::GamepadButtonChange(0, engine::GamepadButton::A, true),
            E::GamepadButtonChange(0, engine::GamepadButton::A, false),
            E::GamepadAxisChange(0, engine::GamepadAxis::LeftX, -0.8f)}},
          {3, {E::GamepadButtonChange(0, engine::GamepadButton::B, true)}},
          {4, {E::GamepadButtonChange(0, engine::GamepadButton::B, false), E::GamepadConnection(0, false)}}},
         "1 pad 0 connect\n2 pad 0 tap A\n2 pad 0 axis LeftX -0.8\n3 pad 0 down B\n4 pad 0 up B\n4 pad 0 "
         "disconnect\n"},
        {"the built-in player's events",
         {{2,
           {Automatic(E::Key(Scancode::Space, true)), E::Key(Scancode::E, true),
            Automatic(E::StickDirection({1, 0}))}}},
         "2 key down E\n"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so that a warning is counted against the row that caused it.
        engine::LogCapture log;
        const fs::path folder = Folder("recorder-lines");
        Panel panel;
        InputRecorder recorder((folder / "input.txt").string(), "# notes");
        for (const Frame& f : c.frames) {
            for (const InputEvent& e : f.events)
                recorder.Record(f.frame, e, panel.at, panel.centreOf);
            // Closes the frame once all its events are in. In the held key's row it falls between
            // the press and the release, which therefore stay two lines.
            recorder.EndFrame();
        }
        EXPECT_EQ(Body(recorder), c.lines) << c.what;
        // Events that are left out, such as the key without a name, are dropped without a warning.
        EXPECT_EQ(log.WarningCount(), 0) << c.what;
    }
}

// What a recording says is what the script reader makes of it: the same events, at the same
// frames, in the same order.
TEST(InputRecorder, ARecordingReadsBackAsTheEventsItRecorded) {
    using E = InputEvent;
    // The values are chosen to be hard to write down: 0.123456f and 1000.7f have no exact binary
    // form and must still come back as the same float, and the text holds a #, a quote and a
    // backslash that need quoting. The first press is on the button and the second is far from it,
    // so both ways of writing a position are read back.
    const std::vector<Frame> frames = {
        {1, {E::GamepadConnection(2, true)}},
        {3, {E::PointerDown(-1, {150.25f, 175.125f}), E::PointerUp(-1, {150.25f, 175.125f})}},
        {4,
         {E::TextTyped("Jo"), E::TextTyped(" "), E::TextTyped("#x\"y\\"),
          E::Key(Scancode::Backspace, true, true)}},
        {6, {E::StickDirection({0.3f, -1}), E::GamepadAxisChange(2, engine::GamepadAxis::LeftY, 0.123456f)}},
        {9, {E::PointerDown(3, {1000.7f, 20}), E::PointerMove(3, {1010, 25}), E::PointerUp(3, {1010, 25})}},
    };
    engine::LogCapture log;
    Panel panel;
    InputRecorder recorder((Folder("recorder-round") / "input.txt").string(), "# notes");
    // A flat list in the order of sending, to be walked side by side with the script's entries.
    std::vector<std::pair<uint64_t, InputEvent>> sent;
    for (const Frame& f : frames) {
        for (const InputEvent& e : f.events) {
            recorder.Record(f.frame, e, panel.at, panel.centreOf);
            sent.emplace_back(f.frame, e);
        }
        recorder.EndFrame();
    }
    const InputScript script = InputScript::Parse(recorder.text(), "recorded");
    EXPECT_TRUE(script.problems().empty());
    // Entries are counted, not lines: a tap is one line in the text but reads back as a press and
    // a release. The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(script.entries().size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        const InputScript::Entry& got = script.entries()[i];
        const InputEvent& want = sent[i].second;
        EXPECT_EQ(got.frame, sent[i].first) << i;
        EXPECT_EQ(got.event.type, want.type) << i;
        EXPECT_EQ(got.event.key, want.key) << i;
        EXPECT_EQ(got.event.repeat, want.repeat) << i;
        EXPECT_EQ(got.event.text(), want.text()) << i;
        EXPECT_EQ(got.event.pointerId, want.pointerId) << i;
        EXPECT_EQ(got.event.stick, want.stick) << i;
        EXPECT_EQ(got.event.value, want.value) << i;
        // Aimed at the control, the press lands where it was: the control's centre and the offset.
        const glm::vec2 at = got.control.empty() ? got.event.position : glm::vec2(200, 150) + got.offset;
        // For the press at (150.25, 175.125) the offset is (-49.75, 25.125), and adding the centre
        // gives the point back exactly, as these numbers have exact binary forms.
        EXPECT_EQ(at, want.position) << i;
    }
    ASSERT_FALSE(script.entries().empty());
    // Entry 0 is the pad's connection, so entry 1 is the press on the button. Without this check,
    // a recorder that wrote only plain positions would pass too.
    EXPECT_EQ(script.entries()[1].control, "Go");
}

TEST(InputRecorder, TheFileIsReplacedWholeAndHoldsTheRecordingAtTheEnd) {
    engine::LogCapture log;
    const fs::path folder = Folder("recorder-file");
    const fs::path path = folder / "input.txt";
    {
        // The stream lives in its own scope, so the older text is flushed and the file closed
        // before the recorder is made.
        std::ofstream old(path);
        old << "an older recording\n";
    }
    Panel panel;
    InputRecorder recorder(path.string(), "# Input recorded by a test");
    EXPECT_TRUE(recorder.recording());
    // Nothing is saved before the first save is due: the older file is still there, whole.
    recorder.Record(10, InputEvent::Key(Scancode::Space, true), panel.at, panel.centreOf);
    recorder.Record(10, InputEvent::Key(Scancode::Space, false), panel.at, panel.centreOf);
    recorder.EndFrame();
    // The event is in memory and its frame has ended, yet the file on disk is unchanged.
    EXPECT_EQ(Read(path), "an older recording\n");
    EXPECT_TRUE(recorder.Finish());
    // Finish writes the notes first, then the lines.
    EXPECT_EQ(Read(path), "# Input recorded by a test\n10 key tap Space\n");
    // Nothing beside it: the file was written aside and renamed over the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST(InputRecorder, APathThatTakesNoFileIsToldOnceAndNothingIsRecorded) {
    const fs::path folder = Folder("recorder-bad");
    std::ofstream(folder / "plain") << "x";
    fs::create_directories(folder / "taken");
    // A file inside the folder shows afterwards that the failed attempt did not clear the folder
    // away.
    std::ofstream(folder / "taken" / "inside") << "kept";
    // Two ways for a path to take no file: it is itself a folder, or a part of it that should be a
    // folder is a plain file.
    for (const fs::path& path : {folder / "taken", folder / "plain" / "input.txt"}) {
        engine::LogCapture log;
        Panel panel;
        InputRecorder recorder(path.string(), "# notes");
        // The recorder knows this as soon as it is made, before any input comes.
        EXPECT_FALSE(recorder.recording()) << path;
        recorder.Record(1, InputEvent::Key(Scancode::Space, true), panel.at, panel.centreOf);
        recorder.EndFrame();
        EXPECT_FALSE(recorder.Finish()) << path;
        // The count covers the whole life of the recorder up to here: making it, Record, EndFrame
        // and Finish give one warning between them.
        EXPECT_EQ(log.WarningCount(), 1) << path;
        EXPECT_TRUE(log.Contains("Input recording " + path.string() + " cannot be written (")) << path;
    }
    // What was there is left as it was.
    EXPECT_EQ(Read(folder / "taken" / "inside"), "kept");
    EXPECT_EQ(Read(folder / "plain"), "x");
}

// A recording the script reader would refuse unread plays nothing: it stops at the size a
// script may have, says so once, and what it kept still plays.
TEST(InputRecorder, ARecordingStopsAtTheSizeAScriptMayHave) {
    engine::LogCapture log;
    const fs::path path = Folder("recorder-full") / "input.txt";
    Panel panel;
    InputRecorder recorder(path.string(), "# notes");
    // A line such as "12345 stick 1 0" takes 16 or 17 bytes with its line end, so 200000 of them
    // come to about three times the 1 MiB limit. The direction turns round every frame, so no
    // event is the same as the one before it.
    for (uint64_t frame = 1; frame <= 200000; ++frame) {
        recorder.Record(frame, InputEvent::StickDirection({frame % 2 ? 1.f : -1.f, 0}), panel.at,
                        panel.centreOf);
        recorder.EndFrame();
    }
    // Finish reports failure although a file was written, because the recording does not hold all
    // the input.
    EXPECT_FALSE(recorder.Finish());
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("has reached the 1 MiB an input script may hold; the input from frame "));
    // The limit is the constant for input scripts, and the Load below shows that the reader
    // accepts a file of this size.
    EXPECT_LE(fs::file_size(path), engine::FileLimit::kInputScript);
    const auto script = InputScript::Load(path.string());
    ASSERT_TRUE(script.has_value());
    // At about 16.5 bytes a line, 1 MiB holds a little over 60000 lines, so this bound shows that
    // the file was filled nearly to the limit rather than cut off early.
    EXPECT_GT(script->entries().size(), 50000u);
}
