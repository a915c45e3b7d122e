file(REMOVE_RECURSE
  "CMakeFiles/dotwave_assets.dir/assets/embedded_assets.cpp.o"
  "CMakeFiles/dotwave_assets.dir/assets/embedded_assets.cpp.o.d"
  "CMakeFiles/dotwave_assets.dir/assets/icon.cpp.o"
  "CMakeFiles/dotwave_assets.dir/assets/icon.cpp.o.d"
  "assets/BACKGRND.BIN"
  "assets/CREDITS.BIN"
  "assets/FONT.BIN"
  "assets/SCROLL.BIN"
  "assets/background_preview.png"
  "assets/embedded_assets.cpp"
  "assets/font_preview.png"
  "assets/icon-256.png"
  "assets/icon-32.png"
  "assets/icon.cpp"
  "libdotwave_assets.a"
  "libdotwave_assets.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_assets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
