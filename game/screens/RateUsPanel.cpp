/*
 * Lights the chosen number of stars, keeps the button locked until there is a rating, and closes
 * the panel on confirmation.
 */
#include "game/screens/RateUsPanel.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"

namespace game {

void RateUsPanel::OnEnable() {
    if (button) button->SetInteractable(false);
    FillStar(0);
}

void RateUsPanel::FillStar(int val) {
    rate = val;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Indices start at 0, so a val of 3 lights stars 0, 1 and 2.
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < val);
    }
    if (rate > 0 && button) button->SetInteractable(true);
}

void RateUsPanel::ButtonClick() {
    if (rate > 3) GetScene().GetServices().Store().OpenStorePage(storePage);
    Object().SetActive(false);
}

}  // namespace game
