file(REMOVE_RECURSE
  "CMakeFiles/dotwave_cli.dir/player/cli/command_line.cpp.o"
  "CMakeFiles/dotwave_cli.dir/player/cli/command_line.cpp.o.d"
  "CMakeFiles/dotwave_cli.dir/player/cli/manual.cpp.o"
  "CMakeFiles/dotwave_cli.dir/player/cli/manual.cpp.o.d"
  "CMakeFiles/dotwave_cli.dir/player/cli/run_checks.cpp.o"
  "CMakeFiles/dotwave_cli.dir/player/cli/run_checks.cpp.o.d"
  "libdotwave_cli.a"
  "libdotwave_cli.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_cli.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
