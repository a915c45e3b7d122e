# CMake generated Testfile for 
# Source directory: /work/wt/slips
# Build directory: /work/wt/slips/build-dev
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/slips/build-dev/dotwave_tests[1]_include.cmake")
include("/work/wt/slips/build-dev/window_tests[1]_include.cmake")
include("/work/wt/slips/build-dev/dos_emulator_tests[1]_include.cmake")
include("/work/wt/slips/build-dev/straightforward_tests[1]_include.cmake")
include("/work/wt/slips/build-dev/test_environment.cmake")
subdirs("web")
