/*
 * Drives a dropdown's chosen index, its caption and the pop-up list. Each change of options or
 * value goes through Set, which clamps the index, rewrites the caption and may raise
 * onValueChanged. Show builds the list as scene objects under the topmost rect transform and keeps
 * a handle to the blocker; that handle alone decides whether the dropdown counts as expanded. A
 * click on an item sets the value and then hides the list, a click on the blocker only hides it,
 * and Hide drops the click subscriptions together with the objects.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

constexpr glm::vec4 kListColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kChosenItemColor{0.85f, 0.85f, 0.85f, 1.0f};
constexpr glm::vec4 kItemTextColor{0.1f, 0.1f, 0.1f, 1.0f};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    // Re-clamps the old index against the new options: index 4 with three new options becomes 2
    // and raises the event. When the index still fits, only the caption changes and nothing is
    // raised.
    Set(m_value, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    Set(m_value, true);
}

void Dropdown::ClearOptions() {
    m_options.clear();
    Set(0, true);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With no options the size minus one would be -1; the floor of 0 keeps the clamp range valid.
    const int last = std::max(static_cast<int>(m_options.size()) - 1, 0);
    const int kept = std::clamp(value, 0, last);
    const bool changed = kept != m_value;
    m_value = kept;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(m_value);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    caption->text = m_options.empty() ? std::string() : m_options[static_cast<std::size_t>(m_value)];
}

void Dropdown::OnClick() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || m_options.empty()) return;
    RectTransform* root = &Rect();
    while (RectTransform* parent = root->ParentRect()) root = parent;

    Scene& scene = GetScene();
    SceneObject& blocker = scene.CreateObject(Name() + "_Blocker", &root->GetTransform());
    blocker.AddComponent<RectTransform>().Stretch();
    // Fully transparent, yet still a raycast target by default, which is what lets the blocker
    // catch presses meant for the widgets beneath it.
    blocker.AddComponent<Image>().color = glm::vec4(0.0f);
    m_listClicks.push_back(blocker.AddComponent<Button>().onClick.Add([this] { Hide(); }));
    m_list = &blocker;

    const UiRect below = Rect().GetScreenRect();
    const glm::vec2 size = Rect().Size();
    const float height = size.y * static_cast<float>(m_options.size());
    SceneObject& list = scene.CreateObject(Name() + "_List", &blocker.GetTransform());
    auto& listRect = list.AddComponent<RectTransform>();
    listRect.anchorMin = listRect.anchorMax = {0.0f, 0.0f};
    listRect.sizeDelta = {size.x, height};
    list.AddComponent<Image>().color = kListColor;
    // Hang the list from the dropdown's lower edge, or stand it on the upper one when it would leave the
    // screen.
    const float scale = size.y > 0.0f ? below.Height() / size.y : 1.0f;
    // Screen y grows upward. Four options of height 30 make a list of 120; at a scale of 2 that
    // takes 240 pixels, so a lower edge at y 200 would put the list's end at -40 and it opens
    // upward instead.
    const bool fitsBelow = below.min.y - height * scale >= 0.0f;
    listRect.pivot = fitsBelow ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f, 0.0f);
    const glm::vec2 corner = fitsBelow ? below.min : glm::vec2(below.min.x, below.max.y);
    listRect.SetAnchoredPosition(listRect.ScreenToAnchoredPosition(corner).value_or(glm::vec2(0.0f)));

    const Text* caption = captionText.Get();
    const int fontSize = caption ? caption->fontSize : Text::kDefaultFontSize;
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) BuildItem(list, i, size.y, fontSize);
}

void Dropdown::BuildItem(SceneObject& list, int index, float height, int fontSize) {
    Scene& scene = GetScene();
    SceneObject& item = scene.CreateObject(Name() + "_Item" + std::to_string(index), &list.GetTransform());
    auto& rect = item.AddComponent<RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, height};
    // Items hang from the list's top edge: with height 30, item 2 sits at -60.
    rect.SetAnchoredPosition({0.0f, -height * static_cast<float>(index)});
    item.AddComponent<Image>().color = index == m_value ? kChosenItemColor : kListColor;
    m_listClicks.push_back(item.AddComponent<Button>().onClick.Add([this, index] {
        SetValue(index);
        Hide();
    }));

    SceneObject& label = scene.CreateObject("Label", &item.GetTransform());
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = m_options[static_cast<std::size_t>(index)];
    text.fontSize = fontSize;
    text.color = kItemTextColor;
}

void Dropdown::Hide() {
    SceneObject* list = m_list.Get();
    if (!list) return;
    // Cleared first, so IsExpanded is already false and a nested Hide returns at once.
    m_list = {};
    m_listClicks.clear();
    // RaycastTree skips inactive objects, so the list stops taking input here, whenever Destroy
    // removes it.
    list->SetActive(false);
    GetScene().Destroy(*list);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root rect, not under the dropdown, so it would otherwise outlive a
    // disabled dropdown on screen.
    Hide();
}

}  // namespace engine
