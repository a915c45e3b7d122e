file(REMOVE_RECURSE
  "CMakeFiles/dos_CLKCHK"
  "dos/CLKCHK.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_CLKCHK.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
