/*
 * Edits one line of text from sampled key presses. Text set from code and typed keys both pass
 * Accepts one character at a time, then Set stores the result, updates the shown text and
 * placeholder, and raises onValueChanged if asked. The focus flag opens and closes the edit, and
 * WantsKeyboard reports it to the event system.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

// Typed keys that stand for one character, named as the input layer names them.
struct KeyChar {
    std::string_view key;
    char lower;
    char upper;
};

constexpr std::array<KeyChar, 3> kNamedKeys{{{"SPACE", ' ', ' '}, {"-", '-', '_'}, {".", '.', '.'}}};

}  // namespace

void InputField::SetText(const std::string& text) {
    Set(Filter(text), true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(Filter(text), false);
}

bool InputField::Accepts(const std::string& text, char c) const {
    if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) return false;
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    switch (contentType) {
        case ContentType::Standard:
            return std::isprint(static_cast<unsigned char>(c)) != 0;
        case ContentType::IntegerNumber:
            return digit || (c == '-' && text.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && text.empty()) || (c == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::string kept;
    // Each character is judged against what has been kept so far, not the raw input: as a decimal,
    // "1.2.3" becomes "1.23".
    for (char c : text) {
        if (Accepts(kept, c)) kept.push_back(c);
    }
    return kept;
}

void InputField::Set(std::string text, bool notify) {
    if (text == m_text) return;
    m_text = std::move(text);
    Refresh();
    if (notify) onValueChanged.Raise(m_text);
}

void InputField::Refresh() {
    if (Text* shown = textComponent.Get()) shown->text = m_text;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a handler that ends the edit again returns early and onEndEdit
    // is raised once.
    m_focused = false;
    onEndEdit.Raise(m_text);
}

void InputField::OnKeyboard(const Input& input) {
    if (!m_focused) return;
    if (input.KeyPressed("RETURN") || input.KeyPressed("ESCAPE")) {
        DeactivateInputField();
        return;
    }
    // Keys change a copy, so several in one frame raise onValueChanged at most once. They apply in
    // a fixed order, not as typed: backspace, digits, letters, then the named keys.
    std::string text = m_text;
    if (input.KeyPressed("BACKSPACE") && !text.empty()) text.pop_back();
    const bool shift = input.KeyHeld("LEFT SHIFT") || input.KeyHeld("RIGHT SHIFT");
    auto type = [&](char c) {
        if (Accepts(text, c)) text.push_back(c);
    };
    for (char c = '0'; c <= '9'; ++c) {
        if (input.KeyPressed(std::string(1, c))) type(c);
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (input.KeyPressed(std::string(1, c)))
            type(shift ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    for (const KeyChar& named : kNamedKeys) {
        if (input.KeyPressed(std::string(named.key))) type(shift ? named.upper : named.lower);
    }
    Set(std::move(text), true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Brings the text and placeholder in line with the stored text, since Set skips the refresh
    // when the text is unchanged.
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
