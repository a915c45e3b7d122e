
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/build-dev/player/text/console_font.cpp" "CMakeFiles/dotwave_text.dir/player/text/console_font.cpp.o" "gcc" "CMakeFiles/dotwave_text.dir/player/text/console_font.cpp.o.d"
  "/work/wt/slips/player/text/legend_font.cpp" "CMakeFiles/dotwave_text.dir/player/text/legend_font.cpp.o" "gcc" "CMakeFiles/dotwave_text.dir/player/text/legend_font.cpp.o.d"
  "/work/wt/slips/player/text/text_screen.cpp" "CMakeFiles/dotwave_text.dir/player/text/text_screen.cpp.o" "gcc" "CMakeFiles/dotwave_text.dir/player/text/text_screen.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_picture.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_psf.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_asset_blocks.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
