// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteRasterizer.h"

#include "engine/core/FileLimit.h"
#include "engine/platform/PlatformThreads.h"
#include "engine/render/SpriteImage.h"
#include "render/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace engine {

int SpriteRasterizer::DefaultWorkers() {
    // Leave the main thread its core; a few workers are plenty for pictures made ahead of need.
    const unsigned cores = PlatformThreads::Cores();
    if (cores == 0) return 0;
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u));
}

SpriteRasterizer::SpriteRasterizer(int workers) {
    for (int i = 0; i < workers; ++i)
        _workers.emplace_back([this] {
            Work();
            // SDL keeps its error text per thread; threads it did not start must free it themselves.
            SDL_TLSCleanup();
        });
}

SpriteRasterizer::~SpriteRasterizer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& w : _workers)
        w.join();
}

void SpriteRasterizer::SetCacheFolder(std::string folder, uint64_t limitBytes) {
    auto cache = folder.empty() || limitBytes == 0
                     ? nullptr
                     : std::make_shared<RasterCache>(std::move(folder), limitBytes);
    std::lock_guard lock(_mutex);
    _cache = std::move(cache);
}

void SpriteRasterizer::Request(const std::shared_ptr<const SpriteImage>& image, glm::ivec2 size) {
    if (!image) return;
    const Key key{image.get(), size.x, size.y};
    {
        std::lock_guard lock(_mutex);
        // One job for each picture and size: asking again while it is queued, running or done adds
        // nothing. The job shares ownership of the image, so the address in its key stays valid.
        auto [it, added] = _jobs.try_emplace(key);
        if (!added) return;
        it->second.image = image;
        it->second.size = size;
        _queue.push_back(key);
    }
    _wake.notify_one();
}

size_t SpriteRasterizer::pending() const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (const auto& [key, job] : _jobs)
        n += job.state == Job::State::Done ? 0 : 1;
    return n;
}

bool SpriteRasterizer::IsReady(const SpriteImage& image, glm::ivec2 size) const {
    std::lock_guard lock(_mutex);
    auto it = _jobs.find(Key{&image, size.x, size.y});
    return it != _jobs.end() && it->second.state == Job::State::Done;
}

std::unique_ptr<SpriteRasterizer::Pixels>
SpriteRasterizer::Take(const std::shared_ptr<const SpriteImage>& image, glm::ivec2 size, bool wait) {
    const Key key{image.get(), size.x, size.y};
    std::unique_lock lock(_mutex);
    auto it = _jobs.find(key);
    if (it != _jobs.end() && it->second.state == Job::State::Running && wait) {
        ++_waits;
        _done.wait(lock, [&] {
            auto found = _jobs.find(key);
            return found == _jobs.end() || found->second.state == Job::State::Done;
        });
        it = _jobs.find(key);
    } else if (it == _jobs.end() || it->second.state != Job::State::Done) {
        if (!wait) {
            lock.unlock();
            Request(image, size);
            return nullptr;
        }
        ++_waits;
    }
    if (it != _jobs.end() && it->second.state == Job::State::Done) {
        std::unique_ptr<Pixels> result = std::move(it->second.result);
        _jobs.erase(it);
        if (result) {
            _heldBytes -= result->rgba.size();
            return result;
        }
        // Made, and let go to the picture cache: read back from there.
        lock.unlock();
        return std::make_unique<Pixels>(Make(*image, size));
    }
    // Not started (or never asked for): made here rather than behind the queue.
    if (it != _jobs.end()) {
        _queue.erase(std::remove(_queue.begin(), _queue.end(), key), _queue.end());
        _jobs.erase(it);
    }
    lock.unlock();
    return std::make_unique<Pixels>(Make(*image, size));
}

void SpriteRasterizer::Discard(const SpriteImage& image, glm::ivec2 size) {
    const Key key{&image, size.x, size.y};
    std::lock_guard lock(_mutex);
    auto it = _jobs.find(key);
    if (it == _jobs.end()) return;
    switch (it->second.state) {
    case Job::State::Queued:
        _queue.erase(std::remove(_queue.begin(), _queue.end(), key), _queue.end());
        _jobs.erase(it);
        break;
    case Job::State::Running:
        // The worker lets it go as it finishes.
        it->second.discarded = true;
        break;
    case Job::State::Done:
        if (it->second.result) _heldBytes -= it->second.result->rgba.size();
        _jobs.erase(it);
        break;
    }
}

size_t SpriteRasterizer::heldBytes() const {
    std::lock_guard lock(_mutex);
    return _heldBytes;
}

void SpriteRasterizer::SetMostHeldBytes(size_t bytes) {
    std::lock_guard lock(_mutex);
    _mostHeldBytes = bytes;
}

std::vector<std::string> SpriteRasterizer::TakeMessages() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages = std::exchange(_messages, {});
    if (_cache)
        for (std::string& m : _cache->TakeMessages())
            messages.push_back(std::move(m));
    return messages;
}

void SpriteRasterizer::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
        if (_stopping) break;
        MakeFront(lock);
    }
}

size_t SpriteRasterizer::MakeQueued(double seconds) {
    if (!_workers.empty()) return 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    size_t made = 0;
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        if (made > 0 && std::chrono::steady_clock::now() >= until) break;
        // Made ahead past the bound, with no cache to keep them in, pictures would wait in memory
        // without end: the rest stay queued until taken (and are then made on the spot).
        if (_heldBytes >= _mostHeldBytes && !(_cache && _cache->enabled())) break;
        MakeFront(lock);
        ++made;
    }
    return made;
}

void SpriteRasterizer::MakeFront(std::unique_lock<std::mutex>& lock) {
    const Key key = _queue.front();
    _queue.pop_front();
    auto it = _jobs.find(key);
    if (it == _jobs.end()) return;
    Job& job = it->second;
    job.state = Job::State::Running;
    std::shared_ptr<const SpriteImage> image = job.image;
    const glm::ivec2 size = job.size;
    const std::shared_ptr<RasterCache> cache = _cache;
    lock.unlock();
    auto result = std::make_unique<Pixels>(Make(*image, size));
    lock.lock();
    // Jobs are only taken out once done, so this one is still in place.
    auto finished = _jobs.find(key);
    if (finished->second.discarded) {
        _jobs.erase(finished);
    } else {
        // Past what may wait here, a picture the cache holds is kept there alone and read
        // back when it is taken: a file read, nothing rasterised again.
        const size_t bytes = result->rgba.size();
        const bool inCache = _cache && _cache->enabled() && result->error.empty();
        if (inCache && _heldBytes + bytes > _mostHeldBytes) {
            result.reset();
        } else {
            _heldBytes += bytes;
        }
        finished->second.result = std::move(result);
        finished->second.state = Job::State::Done;
    }
    _done.notify_all();
    if (cache) {
        // What earlier runs left is held to the bound here, off the drawing thread.
        lock.unlock();
        cache->Tidy();
        lock.lock();
    }
}

SpriteRasterizer::Pixels SpriteRasterizer::Make(const SpriteImage& image, glm::ivec2 size) {
    Pixels out;
    std::shared_ptr<RasterCache> cache;
    {
        std::lock_guard lock(_mutex);
        cache = _cache;
    }
    std::string bytes, error;
    const FileLimit::Result read =
        FileLimit::Read(image.file(), image.isVector() ? FileLimit::kSvg : FileLimit::kPng, bytes, error);
    if (read != FileLimit::Result::Read) {
        out.error = "Picture " + image.file() +
                    (read == FileLimit::Result::TooLarge ? " " + error : std::string(" cannot be opened"));
        return out;
    }
    // The file may have changed since its sprite was loaded: what the decoder is given is checked
    // again, so a picture that now declares more pixels than the bound is never decoded.
    if (!PictureHeader::Check(image.file(), bytes, error)) {
        out.error = "Picture " + image.file() + " " + error;
        return out;
    }
    // Keyed on what the file holds now, so an edited picture is never served from an old entry.
    const uint64_t hash = RasterCache::Hash(bytes);
    const glm::ivec2 requested = glm::max(size, glm::ivec2(1, 1));
    if (cache) {
        if (std::optional<RasterCache::Entry> entry = cache->Load(hash, requested)) {
            ++_fromCache;
            out.size = entry->size;
            out.rgba = std::move(entry->rgba);
            return out;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded =
        rw ? (image.isVector() ? IMG_LoadSizedSVG_RW(rw, requested.x, requested.y) : IMG_Load_RW(rw, 0))
           : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        out.error = "Picture " + image.file() + " cannot be read: " + IMG_GetError();
        return out;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        out.error = "Picture " + image.file() + " could not be converted: " + SDL_GetError();
        return out;
    }
    ++_decoded;
    out.size = {surface->w, surface->h};
    out.rgba.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(surface->w) * 4,
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (cache) cache->Store(hash, requested, out.size, out.rgba);
    return out;
}

} // namespace engine
