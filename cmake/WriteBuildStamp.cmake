# Run as a script at build time: writes OUT, a header with one stamp, the digest of the settings line
# and of every file named in INPUTS (paths relative to ROOT). The same tree built the same way gives
# the same stamp; any edit to a listed file or change of settings gives another.
file(STRINGS ${INPUTS} lines)
list(POP_FRONT lines digests)
foreach(file IN LISTS lines)
  file(SHA256 ${ROOT}/${file} digest)
  string(APPEND digests "\n${file} ${digest}")
endforeach()
string(SHA256 stamp "${digests}")
string(SUBSTRING ${stamp} 0 16 stamp)
set(text "#pragma once\n// Written at build time by cmake/WriteBuildStamp.cmake.\n#define COUPLE_RUNNER_BUILD_STAMP \"${stamp}\"\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
# Left untouched when the stamp is the same, so nothing including it is compiled again.
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
