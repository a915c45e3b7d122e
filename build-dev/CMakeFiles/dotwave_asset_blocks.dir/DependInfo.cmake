
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/assets/codepage865.cpp" "CMakeFiles/dotwave_asset_blocks.dir/assets/codepage865.cpp.o" "gcc" "CMakeFiles/dotwave_asset_blocks.dir/assets/codepage865.cpp.o.d"
  "/work/wt/slips/assets/credits_block.cpp" "CMakeFiles/dotwave_asset_blocks.dir/assets/credits_block.cpp.o" "gcc" "CMakeFiles/dotwave_asset_blocks.dir/assets/credits_block.cpp.o.d"
  "/work/wt/slips/assets/picture_file.cpp" "CMakeFiles/dotwave_asset_blocks.dir/assets/picture_file.cpp.o" "gcc" "CMakeFiles/dotwave_asset_blocks.dir/assets/picture_file.cpp.o.d"
  "/work/wt/slips/assets/scroll_text_block.cpp" "CMakeFiles/dotwave_asset_blocks.dir/assets/scroll_text_block.cpp.o" "gcc" "CMakeFiles/dotwave_asset_blocks.dir/assets/scroll_text_block.cpp.o.d"
  "/work/wt/slips/assets/text_source.cpp" "CMakeFiles/dotwave_asset_blocks.dir/assets/text_source.cpp.o" "gcc" "CMakeFiles/dotwave_asset_blocks.dir/assets/text_source.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
