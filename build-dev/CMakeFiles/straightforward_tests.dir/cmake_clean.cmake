file(REMOVE_RECURSE
  "CMakeFiles/straightforward_tests.dir/tests/effects_test.cpp.o"
  "CMakeFiles/straightforward_tests.dir/tests/effects_test.cpp.o.d"
  "CMakeFiles/straightforward_tests.dir/tests/golden_frames_test.cpp.o"
  "CMakeFiles/straightforward_tests.dir/tests/golden_frames_test.cpp.o.d"
  "straightforward_tests"
  "straightforward_tests.pdb"
  "straightforward_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/straightforward_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
