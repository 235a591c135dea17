// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiSystem.h"

#include "engine/ui/Image.h"

#include "FontLibrary.h"
#include "Navigator.h"
#include "OrthographicProjection.h"
#include "UiLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UiOverlay.h"

#include <exception>

namespace engine::ui {
namespace {

// The object, from the one hit upwards, whose active components include a T.
template <class T> GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return o;
        }
    }
    return nullptr;
}

// How often the pointer handlers on the object have been hidden (disabled, or the
// object or a parent deactivated), and how many there are: any change since a down
// means the press was interrupted, even if everything is shown again by now.
uint64_t Hidings(const GameObject& object) {
    uint64_t times = 0;
    uint64_t handlers = 0;
    for (const auto& c : object.components()) {
        const Component* p = c.get();
        if (!dynamic_cast<const PointerDownHandler*>(p) && !dynamic_cast<const PointerUpHandler*>(p) &&
            !dynamic_cast<const PointerDragHandler*>(p) && !dynamic_cast<const PointerClickHandler*>(p)) {
            continue;
        }
        times += c->timesDisabled();
        ++handlers;
    }
    return times | (handlers << 48);
}

} // namespace

glm::ivec2 UiSystem::MeasureText(std::string_view font, int pixelSize, std::string_view text, int wrapWidth) {
    if (!_fonts->Render(font, pixelSize, text, wrapWidth, TextAnchor::UpperLeft, _measureScratch))
        return {0, 0};
    return {_measureScratch.width(), _measureScratch.height()};
}

void UiSystem::SetLanguage(std::string code, Catalogue catalogue) {
    _language = std::move(code);
    _catalogue = std::move(catalogue);
    ++_languageVersion;
}

void UiSystem::Held::Hold(GameObject* target) {
    object = target;
    hidings = target ? Hidings(*target) : 0;
}

GameObject* UiSystem::Held::Get() {
    GameObject* target = object.Get();
    if (target && Hidings(*target) != hidings) {
        object.Reset();
        return nullptr;
    }
    return target;
}

UiSystem::UiSystem(Engine& engine)
    : _engine(engine), _fonts(std::make_unique<FontLibrary>(engine.resources())) {
    _input = engine.GetSystem<InputSystem>();
    if (_input) {
        _input->events.Add(this, &UiSystem::HandleInput);
        _input->SetControlLocator([this](std::string_view name, glm::vec2& centre, std::string& problem) {
            return LocateControl(name, centre, problem);
        });
        _input->SetControlNamer([this](glm::vec2 at, std::string& name, glm::vec2& centre) {
            return NameControlAt(at, name, centre);
        });
    }
    _navigator = std::make_unique<Navigator>(*this, _input);
    _render = engine.GetSystem<RenderSystem>();
    if (_render) {
        _designSize = _render->designSize();
        _render->AddScreenSource(*this);
    }
    _captures.reserve(8);
    _sortedScratch.reserve(16);
    _drawScratch.reserve(16);
    _graphicScratch.reserve(256);
    _handlerScratch.reserve(16);
}

UiSystem::~UiSystem() {
    if (_input) {
        _input->events.Remove(this, &UiSystem::HandleInput);
        _input->SetControlLocator({});
        _input->SetControlNamer({});
    }
    if (_render) _render->RemoveScreenSource(*this);
}

void UiSystem::SetDesignSize(glm::vec2 size) {
    if (size.x > 0 && size.y > 0) _designSize = size;
}

glm::vec3 UiSystem::DesignToWorld(glm::vec2 design) const {
    if (_render) {
        if (const Camera* camera = _render->mainCamera()) return camera->DesignToWorldPoint(design, 0);
    }
    return OrthographicProjection({0, 0}, 5, _designSize).DesignToWorld(design, 0);
}

glm::vec2 UiSystem::WorldToDesign(const glm::vec3& world) const {
    if (_render) {
        if (const Camera* camera = _render->mainCamera()) return camera->WorldToDesignPoint(world);
    }
    return OrthographicProjection({0, 0}, 5, _designSize).WorldToDesign(world);
}

void UiSystem::Register(Canvas& canvas) {
    for (const auto& h : _canvases) {
        if (h.Get() == &canvas) return;
    }
    _canvases.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    for (auto it = _canvases.begin(); it != _canvases.end(); ++it) {
        if (it->Get() == &canvas) {
            _canvases.erase(it);
            return;
        }
    }
}

void UiSystem::Register(NavigationScope& scope) {
    _navigator->Register(scope);
}
void UiSystem::Unregister(NavigationScope& scope) {
    _navigator->Unregister(scope);
}

Selectable* UiSystem::focused() const {
    return _navigator->focused();
}
void UiSystem::Focus(Selectable* selectable) {
    _navigator->Focus(selectable);
}
NavigationScope* UiSystem::currentScope() const {
    return _navigator->currentScope();
}
bool UiSystem::focusShown() const {
    return _navigator->focusShown();
}

void UiSystem::SortedCanvases(std::vector<Canvas*>& out) {
    std::erase_if(_canvases, [](const Handle<Canvas>& h) { return h.IsEmpty(); });
    out.clear();
    for (const auto& h : _canvases) {
        Canvas* c = h.Get();
        // A canvas inside another canvas is drawn as a part of it.
        if (c->isActiveAndEnabled() && UiLayout::RootCanvas(c->gameObject()) == c) out.push_back(c);
    }
    // Few canvases: an insertion sort keeps equal orders in the order they appeared, allocating nothing.
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        size_t j = i;
        while (j > 0 && out[j - 1]->sortOrder > c->sortOrder) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = c;
    }
}

void UiSystem::CollectGraphics(GameObject& root, std::vector<Graphic*>& out) {
    for (const auto& c : root.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back(g);
    }
    for (GameObject* child : root.children()) {
        if (!child->IsDestroyed() && child->activeSelf()) CollectGraphics(*child, out);
    }
}

bool UiSystem::LocateControl(std::string_view name, glm::vec2& centre, std::string& problem) const {
    const GameObject* shown = nullptr;
    int shownCount = 0;
    bool hidden = false;
    // "Parent/Child" names a control by the objects above it too, nearest last, any in between
    // passed over: the shop's "Coins" button and its "Coins" counter are told apart that way.
    const size_t slash = name.rfind('/');
    const std::string_view own = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::string_view above =
        slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
    const auto underPath = [above](const GameObject& o) {
        std::string_view rest = above;
        const GameObject* p = o.parent();
        while (!rest.empty() && p) {
            const size_t cut = rest.rfind('/');
            const std::string_view nearest = cut == std::string_view::npos ? rest : rest.substr(cut + 1);
            if (p->name() == nearest)
                rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(0, cut);
            p = p->parent();
        }
        return rest.empty();
    };
    _engine.scene().ForEachObject(
        [&](GameObject& o) {
            if (o.name() != own || !UiLayout::RootCanvas(o) || !underPath(o)) return true;
            if (!o.activeInHierarchy()) {
                hidden = true;
            } else {
                shown = &o;
                ++shownCount;
            }
            return true;
        },
        true);
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (shownCount > 1) {
        problem = std::to_string(shownCount) + " shown controls are named " + quoted;
        return false;
    }
    if (!shown) {
        problem =
            hidden ? "the control " + quoted + " is hidden" : "no control " + quoted + " in the interface";
        return false;
    }
    Rect r;
    if (const auto* g = shown->GetComponent<Graphic>()) {
        r = g->designRect();
    } else {
        r = UiLayout::Resolve(*shown).rect;
        if (const Canvas* c = UiLayout::RootCanvas(*shown))
            r = {c->CanvasToDesign(r.min), r.size * c->scaleFactor()};
    }
    const glm::vec2 mid = r.center();
    if (mid.x < 0 || mid.y < 0 || mid.x >= _designSize.x || mid.y >= _designSize.y) {
        problem = "the control " + quoted + " is off the screen";
        return false;
    }
    centre = mid;
    return true;
}

bool UiSystem::NameControlAt(glm::vec2 at, std::string& name, glm::vec2& centre) {
    GameObject* hit = Raycast(at);
    if (!hit) return false;
    // The object that takes the press, as PointerDown finds it: a button's label is the button's.
    GameObject* control = FindHandler<PointerDownHandler>(hit);
    if (!control) control = FindHandler<PointerClickHandler>(hit);
    if (!control) control = FindHandler<PointerDragHandler>(hit);
    if (!control) return false;
    std::string path = control->name();
    std::string problem;
    for (const GameObject* above = control->parent();; above = above->parent()) {
        // Only the control itself is shown under that path: the one name finds nothing else.
        if (LocateControl(path, centre, problem)) {
            name = std::move(path);
            return true;
        }
        if (!above) return false;
        path = above->name() + "/" + path;
    }
}

GameObject* UiSystem::Raycast(glm::vec2 design) {
    SortedCanvases(_sortedScratch);
    for (auto it = _sortedScratch.rbegin(); it != _sortedScratch.rend(); ++it) {
        _graphicScratch.clear();
        CollectGraphics((*it)->gameObject(), _graphicScratch);
        // Later in drawing order is on top.
        for (auto g = _graphicScratch.rbegin(); g != _graphicScratch.rend(); ++g) {
            if ((*g)->Raycast(design)) return &(*g)->gameObject();
        }
    }
    return nullptr;
}

UiSystem::Capture* UiSystem::FindCapture(int pointerId) {
    for (Capture& c : _captures) {
        if (c.pointerId == pointerId) return &c;
    }
    return nullptr;
}

namespace {

// Calls the handler on every active component of the object that implements T;
// a handler that throws is abandoned with a warning, the others still run.
template <class T, class Call>
void Deliver(GameObject* object, std::vector<Component*>& scratch, const char* what, Call call) {
    if (!object || object->IsDestroyed()) return;
    const size_t start = scratch.size();
    for (const auto& c : object->components()) {
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get()))
            scratch.push_back(c.get());
    }
    for (size_t i = start; i < scratch.size(); ++i) {
        Component* c = scratch[i];
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<T*>(c));
        } catch (const std::exception& e) {
            Log::WarningF(object->name(), "/", c->TypeName(), ": the ", what, " handler failed: ", e.what());
        }
    }
    scratch.resize(start);
}

} // namespace

void UiSystem::HandleInput(const InputEvent& e) {
    using T = InputEvent::Type;
    // Told before the field sees the key: the Return that ends an edit does not also press the field again.
    bool typing = keyboardTaken();
    // A pad types nothing: its button ends the edit, as Escape does, and then works the screen
    // as it would have, so a field that took the keyboard as its form showed never holds a
    // player who has only a pad.
    if (e.type == T::GamepadButtonDown && _focus.Get() != nullptr) {
        SetFocus(nullptr);
        typing = keyboardTaken();
    }
    // Once a key of this frame went to a field, the frame's keys stay the field's,
    // even after the Return that ends the edit.
    if ((e.type == T::KeyDown || e.type == T::KeyUp || e.type == T::Text) && _focus.Get() != nullptr)
        _keyTaken = true;
    if (TakePress(e)) return;
    // Keys and pads stay out of the screens while a press is waited for, and for the rest of the
    // frame a wait took its press in.
    typing = typing || takingPresses() || _pressTaken;
    switch (e.type) {
    case T::PointerDown:
        PointerDown(e);
        break;
    case T::PointerMove:
        PointerMove(e);
        break;
    case T::PointerUp:
        PointerUp(e);
        break;
    case T::Text:
        if (InputField* field = _focus.Get()) field->Insert(e.text());
        break;
    case T::KeyDown:
        KeyDown(e);
        break;
    default:
        break;
    }
    _navigator->HandleEvent(e, typing);
}

void UiSystem::TakeNextPress(PressTaker take) {
    _taker = std::move(take);
}

bool UiSystem::TakePress(const InputEvent& e) {
    using T = InputEvent::Type;
    if (!_taker) return false;
    const bool press = (e.type == T::KeyDown && !e.repeat) || e.type == T::GamepadButtonDown;
    if (!press && e.type != T::PointerDown) return false;
    // Handed over before the call: the taker may wait again, for another press.
    PressTaker take = std::move(_taker);
    _taker = nullptr;
    if (press) _pressTaken = true;
    take(e);
    // A pointer ends the wait and then works the screen under it.
    return press;
}

void UiSystem::KeyDown(const InputEvent& e) {
    InputField* field = _focus.Get();
    if (!field) return;
    switch (e.key) {
    case Scancode::Backspace:
        field->DeleteBackward();
        break;
    case Scancode::Return:
    case Scancode::KeypadEnter:
        if (!e.repeat) field->Submit();
        break;
    case Scancode::Escape:
        SetFocus(nullptr);
        break;
    default:
        break;
    }
}

void UiSystem::PointerDown(const InputEvent& e) {
    // A pointer that goes down again without having come up first ends its old press.
    if (FindCapture(e.pointerId)) PointerUp(InputEvent::PointerUp(e.pointerId, {-1e9f, -1e9f}));

    Capture capture;
    capture.pointerId = e.pointerId;
    capture.pressPosition = capture.lastPosition = e.position;
    GameObject* hit = Raycast(e.position);
    GameObject* press = nullptr;
    if (hit) {
        press = FindHandler<PointerDownHandler>(hit);
        GameObject* click = FindHandler<PointerClickHandler>(hit);
        capture.click.Hold(click);
        capture.drag.Hold(FindHandler<PointerDragHandler>(hit));
        if (!press) press = click;
        capture.press.Hold(press);
    }
    // Pressing anywhere but on the field being edited ends the edit.
    if (InputField* field = _focus.Get(); field && (!press || press != &field->gameObject()))
        SetFocus(nullptr);
    _captures.push_back(capture);
    if (!press) return;
    const PointerEventData data{e.pointerId, e.position, e.position, {0, 0}};
    Deliver<PointerDownHandler>(press, _handlerScratch, "pointer down",
                                [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiSystem::PointerMove(const InputEvent& e) {
    Capture* capture = FindCapture(e.pointerId);
    // A pointer that is not held (the mouse hovering) drags nothing.
    if (!capture) return;
    const PointerEventData data{e.pointerId, e.position, capture->pressPosition,
                                e.position - capture->lastPosition};
    capture->lastPosition = e.position;
    GameObject* drag = capture->drag.Get();
    if (!drag) return;
    Deliver<PointerDragHandler>(drag, _handlerScratch, "drag",
                                [&](PointerDragHandler& h) { h.OnDrag(data); });
}

void UiSystem::PointerUp(const InputEvent& e) {
    Capture* found = FindCapture(e.pointerId);
    if (!found) return;
    Capture capture = *found;
    _captures.erase(_captures.begin() + (found - _captures.data()));
    const PointerEventData data{e.pointerId, e.position, capture.pressPosition,
                                e.position - capture.lastPosition};
    if (GameObject* press = capture.press.Get()) {
        Deliver<PointerUpHandler>(press, _handlerScratch, "pointer up",
                                  [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    }
    GameObject* click = capture.click.Get();
    if (!click) return;
    GameObject* hit = Raycast(e.position);
    if (!hit || FindHandler<PointerClickHandler>(hit) != click) return;
    Deliver<PointerClickHandler>(click, _handlerScratch, "click",
                                 [&](PointerClickHandler& h) { h.OnPointerClick(data); });
}

void UiSystem::SetFocus(InputField* field) {
    InputField* previous = _focus.Get();
    if (previous == field) return;
    _focus = field;
    if (_input) _input->SetTextInputWanted(field != nullptr);
    if (previous) previous->SetFocused(false);
    if (field) field->SetFocused(true);
}

void UiSystem::OnBeginFrame() {
    _navigator->Update(keyboardTaken() || takingPresses());
}

void UiSystem::OnEndOfFrame() {
    _keyTaken = false;
    _pressTaken = false;
    // A field removed at once ran no hook to give the focus back; the text entry ends with it.
    if (_focus.IsEmpty()) {
        _focus.Reset();
        if (_input && _input->textInputWanted()) _input->SetTextInputWanted(false);
    }
}

void UiSystem::OnSceneUnloading(Scene&) {
    _picturesPrepared = false;
    _drawsSinceLoad = 0;
    _captures.clear();
    _focus.Reset();
    _keyTaken = false;
    _taker = nullptr;
    _pressTaken = false;
    _canvases.clear();
    _navigator->Clear();
    if (_input) _input->SetTextInputWanted(false);
}

namespace {

// Every enabled picture below `object`, shown or hidden, laid out as it would be drawn.
void CollectPictures(GameObject& object, UiDrawContext& context, const ElementLayout& layout) {
    context.rect = layout.rect;
    context.designRect = {context.designOrigin + layout.rect.min * context.pixelsPerUnit,
                          layout.rect.size * context.pixelsPerUnit};
    for (const auto& c : object.components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c.get()); image && image->sprite) image->Draw(context);
    }
    for (GameObject* child : object.children()) {
        if (child->IsDestroyed()) continue;
        CollectPictures(*child, context, UiLayout::Child(layout, *child));
    }
}

} // namespace

void UiSystem::PreparePictures() {
    if (!_render) return;
    SortedCanvases(_drawScratch);
    ScreenDrawList pictures;
    const double now = _engine.time().unscaledTime();
    for (Canvas* canvas : _drawScratch) {
        UiDrawContext context{pictures,
                              *this,
                              _render,
                              *canvas,
                              canvas->sortOrder,
                              canvas->scaleFactor(),
                              canvas->CanvasToDesign({0, 0}),
                              now,
                              {},
                              {}};
        CollectPictures(canvas->gameObject(), context, {canvas->rect(), {1, 1}});
    }
    _render->PrepareScreenPictures(pictures);
}

void UiSystem::SubmitScreenItems(ScreenDrawList& list) {
    // After the scene's first frame, whose own pictures must not wait behind the hidden ones.
    if (!_picturesPrepared && ++_drawsSinceLoad > 1) {
        _picturesPrepared = true;
        PreparePictures();
    }
    // A scratch list of its own: drawing may happen while a pointer event is being handled.
    SortedCanvases(_drawScratch);
    const double now = _engine.time().unscaledTime();
    const Canvas* ringCanvas = _navigator->RingCanvas();
    for (Canvas* canvas : _drawScratch) {
        // The canvas's mapping is worked out once; every element below is then placed with it.
        UiDrawContext context{list,
                              *this,
                              _render,
                              *canvas,
                              canvas->sortOrder,
                              canvas->scaleFactor(),
                              canvas->CanvasToDesign({0, 0}),
                              now,
                              {},
                              {}};
        DrawTree(canvas->gameObject(), context, {canvas->rect(), {1, 1}});
        // Over the canvas's content, under the canvases above it.
        if (canvas == ringCanvas) _navigator->DrawRing(list, canvas->sortOrder, focusColor);
    }
}

void UiSystem::DrawTree(GameObject& object, UiDrawContext& context, const ElementLayout& layout) {
    const auto place = [&] {
        context.rect = layout.rect;
        context.designRect = {context.designOrigin + layout.rect.min * context.pixelsPerUnit,
                              layout.rect.size * context.pixelsPerUnit};
    };
    place();
    for (const auto& c : object.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Draw(context);
    }
    for (GameObject* child : object.children()) {
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        DrawTree(*child, context, UiLayout::Child(layout, *child));
    }
    for (const auto& c : object.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* overlay = dynamic_cast<UiOverlay*>(c.get())) {
            place();
            overlay->DrawOverlay(context);
        }
    }
}

} // namespace engine::ui
