#include "SoundSynthesisQueue.h"

#include "SoundEntry.h"
#include "Synthesizer.h"

#include <algorithm>

namespace engine {

int SoundSynthesisQueue::DefaultWorkers() {
    // A quarter of the cores: the picture workers and the main thread still have theirs.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 4, 1u, 4u));
}

SoundSynthesisQueue::SoundSynthesisQueue(int workers) : _workerCount(std::max(1, workers)) {}

SoundSynthesisQueue::~SoundSynthesisQueue() {
    for (std::jthread& w : _workers)
        w.request_stop();
    _wake.notify_all();
    _workers.clear();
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
    if (_started.exchange(true)) return;
    for (int i = 0; i < _workerCount; ++i)
        _workers.emplace_back([this](std::stop_token stop) { Work(stop); });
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
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

int SoundSynthesisQueue::OrderOf(const SoundEntry& sound) const {
    std::lock_guard lock(_mutex);
    auto it = std::find(_order.begin(), _order.end(), &sound);
    return it == _order.end() ? -1 : static_cast<int>(it - _order.begin());
}

bool SoundSynthesisQueue::IsLong(const SoundEntry& sound) {
    return Synthesizer::FrameCount(sound.recipe) * sizeof(float) > kLongBytes;
}

std::deque<SoundEntry*>::iterator SoundSynthesisQueue::NextToMake() {
    return std::find_if(_queue.begin(), _queue.end(),
                        [this](const SoundEntry* sound) { return _longInHand == 0 || !IsLong(*sound); });
}

void SoundSynthesisQueue::Work(std::stop_token stop) {
    while (true) {
        SoundEntry* sound = nullptr;
        bool isLong = false;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, stop, [this] { return NextToMake() != _queue.end(); });
            if (stop.stop_requested()) return;
            const auto next = NextToMake();
            sound = *next;
            _queue.erase(next);
            _order.push_back(sound);
            ++_running;
            isLong = IsLong(*sound);
            if (isLong) _mostLongInHand = std::max(_mostLongInHand, ++_longInHand);
        }
        // The recipe, seed and stand-ins are fixed while the sound is queued; only the samples are written,
        // and the mixer reads them only once published.
        for (size_t v = 0; v < sound->variants.size(); ++v) {
            Pcm made;
            Synthesizer::Render(sound->recipe, sound->seed, static_cast<int>(v), true, made);
            sound->variants[v]->TakeSamples(made);
        }
        {
            std::lock_guard lock(_mutex);
            --_running;
            if (isLong) --_longInHand;
        }
        ++_made;
        // A worker left waiting behind the long sound may take the next one now.
        if (isLong) _wake.notify_all();
        _idle.notify_all();
    }
}

} // namespace engine
