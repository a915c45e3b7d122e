
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/player/record/gif_writer.cpp" "CMakeFiles/dotwave_record.dir/player/record/gif_writer.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/gif_writer.cpp.o.d"
  "/work/wt/slips/player/record/headless.cpp" "CMakeFiles/dotwave_record.dir/player/record/headless.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/headless.cpp.o.d"
  "/work/wt/slips/player/record/png_file_writer.cpp" "CMakeFiles/dotwave_record.dir/player/record/png_file_writer.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/png_file_writer.cpp.o.d"
  "/work/wt/slips/player/record/png_folder_writer.cpp" "CMakeFiles/dotwave_record.dir/player/record/png_folder_writer.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/png_folder_writer.cpp.o.d"
  "/work/wt/slips/player/record/recorder.cpp" "CMakeFiles/dotwave_record.dir/player/record/recorder.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/recorder.cpp.o.d"
  "/work/wt/slips/player/record/recording.cpp" "CMakeFiles/dotwave_record.dir/player/record/recording.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/recording.cpp.o.d"
  "/work/wt/slips/player/record/video_writer.cpp" "CMakeFiles/dotwave_record.dir/player/record/video_writer.cpp.o" "gcc" "CMakeFiles/dotwave_record.dir/player/record/video_writer.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_session.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_files.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_text.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_picture.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_psf.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_assets.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_asset_blocks.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_png.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
