file(REMOVE_RECURSE
  "CMakeFiles/dotwave_video.dir/player/picture/frame_images.cpp.o"
  "CMakeFiles/dotwave_video.dir/player/picture/frame_images.cpp.o.d"
  "CMakeFiles/dotwave_video.dir/player/record/video_encoder.cpp.o"
  "CMakeFiles/dotwave_video.dir/player/record/video_encoder.cpp.o.d"
  "dotwave-video.pdb"
  "dotwave-video.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_video.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
