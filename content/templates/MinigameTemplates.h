#pragma once

namespace content {

class TemplateTable;

// The three minigame stations a level places on the road.
void AddMinigameTemplates(TemplateTable& table);
void AddTapTapStation(TemplateTable& table);
void AddTapHoldStation(TemplateTable& table);
void AddScanStation(TemplateTable& table);

}  // namespace content
