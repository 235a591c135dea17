// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning };

// The process's log: information and warning lines to standard output and,
// when asked, to a file. A log is process-wide by nature; tests capture it
// with LogCapture instead of reading standard output.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }

    // Builds the line from several pieces without the caller concatenating.
    template <class... Parts> static void InfoF(const Parts&... parts) {
        Write(LogLevel::Info, Join(parts...));
    }
    template <class... Parts> static void WarningF(const Parts&... parts) {
        Write(LogLevel::Warning, Join(parts...));
    }

    // Also writes every line to this file (truncated). Returns false when it cannot be opened.
    // A file that cannot be opened, or fails to take a line (a full disk), is named once on
    // standard error and dropped; the log goes on on standard output.
    static bool OpenFile(const std::string& path);
    // Flushes the file to the disk and closes it. Returns false when the file asked for last is
    // not whole: it could not be opened, or a line or the close failed.
    static bool CloseFile();
    static void SetStdoutEnabled(bool enabled);

    // Sinks are stacked: the newest one sees every line first. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    template <class... Parts> static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

// Records every log line while it lives; by default keeps them off standard output.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    std::vector<std::string> texts() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int WarningCount() const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _sinkId = -1;
    bool _silenced = false;
};

} // namespace engine
