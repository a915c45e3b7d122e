file(REMOVE_RECURSE
  "CMakeFiles/dos_emulator_tests.dir/tests/dosbox_test.cpp.o"
  "CMakeFiles/dos_emulator_tests.dir/tests/dosbox_test.cpp.o.d"
  "dos_emulator_tests"
  "dos_emulator_tests.pdb"
  "dos_emulator_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dos_emulator_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
