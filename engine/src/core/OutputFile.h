// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace engine {

// A file the engine writes from start to end (a log, a recording, a picture) whose every write,
// flush and close is checked. The first failure is kept with the system's reason and everything
// after it is skipped, so a full disk is found out rather than reported as a file written; a
// file is whole only when Close() says so.
class OutputFile {
public:
    OutputFile() = default;
    // Closes a file still open; what that finds is lost, so callers that care call Close().
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates or truncates the file. False when it cannot be opened (see error()).
    bool Open(const std::string& path);
    bool isOpen() const { return _file != nullptr; }

    // Each returns false once anything has failed since Open.
    bool Write(const void* data, size_t size);
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Hands what is buffered to the system, so the file holds it now.
    bool Flush();
    // Writes over the file from an offset (a header whose sizes are known at the end), then goes
    // back to the end.
    bool WriteAt(long offset, const void* data, size_t size);
    // Flushes, forces a regular file to the disk (fsync; a device or a pipe has no disk behind it)
    // and closes. False when the file is not whole: this or any earlier step failed.
    bool Close();

    bool failed() const { return !_error.empty(); }
    // Why the file could not be written, in the system's words ("No space left on device"); empty
    // while nothing has failed.
    const std::string& error() const { return _error; }

private:
    // Keeps the first failure's reason from errno.
    bool Fail();

    std::FILE* _file = nullptr;
    std::string _error;
};

} // namespace engine
