#pragma once

#include <string>
#include <string_view>

namespace engine {

// A part's name ("Body", "LeftArm", ...) looked up once among every name seen so far: poses are
// built, copied and searched several times a frame for each character, and a name found once
// then copies and compares as one pointer. Ordered as the names are.
class PartId {
  public:
    // Not explicit: poses are written with their parts' names.
    PartId(std::string_view name);
    PartId(const char* name) : PartId(std::string_view(name)) {}
    PartId(const std::string& name) : PartId(std::string_view(name)) {}

    const std::string& Name() const { return *m_name; }

    friend bool operator==(PartId a, PartId b) { return a.m_name == b.m_name; }
    friend bool operator<(PartId a, PartId b) { return a.m_name != b.m_name && *a.m_name < *b.m_name; }

  private:
    const std::string* m_name;  // the one copy of the name, kept for the process
};

}  // namespace engine
