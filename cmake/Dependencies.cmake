# Every library comes from a Debian package; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Fontconfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

if(COUPLE_RUNNER_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(COUPLE_RUNNER_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Bullet's CMake config gives include dirs and library names, not a target.
add_library(bullet_libs INTERFACE)
target_include_directories(bullet_libs SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_libs INTERFACE ${BULLET_LIBRARIES})

# The engine takes sqlite and stb from their Debian archives when the packages ship them: every
# shared object costs each start its mapping and its symbol relocations (these two: 1.8 M of the
# 9.8 M instructions of `couple-runner --help`). The window module keeps the shared stb.
find_library(SQLITE3_ARCHIVE NAMES libsqlite3.a)
find_library(STB_ARCHIVE NAMES libstb.a)
add_library(engine_sqlite INTERFACE)
add_library(engine_stb INTERFACE)
if(SQLITE3_ARCHIVE)
  target_include_directories(engine_sqlite SYSTEM INTERFACE ${SQLite3_INCLUDE_DIRS})
  target_link_libraries(engine_sqlite INTERFACE ${SQLITE3_ARCHIVE} m Threads::Threads ${CMAKE_DL_LIBS})
else()
  target_link_libraries(engine_sqlite INTERFACE SQLite::SQLite3)
endif()
if(STB_ARCHIVE)
  target_include_directories(engine_stb SYSTEM INTERFACE ${STB_INCLUDE_DIRS})
  target_link_libraries(engine_stb INTERFACE ${STB_ARCHIVE} m)
else()
  target_link_libraries(engine_stb INTERFACE PkgConfig::STB)
endif()

# Collects a folder's sources so that new files need no CMake edit.
function(couple_runner_sources out_var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
