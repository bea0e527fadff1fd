/*
 * Finds which widget lies under the pointer and feeds it presses, drags, releases and keys.
 * Canvases join a list of handles; each query filters that list for enabled root canvases and
 * sorts the screen-space ones bottom to top, so drawing walks it forward and hit tests walk it
 * backward. Update turns the frame's pointer state into calls on the pressed widget, then passes
 * the keyboard to the focused one. ClickByName reaches a widget through a name cache instead of a
 * hit test, but uses the same press, release and focus steps.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiWalk.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace engine {

namespace {

// Sibling indices from the top level down: comparing them compares hierarchy order.
std::vector<int> HierarchyPath(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* at = &transform; at != nullptr; at = at->Parent())
        path.push_back(at->GetSiblingIndex());
    // Gathered from the object upward, then turned round. The second child of the fourth top-level
    // object gives {3, 1}, which sorts after its parent's {3}.
    std::reverse(path.begin(), path.end());
    return path;
}

bool IsRaycastTarget(const Graphic* graphic) {
    return graphic != nullptr && graphic->raycastTarget;
}

// The topmost raycast target at or below `rect` under the pixel: later siblings
// before earlier ones, children before their parent.
Graphic* RaycastTree(const RectTransform& rect, const UiPlacement& placement, glm::vec2 pixel) {
    const Transform& transform = rect.GetTransform();
    // Walks backward, so the first hit found is the topmost and ends the search. The parent's own
    // graphic is tested only after its children, so a pixel outside the parent does not stop the
    // descent.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        const SceneObject& child = transform.GetChild(i).Object();
        if (!child.ActiveInHierarchy()) continue;
        const RectTransform* childRect = RectTransform::Of(child);
        // A leaf that cannot be hit is not worth placing (labels on buttons, decorations).
        if (!childRect ||
            (childRect->GetTransform().ChildCount() == 0 && !IsRaycastTarget(childRect->DrawnGraphic())))
            continue;
        if (Graphic* hit = RaycastTree(*childRect, childRect->PlaceIn(placement), pixel)) return hit;
    }
    Graphic* graphic = rect.DrawnGraphic();
    return IsRaycastTarget(graphic) && placement.HitBy(pixel) ? graphic : nullptr;
}

}  // namespace

EventSystem* EventSystem::Current(Scene& scene) {
    // Asked every frame by the built-in player: the scene's index rather than a walk of the scene.
    return scene.Index<EventSystem>().FindIf(
        [](const EventSystem& events) { return events.Object().ActiveInHierarchy(); });
}

void EventSystem::OnEnable() {
    // Widgets by name and the scene's event system are looked up through these indexes. Made now,
    // while the scene is small, they cost little to keep; made after a level was built, each would
    // walk and sort every component there is.
    (void)GetScene().Index<Selectable>();
    (void)GetScene().Index<EventSystem>();
    if (GetScene().FindObjectsOfType<EventSystem>().size() > 1)
        Log::Warning("More than one UI event system in the scene; '{}' is one of them", Object().Name());
    // Picks up canvases that were enabled before this system; AddCanvas ignores those already
    // listed.
    for (Canvas* canvas : GetScene().FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) AddCanvas(*canvas);
    }
}

void EventSystem::OnDisable() {
    // The press is forgotten without an OnPointerUp, while the focused widget is told that it lost
    // focus.
    m_pressed = {};
    TakeFocus(nullptr);
}

void EventSystem::AddCanvas(Canvas& canvas) {
    // A dead canvas's address may come back as a new canvas: only a live handle counts as listed.
    Handle<Canvas>& listed = m_listed[&canvas];
    if (listed) return;
    // Filled in before the sweep below, which erases entries with empty handles and would take
    // this one too.
    listed = &canvas;
    // Sweeps only when the list has doubled since the last sweep, so the cost per join stays
    // small. The first join sweeps an empty list and sets the mark to 16, so the next sweep comes
    // at 32 entries; if 20 of them are alive, the one after comes at 40.
    if (m_canvases.size() >= 2 * m_sweptSize) {
        std::erase_if(m_canvases, [](const Handle<Canvas>& c) { return !c; });
        std::erase_if(m_listed, [](const auto& entry) { return !entry.second; });
        m_sweptSize = std::max<std::size_t>(m_canvases.size(), 16);
    }
    m_canvases.emplace_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(m_canvases, [&](const Handle<Canvas>& c) { return !c || c == &canvas; });
    m_listed.erase(&canvas);
    // Lowers the mark along with the list, so the next sweep is not held off by an earlier, larger
    // size: with a mark of 20 and 5 canvases left, it comes at 10.
    m_sweptSize = std::min(m_sweptSize, m_canvases.size());
}

std::vector<const Canvas*> EventSystem::Enabled(bool screenSpace) const {
    std::vector<const Canvas*> found;
    for (const auto& handle : m_canvases) {
        const Canvas* canvas = handle.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsScreenSpace() == screenSpace &&
            canvas->IsRootCanvas())
            found.push_back(canvas);
    }
    return found;
}

std::vector<const Canvas*> EventSystem::ScreenCanvases() const {
    struct Keyed {
        const Canvas* canvas;
        int sortOrder;
        std::vector<int> path;
    };
    // Paths are built once per canvas here, not in the comparison, which would climb the hierarchy
    // again each time. They matter only between equal sort orders.
    std::vector<Keyed> keyed;
    for (const Canvas* canvas : Enabled(true))
        keyed.push_back({canvas, canvas->sortOrder, HierarchyPath(canvas->GetTransform())});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.path < b.path;
    });
    std::vector<const Canvas*> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& k : keyed) sorted.push_back(k.canvas);
    return sorted;
}

std::vector<const Canvas*> EventSystem::WorldCanvases() const {
    return Enabled(false);
}

void EventSystem::CollectScreenDrawItems(std::vector<UiDrawItem>& items) const {
    for (const Canvas* canvas : ScreenCanvases()) CollectDrawItems(*canvas, items);
}

template <typename Visit>
void EventSystem::ForEachScreenRect(Visit&& visit) const {
    auto visitAll = [&](const RectTransform& rect, const UiPlacement& placement) {
        visit(rect, placement);
        return true;
    };
    for (const Canvas* canvas : ScreenCanvases()) {
        const RectTransform& root = canvas->Rect();
        WalkDrawOrder(root, root.Placement(), visitAll);
    }
}

Graphic* EventSystem::Raycast(glm::vec2 pixel) const {
    const auto canvases = ScreenCanvases();
    // From the top canvas down: a hit on a higher canvas hides whatever the lower ones have at
    // that pixel.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const RectTransform& root = (*it)->Rect();
        if (Graphic* hit = RaycastTree(root, root.Placement(), pixel)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    return Raycast(GetScene().GetInput().Pointer().position) != nullptr;
}

UiBehaviour* EventSystem::PressTarget(glm::vec2 pixel) const {
    const Graphic* hit = Raycast(pixel);
    if (!hit) return nullptr;
    // Climbs from the graphic that was hit, so a press on a button's label reaches the button. If
    // nothing on the way up takes presses the answer is null, and graphics beneath are not tried:
    // a plain raycast target blocks the widgets it covers.
    for (const Transform* at = &hit->GetTransform(); at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Object().Components()) {
            auto* widget = dynamic_cast<UiBehaviour*>(component.get());
            if (widget && widget->IsActiveAndEnabled() && widget->AcceptsPointer()) return widget;
        }
    }
    return nullptr;
}

const Canvas* EventSystem::ScreenRootOf(const SceneObject& object) const {
    // The walk reaches an object only through rect transforms from a root canvas down.
    const RectTransform* top = RectTransform::Of(object);
    if (!top) return nullptr;
    while (const RectTransform* parent = top->ParentRect()) top = parent;
    const Canvas* canvas = top->Object().GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsScreenSpace()) return nullptr;
    // An active canvas that has not joined this system is not drawn or hit by it, so its widgets
    // must not be found by name either.
    const bool joined = std::any_of(m_canvases.begin(), m_canvases.end(),
                                    [canvas](const Handle<Canvas>& c) { return c.Get() == canvas; });
    return joined ? canvas : nullptr;
}

const std::vector<Selectable*>& EventSystem::WidgetsNamed(std::string_view name) const {
    const ComponentIndex<Selectable>& widgets = GetScene().Index<Selectable>();
    const std::pair<std::uint64_t, std::uint64_t> version{widgets.Version(), GetScene().RenameCount()};
    // The cached lists hold raw pointers, so they are dropped as soon as the widget index or the
    // rename count has moved. The returned reference is therefore good only until a later call
    // sees a new version.
    if (version != m_namedVersion) {
        m_named.clear();
        m_namedVersion = version;
    }
    auto it = m_named.find(name);
    if (it == m_named.end()) {
        std::vector<Selectable*> named;
        widgets.ForEach([&](Selectable& widget) {
            if (widget.Object().Name() == name) named.push_back(&widget);
        });
        // A name without widgets is stored too, as an empty list, so asking for it again does not
        // repeat the scan.
        it = m_named.emplace(std::string(name), std::move(named)).first;
    }
    return it->second;
}

Selectable* EventSystem::FindInteractable(std::string_view name) const {
    // From the widgets of that name rather than a walk of every screen: the built-in player asks
    // for its buttons by name every frame.
    struct Candidate {
        const SceneObject* object;
        int sortOrder;
        std::vector<int> canvasPath;
        std::vector<int> path;
    };
    std::optional<Candidate> top;
    int matches = 0;
    for (Selectable* widget : WidgetsNamed(name)) {
        const SceneObject& object = widget->Object();
        // A further widget on the current best object adds nothing here; the loop at the end picks
        // among that object's widgets.
        if (!widget->IsInteractable() || (top && top->object == &object)) continue;
        const Canvas* canvas = ScreenRootOf(object);
        if (!canvas) continue;
        Candidate candidate{&object, canvas->sortOrder, {}, {}};
        if (++matches > 1) {
            // Only a second widget of the name needs the draw order: later canvases, then later in
            // the tree, lie on top.
            candidate.canvasPath = HierarchyPath(canvas->GetTransform());
            candidate.path = HierarchyPath(object.GetTransform());
            // The first match was stored without paths, so they are filled in now. A built path
            // holds at least the object's own index, so an empty one means not built yet. The root
            // was found non-null when this match was accepted.
            if (top->path.empty()) {
                top->canvasPath = HierarchyPath(ScreenRootOf(*top->object)->GetTransform());
                top->path = HierarchyPath(top->object->GetTransform());
            }
            // Compared in that order: sort order 1 beats 0 whatever the paths, and on one canvas
            // {0, 3} beats {0, 1}.
            const auto key = [](const Candidate& c) { return std::tie(c.sortOrder, c.canvasPath, c.path); };
            if (key(candidate) < key(*top)) continue;
        }
        top = std::move(candidate);
    }
    if (!top) return nullptr;
    Selectable* found = nullptr;
    // With several interactable widgets on the object, the last component wins.
    for (Selectable* widget : top->object->GetComponents<Selectable>()) {
        if (widget->IsInteractable()) found = widget;
    }
    return found;
}

std::vector<std::string> EventSystem::InteractableWidgetNames() const {
    std::vector<std::string> names;
    ForEachScreenRect([&](const RectTransform& rect, const UiPlacement&) {
        const auto widgets = rect.Object().GetComponents<Selectable>();
        if (std::any_of(widgets.begin(), widgets.end(),
                        [](const Selectable* w) { return w->IsInteractable(); }))
            names.push_back(rect.Object().Name());
    });
    return names;
}

bool EventSystem::ClickByName(std::string_view name) {
    Selectable* widget = FindInteractable(name);
    if (!widget) return false;
    // Focus is taken away before the press, so a text field being edited raises onEndEdit before
    // the clicked widget reacts.
    if (m_focused.Get() != widget) TakeFocus(nullptr);
    const glm::vec2 centre = widget->Rect().GetScreenRect().Center();
    // Handed straight to the widget with no hit test, so a graphic lying over it does not stop the
    // click.
    const PointerEventData tap{centre, centre, true};
    widget->OnPointerDown(tap);
    widget->OnPointerUp(tap);
    // Asked after the release, because an InputField wants the keyboard only once its click has
    // activated it.
    if (widget->IsActiveAndEnabled() && widget->WantsKeyboard()) TakeFocus(widget);
    return true;
}

void EventSystem::TakeFocus(UiBehaviour* widget) {
    UiBehaviour* old = m_focused.Get();
    if (old == widget) return;
    // Moved before the callback, so code run by OnFocusLost already sees the new focus.
    m_focused = widget;
    if (old) old->OnFocusLost();
}

void EventSystem::Press(UiBehaviour& widget, glm::vec2 pixel) {
    m_pressed = &widget;
    m_pressPosition = pixel;
    widget.OnPointerDown({pixel, pixel, true});
}

void EventSystem::Release(glm::vec2 pixel) {
    UiBehaviour* widget = m_pressed.Get();
    // Cleared before the widget is told, so its handlers no longer find it listed as pressed.
    m_pressed = {};
    if (!widget) return;
    widget->OnPointerUp({pixel, m_pressPosition, PressTarget(pixel) == widget});
    if (widget->IsActiveAndEnabled() && widget->WantsKeyboard()) TakeFocus(widget);
}

void EventSystem::Update() {
    Input& input = GetScene().GetInput();
    const PointerState& pointer = input.Pointer();
    if (pointer.pressedThisFrame) {
        UiBehaviour* target = PressTarget(pointer.position);
        // A press on empty space has a null target and so ends the focus too.
        if (m_focused.Get() != target) TakeFocus(nullptr);
        // Drops a widget left from an earlier press, so that it gets no drags or release from this
        // one.
        m_pressed = {};
        if (target) Press(*target, pointer.position);
    } else if (pointer.held && pointer.position != m_lastPosition) {
        if (UiBehaviour* widget = m_pressed.Get())
            widget->OnPointerDrag(
                {pointer.position, m_pressPosition, PressTarget(pointer.position) == widget});
    }
    // Tested apart from the press, so a press and release sampled in the same frame still make a
    // full click.
    if (pointer.releasedThisFrame) Release(pointer.position);
    m_lastPosition = pointer.position;

    if (UiBehaviour* focused = m_focused.Get()) {
        if (focused->IsActiveAndEnabled() && focused->WantsKeyboard()) {
            focused->OnKeyboard(input);
        } else {
            // The widget has given up the keyboard itself, as an InputField does on RETURN, so it
            // is let go without OnFocusLost.
            m_focused = {};
        }
    }
}

}  // namespace engine
