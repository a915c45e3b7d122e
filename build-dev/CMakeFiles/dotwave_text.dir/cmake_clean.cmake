file(REMOVE_RECURSE
  "CMakeFiles/dotwave_text.dir/player/text/console_font.cpp.o"
  "CMakeFiles/dotwave_text.dir/player/text/console_font.cpp.o.d"
  "CMakeFiles/dotwave_text.dir/player/text/legend_font.cpp.o"
  "CMakeFiles/dotwave_text.dir/player/text/legend_font.cpp.o.d"
  "CMakeFiles/dotwave_text.dir/player/text/text_screen.cpp.o"
  "CMakeFiles/dotwave_text.dir/player/text/text_screen.cpp.o.d"
  "libdotwave_text.a"
  "libdotwave_text.pdb"
  "player/text/console_font.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_text.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
