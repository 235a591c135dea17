// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

void Put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v & 0xff);
    p[1] = static_cast<unsigned char>(v >> 8);
}
// Shifts out the low byte first, so the field is little-endian on any host: 0x01020304 is stored
// as 04 03 02 01.
void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
}

// Fills the 44 header bytes for 16-bit stereo. Open writes them with a data size of zero, and
// Close overwrites them in place with the real size.
void Header(unsigned char (&h)[44], int sampleRate, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes, so 44 - 8 = 36 header bytes are added to the
    // data.
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, 2);
    Put32(h + 24, static_cast<uint32_t>(sampleRate));
    Put32(h + 28, static_cast<uint32_t>(sampleRate) * 4);
    Put16(h + 32, 4);
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

} // namespace

std::string WavStream::Open(const std::string& path, int sampleRate) {
    // Finishes a file that is still open while _frames and _sampleRate still describe it.
    Close();
    unsigned char h[44];
    _sampleRate = sampleRate;
    Header(h, sampleRate, 0);
    if (!_file.Open(path) || !_file.Write(h, sizeof h) || !_file.Flush()) {
        std::string error = path + ": " + _file.error();
        _file.Close();
        return error;
    }
    _frames = 0;
    _peak = 0;
    _sumSquares = 0;
    return {};
}

void WavStream::Append(std::span<const float> samples) {
    if (!_file.isOpen() || _file.failed()) return;
    size_t done = 0;
    while (done < samples.size()) {
        // Converts at most one buffer of 2048 samples per pass: 5000 samples go out as 2048, 2048
        // and 904.
        const size_t n = std::min(samples.size() - done, std::size(_buffer));
        for (size_t i = 0; i < n; ++i) {
            // A sample that is not a number is silence, not whatever rounding it gives.
            const float s = std::isfinite(samples[done + i]) ? samples[done + i] : 0.0f;
            const float a = std::fabs(s);
            // Peak and squares are taken before the clamp, so a sample of 1.5 counts as 1.5 here
            // but is stored as 32767.
            _peak = std::max(_peak, a);
            _sumSquares += static_cast<double>(s) * s;
            _buffer[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        }
        if (!_file.Write(_buffer, n * sizeof(int16_t))) return;
        done += n;
    }
    _frames += samples.size() / 2;
}

float WavStream::rms() const {
    if (_frames == 0) return 0;
    return static_cast<float>(std::sqrt(_sumSquares / static_cast<double>(_frames * 2)));
}

std::string WavStream::Close() {
    if (!_file.isOpen()) return _file.error();
    // Four bytes per frame, capped so that the 36 added in Header still fits in 32 bits.
    const uint32_t dataBytes = static_cast<uint32_t>(std::min<uint64_t>(_frames * 4, 0xffffffffull - 36));
    unsigned char h[44];
    Header(h, _sampleRate, dataBytes);
    _file.WriteAt(0, h, sizeof h);
    _file.Close();
    return _file.error();
}

} // namespace engine
