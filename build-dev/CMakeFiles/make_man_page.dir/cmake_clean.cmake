file(REMOVE_RECURSE
  "CMakeFiles/make_man_page.dir/player/cli/make_man_page.cpp.o"
  "CMakeFiles/make_man_page.dir/player/cli/make_man_page.cpp.o.d"
  "make_man_page"
  "make_man_page.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_man_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
