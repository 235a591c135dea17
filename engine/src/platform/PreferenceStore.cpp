/*
 * Keeps typed preferences in memory and moves them to and from a JSON file. Load parses the file,
 * moves a damaged one aside and starts empty, or leaves one that belongs to something else alone
 * and switches saving off. Getters look a key up through Find and leave the stored value as it is;
 * setters change the values and mark them dirty, and only Save puts them into the file. Once
 * _savesToFile is false it stays so until the next Load. A value the game could not use sets
 * _keepCopy, which makes a later Save copy the old file before replacing it.
 */
#include "engine/platform/PreferenceStore.h"

#include "PreferenceFile.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The highest version Parse accepts and the one Serialized writes. Raising it makes builds with
// the lower number leave the new files alone.
constexpr int64_t kFormatVersion = 1;
constexpr const char* kFormatName = "preferences";

// Indexed by the variant index of a Value, so the order must match its alternatives: 0 is int64_t,
// 1 is double, 2 is std::string. The getters pass the same numbers to Find.
constexpr const char* kTypeNames[] = {"an integer", "a float", "a string"};

// A whole number the file holds, however it was spelt: beyond 64 bits it is clamped there.
std::optional<int64_t> WholeNumber(const json& v, bool& clamped) {
    clamped = false;
    constexpr auto kLeast = std::numeric_limits<int64_t>::min();
    constexpr auto kMost = std::numeric_limits<int64_t>::max();
    // The parser keeps non-negative integers as unsigned, so these are tested first.
    // 9223372036854775808 is one more than int64_t holds and comes back as 9223372036854775807
    // with clamped set.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        clamped = u > static_cast<uint64_t>(kMost);
        return clamped ? kMost : static_cast<int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        // Digits too many for 64 bits are read as a float; they still name a whole number.
        const double d = v.get<double>();
        // 3.0 counts as the whole number 3, while 2.5 gives nothing, and Parse then treats an
        // "int" entry holding it as malformed.
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        // The bound is 2^63. The lower test is strict because -2^63 itself fits in int64_t; the
        // upper one is not, because 2^63 is already one too many. Converting a double outside the
        // range would be undefined, so this must come before the cast.
        if (d < -9.2233720368547758e18 || d >= 9.2233720368547758e18) {
            clamped = true;
            return d < 0 ? kLeast : kMost;
        }
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore(std::string path) : _path(std::move(path)) {
    Load();
}

// Defined here, where PreferenceFile is a complete type, as deleting _file requires. Nothing is
// saved on the way out: changes not yet passed through Save are lost.
PreferenceStore::~PreferenceStore() = default;

// The path is not handed over, and the values are copied, so what is set on the copy does not
// reach this store.
std::shared_ptr<PreferenceStore> PreferenceStore::ThrowawayCopy() const {
    auto copy = std::make_shared<PreferenceStore>();
    copy->_values = _values;
    // Warnings already given about this file's keys are not given again for the copy.
    copy->_warnedKeys = _warnedKeys;
    return copy;
}

std::string PreferenceStore::DefaultPath(const std::string& organisation, const std::string& application,
                                         const std::string& fileName) {
    char* base = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    std::string dir;
    if (base) {
        dir = base;
        SDL_free(base);
    } else {
        // Fallback for when SDL can give no folder: the usual per-user data folder, or one below
        // the working directory if HOME is unset. A failure to create it is not reported here; it
        // shows when something is written.
        const char* home = std::getenv("HOME");
        dir = std::string(home ? home : ".") + "/.local/share/" + application + "/";
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    return dir + fileName;
}

// For a file that should be ours but cannot be used. Once it has been moved, the path is free and
// saving stays on, so the next Save writes a fresh file there. The clearing matters because Parse
// may already have stored some entries before it met the bad one.
void PreferenceStore::SetAside(const std::string& reason) {
    _values.clear();
    std::string error;
    std::optional<std::string> moved = _file->MoveAside("damaged", error);
    if (!moved) {
        Log::WarningF("Preference file ", _path, " is damaged (", reason, ") and could not be moved aside (",
                      error, "); it is left in place and preferences are not saved this run");
        // Keep the damaged file safe: without a place to move it, the store stays in memory.
        _setAside.reset();
        _savesToFile = false;
        return;
    }
    _setAside = moved;
    Log::WarningF("Preference file ", _path, " is damaged (", reason, "); moved aside to ", *moved,
                  "; starting with empty preferences");
}

// For a file that is not ours to touch. Unlike SetAside it neither moves the file nor lets a later
// Save replace it.
void PreferenceStore::LeaveAlone(const std::string& reason) {
    _values.clear();
    _savesToFile = false;
    Log::WarningF("Preference file ", _path, " ", reason,
                  "; it is left as it is, and the game runs on defaults without saving");
}

// Every flag is reset before the first early return, so a reload can switch saving back on after
// an earlier failure. Values not yet saved are dropped.
void PreferenceStore::Load() {
    _values.clear();
    _dirty = false;
    _savesToFile = true;
    _setAside.reset();
    _warnedKeys.clear();
    _keepCopy = false;
    _file = std::make_unique<PreferenceFile>(_path);
    // A store without a path lives in memory only. It keeps _savesToFile true, but Save and
    // CheckSaving test the path first and report success without touching a disk.
    if (_path.empty()) return;

    if (_file->RemoveLeftTemporary()) {
        // A save that never reached its rename: the real file is still the last good one.
        Log::WarningF("Preference file ", _file->temporary(), " was left by an interrupted save; removed it");
    }
    // Names the real file in the warnings when the path is a symbolic link; otherwise it adds
    // nothing to the text.
    const std::string leadsTo =
        _file->target() == _path ? std::string() : "leads to " + _file->target() + ", which ";
    // No file yet is the normal first run: the store is empty and saving stays on, so the first
    // Save creates it.
    if (_file->kind() == PreferenceFile::Kind::Missing) return;
    if (_file->kind() == PreferenceFile::Kind::Other) {
        LeaveAlone(leadsTo + "is " + _file->what() + ", not a regular file");
        return;
    }
    std::string text;
    std::string error;
    switch (_file->Read(text, error)) {
    case PreferenceFile::ReadResult::Read:
        Parse(text);
        return;
    case PreferenceFile::ReadResult::NotRegular:
        LeaveAlone(leadsTo + "is not a regular file");
        return;
    case PreferenceFile::ReadResult::Failed:
        SetAside("it cannot be read: " + error);
        return;
    }
}

void PreferenceStore::Parse(const std::string& text) {
    // Parsing without exceptions: bad JSON gives a discarded value, which the next test catches
    // together with valid JSON that is not an object.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside("not a preference file");
        return;
    }
    // A file that names another format, or a newer version of this one, belongs to something
    // else: rewriting it as ours would lose what it holds, and moving it would break its owner.
    auto format = doc.find("format");
    // The checks go from format to version to values, so the layout of the values is judged only
    // once the file is known to be ours and of a version this code reads.
    if (format == doc.end()) {
        SetAside("it names no format");
        return;
    }
    if (!format->is_string() || format->get_ref<const std::string&>() != kFormatName) {
        LeaveAlone("is not a preference file of this game (its format is " + format->dump() + ")");
        return;
    }
    auto version = doc.find("version");
    bool clamped = false;
    std::optional<int64_t> number = version == doc.end() ? std::nullopt : WholeNumber(*version, clamped);
    if (!number || *number < 1) {
        SetAside("its version is missing or not a positive whole number");
        return;
    }
    if (*number > kFormatVersion) {
        LeaveAlone("was written by a newer version of the game (format version " + version->dump() +
                   ", this one reads " + std::to_string(kFormatVersion) + ")");
        return;
    }
    auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        SetAside("not a preference file");
        return;
    }
    for (auto& [key, entry] : values->items()) {
        // Each entry is an object with exactly one member, whose name is the type, such as {"int":
        // 5} or {"string": "en"}.
        if (!entry.is_object() || entry.size() != 1) {
            SetAside("entry \"" + key + "\" is malformed");
            return;
        }
        auto it = entry.begin();
        const std::string& type = it.key();
        const json& v = it.value();
        // One bad entry condemns the whole file, but an "int" that is merely too large is clamped
        // and kept, with a warning that also asks for a copy of the file.
        std::optional<int64_t> whole = type == "int" ? WholeNumber(v, clamped) : std::nullopt;
        if (whole) {
            _values[key] = *whole;
            if (clamped)
                WarnAboutKey(key, "is " + v.dump() + ", beyond any whole number kept; it is clamped");
        } else if (type == "float" && v.is_number()) {
            _values[key] = v.get<double>();
        } else if (type == "string" && v.is_string()) {
            _values[key] = v.get<std::string>();
        } else {
            SetAside("entry \"" + key + "\" has an unknown type");
            return;
        }
    }
}

void PreferenceStore::Reload() {
    Load();
}

// Const because getters call it, yet it records state. _keepCopy is set before the test for an
// earlier warning, so a problem that is no longer logged still asks for a copy.
void PreferenceStore::WarnAboutKey(std::string_view key, std::string_view problem) const {
    _keepCopy = true;
    if (_warnedKeys.find(key) != _warnedKeys.end()) return;
    _warnedKeys.emplace(key);
    Log::WarningF("Preference \"", key, "\"", _path.empty() ? "" : " in ", _path, " ", problem);
}

void PreferenceStore::Changed(std::string_view key) {
    _dirty = true;
    // A value the game wrote itself is a new one: a later fault with it deserves its own warning.
    auto it = _warnedKeys.find(key);
    if (it != _warnedKeys.end()) _warnedKeys.erase(it);
}

// Returns null both for a missing key and for one of another type; only the second is warned
// about. There is no conversion, so GetFloat on a stored integer gives the fallback. The pointer
// leads into _values and must not be kept across a change to the store.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key, size_t type,
                                                    std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    if (it->second.index() == type) return &it->second;
    WarnAboutKey(key, Log::Join("holds ", kTypeNames[it->second.index()], ", not ", kTypeNames[type],
                                "; using the default ", fallback));
    return nullptr;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    return GetInt(key, fallback, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback, int32_t lowest,
                                int32_t highest) const {
    const Value* v = Find(key, 0, std::to_string(fallback));
    if (!v) return fallback;
    const int64_t stored = std::get<int64_t>(*v);
    // Clamped as 64-bit values, so the cast below cannot overflow: with the full int32_t range a
    // stored 5000000000 reads as 2147483647. The stored value stays 5000000000 and is saved as
    // such. lowest must not be above highest, as std::clamp requires.
    const int64_t read = std::clamp<int64_t>(stored, lowest, highest);
    if (read != stored) {
        WarnAboutKey(key, Log::Join("is ", stored, ", outside ", lowest, " to ", highest, "; using ", read));
    }
    return static_cast<int32_t>(read);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return GetFloat(key, fallback, -FLT_MAX, FLT_MAX);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback, float lowest, float highest) const {
    const Value* v = Find(key, 1, Log::Join(fallback));
    if (!v) return fallback;
    const double stored = std::get<double>(*v);
    // Clamped as a double before narrowing, so a stored 1e39 reads as FLT_MAX instead of going
    // through a conversion out of range.
    const double read = std::clamp<double>(stored, lowest, highest);
    if (read != stored) {
        WarnAboutKey(key, Log::Join("is ", stored, ", outside ", lowest, " to ", highest, "; using ", read));
    }
    return static_cast<float>(read);
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& fallback) const {
    const Value* v = Find(key, 2, "\"" + fallback + "\"");
    return v ? std::get<std::string>(*v) : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    _values[std::string(key)] = int64_t{value};
    Changed(key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // The JSON library writes NaN and infinity as null. On the next load that entry would match no
    // type, and the whole file would be set aside.
    if (!std::isfinite(value)) {
        Log::WarningF("Preference \"", key, "\" is not a finite number; not stored");
        return;
    }
    _values[std::string(key)] = double{value};
    Changed(key);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
    Changed(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting an absent key leaves the store as it was, so it is not marked dirty.
    if (it == _values.end()) return;
    _values.erase(it);
    Changed(key);
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    _dirty = true;
}

std::string PreferenceStore::Serialized() const {
    // Made an object explicitly: a default json value is null, so a store with no keys would write
    // a file that Parse rejects.
    json values = json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int64_t>(&value))
            values[key] = {{"int", *i}};
        else if (auto* f = std::get_if<double>(&value))
            values[key] = {{"float", *f}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    // The library sorts object keys, so equal values give equal text, which is what lets Save
    // compare its text with the file.
    json doc = {{"format", kFormatName}, {"version", kFormatVersion}, {"values", values}};
    // Text that is not valid UTF-8 is written with replacement characters rather than lost whole.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::CheckSaving() {
    if (_path.empty()) return true;
    if (!_savesToFile) return false;
    std::string error;
    // As much text as a save would write, so a disk with room for an empty file but not this one fails.
    if (_file->TryWrite(Serialized(), error)) return true;
    // A failed trial switches saving off for good until the next Load, so later calls to Save
    // return false without another warning.
    _savesToFile = false;
    Log::WarningF("Preferences cannot be saved: ", error, "; the game runs, but nothing is saved this run");
    return false;
}

bool PreferenceStore::Save() {
    if (_path.empty()) {
        _dirty = false;
        return true;
    }
    // _dirty stays set on every failing return, since the values are still not in the file.
    if (!_savesToFile) return false;
    // The path may have been replaced since it was read; what is not a regular file is never written.
    _file->Resolve();
    if (_file->kind() == PreferenceFile::Kind::Other) {
        _savesToFile = false;
        Log::WarningF("Preferences not saved: ", _path, " is now ", _file->what(),
                      ", not a regular file; it is left as it is, and nothing more is saved this run");
        return false;
    }

    const std::string text = Serialized();

    std::string error;
    // A missing file has nothing to preserve, so the copy is skipped when there is no regular file
    // at the path.
    if (_keepCopy && _file->kind() == PreferenceFile::Kind::Regular) {
        std::string before;
        std::string readError;
        // Only a save that changes the file needs the copy; an unchanged one leaves it for later.
        if (_file->Read(before, readError) != PreferenceFile::ReadResult::Read || before != text) {
            std::optional<std::string> copy = _file->KeepCopy("bak", error);
            if (!copy) {
                Log::WarningF("Preferences not saved: cannot keep a copy of ", _path,
                              " before replacing it (", error, ")");
                // Giving up here leaves both the old file and _keepCopy untouched, so the next
                // Save tries the copy again.
                return false;
            }
            _keptCopy = copy;
            // Cleared before the write: if that fails, the copy already exists and a retry need
            // not make a second one.
            _keepCopy = false;
            Log::InfoF("Preference file ", _path, " held values the game could not use; kept it as ", *copy);
        }
    }
    if (!_file->WriteAtomically(text, error)) {
        Log::WarningF("Preferences not saved: ", error);
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace engine
