file(REMOVE_RECURSE
  "CMakeFiles/x_cursor_probe.dir/tests/x_cursor_probe.cpp.o"
  "CMakeFiles/x_cursor_probe.dir/tests/x_cursor_probe.cpp.o.d"
  "x_cursor_probe"
  "x_cursor_probe.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/x_cursor_probe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
