/*
 * Fills the bitmap library by calling the picture builders of each part of the game in turn. The
 * character sprites and civilian pictures are made from the loaded data, so GameData::Load has to
 * run before this.
 */
#include "content/GamePictures.h"

#include "content/ui/FlagPictures.h"

#include "content/GameData.h"
#include "content/templates/AwardTemplates.h"
#include "content/templates/CivilianTemplates.h"
#include "content/templates/MoneyCounterTemplates.h"
#include "content/templates/RoadObjectPictures.h"
#include "content/ui/EconomyPictures.h"
#include "content/ui/UiPictures.h"

namespace content {

void AddGamePictures(engine::BitmapLibrary& library, const GameData& data) {
    AddUiPictures(library);
    AddFlagPictures(library);
    AddRoadObjectPictures(library);
    AddMoneyCounterPictures(library);
    AddCharacterSprites(data.characterSets, library);
    EconomyPictures::Add(library);
    AddAwardPictures(library);
    AddCivilianPictures(data.civilians, library);
}

}  // namespace content
