file(REMOVE_RECURSE
  "CMakeFiles/dotwave_window.dir/player/window/desktop.cpp.o"
  "CMakeFiles/dotwave_window.dir/player/window/desktop.cpp.o.d"
  "CMakeFiles/dotwave_window.dir/player/window/keys.cpp.o"
  "CMakeFiles/dotwave_window.dir/player/window/keys.cpp.o.d"
  "CMakeFiles/dotwave_window.dir/player/window/screenshot.cpp.o"
  "CMakeFiles/dotwave_window.dir/player/window/screenshot.cpp.o.d"
  "CMakeFiles/dotwave_window.dir/player/window/window.cpp.o"
  "CMakeFiles/dotwave_window.dir/player/window/window.cpp.o.d"
  "CMakeFiles/dotwave_window.dir/player/window/window_pacer.cpp.o"
  "CMakeFiles/dotwave_window.dir/player/window/window_pacer.cpp.o.d"
  "CMakeFiles/dotwave_window.dir/player/window/window_screen.cpp.o"
  "CMakeFiles/dotwave_window.dir/player/window/window_screen.cpp.o.d"
  "libdotwave_window.a"
  "libdotwave_window.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
