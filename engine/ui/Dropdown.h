#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Text;

// A choice among text options. The caption shows the chosen option. A click opens
// the list: a full-screen blocker (a click on it closes the list) holding one
// button per option, laid out below the dropdown (above it when there is no room
// below), named "<dropdown>_Item<index>" so scripts can pick one by name.
class Dropdown : public Selectable {
  public:
    Handle<Text> captionText;
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    // Empties the list and goes back to the first index.
    void ClearOptions();

    // An index into the options, kept within them (0 while there are none).
    int Value() const { return m_value; }
    // Raises onValueChanged when the kept index changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsExpanded() const { return static_cast<bool>(m_list); }
    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnClick() override;

  private:
    void Set(int value, bool notify);
    void RefreshShownValue();
    void BuildItem(SceneObject& list, int index, float height, int fontSize);

    std::vector<std::string> m_options;
    int m_value = 0;
    Handle<SceneObject> m_list;
    std::vector<Subscription> m_listClicks;
};

}  // namespace engine
