file(REMOVE_RECURSE
  "CMakeFiles/dotwave_picture.dir/player/picture/canvas.cpp.o"
  "CMakeFiles/dotwave_picture.dir/player/picture/canvas.cpp.o.d"
  "CMakeFiles/dotwave_picture.dir/player/picture/frame_images.cpp.o"
  "CMakeFiles/dotwave_picture.dir/player/picture/frame_images.cpp.o.d"
  "libdotwave_picture.a"
  "libdotwave_picture.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_picture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
