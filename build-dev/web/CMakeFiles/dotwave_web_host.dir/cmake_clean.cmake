file(REMOVE_RECURSE
  "CMakeFiles/dotwave_web_host.dir/browser_keys.cpp.o"
  "CMakeFiles/dotwave_web_host.dir/browser_keys.cpp.o.d"
  "CMakeFiles/dotwave_web_host.dir/frame_pacer.cpp.o"
  "CMakeFiles/dotwave_web_host.dir/frame_pacer.cpp.o.d"
  "libdotwave_web_host.a"
  "libdotwave_web_host.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_web_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
