file(REMOVE_RECURSE
  "CMakeFiles/dos_SCRDUMP"
  "dos/SCRDUMP.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_SCRDUMP.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
