// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundSynthesisQueue.h"

#include "SoundEntry.h"
#include "Synthesizer.h"

#include "engine/platform/PlatformThreads.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace engine {

// Turns queued recipes into samples, on worker threads or on the caller's own thread when there
// are no workers. Work and MakeQueued each take a sound off _queue under _mutex, note it in
// _order, count it in _running and hand it to Make. Make renders with the mutex free, then lowers
// the counts and wakes those waiting on _idle. Entries are held by address, so a sound must stay
// where it is until it has been made.
int SoundSynthesisQueue::DefaultWorkers() {
    // A quarter of the cores: the picture workers and the main thread still have theirs.
    const unsigned cores = PlatformThreads::Cores();
    if (cores == 0) return 0;
    // 2 cores give 0, raised to 1; 12 give 3; 64 give 16, cut to 4.
    return static_cast<int>(std::clamp(cores / 4, 1u, 4u));
}

SoundSynthesisQueue::SoundSynthesisQueue(int workers) : _workerCount(std::max(0, workers)) {}

SoundSynthesisQueue::~SoundSynthesisQueue() {
    {
        // Set under the lock, so a worker that has just tested its condition cannot miss the
        // wake-up and sleep on through the join.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& w : _workers)
        w.join();
}

void SoundSynthesisQueue::Add(SoundEntry& sound) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(&sound);
    }
    _wake.notify_one();
}

void SoundSynthesisQueue::Prioritise(const SoundEntry& sound) {
    std::lock_guard lock(_mutex);
    auto it = std::find(_queue.begin(), _queue.end(), &sound);
    if (it == _queue.end() || it == _queue.begin()) return;
    SoundEntry* entry = *it;
    _queue.erase(it);
    _queue.push_front(entry);
}

void SoundSynthesisQueue::Start() {
    // The exchange lets only the first call through, so the workers are created once.
    if (_started.exchange(true)) return;
    for (int i = 0; i < _workerCount; ++i)
        _workers.emplace_back([this] { Work(); });
}

size_t SoundSynthesisQueue::mostLongInHand() const {
    std::lock_guard lock(_mutex);
    return _mostLongInHand;
}

size_t SoundSynthesisQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size() + _running;
}

void SoundSynthesisQueue::WaitUntilIdle() {
    // An endless budget never runs out, so this returns only when the queue is empty.
    if (_workerCount == 0) MakeQueued(std::numeric_limits<double>::infinity());
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

size_t SoundSynthesisQueue::MakeQueued(double seconds) {
    if (_workerCount > 0 || !_started.load()) return 0;
    const auto start = std::chrono::steady_clock::now();
    size_t made = 0;
    while (true) {
        // The clock counts only after the first sound, so a budget of 0 still makes one. A sound
        // is not broken off, so the last may run past the budget.
        if (made > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        SoundEntry* sound = nullptr;
        {
            std::lock_guard lock(_mutex);
            if (_queue.empty()) break;
            sound = _queue.front();
            _queue.pop_front();
            _order.push_back(sound);
            ++_running;
        }
        Make(*sound, false);
        ++made;
    }
    return made;
}

int SoundSynthesisQueue::OrderOf(const SoundEntry& sound) const {
    std::lock_guard lock(_mutex);
    auto it = std::find(_order.begin(), _order.end(), &sound);
    return it == _order.end() ? -1 : static_cast<int>(it - _order.begin());
}

bool SoundSynthesisQueue::IsLong(const SoundEntry& sound) {
    return Synthesizer::FrameCount(sound.recipe) * sizeof(float) > kLongBytes;
}

// While a long sound is in hand, short ones overtake the long ones ahead of them: with long, long,
// short queued and one long being made, the short is next.
std::deque<SoundEntry*>::iterator SoundSynthesisQueue::NextToMake() {
    return std::find_if(_queue.begin(), _queue.end(),
                        [this](const SoundEntry* sound) { return _longInHand == 0 || !IsLong(*sound); });
}

void SoundSynthesisQueue::Work() {
    while (true) {
        SoundEntry* sound = nullptr;
        bool isLong = false;
        {
            std::unique_lock lock(_mutex);
            // A queue holding only long sounds counts as empty while one is in hand; Make's
            // notify_all ends that wait.
            _wake.wait(lock, [this] { return _stopping || NextToMake() != _queue.end(); });
            if (_stopping) return;
            // The lock has been held since the condition passed, so this finds the same sound and
            // not the end.
            const auto next = NextToMake();
            sound = *next;
            _queue.erase(next);
            _order.push_back(sound);
            ++_running;
            isLong = IsLong(*sound);
            if (isLong) _mostLongInHand = std::max(_mostLongInHand, ++_longInHand);
        }
        Make(*sound, isLong);
    }
}

void SoundSynthesisQueue::Make(SoundEntry& sound, bool isLong) {
    // The recipe, seed and stand-ins are fixed while the sound is queued; only the samples are written,
    // and the mixer reads them only once published.
    for (size_t v = 0; v < sound.variants.size(); ++v) {
        Pcm made;
        Synthesizer::Render(sound.recipe, sound.seed, static_cast<int>(v), true, made);
        sound.variants[v]->TakeSamples(made);
    }
    {
        // Lowered under the lock, so WaitUntilIdle either sees the new counts or is already asleep
        // when notified.
        std::lock_guard lock(_mutex);
        --_running;
        if (isLong) --_longInHand;
    }
    ++_made;
    // A worker left waiting behind the long sound may take the next one now.
    if (isLong) _wake.notify_all();
    _idle.notify_all();
}

} // namespace engine
