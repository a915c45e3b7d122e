file(REMOVE_RECURSE
  "CMakeFiles/dotwave_psf.dir/player/text/psf_font.cpp.o"
  "CMakeFiles/dotwave_psf.dir/player/text/psf_font.cpp.o.d"
  "libdotwave_psf.a"
  "libdotwave_psf.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_psf.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
