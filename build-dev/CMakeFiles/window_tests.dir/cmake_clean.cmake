file(REMOVE_RECURSE
  "CMakeFiles/window_tests.dir/tests/window_test.cpp.o"
  "CMakeFiles/window_tests.dir/tests/window_test.cpp.o.d"
  "window_tests"
  "window_tests.pdb"
  "window_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/window_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
