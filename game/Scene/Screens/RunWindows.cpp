#include "Scene/Screens/RunWindows.h"

#include "Code/World/Game.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject& Window(engine::Scene& s, engine::GameObject& canvas, const char* name, const char* title) {
    engine::GameObject& o = s.CreateObject(name, &canvas);
    o.AddComponent<engine::ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {900, 420}, {0.5f, 0.5f});
    o.AddComponent<engine::ui::Image>().color = {0.10f, 0.09f, 0.20f, 0.92f};
    engine::GameObject& label = s.CreateObject("Title", &o);
    label.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetText(title);
    text.SetFontSize(72);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.raycastTarget = false;
    o.SetActive(false);
    return o;
}

} // namespace

void RunWindows::Build(engine::Scene& s, Game& game) {
    engine::GameObject& canvas = s.CreateObject("Windows Canvas");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 30;
    engine::GameObject& offer = Window(s, canvas, "AdvertisingWindow", "Continue?");
    offer.FindChild("Title")->GetComponent<engine::ui::RectTransform>()->Stretch({0, 0}, {1, 0.5f});
    // Watching the advertisement is what the offer asks; the advertisement is the Ads object's.
    if (engine::GameObject* ads = s.Find("Ads")) {
        ScreenKit::Button(s, offer, "Watch", "Watch an ad", {0, 100}).BindMessage(*ads, "LoadAd");
    }
    game.advertising = &offer;
    game.deadMenu = &Window(s, canvas, "DeadMenu", "Game over");
}
