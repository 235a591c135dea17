// SPDX-License-Identifier: GPL-3.0-or-later
// The skin switch changes looks by resource path; the background follows the portals.
#include "StreetFixture.h"

#include "Code/Utilits/EventBus.h"
#include "Code/World/BackGroundControler.h"
#include "Code/World/Skiner.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace streettest;

namespace {

// These tests send skin and portal events through EventBus and look at what the listening
// components then show. A skin switch acts within the call, so its result is read with no frame in
// between, while a portal's picture needs frames to pass. The object's name and the switch's
// target together decide whether anything changes and which resource path is used. The expected
// names are full paths, which ties the tests to the folders of the shipped assets.
class Skins : public StreetFixture {
protected:
    // Set before any scene is built, since the skins' pictures and controllers are looked up by
    // path under this root.
    Skins() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }

    // The name matters, as it selects what the switch does to the object. Skiner goes on last,
    // when the renderer and any animator are already in place.
    engine::GameObject& Skinned(engine::Scene& s, const char* name, bool animated = false) {
        engine::GameObject& o = s.CreateObject(name);
        o.AddComponent<engine::SpriteRenderer>();
        if (animated) o.AddComponent<engine::Animator>();
        o.AddComponent<Skiner>();
        return o;
    }
    // An empty string stands for no picture, which is how the tests see that a switch left the
    // object alone. The object must have a SpriteRenderer.
    static std::string SpriteOf(const engine::GameObject& o) {
        const auto& sprite = o.GetComponent<engine::SpriteRenderer>()->sprite;
        return sprite ? sprite->name() : "";
    }
};

TEST_F(Skins, TheWorldTakesThePictureOfItsNameFromTheChosenFolder) {
    engine::GameObject* pit = nullptr;
    engine::GameObject* flor = nullptr;
    engine::GameObject* other = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        pit = &Skinned(s, "Pit left");
        flor = &Skinned(s, "Flor");
        // Lamp is no name the skins cover, so it must stay without a picture while its neighbours
        // change.
        other = &Skinned(s, "Lamp");
    });
    EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
    EXPECT_EQ(SpriteOf(*pit), "Images/Skins/ApocalypseSkin/Pit left");
    EXPECT_EQ(SpriteOf(*flor), "Images/Skins/ApocalypseSkin/Flor");
    EXPECT_EQ(SpriteOf(*other), "");
    // A second switch must replace the first one's picture, not only fill an empty renderer.
    EventBus::GetSkin("Default", EventBus::TargetSwitch::NonPlayer);
    EXPECT_EQ(SpriteOf(*pit), "Images/Skins/DefaultSkin/Pit left");
}

TEST_F(Skins, SwitchesThatDoNotConcernAnObjectChangeNothing) {
    engine::GameObject* pit = nullptr;
    engine::GameObject* notVisual = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        pit = &Skinned(s, "Pit left");
        // The name only begins like the player's Visual, so it shows that the whole name has to
        // match.
        notVisual = &Skinned(s, "Visual2", true);
    });
    // Each pair fails in its own way: a character's name sent to the world, the city skin sent to
    // the targets All and Decor, and a character sent to the player, which concerns neither object
    // here.
    for (auto [name, target] : {std::pair{"Girl", EventBus::TargetSwitch::NonPlayer},
                                std::pair{"CityApocalypse", EventBus::TargetSwitch::All},
                                std::pair{"CityApocalypse", EventBus::TargetSwitch::Decor},
                                std::pair{"Man", EventBus::TargetSwitch::Player}}) {
        EventBus::GetSkin(name, target);
    }
    EXPECT_EQ(SpriteOf(*pit), "");
    EXPECT_EQ(notVisual->GetComponent<engine::Animator>()->controller(), nullptr);
    EXPECT_EQ(log.Count("Visual2"), 0);
}

TEST_F(Skins, ThePlayersVisualTakesTheChosenCharacter) {
    engine::GameObject* visual = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) { visual = &Skinned(s, "Visual", true); });
    EventBus::GetSkin("Man", EventBus::TargetSwitch::Player);
    const auto& controller = visual->GetComponent<engine::Animator>()->controller();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name(), "Animators/Man");
    // The switch is logged once for the visual, where the ignored switches above leave no entry.
    EXPECT_EQ(log.Count("Visual"), 1);
}

TEST_F(Skins, MinotaursTakeTheirControllerFromTheSkinFolder) {
    engine::GameObject* minotaur = nullptr;
    engine::GameObject* shot = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        minotaur = &Skinned(s, "MinotaurSecondFlor", true);
        shot = &Skinned(s, "MinotaurBoolet", true);
    });
    // Reads the controller afresh on each call, so the same helper serves after both switches; no
    // controller gives an empty string instead of a null access.
    const auto controllerOf = [](engine::GameObject* o) {
        const auto& c = o->GetComponent<engine::Animator>()->controller();
        return c ? c->name() : std::string();
    };
    // The controllers are shipped in the skins' folders, found by the folder's path.
    EventBus::GetSkin("Default", EventBus::TargetSwitch::NonPlayer);
    // The controller's file is not named after the object: MinotaurSecondFlor takes
    // MinotaurDefault, the skin's word being added to the unit's.
    EXPECT_EQ(controllerOf(minotaur), "Images/Skins/DefaultSkin/Units/MinotaurDefault");
    EXPECT_EQ(controllerOf(shot), "Images/Skins/DefaultSkin/Units/MinotaurBooletDefault");
    EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
    EXPECT_EQ(controllerOf(minotaur), "Images/Skins/ApocalypseSkin/Units/MinotaurApocalypse");
    // The shot's file ends in Apocalupse and the minotaur's in Apocalypse; the paths are compared
    // letter by letter, so each must keep its own spelling.
    EXPECT_EQ(controllerOf(shot), "Images/Skins/ApocalypseSkin/Units/MinotaurBooletApocalupse");
}

TEST_F(Skins, TheBackgroundShowsTheAreasPictureFourSecondsAfterEachPortal) {
    engine::ui::Image* image = nullptr;
    BackGroundControler* controler = nullptr;
    // The three sprites have no texture, as nothing is drawn; the checks compare the shared
    // pointers, so only their identity counts.
    auto base =
        std::make_shared<engine::Sprite>("base", nullptr, glm::vec4(0, 0, 1, 1), glm::vec2(0.5f), 100.0f);
    auto boss =
        std::make_shared<engine::Sprite>("boss", nullptr, glm::vec4(0, 0, 1, 1), glm::vec2(0.5f), 100.0f);
    auto end =
        std::make_shared<engine::Sprite>("end", nullptr, glm::vec4(0, 0, 1, 1), glm::vec2(0.5f), 100.0f);
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        engine::GameObject& canvas = s.CreateObject("Background Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& sky = s.CreateObject("BackGround", &canvas);
        sky.AddComponent<engine::ui::RectTransform>();
        image = &sky.AddComponent<engine::ui::Image>();
        controler = &sky.AddComponent<BackGroundControler>();
        controler->baseBackGround = base;
        controler->bossBackGround = boss;
        controler->endBackGround = end;
    });
    // Gives the image a known picture, so that the check before the first change compares against
    // something set.
    image->sprite = base;
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    Frames(60);
    EventBus::GetPortal(CameraEffect::Borders::End);
    // The first portal is at frame 0 and the second at frame 60. This stops at frame 230, ten
    // short of the first one's four seconds at 240; the next stop, 250, is ten past it, and the
    // last, 310, is ten past the second's 300. The margins keep the test off the exact frame.
    Frames(60 * 3 - 10);
    EXPECT_EQ(image->sprite, base);
    Frames(20);
    // The second portal has long passed by now, so it must neither restart the first wait nor
    // replace the picture that wait will show.
    EXPECT_EQ(image->sprite, boss) << "the first routine applies its own picture";
    Frames(60);
    EXPECT_EQ(image->sprite, end) << "and the second its own";
}

TEST_F(Skins, TheScreenBackgroundTakesTheSkinsPicture) {
    engine::ui::Image* image = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        engine::GameObject& canvas = s.CreateObject("Background Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& sky = s.CreateObject("BackGround", &canvas);
        sky.AddComponent<engine::ui::RectTransform>();
        // Here the picture goes to a UI Image, so the object is built by hand: Skinned would give
        // it a SpriteRenderer.
        image = &sky.AddComponent<engine::ui::Image>();
        sky.AddComponent<Skiner>();
    });
    EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->name(), "Images/Skins/ApocalypseSkin/BackGround");
}

} // namespace
