file(REMOVE_RECURSE
  "CMakeFiles/dos_objects_off"
  "dos/off/bench_step_cost.cpp.o"
  "dos/off/colour_palettes.cpp.o"
  "dos/off/dos_intro_entry.cpp.o"
  "dos/off/dos_runtime.cpp.o"
  "dos/off/dos_start.S.o"
  "dos/off/dos_tools_clkchk.cpp.o"
  "dos/off/dos_tools_cp865.cpp.o"
  "dos/off/dos_tools_keyat.cpp.o"
  "dos/off/dos_tools_scrdump.cpp.o"
  "dos/off/dos_tools_waitkey.cpp.o"
  "dos/off/effects_dot_curve.cpp.o"
  "dos/off/effects_dot_plot.cpp.o"
  "dos/off/effects_real_arithmetic.cpp.o"
  "dos/off/effects_scroll_draw.cpp.o"
  "dos/off/effects_scroller.cpp.o"
  "dos/off/effects_wave_motion.cpp.o"
  "dos/off/effects_wave_tables.cpp.o"
  "dos/off/engine_frame_buffers.cpp.o"
  "dos/off/engine_intro_main.cpp.o"
  "dos/off/engine_timer_phases.cpp.o"
  "dos/off/machine_machine_services.cpp.o"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_objects_off.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
