file(REMOVE_RECURSE
  "CMakeFiles/dos_DOTWAVE"
  "dos/DOTWAVE.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_DOTWAVE.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
