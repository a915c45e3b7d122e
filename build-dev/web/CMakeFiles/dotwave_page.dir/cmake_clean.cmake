file(REMOVE_RECURSE
  "CMakeFiles/dotwave_page.dir/__/maker/dotwave_page.cpp.o"
  "CMakeFiles/dotwave_page.dir/__/maker/dotwave_page.cpp.o.d"
  "libdotwave_page.a"
  "libdotwave_page.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
