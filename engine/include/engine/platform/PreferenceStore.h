// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;
class PreferenceLock;

// The key-value preference store: integers, floats and strings kept in a
// human-readable JSON file, written atomically (temporary file, flush, rename).
// Only a preference file of this format is ever renamed, replaced or made: a path that is not
// a regular file, a link that leads nowhere or to anything else, a file that cannot be read, a
// file of another program, format or newer version is left exactly as it is: the store warns
// once and keeps everything in memory. A damaged file of this format is moved aside with a
// warning naming it, and the store starts empty; a single malformed entry reads as a default.
// While a store uses a file it holds a lock beside it, and a second store (in this process or
// another) on the same file reads it but never saves, removes or moves anything of it.
class PreferenceStore {
public:
    // An empty path keeps everything in memory only (Save does nothing and succeeds).
    explicit PreferenceStore(std::string path = {});
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A store in memory holding the same values, which never writes a file: a run that must
    // leave the player's saves alone plays on it.
    std::shared_ptr<PreferenceStore> ThrowawayCopy() const;

    // The per-user data folder of the platform, with the file name appended.
    static std::string DefaultPath(const std::string& organisation, const std::string& application,
                                   const std::string& fileName);

    bool HasKey(std::string_view key) const;
    // A missing key gives the fallback quietly. A key of another type gives the fallback, and a
    // number outside the range is clamped into it, each with one warning naming the key; the
    // file is then copied aside before the first save that changes it.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    int32_t GetInt(std::string_view key, int32_t fallback, int32_t lowest, int32_t highest) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    float GetFloat(std::string_view key, float fallback, float lowest, float highest) const;
    std::string GetString(std::string_view key, const std::string& fallback = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // For a stored value the caller cannot use as it is: one warning per key ("Preference \"key\" in
    // <file> " and the problem), and the file is copied aside before the first save that changes it.
    void WarnAboutKey(std::string_view key, std::string_view problem) const;

    // Writes everything now. Returns false (with a warning) when the file cannot be written;
    // the previous file is then left as it was. Returns false quietly when saving is off.
    bool Save();
    // Tries a save's writing without replacing the file (the temporary file written, flushed and
    // removed), so a folder that cannot be written or a full disk is known at launch, not at the
    // first save. On failure one warning, and saving is off for the run (`savesToFile()` false).
    // Returns whether saves can be written; true for a store in memory.
    bool CheckSaving();
    // Reads the file again, dropping unsaved changes.
    void Reload();

    const std::string& path() const { return _path; }
    bool dirty() const { return _dirty; }
    size_t size() const { return _values.size(); }
    // False when the file the path names must not be written (it is not a preference file of
    // this format, it is of a newer version, or it is damaged and could not be moved aside), when
    // another store holds its lock, or when CheckSaving found that it cannot be.
    bool savesToFile() const { return _savesToFile; }
    // Whether saving is off because another running copy holds the file's lock.
    bool usedElsewhere() const { return _usedElsewhere; }
    // Where the last damaged file was moved, if any.
    const std::optional<std::string>& setAsidePath() const { return _setAside; }
    // Where the file was copied before a save replaced values it held that could not be used.
    const std::optional<std::string>& keptCopyPath() const { return _keptCopy; }

private:
    // An entry of a shape the store does not know, kept as the file wrote it (its JSON text) so
    // that a save writes it back; it reads as the default, with a warning.
    struct Malformed {
        std::string json;
    };
    // Whole numbers and floats are held as the file wrote them, so a value out of the game's
    // range is only clamped where it is read and is saved back unchanged if nothing replaced it.
    using Value = std::variant<int64_t, double, std::string, Malformed>;
    using Values = std::map<std::string, Value, std::less<>>;

    // What the path holds, looked at without changing anything.
    struct Inspection;

    void Load();
    Inspection Inspect() const;
    // The file's text for everything held now.
    std::string Serialized() const;
    // Reads a preference file's text; `why` prefixes the reason ("leads to X, which ").
    void Parse(const std::string& text, const std::string& why, Inspection& into) const;
    // Takes the file's lock; false (with a warning) when saving must stay off for the run.
    bool HoldLock();
    void SetAside(const std::string& reason, const Inspection& found);
    void LeaveAlone(const std::string& reason);
    // A save that found the path changed into something it must not write.
    bool StopSaving(const std::string& reason);
    const Value* Find(std::string_view key, size_t type, std::string_view fallback) const;
    void Changed(std::string_view key);

    std::string _path;
    std::unique_ptr<PreferenceFile> _file;
    std::unique_ptr<PreferenceLock> _lock;
    Values _values;
    bool _dirty = false;
    bool _savesToFile = true;
    bool _usedElsewhere = false;
    std::optional<std::string> _setAside;
    std::optional<std::string> _keptCopy;
    // Keys already warned about since the file was read, and whether the file held anything
    // that a save would replace unseen: both change inside const reads.
    mutable std::set<std::string, std::less<>> _warnedKeys;
    mutable bool _keepCopy = false;
};

} // namespace engine
