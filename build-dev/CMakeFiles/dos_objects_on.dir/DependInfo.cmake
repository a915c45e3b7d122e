
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "" "dos/on/bench_straightforward_dot_plot.cpp.o" "custom" "dos/on/bench_straightforward_dot_plot.cpp.o.d"
  "" "dos/on/bench_straightforward_scroll_draw.cpp.o" "custom" "dos/on/bench_straightforward_scroll_draw.cpp.o.d"
  "" "dos/on/colour_palettes.cpp.o" "custom" "dos/on/colour_palettes.cpp.o.d"
  "" "dos/on/dos_intro_entry.cpp.o" "custom" "dos/on/dos_intro_entry.cpp.o.d"
  "" "dos/on/dos_runtime.cpp.o" "custom" "dos/on/dos_runtime.cpp.o.d"
  "" "dos/on/dos_start.S.o" "custom" "dos/on/dos_start.S.o.d"
  "" "dos/on/effects_dot_curve.cpp.o" "custom" "dos/on/effects_dot_curve.cpp.o.d"
  "" "dos/on/effects_dot_plot.cpp.o" "custom" "dos/on/effects_dot_plot.cpp.o.d"
  "" "dos/on/effects_real_arithmetic.cpp.o" "custom" "dos/on/effects_real_arithmetic.cpp.o.d"
  "" "dos/on/effects_scroll_draw.cpp.o" "custom" "dos/on/effects_scroll_draw.cpp.o.d"
  "" "dos/on/effects_scroller.cpp.o" "custom" "dos/on/effects_scroller.cpp.o.d"
  "" "dos/on/effects_wave_motion.cpp.o" "custom" "dos/on/effects_wave_motion.cpp.o.d"
  "" "dos/on/effects_wave_tables.cpp.o" "custom" "dos/on/effects_wave_tables.cpp.o.d"
  "" "dos/on/engine_frame_buffers.cpp.o" "custom" "dos/on/engine_frame_buffers.cpp.o.d"
  "" "dos/on/engine_intro_main.cpp.o" "custom" "dos/on/engine_intro_main.cpp.o.d"
  "" "dos/on/engine_timer_phases.cpp.o" "custom" "dos/on/engine_timer_phases.cpp.o.d"
  "" "dos/on/machine_machine_services.cpp.o" "custom" "dos/on/machine_machine_services.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
