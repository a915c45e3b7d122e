file(REMOVE_RECURSE
  "CMakeFiles/dos_DOTWAVEM"
  "dos/DOTWAVEM.EXE"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_DOTWAVEM.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
