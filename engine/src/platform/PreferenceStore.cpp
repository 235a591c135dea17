// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/PreferenceStore.h"

#include "PreferenceFile.h"
#include "PreferenceLock.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The highest version Parse accepts and the one Serialized writes. Raising it makes builds with
// the lower number leave the new files alone.
constexpr int64_t kFormatVersion = 1;
constexpr const char* kFormatName = "preferences";

constexpr const char* kTypeNames[] = {"an integer", "a float", "a string"};
// How the file names each type, in the order of the values' variant.
constexpr const char* kTypeKeys[] = {"int", "float", "string"};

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

// Whether text begins as this store writes its file: `{` and then "format": "preferences" first.
// A file like that which no longer reads as JSON is one of ours, cut off or broken.
bool BeginsAsThisFormat(std::string_view text) {
    size_t at = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
    auto skipSpace = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    };
    auto expect = [&](std::string_view word) {
        skipSpace();
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    };
    return expect("{") && expect("\"format\"") && expect(":") &&
           expect(std::string("\"") + kFormatName + "\"");
}

} // namespace

// What the path holds, looked at without changing anything.
struct PreferenceStore::Inspection {
    enum class Outcome {
        Missing,      // nothing there yet: a save makes it
        DanglingLink, // a link to nothing: nothing is made through it
        Ours,         // a preference file of this format, read into `values`
        Damaged,      // a preference file of this format that cannot be read as one
        NotOurs,      // anything else: never renamed, replaced or written
    };
    Outcome outcome = Outcome::Missing;
    // Why it is damaged or not ours, to follow "Preference file <path> ".
    std::string reason;
    Values values;
    // Keys whose numbers were clamped as they were read, with what to say of them.
    std::vector<std::pair<std::string, std::string>> clamped;
    // The file's text, and which file it was.
    std::string text;
    PreferenceFile::Identity identity;
};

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

void PreferenceStore::SetAside(const std::string& reason, const Inspection& found) {
    _values.clear();
    std::string error;
    std::optional<std::string> moved = _file->MoveAside("damaged", found.identity, error);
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

bool PreferenceStore::StopSaving(const std::string& reason) {
    _savesToFile = false;
    Log::WarningF("Preferences not saved: ", _path, " ", reason,
                  "; it is left as it is, and nothing more is saved this run");
    return false;
}

PreferenceStore::Inspection PreferenceStore::Inspect() const {
    Inspection found;
    _file->Resolve();
    const std::string leadsTo =
        _file->target() == _path ? std::string() : "leads to " + _file->target() + ", which ";
    switch (_file->kind()) {
    case PreferenceFile::Kind::Missing:
        found.outcome = Inspection::Outcome::Missing;
        return found;
    case PreferenceFile::Kind::DanglingLink:
        found.outcome = Inspection::Outcome::DanglingLink;
        found.reason = "is a symbolic link to " + _file->target() + ", which does not exist";
        return found;
    case PreferenceFile::Kind::Other:
        found.outcome = Inspection::Outcome::NotOurs;
        found.reason = leadsTo + "is " + _file->what() + ", not a regular file";
        return found;
    case PreferenceFile::Kind::Regular:
        break;
    }
    std::string error;
    found.outcome = Inspection::Outcome::NotOurs;
    switch (_file->Read(found.text, error, &found.identity)) {
    case PreferenceFile::ReadResult::Read:
        Parse(found.text, leadsTo, found);
        break;
    case PreferenceFile::ReadResult::NotRegular:
        found.reason = leadsTo + "is not a regular file";
        break;
    case PreferenceFile::ReadResult::TooLarge:
        found.reason = leadsTo + error + ", larger than any preference file, so not one of this game's";
        break;
    case PreferenceFile::ReadResult::Failed:
        // Unreadable is not damaged: what cannot be read cannot be known to be ours.
        found.reason = leadsTo + "cannot be read (" + error + ")";
        break;
    }
    return found;
}

bool PreferenceStore::HoldLock() {
    if (!_lock) _lock = std::make_unique<PreferenceLock>();
    std::string why;
    switch (_lock->Take(_file->target() + ".lock", why)) {
    case PreferenceLock::Result::Held:
        return true;
    case PreferenceLock::Result::Unavailable:
        // A folder where no lock file can be made cannot take a save either; the launch's check
        // of saving says so, once.
        Log::InfoF("Preference file ", _path, " is used without a lock: ", why);
        return true;
    case PreferenceLock::Result::InUse:
        _savesToFile = false;
        _usedElsewhere = true;
        Log::WarningF("Preference file ", _path, " is in use by another running copy (it holds ",
                      _file->target(), ".lock); this one reads it but saves nothing this run");
        return false;
    case PreferenceLock::Result::Blocked:
        _savesToFile = false;
        Log::WarningF("Preference file ", _path, " cannot be kept from a second running copy: ", why,
                      "; it is left as it is, and this run reads the file but saves nothing");
        return false;
    }
    return false;
}

void PreferenceStore::Load() {
    _values.clear();
    _dirty = false;
    _savesToFile = true;
    _usedElsewhere = false;
    _setAside.reset();
    _warnedKeys.clear();
    _keepCopy = false;
    _file = std::make_unique<PreferenceFile>(_path);
    if (_path.empty()) return;

    using Outcome = Inspection::Outcome;
    Inspection found = Inspect();
    if (found.outcome == Outcome::NotOurs || found.outcome == Outcome::DanglingLink) {
        _lock.reset();
        LeaveAlone(found.reason);
        return;
    }
    // Nothing of the file is changed before its lock is held: a copy already running may be
    // writing its temporary file, and what it last saved is what this one reads.
    if (!HoldLock()) {
        if (found.outcome == Outcome::Ours) {
            _values = std::move(found.values);
            for (const auto& [key, problem] : found.clamped)
                WarnAboutKey(key, problem);
        }
        return;
    }
    // Looked at again under the lock: a copy that let go just before may have saved since.
    const std::string locked = _file->target();
    found = Inspect();
    if (_file->target() != locked) {
        found = Inspection{};
        found.outcome = Outcome::NotOurs;
        found.reason = "changed while it was being read";
    }
    if (found.outcome == Outcome::NotOurs || found.outcome == Outcome::DanglingLink) {
        _lock.reset();
        LeaveAlone(found.reason);
        return;
    }
    if (_file->RemoveLeftTemporary()) {
        // A save that never reached its rename: the real file is still the last good one.
        Log::WarningF("Preference file ", _file->temporary(), " was left by an interrupted save; removed it");
    }
    if (found.outcome == Outcome::Ours) {
        _values = std::move(found.values);
        for (const auto& [key, problem] : found.clamped)
            WarnAboutKey(key, problem);
    } else if (found.outcome == Outcome::Damaged) {
        SetAside(found.reason, found);
    }
}

void PreferenceStore::Parse(const std::string& text, const std::string& why, Inspection& into) const {
    using Outcome = Inspection::Outcome;
    into.outcome = Outcome::NotOurs;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // A file that begins as this format writes it but reads as no JSON is one of ours, cut off
        // or broken; anything else (a picture, a text) was never ours to move.
        if (BeginsAsThisFormat(text)) {
            into.outcome = Outcome::Damaged;
            into.reason = "it does not read as JSON";
        } else {
            into.reason = why + "is not a preference file of this game (it does not read as one)";
        }
        return;
    }
    if (!doc.is_object()) {
        into.reason = why + "is not a preference file of this game (it is JSON, but not an object)";
        return;
    }
    // A file that names another format, or a newer version of this one, belongs to something
    // else: rewriting it as ours would lose what it holds, and moving it would break its owner.
    auto format = doc.find("format");
    if (format == doc.end()) {
        into.reason = why + "is not a preference file of this game (it names no format)";
        return;
    }
    if (!format->is_string() || format->get_ref<const std::string&>() != kFormatName) {
        into.reason = why + "is not a preference file of this game (its format is " + format->dump() + ")";
        return;
    }
    into.outcome = Outcome::Damaged;
    auto version = doc.find("version");
    bool clamped = false;
    std::optional<int64_t> number = version == doc.end() ? std::nullopt : WholeNumber(*version, clamped);
    if (!number || *number < 1) {
        into.reason = "its version is missing or not a positive whole number";
        return;
    }
    if (*number > kFormatVersion) {
        into.outcome = Outcome::NotOurs;
        into.reason = why + "was written by a newer version of the game (format version " + version->dump() +
                      ", this one reads " + std::to_string(kFormatVersion) + ")";
        return;
    }
    auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        into.reason = "its values are missing or not an object";
        return;
    }
    into.outcome = Outcome::Ours;
    for (auto& [key, entry] : values->items()) {
        if (entry.is_object() && entry.size() == 1) {
            auto it = entry.begin();
            const std::string& type = it.key();
            const json& v = it.value();
            std::optional<int64_t> whole = type == "int" ? WholeNumber(v, clamped) : std::nullopt;
            if (whole) {
                into.values[key] = *whole;
                if (clamped)
                    into.clamped.emplace_back(key, "is " + v.dump() +
                                                       ", beyond any whole number kept; it is clamped");
                continue;
            }
            if (type == "float" && v.is_number()) {
                into.values[key] = v.get<double>();
                continue;
            }
            if (type == "string" && v.is_string()) {
                into.values[key] = v.get<std::string>();
                continue;
            }
        }
        // One entry the store cannot read costs that key alone, and is kept as the file wrote it.
        into.values[key] = Malformed{entry.dump(-1, ' ', false, json::error_handler_t::replace)};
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

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key, size_t type,
                                                    std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    if (it->second.index() == type) return &it->second;
    if (auto* malformed = std::get_if<Malformed>(&it->second)) {
        // Long entries are cut short: the warning names the entry, the kept copy holds all of it.
        constexpr size_t kMostShown = 60;
        const std::string& held = malformed->json;
        const std::string shown = held.size() > kMostShown ? held.substr(0, kMostShown) + "..." : held;
        WarnAboutKey(key, Log::Join("is malformed (it holds ", shown, ", not an entry such as {\"",
                                    kTypeKeys[type], "\": ...}); using the default ", fallback));
        return nullptr;
    }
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
    json values = json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int64_t>(&value))
            values[key] = {{"int", *i}};
        else if (auto* f = std::get_if<double>(&value))
            values[key] = {{"float", *f}};
        else if (auto* text = std::get_if<std::string>(&value))
            values[key] = {{"string", *text}};
        else
            values[key] = json::parse(std::get<Malformed>(value).json, nullptr, false);
    }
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
    if (!_savesToFile) return false;
    // The path may have been replaced since it was read: only the file the launch settled on,
    // still a preference file of this format (or gone, to be made again), is ever written.
    const std::string settled = _file->target();
    using Outcome = Inspection::Outcome;
    Inspection found = Inspect();
    if (_file->target() != settled) {
        return StopSaving("now leads to " + _file->target() + ", not to " + settled + " as it did at launch");
    }
    if (found.outcome == Outcome::Damaged) {
        return StopSaving("has changed since it was read: it is damaged (" + found.reason + ")");
    }
    if (found.outcome == Outcome::NotOurs)
        return StopSaving("has changed since it was read: it " + found.reason);

    const std::string text = Serialized();

    std::string error;
    // Only a save that changes the file needs the copy; an unchanged one leaves it for later.
    if (_keepCopy && found.outcome == Outcome::Ours && found.text != text) {
        std::optional<std::string> copy = _file->KeepCopy("bak", error);
        if (!copy) {
            Log::WarningF("Preferences not saved: cannot keep a copy of ", _path, " before replacing it (",
                          error, ")");
            return false;
        }
        _keptCopy = copy;
        _keepCopy = false;
        Log::InfoF("Preference file ", _path, " held values the game could not use; kept it as ", *copy);
    }
    if (!_file->WriteAtomically(text, found.identity, error)) {
        Log::WarningF("Preferences not saved: ", error);
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace engine
