#pragma once

namespace content {

class TemplateTable;

// The box that is knocked off the road and the hand that sweeps across it.
void AddObstacleTemplates(TemplateTable& table);

}  // namespace content
