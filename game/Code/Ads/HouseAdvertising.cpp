// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/HouseAdvertising.h"

#include "Code/World/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a banner's anchor and pivot sit for each position, in fractions of the screen (y down).
glm::vec2 BannerAnchor(engine::BannerPosition position) {
    // BottomCenter leaves the switch for the shared return below, which also covers a value
    // outside the enum. TopRight gives {1, 0}: far right, and zero down from the top.
    switch (position) {
    case engine::BannerPosition::TopLeft:
        return {0, 0};
    case engine::BannerPosition::TopCenter:
        return {0.5f, 0};
    case engine::BannerPosition::TopRight:
        return {1, 0};
    case engine::BannerPosition::BottomLeft:
        return {0, 1};
    case engine::BannerPosition::BottomRight:
        return {1, 1};
    case engine::BannerPosition::Center:
        return {0.5f, 0.5f};
    case engine::BannerPosition::BottomCenter:
        break;
    }
    return {0.5f, 1};
}

} // namespace

// The static is made on the first call and shared by the whole process. The constructor copies it
// into failWith, so a change made later reaches only services created after it.
HouseAdvertising::Failures& HouseAdvertising::failures() {
    static Failures chosen;
    return chosen;
}

// Flags add up over calls: "load" and then "show" leaves both set. Unknown text leaves `into` as
// it was and fills `error`, which success does not touch.
bool HouseAdvertising::ParseFailure(std::string_view text, Failures& into, std::string& error) {
    if (text == "init") {
        into.init = true;
    } else if (text == "load") {
        into.load = true;
    } else if (text == "show") {
        into.show = true;
    } else {
        error = "--ads-fail takes init, load or show, not \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

HouseAdvertising::HouseAdvertising() : failWith(failures()) {
    // Replies and units are few at a time; the lists never grow in play.
    _replies.reserve(8);
    _loadedUnits.reserve(4);
    // Six strings, "0" to "5", so that the seconds left serve directly as the index.
    for (int s = 0; s <= kShowSeconds; ++s)
        _countdownSeconds[static_cast<size_t>(s)] = std::to_string(s);
}

// Hooks up the three buttons, then hides the screen and the banner until something is shown. The
// listeners hold a handle instead of `this`, so a press that outlives the component finds nothing.
void HouseAdvertising::OnCreate() {
    const engine::Handle<HouseAdvertising> self(this);
    if (engine::ui::Button* close = closeButton.Get()) {
        close->AddListener([self] {
            if (HouseAdvertising* s = self.Get()) s->CloseAd();
        });
    }
    if (engine::ui::Button* ad = adButton.Get()) {
        ad->AddListener([self] {
            HouseAdvertising* s = self.Get();
            if (!s || !s->_showing) return;
            // The click is only reported; the advertisement stays open and its countdown runs on.
            if (engine::ShowListener* l = s->_showListener.Get()) l->OnShowClick(s->_showingUnit);
        });
    }
    if (engine::ui::Button* strip = bannerButton.Get()) {
        strip->AddListener([self] {
            HouseAdvertising* s = self.Get();
            if (s && s->_bannerShown && s->_bannerClicked) s->_bannerClicked();
        });
    }
    if (engine::GameObject* o = screen.Get()) o->SetActive(false);
    if (engine::GameObject* o = banner.Get()) o->SetActive(false);
    PlaceBanner();
}

// The game id and test mode are not used. On success _initialized is set at once, ahead of the
// reply, so a Load made right after this call is already accepted.
void HouseAdvertising::Initialize(const std::string&, bool, engine::InitializationListener* listener) {
    Reply reply;
    reply.initListener = listener;
    if (failWith.init) {
        reply.kind = ReplyKind::InitializeFailed;
    } else {
        reply.kind = ReplyKind::Initialized;
        _initialized = true;
    }
    // Even with no delay the reply waits for a later frame, so the listener is never called from
    // inside Initialize.
    Queue(std::move(reply), 0);
}

void HouseAdvertising::Load(const std::string& unit, engine::LoadListener* listener) {
    Reply reply;
    reply.unit = unit;
    reply.loadListener = listener;
    // The outcome is settled when the load is asked for, not when the reply is due: a load made
    // before Initialize fails even if the service starts during the delay.
    reply.kind = (failWith.load || !_initialized) ? ReplyKind::LoadFailed : ReplyKind::Loaded;
    Queue(std::move(reply), kLoadDelay);
}

// The first check that matches names the error, so a service not started reports NotInitialized
// even when told to fail shows. Refusals are queued for a later frame, but a successful show opens
// at once and its listener hears OnShowStart before this call returns.
void HouseAdvertising::Show(const std::string& unit, engine::ShowListener* listener) {
    engine::ShowError error = engine::ShowError::Internal;
    if (!_initialized) {
        error = engine::ShowError::NotInitialized;
    } else if (failWith.show) {
        error = engine::ShowError::Internal;
    } else if (_showing) {
        error = engine::ShowError::AlreadyShowing;
    } else if (!IsLoaded(unit)) {
        error = engine::ShowError::NotReady;
    } else {
        Open(unit, listener);
        return;
    }
    Reply reply;
    reply.kind = ReplyKind::ShowFailed;
    reply.unit = unit;
    reply.showListener = listener;
    reply.showError = error;
    Queue(std::move(reply), 0);
}

void HouseAdvertising::BannerSetPosition(engine::BannerPosition position) {
    _bannerPosition = position;
    PlaceBanner();
}

// Both callbacks travel with the reply and Deliver calls the one that fits its kind. The unit is
// not told apart later: one loaded flag serves for any banner.
void HouseAdvertising::BannerLoad(const std::string& unit, BannerLoaded loaded, BannerError error) {
    Reply reply;
    reply.unit = unit;
    reply.kind = (failWith.load || !_initialized) ? ReplyKind::BannerFailed : ReplyKind::BannerLoaded;
    reply.bannerLoaded = std::move(loaded);
    reply.bannerError = std::move(error);
    Queue(std::move(reply), kLoadDelay);
}

void HouseAdvertising::BannerShow(const std::string&, BannerEvent clicked, BannerEvent shown,
                                  BannerEvent hidden) {
    // Without a finished load the request is dropped and none of the three callbacks is called.
    if (!_bannerLoaded) return;
    _bannerClicked = std::move(clicked);
    _bannerHidden = std::move(hidden);
    if (engine::GameObject* o = banner.Get()) o->SetActive(true);
    _bannerShown = true;
    // Called last, when the state is complete, so a callback that hides the banner straight away
    // works.
    if (shown) shown();
}

void HouseAdvertising::BannerHide() {
    if (engine::GameObject* o = banner.Get()) o->SetActive(false);
    // The hidden callback runs once for each show: a second hide stops here. _bannerLoaded stays
    // set, so the banner can be shown again without another load.
    if (!_bannerShown) return;
    _bannerShown = false;
    if (_bannerHidden) _bannerHidden();
}

void HouseAdvertising::CloseAd() {
    // A press with nothing on the screen is ignored, so a show cannot be finished twice.
    if (_showing) Finish(engine::ShowCompletionState::Skipped);
}

void HouseAdvertising::OnEnable() {
    StartRoutine(Replies());
}

engine::Routine HouseAdvertising::Replies() {
    // Replies arrive between frames, as a platform's would: whoever waits on one sees it in the
    // next frame's hooks.
    for (;;) {
        co_await engine::WaitEndOfFrame{};
        DeliverDue();
    }
}

void HouseAdvertising::DeliverDue() {
    const engine::Time& clock = time();
    // Index loop: a reply may ask for more (a completed advertisement loads the next one).
    for (size_t i = 0; i < _replies.size();) {
        // A reply needs both a later frame than its request and its time reached; the small margin
        // absorbs rounding. A load asked for in frame 100 at 10.0 s is due at 10.5 s, and goes out
        // at the end of the first frame from 101 on that has reached it.
        if (clock.frameCount() <= _replies[i].afterFrame || clock.unscaledTime() + 1e-6 < _replies[i].at) {
            ++i;
            continue;
        }
        // Taken out of the list before delivery, since a listener may queue a new reply and the
        // list may then move its contents. The index stays put because the next reply slides into
        // this slot.
        Reply due = std::move(_replies[i]);
        _replies.erase(_replies.begin() + static_cast<std::ptrdiff_t>(i));
        Deliver(due);
    }
}

void HouseAdvertising::OnFrame() {
    const engine::Time& clock = time();
    // The opening frame is skipped: its delta covers time before the advertisement was up, and the
    // countdown would start short.
    if (!_showing || clock.frameCount() == _openedFrame) return;
    _remaining -= clock.unscaledDeltaTime();
    if (_remaining <= 1e-4f) {
        Finish(engine::ShowCompletionState::Completed);
        return;
    }
    // Rounded up, so 4.2 s left reads 5. The margin keeps a rounding leftover such as 4.00005 at 4
    // instead of 5. Zero is never shown, as Finish has already run by then.
    ShowCountdown(static_cast<int>(std::ceil(_remaining - 1e-4f)));
}

void HouseAdvertising::Queue(Reply reply, double delay) {
    // The frame stamp holds the reply back from the current frame, and so keeps DeliverDue from
    // looping on replies that its own listeners queue.
    reply.afterFrame = time().frameCount();
    reply.at = time().unscaledTime() + delay;
    _replies.push_back(std::move(reply));
}

// Listeners are looked up only now, so one that has gone is skipped. The service's own state still
// changes: a unit counts as loaded even when nobody is left to hear it.
void HouseAdvertising::Deliver(Reply& reply) {
    switch (reply.kind) {
    case ReplyKind::Initialized:
        if (engine::InitializationListener* l = reply.initListener.Get()) l->OnInitializationComplete();
        break;
    case ReplyKind::InitializeFailed:
        if (engine::InitializationListener* l = reply.initListener.Get())
            l->OnInitializationFailed(engine::InitializationError::Internal,
                                      "the house advertisements are switched off");
        break;
    case ReplyKind::Loaded:
        // A unit is listed once, so two loads of it still allow one show.
        if (!IsLoaded(reply.unit)) _loadedUnits.push_back(reply.unit);
        if (engine::LoadListener* l = reply.loadListener.Get()) l->OnAdLoaded(reply.unit);
        break;
    case ReplyKind::LoadFailed:
        if (engine::LoadListener* l = reply.loadListener.Get()) {
            if (_initialized) {
                l->OnAdFailedToLoad(reply.unit, engine::LoadError::NoFill, "no house advertisement to load");
            } else {
                l->OnAdFailedToLoad(reply.unit, engine::LoadError::Initialize, "the service was not started");
            }
        }
        break;
    case ReplyKind::ShowFailed:
        if (engine::ShowListener* l = reply.showListener.Get()) {
            // This wording stays for Internal, the error given when shows are told to fail.
            const char* message = "the house advertisement could not be shown";
            if (reply.showError == engine::ShowError::NotReady) message = "the unit was not loaded";
            if (reply.showError == engine::ShowError::AlreadyShowing)
                message = "another advertisement is showing";
            if (reply.showError == engine::ShowError::NotInitialized) message = "the service was not started";
            l->OnShowFailed(reply.unit, reply.showError, message);
        }
        break;
    case ReplyKind::BannerLoaded:
        _bannerLoaded = true;
        if (reply.bannerLoaded) reply.bannerLoaded();
        break;
    case ReplyKind::BannerFailed:
        if (reply.bannerError) reply.bannerError("no house banner to load");
        break;
    }
}

void HouseAdvertising::Open(const std::string& unit, engine::ShowListener* listener) {
    // A load is good for one show.
    for (auto it = _loadedUnits.begin(); it != _loadedUnits.end(); ++it) {
        if (*it == unit) {
            _loadedUnits.erase(it);
            break;
        }
    }
    _showing = true;
    _showingUnit = unit;
    _showListener = listener;
    _remaining = static_cast<float>(kShowSeconds);
    _openedFrame = time().frameCount();
    // No real second equals -1, so the call below writes the label whatever the last show left
    // there.
    _shownSecond = -1;
    ShowCountdown(kShowSeconds);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (engine::GameObject* page = pages[p].Get()) page->SetActive(p == _nextPage);
    }
    // With two pages the shows go 0, 1, 0 and so on, whether watched or skipped.
    _nextPage = (_nextPage + 1) % pages.size();
    if (engine::GameObject* o = screen.Get()) o->SetActive(true);
    if (Game* game = SceneService<Game>::Find()) {
        // The earlier pause state is kept for Finish, so a run that was already paused stays
        // paused after the advertisement.
        _runWasPaused = game->isPause;
        game->isPause = true;
    }
    // Told last, when the screen, countdown and pause are all in place, as the listener may call
    // back into the service.
    if (engine::ShowListener* l = _showListener.Get()) l->OnShowStart(_showingUnit);
}

void HouseAdvertising::Finish(engine::ShowCompletionState state) {
    // Cleared before the listener is told, or a Show made from OnShowComplete would be refused as
    // AlreadyShowing.
    _showing = false;
    if (engine::GameObject* o = screen.Get()) o->SetActive(false);
    // The run goes on as it was before the advertisement; what the listener does comes after.
    if (Game* game = SceneService<Game>::Find()) game->isPause = _runWasPaused;
    // The member is emptied before the call, so a new show started by the listener can store its
    // own listener without losing it here.
    const engine::Handle<engine::ShowListener> listener = std::move(_showListener);
    _showListener.Reset();
    // The listener may ask for the next advertisement at once: it is told of a copy.
    const std::string unit = _showingUnit;
    if (engine::ShowListener* l = listener.Get()) l->OnShowComplete(unit, state);
}

void HouseAdvertising::ShowCountdown(int seconds) {
    // OnFrame calls this every frame; the label is touched only when the second changes.
    if (seconds == _shownSecond) return;
    _shownSecond = seconds;
    if (engine::ui::Text* label = countdown.Get()) {
        // The clamp keeps the index within the six prepared strings.
        label->SetTranslated(kRewardIn,
                             _countdownSeconds[static_cast<size_t>(std::clamp(seconds, 0, kShowSeconds))]);
    }
}

// The same point serves as anchor and pivot with no offset, so TopRight puts the strip's top right
// corner on the screen's. With no banner yet this does nothing, but the position is kept and
// OnCreate applies it.
void HouseAdvertising::PlaceBanner() {
    engine::GameObject* o = banner.Get();
    engine::ui::RectTransform* rect = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    const glm::vec2 anchor = BannerAnchor(_bannerPosition);
    rect->Place(anchor, {0, 0}, rect->sizeDelta, anchor);
}

bool HouseAdvertising::IsLoaded(const std::string& unit) const {
    for (const std::string& u : _loadedUnits) {
        if (u == unit) return true;
    }
    return false;
}
