/*
 * Shows one page of cards at a time; both buttons and the opening page go through Show, which
 * limits the number and updates the arrows and the label.
 */
#include "game/economy/ShopPages.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace game {

void ShopPages::OnCreate() {
    if (previousButton) m_previous = previousButton->onClick.Add([this] { Show(m_current - 1); });
    if (nextButton) m_next = nextButton->onClick.Add([this] { Show(m_current + 1); });
    Show(0);
}

// Show uses this number as the end of the page positions, so filled pages must come before empty
// ones.
int ShopPages::Count() const {
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](const engine::SceneObject* page) {
        return page && page->GetTransform().ChildCount() > 0;
    }));
}

void ShopPages::Show(int page) {
    // At least 1, which keeps the clamp's range valid and makes an empty shop read "1/1". Counting
    // anew on each call takes in cards added since.
    const int count = std::max(Count(), 1);
    m_current = std::clamp(page, 0, count - 1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == m_current);
    }
    if (previousButton) previousButton->Object().SetActive(m_current > 0);
    if (nextButton) nextButton->Object().SetActive(m_current + 1 < count);
    if (pageText) pageText->text = std::to_string(m_current + 1) + "/" + std::to_string(count);
    // Called last, when the new page is already active and Current() returns it.
    if (onPageShown) onPageShown();
}

}  // namespace game
