#include "Scene/Screens/ScreenKit.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace {

using engine::ui::RectTransform;

engine::GameObject& Element(engine::Scene& s, engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, at, size, {0.5f, 0.5f});
    return o;
}

engine::ui::NavigationScope& ScopeOf(engine::GameObject& screen) {
    if (auto* scope = screen.GetComponent<engine::ui::NavigationScope>()) return *scope;
    return screen.AddComponent<engine::ui::NavigationScope>();
}

engine::ui::Image& Backing(engine::GameObject& o, glm::vec4 color, bool takesPointers) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = takesPointers;
    return image;
}

glm::vec4 LookColor(ScreenKit::Look look) {
    switch (look) {
    case ScreenKit::Look::Secondary: return ScreenKit::kSecondary;
    case ScreenKit::Look::Danger: return ScreenKit::kDanger;
    case ScreenKit::Look::Primary: break;
    }
    return ScreenKit::kPrimary;
}

glm::vec4 LabelColor(ScreenKit::Look look) { return look == ScreenKit::Look::Primary ? ScreenKit::kInk : ScreenKit::kText; }

} // namespace

engine::GameObject& ScreenKit::Canvas(engine::Scene& s, const char* name, int sortOrder) {
    engine::GameObject& o = s.CreateObject(name);
    o.AddComponent<engine::ui::Canvas>().sortOrder = sortOrder;
    return o;
}

engine::GameObject& ScreenKit::Screen(engine::Scene& s, engine::GameObject& canvas, const char* name, float dim) {
    engine::GameObject& o = s.CreateObject(name, &canvas);
    o.AddComponent<RectTransform>().Stretch();
    Backing(o, {0.02f, 0.02f, 0.06f, dim}, true);
    return o;
}

engine::GameObject& ScreenKit::Window(engine::Scene& s, engine::GameObject& parent, const char* name, const char* title,
                                      glm::vec2 size, glm::vec2 at) {
    engine::GameObject& o = Element(s, parent, name, at, size);
    Backing(o, kPanelEdge, true);
    engine::GameObject& inner = s.CreateObject("Body", &o);
    inner.AddComponent<RectTransform>().Stretch({0, 0}, {1, 1}, {6, 6}, {6, 6});
    Backing(inner, kPanel, false);
    if (title && *title) {
        Label(s, o, "Title", title, {0, -size.y * 0.5f + 80}, {size.x - 80, 110}, 72).color = kText;
    }
    return o;
}

engine::ui::Button& ScreenKit::Button(engine::Scene& s, engine::GameObject& parent, const char* name, const char* label,
                                      glm::vec2 at, glm::vec2 size, Look look) {
    size.y = std::max(size.y, kMinControlHeight);
    engine::GameObject& o = Element(s, parent, name, at, size);
    Backing(o, LookColor(look), true);
    auto& button = o.AddComponent<engine::ui::Button>();
    Label(s, o, "Label", label, {0, 0}, size, 54).color = LabelColor(look);
    return button;
}

engine::ui::Button& ScreenKit::IconButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                                          const char* iconSprite, glm::vec2 at, float size) {
    size = std::max(size, kMinControlHeight);
    engine::GameObject& o = Element(s, parent, name, at, {size, size});
    Backing(o, kSecondary, true);
    auto& button = o.AddComponent<engine::ui::Button>();
    Picture(s, o, "Icon", iconSprite, {0, 0}, {size * 0.6f, size * 0.6f}).raycastTarget = false;
    return button;
}

engine::ui::Text& ScreenKit::Label(engine::Scene& s, engine::GameObject& parent, const char* name, const char* text,
                                   glm::vec2 at, glm::vec2 size, int fontSize, engine::ui::TextAnchor anchor) {
    engine::GameObject& o = Element(s, parent, name, at, size);
    auto& label = o.AddComponent<engine::ui::Text>();
    label.SetText(text ? text : "");
    label.SetFontSize(fontSize);
    label.SetAlignment(anchor);
    label.color = kText;
    label.raycastTarget = false;
    return label;
}

engine::ui::Toggle& ScreenKit::Toggle(engine::Scene& s, engine::GameObject& parent, const char* name, const char* label,
                                      glm::vec2 at, float width) {
    const float h = kMinControlHeight;
    engine::GameObject& row = Element(s, parent, name, at, {width, h});
    Backing(row, {1, 1, 1, 0.0f}, true);
    engine::GameObject& box = Element(s, row, "Box", {-width * 0.5f + h * 0.5f, 0}, {h * 0.75f, h * 0.75f});
    auto& boxImage = Backing(box, kSecondary, false);
    engine::GameObject& mark = Element(s, box, "Check", {0, 0}, {h * 0.45f, h * 0.45f});
    auto& markImage = Backing(mark, kPrimary, false);
    Label(s, row, "Label", label, {h * 0.5f + 10, 0}, {width - h - 20, h}, 54, engine::ui::TextAnchor::MiddleLeft);
    auto& toggle = row.AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = &boxImage;
    toggle.graphic = &markImage;
    return toggle;
}

engine::ui::Slider& ScreenKit::Slider(engine::Scene& s, engine::GameObject& parent, const char* name, const char* label,
                                      glm::vec2 at, float width) {
    const float h = kMinControlHeight;
    const float labelWidth = 300;
    engine::GameObject& row = Element(s, parent, name, at, {width, h});
    Label(s, row, "Label", label, {-width * 0.5f + labelWidth * 0.5f, 0}, {labelWidth, h}, 54,
          engine::ui::TextAnchor::MiddleLeft);
    const float trackWidth = width - labelWidth - 40;
    engine::GameObject& track = Element(s, row, "Track", {width * 0.5f - trackWidth * 0.5f - 20, 0}, {trackWidth, h});
    Backing(track, {1, 1, 1, 0.0f}, true);
    engine::GameObject& groove = Element(s, track, "Groove", {0, 0}, {trackWidth, 24});
    Backing(groove, kSecondary, false);
    engine::GameObject& fill = s.CreateObject("Fill", &groove);
    fill.AddComponent<RectTransform>().Stretch();
    Backing(fill, kPrimary, false);
    engine::GameObject& handleArea = s.CreateObject("Handle Area", &track);
    handleArea.AddComponent<RectTransform>().Stretch();
    engine::GameObject& handle = s.CreateObject("Handle", &handleArea);
    handle.AddComponent<RectTransform>().Place({0, 0.5f}, {0, 0}, {70, 70}, {0.5f, 0.5f});
    auto& handleImage = Backing(handle, kText, false);
    auto& slider = track.AddComponent<engine::ui::Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    slider.targetGraphic = &handleImage;
    return slider;
}

engine::ui::InputField& ScreenKit::Field(engine::Scene& s, engine::GameObject& parent, const char* name,
                                         const char* placeholder, glm::vec2 at, glm::vec2 size) {
    size.y = std::max(size.y, kMinControlHeight);
    engine::GameObject& o = Element(s, parent, name, at, size);
    Backing(o, kInk, true);
    auto& hint = Label(s, o, "Placeholder", placeholder, {0, 0}, {size.x - 40, size.y}, 54,
                       engine::ui::TextAnchor::MiddleLeft);
    hint.color = kTextDim;
    auto& text = Label(s, o, "Text", "", {0, 0}, {size.x - 40, size.y}, 58, engine::ui::TextAnchor::MiddleLeft);
    auto& field = o.AddComponent<engine::ui::InputField>();
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caretColor = kPrimary;
    return field;
}

engine::ui::Image& ScreenKit::Picture(engine::Scene& s, engine::GameObject& parent, const char* name, const char* sprite,
                                      glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = Element(s, parent, name, at, size);
    auto& image = o.AddComponent<engine::ui::Image>();
    image.sprite = engine::Sprite::Load(s.engine(), sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::ui::Image& ScreenKit::Fill(engine::Scene& s, engine::GameObject& parent, const char* name, glm::vec4 color,
                                   glm::vec2 at, glm::vec2 size) {
    return Backing(Element(s, parent, name, at, size), color, false);
}

void ScreenKit::SetBack(engine::GameObject& screen, engine::ui::Button& back) {
    // Going back works the button as a click would, so a greyed-out or hidden back button holds the player.
    ScopeOf(screen).onBack.Add([button = engine::Handle<engine::ui::Button>(back)] {
        if (engine::ui::Button* b = button.Get()) b->OnNavigationPress();
    });
}

void ScreenKit::SetFirst(engine::GameObject& screen, engine::ui::Selectable& first) {
    ScopeOf(screen).firstSelected = first;
}
