
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "" "dos/off/bench_step_cost.cpp.o" "custom" "dos/off/bench_step_cost.cpp.o.d"
  "" "dos/off/colour_palettes.cpp.o" "custom" "dos/off/colour_palettes.cpp.o.d"
  "" "dos/off/dos_intro_entry.cpp.o" "custom" "dos/off/dos_intro_entry.cpp.o.d"
  "" "dos/off/dos_runtime.cpp.o" "custom" "dos/off/dos_runtime.cpp.o.d"
  "" "dos/off/dos_start.S.o" "custom" "dos/off/dos_start.S.o.d"
  "" "dos/off/dos_tools_clkchk.cpp.o" "custom" "dos/off/dos_tools_clkchk.cpp.o.d"
  "" "dos/off/dos_tools_cp865.cpp.o" "custom" "dos/off/dos_tools_cp865.cpp.o.d"
  "" "dos/off/dos_tools_keyat.cpp.o" "custom" "dos/off/dos_tools_keyat.cpp.o.d"
  "" "dos/off/dos_tools_scrdump.cpp.o" "custom" "dos/off/dos_tools_scrdump.cpp.o.d"
  "" "dos/off/dos_tools_waitkey.cpp.o" "custom" "dos/off/dos_tools_waitkey.cpp.o.d"
  "" "dos/off/effects_dot_curve.cpp.o" "custom" "dos/off/effects_dot_curve.cpp.o.d"
  "" "dos/off/effects_dot_plot.cpp.o" "custom" "dos/off/effects_dot_plot.cpp.o.d"
  "" "dos/off/effects_real_arithmetic.cpp.o" "custom" "dos/off/effects_real_arithmetic.cpp.o.d"
  "" "dos/off/effects_scroll_draw.cpp.o" "custom" "dos/off/effects_scroll_draw.cpp.o.d"
  "" "dos/off/effects_scroller.cpp.o" "custom" "dos/off/effects_scroller.cpp.o.d"
  "" "dos/off/effects_wave_motion.cpp.o" "custom" "dos/off/effects_wave_motion.cpp.o.d"
  "" "dos/off/effects_wave_tables.cpp.o" "custom" "dos/off/effects_wave_tables.cpp.o.d"
  "" "dos/off/engine_frame_buffers.cpp.o" "custom" "dos/off/engine_frame_buffers.cpp.o.d"
  "" "dos/off/engine_intro_main.cpp.o" "custom" "dos/off/engine_intro_main.cpp.o.d"
  "" "dos/off/engine_timer_phases.cpp.o" "custom" "dos/off/engine_timer_phases.cpp.o.d"
  "" "dos/off/machine_machine_services.cpp.o" "custom" "dos/off/machine_machine_services.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
