file(REMOVE_RECURSE
  "CMakeFiles/dos_KEYAT"
  "dos/KEYAT.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_KEYAT.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
