
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/player/picture/canvas.cpp" "CMakeFiles/dotwave_picture.dir/player/picture/canvas.cpp.o" "gcc" "CMakeFiles/dotwave_picture.dir/player/picture/canvas.cpp.o.d"
  "/work/wt/slips/player/picture/frame_images.cpp" "CMakeFiles/dotwave_picture.dir/player/picture/frame_images.cpp.o" "gcc" "CMakeFiles/dotwave_picture.dir/player/picture/frame_images.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
