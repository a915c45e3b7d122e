file(REMOVE_RECURSE
  "CMakeFiles/dotwave_files.dir/player/files/output_file.cpp.o"
  "CMakeFiles/dotwave_files.dir/player/files/output_file.cpp.o.d"
  "libdotwave_files.a"
  "libdotwave_files.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
