// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/RasterCache.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class SpriteImage;

// Turns picture files into RGBA pixels at a given size, on worker threads, so
// pictures are prepared ahead of their first draw instead of inside a frame.
// Where the platform starts no threads (a browser's page), there are no workers
// and the pictures asked for are made between frames by MakeQueued instead.
// Each result comes from the raster cache when it holds it, else from
// SDL_image (and then goes into the cache).
class SpriteRasterizer {
public:
    struct Pixels {
        glm::ivec2 size{0, 0};
        std::vector<uint8_t> rgba;
        // Empty when the picture was made; else what went wrong, for one warning.
        std::string error;
    };

    // No workers means every picture is made by the thread asking for it.
    explicit SpriteRasterizer(int workers = DefaultWorkers());
    ~SpriteRasterizer();
    SpriteRasterizer(const SpriteRasterizer&) = delete;
    SpriteRasterizer& operator=(const SpriteRasterizer&) = delete;

    // A few, leaving the main thread its core; none where the platform starts no threads.
    static int DefaultWorkers();
    // Takes effect for pictures asked for from now on; an empty folder or a limit of 0 caches nothing.
    void SetCacheFolder(std::string folder, uint64_t limitBytes = RasterCache::kDefaultLimitBytes);
    const RasterCache* cache() const { return _cache.get(); }

    // Queues the picture at this size, unless it is queued, being made or made.
    void Request(const std::shared_ptr<const SpriteImage>& image, glm::ivec2 size);
    bool IsReady(const SpriteImage& image, glm::ivec2 size) const;
    // The made picture, taken out of the rasterizer. When it is not made yet:
    // with `wait`, made now by the calling thread (or waited for, when a worker
    // has it in hand); without, nullptr (and it is queued).
    std::unique_ptr<Pixels> Take(const std::shared_ptr<const SpriteImage>& image, glm::ivec2 size, bool wait);

    // Forgets the picture at this size: not made if it is still queued, let go if it is made.
    // For a size that will not be drawn after all.
    void Discard(const SpriteImage& image, glm::ivec2 size);
    // Made pictures wait to be taken up to this many bytes of pixels (kDefaultMostHeldBytes unless
    // set); those made past it that the cache holds wait there instead, and are read back when
    // taken. Without a cache every made picture waits in memory.
    void SetMostHeldBytes(size_t bytes);
    // Room for a few small pictures. One read back instead costs a file read and its
    // decompression as it is first drawn, from the system's file cache as a rule (0.06 ms for
    // 256 x 256 pixels, 0.26 ms for 2 MB of them: PictureReadBackBench); most of what is
    // prepared is drawn minutes later, if at all, and would otherwise hold memory all that while.
    static constexpr size_t kDefaultMostHeldBytes = size_t{1} << 20;
    size_t heldBytes() const;

    // Without workers: makes queued pictures on the calling thread, one after another, until
    // `seconds` have gone (one at least, when any waits), and, without a cache, only while what
    // waits to be taken is under the bound (SetMostHeldBytes). With workers it does nothing.
    // Returns how many were made.
    size_t MakeQueued(double seconds);

    // Made here, synchronously: from the cache, else decoded.
    Pixels Make(const SpriteImage& image, glm::ivec2 size);
    // Warnings from the workers and the cache, handed over to be logged by the caller's thread.
    std::vector<std::string> TakeMessages();

    // Counts, for tests and figures.
    uint64_t decoded() const { return _decoded; }
    // Pictures asked for and not yet made (queued or being made).
    size_t pending() const;
    uint64_t fromCache() const { return _fromCache; }
    // Takes that had to wait for a picture (made on the spot or still in hand).
    uint64_t waits() const { return _waits; }

private:
    using Key = std::tuple<const SpriteImage*, int, int>;
    struct Job {
        std::shared_ptr<const SpriteImage> image;
        glm::ivec2 size;
        enum class State { Queued, Running, Done } state = State::Queued;
        // Done without a result: the pixels are in the cache.
        std::unique_ptr<Pixels> result;
        // Discarded while it was being made: dropped as it finishes.
        bool discarded = false;
    };
    void Work();
    // Makes the job at the front of the queue, with the lock held on the way in and out
    // (let go while it is made).
    void MakeFront(std::unique_lock<std::mutex>& lock);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::map<Key, Job> _jobs;
    std::deque<Key> _queue;
    std::vector<std::string> _messages;
    std::shared_ptr<RasterCache> _cache;
    bool _stopping = false;
    std::vector<std::thread> _workers;
    size_t _heldBytes = 0;
    size_t _mostHeldBytes = kDefaultMostHeldBytes;
    std::atomic<uint64_t> _decoded{0};
    std::atomic<uint64_t> _fromCache{0};
    std::atomic<uint64_t> _waits{0};
};

} // namespace engine
