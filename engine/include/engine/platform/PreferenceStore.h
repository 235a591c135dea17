#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The key-value preference store: integers, floats and strings kept in a
// human-readable JSON file, written atomically (temporary file, flush, rename).
// A damaged file is moved aside with a warning naming it, and the store starts empty.
class PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    // An empty path keeps everything in memory only (Save does nothing and succeeds).
    explicit PreferenceStore(std::string path = {});

    // The per-user data folder of the platform, with the file name appended.
    static std::string DefaultPath(const std::string& organisation, const std::string& application,
                                   const std::string& fileName);

    bool HasKey(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, const std::string& fallback = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes everything now. Returns false (with a warning) when the file cannot be written;
    // the previous file is then left as it was.
    bool Save();
    // Reads the file again, dropping unsaved changes.
    void Reload();

    const std::string& path() const { return _path; }
    bool dirty() const { return _dirty; }
    size_t size() const { return _values.size(); }
    // Where the last damaged file was moved, if any.
    const std::optional<std::string>& setAsidePath() const { return _setAside; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    std::optional<std::string> _setAside;
};

} // namespace engine
