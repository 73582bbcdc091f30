# In place of a fuzz run when clang's libFuzzer is missing: a failure in CI, a note elsewhere.
if(NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  message(FATAL_ERROR "clang's libFuzzer is missing: ${TARGET} did not run (tools/setup.sh installs clang)")
endif()
message("clang's libFuzzer is missing: ${TARGET} did not run; the seeded mutation tests ran in its place")
