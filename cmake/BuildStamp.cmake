# The target `build_stamp_header`: an include folder with BuildStamp.h, whose one definition,
# COUPLE_RUNNER_BUILD_STAMP, is a digest of the sources and build files of the game and of the
# compiler settings. It is worked out again at build time whenever one of those changes, and the
# header is rewritten only when the stamp differs.
function(couple_runner_build_stamp)
  set(patterns CMakeLists.txt cmake/*.cmake)
  foreach(folder engine host game content app)
    list(APPEND patterns ${folder}/*.h ${folder}/*.cpp ${folder}/CMakeLists.txt)
  endforeach()
  list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/)
  couple_runner_sources(files ${patterns})
  list(SORT files)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  # The first line is the settings; then the files, relative, so two checkouts of one tree agree.
  set(lines "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_BUILD_TYPE} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
    string(APPEND lines "\n${relative}")
  endforeach()
  set(inputs ${CMAKE_BINARY_DIR}/build-stamp-inputs.txt)
  file(CONFIGURE OUTPUT ${inputs} CONTENT "${lines}\n" @ONLY)
  set(header ${CMAKE_BINARY_DIR}/generated/BuildStamp.h)
  set(script ${PROJECT_SOURCE_DIR}/cmake/WriteBuildStamp.cmake)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DINPUTS=${inputs} -DROOT=${PROJECT_SOURCE_DIR} -DOUT=${header} -P ${script}
    DEPENDS ${files} ${inputs} ${script}
    COMMENT "Working out the build stamp" VERBATIM)
  add_custom_target(build_stamp DEPENDS ${header})
  add_library(build_stamp_header INTERFACE)
  target_include_directories(build_stamp_header INTERFACE ${CMAKE_BINARY_DIR}/generated)
  add_dependencies(build_stamp_header build_stamp)
endfunction()
