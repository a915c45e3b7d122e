file(REMOVE_RECURSE
  "CMakeFiles/dotwave.dir/player/main.cpp.o"
  "CMakeFiles/dotwave.dir/player/main.cpp.o.d"
  "dotwave"
  "dotwave.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
