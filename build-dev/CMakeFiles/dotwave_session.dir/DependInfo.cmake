
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/player/session/beam_view.cpp" "CMakeFiles/dotwave_session.dir/player/session/beam_view.cpp.o" "gcc" "CMakeFiles/dotwave_session.dir/player/session/beam_view.cpp.o.d"
  "/work/wt/slips/player/session/options.cpp" "CMakeFiles/dotwave_session.dir/player/session/options.cpp.o" "gcc" "CMakeFiles/dotwave_session.dir/player/session/options.cpp.o.d"
  "/work/wt/slips/player/session/session.cpp" "CMakeFiles/dotwave_session.dir/player/session/session.cpp.o" "gcc" "CMakeFiles/dotwave_session.dir/player/session/session.cpp.o.d"
  "/work/wt/slips/player/session/trace_passes.cpp" "CMakeFiles/dotwave_session.dir/player/session/trace_passes.cpp.o" "gcc" "CMakeFiles/dotwave_session.dir/player/session/trace_passes.cpp.o.d"
  "/work/wt/slips/player/session/viewer.cpp" "CMakeFiles/dotwave_session.dir/player/session/viewer.cpp.o" "gcc" "CMakeFiles/dotwave_session.dir/player/session/viewer.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_text.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_assets.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_asset_blocks.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_picture.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_psf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
