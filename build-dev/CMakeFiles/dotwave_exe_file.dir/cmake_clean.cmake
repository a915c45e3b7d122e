file(REMOVE_RECURSE
  "CMakeFiles/dotwave_exe_file.dir/dos/exe_file.cpp.o"
  "CMakeFiles/dotwave_exe_file.dir/dos/exe_file.cpp.o.d"
  "libdotwave_exe_file.a"
  "libdotwave_exe_file.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_exe_file.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
