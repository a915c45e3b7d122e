file(REMOVE_RECURSE
  "CMakeFiles/first_picture.dir/bench/first_picture.cpp.o"
  "CMakeFiles/first_picture.dir/bench/first_picture.cpp.o.d"
  "first_picture"
  "first_picture.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/first_picture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
