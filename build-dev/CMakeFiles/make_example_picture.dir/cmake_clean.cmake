file(REMOVE_RECURSE
  "CMakeFiles/make_example_picture.dir/docs/example-intro/make_picture.cpp.o"
  "CMakeFiles/make_example_picture.dir/docs/example-intro/make_picture.cpp.o.d"
  "make_example_picture"
  "make_example_picture.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_example_picture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
