// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct SoundEntry;

// Synthesises sounds on worker threads of its own, so neither the start-up nor
// a frame waits for a recipe to become samples. A sound queued here already
// holds silent stand-ins of its variants' exact lengths; the mixer plays those
// as silence until a worker publishes the samples into them, so a voice started
// early keeps its place in time and is heard from where it has got to.
//
// The workers do nothing until `Start`: the start-up's own work (the first
// frame's pictures) keeps the cores until then. A sound about to be heard goes
// to the front of the queue. Where the platform starts no threads (a browser's
// page) there are no workers, and MakeQueued makes the sounds between frames.
//
// A long sound (the music's parts, the ambiences' beds) is made in 32-bit
// floats first, twice what it keeps, and those levels are held only while it is
// made: one long sound at a time is in a worker's hands, the others wait while
// the short ones go on, so the start's peak of memory holds one such buffer, not
// one for every worker.
class SoundSynthesisQueue {
public:
    // A sound whose levels take more than this is long (5.5 s at 48 kHz).
    static constexpr size_t kLongBytes = size_t{1} << 20;
    // No workers: the sounds are made by MakeQueued (or WaitUntilIdle) on the calling thread.
    explicit SoundSynthesisQueue(int workers = DefaultWorkers());
    // Stops the workers; a sound in hand is finished first, the rest stay silent.
    ~SoundSynthesisQueue();
    SoundSynthesisQueue(const SoundSynthesisQueue&) = delete;
    SoundSynthesisQueue& operator=(const SoundSynthesisQueue&) = delete;

    static int DefaultWorkers();

    // The sound's stand-ins must be in place; the queue writes only their samples.
    void Add(SoundEntry& sound);
    // Moves a sound still waiting to the front; one made or in hand is left as it is.
    void Prioritise(const SoundEntry& sound);
    void Start();
    bool started() const { return _started.load(); }

    // Sounds queued or being made.
    size_t pending() const;
    // Blocks until nothing is pending (tools and tests; needs `Start`). Without workers, makes
    // every waiting sound first.
    void WaitUntilIdle();
    // Without workers, once started: makes waiting sounds on the calling thread until `seconds`
    // have gone (one at least, when any waits). With workers it does nothing. Returns how many.
    size_t MakeQueued(double seconds);
    // Sounds made so far.
    uint64_t made() const { return _made.load(); }
    // Where the sound came in the order the workers took them up (0 first), or -1 while it waits.
    int OrderOf(const SoundEntry& sound) const;
    // The most long sounds that were in the workers' hands at once.
    size_t mostLongInHand() const;

private:
    static bool IsLong(const SoundEntry& sound);
    // The first sound a worker may take up now; the queue's end when none (with the lock held).
    std::deque<SoundEntry*>::iterator NextToMake();
    void Work();
    // Makes one sound taken off the queue, without the lock; a long one was counted in hand.
    void Make(SoundEntry& sound, bool isLong);

    const int _workerCount;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<SoundEntry*> _queue;
    std::vector<const SoundEntry*> _order;
    size_t _running = 0;
    size_t _longInHand = 0;
    size_t _mostLongInHand = 0;
    std::atomic<bool> _started{false};
    std::atomic<uint64_t> _made{0};
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

} // namespace engine
