file(REMOVE_RECURSE
  "CMakeFiles/dos_objects_on"
  "dos/on/bench_straightforward_dot_plot.cpp.o"
  "dos/on/bench_straightforward_scroll_draw.cpp.o"
  "dos/on/colour_palettes.cpp.o"
  "dos/on/dos_intro_entry.cpp.o"
  "dos/on/dos_runtime.cpp.o"
  "dos/on/dos_start.S.o"
  "dos/on/effects_dot_curve.cpp.o"
  "dos/on/effects_dot_plot.cpp.o"
  "dos/on/effects_real_arithmetic.cpp.o"
  "dos/on/effects_scroll_draw.cpp.o"
  "dos/on/effects_scroller.cpp.o"
  "dos/on/effects_wave_motion.cpp.o"
  "dos/on/effects_wave_tables.cpp.o"
  "dos/on/engine_frame_buffers.cpp.o"
  "dos/on/engine_intro_main.cpp.o"
  "dos/on/engine_timer_phases.cpp.o"
  "dos/on/machine_machine_services.cpp.o"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_objects_on.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
