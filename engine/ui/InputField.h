#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

// A one-line text entry. A click focuses it; while focused it takes typed keys
// (letters, digits, "SPACE", "-", ".", "BACKSPACE"; "LEFT SHIFT" or "RIGHT SHIFT"
// held for capitals) until "RETURN", "ESCAPE" or a press elsewhere ends the edit,
// which raises onEndEdit. Text set from code passes the same character filter.
class InputField : public Selectable {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    ContentType contentType = ContentType::Standard;
    // Most characters kept; 0 for no limit.
    int characterLimit = 0;
    // Shows the text; the placeholder graphic is enabled only while the text is empty.
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_text; }
    // Keeps the characters the content type and limit allow; raises onValueChanged on a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    // Ends the edit (raising onEndEdit) when focused.
    void DeactivateInputField();

    bool WantsKeyboard() const override { return m_focused; }
    void OnKeyboard(const Input& input) override;
    void OnFocusLost() override { DeactivateInputField(); }
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnClick() override { ActivateInputField(); }

  private:
    // Whether `c` may follow `text`.
    bool Accepts(const std::string& text, char c) const;
    std::string Filter(const std::string& text) const;
    void Set(std::string text, bool notify);
    void Refresh();

    std::string m_text;
    bool m_focused = false;
};

}  // namespace engine
