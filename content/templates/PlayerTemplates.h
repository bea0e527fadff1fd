#pragma once

#include "engine/core/Template.h"

#include <memory>

namespace content {

class TemplateTable;
struct MoneyCubeMaterials;

// The player group (template 1): the floor with the couple's position handles,
// a ring round each character's feet, the line between the characters, the group's kinematic body and
// trigger volume, its controller, movement, trigger, counters and visuals holder,
// and the two characters, the beauty at index 0 on the right and the thief at
// index 1 on the left.
std::shared_ptr<const engine::ObjectTemplate> MakePlayerGroupTemplate(const MoneyCubeMaterials& materials);

// The player group (1), the carrier cube (17), the money icon (8) and the jump area (20).
void AddPlayerTemplates(TemplateTable& table);

}  // namespace content
