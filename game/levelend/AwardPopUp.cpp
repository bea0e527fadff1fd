/*
 * Fills the award panel from the Awards singleton and shows it, then passes control to EndUI when
 * the player continues. Open reads the saved progress afresh each time and writes nothing back.
 * With no award in play the panel is not opened at all.
 */
#include "game/levelend/AwardPopUp.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelend/Awards.h"
#include "game/screens/EndUI.h"

#include <algorithm>

namespace game {

AwardPopUp* AwardPopUp::instance = nullptr;

void AwardGridItem::Set(const std::string& sprite) {
    if (!mainImage) return;
    mainImage->sprite = sprite;
    mainImage->SetNativeSize();
}

void AwardPopUp::OnCreate() {
    instance = this;
    if (continueButton) m_continue = continueButton->onClick.Add([this] { Continue_onClick(); });
}

void AwardPopUp::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AwardPopUp::Open() {
    const Awards* awards = Awards::instance;
    if (!awards || awards->availableAwards.empty()) return;
    if (main) main->SetActive(true);
    const int n = static_cast<int>(awards->availableAwards.size());
    const int last = awards->LastAwardIndex();
    const bool all = awards->IsAllAwardsTaken();
    // With 7 awards and a last index of 2, slots 0 to 2 are in colour, 3 to 6 are silhouettes and
    // further slots are hidden. Once all are taken the index has started again from 0, so the flag
    // is what keeps every slot in colour.
    for (std::size_t i = 0; i < gridItems.size(); ++i) {
        const bool inPlay = static_cast<int>(i) < n;
        gridItems[i]->Object().SetActive(inPlay);
        if (!inPlay) continue;
        const AwardData& award = awards->availableAwards[i];
        gridItems[i]->Set(all || static_cast<int>(i) <= last ? award.UIopen : award.UIsilhoutte);
    }
    if (maxAwardText) maxAwardText->text = std::to_string(n);
    if (currentAwardtext) currentAwardtext->text = std::to_string(awards->GetOpenedAwardCount());
    if (mainAwardImage) {
        // Clamped because the index is -1 before the first award, and a shorter remote order can
        // leave it past the end.
        mainAwardImage->sprite =
            awards->availableAwards[static_cast<std::size_t>(std::clamp(last, 0, n - 1))].UIopen;
        mainAwardImage->SetNativeSize();
    }
    if (unlockText) unlockText->text = all ? unlockString : newUnlockString;
}

void AwardPopUp::Continue_onClick() {
    if (main) main->SetActive(false);
    if (EndUI::Instance) EndUI::Instance->InitializeOnEnable();
}

}  // namespace game
