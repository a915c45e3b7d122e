file(REMOVE_RECURSE
  "CMakeFiles/make_exe.dir/dos/make_exe.cpp.o"
  "CMakeFiles/make_exe.dir/dos/make_exe.cpp.o.d"
  "make_exe"
  "make_exe.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_exe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
