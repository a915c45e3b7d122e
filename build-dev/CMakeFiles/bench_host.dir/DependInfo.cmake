
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/bench/host_bench.cpp" "CMakeFiles/bench_host.dir/bench/host_bench.cpp.o" "gcc" "CMakeFiles/bench_host.dir/bench/host_bench.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_cli.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_intro.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_window.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_record.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_session.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_text.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_picture.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_psf.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_assets.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_asset_blocks.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_files.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_png.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/web/CMakeFiles/dotwave_page.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
