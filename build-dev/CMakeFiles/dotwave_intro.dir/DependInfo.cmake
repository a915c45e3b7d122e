
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/colour/palettes.cpp" "CMakeFiles/dotwave_intro.dir/colour/palettes.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/colour/palettes.cpp.o.d"
  "/work/wt/slips/effects/dot_curve.cpp" "CMakeFiles/dotwave_intro.dir/effects/dot_curve.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/dot_curve.cpp.o.d"
  "/work/wt/slips/effects/dot_plot.cpp" "CMakeFiles/dotwave_intro.dir/effects/dot_plot.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/dot_plot.cpp.o.d"
  "/work/wt/slips/effects/real_arithmetic.cpp" "CMakeFiles/dotwave_intro.dir/effects/real_arithmetic.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/real_arithmetic.cpp.o.d"
  "/work/wt/slips/effects/scroll_draw.cpp" "CMakeFiles/dotwave_intro.dir/effects/scroll_draw.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/scroll_draw.cpp.o.d"
  "/work/wt/slips/effects/scroller.cpp" "CMakeFiles/dotwave_intro.dir/effects/scroller.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/scroller.cpp.o.d"
  "/work/wt/slips/effects/wave_motion.cpp" "CMakeFiles/dotwave_intro.dir/effects/wave_motion.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/wave_motion.cpp.o.d"
  "/work/wt/slips/effects/wave_tables.cpp" "CMakeFiles/dotwave_intro.dir/effects/wave_tables.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/effects/wave_tables.cpp.o.d"
  "/work/wt/slips/engine/frame_buffers.cpp" "CMakeFiles/dotwave_intro.dir/engine/frame_buffers.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/engine/frame_buffers.cpp.o.d"
  "/work/wt/slips/engine/intro_main.cpp" "CMakeFiles/dotwave_intro.dir/engine/intro_main.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/engine/intro_main.cpp.o.d"
  "/work/wt/slips/engine/timer_phases.cpp" "CMakeFiles/dotwave_intro.dir/engine/timer_phases.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/engine/timer_phases.cpp.o.d"
  "/work/wt/slips/machine/machine_services.cpp" "CMakeFiles/dotwave_intro.dir/machine/machine_services.cpp.o" "gcc" "CMakeFiles/dotwave_intro.dir/machine/machine_services.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
