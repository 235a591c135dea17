// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/AnimatorLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the reader only; names the field at fault.
struct FormatError {
    // The field's place, a colon and the complaint, such as "clips[0].length: needs a positive
    // number of seconds".
    std::string message;
};

// Being noreturn lets callers use a value right after checking it, and lets KindOf end on this
// call without a return.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw FormatError{where + ": " + what};
}

// Null means the key is absent. A key explicitly set to JSON null still returns a pointer, so it
// fails the caller's type check instead of taking the fallback. The pointer is good as long as the
// document is.
const json* Field(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string RequireString(const json& object, const char* key, const std::string& where) {
    const json* v = Field(object, key);
    if (!v || !v->is_string()) Fail(where + "." + key, "needs a string");
    return v->get<std::string>();
}

// The fallback covers an absent key, not a wrong type, and is returned unchecked. ReadEvent uses
// that by passing -1 to detect a missing time. The finite check follows the conversion to float,
// so that 1e300, too large for a float, is refused.
float NumberOr(const json& object, const char* key, float fallback, const std::string& where) {
    const json* v = Field(object, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(where + "." + key, "needs a number");
    float f = v->get<float>();
    if (!std::isfinite(f)) Fail(where + "." + key, "needs a finite number");
    return f;
}

bool BoolOr(const json& object, const char* key, bool fallback, const std::string& where) {
    const json* v = Field(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(where + "." + key, "needs true or false");
    return v->get<bool>();
}

// Maps the property name to a built-in target. Other names stay Component and are offered to the
// object's components by name during play, so a misspelt one shows up there and not while reading.
void TargetOf(AnimationTrack& track) {
    using T = AnimationTrack::Target;
    static const std::pair<const char*, T> kTargets[] = {
        {"position.x", T::PositionX}, {"position.y", T::PositionY}, {"position.z", T::PositionZ},
        {"rotation.x", T::RotationX}, {"rotation.y", T::RotationY}, {"rotation.z", T::RotationZ},
        {"scale.x", T::ScaleX},       {"scale.y", T::ScaleY},       {"scale.z", T::ScaleZ},
        {"active", T::Active},
    };
    track.target = T::Component;
    for (const auto& [name, target] : kTargets) {
        if (track.property == name) track.target = target;
    }
}

// Derives the track's kind from the JSON type of a value, so files do not have to state it.
AnimationTrack::Kind KindOf(const json& v, const std::string& where) {
    if (v.is_number()) return AnimationTrack::Kind::Number;
    if (v.is_boolean()) return AnimationTrack::Kind::Flag;
    if (v.is_string()) return AnimationTrack::Kind::Text;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (const json& c : v) {
            if (!c.is_number()) Fail(where, "a colour is 3 or 4 numbers");
        }
        return AnimationTrack::Kind::Color;
    }
    Fail(where, "a key value is a number, true/false, a string or a colour [r, g, b(, a)]");
}

// Appends one key, keeping times and values the same length. The first key fixes the track's kind
// and the others must match it.
void AddKey(AnimationTrack& track, float time, const json& v, const std::string& where) {
    AnimationTrack::Kind kind = KindOf(v, where);
    if (track.times.empty())
        track.kind = kind;
    else if (kind != track.kind)
        Fail(where, "every key of a track has the same kind of value");
    // Order matters because KeyAt searches the times by bisection. Equal times are allowed and
    // make a jump: the later key takes over at that moment.
    if (!track.times.empty() && time < track.times.back()) Fail(where, "key times must not go backwards");
    track.times.push_back(time);
    switch (kind) {
    case AnimationTrack::Kind::Number:
        track.values.emplace_back(v.get<float>(), 0, 0, 0);
        break;
    case AnimationTrack::Kind::Flag:
        track.values.emplace_back(v.get<bool>() ? 1.0f : 0.0f, 0, 0, 0);
        break;
    case AnimationTrack::Kind::Text:
        track.texts.push_back(v.get<std::string>());
        // For a text the value holds its index in texts. Tracks of this kind step instead of
        // blending, so the index stays whole.
        track.values.emplace_back(static_cast<float>(track.texts.size() - 1), 0, 0, 0);
        break;
    case AnimationTrack::Kind::Color:
        // A colour of three numbers gets an alpha of 1.
        track.values.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                  v.size() == 4 ? v[3].get<float>() : 1.0f);
        break;
    }
}

// Reads one track, given either as timed keys or as evenly spaced frames with an fps.
// naturalLength is raised, not set, so that after all tracks and events it holds the latest end
// among them.
AnimationTrack ReadTrack(const json& t, const std::string& where, float& naturalLength) {
    if (!t.is_object()) Fail(where, "a track is an object");
    AnimationTrack track;
    if (const json* p = Field(t, "path")) {
        if (!p->is_string()) Fail(where + ".path", "needs a string");
        track.path = p->get<std::string>();
    }
    track.property = RequireString(t, "property", where);
    TargetOf(track);
    if (const json* interp = Field(t, "interpolation")) {
        if (!interp->is_string() || (*interp != "linear" && *interp != "step"))
            Fail(where + ".interpolation", "is \"linear\" or \"step\"");
        track.stepped = *interp == "step";
    }
    const json* keys = Field(t, "keys");
    const json* frames = Field(t, "frames");
    if (keys && frames) Fail(where, "has either keys or frames, not both");
    if (frames) {
        if (!frames->is_array() || frames->empty()) Fail(where + ".frames", "needs a list of values");
        float fps = NumberOr(t, "fps", 0, where);
        // Also catches a missing fps, which arrives as 0, before it is used as a divisor.
        if (!(fps > 0)) Fail(where + ".fps", "frames need a positive fps");
        for (size_t i = 0; i < frames->size(); ++i) {
            AddKey(track, static_cast<float>(i) / fps, (*frames)[i],
                   where + ".frames[" + std::to_string(i) + "]");
        }
        // Counts the last frame's own duration: three frames at 10 fps start at 0, 0.1 and 0.2 but
        // last 0.3 s. Ending at the last key would leave that frame no time on screen in a loop.
        naturalLength = std::max(naturalLength, static_cast<float>(frames->size()) / fps);
    } else {
        if (!keys || !keys->is_array() || keys->empty())
            Fail(where + ".keys", "needs a list of [time, value] pairs");
        for (size_t i = 0; i < keys->size(); ++i) {
            const json& k = (*keys)[i];
            std::string at = where + ".keys[" + std::to_string(i) + "]";
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) Fail(at, "a key is [time, value]");
            float time = k[0].get<float>();
            // Written as a negation so that a NaN fails too.
            if (!(time >= 0) || !std::isfinite(time)) Fail(at, "a key's time is 0 or more seconds");
            AddKey(track, time, k[1], at);
        }
        naturalLength = std::max(naturalLength, track.lastTime());
    }
    // These checks wait until the keys are read, because the first key decides the kind. Apply
    // relies on them when it reads a single number from a transform or active track.
    if (track.target == AnimationTrack::Target::Active && track.kind != AnimationTrack::Kind::Flag)
        Fail(where, "\"active\" is keyed with true or false");
    if (track.isTransform() && track.kind != AnimationTrack::Kind::Number)
        Fail(where, "\"" + track.property + "\" is keyed with numbers");
    return track;
}

AnimationEvent ReadEvent(const json& e, const std::string& where, float& naturalLength) {
    if (!e.is_object()) Fail(where, "an event is an object");
    AnimationEvent event;
    // A missing time comes back as -1 and is refused by the next check.
    event.time = NumberOr(e, "time", -1, where);
    if (event.time < 0) Fail(where + ".time", "needs a time of 0 or more seconds");
    event.function = RequireString(e, "function", where);
    // Counts the argument fields found, since each would overwrite the one before. With none, the
    // event keeps its default argument.
    int given = 0;
    if (const json* v = Field(e, "int")) {
        if (!v->is_number_integer()) Fail(where + ".int", "needs a whole number");
        event.argument = v->get<int>();
        ++given;
    }
    if (const json* v = Field(e, "float")) {
        if (!v->is_number()) Fail(where + ".float", "needs a number");
        event.argument = v->get<float>();
        ++given;
    }
    if (const json* v = Field(e, "string")) {
        if (!v->is_string()) Fail(where + ".string", "needs a string");
        event.argument = v->get<std::string>();
        ++given;
    }
    if (given > 1) Fail(where, "takes at most one argument (int, float or string)");
    // An event can lengthen the clip: keys ending at 1 s with an event at 2 s give a natural
    // length of 2 s.
    naturalLength = std::max(naturalLength, event.time);
    return event;
}

// Reads one clip. Clips written inside a controller come with an empty fallback name and so must
// name themselves; clip files may fall back to their file name.
AnimationClip ReadClip(const json& c, const std::string& where, const std::string& fallbackName) {
    if (!c.is_object()) Fail(where, "a clip is an object");
    std::string name = fallbackName;
    if (Field(c, "name") || fallbackName.empty()) name = RequireString(c, "name", where);
    float natural = 0;
    std::vector<AnimationTrack> tracks;
    if (const json* t = Field(c, "tracks")) {
        if (!t->is_array()) Fail(where + ".tracks", "needs a list");
        for (size_t i = 0; i < t->size(); ++i)
            tracks.push_back(ReadTrack((*t)[i], where + ".tracks[" + std::to_string(i) + "]", natural));
    }
    std::vector<AnimationEvent> events;
    if (const json* e = Field(c, "events")) {
        if (!e->is_array()) Fail(where + ".events", "needs a list");
        for (size_t i = 0; i < e->size(); ++i)
            events.push_back(ReadEvent((*e)[i], where + ".events[" + std::to_string(i) + "]", natural));
    }
    // Read after tracks and events, which have raised natural by now. A clip with no content, or
    // with all of it at time 0, gets 1 second. An explicit length wins even if it is shorter than
    // the keys.
    float length = NumberOr(c, "length", natural > 0 ? natural : 1.0f, where);
    if (!(length > 0)) Fail(where + ".length", "needs a positive number of seconds");
    return AnimationClip(std::move(name), length, std::move(tracks), std::move(events));
}

// Returns the parsed document, or nothing with the reason in error. An unreadable file gets its
// wording here; other failed reads keep the text that FileLimit::Read was given to fill. Parse
// exceptions are turned into text, so callers have one kind of failure to handle.
std::optional<json> ReadJsonFile(const std::string& file, std::string& error) {
    std::string text;
    const FileLimit::Result read = FileLimit::Read(file, FileLimit::kAnimator, text, error);
    if (read != FileLimit::Result::Read) {
        if (read == FileLimit::Result::Unreadable) error = "cannot be opened";
        return std::nullopt;
    }
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        error = std::string("is not valid JSON (") + e.what() + ")";
        return std::nullopt;
    }
}

} // namespace

// Finds the engine's library, creating and registering it on first use, so controllers and clips
// are cached per engine.
AnimatorLibrary& AnimatorLibrary::Of(Engine& engine) {
    if (AnimatorLibrary* library = engine.GetService<AnimatorLibrary>()) return *library;
    auto made = std::make_shared<AnimatorLibrary>(engine.resources(), &SpriteLibrary::Of(engine));
    // Taken before the pointer is moved away. The reference relies on the engine holding on to the
    // service.
    AnimatorLibrary& ref = *made;
    engine.SetService(std::move(made));
    return ref;
}

// Loads a clip file through the cache. Failures are cached as null too, so a bad file is not read
// again; a later request gets a shorter error than the first one did.
std::shared_ptr<const AnimationClip> AnimatorLibrary::LoadClip(std::string_view path, std::string& error) {
    auto it = _clips.find(path);
    if (it != _clips.end()) {
        if (!it->second) error = "clip \"" + std::string(path) + "\" could not be read";
        return it->second;
    }
    std::shared_ptr<const AnimationClip> clip;
    if (std::optional<std::string> file = _resources.Resolve(path, {".json"})) {
        if (std::optional<json> j = ReadJsonFile(*file, error)) {
            try {
                size_t slash = path.rfind('/');
                // The last part of the path serves as the name, so "hero/walk" becomes "walk".
                std::string fallback(slash == std::string_view::npos ? path : path.substr(slash + 1));
                clip = std::make_shared<AnimationClip>(ReadClip(*j, "clip", fallback));
            } catch (const FormatError& e) {
                error = *file + ", " + e.message;
            }
        } else {
            error = *file + " " + error;
        }
    } else {
        error = "no clip file \"" + std::string(path) + "\" under " + _resources.ResourcesFolder();
    }
    _clips.emplace(std::string(path), clip);
    return clip;
}

// Builds a controller from its JSON, or returns null with error set. Clips come before states, and
// states before next and defaultState, because each step checks names against the one before. A
// FormatError from any reader it calls ends up in the handler below, so one bad field rejects the
// whole controller.
std::shared_ptr<const AnimatorController> AnimatorLibrary::Parse(const json& root, std::string name,
                                                                 std::string& error) {
    try {
        if (!root.is_object()) Fail("controller", "is an object");
        std::vector<AnimationClip> clips;
        if (const json* c = Field(root, "clips")) {
            if (!c->is_array()) Fail("clips", "needs a list of clips or clip paths");
            for (size_t i = 0; i < c->size(); ++i) {
                const json& item = (*c)[i];
                std::string where = "clips[" + std::to_string(i) + "]";
                if (item.is_string()) {
                    std::string clipError;
                    std::shared_ptr<const AnimationClip> clip = LoadClip(item.get<std::string>(), clipError);
                    // A clip file that fails takes the controller with it; its message is placed
                    // behind the entry that named it.
                    if (!clip) Fail(where, clipError);
                    // The controller gets its own copy, and the cached clip stays available to
                    // others.
                    clips.push_back(*clip);
                } else {
                    clips.push_back(ReadClip(item, where, {}));
                }
            }
        }
        // States refer to clips by name, so a duplicate would make that choice ambiguous.
        std::set<std::string, std::less<>> clipNames;
        for (const AnimationClip& clip : clips) {
            if (!clipNames.insert(clip.name()).second)
                Fail("clips", "two clips are named \"" + clip.name() + "\"");
        }
        const json* s = Field(root, "states");
        if (!s || !s->is_array()) Fail("states", "needs a list of states");
        std::vector<AnimatorState> states;
        std::set<std::string, std::less<>> stateNames;
        for (size_t i = 0; i < s->size(); ++i) {
            const json& st = (*s)[i];
            std::string where = "states[" + std::to_string(i) + "]";
            if (!st.is_object()) Fail(where, "a state is an object");
            AnimatorState state;
            state.name = RequireString(st, "name", where);
            if (!stateNames.insert(state.name).second)
                Fail(where + ".name", "\"" + state.name + "\" is used twice");
            if (const json* clip = Field(st, "clip")) {
                if (!clip->is_string()) Fail(where + ".clip", "needs a clip name");
                std::string clipName = clip->get<std::string>();
                for (size_t k = 0; k < clips.size(); ++k) {
                    if (clips[k].name() == clipName) state.clip = static_cast<int>(k);
                }
                // Works because clip stays negative until a name matches. Leaving the field out is
                // allowed and gives a state that plays nothing.
                if (state.clip < 0) Fail(where + ".clip", "names no clip \"" + clipName + "\"");
            }
            state.loop = BoolOr(st, "loop", true, where);
            state.speed = NumberOr(st, "speed", 1.0f, where);
            // Zero is allowed and freezes the state; Advance then does not go on to its follow-up.
            if (state.speed < 0) Fail(where + ".speed", "needs 0 or more");
            if (const json* next = Field(st, "next")) {
                if (!next->is_string()) Fail(where + ".next", "needs a state name");
                state.next = next->get<std::string>();
            }
            states.push_back(std::move(state));
        }
        // A separate pass after all states are read, so next may name a state further down the
        // list or the state itself.
        for (size_t i = 0; i < states.size(); ++i) {
            if (!states[i].next.empty() && !stateNames.count(states[i].next))
                Fail("states[" + std::to_string(i) + "].next", "names no state \"" + states[i].next + "\"");
        }
        // The first state is the default unless the file names another. An empty list is accepted
        // and gives -1; Animator warns about it when a state is asked for.
        int defaultState = states.empty() ? -1 : 0;
        if (const json* d = Field(root, "defaultState")) {
            if (!d->is_string()) Fail("defaultState", "needs a state name");
            defaultState = -1;
            for (size_t i = 0; i < states.size(); ++i) {
                if (states[i].name == d->get<std::string>()) defaultState = static_cast<int>(i);
            }
            if (defaultState < 0) Fail("defaultState", "names no state \"" + d->get<std::string>() + "\"");
        }
        auto controller = std::make_shared<AnimatorController>(std::move(name), std::move(states),
                                                               std::move(clips), defaultState);
        LoadSprites(*controller);
        return controller;
    } catch (const FormatError& e) {
        error = e.message;
        return nullptr;
    }
}

// Frames were loaded when a key first played them, so they missed the scene's first frame, where
// every picture the sprite library holds is queued for the rasterizer, and were waited for mid-play.
void AnimatorLibrary::LoadSprites(const AnimatorController& controller) {
    // The library may have been made without a sprite library; there is nothing to preload then.
    if (!_sprites) return;
    for (const AnimationClip& clip : controller.clips())
        for (const AnimationTrack& track : clip.tracks()) {
            if (track.property != "sprite" || track.kind != AnimationTrack::Kind::Text) continue;
            // Empty texts are legal keys but name no picture, so they are passed over.
            for (const std::string& path : track.texts)
                if (!path.empty()) _sprites->Load(path);
        }
}

// Returns the cached controller or reads it from its file. The outcome is stored even when it is
// null, so a missing or broken file is reported on the first request and later ones quietly get
// null again.
std::shared_ptr<const AnimatorController> AnimatorLibrary::Load(std::string_view path) {
    auto it = _controllers.find(path);
    if (it != _controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (std::optional<std::string> file = _resources.Resolve(path, {".json"})) {
        std::string error;
        if (std::optional<json> j = ReadJsonFile(*file, error)) {
            // The requested path becomes the controller's name, which its later warnings show.
            controller = Parse(*j, std::string(path), error);
            if (!controller)
                Log::WarningF("Animator controller ", *file, ", ", error, "; the controller stays empty");
        } else {
            Log::WarningF("Animator controller ", *file, " ", error, "; the controller stays empty");
        }
    } else {
        _resources.WarnMissing(path, "animator controller");
    }
    _controllers.emplace(std::string(path), controller);
    return controller;
}

} // namespace engine
