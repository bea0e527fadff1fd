#pragma once

namespace content {

class TemplateTable;

// A straight piece of road (template 4) for levels without a road path.
void AddPlatformTemplates(TemplateTable& table);

}  // namespace content
