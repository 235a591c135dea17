// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Screens/ScreenKit.h"

#include "Code/Ui/ListenerKey.h"
#include "Code/Ui/ScreenTrace.h"

#include "Code/Sound/UI_sounds.h"
#include "Code/Ui/BoundMessage.h"
#include "Code/Ui/GuiPointerListener.h"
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
#include <cstdio>
#include <string>

namespace {

using engine::ui::RectTransform;

// The sizes scripts/art/ui.py draws buttons, windows and grooves at: a stretched picture would
// distort its rounded corners, so other sizes get a plain rectangle.
constexpr glm::ivec2 kButtonArt[] = {{520, 130}, {800, 130}, {320, 120}};
// A window size missing here still works but gets the plain two-colour frame. Adding a size needs
// both an entry and a picture under the matching name, such as "Window 1000x640".
constexpr glm::ivec2 kWindowArt[] = {{900, 860},   {1300, 820}, {1300, 900}, {1300, 760}, {1760, 1000},
                                     {1300, 1040}, {1300, 800}, {1000, 640}, {1100, 700}, {1880, 1060}};
// Only widths are listed, because Slider makes each groove 28 units high.
constexpr int kGrooveArt[] = {560, 700};
constexpr const char* kArt = "Images/Ui/Screens/";

// True only when both sides match a listed size exactly. Whole numbers of this size are exact as
// floats, so {520, 130} matches, while {520.5, 130} does not and falls back to a plain colour.
template <size_t N> bool Drawn(const glm::ivec2 (&sizes)[N], glm::vec2 size) {
    return std::any_of(std::begin(sizes), std::end(sizes),
                       [&](glm::ivec2 s) { return glm::vec2(s) == size; });
}

// Builds the picture's path from the piece and its size: "Window" at {900, 860} gives
// "Images/Ui/Screens/Window 900x860". The casts drop fractions, and a path over 95 characters
// would be cut short by snprintf.
std::string SizedArt(const char* piece, glm::vec2 size) {
    char name[96];
    std::snprintf(name, sizeof name, "%s%s %dx%d", kArt, piece, static_cast<int>(size.x),
                  static_cast<int>(size.y));
    return name;
}

// Anchors and pivots the new object at the centre, so positions in this kit are offsets from the
// parent's middle to the element's own middle, with negative y towards the top. The RectTransform
// added here is what WithIcon later reads and changes.
engine::GameObject& Element(engine::Scene& s, engine::GameObject& parent, const char* name, glm::vec2 at,
                            glm::vec2 size) {
    engine::GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, at, size, {0.5f, 0.5f});
    return o;
}

// Creates the scope on first use and finds it again afterwards, so SetBack, SetFirst and
// KeepOnSystemBack share one scope per screen and may come in any order.
engine::ui::NavigationScope& ScopeOf(engine::GameObject& screen) {
    if (auto* scope = screen.GetComponent<engine::ui::NavigationScope>()) return *scope;
    return screen.AddComponent<engine::ui::NavigationScope>();
}

// The pointer flag is separate from the colour: Toggle and Slider pass an alpha of zero with the
// flag on, to get an invisible area that can still be pressed.
engine::ui::Image& Backing(engine::GameObject& o, glm::vec4 color, bool takesPointers) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = takesPointers;
    return image;
}

// A backing drawn by the art when it exists, the plain colour otherwise.
engine::ui::Image& ArtBacking(engine::Scene& s, engine::GameObject& o, const std::string& art, bool drawn,
                              glm::vec4 color, bool takesPointers) {
    // White lets the picture keep its own colours. Without a picture the sprite is not loaded at
    // all, so callers may pass a path for a size that has no art.
    auto& image = Backing(o, drawn ? glm::vec4{1, 1, 1, 1} : color, takesPointers);
    if (drawn) image.sprite = engine::Sprite::Load(s.engine(), art);
    return image;
}

// Primary leaves the switch for the last return, which also answers any value outside the enum.
// With no default case, a compiler can warn when a new look is left out.
const char* LookName(ScreenKit::Look look) {
    switch (look) {
    case ScreenKit::Look::Secondary:
        return "ButtonSecondary";
    case ScreenKit::Look::Danger:
        return "ButtonDanger";
    case ScreenKit::Look::Primary:
        break;
    }
    return "ButtonPrimary";
}

// Follows the same cases as LookName, so a new look needs an entry in both; this colour shows only
// where the button's size has no picture.
glm::vec4 LookColor(ScreenKit::Look look) {
    switch (look) {
    case ScreenKit::Look::Secondary:
        return ScreenKit::kSecondary;
    case ScreenKit::Look::Danger:
        return ScreenKit::kDanger;
    case ScreenKit::Look::Primary:
        break;
    }
    return ScreenKit::kPrimary;
}

glm::vec4 LabelColor(ScreenKit::Look look) {
    return look == ScreenKit::Look::Primary ? ScreenKit::kInk : ScreenKit::kText;
}

// Pressed a control darkens; greyed out it fades to the panel.
void Tints(engine::ui::Selectable& control) {
    control.pressedTint = {0.72f, 0.76f, 0.86f, 1};
    control.disabledTint = {0.55f, 0.55f, 0.62f, 0.6f};
}

// Every control the player works clicks, through the one interface cue on its object. Added
// before any binding of the screens, so the click is asked for ahead of what the press does.
engine::Handle<UI_sounds> Clicker(engine::Component& control) {
    // An object keeps a single cue however often this is called. A handle is returned, not a
    // pointer, because the listeners keep it for as long as the control lives.
    engine::GameObject& o = control.gameObject();
    if (UI_sounds* cue = o.GetComponent<UI_sounds>()) return cue;
    return &o.AddComponent<UI_sounds>();
}

void Clicks(engine::ui::Button& button) {
    // The handle is looked up at each press, so if the cue has been destroyed the click is
    // silently skipped.
    button.AddListener([cue = Clicker(button)] {
        if (UI_sounds* c = cue.Get()) c->UI_click();
    });
}

void Clicks(engine::ui::Toggle& toggle) {
    toggle.onClick.Add([cue = Clicker(toggle)] {
        if (UI_sounds* c = cue.Get()) c->UI_click();
    });
}

// A pointer listener drawn as a button clicks like one, while its key says it can be pressed.
void Clicks(GuiPointerListener& listener, ListenerKey& key) {
    listener.OnClick.Add([cue = Clicker(listener),
                          control = engine::Handle<ListenerKey>(key)](const engine::ui::PointerEventData&) {
        // The key is asked at the moment of the press, so greying it out later silences the click
        // without rebinding. Only a key that exists and refuses does so; if the key is gone, the
        // click still sounds.
        const ListenerKey* k = control.Get();
        if (k && !k->interactable()) return;
        if (UI_sounds* c = cue.Get()) c->UI_click();
    });
}

// Keeps the target and message as plain data beside the control, next to the binding itself. Each
// call adds its own component, so a button sent two messages, like Support in the options, gets
// two records.
void Record(engine::Component& control, engine::GameObject& target, const char* message) {
    auto& bound = control.gameObject().AddComponent<BoundMessage>();
    bound.target = target;
    bound.message = message;
}

} // namespace

engine::GameObject& ScreenKit::Canvas(engine::Scene& s, const char* name, int sortOrder) {
    engine::GameObject& o = s.CreateObject(name);
    o.AddComponent<engine::ui::Canvas>().sortOrder = sortOrder;
    return o;
}

// Makes a full-size layer under the canvas and returns it active, so a screen that should start
// hidden must be switched off by its builder. dim is the opacity of the dark backing: the main
// menu passes 1.0 to cover everything behind it, the game-over window 0.65 to let the run show
// through.
engine::GameObject& ScreenKit::Screen(engine::Scene& s, engine::GameObject& canvas, const char* name,
                                      float dim) {
    engine::GameObject& o = s.CreateObject(name, &canvas);
    o.AddComponent<RectTransform>().Stretch();
    // Takes pointers whatever the opacity, so a press beside the window stops here and does not
    // reach the controls underneath.
    Backing(o, {0.02f, 0.02f, 0.06f, dim}, true);
    o.AddComponent<ScreenTrace>();
    return o;
}

// Places the frame, drawn or plain, and then the title on it. The returned object is the frame
// itself, so whatever callers add is positioned from the window's middle.
engine::GameObject& ScreenKit::Window(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* title, glm::vec2 size, glm::vec2 at) {
    engine::GameObject& o = Element(s, parent, name, at, size);
    if (Drawn(kWindowArt, size)) {
        ArtBacking(s, o, SizedArt("Window", size), true, kPanel, true);
    } else {
        // The plain frame is two rectangles: the outer in the edge colour and a body inset by 8
        // units on each side, which leaves an 8-unit border. The body ignores pointers because the
        // outer one already takes them.
        Backing(o, kPanelEdge, true);
        engine::GameObject& inner = s.CreateObject("Body", &o);
        inner.AddComponent<RectTransform>().Stretch({0, 0}, {1, 1}, {8, 8}, {8, 8});
        Backing(inner, kPanel, false);
    }
    // A null or empty title creates no "Title" child, so a caller that looks the child up, as the
    // name form does, has to pass words. In a window 820 high the title is centred at -410 + 84 =
    // -326.
    if (title && *title) {
        // In the title bar, the top 150 units of the frame.
        Label(s, o, "Title", title, {0, -size.y * 0.5f + 84}, {size.x - 80, 110}, 72).color = kText;
    }
    return o;
}

// The click is bound before the button is returned, so it comes ahead of any message the caller
// binds with Send.
engine::ui::Button& ScreenKit::Button(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* label, glm::vec2 at, glm::vec2 size, Look look) {
    engine::ui::Image& face = ButtonFace(s, parent, name, label, at, size, look);
    auto& button = face.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    Tints(button);
    Clicks(button);
    return button;
}

// Looks like Button but carries a GuiPointerListener for callers that bind their own handlers. The
// ListenerKey on the same object holds the face and tints, and decides whether a press clicks.
GuiPointerListener& ScreenKit::Listener(engine::Scene& s, engine::GameObject& parent, const char* name,
                                        const char* label, glm::vec2 at, glm::vec2 size, Look look) {
    engine::ui::Image& face = ButtonFace(s, parent, name, label, at, size, look);
    auto& listener = face.gameObject().AddComponent<GuiPointerListener>();
    auto& key = face.gameObject().AddComponent<ListenerKey>();
    key.targetGraphic = &face;
    Tints(key);
    Clicks(listener, key);
    return listener;
}

engine::ui::Image& ScreenKit::ButtonFace(engine::Scene& s, engine::GameObject& parent, const char* name,
                                         const char* label, glm::vec2 at, glm::vec2 size, Look look) {
    // Raised before the art is looked up, so the picture is chosen for the height the button
    // really gets and not the one asked for.
    size.y = std::max(size.y, kMinControlHeight);
    engine::GameObject& o = Element(s, parent, name, at, size);
    const bool drawn = Drawn(kButtonArt, size);
    auto& face = ArtBacking(s, o, SizedArt(LookName(look), size), drawn, LookColor(look), true);
    // The drawn face is its upper part; the shaded foot lies under it.
    Label(s, o, "Label", label, {0, drawn ? -7.0f : 0.0f}, {size.x - 40, size.y}, 54).color =
        LabelColor(look);
    return face;
}

// A square button with a picture in place of words. One round picture serves every size, so no
// size list is consulted; at size 150 the icon is 150 * 0.6 = 90 units wide.
engine::ui::Button& ScreenKit::IconButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                                          const char* iconSprite, glm::vec2 at, float size) {
    size = std::max(size, kMinControlHeight);
    engine::GameObject& o = Element(s, parent, name, at, {size, size});
    auto& face = ArtBacking(s, o, std::string(kArt) + "Round", true, kSecondary, true);
    auto& button = o.AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    Tints(button);
    Clicks(button);
    Picture(s, o, "Icon", iconSprite, {0, -3}, {size * 0.6f, size * 0.6f}).raycastTarget = false;
    return button;
}

// Puts an icon at the left end and moves the label aside. It expects an object made by ButtonFace,
// with a RectTransform and a "Label" child. On a 520-wide button the icon is centred at -260 + 30
// + 42 = -188 and ends at -146; the label is centred at 52 and is 356 wide, from -126 to 230,
// which leaves a gap of 20 before it and 30 after.
void ScreenKit::WithIcon(engine::Scene& s, engine::Component& button, const char* iconSprite) {
    engine::GameObject& o = button.gameObject();
    const glm::vec2 size = o.GetComponent<RectTransform>()->sizeDelta;
    const float icon = 84;
    Picture(s, o, "Icon", iconSprite, {-size.x * 0.5f + 30 + icon * 0.5f, -7}, {icon, icon});
    for (engine::GameObject* child : o.children()) {
        if (child->name() != "Label") continue;
        auto* rect = child->GetComponent<RectTransform>();
        // Only x changes: the label's y may hold the small lift ButtonFace gives it on a drawn
        // face.
        rect->SetAnchoredPosition({icon * 0.5f + 10, rect->anchoredPosition().y});
        rect->sizeDelta.x = size.x - icon - 80;
    }
}

engine::ui::Text& ScreenKit::Label(engine::Scene& s, engine::GameObject& parent, const char* name,
                                   const char* text, glm::vec2 at, glm::vec2 size, int fontSize,
                                   engine::ui::TextAnchor anchor) {
    engine::GameObject& o = Element(s, parent, name, at, size);
    auto& label = o.AddComponent<engine::ui::Text>();
    // Authored words are drawn in the player's language; a label the code fills later (a name,
    // a number, a line looked up from data) starts empty.
    if (text && *text) label.SetTranslated(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(anchor);
    label.color = kText;
    // Words let pointers through, so pressing a button's label presses the button under it.
    label.raycastTarget = false;
    return label;
}

// The Toggle sits on the row, whose invisible backing takes pointers, so pressing the label works
// as well as pressing the box.
engine::ui::Toggle& ScreenKit::Toggle(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* label, glm::vec2 at, float width) {
    const float h = kMinControlHeight;
    engine::GameObject& row = Element(s, parent, name, at, {width, h});
    Backing(row, {1, 1, 1, 0.0f}, true);
    engine::GameObject& box = Element(s, row, "Box", {-width * 0.5f + h * 0.5f, 0}, {90, 90});
    auto& boxImage = ArtBacking(s, box, std::string(kArt) + "CheckBox", true, kSecondary, false);
    engine::GameObject& mark = Element(s, box, "Check", {0, 0}, {90, 90});
    auto& markImage = ArtBacking(s, mark, std::string(kArt) + "CheckMark", true, kPrimary, false);
    // The box has a square of side h at the row's left end; the label starts 20 units after that
    // square and runs to the row's right edge.
    Label(s, row, "Label", label, {h * 0.5f + 10, 0}, {width - h - 20, h}, 54,
          engine::ui::TextAnchor::MiddleLeft);
    auto& toggle = row.AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = &boxImage;
    toggle.graphic = &markImage;
    Tints(toggle);
    Clicks(toggle);
    return toggle;
}

// Lays a 300-unit label on the left and the track on the right. For a width of 940 the track is
// 940 - 300 - 40 = 600 and the groove 560, which has a picture; a width of 1080 gives 700, the
// other drawn groove.
engine::ui::Slider& ScreenKit::Slider(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* label, glm::vec2 at, float width) {
    const float h = kMinControlHeight;
    const float labelWidth = 300;
    engine::GameObject& row = Element(s, parent, name, at, {width, h});
    Label(s, row, "Label", label, {-width * 0.5f + labelWidth * 0.5f, 0}, {labelWidth, h}, 54,
          engine::ui::TextAnchor::MiddleLeft);
    const float trackWidth = width - labelWidth - 40;
    engine::GameObject& track =
        Element(s, row, "Track", {width * 0.5f - trackWidth * 0.5f - 20, 0}, {trackWidth, h});
    // The groove is only 28 units high, so this invisible backing over the full control height
    // gives the pointer something larger to hit.
    Backing(track, {1, 1, 1, 0.0f}, true);
    const float grooveWidth = trackWidth - 40;
    engine::GameObject& groove = Element(s, track, "Groove", {0, 0}, {grooveWidth, 28});
    const bool drawn = std::find(std::begin(kGrooveArt), std::end(kGrooveArt),
                                 static_cast<int>(grooveWidth)) != std::end(kGrooveArt);
    ArtBacking(s, groove, SizedArt("Groove", {grooveWidth, 28}), drawn, kSecondary, false);
    // The fill is a plain bar inside the groove's outline: it stretches with the value.
    engine::GameObject& fillArea = s.CreateObject("Fill Area", &groove);
    fillArea.AddComponent<RectTransform>().Stretch({0, 0}, {1, 1}, {6, 7}, {6, 7});
    engine::GameObject& fill = s.CreateObject("Fill", &fillArea);
    fill.AddComponent<RectTransform>().Stretch();
    Backing(fill, kPrimary, false);
    engine::GameObject& handleArea = s.CreateObject("Handle Area", &track);
    // The inset of 20 on each side matches the groove, which is 40 narrower than the track, so the
    // handle area begins and ends exactly where the groove does.
    handleArea.AddComponent<RectTransform>().Stretch({0, 0}, {1, 1}, {20, 0}, {20, 0});
    engine::GameObject& handle = s.CreateObject("Handle", &handleArea);
    handle.AddComponent<RectTransform>().Place({0, 0.5f}, {0, 0}, {80, 80}, {0.5f, 0.5f});
    auto& handleImage = ArtBacking(s, handle, std::string(kArt) + "Handle", true, kText, false);
    // The component is on the track, not on the named row. To hide or move the whole control with
    // its label, a caller has to go to the track's parent.
    auto& slider = track.AddComponent<engine::ui::Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    slider.targetGraphic = &handleImage;
    Tints(slider);
    return slider;
}

// Builds the box with two overlapping labels, the hint and the typed text, and gives both to the
// InputField. The typed text starts empty so that it is not set up for translation as authored
// words are.
engine::ui::InputField& ScreenKit::Field(engine::Scene& s, engine::GameObject& parent, const char* name,
                                         const char* placeholder, glm::vec2 at, glm::vec2 size) {
    size.y = std::max(size.y, kMinControlHeight);
    engine::GameObject& o = Element(s, parent, name, at, size);
    // The field has one drawn size, tested after the height is raised; any other gets the plain
    // ink colour.
    const bool drawn = size == glm::vec2{900, 130};
    ArtBacking(s, o, SizedArt("Field", size), drawn, kInk, true);
    auto& hint = Label(s, o, "Placeholder", placeholder, {0, 0}, {size.x - 60, size.y}, 54,
                       engine::ui::TextAnchor::MiddleLeft);
    hint.color = kTextDim;
    auto& text =
        Label(s, o, "Text", "", {0, 0}, {size.x - 60, size.y}, 58, engine::ui::TextAnchor::MiddleLeft);
    auto& field = o.AddComponent<engine::ui::InputField>();
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caretColor = kPrimary;
    return field;
}

// The size is a box to fit into, not the final shape: the aspect is kept, so a wide picture in a
// square box leaves room above and below. Pointers pass through.
engine::ui::Image& ScreenKit::Picture(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* sprite, glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = Element(s, parent, name, at, size);
    auto& image = o.AddComponent<engine::ui::Image>();
    image.sprite = engine::Sprite::Load(s.engine(), sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::ui::Image& ScreenKit::Fill(engine::Scene& s, engine::GameObject& parent, const char* name,
                                   glm::vec4 color, glm::vec2 at, glm::vec2 size) {
    return Backing(Element(s, parent, name, at, size), color, false);
}

// Binds the message and records the same target and message beside it. Calling BindMessage
// directly would leave the control without its record.
void ScreenKit::Send(engine::ui::Button& button, engine::GameObject& target, const char* message) {
    button.BindMessage(target, message);
    Record(button, target, message);
}

void ScreenKit::Send(engine::ui::Button& button, engine::GameObject& target, const char* message,
                     int argument) {
    button.BindMessage(target, message, argument);
    Record(button, target, message);
}

void ScreenKit::Send(engine::ui::Toggle& toggle, engine::GameObject& target, const char* message) {
    toggle.BindMessage(target, message);
    Record(toggle, target, message);
}

void ScreenKit::Send(engine::ui::Slider& slider, engine::GameObject& target, const char* message) {
    slider.BindMessage(target, message);
    Record(slider, target, message);
}

// Places confirm on the right and back on the left, both at the given height, and makes the back
// button answer the back key. The labels double as object names, which is how the name form finds
// "Confirm" and "Skip" afterwards. A null backIcon leaves the back button with words only.
void ScreenKit::ConfirmAndBack(engine::Scene& s, engine::GameObject& window, engine::GameObject& screen,
                               engine::GameObject& target, const char* confirmLabel, const char* confirm,
                               const char* backLabel, const char* back, float y, const char* backIcon) {
    auto& confirmButton = Button(s, window, confirmLabel, confirmLabel, {290, y});
    Send(confirmButton, target, confirm);
    auto& backButton = Button(s, window, backLabel, backLabel, {-290, y}, kButtonSize, Look::Secondary);
    if (backIcon) WithIcon(s, backButton, backIcon);
    Send(backButton, target, back);
    SetBack(screen, backButton);
}

// Adds a handler and replaces none, so a screen may name several back buttons. The name form does
// so with Skip and Continue and shows one at a time; if both were visible and enabled, one back
// press would work both.
void ScreenKit::SetBack(engine::GameObject& screen, engine::ui::Selectable& back) {
    // Going back works the button as a click would, so a greyed-out or hidden back button holds the player.
    ScopeOf(screen).onBack.Add([control = engine::Handle<engine::ui::Selectable>(back)] {
        engine::ui::Selectable* c = control.Get();
        // Checked at the press, not when bound, so a button destroyed, greyed out or hidden since
        // then does nothing.
        if (c && c->interactable() && c->gameObject().activeInHierarchy()) c->OnNavigationPress();
    });
}

// Sets a flag on the scope and leaves the handlers added by SetBack in place, so the main menu can
// have both.
void ScreenKit::KeepOnSystemBack(engine::GameObject& screen) {
    ScopeOf(screen).systemBackIgnored = true;
}

// Unlike SetBack this is a plain assignment: the last call wins.
void ScreenKit::SetFirst(engine::GameObject& screen, engine::ui::Selectable& first) {
    ScopeOf(screen).firstSelected = first;
}
