file(REMOVE_RECURSE
  "CMakeFiles/make_release_texts.dir/release/make_release_texts.cpp.o"
  "CMakeFiles/make_release_texts.dir/release/make_release_texts.cpp.o.d"
  "make_release_texts"
  "make_release_texts.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_release_texts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
