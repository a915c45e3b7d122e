file(REMOVE_RECURSE
  "CMakeFiles/make_assets.dir/assets/make_assets.cpp.o"
  "CMakeFiles/make_assets.dir/assets/make_assets.cpp.o.d"
  "make_assets"
  "make_assets.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_assets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
