file(REMOVE_RECURSE
  "CMakeFiles/dotwave_session.dir/player/session/beam_view.cpp.o"
  "CMakeFiles/dotwave_session.dir/player/session/beam_view.cpp.o.d"
  "CMakeFiles/dotwave_session.dir/player/session/options.cpp.o"
  "CMakeFiles/dotwave_session.dir/player/session/options.cpp.o.d"
  "CMakeFiles/dotwave_session.dir/player/session/session.cpp.o"
  "CMakeFiles/dotwave_session.dir/player/session/session.cpp.o.d"
  "CMakeFiles/dotwave_session.dir/player/session/trace_passes.cpp.o"
  "CMakeFiles/dotwave_session.dir/player/session/trace_passes.cpp.o.d"
  "CMakeFiles/dotwave_session.dir/player/session/viewer.cpp.o"
  "CMakeFiles/dotwave_session.dir/player/session/viewer.cpp.o.d"
  "libdotwave_session.a"
  "libdotwave_session.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_session.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
