/*
 * Registers the three stations in one call, each through its own function.
 */
#include "content/templates/MinigameTemplates.h"

namespace content {

void AddMinigameTemplates(TemplateTable& table) {
    AddTapTapStation(table);
    AddTapHoldStation(table);
    AddScanStation(table);
}

}  // namespace content
