/*
 * Builds a whole 16-bit stereo WAV image in memory, header first and then the converted samples,
 * and hands it to the output file in a single write. Because the sample count is known up front,
 * the sizes in the header are final when they are written and nothing is patched later.
 */
#include "WavWriter.h"

#include "core/OutputFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

} // namespace

std::string WavWriter::Write(const std::string& path, std::span<const float> samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 2);
    Put32(b, static_cast<uint32_t>(sampleRate));
    Put32(b, static_cast<uint32_t>(sampleRate) * 4);
    Put16(b, 4);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (float s : samples) {
        // Non-finite values are replaced before the clamp, because a NaN would pass through it and
        // has no defined rounding.
        const float c = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        // Going through int16_t keeps the two's complement bits: -1.0 becomes -32767, stored as
        // 0x8001.
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    OutputFile out;
    if (!out.Open(path)) return "cannot open \"" + path + "\" for writing (" + out.error() + ")";
    out.Write(b.data(), b.size());
    if (!out.Close()) return "cannot write \"" + path + "\" (" + out.error() + ")";
    return {};
}

} // namespace engine
