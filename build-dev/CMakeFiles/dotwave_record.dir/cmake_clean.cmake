file(REMOVE_RECURSE
  "CMakeFiles/dotwave_record.dir/player/record/gif_writer.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/gif_writer.cpp.o.d"
  "CMakeFiles/dotwave_record.dir/player/record/headless.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/headless.cpp.o.d"
  "CMakeFiles/dotwave_record.dir/player/record/png_file_writer.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/png_file_writer.cpp.o.d"
  "CMakeFiles/dotwave_record.dir/player/record/png_folder_writer.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/png_folder_writer.cpp.o.d"
  "CMakeFiles/dotwave_record.dir/player/record/recorder.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/recorder.cpp.o.d"
  "CMakeFiles/dotwave_record.dir/player/record/recording.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/recording.cpp.o.d"
  "CMakeFiles/dotwave_record.dir/player/record/video_writer.cpp.o"
  "CMakeFiles/dotwave_record.dir/player/record/video_writer.cpp.o.d"
  "libdotwave_record.a"
  "libdotwave_record.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_record.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
