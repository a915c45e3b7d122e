file(REMOVE_RECURSE
  "CMakeFiles/dos_STEPCOST"
  "dos/STEPCOST.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_STEPCOST.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
