
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/pc/activity.cpp" "CMakeFiles/dotwave_pc.dir/pc/activity.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/activity.cpp.o.d"
  "/work/wt/slips/pc/bios.cpp" "CMakeFiles/dotwave_pc.dir/pc/bios.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/bios.cpp.o.d"
  "/work/wt/slips/pc/dos.cpp" "CMakeFiles/dotwave_pc.dir/pc/dos.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/dos.cpp.o.d"
  "/work/wt/slips/pc/host_primitives.cpp" "CMakeFiles/dotwave_pc.dir/pc/host_primitives.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/host_primitives.cpp.o.d"
  "/work/wt/slips/pc/keyboard.cpp" "CMakeFiles/dotwave_pc.dir/pc/keyboard.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/keyboard.cpp.o.d"
  "/work/wt/slips/pc/machine.cpp" "CMakeFiles/dotwave_pc.dir/pc/machine.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/machine.cpp.o.d"
  "/work/wt/slips/pc/pic.cpp" "CMakeFiles/dotwave_pc.dir/pc/pic.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/pic.cpp.o.d"
  "/work/wt/slips/pc/pit.cpp" "CMakeFiles/dotwave_pc.dir/pc/pit.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/pit.cpp.o.d"
  "/work/wt/slips/pc/rtc.cpp" "CMakeFiles/dotwave_pc.dir/pc/rtc.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/rtc.cpp.o.d"
  "/work/wt/slips/pc/vga.cpp" "CMakeFiles/dotwave_pc.dir/pc/vga.cpp.o" "gcc" "CMakeFiles/dotwave_pc.dir/pc/vga.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
