/*
 * Runs the frame loop and carries components from registration to teardown. Register numbers each
 * component and files it in the type indexes and, by its hook flags, in the frame lists that
 * RunHook walks; RunStarts gives queued components their Start before their first Update. Destroy
 * only queues a handle, and DestroyPending does the work after LateUpdate, once the frame's hooks
 * have run. Hooks may change the lists being walked, so meanwhile entries are appended or set to
 * null, and the frame lists are compacted only in DestroyPending.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::uint64_t seed) : m_random(seed), m_root(std::make_unique<SceneObject>(*this, "__root__")) {
    m_root->m_activeInHierarchy = true;
}

Scene::~Scene() {
    // Every object gets its OnDisable and OnDestroy while the scene's services still exist.
    m_closing = true;
    // DestroyNow detaches the child, which is what ends this loop; reading the list afresh each
    // time also covers objects created by a handler during teardown.
    while (!m_root->GetTransform().m_children.empty()) {
        DestroyNow(*m_root->GetTransform().m_children.back());
    }
    // Drop the plain pointers before the systems they may point to are freed, then free the owned
    // systems with the last made going first.
    m_systems.clear();
    while (!m_ownedSystems.empty()) m_ownedSystems.pop_back();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    // Taken before the move below leaves `object` empty. The object joins its parent before its
    // activation is worked out.
    SceneObject& ref = *object;
    ref.m_activeSelf = active;
    Transform& owner = parent ? *parent : m_root->GetTransform();
    owner.AttachChild(std::move(object), owner.ChildCount());
    ref.RefreshActivation();
    return ref;
}

void Scene::Destroy(SceneObject& object) {
    // The pending flag is set only when destruction runs, so one object may be queued twice; the
    // second handle then reads as null and is skipped. The hidden root is refused.
    if (object.m_destroyPending || &object == m_root.get()) return;
    m_destroyObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.m_destroyPending) return;
    m_destroyComponents.emplace_back(&component);
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& child : m_root->GetTransform().m_children) roots.push_back(child.get());
    return roots;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        Transform* t = m_root->GetTransform().Find(nameOrPath);
        return t && t->Object().ActiveInHierarchy() ? &t->Object() : nullptr;
    }
    SceneObject* found = nullptr;
    for (const auto& child : m_root->GetTransform().m_children) {
        child->VisitHierarchy(false, [&](const SceneObject& o) {
            // Once a match is held, later visits must not replace it, so the first one met wins.
            if (found) return false;
            if (o.Name() == nameOrPath) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

void Scene::FillIndex(ComponentIndexBase& index) const {
    std::vector<Component*> all;
    for (const auto& child : m_root->GetTransform().m_children) {
        child->VisitHierarchy(true, [&](const SceneObject& o) {
            for (const auto& c : o.m_components) {
                if (!c->m_destroyPending) all.push_back(c.get());
            }
            return true;
        });
    }
    // The walk gives hierarchy order; sorting by m_order restores registration order, so an index
    // made late lists components as one present from the start would.
    std::sort(all.begin(), all.end(),
              [](const Component* a, const Component* b) { return a->m_order < b->m_order; });
    for (Component* c : all) {
        if (index.Takes(*c)) index.Added(*c);
    }
}

const std::vector<ComponentIndexBase*>& Scene::IndexesOf(Component& component) const {
    // Keyed by the component's dynamic type. An empty list is stored too, so a type that no index
    // takes is tested only once until Index() makes another index and clears the cache.
    auto [at, added] = m_indexesOfType.try_emplace(&typeid(component));
    if (added) {
        for (const IndexEntry& entry : m_indexes) {
            if (entry.index->Takes(component)) at->second.push_back(entry.index.get());
        }
    }
    return at->second;
}

void Scene::Register(Component& component) {
    // The number only grows and entries are appended, which keeps the frame lists sorted for the
    // binary search in Forget.
    component.m_order = m_nextOrder++;
    for (ComponentIndexBase* index : IndexesOf(component)) index->Added(component);
    const Hooked entry{component.m_order, &component};
    if (component.m_hooks & kHookUpdate) m_updates.push_back(entry);
    if (component.m_hooks & kHookFixedUpdate) m_fixedUpdates.push_back(entry);
    if (component.m_hooks & kHookLateUpdate) m_lateUpdates.push_back(entry);
}

void Scene::Unregister(Component& component) {
    // Handlers of the objects still to go may ask the indexes, so they stay exact to the last.
    for (ComponentIndexBase* index : IndexesOf(component)) index->Removed(component);
    if (m_closing) return;
    if (component.m_hooks & kHookUpdate) Forget(m_updates, component);
    if (component.m_hooks & kHookFixedUpdate) Forget(m_fixedUpdates, component);
    if (component.m_hooks & kHookLateUpdate) Forget(m_lateUpdates, component);
    if (component.m_startQueued) {
        // Set to null rather than erased, because RunStarts may be walking this queue by index and
        // an erase would shift a later component past its turn.
        std::replace(m_pendingStart.begin(), m_pendingStart.end(), &component,
                     static_cast<Component*>(nullptr));
        component.m_startQueued = false;
    }
    m_listsDirty = true;
}

void Scene::Forget(std::vector<Hooked>& list, const Component& component) {
    // With orders 3, 7 and 9, looking for 7 lands on the second entry. Only the pointer is
    // cleared: the order stays, so later searches still work, and a RunHook in progress keeps its
    // positions.
    auto at = std::lower_bound(list.begin(), list.end(), component.m_order,
                               [](const Hooked& entry, std::uint64_t order) { return entry.order < order; });
    if (at != list.end() && at->component == &component) at->component = nullptr;
}

void Scene::RunStarts() {
    // A Start may enable more components; they are appended and start in this pass.
    // A component disabled before its first frame is queued again when it is next enabled.
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* c = m_pendingStart[i];
        if (c == nullptr) continue;
        c->m_startQueued = false;
        if (c->m_started || !c->m_live) continue;
        // Marked before the call: if Start gets the component queued again, the later entry is
        // dropped by the check above.
        c->m_started = true;
        c->Start();
    }
    m_pendingStart.clear();
}

void Scene::RunHook(const std::vector<Hooked>& list, void (Component::*hook)()) {
    // By index: a hook may add components, which are appended and wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i].component;
        // A component enabled during this pass is live but not yet started, so it waits until
        // RunStarts has reached it.
        if (c != nullptr && c->m_live && c->m_started) (c->*hook)();
    }
}

void Scene::Frame(float realDelta) {
    // The clock decides how many fixed steps this frame needs; the loop below runs once for each,
    // and not at all for zero.
    const int steps = m_clock.BeginFrame(realDelta);
    for (SceneSystem* system : m_systems) system->BeginFrame(m_clock);
    for (int i = 0; i < steps; ++i) {
        m_clock.BeginFixedStep();
        RunHook(m_fixedUpdates, &Component::FixedUpdate);
        m_tweens.AdvanceFixed(Clock::kFixedStep);
        m_sequences.ResumeFixedStep();
        for (SceneSystem* system : m_systems) system->FixedStep(Clock::kFixedStep);
        m_clock.EndFixedStep();
    }

    // Comes after the fixed steps, so FixedUpdate runs before this frame's input is sampled.
    m_input.Sample();

    RunStarts();
    RunHook(m_updates, &Component::Update);

    // Sequences and tweens move on between Update and LateUpdate, so LateUpdate sees their results
    // for this frame.
    m_sequences.ResumeFrame();
    m_tweens.AdvanceFrame(m_clock.DeltaTime(), m_clock.RealDeltaTime());
    RunHook(m_lateUpdates, &Component::LateUpdate);

    DestroyPending();
    for (SceneSystem* system : m_systems) system->EndOfFrame();
}

void Scene::SendApplicationFocus(bool focused) {
    for (const auto& child : m_root->GetTransform().m_children) {
        child->VisitHierarchy(false, [&](const SceneObject& o) {
            // By index with the size read each time, since a handler may add components and so
            // reallocate the vector.
            for (std::size_t i = 0; i < o.m_components.size(); ++i) {
                Component& c = *o.m_components[i];
                if (c.m_live) c.OnApplicationFocus(focused);
            }
            return true;
        });
    }
}

void Scene::DestroyPending() {
    // Destroying may queue more destruction (OnDestroy handlers); drain it all.
    while (!m_destroyComponents.empty() || !m_destroyObjects.empty()) {
        // The batch is moved out so that requests made by handlers go into a fresh queue for the
        // next round. Handles guard against targets that an earlier entry in the batch already
        // destroyed.
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& handle : components) {
            if (Component* c = handle.Get()) DestroyComponentNow(*c);
        }
        auto objects = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        for (auto& handle : objects) {
            if (SceneObject* o = handle.Get()) DestroyNow(*o);
        }
    }
    // Compaction waits until here, when this frame's walks over the lists are over.
    if (m_listsDirty) {
        for (auto* list : {&m_updates, &m_fixedUpdates, &m_lateUpdates}) {
            std::erase_if(*list, [](const Hooked& entry) { return entry.component == nullptr; });
        }
        std::erase(m_pendingStart, nullptr);
        m_listsDirty = false;
    }
}

void Scene::ForgetComponent(Component& component) {
    m_sequences.StopAll(component);
    Unregister(component);
}

void Scene::DestroyComponentNow(Component& component) {
    SceneObject& owner = component.Object();
    // Set first, so a Destroy call on this component from its own OnDisable or OnDestroy does
    // nothing.
    component.m_destroyPending = true;
    if (component.m_live) {
        component.m_live = false;
        component.OnDisable();
    }
    if (component.m_created) component.OnDestroy();
    // After OnDestroy, so sequences the handler started on this component are stopped too. The
    // erase below frees the component, so it must come last.
    ForgetComponent(component);
    std::erase_if(owner.m_components, [&](const auto& c) { return c.get() == &component; });
}

void Scene::DestroyNow(SceneObject& object) {
    object.m_destroyPending = true;
    object.RefreshActivation();  // OnDisable down the hierarchy, parent first
    // The subtree is listed before any OnDestroy runs, and inactive objects are included. All the
    // handlers run while the whole subtree still exists, since nothing is freed until the detach
    // below.
    std::vector<SceneObject*> subtree;
    object.VisitHierarchy(true, [&](const SceneObject& o) {
        subtree.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (SceneObject* o : subtree) {
        o->m_destroyPending = true;
        for (auto& c : o->m_components) {
            c->m_destroyPending = true;
            if (c->m_created) c->OnDestroy();
            ForgetComponent(*c);
        }
    }
    // Needs a parent: the hidden root, which has none, is turned away in Destroy. Detaching hands
    // over ownership, and the reset then frees the object with its descendants.
    Transform* parent = object.GetTransform().m_parent;
    std::unique_ptr<SceneObject> owned = parent->DetachChild(object.GetTransform());
    owned.reset();
}

}  // namespace engine
