file(REMOVE_RECURSE
  "CMakeFiles/dotwave_intro_straightforward.dir/bench/straightforward/dot_plot.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/bench/straightforward/dot_plot.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/bench/straightforward/scroll_draw.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/bench/straightforward/scroll_draw.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/colour/palettes.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/colour/palettes.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/dot_curve.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/dot_curve.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/real_arithmetic.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/real_arithmetic.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/scroller.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/scroller.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/wave_motion.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/wave_motion.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/wave_tables.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/effects/wave_tables.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/engine/frame_buffers.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/engine/frame_buffers.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/engine/intro_main.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/engine/intro_main.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/engine/timer_phases.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/engine/timer_phases.cpp.o.d"
  "CMakeFiles/dotwave_intro_straightforward.dir/machine/machine_services.cpp.o"
  "CMakeFiles/dotwave_intro_straightforward.dir/machine/machine_services.cpp.o.d"
  "libdotwave_intro_straightforward.a"
  "libdotwave_intro_straightforward.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_intro_straightforward.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
