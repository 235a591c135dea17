#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

PreferenceStore::PreferenceStore(std::string path) : _path(std::move(path)) { Load(); }

std::string PreferenceStore::DefaultPath(const std::string& organisation, const std::string& application,
                                         const std::string& fileName) {
    char* base = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    std::string dir;
    if (base) {
        dir = base;
        SDL_free(base);
    } else {
        const char* home = std::getenv("HOME");
        dir = std::string(home ? home : ".") + "/.local/share/" + application + "/";
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    return dir + fileName;
}

void PreferenceStore::SetAside(const std::string& reason) {
    std::string target = _path + ".damaged-" + Timestamp();
    std::string candidate = target;
    for (int i = 1; fs::exists(candidate); ++i) candidate = target + "-" + std::to_string(i);
    std::error_code ec;
    fs::rename(_path, candidate, ec);
    if (ec) {
        Log::WarningF("Preference file ", _path, " is damaged (", reason, ") and could not be moved aside (",
                      ec.message(), "); it is left in place and will not be overwritten until it is");
        // Keep the damaged file safe: without a place to move it, the store stays in memory.
        _setAside.reset();
        _path.clear();
        return;
    }
    _setAside = candidate;
    Log::WarningF("Preference file ", _path, " is damaged (", reason, "); moved aside to ", candidate,
                  "; starting with empty preferences");
}

void PreferenceStore::Load() {
    _values.clear();
    _dirty = false;
    if (_path.empty()) return;

    std::error_code ec;
    const std::string temp = _path + ".tmp";
    if (fs::exists(temp, ec)) {
        // A save that never reached its rename: the real file is still the last good one.
        Log::WarningF("Preference file ", temp, " was left by an interrupted save; ignoring it");
        fs::remove(temp, ec);
    }
    if (!fs::exists(_path, ec)) return;

    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        SetAside("it cannot be read");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();

    json doc = json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        SetAside("not a preference file");
        return;
    }
    for (auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || entry.size() != 1) {
            SetAside("entry \"" + key + "\" is malformed");
            _values.clear();
            return;
        }
        auto it = entry.begin();
        const std::string& type = it.key();
        const json& v = it.value();
        if (type == "int" && v.is_number_integer()) {
            _values[key] = static_cast<int32_t>(v.get<int64_t>());
        } else if (type == "float" && v.is_number()) {
            _values[key] = v.get<float>();
        } else if (type == "string" && v.is_string()) {
            _values[key] = v.get<std::string>();
        } else {
            SetAside("entry \"" + key + "\" has an unknown type");
            _values.clear();
            return;
        }
    }
}

void PreferenceStore::Reload() { Load(); }

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    _values[std::string(key)] = value;
    _dirty = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::WarningF("Preference \"", key, "\" is not a finite number; not stored");
        return;
    }
    _values[std::string(key)] = value;
    _dirty = true;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
    _dirty = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    _dirty = true;
}

bool PreferenceStore::Save() {
    if (_path.empty()) {
        _dirty = false;
        return true;
    }
    json values = json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int32_t>(&value)) values[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) values[key] = {{"float", *f}};
        else values[key] = {{"string", std::get<std::string>(value)}};
    }
    json doc = {{"format", "preferences"}, {"version", kFormatVersion}, {"values", values}};
    // Text that is not valid UTF-8 is written with replacement characters rather than lost whole.
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    fs::path target(_path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = _path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::WarningF("Preferences not saved: cannot write ", temp, " (", std::strerror(errno), ")");
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::WarningF("Preferences not saved: writing ", temp, " failed (", std::strerror(errno), ")");
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, _path, ec);
    if (ec) {
        Log::WarningF("Preferences not saved: cannot replace ", _path, " (", ec.message(), ")");
        fs::remove(temp, ec);
        return false;
    }
    // Make the rename itself durable.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    _dirty = false;
    return true;
}

} // namespace engine
