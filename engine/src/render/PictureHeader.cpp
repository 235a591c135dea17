// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PictureHeader.h"

#include "engine/core/FileLimit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

// Learns a picture's size and sprite settings from its bytes, refusing malformed files before they
// are drawn. Read fetches the bytes and hands them to Check, which tests names ending in .png at
// fixed header offsets and sends all others through ParseSvg and then IncompleteXml. Read, Check
// and ParseSvg fail with an empty result and a message in error, whereas an empty result from
// IncompleteXml means the text is whole. An oversized PNG is refused, but an oversized SVG is
// scaled down.
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The value of attribute `name` inside the root element's text, if present.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    size_t pos = 0;
    while ((pos = element.find(name, pos)) != std::string_view::npos) {
        // Whitespace must come before the name, or a search for width would match the end of
        // stroke-width.
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(element[pos - 1]));
        size_t p = pos + name.size();
        while (p < element.size() && std::isspace(static_cast<unsigned char>(element[p])))
            ++p;
        if (startOk && p < element.size() && element[p] == '=') {
            ++p;
            while (p < element.size() && std::isspace(static_cast<unsigned char>(element[p])))
                ++p;
            if (p < element.size() && (element[p] == '"' || element[p] == '\'')) {
                char quote = element[p];
                size_t end = element.find(quote, p + 1);
                // The value is a view into the caller's text, without its quotes, so it lives only
                // as long as that text.
                if (end != std::string_view::npos) return element.substr(p + 1, end - p - 1);
            }
            return std::nullopt;
        }
        // Not the attribute itself, perhaps part of a longer name or of a value: the search goes
        // on behind it.
        pos += name.size();
    }
    return std::nullopt;
}

// Numbers separated by spaces or commas.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> out;
    // strtof needs a terminating null, which a string_view does not promise.
    std::string s(text);
    const char* p = s.c_str();
    while (*p) {
        while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ','))
            ++p;
        if (!*p) break;
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // Text that is no number ends the list without an error, so "10 20 x" gives two numbers;
        // callers check the count.
        if (end == p) break;
        out.push_back(v);
        p = end;
    }
    return out;
}

// A length in pixels: unitless or px, or a physical unit at 96 per inch (as the loader reads it).
std::optional<float> Length(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // strtof also accepts "inf" and "nan", which are no use as a length.
    if (end == s.c_str() || !std::isfinite(v)) return std::nullopt;
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.front())))
        unit.remove_prefix(1);
    if (unit.empty() || unit == "px") return v;
    // 72pt is one inch and so gives 96 pixels.
    if (unit == "pt") return v * 96.0f / 72.0f;
    if (unit == "in") return v * 96.0f;
    if (unit == "mm") return v * 96.0f / 25.4f;
    if (unit == "cm") return v * 96.0f / 2.54f;
    return std::nullopt; // percentages and the like: fall back to the view box
}

} // namespace

std::optional<PictureHeader> PictureHeader::ParseSvg(std::string_view text, std::string& error) {
    size_t start = std::string_view::npos;
    for (size_t p = text.find("<svg"); p != std::string_view::npos; p = text.find("<svg", p + 4)) {
        // The character after the name tells <svg> from a longer name such as <svgfoo>; at the
        // text's end the null matches neither test.
        char next = p + 4 < text.size() ? text[p + 4] : '\0';
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>') {
            start = p;
            break;
        }
    }
    if (start == std::string_view::npos) {
        error = "no <svg> element";
        return std::nullopt;
    }
    size_t end = text.find('>', start);
    if (end == std::string_view::npos) {
        error = "the <svg> element is not closed";
        return std::nullopt;
    }
    std::string_view element = text.substr(start, end - start);
    PictureHeader h;
    h.vector = true;
    std::optional<float> w, hgt;
    if (auto a = Attribute(element, "width")) w = Length(*a);
    if (auto a = Attribute(element, "height")) hgt = Length(*a);
    // The view box fills in only the side that is missing or has an unusable unit: with "0 0 100
    // 50" and width="100%", the width becomes 100.
    if (!w || !hgt) {
        if (auto a = Attribute(element, "viewBox")) {
            std::vector<float> box = Numbers(*a);
            if (box.size() == 4) {
                if (!w) w = box[2];
                if (!hgt) hgt = box[3];
            }
        }
    }
    // View box numbers have not been through Length, so they may still be infinite or NaN; NaN
    // would slip past the comparisons with 1.
    if (!w || !hgt || !std::isfinite(*w) || !std::isfinite(*hgt) || *w < 1 || *hgt < 1) {
        error = "the <svg> element needs a width and height (or a viewBox)";
        return std::nullopt;
    }
    const float biggest = std::max(*w, *hgt);
    if (biggest > static_cast<float>(kMaxSide)) {
        // Asking the rasteriser for the size as written would ask for gigabytes.
        h.boundedFrom = glm::vec2(*w, *hgt);
        // One factor for both sides keeps the aspect: 16384 x 4096 gets 0.5 and becomes 8192 x
        // 2048. A very thin picture's short side is held at 1 pixel.
        h.boundScale = static_cast<float>(kMaxSide) / biggest;
        *w = std::max(*w * h.boundScale, 1.0f);
        *hgt = std::max(*hgt * h.boundScale, 1.0f);
    }
    h.size = {std::clamp(static_cast<int>(std::lround(*w)), 1, kMaxSide),
              std::clamp(static_cast<int>(std::lround(*hgt)), 1, kMaxSide)};
    if (auto a = Attribute(element, "data-pivot")) {
        std::vector<float> p = Numbers(*a);
        // A missing attribute leaves the pivot empty, but one with the wrong count of numbers
        // fails the whole picture.
        if (p.size() != 2) {
            error = "data-pivot needs two numbers (x y, from the bottom-left corner)";
            return std::nullopt;
        }
        h.pivot = glm::vec2(p[0], p[1]);
    }
    if (auto a = Attribute(element, "data-ppu")) {
        std::vector<float> p = Numbers(*a);
        // The negated test turns away NaN as well as zero and negative values.
        if (p.size() != 1 || !(p[0] > 0)) {
            error = "data-ppu needs one positive number";
            return std::nullopt;
        }
        h.pixelsPerUnit = p[0];
    }
    return h;
}

std::optional<PictureHeader> PictureHeader::Read(const std::string& file, std::string& error) {
    const bool png = EndsWith(file, ".png");
    std::string bytes;
    // A PNG's size is in its first 24 bytes; an SVG is read whole, as a file cut short must be
    // caught here: the rasteriser draws whatever it parsed before the cut without a word.
    const FileLimit::Result read = png ? FileLimit::ReadStart(file, FileLimit::kPng, 24, bytes, error)
                                       : FileLimit::Read(file, FileLimit::kSvg, bytes, error);
    // Only this result gets its message here; for the others, error stays as FileLimit left it.
    if (read == FileLimit::Result::Unreadable) error = "cannot be opened";
    if (read != FileLimit::Result::Read) return std::nullopt;
    return Check(file, bytes, error);
}

std::optional<PictureHeader> PictureHeader::Check(std::string_view fileName, std::string_view bytes,
                                                  std::string& error) {
    if (EndsWith(fileName, ".png")) {
        static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        // The length test must come first: it covers the substr at 12 and the reads up to byte 23
        // below. A PNG has its signature in bytes 0 to 7, the first chunk's type at 12, the width
        // at 16 and the height at 20.
        if (bytes.size() < 24 ||
            !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin(),
                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }) ||
            bytes.substr(12, 4) != "IHDR") {
            error = "is not a PNG file";
            return std::nullopt;
        }
        // PNG numbers are big-endian: 00 00 02 80 is 640. Going through unsigned char keeps bytes
        // of 0x80 and up from being sign-extended.
        auto be32 = [&](size_t at) {
            auto byte = [&](size_t i) {
                return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i]));
            };
            return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
        };
        if (be32(16) == 0 || be32(20) == 0) {
            error = "has no pixels";
            return std::nullopt;
        }
        // A PNG is decoded at its own size, so one beyond the bound cannot be drawn safely.
        if (be32(16) > static_cast<uint32_t>(kMaxSide) || be32(20) > static_cast<uint32_t>(kMaxSide)) {
            error = "is " + std::to_string(be32(16)) + " x " + std::to_string(be32(20)) +
                    " pixels, more than " + std::to_string(kMaxSide) + " a side";
            return std::nullopt;
        }
        PictureHeader h;
        // Both sides are at most kMaxSide by now, so they fit an int.
        h.size = {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
        return h;
    }
    std::optional<PictureHeader> h = ParseSvg(bytes, error);
    if (!h) return h;
    // ParseSvg looks no further than the <svg> tag and would accept a file cut off after it; this
    // walk covers the rest.
    if (std::optional<std::string> fault = IncompleteXml(bytes)) {
        error = "is not a whole SVG document: " + *fault;
        return std::nullopt;
    }
    return h;
}

std::optional<std::string> PictureHeader::IncompleteXml(std::string_view text) {
    // Names of the elements still open, innermost last, as views into text. A closing tag must
    // match the last one, so <svg><g></svg> fails at </svg> because <g> is open.
    std::vector<std::string_view> open;
    std::string_view root;
    bool rootClosed = false;
    size_t p = 0;
    while ((p = text.find('<', p)) != std::string_view::npos) {
        std::string_view rest = text.substr(p);
        // Moves p past the end marker, or returns the fault when the marker never comes.
        auto skipTo = [&](std::string_view end, const char* what) -> std::optional<std::string> {
            size_t at = text.find(end, p);
            if (at == std::string_view::npos) return std::string("ends inside ") + what;
            p = at + end.size();
            return std::nullopt;
        };
        // Comments and CDATA sections also begin with "<!", so they are tested before the plain
        // declaration; otherwise a '>' inside them would end them early.
        if (rest.starts_with("<!--")) {
            if (auto f = skipTo("-->", "a comment")) return f;
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            if (auto f = skipTo("]]>", "a CDATA section")) return f;
            continue;
        }
        if (rest.starts_with("<?")) {
            if (auto f = skipTo("?>", "a processing instruction")) return f;
            continue;
        }
        if (rest.starts_with("<!")) {
            if (auto f = skipTo(">", "a declaration")) return f;
            continue;
        }
        const bool closing = rest.starts_with("</");
        size_t q = p + (closing ? 2 : 1);
        const size_t nameStart = q;
        while (q < text.size() && !std::isspace(static_cast<unsigned char>(text[q])) && text[q] != '>' &&
               text[q] != '/')
            ++q;
        std::string_view name = text.substr(nameStart, q - nameStart);
        // To the tag's end, stepping over quoted attribute values (they may hold '>').
        char quote = 0;
        // In <text id="a>b"> the first '>' is inside quotes and does not end the tag.
        while (q < text.size() && (quote || text[q] != '>')) {
            if (quote && text[q] == quote)
                quote = 0;
            else if (!quote && (text[q] == '"' || text[q] == '\''))
                quote = text[q];
            ++q;
        }
        if (q >= text.size()) return "ends inside the tag <" + std::string(name) + ">";
        if (name.empty()) return std::string("has a tag with no name");
        // Text, comments and processing instructions may follow the root, but no further tag.
        if (rootClosed) return "has <" + std::string(name) + "> after the root element's end";
        const bool selfClosing = !closing && text[q - 1] == '/';
        if (closing) {
            if (open.empty() || open.back() != name)
                return "closes </" + std::string(name) + "> where " +
                       (open.empty() ? std::string("nothing is open")
                                     : "<" + std::string(open.back()) + "> is open");
            open.pop_back();
            // The last open element was the root, so the document's content ends here.
            if (open.empty()) rootClosed = true;
        } else if (selfClosing) {
            // Inside another element a self-closing tag changes nothing; with nothing open it is
            // the whole root, as in <svg/>.
            if (open.empty()) {
                root = name;
                rootClosed = true;
            }
        } else {
            if (open.empty()) root = name;
            open.push_back(name);
        }
        p = q + 1;
    }
    // Names the innermost element: a text that stops after <svg><g> is reported as ending before
    // <g> is closed.
    if (!open.empty()) return "ends before <" + std::string(open.back()) + "> is closed";
    if (root.empty()) return std::string("has no root element");
    // ParseSvg accepts an <svg> at any depth, so the root's name is checked here.
    if (root != "svg") return "has <" + std::string(root) + "> as its root, not <svg>";
    return std::nullopt;
}

} // namespace engine
