// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundBankLoader.h"

#include "BankError.h"
#include "BankField.h"
#include "NotePattern.h"
#include "Synthesizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// Turns the JSON text of sound banks into registry entries: buses, VCAs, sounds, snapshots, events
// and clips. Load runs a Loading, which parses the sources, works out the buses of the usable
// banks together, then reads each bank into its own Staging. The free Parse functions turn recipe
// fields into structs and report a bad value through BankField::Fail; the resulting BankError
// drops that bank and starts the pass again. The registry is written at the end of a pass without
// faults, so a dropped bank leaves nothing in it.
constexpr float kBig = 1e6f;

// Hashes a, a slash and b byte by byte; AddSound uses the result as a sound's seed, so it must
// depend on the text alone. The multiplication wraps, which is well defined for unsigned integers.
// The slash keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would hash
// alike.
uint64_t Fnv1a(std::string_view a, std::string_view b) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::string_view s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    mix(a);
    mix("/");
    mix(b);
    return h;
}

// Takes the name after the last slash of either kind and cuts its last extension:
// "audio/ui.bank.json" gives "ui.bank". A dot in first place is kept, so ".bank" stays whole
// instead of becoming empty.
std::string BankNameOf(const std::string& source) {
    size_t slash = source.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? source : source.substr(slash + 1);
    size_t dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem;
}

// Searching backwards from position 0 can match nowhere but at the start, so this is a starts-with
// test.
void RequirePrefix(const BankField& f, const std::string& value, std::string_view prefix) {
    if (value.rfind(prefix, 0) != 0 || value.size() < prefix.size())
        f.Fail("\"" + value + "\" must start with \"" + std::string(prefix) + "\"");
}

// Names are matched exactly, case included. Fail throws, so nothing is returned for an unknown
// name. A new wave has to go into both the chain and the list in the message.
Wave ParseWave(const BankField& f) {
    std::string w = f.AsString();
    if (w == "sine") return Wave::Sine;
    if (w == "triangle") return Wave::Triangle;
    if (w == "square") return Wave::Square;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    if (w == "pink") return Wave::Pink;
    if (w == "brown") return Wave::Brown;
    if (w == "constant") return Wave::Constant;
    f.Fail("\"" + w + "\" is not a wave (sine, triangle, square, saw, noise, pink, brown, constant)");
}

FilterSettings ParseFilter(const BankField& f) {
    // Checking the keys makes a misspelt optional one an error; otherwise it would quietly fall
    // back to its default.
    f.AllowOnly({"type", "cutoff", "cutoffEnd", "q", "time"});
    FilterSettings s;
    BankField type = f.Child("type");
    std::string t = type.AsString();
    if (t == "lowpass")
        s.type = FilterType::Lowpass;
    else if (t == "highpass")
        s.type = FilterType::Highpass;
    else if (t == "bandpass")
        s.type = FilterType::Bandpass;
    else
        type.Fail("\"" + t + "\" is not a filter (lowpass, highpass, bandpass)");
    s.cutoff = f.RequiredNumber("cutoff", 10, 24000);
    // The default of -1 lies below the accepted range, so it marks a value the bank left out. The
    // same goes for time.
    s.cutoffEnd = f.Number("cutoffEnd", -1, 10, 24000);
    s.q = f.Number("q", 0.707f, 0.1f, 40);
    s.time = f.Number("time", -1, 0.001f, 600);
    return s;
}

// Serves both plain sounds and music instruments. A sound gives freq, from 0.1 to 22000 and 440 by
// default; an instrument gives ratio, from 0.01 to 64 and 1 by default. Both land in p.freq, so
// code that reads a Partial has to know which kind it came from.
Partial ParsePartial(const BankField& f, bool instrument) {
    const char* freqKey = instrument ? "ratio" : "freq";
    const char* freqEndKey = instrument ? "ratioEnd" : "freqEnd";
    // Lists the key names of the chosen kind alone, so a freq inside an instrument is refused, as
    // is a ratio beside the wave of a plain sound.
    f.AllowOnly({"wave", freqKey, freqEndKey, "sweep", "sweepTime", "gain", "start", "duration", "envelope",
                 "filter", "vibrato", "tremolo", "fm", "pulseWidth", "drive", "detune"});
    Partial p;
    p.wave = ParseWave(f.Child("wave"));
    const float maxFreq = instrument ? 64.0f : 22000.0f;
    const float minFreq = instrument ? 0.01f : 0.1f;
    p.freq = f.Number(freqKey, instrument ? 1.0f : 440.0f, minFreq, maxFreq);
    p.freqEnd = f.Number(freqEndKey, -1, minFreq, maxFreq);
    if (f.Has("sweep")) {
        BankField s = f.Child("sweep");
        std::string v = s.AsString();
        if (v == "exp")
            p.sweep = Sweep::Exponential;
        else if (v == "linear")
            p.sweep = Sweep::Linear;
        else
            s.Fail("\"" + v + "\" is not a sweep (exp, linear)");
    }
    p.sweepTime = f.Number("sweepTime", -1, 0.001f, 600);
    p.gain = f.Number("gain", 1, 0, 16);
    p.start = f.Number("start", 0, 0, 600);
    p.duration = f.Number("duration", -1, 0.001f, 600);
    if (f.Has("envelope")) {
        BankField e = f.Child("envelope");
        e.AllowOnly({"attack", "decay", "sustain", "release"});
        // The envelope's current values are passed as defaults, so a bank may give only a release
        // and keep the struct's own attack, decay and sustain.
        p.envelope.attack = e.Number("attack", p.envelope.attack, 0, 600);
        p.envelope.decay = e.Number("decay", p.envelope.decay, 0, 600);
        p.envelope.sustain = e.Number("sustain", p.envelope.sustain, 0, 1);
        p.envelope.release = e.Number("release", p.envelope.release, 0, 600);
    }
    if (f.Has("filter")) p.filter = ParseFilter(f.Child("filter"));
    if (f.Has("vibrato")) {
        BankField v = f.Child("vibrato");
        v.AllowOnly({"rate", "depth"});
        // Once the block is there, rate and depth are both required; without the block the Partial
        // keeps its defaults. Vibrato depth may be negative, tremolo depth runs from 0 to 1.
        p.vibratoRate = v.RequiredNumber("rate", 0, 200);
        p.vibratoDepth = v.RequiredNumber("depth", -24, 24);
    }
    if (f.Has("tremolo")) {
        BankField v = f.Child("tremolo");
        v.AllowOnly({"rate", "depth"});
        p.tremoloRate = v.RequiredNumber("rate", 0, 200);
        p.tremoloDepth = v.RequiredNumber("depth", 0, 1);
    }
    if (f.Has("fm")) {
        BankField v = f.Child("fm");
        v.AllowOnly({"ratio", "index", "indexEnd"});
        p.fmRatio = v.RequiredNumber("ratio", 0.01f, 64);
        p.fmIndex = v.RequiredNumber("index", 0, 100);
        p.fmIndexEnd = v.Number("indexEnd", -1, 0, 100);
    }
    p.pulseWidth = f.Number("pulseWidth", 0.5f, 0.01f, 0.99f);
    p.drive = f.Number("drive", 0, 0, 50);
    p.detune = f.Number("detune", 0, -1200, 1200);
    return p;
}

// The size is checked before the loop, so an oversized list fails before its partials are read: 32
// pass, 33 do not.
std::vector<Partial> ParsePartials(const BankField& list, bool instrument) {
    list.RequireArray();
    if (list.size() == 0) list.Fail("needs at least one partial");
    if (list.size() > 32) list.Fail("has more than 32 partials");
    std::vector<Partial> out;
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(ParsePartial(list.At(i), instrument));
    return out;
}

MusicScore ParseMusic(const BankField& f) {
    f.AllowOnly({"tempo", "beats", "tracks"});
    MusicScore m;
    m.tempo = f.RequiredNumber("tempo", 20, 1200);
    m.beats = f.RequiredNumber("beats", 1, 1024);
    // Beats times 60 over tempo is the length in seconds. 240 beats at tempo 120 make exactly 120
    // and pass; 1024 beats at tempo 20 make 3072 and fail, although each number is within its own
    // range.
    if (m.beats * 60.0f / m.tempo > 120.0f) f.Child("beats").Fail("makes the piece longer than 120 seconds");
    BankField tracks = f.Child("tracks");
    tracks.RequireArray();
    if (tracks.size() == 0) tracks.Fail("needs at least one track");
    for (size_t i = 0; i < tracks.size(); ++i) {
        BankField t = tracks.At(i);
        t.AllowOnly({"instrument", "pattern", "step", "gain", "gate", "hitFreq", "transpose"});
        MusicTrack track;
        track.instrument = ParsePartials(t.Child("instrument"), true);
        const float step = t.Number("step", 1, 0.0625f, 64);
        const int transpose = t.Integer("transpose", 0, -48, 48);
        track.gain = t.Number("gain", 1, 0, 16);
        track.gate = t.Number("gate", 0.9f, 0.01f, 4);
        track.hitFreq = t.Number("hitFreq", 100, 1, 20000);
        BankField pattern = t.Child("pattern");
        std::string error;
        // Parse writes the notes and the pattern's length straight into the track. Its error text
        // is raised on the pattern field, so that the message tells where in the bank the fault
        // is.
        if (!NotePattern::Parse(pattern.AsString(), step, transpose, track.notes, track.patternBeats, error))
            pattern.Fail(error);
        // The slack of a thousandth of a beat allows for rounding: steps such as 0.1, which a
        // float can't hold exactly, may add up to slightly more than the piece. A pattern shorter
        // than the piece is accepted.
        if (track.patternBeats > m.beats + 1e-3f)
            pattern.Fail("is " + std::to_string(track.patternBeats) + " beats, longer than the piece");
        m.tracks.push_back(std::move(track));
    }
    return m;
}

// Reads a recipe wherever one may stand: in the bank's sounds block, or inline in an event layer
// or a clip. The source of the sound is read first, because the loop check further down needs the
// length it gives.
SoundRecipe ParseRecipe(const BankField& f) {
    f.AllowOnly({"length", "gain", "peak", "partials", "repeat", "filter", "drive", "echo", "loop",
                 "loopCrossfade", "variants", "variantFreq", "variantGain", "music"});
    SoundRecipe r;
    // Comparing the two answers catches both faults at once: neither key given, or both given.
    if (f.Has("music") == f.Has("partials")) f.Fail("needs either \"partials\" or \"music\"");
    if (f.Has("music")) {
        r.isMusic = true;
        r.music = ParseMusic(f.Child("music"));
        // The key list above is shared by both kinds of recipe and lets length and repeat through,
        // so music has to turn them down itself.
        if (f.Has("length")) f.Child("length").Fail("comes from the music's tempo and beats; leave it out");
        if (f.Has("repeat")) f.Child("repeat").Fail("is not used by music");
    } else {
        r.length = f.RequiredNumber("length", 0.005f, 120);
        r.partials = ParsePartials(f.Child("partials"), false);
    }
    r.gain = f.Number("gain", 1, 0, 16);
    r.peak = f.Number("peak", 0, 0, 1);
    if (f.Has("repeat")) {
        BankField rep = f.Child("repeat");
        rep.AllowOnly({"count", "interval", "jitterTime", "jitterFreq", "jitterGain"});
        r.repeat.count = rep.Integer("count", 1, 1, 256);
        r.repeat.interval = rep.Number("interval", 0, 0, 120);
        r.repeat.jitterTime = rep.Number("jitterTime", 0, 0, 10);
        r.repeat.jitterFreq = rep.Number("jitterFreq", 0, 0, 0.9f);
        r.repeat.jitterGain = rep.Number("jitterGain", 0, 0, 0.9f);
    }
    if (f.Has("filter")) r.filter = ParseFilter(f.Child("filter"));
    r.drive = f.Number("drive", 0, 0, 50);
    if (f.Has("echo")) {
        BankField e = f.Child("echo");
        e.AllowOnly({"delay", "feedback", "mix"});
        r.echo.delay = e.RequiredNumber("delay", 0.001f, 5);
        // Kept below 1, since an echo fed back at full level would not die away.
        r.echo.feedback = e.Number("feedback", 0.3f, 0, 0.95f);
        r.echo.mix = e.Number("mix", 0.3f, 0, 1);
    }
    r.loop = f.Bool("loop", false);
    r.loopCrossfade = f.Number("loopCrossfade", 0.25f, 0, 10);
    // Must come after the fields that set the sound's length. If a looping sound lasts 0.1 s and
    // the bank gives no loopCrossfade, the default of 0.25 is cut to 0.1; a 0.25 written in the
    // bank is an error instead. A sound that does not loop skips the check.
    if (r.loop && r.loopCrossfade > Synthesizer::LengthSeconds(r)) {
        // A short loop the bank says nothing about takes a crossfade that fits.
        if (!f.Has("loopCrossfade"))
            r.loopCrossfade = Synthesizer::LengthSeconds(r);
        else
            f.Child("loopCrossfade").Fail("is longer than the sound");
    }
    r.variants = f.Integer("variants", 1, 1, 16);
    r.variantFreq = f.Number("variantFreq", 0, 0, 0.9f);
    r.variantGain = f.Number("variantGain", 0, 0, 0.9f);
    return r;
}

// What one bank adds, held back until all of it has been read.
struct Staging {
    // Has to be set before the first AddSound, which hashes it into the seed.
    std::string bank;
    // Held by pointer, so the raw SoundEntry addresses kept in soundsByName, layers and clips stay
    // valid when this vector grows and when Commit moves the entries to the registry.
    std::vector<std::unique_ptr<SoundEntry>> sounds;
    // Holds the sounds of the bank's own sounds block. Inline recipes are not entered, so no other
    // field can refer to them by name.
    std::map<std::string, SoundEntry*, std::less<>> soundsByName;
    std::vector<VcaDescription> vcas;
    std::vector<std::unique_ptr<SnapshotDescription>> snapshots;
    std::vector<std::unique_ptr<EventDescription>> events;
    std::vector<std::shared_ptr<ClipDescription>> clips;

    SoundEntry* AddSound(std::string name, SoundRecipe recipe) {
        auto e = std::make_unique<SoundEntry>();
        // Hashed before name is moved from. The seed depends on bank and name alone: editing a
        // recipe keeps it, renaming the sound or the bank changes it.
        e->seed = Fnv1a(bank, name);
        e->name = std::move(name);
        e->recipe = std::move(recipe);
        SoundEntry* raw = e.get();
        sounds.push_back(std::move(e));
        return raw;
    }
};

// Accepts the name of a sound or a recipe written in place. Names are looked up in this bank's
// staging alone, so unlike buses, sounds can't be shared between banks. An inline recipe becomes a
// new entry under inlineName, which the caller builds from the path of the event or clip.
SoundEntry* SoundOf(const BankField& f, Staging& st, const std::string& inlineName) {
    if (f.json().is_string()) {
        std::string name = f.AsString();
        auto it = st.soundsByName.find(name);
        if (it == st.soundsByName.end()) f.Fail("no sound named \"" + name + "\" in this bank");
        return it->second;
    }
    if (!f.json().is_object()) f.Fail("expected the name of a sound or a sound recipe");
    return st.AddSound(inlineName, ParseRecipe(f));
}

// A bus as a bank wrote it, before its parent is known to exist. source and field remember where
// it stood, so a fault found later among the buses of several banks is blamed on the right one.
// parent stays a path until ResolveBuses turns it into an index.
struct BusEntry {
    size_t source;
    std::string field;
    BusDescription bus;
    std::string parent;
};

// The state of one Load call. _docs and _failed have one slot for each source, at the same index,
// and a failed flag is never cleared. The registry and the sources are held by reference and must
// outlive the object.
class Loading {
public:
    Loading(BankRegistry& registry, const std::vector<BankSource>& sources)
        : _registry(registry), _sources(sources), _docs(sources.size()), _failed(sources.size(), false) {}

    // Parses once, then repeats the pass over buses and banks until one goes through without a
    // fault. Each restart follows a Fail on a bank that had not failed before, and failed banks
    // are skipped, so there can't be more restarts than sources. The result has one message for
    // each bank left out.
    std::vector<std::string> Run() {
        for (size_t i = 0; i < _sources.size(); ++i)
            Parse(i);
        // A fault anywhere leaves that bank out; the others are read again
        // without it, since they may have leant on its buses.
        for (;;) {
            // Each pass starts from the registry's buses and an empty set of claims. Claims left
            // from the pass before would make a bank collide with its own paths.
            _buses = _registry.buses;
            _claimed.clear();
            if (!ResolveBuses()) continue;
            // Local to the pass, so a restart throws away what was staged.
            std::vector<Staging> staged;
            bool restart = false;
            for (size_t i = 0; i < _sources.size() && !restart; ++i) {
                if (_failed[i]) continue;
                try {
                    staged.push_back(Read(i));
                } catch (const BankError& e) {
                    Fail(i, e.what());
                    restart = true;
                }
            }
            if (restart) continue;
            // The buses go in before Commit, which writes VCA indexes into them. Indexes found
            // during the pass still hold, because _buses began as a copy of the registry's list
            // and new buses were added at its end.
            _registry.buses = std::move(_buses);
            for (Staging& st : staged) {
                Commit(st);
                _registry.banks.push_back(st.bank);
            }
            return _errors;
        }
    }

private:
    // Records the fault but does not throw, so the caller must itself leave its loop and ask for a
    // restart.
    void Fail(size_t i, const std::string& message) {
        _failed[i] = true;
        _errors.push_back(_sources[i].name + ": " + message);
    }

    // Drops a source that is not JSON or has an unknown top-level key. Neither depends on other
    // banks, so once is enough and this stays outside the repeated pass.
    void Parse(size_t i) {
        try {
            _docs[i] = json::parse(_sources[i].text);
        } catch (const json::exception& e) {
            // Not only a syntax error: a number too large for a double is thrown as out of range.
            Fail(i, std::string("not valid JSON (") + e.what() + ")");
            return;
        }
        try {
            BankField root(_docs[i], "");
            root.AllowOnly({"bank", "buses", "vcas", "snapshots", "sounds", "events", "clips"});
        } catch (const BankError& e) {
            Fail(i, e.what());
        }
    }

    // Reads one bank's buses without comparing them with those of other banks, and throws at the
    // first fault. A bank without the key gives an empty list.
    std::vector<BusEntry> ReadBuses(size_t i) {
        std::vector<BusEntry> out;
        BankField root(_docs[i], "");
        if (!root.Has("buses")) return out;
        BankField list = root.Child("buses");
        list.RequireArray();
        for (size_t k = 0; k < list.size(); ++k) {
            BankField b = list.At(k);
            b.AllowOnly({"path", "parent", "volume"});
            BusEntry e;
            e.source = i;
            // Kept as text for faults found after this field object is gone; ResolveBuses adds
            // ".path" or ".parent" to it.
            e.field = b.path();
            e.bus.path = b.RequiredString("path");
            RequirePrefix(b.Child("path"), e.bus.path, "bus:/");
            if (e.bus.path == "bus:/")
                b.Child("path").Fail("\"bus:/\" is the master bus, which always exists");
            e.bus.bank = BankNameOf(_sources[i].name);
            e.parent = b.String("parent", "bus:/");
            RequirePrefix(b.Child("path"), e.parent, "bus:/");
            e.bus.volume = b.Number("volume", 1, 0, 4);
            out.push_back(std::move(e));
        }
        return out;
    }

    // False when a bank was left out and the buses must be worked out again.
    bool ResolveBuses() {
        {
            // The buses of all usable banks are gathered before parents are checked, since a bus
            // may hang under one that a later source defines.
            std::vector<BusEntry> entries;
            bool restart = false;
            for (size_t i = 0; i < _sources.size() && !restart; ++i) {
                if (_failed[i]) continue;
                try {
                    auto got = ReadBuses(i);
                    for (auto& e : got)
                        entries.push_back(std::move(e));
                } catch (const BankError& e) {
                    Fail(i, e.what());
                    restart = true;
                }
            }
            if (restart) return false;
            std::set<std::string, std::less<>> known;
            for (const auto& b : _buses)
                known.insert(b.path);
            for (const auto& e : entries) {
                // insert gives false when the path is already there, from the registry or from an
                // earlier entry. The blame therefore falls on the later source, and the earlier
                // one keeps its bus.
                if (!known.insert(e.bus.path).second) {
                    Fail(e.source, e.field + ".path: the bus \"" + e.bus.path + "\" is defined twice");
                    restart = true;
                    break;
                }
            }
            if (restart) return false;
            // Parents first, wherever they are defined.
            std::set<std::string, std::less<>> placed;
            // Buses loaded earlier count as placed from the start, so new ones can hang under
            // them.
            for (const auto& b : _buses)
                placed.insert(b.path);
            // Points into entries, which must not grow or be reordered from here on.
            std::vector<const BusEntry*> order;
            std::vector<bool> done(entries.size(), false);
            bool progress = true;
            // Sweeps the entries until a sweep places nothing. If "bus:/a/b", with parent
            // "bus:/a", is listed before "bus:/a", the first sweep passes over it and places
            // "bus:/a", and the second places "bus:/a/b".
            while (progress) {
                progress = false;
                for (size_t k = 0; k < entries.size(); ++k) {
                    if (done[k] || !placed.count(entries[k].parent)) continue;
                    done[k] = true;
                    placed.insert(entries[k].bus.path);
                    order.push_back(&entries[k]);
                    progress = true;
                }
            }
            // An entry still not done has a parent that was never placed. known holds the defined
            // paths whether placed or not, so it tells a missing parent from one that exists but
            // could not be placed. One fault is reported, then the pass starts again without that
            // bank.
            for (size_t k = 0; k < entries.size(); ++k) {
                if (done[k]) continue;
                const bool exists = known.count(entries[k].parent) > 0;
                Fail(entries[k].source, entries[k].field + ".parent: " +
                                            (exists ? "the buses \"" + entries[k].parent + "\" and \"" +
                                                          entries[k].bus.path + "\" are each other's parents"
                                                    : "no bus named \"" + entries[k].parent + "\""));
                restart = true;
                break;
            }
            if (restart) return false;
            for (const BusEntry* e : order) {
                BusDescription d = e->bus;
                // Parents come first in order, so the parent is already in _buses and has an
                // index. In the banks' own order this could give -1 for a parent still to come.
                d.parent = FindBus(e->parent);
                _buses.push_back(std::move(d));
            }
            return true;
        }
    }

    // Returns the position in _buses, the number that events, VCAs, snapshots and child buses
    // store, or -1 if there is none. It searches the list of the current pass, so it also finds
    // buses not yet in the registry.
    int FindBus(std::string_view path) const {
        for (size_t i = 0; i < _buses.size(); ++i)
            if (_buses[i].path == path) return static_cast<int>(i);
        return -1;
    }

    // Paths are unique across every bank, loaded before or with this one.
    void Claim(const BankField& f, const std::string& path, bool taken, const char* kind) {
        // taken covers paths already in the registry, which the caller looks up; _claimed covers
        // those read earlier in this pass, in this bank or another.
        if (taken || !_claimed.insert(path).second)
            f.Fail(std::string("the ") + kind + " \"" + path + "\" is defined twice");
    }

    // For fields that must name a bus: where FindBus gives -1, this fails the bank.
    int BusIndex(const BankField& f) const {
        std::string path = f.AsString();
        int index = FindBus(path);
        if (index < 0) f.Fail("no bus named \"" + path + "\"");
        return index;
    }

    // Reads everything but the buses of one bank, and throws at the first fault. Sounds come
    // first, whatever their place in the JSON, because event layers and clips look them up by
    // name.
    Staging Read(size_t i) {
        Staging st;
        BankField root(_docs[i], "");
        st.bank = root.String("bank", BankNameOf(_sources[i].name));
        bool loaded =
            std::find(_registry.banks.begin(), _registry.banks.end(), st.bank) != _registry.banks.end();
        // The prefix "bank " keeps bank names apart from the paths in the same set, which start
        // with their kind, such as "vca:/".
        if (loaded || !_claimed.insert("bank " + st.bank).second)
            root.Fail("a bank named \"" + st.bank + "\" is already loaded");

        if (root.Has("sounds")) {
            BankField sounds = root.Child("sounds");
            sounds.RequireObject();
            for (auto it = sounds.json().begin(); it != sounds.json().end(); ++it) {
                // The key "comment" is left free for notes, so no sound can have that name.
                if (it.key() == "comment") continue;
                BankField s = sounds.Child(it.key());
                SoundEntry* e = st.AddSound(it.key(), ParseRecipe(s));
                st.soundsByName.emplace(it.key(), e);
            }
        }
        if (root.Has("vcas")) {
            BankField list = root.Child("vcas");
            list.RequireArray();
            for (size_t k = 0; k < list.size(); ++k) {
                BankField v = list.At(k);
                v.AllowOnly({"path", "buses"});
                VcaDescription d;
                d.bank = st.bank;
                d.path = v.RequiredString("path");
                RequirePrefix(v.Child("path"), d.path, "vca:/");
                Claim(v.Child("path"), d.path, _registry.FindVca(d.path) >= 0, "VCA");
                BankField buses = v.Child("buses");
                buses.RequireArray();
                // The VCA keeps bus indexes here; Commit adds the link the other way, from each
                // bus to the VCA.
                for (size_t b = 0; b < buses.size(); ++b)
                    d.buses.push_back(BusIndex(buses.At(b)));
                st.vcas.push_back(std::move(d));
            }
        }
        if (root.Has("snapshots")) {
            BankField list = root.Child("snapshots");
            list.RequireArray();
            for (size_t k = 0; k < list.size(); ++k) {
                BankField s = list.At(k);
                s.AllowOnly({"path", "fadeIn", "fadeOut", "buses"});
                auto d = std::make_unique<SnapshotDescription>();
                d->bank = st.bank;
                d->path = s.RequiredString("path");
                RequirePrefix(s.Child("path"), d->path, "snapshot:/");
                Claim(s.Child("path"), d->path, _registry.snapshots.count(d->path) > 0, "snapshot");
                d->fadeIn = s.Number("fadeIn", 0, 0, 60);
                d->fadeOut = s.Number("fadeOut", 0, 0, 60);
                BankField buses = s.Child("buses");
                buses.RequireObject();
                for (auto it = buses.json().begin(); it != buses.json().end(); ++it) {
                    if (it.key() == "comment") continue;
                    BankField c = buses.Child(it.key());
                    c.AllowOnly({"volume", "lowpass"});
                    SnapshotDescription::BusChange change;
                    // The bus path is the key of the object here, not a string value, so BusIndex
                    // can't read it.
                    change.bus = FindBus(it.key());
                    if (change.bus < 0) c.Fail("no bus named \"" + it.key() + "\"");
                    change.volume = c.Number("volume", 1, 0, 4);
                    // The default of 0 lies outside the range of 20 to 20000, so it stands for a
                    // missing key: volume alone leaves the bus unfiltered.
                    change.lowpass = c.Number("lowpass", 0, 20, 20000);
                    d->changes.push_back(change);
                }
                st.snapshots.push_back(std::move(d));
            }
        }
        if (root.Has("events")) {
            BankField list = root.Child("events");
            list.RequireArray();
            for (size_t k = 0; k < list.size(); ++k)
                st.events.push_back(ReadEvent(list.At(k), st));
        }
        if (root.Has("clips")) {
            BankField list = root.Child("clips");
            list.RequireArray();
            for (size_t k = 0; k < list.size(); ++k) {
                BankField c = list.At(k);
                c.AllowOnly({"path", "sound", "volume"});
                auto d = std::make_shared<ClipDescription>();
                d->bank = st.bank;
                d->path = c.RequiredString("path");
                RequirePrefix(c.Child("path"), d->path, "clip:/");
                Claim(c.Child("path"), d->path, _registry.clips.count(d->path) > 0, "clip");
                // An inline recipe takes the clip's path as its sound name.
                d->sound = SoundOf(c.Child("sound"), st, d->path);
                d->gain = c.Number("volume", 1, 0, 4);
                // Worked out from the recipe, so the length is known without rendering the sound.
                d->length = Synthesizer::LengthSeconds(d->sound->recipe);
                st.clips.push_back(std::move(d));
            }
        }
        return st;
    }

    // Builds one event. Parameters are read before layers, because a layer's "when" block names
    // one of them. Layers with inline recipes add their sounds to st.
    std::unique_ptr<EventDescription> ReadEvent(const BankField& f, Staging& st) {
        f.AllowOnly({"path", "bus", "volume", "fadeIn", "fadeOut", "spatial", "pitchVariation",
                     "volumeVariation", "parameters", "layers"});
        auto d = std::make_unique<EventDescription>();
        d->bank = st.bank;
        d->path = f.RequiredString("path");
        RequirePrefix(f.Child("path"), d->path, "event:/");
        Claim(f.Child("path"), d->path, _registry.events.count(d->path) > 0, "event");
        d->bus = f.Has("bus") ? BusIndex(f.Child("bus")) : 0;
        d->gain = f.Number("volume", 1, 0, 4);
        d->fadeIn = f.Number("fadeIn", 0, 0, 60);
        d->fadeOut = f.Number("fadeOut", 0, 0, 60);
        if (f.Has("spatial")) {
            BankField s = f.Child("spatial");
            // spatial is either true or false, or an object with distances, which turns it on by
            // itself. Distances left out keep the struct's defaults.
            if (s.json().is_boolean()) {
                d->spatial = s.json().get<bool>();
            } else {
                s.AllowOnly({"minDistance", "maxDistance"});
                d->spatial = true;
                d->minDistance = s.Number("minDistance", d->minDistance, 0, kBig);
                d->maxDistance = s.Number("maxDistance", d->maxDistance, 0.01f, kBig);
                // Name a field the bank has: one of the two may be the default.
                if (d->maxDistance <= d->minDistance) {
                    if (s.Has("maxDistance")) s.Child("maxDistance").Fail("must be above minDistance");
                    s.Child("minDistance").Fail("must be below maxDistance (left at its default)");
                }
            }
        }
        d->pitchVariation = f.Number("pitchVariation", 0, 0, 12);
        d->volumeVariation = f.Number("volumeVariation", 0, 0, 0.9f);
        if (f.Has("parameters")) {
            BankField list = f.Child("parameters");
            list.RequireArray();
            if (list.size() > static_cast<size_t>(SoundBankLoader::kMaxParameters))
                list.Fail("has more than " + std::to_string(SoundBankLoader::kMaxParameters) + " parameters");
            for (size_t k = 0; k < list.size(); ++k) {
                BankField p = list.At(k);
                p.AllowOnly({"name", "min", "max", "initial", "seekSpeed"});
                ParameterDescription pd;
                pd.name = p.RequiredString("name");
                // The new parameter is not in the list yet, so it can't match itself. Unique names
                // let a layer's "when" block find exactly one.
                for (const auto& other : d->parameters)
                    if (other.name == pd.name)
                        p.Child("name").Fail("the parameter \"" + pd.name + "\" is defined twice");
                pd.min = p.Number("min", 0, -kBig, kBig);
                pd.max = p.Number("max", 1, -kBig, kBig);
                // One key alone can clash with the other's default: a min of 5 without max leaves
                // max at 1. The error then names min, the key the bank really has. Equal values
                // are accepted.
                if (pd.max < pd.min) {
                    if (p.Has("max")) p.Child("max").Fail("is below min");
                    p.Child("min").Fail("is above max (left at its default)");
                }
                // min and max must be settled by now, as they are the limits here and min is also
                // the default: from 2 to 10, an initial left out becomes 2.
                pd.initial = p.Number("initial", pd.min, pd.min, pd.max);
                pd.seekSpeed = p.Number("seekSpeed", 0, 0, kBig);
                d->parameters.push_back(std::move(pd));
            }
        }
        BankField layers = f.Child("layers");
        layers.RequireArray();
        if (layers.size() == 0) layers.Fail("needs at least one layer");
        if (layers.size() > static_cast<size_t>(SoundBankLoader::kMaxLayers))
            layers.Fail("has more than " + std::to_string(SoundBankLoader::kMaxLayers) + " layers");
        for (size_t k = 0; k < layers.size(); ++k) {
            BankField l = layers.At(k);
            l.AllowOnly({"sound", "volume", "delay", "pitch", "loop", "when"});
            LayerDescription ld;
            // An inline sound is named after the event and the layer's position: the second layer
            // of "event:/door" gives "event:/door#1". The name feeds the seed, so moving such a
            // layer to another position changes its seed.
            ld.sound = SoundOf(l.Child("sound"), st, d->path + "#" + std::to_string(k));
            ld.gain = l.Number("volume", 1, 0, 4);
            ld.delay = l.Number("delay", 0, 0, 600);
            ld.pitch = l.Number("pitch", 0, -48, 48);
            // Read after the sound, whose own loop flag is the default; the layer can override it
            // either way.
            ld.loop = l.Bool("loop", ld.sound->recipe.loop);
            if (l.Has("when")) {
                BankField w = l.Child("when");
                w.AllowOnly({"parameter", "from", "to", "fade"});
                BankField name = w.Child("parameter");
                std::string pname = name.AsString();
                // Turns the parameter's name into its index in the event. The check after the loop
                // takes a negative index as not found.
                for (size_t p = 0; p < d->parameters.size(); ++p)
                    if (d->parameters[p].name == pname) ld.parameter = static_cast<int>(p);
                if (ld.parameter < 0) name.Fail("the event has no parameter \"" + pname + "\"");
                ld.from = w.RequiredNumber("from", -kBig, kBig);
                // from is both the default and the lower limit, so the range can't run backwards;
                // with from at 3 and no "to" it is the single value 3.
                ld.to = w.Number("to", ld.from, ld.from, kBig);
                ld.fade = w.Number("fade", 0, 0, kBig);
            }
            // One looping layer is enough to mark the whole event as looping.
            d->loops = d->loops || ld.loop;
            d->layers.push_back(ld);
        }
        return d;
    }

    // Moves a bank's staged entries into the registry. It checks nothing: Read has already claimed
    // the paths, and the new buses must be in place because the VCA links are written into them.
    void Commit(Staging& st) {
        // Taken before VCAs are added, so VCA k of this bank ends up at firstVca + k: with 3
        // loaded already, its second one gets index 4.
        const int firstVca = static_cast<int>(_registry.vcas.size());
        for (size_t k = 0; k < st.vcas.size(); ++k) {
            for (int b : st.vcas[k].buses)
                _registry.buses[static_cast<size_t>(b)].vcas.push_back(firstVca + static_cast<int>(k));
            _registry.vcas.push_back(std::move(st.vcas[k]));
        }
        for (auto& s : st.sounds)
            _registry.sounds.push_back(std::move(s));
        for (auto& s : st.snapshots) {
            // The key is a copy, so the description keeps its own path when it moves into the map.
            std::string path = s->path;
            _registry.snapshots.emplace(std::move(path), std::move(s));
        }
        for (auto& e : st.events) {
            std::string path = e->path;
            _registry.events.emplace(std::move(path), std::move(e));
        }
        for (auto& c : st.clips)
            _registry.clips.emplace(c->path, c);
    }

    BankRegistry& _registry;
    const std::vector<BankSource>& _sources;
    std::vector<json> _docs;
    std::vector<bool> _failed;
    std::vector<std::string> _errors;
    // The bus list of the current pass: the registry's buses, then the new ones, parents before
    // children.
    std::vector<BusDescription> _buses;
    // Paths and bank names taken during the current pass; buses are checked separately in
    // ResolveBuses.
    std::set<std::string, std::less<>> _claimed;
};

} // namespace

// Returns one message for each source left out, headed by its name; an empty result means that
// each source was added. A faulty bank does not keep the others from loading unless they need its
// buses.
std::vector<std::string> SoundBankLoader::Load(const std::vector<BankSource>& sources) {
    return Loading(_registry, sources).Run();
}

} // namespace engine
