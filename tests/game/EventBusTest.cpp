// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "GameFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks the event bus by adding small recording listeners, raising an event through its static
// call and comparing the log they leave. The first tests settle what a raise does when a handler
// adds, removes or throws midway. The later ones load a scene with a real Game and watch its
// portal handler come and go with the scene. Handlers live on static members of EventBus, so a
// test depends on GameFixture emptying the bus before and after it.
struct Listener {
    std::string name;
    std::vector<std::string>* calls;
    Listener* removeOnCall = nullptr;
    Listener* addOnCall = nullptr;
    bool throwOnCall = false;
    void OnSound(float v) {
        calls->push_back(name + " " + std::to_string(static_cast<int>(v)));
        // The call is logged before this, so a listener that removes itself or throws still shows
        // up in the log for that raise.
        if (removeOnCall) EventBus::setSound.Remove(removeOnCall, &Listener::OnSound);
        if (addOnCall) EventBus::setSound.Add(addOnCall, &Listener::OnSound);
        if (throwOnCall) throw std::runtime_error("listener failed");
    }
    void OnSkin(const std::string& skin, EventBus::TargetSwitch t) {
        calls->push_back(name + " " + skin + " " + std::to_string(static_cast<int>(t)));
    }
};

class Bus : public GameFixture {
protected:
    std::vector<std::string> calls;
    // All three write into one log, which is what makes the order between listeners visible.
    Listener a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
};

TEST_F(Bus, HandlersAreCalledInTheOrderAddedWithTheArguments) {
    EventBus::skinSwitch.Add(&b, &Listener::OnSkin);
    EventBus::skinSwitch.Add(&a, &Listener::OnSkin);
    EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
    EXPECT_EQ(calls, (std::vector<std::string>{"b CityApocalypse 2", "a CityApocalypse 2"}));
}

// The first raise logs c although a has just removed it, so removal takes effect from the next
// raise. By then b and c are both gone and a alone answers.
TEST_F(Bus, ARaiseCallsTheHandlersItBeganWithEvenWhenOneRemovesAnother) {
    EventBus::setSound.Add(&a, &Listener::OnSound);
    EventBus::setSound.Add(&b, &Listener::OnSound);
    EventBus::setSound.Add(&c, &Listener::OnSound);
    a.removeOnCall = &c; // removes a later one
    b.removeOnCall = &b; // removes itself
    EventBus::SetSound(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a 1", "b 1", "c 1"}));
    calls.clear();
    a.removeOnCall = nullptr;
    EventBus::SetSound(2);
    EXPECT_EQ(calls, std::vector<std::string>{"a 2"});
}

TEST_F(Bus, AHandlerAddedDuringARaiseIsFirstCalledByTheNext) {
    EventBus::setSound.Add(&a, &Listener::OnSound);
    a.addOnCall = &b;
    EventBus::SetSound(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a 1"});
    // Cleared so that the second raise does not add b once more.
    a.addOnCall = nullptr;
    calls.clear();
    EventBus::SetSound(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a 2", "b 2"}));
}

TEST_F(Bus, AFailingHandlerEndsTheRaiseAndTheErrorReachesTheRaiser) {
    EventBus::setSound.Add(&a, &Listener::OnSound);
    EventBus::setSound.Add(&b, &Listener::OnSound);
    a.throwOnCall = true;
    EXPECT_THROW(EventBus::SetSound(3), std::runtime_error);
    // The log ends at a: b, added after it, is not reached once a throws.
    EXPECT_EQ(calls, std::vector<std::string>{"a 3"});
}

// A handler is matched by its event, object and method together. Here b shares a's method but was
// not added, and a was added to another event, so neither removal may touch a's entry.
TEST_F(Bus, RemovingAHandlerThatIsNotThereChangesNothing) {
    EventBus::setSound.Add(&a, &Listener::OnSound);
    EventBus::setSound.Remove(&b, &Listener::OnSound);
    EventBus::skinSwitch.Remove(&a, &Listener::OnSkin);
    EventBus::SetSound(4);
    EXPECT_EQ(calls, std::vector<std::string>{"a 4"});
}

TEST_F(Bus, RaisingWithNobodyListeningDoesNothing) {
    EXPECT_NO_THROW(EventBus::GetEndGame());
    EXPECT_NO_THROW(EventBus::GetAutoTargeting());
    EXPECT_NO_THROW(EventBus::GetPortal(CameraEffect::Borders::End));
}

TEST_F(Bus, APortalStopsTheWorldWhateverItsBorders) {
    Game* game = nullptr;
    Load([&](engine::Scene& s) {
        s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
        game = &s.CreateObject("Game").AddComponent<Game>();
    });
    for (auto borders :
         {CameraEffect::Borders::Base, CameraEffect::Borders::Boss, CameraEffect::Borders::End}) {
        // Set again for each border value; otherwise the zeros left by the first portal would let
        // the other two pass without doing anything.
        game->objectSpeed = 5;
        game->objectSpeedBooster = 2;
        EventBus::GetPortal(borders);
        EXPECT_EQ(game->objectSpeed, 0);
        EXPECT_EQ(game->objectSpeedBooster, 0);
    }
}

TEST_F(Bus, AfterAReloadOnlyTheNewScenesServicesListen) {
    Load([](engine::Scene& s) {
        s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
        s.CreateObject("Game").AddComponent<Game>();
    });
    EXPECT_EQ(EventBus::portal.size(), 1u);
    engine.LoadScene(0);
    Frames(1);
    // A count of 2 would mean that the old scene's Game was still listening beside the new one.
    EXPECT_EQ(EventBus::portal.size(), 1u);
    engine.Shutdown();
    EXPECT_EQ(EventBus::portal.size(), 0u);
}

// Destroyed at once, the run controller hears no destruction hook; its portal
// handler used to stay on the bus and be called on freed memory.
TEST_F(Bus, ARunControllerDestroyedAtOnceLeavesTheBus) {
    Load([](engine::Scene& s) {
        s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
        s.CreateObject("Game").AddComponent<Game>();
    });
    engine.scene().DestroyImmediate(*engine.scene().Find("Game"));
    Frames(1);
    EXPECT_EQ(EventBus::portal.size(), 0u);
    EXPECT_NO_THROW(EventBus::GetPortal(CameraEffect::Borders::Base));
}

} // namespace
