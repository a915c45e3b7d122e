file(REMOVE_RECURSE
  "CMakeFiles/dos_WAITKEY"
  "dos/WAITKEY.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_WAITKEY.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
