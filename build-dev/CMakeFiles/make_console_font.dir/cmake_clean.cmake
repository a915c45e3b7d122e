file(REMOVE_RECURSE
  "CMakeFiles/make_console_font.dir/player/text/make_console_font.cpp.o"
  "CMakeFiles/make_console_font.dir/player/text/make_console_font.cpp.o.d"
  "make_console_font"
  "make_console_font.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_console_font.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
