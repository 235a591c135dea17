/*
 * Streams float samples to a 16-bit stereo WAV file. Open writes a header with zero sizes, Append
 * converts and writes samples while keeping running totals, and Close goes back to write the
 * header again with the real sizes. Without an open file, Append and Close do nothing.
 */
#include "WavStream.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

void Put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v & 0xff);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
}

void Header(unsigned char (&h)[44], int sampleRate, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, 2);
    Put32(h + 24, static_cast<uint32_t>(sampleRate));
    // Bytes per second: two channels of two bytes make 4 per frame, so 48000 Hz gives 192000.
    Put32(h + 28, static_cast<uint32_t>(sampleRate) * 4);
    Put16(h + 32, 4);
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

} // namespace

std::string WavStream::Open(const std::string& path, int sampleRate) {
    Close();
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) return path + ": " + std::strerror(errno);
    unsigned char h[44];
    _sampleRate = sampleRate;
    Header(h, sampleRate, 0);
    if (std::fwrite(h, 1, sizeof h, _file) != sizeof h) {
        std::fclose(_file);
        _file = nullptr;
        return path + ": could not be written";
    }
    // Totals restart here and not in Close, so they can still be read after the file is closed.
    _frames = 0;
    _peak = 0;
    _sumSquares = 0;
    return {};
}

void WavStream::Append(std::span<const float> samples) {
    if (!_file) return;
    size_t done = 0;
    while (done < samples.size()) {
        // The fixed buffer bounds each pass: 5000 samples go out as 2048, 2048 and 904.
        const size_t n = std::min(samples.size() - done, std::size(_buffer));
        for (size_t i = 0; i < n; ++i) {
            const float s = samples[done + i];
            const float a = std::fabs(s);
            // Peak and squares use the value before clamping, so 1.5 counts as 1.5 although it is
            // written as 32767.
            _peak = std::max(_peak, a);
            _sumSquares += static_cast<double>(s) * s;
            _buffer[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        }
        std::fwrite(_buffer, sizeof(int16_t), n, _file);
        done += n;
    }
    _frames += samples.size() / 2;
}

float WavStream::rms() const {
    if (_frames == 0) return 0;
    return static_cast<float>(std::sqrt(_sumSquares / static_cast<double>(_frames * 2)));
}

void WavStream::Close() {
    if (!_file) return;
    // Header adds 36 to this count, so the cap keeps that 32-bit sum from wrapping on very long
    // files.
    const uint32_t dataBytes = static_cast<uint32_t>(std::min<uint64_t>(_frames * 4, 0xffffffffull - 36));
    unsigned char h[44];
    Header(h, _sampleRate, dataBytes);
    std::fseek(_file, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, _file);
    std::fclose(_file);
    _file = nullptr;
}

} // namespace engine
