file(REMOVE_RECURSE
  "CMakeFiles/make_page.dir/make_page.cpp.o"
  "CMakeFiles/make_page.dir/make_page.cpp.o.d"
  "make_page"
  "make_page.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
