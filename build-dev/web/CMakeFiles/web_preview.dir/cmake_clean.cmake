file(REMOVE_RECURSE
  "CMakeFiles/web_preview"
  "dotwave-preview.png"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/web_preview.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
