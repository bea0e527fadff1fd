#pragma once

#include "engine/core/Template.h"

#include <memory>

namespace engine {
class Transform;
}

namespace game {
class MoneyUI;
}

namespace content {

class TemplateTable;

// The flying money icon of the counter (template 8), pooled.
std::shared_ptr<const engine::ObjectTemplate> MakeMoneyIconTemplate();
void AddMoneyCounterTemplates(TemplateTable& table);

// The wallet counter in the top right corner of the screen canvas: a coin and the
// total. Build it under the canvas object before the managers are activated.
game::MoneyUI& BuildMoneyCounter(engine::Transform& canvas);

}  // namespace content
