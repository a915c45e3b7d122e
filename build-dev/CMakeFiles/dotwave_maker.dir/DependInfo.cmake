
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/maker/base64.cpp" "CMakeFiles/dotwave_maker.dir/maker/base64.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/base64.cpp.o.d"
  "/work/wt/slips/maker/credits_text.cpp" "CMakeFiles/dotwave_maker.dir/maker/credits_text.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/credits_text.cpp.o.d"
  "/work/wt/slips/maker/inflate.cpp" "CMakeFiles/dotwave_maker.dir/maker/inflate.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/inflate.cpp.o.d"
  "/work/wt/slips/maker/intro_name.cpp" "CMakeFiles/dotwave_maker.dir/maker/intro_name.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/intro_name.cpp.o.d"
  "/work/wt/slips/maker/load_made_intro.cpp" "CMakeFiles/dotwave_maker.dir/maker/load_made_intro.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/load_made_intro.cpp.o.d"
  "/work/wt/slips/maker/made_page.cpp" "CMakeFiles/dotwave_maker.dir/maker/made_page.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/made_page.cpp.o.d"
  "/work/wt/slips/maker/picture_background.cpp" "CMakeFiles/dotwave_maker.dir/maker/picture_background.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/picture_background.cpp.o.d"
  "/work/wt/slips/maker/png_decoder.cpp" "CMakeFiles/dotwave_maker.dir/maker/png_decoder.cpp.o" "gcc" "CMakeFiles/dotwave_maker.dir/maker/png_decoder.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_assets.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_asset_blocks.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_png.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_exe_file.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
