file(REMOVE_RECURSE
  "CMakeFiles/dotwave_png.dir/png/png_file.cpp.o"
  "CMakeFiles/dotwave_png.dir/png/png_file.cpp.o.d"
  "libdotwave_png.a"
  "libdotwave_png.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_png.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
