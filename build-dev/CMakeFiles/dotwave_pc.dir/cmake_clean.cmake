file(REMOVE_RECURSE
  "CMakeFiles/dotwave_pc.dir/pc/activity.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/activity.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/bios.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/bios.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/dos.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/dos.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/host_primitives.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/host_primitives.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/keyboard.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/keyboard.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/machine.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/machine.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/pic.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/pic.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/pit.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/pit.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/rtc.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/rtc.cpp.o.d"
  "CMakeFiles/dotwave_pc.dir/pc/vga.cpp.o"
  "CMakeFiles/dotwave_pc.dir/pc/vga.cpp.o.d"
  "libdotwave_pc.a"
  "libdotwave_pc.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_pc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
