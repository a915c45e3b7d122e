file(REMOVE_RECURSE
  "CMakeFiles/dos_DOTWAVES"
  "dos/DOTWAVES.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_DOTWAVES.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
