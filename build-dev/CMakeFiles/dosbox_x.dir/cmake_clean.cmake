file(REMOVE_RECURSE
  "CMakeFiles/dosbox_x"
  "dosbox-x/node_modules/.package-lock.json"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dosbox_x.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
