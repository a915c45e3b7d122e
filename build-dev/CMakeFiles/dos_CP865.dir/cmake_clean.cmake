file(REMOVE_RECURSE
  "CMakeFiles/dos_CP865"
  "dos/CP865.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_CP865.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
